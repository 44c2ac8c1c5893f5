/*
 * Hands out slots for tracked objects and takes them back, reusing freed ones under a new
 * generation so that old ids stop resolving.
 */
#include "engine/core/Ref.h"

namespace engine::detail {

TrackTable& TrackTable::Get() {
    static TrackTable table;
    return table;
}

TrackId TrackTable::Acquire(Tracked* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.object = object;
    return {index, s.generation};
}

void TrackTable::Release(TrackId id) {
    if (id.index == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // If index 5 was held at generation 0, its next holder gets generation 1.
    ++s.generation;
    free_.push_back(id.index);
}

}  // namespace engine::detail
