#pragma once
// The stone statue door boss: two hands slam the cells around the hero and a random cell on the
// other side of the board. Custom fields: attack interval, entry sound. Below 30 % of its points
// it turns angry in every turn it does not attack. It shows no point number; the level display
// shows its points as the goal. It drops nothing.
//
// Template: children "Body" (skeletal clips idle.., angry, attack, injured, dead, enter),
// "Statue" (states "PoSui_1", "PoSui", "ShiHua"), "Eyes" ("kaishi", "eyes_bianhua", "xiaoshi"),
// "LeftHand", "RightHand" (BuddhaHand), "door", and the break debris "HitDebris".
#include <string>

#include "engine/core/Ref.h"
#include "units/DoorBoss.h"

namespace engine {
class Animator;
}

namespace GameLogic {

class BuddhaHand;

class Boss_LittleBuddha : public DoorBoss {
public:
    static constexpr const char* kScriptName = "Boss_LittleBuddha";
    static constexpr float kDoorBreakDelay = 1.75f;
    static constexpr float kEntrySeconds = 1.75f;
    static constexpr float kStatueOffSeconds = 4.0f;
    static constexpr int kWarningPool = 18;

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) override;
    using DoorBoss::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void ParseCustomParam(const std::string& customParams) override;
    void ShowHp(int hp) override;
    using StuffingWithHp::ShowHp;
    bool BeAttack(StuffingBase* from, int attack) override;
    void PlayBeAttack() override;
    void BeKill(StuffingBase* from) override;
    void PlayIdleAnim() override;
    void SetAttackRange() override;
    void StartAttack() override;
    void PlayInstantiate() override;
    float PlayEnterBoard() override;
    void OnRelease() override;

    BuddhaHand* LeftHand() const { return _leftHand.Get(); }
    BuddhaHand* RightHand() const { return _rightHand.Get(); }

private:
    void PlayDie();
    void PlayStatue(engine::Ref<engine::Animator>& animator, const char* state);
    engine::GameObject* SkeletalObj() const;
    void ForHands(const std::function<void(BuddhaHand&)>& act);

    engine::Ref<engine::Animator> _statue, _eyes;
    engine::Ref<BuddhaHand> _leftHand, _rightHand;
    engine::Ref<engine::GameObject> _door, _debris;
    int _handsDone = 0;
};

}  // namespace GameLogic
