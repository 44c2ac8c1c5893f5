#pragma once
// Files as the game needs them: whole-file reads, crash-safe writes, moving a damaged file aside,
// and the directories of the installed game and of the player's data.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::fs {

// Reads a whole file. Nothing when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes through a temporary file in the same directory, flushed to disk and renamed over the
// target, so the target is either the old content or the new one, never a mix. Creates missing
// directories. On failure the old file is untouched and `error` (if given) says why.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

// Renames a damaged file to "<name>.bad" (older copies become ".bad.1", ".bad.2", ...; the newest
// `keep` are kept) so that a later write cannot destroy the only copy. Returns the new path.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, int keep = 3);

// Whether anything exists at the path (a file, a directory, ...).
bool Exists(const std::filesystem::path& path);

// Removes the temporary files that WriteFileAtomic leaves beside `target` when the process dies
// in the middle of a write. Only call it when no other write of `target` can be under way.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// A relative path from data: refuses absolute paths, "..", and empty parts.
bool IsSafeRelativePath(std::string_view relative);

}  // namespace engine::fs

namespace engine {

// Where the game keeps and finds its files.
class Paths {
public:
    // The player's data directory (saves, settings, crash reports). Defaults to
    // $XDG_DATA_HOME/puzzlebattle or ~/.local/share/puzzlebattle.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // Creates the data directory; false with a reason when it cannot be made.
    static bool EnsurePersistentDataPath(std::string* error = nullptr);

    // The built game data (bundles and built-in resources).
    static const std::filesystem::path& ContentPath();
    static void SetContentPath(std::filesystem::path path);

    static std::filesystem::path DefaultPersistentDataPath();
};

}  // namespace engine
