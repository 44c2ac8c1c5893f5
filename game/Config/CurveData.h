#pragma once
// The tuning values of the board's motion: curves, times, heights and attack pacing. They come
// from the data file "Tuning/CurveConfig" (a built-in resource; curves in the engine's curve JSON
// form, 2-D values as [x, y]) and are held by the scene's CurveConfig component.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Config/BuiltinText.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

using CurveKeys = engine::AnimationCurve;

struct CurveData {
    static constexpr const char* ResourceName = "Tuning/CurveConfig";

    CurveKeys FallCurve;             // goblins falling into their slot
    CurveKeys BossFallCurve;         // bosses falling onto the board
    CurveKeys DropCurve;             // flight of a dropped material
    engine::Vector2 DropTime;        // shortest and longest flight (seconds)
    float DropHeight = 0;            // height of a drop's arc
    CurveKeys BounceCurve;           // bounce of a landed drop
    float BounceHeight = 0;
    float BounceTime = 0;            // seconds
    CurveKeys MoveUpCurve;           // a picked item rising before it flies off
    float MoveUpHeight = 0;
    float MoveUpScale = 0;
    float MoveUpDuration = 0;        // seconds
    float SourceFlyToUI = 0;         // seconds of one flight to the counters
    float SourceFlyToUIInterval = 0; // seconds between flights
    CurveKeys PlayerAttackMove;      // the hero's lunge at a target
    CurveKeys PlayerAttackMoveBoss;  // the lunge at a boss
    float AttackDelayInit = 0;       // pause between attacks: start (seconds)
    float AttackDelayDec = 0;        // decrease per attack
    float AttackDelayMin = 0;        // floor
    float AttackDelayBoss = 0;       // pause after an attack on a boss or the door
    float AttackCompleteDelay = 0;   // pause after the last attack of a run
    float RetractDelayToNext = 0;    // pause after the sword is drawn back
    float AttackAnimTimeScaleInit = 0;
    float AttackAnimTimeScaleInc = 0;
    float AttackAnimTimeScaleMax = 0;
    float AttackDoorMoveDuration = 0.3f;  // the hero's walk into the open door (seconds)
    CurveKeys LevelNameEnter;        // the level-name banner coming in
    CurveKeys LevelNameExit;         // and going out

    // Reads the data file's JSON. A field that is absent or unreadable keeps its default and is
    // named in `errors`; nothing when the document is not an object.
    static std::optional<CurveData> Parse(const nlohmann::json& doc, std::vector<std::string>* errors);
    // Reads the built-in data file; logs every problem. Defaults when the file is missing.
    static CurveData Load(const Config::TextSource& source = Config::LoadBuiltinText);
};
