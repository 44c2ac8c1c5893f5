/*
 * Queues the looping angry pose only when its opening clip has started.
 */
#include "units/anim/AnimComp_BossSnowMan.h"

namespace GameLogic {

void AnimComp_BossSnowMan::PlayAngry() {
    if (PlayOnce(kAngryStart)) Queue(kAngryLoop, true);
}

}  // namespace GameLogic
