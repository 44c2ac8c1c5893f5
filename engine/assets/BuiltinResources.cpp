/*
 * Finds a text resource by name under a root folder, trying a fixed list of extensions. The root
 * can be overridden for the whole process, and a name is checked before it is joined to the root.
 */
#include "engine/assets/BuiltinResources.h"

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"

namespace engine {

namespace {
std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

std::filesystem::path BuiltinResources::Root() {
    if (!RootOverride().empty()) return RootOverride();
    return Paths::ContentPath() / "Resources";
}

void BuiltinResources::SetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::optional<std::string> BuiltinResources::LoadText(std::string_view name) {
    if (!fs::IsSafeRelativePath(name)) {
        Log::Warning("built-in resource refused (unsafe name): " + std::string(name));
        return std::nullopt;
    }
    const auto base = Root() / std::filesystem::path(std::string(name));
    for (auto ext : kExtensions) {
        auto file = base;
        // Appends instead of replacing, so a dot in the name survives: "a.b" becomes "a.b.json".
        file += std::string(ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // A file that cannot be read falls through to the next extension.
        if (auto text = fs::ReadFile(file)) return text;
    }
    return std::nullopt;
}

}  // namespace engine
