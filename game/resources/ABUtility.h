#pragma once
// Log helpers of the resource library and path helpers.
#include <string>
#include <string_view>

namespace ABSystem {

class ABUtility {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // The text between the last "/" and the last "." after it ("Assets/x/UIAtlas.spriteatlas" ->
    // "UIAtlas"); to the end when the file name has no ".".
    static std::string GetFileNameByPath(std::string_view path);
};

}  // namespace ABSystem
