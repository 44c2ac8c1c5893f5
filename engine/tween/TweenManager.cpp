/*
 * Stores tweens in reusable slots, advances them in the order they were added and resolves the
 * handles given to callers. A handle holds a slot index and a generation, so it stops matching
 * once its slot is freed. Updates and kills raise busy_ while they work; finished tweens stay in
 * place until the outermost of these ends and Sweep frees them. The main manager also hooks itself
 * into the current scene, which then drives Update.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager::TweenManager() : random_([](float lo, float hi) { return engine::Random::Range(lo, hi); }) {}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    manager.autoAttach_ = true;
    return manager;
}

TweenHandle TweenManager::Add(std::unique_ptr<Tweener> tween) {
    if (!tween) return {};
    // An expired hookAlive_ means that no scene holds the hook, as before the first attach or
    // after its scene is gone. With no current scene the tween is still stored, and the next Add
    // tries again.
    if (autoAttach_ && hookAlive_.expired()) {
        if (Scene* scene = Scene::Current()) Attach(*scene);
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].tween = std::move(tween);
    order_.push_back(index);
    return TweenHandle(this, life_.Life(), index, slots_[index].generation);
}

Tweener* TweenManager::Resolve(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    // A finished tween that still awaits its sweep already counts as gone.
    if (s.generation != generation || !s.tween || s.tween->IsDone()) return nullptr;
    return s.tween.get();
}

void TweenManager::Update(float deltaTime) {
    ++busy_;
    const size_t n = order_.size();  // tweens added by callbacks wait for the next update
    for (size_t i = 0; i < n; ++i) {
        // Looked up anew on each pass, because a callback that adds a tween can reallocate both
        // vectors. The tweener itself is on the heap and stays put while it advances.
        Tweener* t = slots_[order_[i]].tween.get();
        if (t && !t->IsDone()) t->Advance(deltaTime);
    }
    --busy_;
    Sweep();
}

int TweenManager::Kill(LifetimeRef target, bool complete) {
    ++busy_;
    int killed = 0;
    const size_t n = order_.size();  // tweens started by completion callbacks are not killed
    for (size_t i = 0; i < n; ++i) {
        Tweener* t = slots_[order_[i]].tween.get();
        // The done test keeps a tween that an earlier callback ended from being counted or
        // completed again.
        if (!t || t->IsDone() || !(t->Target() == target)) continue;
        ++killed;
        if (complete) t->Complete();
        else t->Stop();
    }
    --busy_;
    Sweep();
    return killed;
}

void TweenManager::KillAll(bool complete) {
    ++busy_;
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Tweener* t = slots_[order_[i]].tween.get();
        if (!t || t->IsDone()) continue;
        if (complete) t->Complete();
        else t->Stop();
    }
    --busy_;
    Sweep();
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (uint32_t i : order_) count += slots_[i].tween && !slots_[i].tween->IsDone();
    return count;
}

int TweenManager::ActiveCount(LifetimeRef target) const {
    int count = 0;
    for (uint32_t i : order_) {
        const Tweener* t = slots_[i].tween.get();
        count += t && !t->IsDone() && t->Target() == target;
    }
    return count;
}

void TweenManager::Sweep() {
    // In a nested call an outer loop still walks order_, so removal waits for the outermost one.
    if (busy_ > 0) return;
    std::erase_if(order_, [this](uint32_t i) {
        Slot& s = slots_[i];
        if (s.tween && !s.tween->IsDone()) return false;
        s.tween.reset();
        // A handle made at generation 4 no longer resolves once this is 5, even when the slot
        // holds a new tween.
        ++s.generation;
        free_.push_back(i);
        return true;
    });
}

void TweenManager::Attach(Scene& scene) {
    hookLife_.Release();  // drops the hook in whatever scene had it, without touching that scene
    // After this function returns, only the hook's closure keeps this object, so hookAlive_
    // expires when the scene drops the hook.
    auto alive = std::make_shared<int>(0);
    hookAlive_ = alive;
    scene.AddFrameHook(
        FramePhase::Tweens,
        [this, alive] {
            (void)alive;  // kept by the hook only, to tell when the scene dropped it
            Update(Time::DeltaTime());
        },
        hookLife_.Life());
}

void TweenManager::SetRandom(RandomRange random) {
    // An empty function restores the engine's own random range.
    random_ = random ? std::move(random) : [](float lo, float hi) { return engine::Random::Range(lo, hi); };
}

// TweenHandle

Tweener* TweenHandle::Resolve() const {
    // The lifetime is tested before manager_ is followed, as the manager may already be destroyed.
    if (!manager_ || !managerLife_.Alive()) return nullptr;
    return manager_->Resolve(index_, generation_);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tweener* t = Resolve()) {
        t->ease_ = ease;
        // A curve set earlier is dropped, so the last SetEase call decides.
        t->curve_.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (Tweener* t = Resolve()) t->curve_ = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Negative, infinite and NaN delays become 0.
    if (Tweener* t = Resolve(); t && !t->started_) t->delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tweener* t = Resolve(); t && !t->started_) {
        // SetLoops(-5) stores -1, and SetLoops(0) stores 1.
        t->loops_ = loops < 0 ? -1 : std::max(loops, 1);
        t->loopType_ = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (Tweener* t = Resolve(); t && !t->started_) t->relative_ = relative;
    return *this;
}

TweenHandle& TweenHandle::SetLink(LifetimeRef owner) {
    if (Tweener* t = Resolve()) t->link_ = owner;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tweener* t = Resolve()) t->onComplete_ = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (Tweener* t = Resolve()) t->onStepComplete_ = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    Tweener* t = Resolve();
    if (!t) return;
    // A completion callback may assign to this very handle, so the manager is kept in a local for
    // the steps after it. Raising busy_ keeps the tween from being freed while its callback runs.
    TweenManager* m = manager_;
    ++m->busy_;
    if (complete) t->Complete();
    else t->Stop();
    --m->busy_;
    m->Sweep();
}

}  // namespace engine
