/*
 * Turns a hit direction into a burst. ShowHitEffect makes up the number of fragments, finds the
 * table row for the direction, gathers the directions inside that row's cone, shuffles them and
 * launches one fragment along each. From then on the fragments move by themselves but keep reading
 * Border, the bounce factors and Random() from here, and they point into HitDirInfos. EnsureReady
 * must have run before anything draws from _random, which is why both Awake and ShowHitEffect call
 * it.
 */
#include "board/HitEffectSimulator.h"

#include <algorithm>
#include <cmath>

#include "board/EffectsRandom.h"
#include "board/HitEffectPiece.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderComponents.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"

namespace GameLogic {
namespace {
// Gives a step of 7.2 degrees between neighbouring directions.
constexpr int kAngleCount = 50;
constexpr float kPi = 3.14159265f;

// A zero vector is returned unchanged, which avoids dividing by zero.
engine::Vector2 Normalised(engine::Vector2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len > 0.0f ? engine::Vector2{v.x / len, v.y / len} : v;
}
}  // namespace

// Every row throws its fragments upward, even for a hit from above or below; the sideways part
// follows the hit. LandArea then decides whether they come down above, below or near the start.
// Cone width, speed and gravity keep the defaults of HitDirInfo.
std::vector<HitDirInfo> HitEffectSimulator::DefaultDirInfos() {
    const struct {
        engine::Vector2 hit, vel;
        ELandArea land;
    } rows[] = {
        {{-1, 0}, {-1, 1}, ELandArea::Down}, {{-1, 1}, {-1, 1}, ELandArea::Up},   {{0, 1}, {0, 1}, ELandArea::Up},
        {{1, 1}, {1, 1}, ELandArea::Up},     {{1, 0}, {1, 1}, ELandArea::Down},   {{1, -1}, {1, 1}, ELandArea::Down},
        {{0, -1}, {0, 1}, ELandArea::Down},  {{-1, -1}, {-1, 1}, ELandArea::Down}, {{0, 0}, {0, 1}, ELandArea::Near},
    };
    std::vector<HitDirInfo> out;
    for (const auto& r : rows) {
        HitDirInfo info;
        info.HitDir = r.hit;
        info.VelocityDir = r.vel;
        info.LandArea = r.land;
        out.push_back(info);
    }
    return out;
}

HitEffectSimulator::HitEffectSimulator() : HitDirInfos(DefaultDirInfos()) {}

// The generator, fragments, sprite cache and show lifetime are left out. A copy builds its own
// through EnsureReady, with a new seed, so it does not share fragments with the source.
HitEffectSimulator::HitEffectSimulator(const HitEffectSimulator& other)
    : engine::Component(other),
      OriginalItem(other.OriginalItem),
      Border(other.Border),
      PieceList(other.PieceList),
      PieceCount(other.PieceCount),
      ScaleRange(other.ScaleRange),
      RotateSpeedRange(other.RotateSpeedRange),
      JumpCountRange(other.JumpCountRange),
      CollideWallDecrease(other.CollideWallDecrease),
      CollideFloorDecrease(other.CollideFloorDecrease),
      HitDirInfos(other.HitDirInfos) {}

void HitEffectSimulator::RemapReferences(const engine::CloneContext& ctx) { OriginalItem = ctx.Map(OriginalItem); }

void HitEffectSimulator::Awake() { EnsureReady(); }

// Can be called again at any time: each part is made only while it is missing, so the effects
// stream gives up one number per simulator, not one per burst.
void HitEffectSimulator::EnsureReady() {
    if (!_random) _random = std::make_unique<GameRandom>(EffectsRandom().Next(0, 500));
    if (_angleRange.empty()) _angleRange = EffectSimulatorUtil::GetAngleDirList360(kAngleCount);
    // The template's fields may be read after the component woke: the first fragment joins then.
    if (_itemList.empty())
        if (HitEffectPiece* first = OriginalItem.Get()) {
            first->SetSimulator(this);
            // Hidden until a burst launches it.
            first->GetGameObject()->SetActive(false);
            _itemList.emplace_back(first);
        }
}

// Most settings keep their value when the field is absent; OriginalItem is assigned in any case.
void HitEffectSimulator::ReadFields(const engine::TemplateFields& f) {
    OriginalItem = f.ComponentAs<HitEffectPiece>("OriginalItem");
    if (f.Has("Border")) {
        const auto& b = f.Json()["Border"];
        if (b.is_array() && b.size() == 4 && b[0].is_number() && b[1].is_number() && b[2].is_number() && b[3].is_number())
            Border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
        else
            f.Error("Border", "not [xMin, yMin, xMax, yMax]");
    }
    if (f.Has("PieceList")) {
        PieceList.clear();
        for (const auto& s : f.Json()["PieceList"])
            if (s.is_string()) PieceList.push_back(s.get<std::string>());
    }
    PieceCount = f.Int("PieceCount", PieceCount);
    ScaleRange = f.Vec2("ScaleRange", ScaleRange);
    RotateSpeedRange = f.Vec2("RotateSpeedRange", RotateSpeedRange);
    JumpCountRange = f.Vec2("JumpCountRange", JumpCountRange);
    CollideWallDecrease = f.Float("CollideWallDecrease", CollideWallDecrease);
    CollideFloorDecrease = f.Float("CollideFloorDecrease", CollideFloorDecrease);
    if (f.Has("HitDirInfos")) {
        // A table in the template replaces the default rows completely, so directions it leaves
        // out have no row.
        HitDirInfos.clear();
        for (const auto& r : f.Json()["HitDirInfos"]) {
            HitDirInfo info;
            auto vec = [&](const char* key, engine::Vector2& out) {
                if (r.contains(key) && r[key].is_array() && r[key].size() == 2) out = {r[key][0].get<float>(), r[key][1].get<float>()};
            };
            vec("HitDir", info.HitDir);
            vec("VelocityDir", info.VelocityDir);
            vec("SpeedRange", info.SpeedRange);
            // Clamped before the cast so that the enum holds one of its three values; a missing
            // entry means Up.
            info.LandArea = static_cast<ELandArea>(std::clamp(r.value("LandArea", 0), 0, 2));
            info.HitRange = r.value("HitRange", info.HitRange);
            info.Gravity = r.value("Gravity", info.Gravity);
            HitDirInfos.push_back(info);
        }
    }
}

// The first match wins, so row order matters if signs repeat. Only signs count: (0.3, -2) finds
// the row (1, -1), while a row with 0 on an axis answers exactly 0 there.
const HitDirInfo* HitEffectSimulator::RowFor(engine::Vector2 direction) const {
    for (const HitDirInfo& row : HitDirInfos)
        if (IsSameSign(row.HitDir, direction)) return &row;
    return nullptr;
}

// The default range 1 to 4 gives 1, 2 or 3. When the upper bound is not above the lower one, the
// lower is returned and no number is drawn.
int HitEffectSimulator::GetJumpCount() {
    const int lo = static_cast<int>(JumpCountRange.x), hi = static_cast<int>(JumpCountRange.y);
    return hi <= lo ? lo : _random->Next(lo, hi);
}

void HitEffectSimulator::ShowHitEffect(engine::Vector2 direction) {
    EnsureReady();
    // Done before anything can fail, so a burst that finds no row still ends what the previous one
    // armed.
    _showLife.Release();
    engine::Scene* scene = engine::Scene::Current();
    // Make sure there are PieceCount fragments (copies of the first).
    while (static_cast<int>(_itemList.size()) < PieceCount && scene && OriginalItem.Get()) {
        // Fragments are only ever added: with PieceCount 6 the first burst makes five copies, and
        // later ones find them ready.
        engine::GameObject* copy = scene->Instantiate(*OriginalItem->GetGameObject(), GetGameObject());
        auto* piece = copy ? copy->GetComponent<HitEffectPiece>() : nullptr;
        if (!piece) break;
        // A fragment without a simulator ignores its launch, so the copy is tied to this one
        // before it is listed.
        piece->SetSimulator(this);
        _itemList.emplace_back(piece);
    }
    const HitDirInfo* row = RowFor(direction);
    if (!row) {
        MDebug::LogError("Error : no direction row for (" + std::to_string(direction.x) + ", " + std::to_string(direction.y) + ")");
        return;
    }
    _hitRandomDirs.clear();
    // The cone test compares unit vectors, hence the normalising: (1, 1) becomes about (0.707,
    // 0.707).
    EffectSimulatorUtil::GetHitAngleDirs(Normalised(row->VelocityDir), row->HitRange, _angleRange, _hitRandomDirs);
    // Happens when the cone is too narrow to hold a direction, for instance with HitRange 0.
    // ShowEffect takes a remainder by the list's size, so an empty list must not reach it.
    if (_hitRandomDirs.empty()) {
        MDebug::LogError("Error :" + std::to_string(_hitRandomDirs.size()) + " (" + std::to_string(direction.x) + ", " + std::to_string(direction.y) + ")");
        return;
    }
    // Shuffling the whole list gives the fragments different directions for as long as the list
    // lasts.
    EffectSimulatorUtil::RandomAngleList(_hitRandomDirs, static_cast<int>(_hitRandomDirs.size()), *_random);
    ShowEffect(_hitRandomDirs, *row);
}

// The cache is rebuilt when PieceList differs from the names it was made from. Names and sprites
// stay in the same order, so one index serves both.
const std::vector<std::shared_ptr<engine::Sprite>>& HitEffectSimulator::PieceSprites() {
    if (_pieceSpriteNames != PieceList) {
        _pieceSpriteNames = PieceList;
        _pieceSprites.clear();
        for (const std::string& name : PieceList) _pieceSprites.push_back(engine::RenderComponents::ResolveSprite(name));
    }
    return _pieceSprites;
}

void HitEffectSimulator::ShowEffect(const std::vector<engine::Vector2>& dirs, const HitDirInfo& row) {
    // After PieceCount has been lowered, the surplus fragments stay unused.
    const int count = std::min(PieceCount, static_cast<int>(_itemList.size()));
    const std::vector<std::shared_ptr<engine::Sprite>>& sprites = PieceSprites();
    for (int i = 0; i < count; ++i) {
        // The draws run speed, jumps, sprite for each fragment; changing that order changes what a
        // given seed produces.
        const float speed = CommonFunction::NextFloat(*_random, row.SpeedRange.x, row.SpeedRange.y);
        const int jumps = GetJumpCount();
        // Starts over when there are more fragments than directions: with 13 directions, fragment
        // 13 takes direction 0 again.
        const engine::Vector2 d = dirs[static_cast<size_t>(i) % dirs.size()];
        // An empty name keeps the fragment's sprite, as no name does.
        const std::shared_ptr<engine::Sprite>* sprite = nullptr;
        if (!sprites.empty()) {
            const auto pick = static_cast<size_t>(_random->Next(0, static_cast<int>(sprites.size())));
            if (!_pieceSpriteNames[pick].empty()) sprite = &sprites[pick];
        }
        if (HitEffectPiece* piece = _itemList[static_cast<size_t>(i)].Get()) piece->AddVelocity(sprite, row, {d.x * speed, d.y * speed, 0.0f}, jumps);
    }
}

// Counts this simulator's fragments only, passing over those already destroyed.
int HitEffectSimulator::ActivePieces() const {
    int n = 0;
    for (const auto& p : _itemList)
        if (const HitEffectPiece* piece = p.Get(); piece && piece->MoveState() != EMoveState::Complete) ++n;
    return n;
}

// The minus sign on the sine makes the turn clockwise: a count of 4 gives about (1, 0), (0, -1),
// (-1, 0), (0, 1).
std::vector<engine::Vector2> EffectSimulatorUtil::GetAngleDirList360(int count) {
    std::vector<engine::Vector2> out;
    if (count <= 0) return out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float a = 360.0f / static_cast<float>(count) * static_cast<float>(i) * kPi / 180.0f;
        out.push_back({std::cos(a), -std::sin(a)});
    }
    return out;
}

// Appends without clearing, so the caller empties result first. For unit vectors the squared
// distance is 2 - 2 * cos(angle), so a hitRange of 0.6 accepts angles up to about 45 degrees on
// either side; around the diagonal (1, 1) that is 13 of the 50 directions.
void EffectSimulatorUtil::GetHitAngleDirs(engine::Vector2 d, float hitRange, const std::vector<engine::Vector2>& all, std::vector<engine::Vector2>& result) {
    for (const engine::Vector2& a : all) {
        const float dx = d.x - a.x, dy = d.y - a.y;
        if (dx * dx + dy * dy < hitRange) result.push_back(a);
    }
}

// An element may swap with itself. Only the first n places are settled, which is enough for a
// caller that reads no further.
void EffectSimulatorUtil::RandomAngleList(std::vector<engine::Vector2>& list, int count, GameRandom& random) {
    const int n = std::min(count, static_cast<int>(list.size()));
    for (int i = 0; i < n; ++i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Next(i, static_cast<int>(list.size())))]);
}

}  // namespace GameLogic
