#pragma once
// Asset path templates. Every asset of the game is addressed by one of these paths; its key is the
// CRC-32 of the path (ABSystem::Crc32).
#include <string>
#include <string_view>

enum class EMusicType { mp3 = 0, wav = 1, ogg = 2 };
enum class EImageType { png = 0, jpg = 1 };

class ABSourcePath {
public:
    static std::string GetSoundPath(std::string_view name, EMusicType type);
    static std::string GetPrefabPath(std::string_view name);
    static std::string GetUIPrefabPath(std::string_view name);
    static std::string GetPlayerPath();
    static std::string GetUIPlayerPath();
    static std::string GetMonsterPath(std::string_view name);
    static std::string GetLevelPrefabPath(std::string_view name);
    static std::string GetGuideObjPath(std::string_view name);
    static std::string GetLevelConfigPath(std::string_view name);
    static std::string GetScriptableConfigPath(std::string_view name);
    static std::string GetAtlasPath(std::string_view name);
    static std::string GetFontPath(std::string_view name);
    static std::string GetSpritePath(std::string_view name, EImageType type);
    static std::string GetTexturePath(std::string_view name, EImageType type);
    // Scenes are object templates in this engine, so the scene-file extension is "prefab".
    static std::string GetScenePath(std::string_view name);
    static std::string GetMatGreyPath(std::string_view name);
};
