#pragma once
// Cycles a piece's idle animations: plays the current entry's animation once, again and again,
// for a random number of plays in [minPlayCount, maxPlayCount) (the minimum when the maximum is
// not above it), then switches to a random other entry. Draws from the engine's shared random
// generator (engine::Random), not the level's. Plays on track 0 of the skeletal player on its
// object or below it.
//
// With a single entry the cycler repeats it; with none, PlayIdle plays "idle" looped.
// The cycler's completion callback is owned by this component and detached by StopIdle.
//
// Template fields: "_idleInfos": [{"name": "idle", "minPlayCount": 2, "maxPlayCount": 4}, ...];
// each entry needs a non-empty name and whole, non-negative counts.
#include <string>
#include <vector>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Component.h"

namespace engine {
class TemplateFields;
}

namespace GameLogic {

struct IdleInfo {
    std::string name;
    int minPlayCount = 0;
    int maxPlayCount = 0;
};

class IdleAnimRandom : public engine::Component {
public:
    IdleAnimRandom() = default;
    std::string TypeName() const override { return "IdleAnimRandom"; }
    ENGINE_CLONEABLE(IdleAnimRandom)

    // Starts (or goes on with) the cycle and keeps it going after each play.
    void PlayIdle();
    // The cycle stops after the play under way; that play is not followed.
    void StopIdle();

    // Set on the component (the template). Read when the component is set up; set up again when
    // the list is replaced by one of another length after that (code that fills it after Awake).
    std::vector<IdleInfo> _idleInfos;

    // For tests and tools: the entry that plays and the plays it has left.
    int CurrentIndex() const { return _infoIndex; }
    int PlaysLeft() const { return _playTime; }
    bool IsAutoPlaying() const { return _autoPlay; }

    void ReadFields(const engine::TemplateFields& fields);

protected:
    IdleAnimRandom(const IdleAnimRandom& other) : engine::Component(other), _idleInfos(other._idleInfos) {}
    void Awake() override { SetUp(); }

private:
    // Picks the first entry and its play count; on Awake or on the first use before it.
    void SetUp();
    void PlayAnim();
    void RandomNext();
    void IdleComplete();
    void Detach();
    static int DrawPlayCount(const IdleInfo& info);

    engine::Ref<engine::SkeletalAnimation> _skeletalAnimation;
    int _infoIndex = -1;
    int _playTime = 0;
    engine::Ref<engine::TrackEntry> _trackEntry;
    int completeId_ = 0;
    std::vector<int> _indexList;
    bool _autoPlay = false;
    bool setUp_ = false;
    std::size_t setUpCount_ = 0;  // entries when last set up
};

}  // namespace GameLogic
