#pragma once
// The selection tests' fixture board: a hero at 0,0 with the line set up, and plain pieces with
// exactly the fields the path reads (colour, attack gain, hit points, block gate, line breaker).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/SelectionLine.h"
#include "board/Slot.h"
#include "unit/board/BoardFixture.h"
#include "units/PlayerUnit.h"
#include "units/StuffingWithHp.h"
#include "units/anim/AnimComp.h"

namespace selectiontest {

using namespace GameLogic;

// A piece with exactly the fields the path reads. With `hpGate` the hero must hit at least its
// hit points (a block); otherwise it can always be attacked (a goblin).
class FakePiece final : public StuffingBase {
public:
    bool hpGate = false;
    int scared = 0;  // +1 per scare, -1 per release
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject*) override { return nullptr; }
    void OnRelease() override {}
    void BeScare(StuffingBase*, bool scare) override { scared += scare ? 1 : -1; }
    bool CanBeAttack(StuffingBase* from) override {
        int attack = 0;
        return !hpGate || !HeroAttackOf(from, attack) || attack >= CurHp;
    }
};

struct PieceSetup {
    NodeIndex cell;
    EUnitColor color = EUnitColor::Color1;
    int inc = 1;  // IncPlayerAttack
    int hp = 1;
    bool block = false;  // hp gate
    bool breaker = false;
    bool canReplace = true;
};

struct Choice {
    NodeIndex cell;
    bool drag = true;
};

using Cells = std::vector<NodeIndex>;

class SelectionTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        hero = board->Adopt(std::make_unique<PlayerUnit>());
        hero->Init(scene.CreateObject("hero"), ctrl.get());
        ctrl->Player = hero;
        At(0, 0)->Push(hero);
        line().Initialize();
        line().Clear();
        line().SetPlayer(hero);
    }
    void TearDown() override {
        line().Clear();
        line().OnSelectChange.clear();
        BoardTest::TearDown();
    }
    static SelectionLine& line() { return SelectionLine::Instance(); }

    FakePiece* Put(const PieceSetup& s) {
        auto piece = std::make_unique<FakePiece>();
        piece->StuffingType = s.block ? ESlotType::Block : ESlotType::Goblin;
        piece->UnitColor = s.color;
        piece->IncPlayerAttack = s.inc;
        piece->MaxHp = piece->CurHp = s.hp;
        piece->hpGate = s.block;
        piece->IsLineBreaker = s.breaker;
        piece->IsCanReplace = s.canReplace;
        piece->IsSelectChangeScale = false;
        board->GetSlot(s.cell)->Push(piece.get());
        pieces.push_back(std::move(piece));
        return pieces.back().get();
    }
    Cells Path() const {
        Cells out;
        for (const Slot* s : line().SlotList()) out.push_back(s->Index);
        return out;
    }
    void Choose(const std::vector<Choice>& choices) {
        for (const Choice& c : choices) line().ChoosePoint(board->GetSlot(c.cell), c.drag);
    }

    PlayerUnit* hero = nullptr;
    std::vector<std::unique_ptr<FakePiece>> pieces;
};

constexpr EUnitColor C1 = EUnitColor::Color1, C2 = EUnitColor::Color2, All = EUnitColor::All, Last = EUnitColor::Last,
                     None = EUnitColor::None;

}  // namespace selectiontest
