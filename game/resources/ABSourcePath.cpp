/*
 * Builds asset paths as plain text: a fixed folder, the caller's name and an extension. Nothing
 * here checks that the asset exists or that the name is well formed. Since an asset's key is
 * computed from its path, a change to any folder or extension here changes the keys and must go
 * together with the bundle index.
 */
#include "resources/ABSourcePath.h"

namespace {

// A value outside the enumerators gives an empty string, which leaves the path ending in a bare
// ".".
const char* Name(EMusicType t) {
    switch (t) {
        case EMusicType::mp3: return "mp3";
        case EMusicType::wav: return "wav";
        case EMusicType::ogg: return "ogg";
    }
    return "";
}

const char* Name(EImageType t) {
    switch (t) {
        case EImageType::png: return "png";
        case EImageType::jpg: return "jpg";
    }
    return "";
}

// Adds no separators of its own, so each head must end in "/" and each tail must bring its ".".
// Reserving the full length first avoids regrowing the string.
std::string Join(std::string_view head, std::string_view name, std::string_view tail) {
    std::string s;
    s.reserve(head.size() + name.size() + tail.size());
    s.append(head).append(name).append(tail);
    return s;
}

}  // namespace

// "click" with mp3 gives "Assets/ABResource/Sound/click.mp3". The temporary extension string lives
// until Join has returned, so the view of it stays valid.
std::string ABSourcePath::GetSoundPath(std::string_view name, EMusicType type) { return Join("Assets/ABResource/Sound/", name, std::string(".") + Name(type)); }
std::string ABSourcePath::GetPrefabPath(std::string_view name) { return Join("Assets/ABResource/Prefab/", name, ".prefab"); }
// Gives the same path as GetPrefabPath with "UI/" put before the name.
std::string ABSourcePath::GetUIPrefabPath(std::string_view name) { return Join("Assets/ABResource/Prefab/UI/", name, ".prefab"); }
// The board hero lies in the monster folder, so GetMonsterPath("Player") names the same asset.
std::string ABSourcePath::GetPlayerPath() { return "Assets/ABResource/Prefab/Monster/Player.prefab"; }
std::string ABSourcePath::GetUIPlayerPath() { return "Assets/ABResource/Prefab/UI/Player.prefab"; }
std::string ABSourcePath::GetMonsterPath(std::string_view name) { return Join("Assets/ABResource/Prefab/Monster/", name, ".prefab"); }
std::string ABSourcePath::GetLevelPrefabPath(std::string_view name) { return Join("Assets/ABResource/Prefab/Level/", name, ".prefab"); }
std::string ABSourcePath::GetGuideObjPath(std::string_view name) { return Join("Assets/ABResource/Prefab/Guide/", name, ".prefab"); }
std::string ABSourcePath::GetLevelConfigPath(std::string_view name) { return Join("Assets/ABResource/Config/Level/", name, ".asset"); }
// The folder above the level configs: the name "Level/x" here equals GetLevelConfigPath("x").
std::string ABSourcePath::GetScriptableConfigPath(std::string_view name) { return Join("Assets/ABResource/Config/", name, ".asset"); }
std::string ABSourcePath::GetAtlasPath(std::string_view name) { return Join("Assets/ABResource/Texture/Atlas/", name, ".spriteatlas"); }
std::string ABSourcePath::GetFontPath(std::string_view name) { return Join("Assets/ABResource/Font/", name, ".fontsettings"); }
std::string ABSourcePath::GetSpritePath(std::string_view name, EImageType type) { return Join("Assets/ABResource/Texture/Sprite/", name, std::string(".") + Name(type)); }
std::string ABSourcePath::GetTexturePath(std::string_view name, EImageType type) { return Join("Assets/ABResource/Texture/Raw/", name, std::string(".") + Name(type)); }
std::string ABSourcePath::GetScenePath(std::string_view name) { return Join("Assets/ABResource/Scene/", name, ".prefab"); }
std::string ABSourcePath::GetMatGreyPath(std::string_view name) { return Join("Assets/ABResource/Material/", name, ".mat"); }
