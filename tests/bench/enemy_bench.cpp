// Enemy levels played to their result by the script's autoplay in the game's own scene over the
// built content, headless at fixed steps, each frame timed: the frames of the boss phase (the
// round state "Boss", where door bosses and elites take their turns) and the whole level. The
// boss phase's own state is swapped for a timed copy, so the enemy work alone (the phase's calls
// into the enemies: each one's round start and per-frame update) is counted on its own. Also one
// walker pass with its clips and timers completed at once.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>

#include <chrono>
#include <cstring>
#include <vector>

#include "PresentationScenes.h"
#include "support/LevelGameRun.h"
#include "board/BDState_Boss.h"
#include "board/BoardFSM.h"
#include "board/BoardRoot.h"
#include "board/LvState_Play.h"
#include "board/BossFactory.h"
#include "board/LevelControl.h"
#include "board/TurnProbe.h"
#include "board/TurnScript.h"
#include "units/Boss.h"
#include "units/elite/Elite_1.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/bt/Clock.h"
#include "engine/core/Transform.h"

namespace {

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// This thread's CPU time (ms): a frame's own work, without the time the shared machine gave to
// other processes while the frame ran.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double P99(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * 99 / 100)];
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// The boss phase timed: the time spent in its Enter (the first enemy's round start) and Update
// calls (the acting enemy's update, the next one's round start, due entries falling in) adds up
// in `Work()` (ms) until the frame's loop reads and clears it.
class TimedBossPhase : public GameLogic::BDState_Boss {
public:
    using BDState_Boss::BDState_Boss;
    static double& Work() {
        static double ms = 0;
        return ms;
    }
    void Enter() override {
        const double c0 = CpuMs();
        BDState_Boss::Enter();
        Work() += CpuMs() - c0;
    }
    void Update() override {
        const double c0 = CpuMs();
        BDState_Boss::Update();
        Work() += CpuMs() - c0;
    }
};

// Puts the timed boss phase in place of the level's own (between phases: at a draw).
bool TimeBossPhase(GameLogic::LevelControl* ctrl) {
    using namespace GameLogic;
    if (!ctrl || !ctrl->HasLevelState() || ctrl->CurLevelState() != ETrans_LvState::Play) return false;
    auto* play = static_cast<LvState_Play*>(ctrl->FSM().CurState);
    BoardFSM& rounds = play->RoundFSM();
    if (rounds.CurStateID == EBDStateID::Boss || !rounds.HasState(EBDStateID::Boss)) return false;
    rounds.RemoveState(EBDStateID::Boss);
    auto timed = std::make_unique<TimedBossPhase>(ctrl, &rounds);
    timed->AddTransition(EBDTranslation::BossRoundComplete, EBDStateID::Goblin);
    rounds.AddState(EBDStateID::Boss, std::move(timed));
    return true;
}

// A crowded board for the worst case: at the first draw, goblins in three cells give way to a
// snake (301), a yeti (401) and a vine elite (501), so with the level's plant door and its two
// walkers every enemy kind takes its turn in each boss phase.
int Crowd(GameLogic::LevelControl* ctrl) {
    int added = 0;
    if (!ctrl || !ctrl->LevelBoard || !ctrl->LevelBoard->BoardRoot) return added;
    engine::Transform* parent = ctrl->LevelBoard->BoardRoot->StuffingTrans.Get();
    const std::pair<uint32_t, NodeIndex> extra[] = {{301, {4, 2}}, {401, {3, 4}}, {501, {4, 4}}};
    for (const auto& [id, cell] : extra) {
        GameLogic::Slot* slot = ctrl->LevelBoard->GetSlot(cell);
        if (!slot || !slot->Stuffing || slot->Stuffing->StuffingType != ESlotType::Goblin) continue;
        if (GameLogic::StuffingBase* goblin = slot->Pop()) goblin->Release();
        GameLogic::Boss* boss = GameLogic::BossFactory::CreateBoss(id, parent ? parent->GetGameObject() : nullptr, ctrl);
        if (!boss) continue;
        slot->Push(boss);
        boss->SetPosition(slot->Position);
        ++added;
    }
    return added;
}

// Level `level` autoplayed to its result (crowded at its first draw when `crowd`): per frame of
// the boss phase and of the level, mean and p99 (ms), with the frame and round counts and whether
// the level was won; "cpu" counters are the same frames in this thread's CPU time (wall-clock p99
// on a loaded machine is mostly waiting).
void PlayTimed(benchmark::State& state, int level, bool crowd) {
    std::vector<double> all, boss, bossCpu, allCpu, enemy;
    int rounds = 0, added = 0;
    bool won = false;
    for (auto _ : state) {
        test::GameRun run(level, "enemies");
        GameLogic::TurnScript::SeedGenerators(7);  // as `--seed 7`: the same play every run
        run.Start();
        run.scene.Tick(1.0 / 60);
        bool done = false, crowded = !crowd, timed = false;
        for (int frame = 0; frame < 40000 && !done; ++frame) {
            GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
            if (!crowded && GameLogic::TurnProbe::CanDraw()) {
                added = Crowd(ctrl);
                crowded = true;
            }
            if (!timed && GameLogic::TurnProbe::CanDraw()) timed = TimeBossPhase(ctrl);
            TimedBossPhase::Work() = 0;
            const bool inBoss = std::strcmp(GameLogic::TurnScript::RoundStateName(ctrl), "Boss") == 0;
            const auto t0 = std::chrono::steady_clock::now();
            const double c0 = CpuMs();
            done = run.AutoplayFrame();
            const double cpu = CpuMs() - c0;
            const double ms = Ms(t0);
            all.push_back(ms);
            allCpu.push_back(cpu);
            if (inBoss) {
                boss.push_back(ms);
                bossCpu.push_back(cpu);
                enemy.push_back(TimedBossPhase::Work());
            }
        }
        if (!done) state.SkipWithError("the level did not end");
        GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
        rounds = ctrl ? ctrl->RoundNum : 0;
        won = ctrl && ctrl->HasLevelState() && ctrl->CurLevelState() == GameLogic::ETrans_LvState::Success;
    }
    state.counters["boss_mean_ms"] = Mean(boss);
    bench::FrameTimes(state, boss);
    state.counters["boss_p99_ms"] = state.counters["p99_ms"];
    state.counters["level_mean_ms"] = Mean(all);
    bench::FrameTimes(state, all);
    state.counters["level_p99_ms"] = state.counters["p99_ms"];
    state.counters.erase("median_ms");
    state.counters.erase("p99_ms");
    state.counters["boss_cpu_mean_ms"] = Mean(bossCpu);
    state.counters["boss_cpu_p99_ms"] = P99(bossCpu);
    state.counters["level_cpu_p99_ms"] = P99(allCpu);
    state.counters["enemy_cpu_mean_ms"] = Mean(enemy);
    state.counters["enemy_cpu_p99_ms"] = P99(enemy);
    state.counters["enemy_cpu_max_ms"] = enemy.empty() ? 0 : *std::max_element(enemy.begin(), enemy.end());
    state.counters["boss_frames"] = static_cast<double>(boss.size());
    state.counters["frames"] = static_cast<double>(all.size());
    state.counters["rounds"] = rounds;
    state.counters["won"] = won ? 1 : 0;
    if (crowd) state.counters["elites_added"] = added;
}

// Level range(0) as it is laid out.
void BM_EnemyLevelBossPhaseFrames(benchmark::State& state) { PlayTimed(state, static_cast<int>(state.range(0)), false); }
BENCHMARK(BM_EnemyLevelBossPhaseFrames)->Arg(60)->Arg(90)->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond);

// The worst case: level 30's plant door and walkers with a snake, a yeti and a vine elite added.
void BM_EnemyCrowdedBoardBossPhaseFrames(benchmark::State& state) { PlayTimed(state, 30, true); }
BENCHMARK(BM_EnemyCrowdedBoardBossPhaseFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// One walker pass (`Elite_1`: its round start, the tree's test of the hero in its shape, the step
// or the strike) with its clips and timers completed at once: level 30 at its first draw, the
// first walker on the board. Each pass: the round start, then until the turn ends the current
// clip's "attack" event fired and the clip completed, and the tree's clock moved a second. The
// walker is put back on its cell after each pass (untimed), so every pass takes the same step.
void BM_EnemyWalkerPass(benchmark::State& state) {
    test::GameRun run(30, "enemies-walker");
    GameLogic::TurnScript::SeedGenerators(7);
    run.Start();
    for (int i = 0; i < 3000 && !GameLogic::TurnProbe::CanDraw(); ++i) run.scene.Tick(1.0 / 60);
    GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
    GameLogic::Elite_1* walker = nullptr;
    if (ctrl && ctrl->LevelBoard)
        for (GameLogic::StuffingBase* s : ctrl->LevelBoard->BossList)
            if ((walker = dynamic_cast<GameLogic::Elite_1*>(s))) break;
    if (!walker || !walker->Slot || !walker->TreeClock()) {
        state.SkipWithError("no walker on level 30's first draw");
        return;
    }
    GameLogic::Slot* home = walker->Slot;
    engine::SkeletalAnimation* anim = walker->Gobj->GetComponentInChildren<engine::SkeletalAnimation>(true);
    int passes = 0, unfinished = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        walker->StartRound();
        for (int i = 0; i < 20 && !walker->IsRoundComplete && !walker->IsReleased; ++i) {
            if (anim) {
                anim->State().FireEvent(0, "attack");
                anim->State().CompleteCurrent(0);
            }
            if (walker->TreeClock()) walker->TreeClock()->Update(1.0f);
        }
        const double ms = Ms(t0);
        state.SetIterationTime(std::max(ms / 1e3, 1e-9));
        times.push_back(ms);
        if (walker->IsReleased) {
            state.SkipWithError("the walker was released");
            break;
        }
        if (!walker->IsRoundComplete) ++unfinished;
        ++passes;
        // Back home: the walker's cell and whatever took its place trade again.
        if (walker->Slot != home) {
            GameLogic::Slot* now = walker->Slot;
            now->Pop();
            GameLogic::StuffingBase* other = home->Stuffing ? home->Pop() : nullptr;
            home->Push(walker);
            walker->SetPosition(home->Position);
            if (other) {
                now->Push(other);
                other->SetPosition(now->Position);
            }
        }
        run.scene.Tick(1.0 / 60);
    }
    bench::FrameTimes(state, times);
    state.counters["passes"] = passes;
    state.counters["unfinished"] = unfinished;
    state.counters["moves"] = walker->Record() ? walker->Record()->moves : 0;
    state.counters["attacks"] = walker->Record() ? walker->Record()->attacks : 0;
}
BENCHMARK(BM_EnemyWalkerPass)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
