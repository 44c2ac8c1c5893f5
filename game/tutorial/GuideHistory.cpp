/*
 * Keeps a log of guide events in memory, each stamped by Add with the current frame and the saved
 * guide progress, and turns it into JSON in Report. Once the log is full, the oldest entries stay.
 */
#include "tutorial/GuideHistory.h"

#include "engine/core/Time.h"
#include "tutorial/GuideLineManager.h"

GuideHistory& GuideHistory::Run() {
    static GuideHistory history;
    return history;
}

void GuideHistory::Add(const GuideHistoryEntry& entry) {
    if (entries_.size() >= kMax) {
        ++dropped_;
        return;
    }
    entries_.push_back({entry, engine::Time::FrameCount(), GuideLineManager::Instance().CurMainLineGuideID()});
}

void GuideHistory::Clear() {
    entries_.clear();
    dropped_ = 0;
}

nlohmann::json GuideHistory::Report() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Recorded& r : entries_) {
        nlohmann::json j = {{"frame", r.frame}, {"what", r.entry.what}};
        if (!r.entry.script.empty()) j["script"] = r.entry.script;
        if (!r.entry.guide.empty()) j["guide"] = r.entry.guide;
        // The key is written even without a step, as null; empty script and guide names are left
        // out.
        j["step"] = r.entry.step >= 0 ? nlohmann::json(r.entry.step) : nlohmann::json(nullptr);
        j["progress"] = r.progress;
        list.push_back(std::move(j));
    }
    return list;
}
