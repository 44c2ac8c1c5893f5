#pragma once
// Three small displays of the board:
// - RangeItem: one tile of the cell overlay (RangeDisplayer), opening red or white and closing
//   by its animator's states "open_red", "open_white", "close", "closeidle";
// - scene lights: ISceneLighter components brighten the level's background step by step once the
//   level's goal is complete (SceneLightHandler on the background object drives them);
// - DoorLight: the exit door's glow, behind the door when it opens, in front when it breaks or a
//   door boss dies, hidden when the board is cleared.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class SpriteRenderer;
class TemplateFields;
}  // namespace engine

namespace GameLogic {

class LevelControl;
enum class ERangeColor : int32_t;

class RangeItem : public engine::Component {
public:
    RangeItem() = default;
    std::string TypeName() const override { return "RangeItem"; }
    ENGINE_CLONEABLE(RangeItem)

    engine::Color _colorRed{1.0f, 0.15f, 0.15f, 0.55f};
    engine::Color _colorWhite{1.0f, 1.0f, 1.0f, 0.55f};

    void Show(engine::Vector3 position, ERangeColor color);
    // At once ("closeidle"), or by the closing state ("close"); without an animator the tile hides.
    void Close(bool immediately);
    void ReadFields(const engine::TemplateFields& fields);

protected:
    RangeItem(const RangeItem& other) : engine::Component(other), _colorRed(other._colorRed), _colorWhite(other._colorWhite) {}
    void Awake() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};

class ISceneLighter : public engine::Component {
public:
    virtual void SetLevel(int lv) = 0;
};

// Plays the state named for the light level on each animator (its own object's and those below).
class SceneLight_Animator : public ISceneLighter {
public:
    std::string TypeName() const override { return "SceneLight_Animator"; }
    ENGINE_CLONEABLE(SceneLight_Animator)
    std::vector<std::string> LvAnimName;
    void SetLevel(int lv) override;
    void ReadFields(const engine::TemplateFields& fields);
    SceneLight_Animator() = default;

protected:
    SceneLight_Animator(const SceneLight_Animator& other) : ISceneLighter(other), LvAnimName(other.LvAnimName) {}
};

// Tints the sprites (its own object's and those below) toward the light level's colour over Duration.
class SceneLight_Sprite : public ISceneLighter {
public:
    std::string TypeName() const override { return "SceneLight_Sprite"; }
    ENGINE_CLONEABLE(SceneLight_Sprite)
    std::vector<engine::Color> LvColor;
    float Duration = 0.5f;
    void SetLevel(int lv) override;
    void ReadFields(const engine::TemplateFields& fields);
    SceneLight_Sprite() = default;

protected:
    SceneLight_Sprite(const SceneLight_Sprite& other) : ISceneLighter(other), LvColor(other.LvColor), Duration(other.Duration) {}
    void Update() override;

private:
    struct Fade {
        engine::Ref<engine::SpriteRenderer> renderer;
        engine::Color from, to;
    };
    std::vector<Fade> _fades;
    float _elapsed = 0.0f;
};

class SceneLightHandler : public engine::Component {
public:
    SceneLightHandler() = default;
    std::string TypeName() const override { return "SceneLightHandler"; }
    ENGINE_CLONEABLE(SceneLightHandler)

    int MaxLightLevel = 3;

    // Follows the level's rounds and lights level 0; the lighters are those on this object and below.
    void Init(LevelControl* lvCtrl);
    void Clear();
    void SetLevel(int lv);
    // Each new round once the goal is complete: one level brighter.
    void OnNewRound();
    int LightLevel() const { return _lvIndex; }
    void ReadFields(const engine::TemplateFields& fields);

    // The light level of the level's background now (the run report), -1 without one.
    static int Current();

protected:
    SceneLightHandler(const SceneLightHandler& other) : engine::Component(other), MaxLightLevel(other.MaxLightLevel) {}
    void OnDestroy() override;

private:
    LevelControl* _lvCtrl = nullptr;
    int _lvIndex = 0;
    engine::Lifetime _subscription;  // the new-round listener lives under it
    static inline engine::Ref<SceneLightHandler> s_current;
};

class DoorLight : public engine::Component {
public:
    enum class EState { Hidden, Behind, Front };
    DoorLight() = default;
    std::string TypeName() const override { return "DoorLight"; }
    ENGINE_CLONEABLE(DoorLight)

    void OnDoorOpen(engine::Vector3 posOffset);
    void OnDoorBroken();
    void OnBossDie(engine::Vector3 posOffset);
    void Close();
    EState State() const { return _state; }
    // The centre and floor glows (the template's "_centerGlow", "_bottomGlow").
    void SetGlows(engine::SpriteRenderer* centre, engine::SpriteRenderer* bottom);
    void ReadFields(const engine::TemplateFields& fields);

protected:
    DoorLight(const DoorLight& other);
    void RemapReferences(const engine::CloneContext& ctx) override;

private:
    void Orders(int centre, int bottom);
    engine::Ref<engine::SpriteRenderer> _centerGlow;
    engine::Ref<engine::SpriteRenderer> _bottomGlow;
    EState _state = EState::Hidden;
};

void RegisterBoardLightComponents();

}  // namespace GameLogic
