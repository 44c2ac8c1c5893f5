/*
 * Runs a level's opening as one coroutine, followed by a small state machine for the start phase.
 * Enter hooks the banner tap and starts StartRoutine, which builds the board, places the hero,
 * fills goblins and then waits until the tap has set _playerClickStart. StartPhase next starts
 * _boardFSM at Boss, and Update ticks it along the chain wired in the constructor. StartGame ends
 * that phase, while Exit stops both the machine and a coroutine that is still waiting.
 */
#include "board/LvState_Start.h"

#include "Config/BlockData.h"
#include "Config/ConfigManger.h"
#include "board/BDState_AngerGoblin.h"
#include "board/BDState_Boss.h"
#include "board/BDState_FillBoard.h"
#include "board/BDState_StartComplete.h"
#include "board/BoardRoot.h"
#include "board/BossFactory.h"
#include "board/FillPosition.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "board/SlotDecorator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/MDebug.h"
#include "framework/states/Main.h"
#include "progress/PlayerManager.h"
#include "resources/ABSourcePath.h"
#include "tutorial/GuideManager.h"
#include "units/AngerGoblinHandler.h"
#include "units/BlockUnit.h"
#include "units/Boss.h"
#include "units/Goblin.h"
#include "units/PlayerUnit.h"

namespace GameLogic {

namespace {
// Both coordinates run from 0 to 6, so (6,6) passes while (7,0) and (-1,3) fail. BuildBoard checks
// this before it asks the board for a slot.
bool IsBoardCell(NodeIndex i) { return i.x >= 0 && i.x < 7 && i.y >= 0 && i.y < 7; }

// Null when any link from the board to StuffingTrans is missing, which is why EnterHero tests the
// result before asking it for a transform.
engine::GameObject* UnitParent(LevelBoard* board) {
    return board && board->BoardRoot && board->BoardRoot->StuffingTrans ? board->BoardRoot->StuffingTrans->GetGameObject() : nullptr;
}
}  // namespace

// The states form one chain: Boss, FillBoard, AngerGoblin, PlayerDraw. The last gets no transition
// and receives this object instead, since the phase leaves through StartGame. The states keep the
// address of _boardFSM, so this object must outlive them and stay where it is.
LvState_Start::LvState_Start(LevelControl* lvCont, SequenceFSM* fsm) : LvStateBase(lvCont, fsm) {
    auto boss = std::make_unique<BDState_Boss>(lvCont, &_boardFSM);
    // Transitions go in before AddState, because the move into the machine leaves the local
    // pointer null.
    boss->AddTransition(EBDTranslation::BossRoundComplete, EBDStateID::FillBoard);
    _boardFSM.AddState(EBDStateID::Boss, std::move(boss));
    auto fill = std::make_unique<BDState_FillBoard>(lvCont, &_boardFSM);
    fill->AddTransition(EBDTranslation::FillBoardComplete, EBDStateID::AngerGoblin);
    _boardFSM.AddState(EBDStateID::FillBoard, std::move(fill));
    auto anger = std::make_unique<BDState_AngerGoblin>(lvCont, &_boardFSM);
    anger->AddTransition(EBDTranslation::AngerGoblinComplete, EBDStateID::PlayerDraw);
    _boardFSM.AddState(EBDStateID::AngerGoblin, std::move(anger));
    // The start-complete state sits under id 1.
    _boardFSM.AddState(EBDStateID::PlayerDraw, std::make_unique<BDState_StartComplete>(lvCont, &_boardFSM, this));
}

void LvState_Start::Update() { _boardFSM.Update(); }

void LvState_Start::StartGame() {
    // Stopped before the level is asked to move, so that no start-phase state is still active when
    // Play begins.
    _boardFSM.Stop();
    _fSMSystem->PerformTransition(ETrans_LvState::Play);
}

void LvState_Start::Enter() {
    // The object can be entered again; a tap flag left from the last entry would let the new
    // routine pass its banner wait at once.
    _playerClickStart = false;
    _startPhaseAsked = false;
    // Ends what an earlier entry registered before the listener is added again, so one tap is not
    // heard twice.
    _enterLife.Release();
    MessageCenter::AddListener(MessageID::PLAYER_CLICK_LEVEL_NAME,
                               Extend::Event::Callback<>(this, "OnPlayerClickLevelName", [this] { OnPlayerClickLevelName(); }).Under(_enterLife.Life()));
    // Borrowed from the level control, which owns the board, and therefore fetched anew at each
    // entry.
    _board = _lvCont->LevelBoard.get();
    MessageCenter::SendMessage(MessageID::UI_GAME_SHOW_START_LEVEL, static_cast<int>(_lvCont->CurLevelID()));
    _angerGoblinHandler = AngerGoblinHandler::Instance();
    // The tutorial of levels 1 and 2 (level 1's replaces the generator before the board is filled).
    GuideManager::Instance().TrggerEnter(EGuideTrigger::LevelStart);
    // A coroutine needs a component to run on: Main if there is one, else the board root. With
    // neither, _routine stays 0 and the opening does not run.
    engine::Component* owner = Main::Instance();
    if (!owner && _board && _board->BoardRoot) owner = _board->BoardRoot.Get();
    _routineOwner = owner;
    _routine = owner ? owner->StartCoroutine(StartRoutine()) : 0;
}

void LvState_Start::Exit() {
    _boardFSM.Stop();
    // The waits in the routine capture this state, so leaving before the tap must stop it, on the
    // same component that started it. If that component is gone there is nothing to call.
    if (engine::Component* owner = _routineOwner.Get(); owner && _routine) owner->StopCoroutine(_routine);
    _routine = 0;
    _routineOwner.Reset();
    _enterLife.Release();  // the banner listener
}

// The id alone does not prove a running routine: it stays non-zero when the owner disappears
// before the routine reaches its last line.
bool LvState_Start::IsRoutineRunning() const { return _routine != 0 && _routineOwner.Get() != nullptr; }

engine::Routine LvState_Start::StartRoutine() {
    BuildBoard();
    co_await engine::WaitFrame{};
    EnterHero();
    co_await engine::WaitSeconds{kAfterHeroEntrySeconds};
    // Takes the fixed-colour tiles that BuildBoard collected, and comes after EnterHero so that
    // the hero already holds his slot.
    _board->FillGoblin(*_lvCont->Random, &_goblinTiles);
    // Holds until no goblin reports IsFalling; an empty list passes at once. The cast relies on
    // GoblinList holding nothing but Goblin objects.
    co_await engine::WaitUntil{[this] {
        for (StuffingBase* unit : _board->GoblinList)
            if (static_cast<Goblin*>(unit)->IsFalling) return false;
        return true;
    }};
    // Negative means that no door boss was found. An entrance of length 0 still counts as one and
    // takes the timed wait below.
    float entrance = -1.0f;
    // A copy, so the loop stays valid even if an entrance changes the board's own list. Only the
    // first door boss performs.
    const std::vector<StuffingBase*> bosses = _board->BossList;
    for (StuffingBase* unit : bosses) {
        auto* boss = static_cast<Boss*>(unit);
        if (boss->IsDoorBoss()) {
            entrance = boss->PlayBoardEntrance();
            break;
        }
    }
    if (entrance >= 0.0f) co_await engine::WaitSeconds{entrance};
    else co_await engine::WaitFrame{};
    MessageCenter::SendMessage(MessageID::UI_GAME_SHOW_LEVEL_NAME);
    // The flag is polled and the listener has been on since Enter, so a tap message that came
    // before this point counts as well.
    co_await engine::WaitUntil{[this] { return _playerClickStart; }};
    StartPhase();
    // Cleared here so that Exit does not try to stop a routine that has already ended.
    _routine = 0;
}

void LvState_Start::StartPhase() {
    _startPhaseAsked = true;
    _boardFSM.Start(EBDStateID::Boss);
}

void LvState_Start::EnterHero() {
    const ::LevelData* layout = _lvCont->LevelData.get();
    if (!layout || !_board) return;
    Slot* slot = _board->GetSlot(layout->PlayerIndex);
    engine::GameObject* parent = UnitParent(_board);
    engine::GameObject* obj = PlayerManager::Instance().SpawnPlayerObj(parent ? parent->GetTransform() : nullptr, EPlayerShowType::Scene);
    // Either one missing leaves the level without a hero; the check comes before a PlayerUnit is
    // made, so the board adopts nothing half built.
    if (!slot || !obj) {
        MDebug::LogError("Level " + std::to_string(layout->ID) + ": the hero cannot enter (no hero object or no slot at " +
                         layout->PlayerIndex.ToString() + ")");
        return;
    }
    // The board takes ownership; the slot and the level control below only get the plain pointer.
    PlayerUnit* hero = _board->Adopt(std::make_unique<PlayerUnit>());
    hero->Init(obj, _lvCont);
    // Without a FillPosition the hero starts from the default vector.
    engine::Vector3 from{};
    if (FillPosition* fill = _board->BoardRoot->FillPositionComp.Get()) from = fill->GetPlayerPos(layout->PlayerIndex);
    hero->SetPosition(from);
    // Slot and level control both know the hero before EnterBoard is given the start point that
    // SetPosition used.
    slot->Push(hero);
    _lvCont->Player = hero;
    hero->EnterBoard(from);
}

// Fetches the board and clears the goblin map itself, so it does not depend on what Enter did.
// With no layout or no board it returns with that map empty.
void LvState_Start::BuildBoard() {
    _goblinTiles.clear();
    _board = _lvCont->LevelBoard.get();
    const ::LevelData* layout = _lvCont->LevelData.get();
    if (!layout || !_board) return;
    for (const DecoratorData& entry : layout->DecoratorList) {
        std::unique_ptr<SlotDecorator> made = BossFactory::CreateDecorator(entry.ScriptName);
        // A script name the factory makes nothing for is skipped, and the remaining decorators
        // still load.
        if (!made) continue;
        SlotDecorator* decorator = _board->AdoptDecorator(std::move(made));
        decorator->Init(_lvCont, entry.EffectNodes, entry.ParamStr);
    }
    engine::GameObject* parent = UnitParent(_board);
    for (const TileData& tile : layout->TileList) {
        // The hero's cell is left free for EnterHero, even if the layout lists a tile there.
        if (tile.Index == layout->PlayerIndex) continue;
        if (!IsBoardCell(tile.Index)) {
            MDebug::LogError("关卡配置下标错误：" + tile.Index.ToString());
            continue;
        }
        Slot* slot = _board->GetSlot(tile.Index);
        // With two placed tiles on one cell the first wins, as the second finds the slot taken.
        // Goblin tiles do not fill the slot here, so for them the later entry overwrites the
        // earlier one in the map.
        if (!slot || !slot->IsEmpty()) continue;
        // Stays null for a failed block, a goblin or a trap, and the code after the switch then
        // leaves the slot empty.
        StuffingBase* placed = nullptr;
        switch (tile.Type) {
            case ETileType::Block: {
                const auto* row = Config::ConfigManger::Instance().GetData<Config::BlockData>(tile.StuffingID);
                if (!row) {
                    MDebug::LogError("方块ID错误：" + std::to_string(tile.StuffingID));
                    break;
                }
                // Instanced before the BlockUnit exists, so a failed load leaves no unit without
                // an object on the board.
                engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetMonsterPath(row->PrefabName), parent, EAllocType::Temp);
                if (!obj) {
                    MDebug::LogError("Level " + std::to_string(layout->ID) + ": block template \"" + row->PrefabName + "\" could not be instanced");
                    break;
                }
                BlockUnit* block = _board->Adopt(std::make_unique<BlockUnit>());
                block->Init(obj, _lvCont, row);
                placed = block;
                break;
            }
            case ETileType::Boss: placed = BossFactory::CreateBoss(tile.StuffingID, parent, _lvCont); break;
            case ETileType::Goblin:
                // Only noted here, since goblins are created later by FillGoblin. One with a
                // random colour is not even noted, so its cell reaches that call without a fixed
                // entry.
                if (!tile.IsRandomColor) _goblinTiles[tile.Index] = tile;
                break;
            case ETileType::Trap: break;
        }
        if (!placed) continue;
        slot->Push(placed);
        placed->SetPosition(slot->Position);
    }
    _board->SetBoardBg(layout->BgName, layout->FgName);
    _board->SetDoor(layout->DoorType, layout->DoorName, layout->DoorStuffingID);
}

}  // namespace GameLogic
