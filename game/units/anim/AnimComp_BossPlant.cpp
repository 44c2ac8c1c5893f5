/*
 * Drives the plant's skeletal player and stages its death across several scene objects. PlayDie
 * stores the level and starts the clip; the clip's event then leads to OnDieEvent, which passes
 * that level on, while completion runs on its own timer whether or not the event arrives.
 * Callbacks that leave this class may end the wrapper, so its lifetime is checked again after
 * them.
 */
#include "units/anim/AnimComp_BossPlant.h"

namespace GameLogic {

namespace {
engine::SkeletalAnimation* SkeletalOfChild(engine::GameObject* obj, const char* child) {
    engine::GameObject* c = obj ? obj->Find(child) : nullptr;
    return c ? c->GetComponentInChildren<engine::SkeletalAnimation>(true) : nullptr;
}
}  // namespace

AnimComp_BossPlant::AnimComp_BossPlant(engine::GameObject* gameObject, DoorBossDieFn doorBossDie)
    : AnimComp_Skeletal(gameObject, DeferInit{}), doorBossDie_(std::move(doorBossDie)) {
    InitAnimationComponent();
    // Resolved once, after binding, so that incoming events can be compared by pointer. If it
    // stays null, no event sets off the death scene.
    if (engine::SkeletalAnimation* anim = _skeletalAnimation.Get()) _dieEventData = anim->FindEvent(kDieEvent);
}

AnimComp_BossPlant::~AnimComp_BossPlant() { DropTimers(); }

void AnimComp_BossPlant::InitAnimationComponent() {
    engine::GameObject* obj = _gameObject.Get();
    BindSkeletal(SkeletalOfChild(obj, "Boss"));
    _dieAnimPiece = SkeletalOfChild(obj, "Eff_BaoZhao2");
    _dieAnimBlood = obj ? obj->Find("Eff_BaoZhao") : nullptr;
    _doorObj = obj ? obj->Find("door") : nullptr;
}

void AnimComp_BossPlant::StartTimer(float seconds, AnimCallback callback) {
    // Owned twice over: the wrapper's lifetime token (ended by Reset) and the list DropTimers empties.
    Scheduler::OnScheduler timer = Scheduler::OnScheduler([callback = std::move(callback)] { callback(); }).Under(Owner());
    // The copy is stored before the original is moved away, because DropTimers needs it to remove
    // the timer.
    timers_.push_back(timer);
    Scheduler::Instance().AddTimer(seconds, false, std::move(timer));
}

void AnimComp_BossPlant::DropTimers() {
    for (const Scheduler::OnScheduler& t : timers_) Scheduler::Instance().RemoveTimer(t);
    timers_.clear();
}

void AnimComp_BossPlant::Reset() {
    DropTimers();
    // A die event handled after this passes a null level to the callback until PlayDie stores one
    // again.
    _lvCtrl = nullptr;
    AnimComp_Skeletal::Reset();
}

void AnimComp_BossPlant::PlayDie(AnimCallback onComplete, LevelControl* level) {
    // Stored before the clip starts, since the die event reads it.
    _lvCtrl = level;
    PlayOnce(kDieAnim);
    StartTimer(kDieCompleteDelay, [onComplete = std::move(onComplete)] { Call(onComplete); });
}

void AnimComp_BossPlant::HandleAnimationStateEvent(engine::TrackEntry& entry, const engine::SkeletalEvent& e) {
    const engine::LifetimeRef self = Owner();
    AnimComp_Skeletal::HandleAnimationStateEvent(entry, e);
    if (!self.Alive()) return;  // the hit ended this wrapper
    if (_dieEventData && e.data == _dieEventData) OnDieEvent();
}

void AnimComp_BossPlant::OnDieEvent() {
    if (engine::GameObject* door = _doorObj.Get()) door->SetActive(false);
    // Taken before the board callback, which may end this wrapper; without the check after it, the
    // blood and burst steps would run on a wrapper whose life is over.
    const engine::LifetimeRef self = Owner();
    if (doorBossDie_) doorBossDie_(_lvCtrl);
    if (!self.Alive()) return;
    if (engine::GameObject* blood = _dieAnimBlood.Get()) {
        blood->SetActive(true);
        StartTimer(kBloodShowTime, [this] {
            if (engine::GameObject* b = _dieAnimBlood.Get()) b->SetActive(false);
        });
    }
    if (engine::SkeletalAnimation* piece = _dieAnimPiece.Get()) piece->SetAnimation(kTrack, kDieAnim, false);
}

void AnimComp_BossPlant::PlayBeAttack(AnimCallback onComplete) {
    // If the first clip does not start, nothing is queued and onComplete is dropped without being
    // called.
    if (!PlayOnce("injured_2")) return;
    Queue("angry", false);
    OnEnd(Queue("injured_4", false), std::move(onComplete));
}

void AnimComp_BossPlant::PlayBeAttack() {
    // The last clip loops, so this overload has no end to report and takes no callback.
    if (PlayOnce("injured_2")) Queue("injured_3", true);
}

void AnimComp_BossPlant::PlayFootBeAttack(AnimCallback onComplete) {
    // Here too a first clip that does not start means onComplete is never called.
    if (!PlayOnce("injured_1")) return;
    OnEnd(Queue("injured_3", false), std::move(onComplete));
}

}  // namespace GameLogic
