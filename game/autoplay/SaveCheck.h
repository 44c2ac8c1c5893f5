#pragma once
// --check-saves: the save files and the settings file read back by the game's own readers
// (FileUtils for the four player records, the settings store's text reader for settings.json)
// and compared, member by member, with the state the game holds in memory.
#include <string>
#include <vector>

class PlayerData;
namespace engine {
class SettingsStore;
}

namespace Autoplay {

// One line per difference or unreadable file, each naming the level and the file's member
// ("level 3: PlayerDataBase.HP differs from the game's state"). Empty: everything on disk is live.
std::vector<std::string> CheckSaves(int level, const PlayerData& live, engine::SettingsStore& settings);

}  // namespace Autoplay
