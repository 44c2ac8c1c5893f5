/*
 * Finds a bend's sprite by scanning the entries in order; a miss is logged with both directions as
 * enum numbers.
 */
#include "developer/TestTentacleArrow.h"

#include "framework/states/MDebug.h"

std::shared_ptr<engine::Sprite> TestTentacleArrow::GetSprite(EDirection prev, EDirection next) const {
    for (const TentacleArrow& a : tentacleArrows)
        if (a.prev == prev && a.next == next) return a.sprite;
    MDebug::LogError("获取藤蔓方向错误：" + std::to_string(static_cast<int>(prev)) + " " + std::to_string(static_cast<int>(next)));
    return nullptr;
}
