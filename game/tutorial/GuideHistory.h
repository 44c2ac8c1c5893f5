#pragma once
// What the guides did in this run, for the run report's "guide" "history": the in-level
// tutorial's steps, completions and cancels (and the main-line guides' entries). At most kMax
// entries are kept (later ones are dropped and counted). Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct GuideHistoryEntry {
    std::string what;    // "step", "complete", "cancel", ...
    std::string script;  // the tutorial script's name, or ""
    std::string guide;   // the main-line guide's name, or ""
    int step = -1;       // -1: none
};

class GuideHistory {
public:
    static constexpr std::size_t kMax = 2000;

    static GuideHistory& Run();

    // Adds the entry with this frame and the saved main-line guide progress.
    void Add(const GuideHistoryEntry& entry);
    void Clear();
    std::size_t Size() const { return entries_.size(); }
    // [{"frame", "what", "script" or "guide", "step", "progress"}, ...]
    nlohmann::json Report() const;

private:
    struct Recorded {
        GuideHistoryEntry entry;
        uint64_t frame = 0;
        int progress = 0;
    };
    std::vector<Recorded> entries_;
    std::size_t dropped_ = 0;
};
