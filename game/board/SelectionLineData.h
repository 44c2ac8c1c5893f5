#pragma once
// The look and sound of the drawn path, read from the tuning file "Tuning/SelectionLine": the arrow
// trail's spacing, speed, turning length and colour cycles, the gradients per piece colour, the
// marker and arrow templates, the effect icons and the rising selection sounds.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Config/BuiltinText.h"
#include "board/BoardEnums.h"
#include "board/SlotEffect.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"

namespace GameLogic {

struct SelectionLineData {
    static constexpr const char* ResourceName = "Tuning/SelectionLine";

    engine::Vector3 PosOffset{};      // added to every arrow position
    engine::Gradient Color1, Color2, Color3, Color4, ColorAll, ColorPlayer;
    engine::Gradient AttackColor;     // while the hero attacks
    std::string ArrowPrefab = "SelectArrow";   // level template of one arrow
    std::string SelectRectPrefab = "SelectRect";  // the end marker (animator bools "isShow", "isDoor"; child "Txt_Atk")
    std::string TipIconPrefab = "SelectTipIcon";  // the first effect icon
    float Interval = 1.0f;            // board units between arrows
    float Speed = 1.0f;               // crawl, units per second
    float RotateDistance = 1.0f;      // length over which an arrow turns into a new segment
    float NorChangeLength = 5.0f, NorChangeSpeed = 10.0f;
    float AdvChangeLength = 30.0f, AdvChangeSpeed = 10.0f;
    engine::Vector3 TipOffsetPos{};   // added to a slot's position for its effect icon
    std::map<EEffectType, std::string> EffectTipIcons;  // icon sprite per effect type
    std::vector<std::string> SoundList;                 // rising selection sounds

    // Reads the file's JSON; a field that is absent or unreadable keeps its default and is named in
    // `errors`. Nothing when the document is not an object.
    static std::optional<SelectionLineData> Parse(const nlohmann::json& doc, std::vector<std::string>* errors);
    // Reads the built-in file; logs every problem; defaults when it is missing.
    static SelectionLineData Load(const Config::TextSource& source = Config::LoadBuiltinText);
};

}  // namespace GameLogic
