/*
 * Turns the running level, its slots and the visible effects into JSON by reading live objects.
 * The overload without a controller asks the level manager for the current one, has the other
 * overload write the level and board, then adds the visuals. Defaults are written before the live
 * values in both, so the keys exist even when no level runs or a display is absent. Where two
 * sources write the same key, the later one wins.
 */
#include "board/BoardReport.h"

#include "board/BoardLights.h"
#include "board/HitEffectPiece.h"
#include "board/RangeDisplayer.h"
#include "board/SelectionLineAnimator.h"
#include "board/SelectionLineEffectTip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include "Config/BlockData.h"
#include "Config/ChestData.h"
#include "Config/MonsterData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/LevelReport.h"
#include "board/Slot.h"
#include "board/TurnProbe.h"
#include "units/BlockUnit.h"
#include "units/Boss.h"
#include "units/ChestUnit.h"
#include "units/SourceUnitBase.h"

namespace GameLogic {

namespace {
// Tries the unit kinds in turn and takes the id from the first that fits. A null unit fails every
// cast and ends at 0, as does a unit of another kind; a block, boss or chest without its data also
// gives 0.
uint32_t UnitId(const StuffingBase* unit) {
    if (const auto* b = dynamic_cast<const BlockUnit*>(unit)) return b->BlockData ? b->BlockData->ID : 0;
    if (const auto* b = dynamic_cast<const Boss*>(unit)) return b->MonsterData ? b->MonsterData->ID : 0;
    if (const auto* c = dynamic_cast<const ChestUnit*>(unit)) return c->ChestData ? c->ChestData->ID : 0;
    if (const auto* s = dynamic_cast<const SourceUnitBase*>(unit)) return s->SourceID;
    return 0;
}
const char* EffectName(EEffectType t) { return t == EEffectType::DescreaseAtk ? "DescreaseAtk" : "None"; }
}  // namespace

nlohmann::json SlotReport(const Slot& slot) {
    nlohmann::json j;
    j["kind"] = SlotTypeName(slot.SlotType);
    // The slot's colour is reported only while it holds a unit, so a colour left on an empty slot
    // does not show up.
    j["color"] = UnitColorName(slot.Stuffing ? slot.UnitColor : EUnitColor::None);
    j["id"] = UnitId(slot.Stuffing);
    if (slot.Effect.Type != EEffectType::None) j["effect"] = EffectName(slot.Effect.Type);
    return j;
}

void BoardReport(nlohmann::json& report, const LevelControl* ctrl) {
    // Both keys are set to null before the checks, so an early return still leaves them in the
    // report.
    report["level"] = nullptr;
    report["board"] = nullptr;
    if (!ctrl || !ctrl->LevelData || !ctrl->LevelBoard) return;
    report["level"] = {{"id", ctrl->LevelData->ID}, {"seed", ctrl->LastSeed}};
    LevelTurnReport(report["level"], *ctrl);
    const nlohmann::json turn = TurnProbe::Snapshot();
    // Copied after the turn report, so a probe value replaces one already stored under the same
    // key.
    for (const auto& [key, value] : turn.items()) report["level"][key] = value;
    nlohmann::json rows = nlohmann::json::array();
    // x is the row from the bottom and y the column from the left, so rows[0][6] is the bottom
    // right slot. A missing slot becomes null, which keeps the later columns in place.
    for (int x = 0; x < 7; ++x) {
        nlohmann::json row = nlohmann::json::array();
        for (int y = 0; y < 7; ++y) {
            const Slot* slot = ctrl->LevelBoard->GetSlot({x, y});
            row.push_back(slot ? SlotReport(*slot) : nlohmann::json(nullptr));
        }
        rows.push_back(row);
    }
    // Row 7 is one above the top row 6, so the door lies outside the loops and is fetched by its
    // own index.
    const Slot* door = ctrl->LevelBoard->GetSlot({7, 3});
    report["board"] = {{"rows", rows}, {"door", door ? SlotReport(*door) : nlohmann::json(nullptr)}};
}

void BoardReport(nlohmann::json& report) {
    BoardReport(report, LevelManager::Instance().LvCtrl_Current());
    // What the drawn path shows, also outside a level (all off then).
    nlohmann::json visuals = nlohmann::json::object();
    visuals["arrows"] = 0;
    visuals["marker"] = nlohmann::json::object({{"shown", false}, {"door", false}, {"text", ""}});
    visuals["effectIcons"] = 0;
    visuals["debris"] = HitEffectPiece::Active();
    visuals["debrisMax"] = HitEffectPiece::MostActive();
    visuals["range"] = nlohmann::json::object({{"tiles", 0}, {"color", nullptr}});
    // With no tiles in the list the defaults stay: 0 tiles and a null colour.
    if (const RangeDisplayer* ranges = RangeDisplayer::Instance(); ranges && !ranges->AvailableList().empty())
        visuals["range"] = nlohmann::json::object({{"tiles", ranges->AvailableList().size()},
                                                   {"color", ranges->ShownColor() == ERangeColor::Red ? "Red" : "White"}});
    visuals["doorGlow"] = "hidden";
    // A board whose door light was not made reads "hidden", just like a light that is closed.
    if (const LevelControl* ctrl = LevelManager::Instance().LvCtrl_Current(); ctrl && ctrl->LevelBoard)
        if (const DoorLight* light = ctrl->LevelBoard->DoorLightIfMade())
            visuals["doorGlow"] = light->State() == DoorLight::EState::Front ? "front" : light->State() == DoorLight::EState::Behind ? "behind" : "hidden";
    visuals["lightLevel"] = SceneLightHandler::Current();
    if (engine::Scene* scene = engine::Scene::Current())
        if (engine::GameObject* obj = scene->FindByName("SelectionLine")) {
            if (const auto* animator = obj->GetComponent<SelectionLineAnimator>()) {
                const nlohmann::json path = animator->Report();
                // The animator's entries go over the defaults set above, key by key.
                for (const auto& [key, value] : path.items()) visuals[key] = value;
            }
            // Runs after the path entries, so the tip's own icon count is the one that stays.
            if (const auto* tip = obj->GetComponent<SelectionLineEffectTip>()) visuals["effectIcons"] = tip->ShownIcons();
        }
    report["visuals"] = std::move(visuals);
}

}  // namespace GameLogic
