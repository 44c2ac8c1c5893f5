/*
 * Switches the door between closed and broken and reports the break to the board. The broken flag
 * lets ShowBroken act once until ShowClosed resets it, so a pooled object needs ShowClosed before
 * its next use. SetLevel has to come before the break too, or the board is not told.
 */
#include "units/BossDoorControl.h"

#include "Config/Const.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "units/UnitSound.h"

namespace GameLogic {

void BossDoorControl::ReadFields(const engine::TemplateFields& fields) {
    DoorBrokenEff = fields.String("DoorBrokenEff", "Eff_DoorBroken");
    EffPosOffset = fields.Vec3("EffPosOffset");
}

engine::GameObject* BossDoorControl::Door() const {
    engine::GameObject* door = GetGameObject()->Find("door");
    return door ? door : GetGameObject();
}

void BossDoorControl::ShowClosed() {
    _broken = false;
    if (engine::GameObject* door = Door(); door && door != GetGameObject()) door->SetActive(true);
}

void BossDoorControl::ShowBroken() {
    if (_broken) return;
    _broken = true;
    engine::GameObject* door = Door();
    const engine::Vector3 at = door->GetTransform()->Position() + EffPosOffset;
    // Door falls back to the control's own object, which has to stay active: hiding it would hide
    // everything beneath it.
    if (door != GetGameObject()) door->SetActive(false);
    engine::GameObject* effect = LevelPool::ShowSingleEff(ESingleEffectTag::DoorBroken, DoorBrokenEff, at);
    LevelPool::BurstDebris(effect, {0.0f, 0.0f});
    PlayUnitSound(Const::Sound::door_break);
    if (_lvCtrl && _lvCtrl->LevelBoard) _lvCtrl->LevelBoard->DoorBossDie();
}

}  // namespace GameLogic
