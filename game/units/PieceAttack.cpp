/*
 * Carries out a piece's attack as two callbacks, timed by the clip where there is one and called
 * back to back where there is none.
 */
#include "units/PieceAttack.h"

#include "Config/Const.h"
#include "units/StuffingBase.h"
#include "units/anim/AnimComp_Skeletal.h"

namespace GameLogic {

bool PieceHasClip(const StuffingBase& piece, const char* clip) {
    const auto* skeletal = dynamic_cast<const AnimComp_Skeletal*>(piece.Anim.get());
    engine::SkeletalAnimation* anim = skeletal ? skeletal->GetSkeletalAnimation() : nullptr;
    return anim && anim->Data() && anim->Data()->FindAnimation(clip);
}

void PlayPieceAttack(StuffingBase& piece, engine::LifetimeRef owner, std::function<void()> onHit, std::function<void()> onComplete) {
    if (!PieceHasClip(piece, Const::AnimName::Attack)) {
        if (onHit && owner.Alive()) onHit();
        // The owner is tested again because onHit may have ended its life.
        if (onComplete && owner.Alive()) onComplete();
        return;
    }
    // Anim cannot be null here: PieceHasClip has already found the clip in it.
    piece.Anim->PlayAttack(
        [owner, onHit = std::move(onHit)] {
            if (onHit && owner.Alive()) onHit();
        },
        [owner, onComplete = std::move(onComplete)] {
            if (onComplete && owner.Alive()) onComplete();
        });
}

}  // namespace GameLogic
