/*
 * The untyped half of the blackboard: Find reports a key never set and one set to nullptr alike as
 * absent, and WrongType logs a mismatched read.
 */
#include "engine/bt/Blackboard.h"

#include "engine/system/Log.h"

namespace engine::bt {

const Blackboard::Entry* Blackboard::Find(std::string_view key) const {
    // The map's transparent comparison lets a string_view be looked up without building a
    // std::string.
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    if (it->second.isHandle && it->second.handle.index == 0) return nullptr;  // set to nullptr
    return &it->second;
}

void Blackboard::WrongType(std::string_view key) const {
    Log::Error("blackboard: key \"" + std::string(key) + "\" holds another type; read as absent");
}

}  // namespace engine::bt
