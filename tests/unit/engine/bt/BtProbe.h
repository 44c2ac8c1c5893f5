#pragma once
// Test leaves for task trees: a task whose outcome each case picks, and a journal of what the
// nodes did, written as "a+" (started), "a!" (asked to stop), "a=ok" / "a=fail" (reported).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bt/Decorator.h"
#include "engine/bt/Node.h"
#include "engine/bt/Task.h"

namespace bt_test {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::string Text() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
    void Clear() { lines.clear(); }
};

// What a probe does when started: report at once, or wait for Finish.
enum class Outcome { Ok, Fail, Wait };

class Probe : public engine::bt::Task {
public:
    Probe(std::string name, Journal& journal, Outcome outcome = Outcome::Wait)
        : Task(std::move(name)), journal_(journal), outcome_(outcome) {}

    // Ends the current run (as a callback of the game would).
    void Finish(bool success) { Stopped(success); }

    int starts = 0;
    bool succeedOnStop = false;  // what a stopped probe reports
    std::function<void()> onStart;  // runs inside DoStart, before the outcome

protected:
    void DoStart() override {
        ++starts;
        journal_.Add(Name() + "+");
        if (onStart) onStart();
        if (CurrentState() != State::Active) return;
        if (outcome_ == Outcome::Ok) Stopped(true);
        if (outcome_ == Outcome::Fail) Stopped(false);
    }
    void DoStop() override {
        journal_.Add(Name() + "!");
        Stopped(succeedOnStop);
    }
    void OnStopped(bool success) override { journal_.Add(Name() + (success ? "=ok" : "=fail")); }

private:
    Journal& journal_;
    Outcome outcome_;
};

// Builds a list of children for a composite, keeping plain pointers for the test to drive.
class Kids {
public:
    explicit Kids(Journal& journal) : journal_(journal) {}
    Probe* Add(std::string name, Outcome outcome = Outcome::Wait) {
        auto p = std::make_unique<Probe>(std::move(name), journal_, outcome);
        Probe* raw = p.get();
        probes.push_back(raw);
        list_.push_back(std::move(p));
        return raw;
    }
    // One probe per letter of `outcomes`: 'o' ok at once, 'f' fail at once, 'w' wait; named a, b, c...
    Kids& From(const std::string& outcomes) {
        for (char c : outcomes) {
            std::string name(1, static_cast<char>('a' + probes.size()));
            Add(name, c == 'o' ? Outcome::Ok : c == 'f' ? Outcome::Fail : Outcome::Wait);
        }
        return *this;
    }
    std::vector<std::unique_ptr<engine::bt::Node>> Take() { return std::move(list_); }
    std::vector<Probe*> probes;

private:
    Journal& journal_;
    std::vector<std::unique_ptr<engine::bt::Node>> list_;
};


// Sits above a node under test and keeps what it reported.
class Watch : public engine::bt::Decorator {
public:
    explicit Watch(std::unique_ptr<engine::bt::Node> child) : Decorator("watch", std::move(child)) {}
    std::optional<bool> result;
    int reports = 0;
    // 'o' succeeded, 'f' failed, 'w' still running, '-' never started.
    char Outcome() const {
        if (IsActive()) return 'w';
        if (!result) return '-';
        return *result ? 'o' : 'f';
    }

protected:
    void DoChildStopped(engine::bt::Node& child, bool success) override {
        result = success;
        ++reports;
        Decorator::DoChildStopped(child, success);
    }
};

// Finishes probes by a script: "b1 c0" = b succeeds, then c fails.
inline void FinishLater(const std::vector<Probe*>& probes, const std::string& script) {
    for (std::size_t i = 0; i + 1 < script.size(); i += 3)
        probes.at(static_cast<std::size_t>(script[i] - 'a'))->Finish(script[i + 1] == '1');
}

}  // namespace bt_test
