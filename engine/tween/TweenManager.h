#pragma once
// Owns and ticks tweens. The engine's main manager is ticked in the scene's Tweens phase with the
// scaled frame time (game time: tweens wait while the time scale is 0); tests tick a manager by
// hand with Update.
//
// Tweens run in the order they were made. A tween made during Update (from a callback) first
// moves in the next Update. Killing, finishing and adding during Update or inside a callback is
// safe: finished tweens are swept once the outermost call is over.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Scene;

class TweenManager {
public:
    // A random number in [min, max] (shakes draw their directions from it).
    using RandomRange = std::function<float(float min, float max)>;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The engine's manager, used by the Tween helpers.
    static TweenManager& Main();

    TweenHandle Add(std::unique_ptr<Tweener> tween);
    // Tweens a value of type T (float, Vector2, Vector3, Color) from getter() to `end`.
    template <class T>
    TweenHandle To(LifetimeRef target, std::type_identity_t<std::function<T()>> getter,
                   std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Add(std::make_unique<ValueTweener<T>>(target, std::move(getter), std::move(setter), end, duration));
    }

    // Advances every tween by `deltaTime` seconds.
    void Update(float deltaTime);
    // Stops every tween of `target`; with `complete`, each first jumps to its end and runs its
    // completion callback. Returns how many were stopped.
    int Kill(LifetimeRef target, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens not yet finished or killed (of one target, or all).
    int ActiveCount() const;
    int ActiveCount(LifetimeRef target) const;

    // Ticks this manager in `scene`'s Tweens phase with Time::DeltaTime(). Attaching again (to
    // the same or another scene) replaces the earlier hook. The main manager attaches itself to
    // the current scene when a tween is added and it is not ticked by a living scene.
    void Attach(Scene& scene);

    void SetRandom(RandomRange random);
    const RandomRange& Random() const { return random_; }

private:
    friend class TweenHandle;
    struct Slot {
        std::unique_ptr<Tweener> tween;
        uint32_t generation = 0;
    };
    Tweener* Resolve(uint32_t index, uint32_t generation) const;
    // Frees the slots of finished tweens, unless a walk over them is under way.
    void Sweep();

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> order_;  // live slots in the order the tweens were made
    int busy_ = 0;                 // nesting of walks over order_
    Lifetime life_;
    Lifetime hookLife_;
    std::weak_ptr<void> hookAlive_;  // expires with the hook (when its scene goes away)
    bool autoAttach_ = false;
    RandomRange random_;
};

}  // namespace engine
