/*
 * Forwards queries and events to whichever functions are installed at the moment, all kept in one
 * shared record. A setter replaces its link, and an empty function uninstalls it. The calls test
 * the link first, so they can be made before or after any subsystem has started.
 */
#include "progress/ProgressLinks.h"

#include <utility>

namespace {

struct Links {
    ProgressLinks::LevelPassQuery levelPass;
    ProgressLinks::CurrentLevelQuery currentLevel;
    ProgressLinks::AnalyticsSink analytics;
    ProgressLinks::LevelAnalyticsSink levelAnalytics;
};

// Built on the first call, so a link can be installed even while other static objects are still
// being constructed.
Links& Get() {
    static Links links;
    return links;
}

}  // namespace

void ProgressLinks::SetLevelPassQuery(LevelPassQuery query) { Get().levelPass = std::move(query); }
void ProgressLinks::SetCurrentLevelQuery(CurrentLevelQuery query) { Get().currentLevel = std::move(query); }
void ProgressLinks::SetAnalyticsSink(AnalyticsSink sink) { Get().analytics = std::move(sink); }
void ProgressLinks::SetLevelAnalyticsSink(LevelAnalyticsSink sink) { Get().levelAnalytics = std::move(sink); }
void ProgressLinks::Reset() { Get() = Links{}; }

// Calling an empty std::function throws, hence the test before the call.
bool ProgressLinks::IsLevelPass(int levelId) { return Get().levelPass ? Get().levelPass(levelId) : false; }

int ProgressLinks::CurLevelID() { return Get().currentLevel ? Get().currentLevel() : 0; }

void ProgressLinks::Analytics(std::string_view event, uint32_t id, int value) {
    // A copy, so a sink that replaces the links while it runs does not destroy itself.
    if (auto sink = Get().analytics) sink(event, id, value);
}

void ProgressLinks::LevelAnalytics(std::string_view event, int levelId, std::string_view text, bool passed) {
    if (auto sink = Get().levelAnalytics) sink(event, levelId, text, passed);
}
