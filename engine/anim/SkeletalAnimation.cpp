/*
 * Poses the child objects of a skeleton from the animations playing on its tracks. Each frame Step
 * advances the AnimationState, then ApplyPose samples the tracks, picks a sprite and an offset for
 * each part, and writes them to the objects found by Bind. Changes of skin, sprites, data or
 * animation apply the pose at once instead of waiting for the next frame. The per-part arrays all
 * share the index order of the skeleton's Parts(), and offsets are added to the transforms Bind
 * recorded, so they do not build up from frame to frame.
 */
#include "engine/anim/SkeletalAnimation.h"

#include <algorithm>

#include "engine/anim/AnimationBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace engine {

namespace {

// Needs at least one key, sorted by time; outside their range the first or last key holds. Between
// keys at 1 s (x 0) and 3 s (x 10), t = 1.5 gives f = 0.25 and x = 2.5.
PartMoveKey Interpolate(const std::vector<PartMoveKey>& keys, float t) {
    if (t <= keys.front().time) return keys.front();
    if (t >= keys.back().time) return keys.back();
    // Finds the first key later than t. The two returns above make sure it is neither the first
    // key nor the end, so `it - 1` is valid.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const PartMoveKey& k) { return v < k.time; });
    const PartMoveKey& b = *it;
    const PartMoveKey& a = *(it - 1);
    const float span = b.time - a.time;
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    auto lerp = [f](float x, float y) { return x + (y - x) * f; };
    return {t, lerp(a.x, b.x), lerp(a.y, b.y), lerp(a.rotation, b.rotation), lerp(a.scaleX, b.scaleX), lerp(a.scaleY, b.scaleY)};
}

const std::string& AttachmentAt(const std::vector<std::pair<float, std::string>>& keys, float t) {
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
    return it == keys.begin() ? keys.front().second : (it - 1)->second;
}

}  // namespace

SkeletalAnimation::SkeletalAnimation() : state_(std::make_unique<AnimationState>()) {}
SkeletalAnimation::~SkeletalAnimation() = default;

// The copy shares the skeleton and sprite set but gets a fresh AnimationState, so it takes over
// the time scale and not the animations playing on the tracks.
SkeletalAnimation::SkeletalAnimation(const SkeletalAnimation& other)
    : Component(other), data_(other.data_), spriteSet_(other.spriteSet_), state_(std::make_unique<AnimationState>(other.data_)), skin_(other.skin_) {
    state_->SetTimeScale(other.state_->TimeScale());
}

void SkeletalAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    state_->SetData(data_);
    // A skin chosen earlier may not exist in the new skeleton. Falling back to "default" keeps
    // skin_ a name that SetSkin would accept.
    if (data_ && skin_ != "default" && !data_->HasSkin(skin_)) {
        Log::Error("skeleton '" + data_->Name() + "' has no skin '" + skin_ + "'");
        skin_ = "default";
    }
    // The recorded parts belong to the old skeleton; clearing this makes ApplyPose look them up
    // again.
    bound_ = false;
    ApplyPose();
}

void SkeletalAnimation::ReadFields(const TemplateFields& fields) {
    // Read before the skeleton, so that SetSkeletonData checks this skin against the new data.
    skin_ = fields.String("skin", skin_);
    state_->SetTimeScale(fields.Float("timeScale", state_->TimeScale()));
    if (fields.Has("skeleton")) {
        std::string error;
        const std::string name = GetGameObject() ? GetGameObject()->Name() : std::string("skeleton");
        // When parsing fails, the skeleton already set stays in place.
        if (auto data = SkeletonData::FromJson(name, fields.Json()["skeleton"], &error)) SetSkeletonData(std::move(data));
        else fields.Error("skeleton", error);
    }
    if (fields.Has("atlas")) {
        auto set = std::make_shared<SpriteSet>();
        set->RequestAtlas(fields.String("atlas"));
        SetSprites(std::move(set));
    }
}

void SkeletalAnimation::OnEnable() {
    if (Scene* scene = GetScene())
        frameHook_ = scene->AddFrameHook(FramePhase::Animation, [this] {
            if (IsActiveAndEnabled()) Step(Time::DeltaTime());
        }, Life());
}

void SkeletalAnimation::OnDisable() {
    // 0 means no hook is held. Without a scene there is nothing to remove it from, so the id is
    // just forgotten.
    if (frameHook_ && GetScene()) GetScene()->RemoveFrameHook(frameHook_);
    frameHook_ = 0;
}

TrackEntry* SkeletalAnimation::SetAnimation(int track, std::string_view animation, bool loop) {
    TrackEntry* e = state_->SetAnimation(track, animation, loop);
    if (e) ApplyPose();
    return e;
}

TrackEntry* SkeletalAnimation::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    TrackEntry* e = state_->AddAnimation(track, animation, loop, delay);
    if (e) ApplyPose();
    return e;
}

void SkeletalAnimation::SetSprites(std::shared_ptr<const SpriteSet> sprites) {
    spriteSet_ = std::move(sprites);
    // Forces a new lookup for every part: the names may be unchanged while the sprites behind them
    // differ.
    for (PartBinding& b : parts_) b.shownSet = false;
    ApplyPose();
}

bool SkeletalAnimation::SetSkin(std::string_view skin) {
    // "default" is accepted even before there is a skeleton; any other skin must exist in the
    // data. On failure the current skin stays.
    if (skin != "default" && (!data_ || !data_->HasSkin(skin))) {
        Log::Error("skeleton '" + (data_ ? data_->Name() : std::string("(none)")) + "' has no skin '" + std::string(skin) + "'");
        return false;
    }
    skin_ = std::string(skin);
    ApplyPose();
    return true;
}

// Gives the name resolved by the last ApplyPose, or an empty string for an unknown part or before
// any pose. The reference points into sprites_, so copy it to keep it.
const std::string& SkeletalAnimation::PartSprite(std::string_view part) const {
    static const std::string kNone;
    const int p = data_ ? data_->FindPart(part) : -1;
    return p >= 0 && p < static_cast<int>(sprites_.size()) ? sprites_[p] : kNone;
}

void SkeletalAnimation::Step(float seconds) {
    // If this component is destroyed during Update, the Ref becomes empty and no member may be
    // touched after it.
    Ref<SkeletalAnimation> self(this);
    state_->Update(seconds);
    if (self) ApplyPose();
}

void SkeletalAnimation::Bind() {
    bound_ = true;
    parts_.clear();
    if (!data_) return;
    GameObject* root = GetGameObject();
    // A part without a child object still gets an entry, with an empty `object`, so parts_[i]
    // always belongs to Parts()[i]. The child's transform as found here is the base that key
    // offsets are added to.
    for (const SkeletalPart& part : data_->Parts()) {
        PartBinding b;
        if (GameObject* child = root ? root->Find(part.name) : nullptr) {
            b.object = child;
            Transform* t = child->GetTransform();
            b.position = t->LocalPosition();
            b.rotation = t->LocalRotationZ();
            b.scale = t->LocalScale();
        }
        parts_.push_back(std::move(b));
    }
}

void SkeletalAnimation::ApplyPose() {
    if (!bound_) Bind();
    if (!data_) return;
    const auto& partsData = data_->Parts();
    const size_t n = partsData.size();
    // Scratch kept between frames, so a frame allocates nothing.
    auto& attachment = scratchAttachment_;
    auto& move = scratchMove_;
    auto& hasMove = scratchHasMove_;
    attachment.resize(n);
    move.assign(n, PartMoveKey{});
    hasMove.assign(n, 0);
    // Each part starts from the skeleton's own attachment, which stays unless a track has keys for
    // it.
    for (size_t i = 0; i < n; ++i) attachment[i] = &partsData[i].attachment;
    // Tracks run from low to high and a later one replaces what an earlier one set, without
    // mixing. Attachments and moves are replaced separately: if track 0 has both for a part and
    // track 1 only moves, the attachment from track 0 remains.
    for (int track = 0; track < AnimationState::kMaxTracks; ++track) {
        const TrackEntry* e = state_->GetCurrent(track);
        // An entry still waiting out its delay does not affect the pose yet.
        if (!e || e->Delay() > 0.0f) continue;
        const float t = e->AnimationTime();
        for (const PartTimeline& tl : e->Animation().parts) {
            if (!tl.attachments.empty()) attachment[tl.part] = &AttachmentAt(tl.attachments, t);
            if (!tl.moves.empty()) {
                move[tl.part] = Interpolate(tl.moves, t);
                hasMove[tl.part] = 1;
            }
        }
    }
    sprites_.resize(n);
    const SpriteSet* set = spriteSet_.get();
    // A new version means the set's content changed, so names looked up before must be tried
    // again.
    if (set && set->Version() != spriteVersion_) {
        spriteVersion_ = set->Version();
        for (PartBinding& b : parts_) b.shownSet = false;
    }
    for (size_t i = 0; i < n; ++i) {
        // Resolved for parts without an object too, so PartSprite can answer for them.
        const std::string& sprite = data_->ResolveSprite(skin_, static_cast<int>(i), *attachment[i]);
        if (sprites_[i] != sprite) sprites_[i] = sprite;
        if (i >= parts_.size()) continue;
        PartBinding& b = parts_[i];
        GameObject* o = b.object.Get();
        if (!o) continue;
        // Touches the object only when the name changed or a refresh was asked for. That also
        // keeps a missing sprite from being warned about every frame.
        if (!b.shownSet || b.shown != sprites_[i]) {
            b.shown = sprites_[i];
            b.shownSet = true;
            if (ShowSpriteByName(*o, b.shown, set) == SpriteShown::NotInSet && !set->Pending())
                Log::Warning("skeleton '" + data_->Name() + "' on " + o->Path() + ": no sprite '" + b.shown + "' in its sprite set");
        }
        // `moved` gives one extra pass after a part's keys end: the identity move puts it back at
        // its base, then the flag clears and its transform is left alone. With keys, a base x of 5
        // and m.x of 2 give 7, and a base scale of 2 times 1.5 gives 3.
        if (hasMove[i] || b.moved) {
            const PartMoveKey& m = move[i];  // identity when the part has no keys now
            Transform* tr = o->GetTransform();
            tr->SetLocalPosition(b.position + Vector3(m.x, m.y, 0.0f));
            tr->SetLocalRotationZ(b.rotation + m.rotation);
            tr->SetLocalScale({b.scale.x * m.scaleX, b.scale.y * m.scaleY, b.scale.z});
            b.moved = hasMove[i] != 0;
        }
    }
}

}  // namespace engine
