/*
 * Reads one guide step from its template fields and checks them. Lists and enum numbers that do
 * not fit are reported through fields.Error, and reading goes on with the next field, so one pass
 * can report several mistakes. GuideLineBase later uses the values to light and describe the step.
 */
#include "tutorial/GuideLineData.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/MathJson.h"
#include "tutorial/GuideLineManager.h"

const char* GuideRaycastTypeName(GuideRaycastType type) {
    switch (type) {
        case GuideRaycastType::LightValid: return "LightValid";
        case GuideRaycastType::OnlyBG: return "OnlyBG";
        case GuideRaycastType::AllValid: return "AllValid";
    }
    return "";
}

// Starts with the manager's backdrop colour, which stays when the template has no BGColor.
GuideLineData::GuideLineData()
    : BGColor(GuideLineManager::BGColor[0], GuideLineManager::BGColor[1], GuideLineManager::BGColor[2], GuideLineManager::BGColor[3]) {}

void GuideLineData::ReadFields(const engine::TemplateFields& fields) {
    TargetName = fields.String("TargetName");
    DialogueStart.clear();
    if (fields.Has("DialogueStart")) {
        const nlohmann::json& lines = fields.Json().at("DialogueStart");
        if (!lines.is_array()) fields.Error("DialogueStart", "is not a list of texts");
        else
            for (const nlohmann::json& line : lines) {
                // An entry that is not text is reported and skipped; the texts around it keep
                // their order.
                if (line.is_string()) DialogueStart.push_back(line.get<std::string>());
                else fields.Error("DialogueStart", "holds something that is not a text");
            }
    }
    DialogueOffset = fields.Vec3("DialogueOffset");
    const int hole = fields.Int("HoleType", 0);
    // A number out of range leaves HoleType at its former value; RaycastType below works the same
    // way.
    if (hole < 0 || hole > 2) fields.Error("HoleType", "is not 0 (ROUND), 1 (RECTANGLE) or 2 (NULL)");
    else HoleType = static_cast<GuideHoleType>(hole);
    const int raycast = fields.Int("RaycastType", 0);
    if (raycast < 0 || raycast > 2) fields.Error("RaycastType", "is not 0 (LightValid), 1 (OnlyBG) or 2 (AllValid)");
    else RaycastType = static_cast<GuideRaycastType>(raycast);
    EndShowNext = fields.Bool("EndShowNext");
    DelayLight = fields.Float("DelayLight");
    if (fields.Has("BGColor")) {
        std::string error;
        if (!engine::ColorFromJson(fields.Json().at("BGColor"), BGColor, &error)) fields.Error("BGColor", error);
    }
}
