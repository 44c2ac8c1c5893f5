#include "resources/ABUtility.h"

#include "engine/system/Log.h"

namespace ABSystem {

void ABUtility::Log(std::string_view text) { engine::Log::Info(text); }
void ABUtility::LogWarning(std::string_view text) { engine::Log::Warning(text); }
void ABUtility::LogError(std::string_view text) { engine::Log::Error(text); }

std::string ABUtility::GetFileNameByPath(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    // Only a dot inside the file name counts; a dot in a folder name ("a.b/c") is not an extension.
    size_t dot = path.find_last_of('.');
    if (dot == std::string_view::npos || dot < start) dot = path.size();
    return std::string(path.substr(start, dot - start));
}

}  // namespace ABSystem
