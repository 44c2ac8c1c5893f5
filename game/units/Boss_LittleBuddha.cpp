/*
 * Drives a door boss made of a body, a statue with eyes, and two hands that strike separately.
 * SetAttackRange picks a centre for each hand and shares out the cells around them; StartAttack
 * sends the hands off and ends the turn when both have reported back. Death is a timed chain from
 * the body's animation through statue, eyes and hands to the breaking door, whose last link tells
 * the board. The parts are optional: a template lacking one skips that part of the show.
 */
#include "units/Boss_LittleBuddha.h"

#include "Config/Const.h"
#include "Config/MonsterData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/MDebug.h"
#include "units/BuddhaHand.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Buddha.h"

namespace GameLogic {

namespace {
engine::Animator* AnimatorOf(engine::GameObject* root, const char* child) {
    engine::GameObject* obj = root ? root->Find(child) : nullptr;
    return obj ? obj->GetComponent<engine::Animator>() : nullptr;
}
BuddhaHand* HandOf(engine::GameObject* root, const char* child) {
    engine::GameObject* obj = root ? root->Find(child) : nullptr;
    return obj ? obj->GetComponent<BuddhaHand>() : nullptr;
}
}  // namespace

std::unique_ptr<AnimComp> Boss_LittleBuddha::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Buddha>(gobj); }

void Boss_LittleBuddha::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    // The parts are looked up before DoorBoss::Init, so that anything it calls on this class
    // already finds them.
    _statue = AnimatorOf(gobj, "Statue");
    _eyes = AnimatorOf(gobj, "Eyes");
    _leftHand = HandOf(gobj, "LeftHand");
    _rightHand = HandOf(gobj, "RightHand");
    _door = gobj ? gobj->Find("door") : nullptr;
    _debris = gobj ? gobj->Find("HitDebris") : nullptr;
    _handsDone = 0;
    DoorBoss::Init(gobj, lvCtrl, data);
    PreinstantiateAttackRange(kWarningPool);
    ForHands([this](BuddhaHand& hand) { hand.SetOwner(this); });
    PlayIdleAnim();
}

void Boss_LittleBuddha::ForHands(const std::function<void(BuddhaHand&)>& act) {
    for (BuddhaHand* hand : {_leftHand.Get(), _rightHand.Get()})
        if (hand) act(*hand);
}

void Boss_LittleBuddha::ParseCustomParam(const std::string& customParams) {
    CustomFields fields(customParams, MonsterData ? MonsterData->ID : 0);
    _attackInterval = fields.Int(1);
    _enterSound = fields.Text(2);
}

void Boss_LittleBuddha::ShowHp(int hp) {
    StuffingWithHp::ShowHp(hp);
    // The share is tested on CurHp, not on the value being shown. This method never raises the
    // interval again, even if points are regained.
    if (BelowShare(CurHp, MaxHp, 3)) _attackInterval = 0;
    // Blanked after the base has written it; the points go out through the progress message
    // instead.
    if (engine::TextMesh* label = Txt_Hp.Get()) label->SetText(std::string());
    MessageCenter::SendMessage(MessageID::UI_GAME_GOAL_PROGRESS, hp, 0);
}

bool Boss_LittleBuddha::BeAttack(StuffingBase* from, int attack) {
    // Set before the base handles the blow, so that whatever the blow triggers already sees it.
    if (!IsDead && from && from->StuffingType == ESlotType::Player) _isAttackByPlayer = true;
    return DoorBoss::BeAttack(from, attack);
}

void Boss_LittleBuddha::PlayBeAttack() {
    DoorBoss::PlayBeAttack();
    ForHands([](BuddhaHand& hand) { hand.PlayOnce(Const::AnimName::BeAttack); });
}

void Boss_LittleBuddha::PlayIdleAnim() {
    DoorBoss::PlayIdleAnim();
    const char* loop = _isAngry ? "angry" : Const::AnimName::Idle;
    ForHands([loop](BuddhaHand& hand) { hand.PlayLoop(loop); });
}

void Boss_LittleBuddha::SetAttackRange() {
    _attackRange.clear();
    NodeIndex hero;
    LevelBoard* board = _lvCtrl ? _lvCtrl->LevelBoard.get() : nullptr;
    if (!board || !HeroCell(hero)) {
        LogAct("no hero on the board, nothing to strike");
        return;
    }
    auto randomCell = [](int minColumn, int maxColumnExclusive) {
        const int row = engine::Random::Range(0, 7);  // the row is drawn first
        const int column = engine::Random::Range(minColumn, maxColumnExclusive);
        return NodeIndex{row, column};
    };
    NodeIndex left, right;
    // Columns 0 to 2 belong to the left hand and 3 to 6 to the right, so one hand strikes the hero
    // and the other a random cell of the opposite half. For a hero in column 2, the left hand gets
    // his cell and the right hand a column from 3 to 6; the two centres therefore never coincide.
    if (hero.y < 3) {
        left = hero;
        right = randomCell(3, 7);
    } else {
        left = randomCell(0, 3);
        right = hero;
    }
    auto aim = [board](BuddhaHand* hand, NodeIndex centre) {
        // The type needs its namespace because Slot alone names the unit's own member here.
        GameLogic::Slot* slot = board->GetSlot(centre);
        if (hand && slot) hand->SetTarget(slot->GetTransform()->Position(), slot);
    };
    aim(_leftHand.Get(), left);
    aim(_rightHand.Get(), right);
    _attackRange.push_back(left);
    _attackRange.push_back(right);
    // Gives each cell to one hand at most. The centres are already listed, and a cell both hands
    // reach goes to whichever asks first: with centres (3,2) and (3,4) and offset (0,1) before
    // (0,-1), the left hand takes (3,3) and the right hand's later claim is dropped. Cells off the
    // board are left out.
    auto extend = [this, board](BuddhaHand* hand, NodeIndex cell) {
        if (!CommonFunction::IsNodeIndexValid(cell)) return;
        if (std::find(_attackRange.begin(), _attackRange.end(), cell) != _attackRange.end()) return;
        _attackRange.push_back(cell);
        if (hand) hand->AddAttackSlot(board->GetSlot(cell));
    };
    // GetAttackRange yields offsets from a centre, whereas _attackRange holds board cells.
    for (const NodeIndex& offset : GetAttackRange()) {
        extend(_leftHand.Get(), left + offset);
        extend(_rightHand.Get(), right + offset);
    }
}

void Boss_LittleBuddha::StartAttack() {
    if (MonsterData) PlayUnitSound(MonsterData->SoundAttack);
    CloseAttackRange();
    if (Anim) Anim->PlayOnce(Const::AnimName::Attack, nullptr);
    _handsDone = 0;
    const engine::LifetimeRef life = Life();
    // Both hands share this callback and the member counter, so the first report only counts and
    // the second closes the turn. The life is tested before any member is touched. With one hand
    // missing, the count reaches 1 at once and the other hand's return makes it 2.
    auto handDone = [this, life] {
        if (!life.Alive() || ++_handsDone != 2) return;
        if (EnemyRecord* r = Record()) ++r->attacks;
        LogAct("both hands are back");
        SetAngry(false);
        FinishRound();
    };
    for (BuddhaHand* hand : {_leftHand.Get(), _rightHand.Get()}) {
        if (hand && !hand->IsReleased()) hand->StartAttack(handDone);
        else handDone();  // a template without that hand still ends its turn
        // The callback can run inside this loop and finish the round, after which the boss may no
        // longer be alive.
        if (!life.Alive()) return;
    }
}

void Boss_LittleBuddha::BeKill(StuffingBase* from) {
    // A kill that reaches an already dead boss is dropped, so the death scene does not start
    // again.
    if (IsDead) return;
    KillAsDoorBoss(from);
    PlayDie();
}

void Boss_LittleBuddha::PlayDie() {
    // Stays on until the board has been told of the death, so the boss does not look finished
    // while the board still counts on it.
    SetShowingDeath(true);
    CloseAttackRange();
    PlayThen(Const::AnimName::Dead, [this] {
        // PlayEnterBoard switches the statue's animator off after kStatueOffSeconds, so it has to
        // be enabled again before it can play this state.
        if (engine::Animator* statue = _statue.Get()) statue->SetEnabled(true);
        PlayStatue(_statue, "ShiHua");
        PlayStatue(_eyes, "xiaoshi");
        ForHands([](BuddhaHand& hand) { hand.PlayOnce(Const::AnimName::Dead); });
        After(kDoorBreakDelay, [this] {
            PlayUnitSound(Const::Sound::door_break);
            if (engine::GameObject* door = _door.Get()) door->SetActive(false);
            if (_lvCtrl && _lvCtrl->LevelBoard) _lvCtrl->LevelBoard->DoorBossDie();
            SetShowingDeath(false);
            // The break's debris: a simulator among the statue's children bursts; the template's
            // "HitDebris" child replays its own short burst.
            LevelPool::BurstDebris(Gobj.Get(), {0.0f, 0.0f});
            if (engine::GameObject* debris = _debris.Get()) {
                // Switched off first because activating an object that is already active would not
                // restart it.
                debris->SetActive(false);
                debris->SetActive(true);
            }
            if (engine::GameObject* body = SkeletalObj()) body->SetActive(false);
            if (EnemyRecord* r = Record()) r->doorBroken = true;
            LogAct("door broken");
        });
    });
}

void Boss_LittleBuddha::PlayStatue(engine::Ref<engine::Animator>& animator, const char* state) {
    if (engine::Animator* a = animator.Get()) a->Play(state);
}

engine::GameObject* Boss_LittleBuddha::SkeletalObj() const {
    const auto* anim = dynamic_cast<const AnimComp_Buddha*>(Anim.get());
    return anim ? anim->GetSkeletalObj() : nullptr;
}

void Boss_LittleBuddha::PlayInstantiate() {
    // The body stays hidden until PlayEnterBoard shows it after kEntrySeconds.
    if (engine::GameObject* body = SkeletalObj()) body->SetActive(false);
    PlayStatue(_statue, "PoSui_1");
    PlayStatue(_eyes, "kaishi");
}

// Returns at once, while the body and the base's entrance follow kEntrySeconds later. The returned
// length runs up to that point and leaves out the base's own entrance, whose result is dropped.
float Boss_LittleBuddha::PlayEnterBoard() {
    PlayStatue(_statue, "PoSui");
    PlayStatue(_eyes, "eyes_bianhua");
    PlayUnitSound(_enterSound);
    After(kEntrySeconds, [this] {
        if (engine::GameObject* body = SkeletalObj()) body->SetActive(true);
        DoorBoss::PlayEnterBoard();
    });
    After(kStatueOffSeconds, [this] {
        if (engine::Animator* statue = _statue.Get()) statue->SetEnabled(false);
    });
    return kEntrySeconds;
}

void Boss_LittleBuddha::OnRelease() {
    // The hands are released while the boss still holds its object, before the base release gives
    // it up.
    ForHands([](BuddhaHand& hand) { hand.Release(); });
    DoorBoss::OnRelease();
}

}  // namespace GameLogic
