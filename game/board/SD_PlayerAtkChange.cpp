/*
 * Marks a set of cells and gives the hero an attack buff when a round starts with the hero on one
 * of them. ParseCustomParams supplies the change and the effect template that StartRound hands to
 * the buff. Init keeps the nodes, flags their slots and places a marker on each; StartRound and
 * OnRelease walk the same nodes again.
 */
#include "board/SD_PlayerAtkChange.h"

#include <charconv>

#include "board/BoardRoot.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "units/PlayerUnit.h"
#include "units/buff/BuffManager.h"
#include "units/buff/ChangePlayerAttack.h"

namespace GameLogic {

void SD_PlayerAtkChange::ParseCustomParams(const std::string& text) {
    // Cleared first, so a text that fails to parse leaves no values from an earlier one.
    _atkChange = 0;
    _effectName.clear();
    const size_t comma = text.find(',');
    const std::string first = text.substr(0, comma);
    int value = 0;
    // "-1" gives -1 and "2x" gives 2, as parsing stops at the first non-digit; text that does not
    // start with a number, or one too large for int, leaves 0.
    if (std::from_chars(first.data(), first.data() + first.size(), value).ec == std::errc()) _atkChange = value;
    // The change read above is kept: "-1" alone logs the error and still sets -1, with an empty
    // template name.
    if (comma == std::string::npos) {
        MDebug::LogError("SD_PlayerAtkChange: parameters \"" + text + "\" have no effect template after a comma");
        return;
    }
    _effectName = text.substr(comma + 1);
}

void SD_PlayerAtkChange::Init(LevelControl* lvCtrl, const std::vector<DecoratorEffectNode>& effectNodes, const std::string& paramStr) {
    SlotDecorator::Init(lvCtrl, effectNodes, paramStr);
    _effectNodes = effectNodes;
    _objList.clear();
    if (!_board) return;
    engine::GameObject* parent =
        _board->BoardRoot && _board->BoardRoot->StuffingTrans ? _board->BoardRoot->StuffingTrans->GetGameObject() : nullptr;
    for (const DecoratorEffectNode& node : _effectNodes) {
        // x must be 0 to 6 before the board is asked; a node with x = 7 is logged and skipped, and
        // the rest still go on.
        Slot* slot = node.Index.x >= 0 && node.Index.x < 7 ? _board->GetSlot(node.Index) : nullptr;
        if (!slot) {
            MDebug::LogError("SD_PlayerAtkChange: cell " + node.Index.ToString() + " is not a board cell");
            continue;
        }
        // Set before the marker is made, so a cell whose marker cannot be instanced still carries
        // the effect.
        slot->Effect.Set(EEffectType::DescreaseAtk, EEffectTiming::Stay, false);
        engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetMonsterPath(node.Prefab), parent, EAllocType::Temp);
        if (!obj) {
            MDebug::LogError("SD_PlayerAtkChange: marker \"" + node.Prefab + "\" could not be instanced");
            continue;
        }
        obj->GetTransform()->SetLocalPosition(slot->Position);
        _objList.push_back(obj);
    }
}

void SD_PlayerAtkChange::StartRound() {
    PlayerUnit* hero = _lvCtrl ? _lvCtrl->Player : nullptr;
    if (hero && hero->Slot) {
        for (const DecoratorEffectNode& node : _effectNodes) {
            // The loop goes on after a match, so a cell listed twice calls AddBuff twice.
            if (node.Index != hero->Slot->Index) continue;
            BuffManager::Instance().AddBuff(std::make_unique<Buff::ChangePlayerAttack>(hero, _effectName, _atkChange));
        }
    }
    // Reached with or without a hero on a cell, so the round does not wait on this decorator.
    FinishRound();
}

void SD_PlayerAtkChange::OnRelease() {
    if (_board) {
        for (const DecoratorEffectNode& node : _effectNodes) {
            if (Slot* slot = _board->GetSlot(node.Index)) {
                slot->SlotType = ESlotType::Empty;
                slot->Stuffing = nullptr;
                slot->Effect.Clear();
            }
        }
    }
    // The markers are held by Ref, so one that is already gone yields null and is passed over.
    for (auto& obj : _objList)
        if (engine::GameObject* o = obj.Get()) LevelPool::ReleaseObject(o, false);
    _objList.clear();
}

}  // namespace GameLogic
