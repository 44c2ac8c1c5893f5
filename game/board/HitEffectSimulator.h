#pragma once
// The debris burst of a hit, a break or a door event: small sprite fragments fly out in a cone
// around a direction, fall, bounce off the floor a few times and off the side walls of a border,
// spin, then fade or shrink away.
//
// A component of an effect object with its first fragment (a HitEffectPiece child) and its
// settings in the template; the fragments are made once (copies of the first) and reused by every
// later burst. Each simulator draws from a generator of its own, seeded from the effects stream,
// so debris never changes a roll that decides play.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/helpers/GameRandom.h"

namespace engine {
class Sprite;
class TemplateFields;
}

namespace GameLogic {

class HitEffectPiece;

enum class ELandArea { Up = 0, Down = 1, Near = 2 };

// One row of the direction table: the hit directions it answers (by sign per axis) and the cone
// its fragments fly in.
struct HitDirInfo {
    engine::Vector2 HitDir{0, 0};
    engine::Vector2 VelocityDir{0, 0};
    ELandArea LandArea = ELandArea::Up;
    float HitRange = 0.6f;                 // cone width, a squared distance between unit vectors
    engine::Vector2 SpeedRange{5, 20};
    float Gravity = 30.0f;
};

struct HitBorder {
    float xMin = -5, yMin = -7, xMax = 5, yMax = 7;
};

class HitEffectSimulator : public engine::Component {
public:
    HitEffectSimulator();
    std::string TypeName() const override { return "HitEffectSimulator"; }
    ENGINE_CLONEABLE(HitEffectSimulator)

    // The table a new simulator starts with: all nine sign combinations.
    static std::vector<HitDirInfo> DefaultDirInfos();

    engine::Ref<HitEffectPiece> OriginalItem;
    HitBorder Border;
    std::vector<std::string> PieceList;  // fragment sprite names
    int PieceCount = 6;
    engine::Vector2 ScaleRange{0.6f, 1.0f};
    engine::Vector2 RotateSpeedRange{5.0f, 15.0f};
    engine::Vector2 JumpCountRange{1, 4};  // whole numbers; y exclusive
    float CollideWallDecrease = 0.5f;
    float CollideFloorDecrease = 0.5f;
    std::vector<HitDirInfo> HitDirInfos;

    // One burst toward `direction`.
    void ShowHitEffect(engine::Vector2 direction);
    // Per axis: the product is above 0, or both are exactly 0.
    static bool IsSameSign(float a, float b) { return a * b > 0.0f || (a == 0.0f && b == 0.0f); }
    static bool IsSameSign(engine::Vector2 a, engine::Vector2 b) { return IsSameSign(a.x, b.x) && IsSameSign(a.y, b.y); }
    // The row answering `direction`, or nullptr (logged) when none does.
    const HitDirInfo* RowFor(engine::Vector2 direction) const;
    int GetJumpCount();

    GameRandom& Random() { return *_random; }
    // Renewed at every burst: what a burst arms (its return to the pool) lives under it, so a
    // later burst of the same object cancels the earlier one's.
    engine::LifetimeRef ShowLife() const { return _showLife.Life(); }
    const std::vector<engine::Ref<HitEffectPiece>>& Pieces() const { return _itemList; }
    const std::vector<engine::Vector2>& ConeDirections() const { return _hitRandomDirs; }
    // Fragments still flying or fading (over every simulator of the run: the report's debris).
    int ActivePieces() const;

    void ReadFields(const engine::TemplateFields& fields);

protected:
    HitEffectSimulator(const HitEffectSimulator& other);
    void Awake() override;
    void RemapReferences(const engine::CloneContext& ctx) override;

private:
    void EnsureReady();
    void ShowEffect(const std::vector<engine::Vector2>& dirs, const HitDirInfo& row);

    // The sprites of PieceList, resolved once for the names they were resolved from.
    const std::vector<std::shared_ptr<engine::Sprite>>& PieceSprites();

    std::unique_ptr<GameRandom> _random;
    std::vector<std::string> _pieceSpriteNames;
    std::vector<std::shared_ptr<engine::Sprite>> _pieceSprites;
    std::vector<engine::Vector2> _angleRange;
    std::vector<engine::Ref<HitEffectPiece>> _itemList;
    std::vector<engine::Vector2> _hitRandomDirs;
    engine::Lifetime _showLife;
};

// The shared direction helpers.
class EffectSimulatorUtil {
public:
    // `count` unit directions, (1, 0) turned clockwise by 360 / count degrees each.
    static std::vector<engine::Vector2> GetAngleDirList360(int count);
    // Every direction a of `all` with |d - a|^2 < hitRange, in list order.
    static void GetHitAngleDirs(engine::Vector2 d, float hitRange, const std::vector<engine::Vector2>& all, std::vector<engine::Vector2>& result);
    // A partial shuffle: element i swaps with a random one in [i, size) for i < min(count, size).
    static void RandomAngleList(std::vector<engine::Vector2>& list, int count, GameRandom& random);
};

}  // namespace GameLogic
