#pragma once
// The skeletal-clip player component: plays the animations of a SkeletonData through an
// AnimationState and shows the pose on its object's children. Each part of the skeleton is the
// child object of the same name (parts without one are still tracked): the player shows the
// part's sprite from its sprite set on the child's sprite renderer (see SpriteSet.h), and moves
// the child by the part's move keys, relative to where the child stood when the player first
// bound it. A skeleton of one part whose attachment changes over time is a flip-book of sprite
// frames; several parts make a layered figure.
//
// Frame: an enabled player steps once per frame in the scene's Animation phase on scaled game
// time (one frame hook per player, owned by it); its events and completion callbacks run there.
// Tests may call Step, or drive State() by hand (FireEvent, CompleteCurrent).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SpriteSet.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class TemplateFields;

class SkeletalAnimation : public Component {
public:
    SkeletalAnimation();
    ~SkeletalAnimation() override;
    std::string TypeName() const override { return "SkeletalAnimation"; }
    ENGINE_CLONEABLE(SkeletalAnimation)

    // Clears the tracks and binds the parts again; the skin stays when the new data has it.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }
    AnimationState& State() { return *state_; }

    // As AnimationState's, and the new pose shows at once (no time passes, no event fires).
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    void ClearTracks() { state_->ClearTracks(); }
    float TimeScale() const { return state_->TimeScale(); }
    void SetTimeScale(float scale) { state_->SetTimeScale(scale); }

    // Where part attachments find their sprites (shared by copies of the object).
    void SetSprites(std::shared_ptr<const SpriteSet> sprites);

    // "default" until set. False, with an error, when the skeleton has no such skin.
    bool SetSkin(std::string_view skin);
    const std::string& Skin() const { return skin_; }
    const SkeletalEventData* FindEvent(std::string_view name) const { return data_ ? data_->FindEvent(name) : nullptr; }

    // The sprite the part shows now ("" when hidden or when there is no such part).
    const std::string& PartSprite(std::string_view part) const;

    void Step(float seconds);
    void ApplyPose();

    // Object-template fields: "skeleton" (the skeleton's JSON, inline; named after the object),
    // "skin", "timeScale", "atlas" (a sprite set of that atlas, asked for by name).
    void ReadFields(const TemplateFields& fields);

protected:
    SkeletalAnimation(const SkeletalAnimation& other);
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PartBinding {
        Ref<GameObject> object;
        Vector3 position{};
        float rotation = 0.0f;
        Vector3 scale{1, 1, 1};
        bool moved = false;
        std::string shown;  // last sprite set on the object
        bool shownSet = false;
    };
    void Bind();

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const SpriteSet> spriteSet_;
    std::unique_ptr<AnimationState> state_;
    std::string skin_ = "default";
    std::vector<std::string> sprites_;  // per part
    std::vector<PartBinding> parts_;
    bool bound_ = false;
    int frameHook_ = 0;
    int spriteVersion_ = -1;
    std::vector<const std::string*> scratchAttachment_;
    std::vector<PartMoveKey> scratchMove_;
    std::vector<char> scratchHasMove_;
};

}  // namespace engine
