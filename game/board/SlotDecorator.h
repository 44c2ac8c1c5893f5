#pragma once
// A decoration of board cells set by the level layout; takes turns like a piece. Kept by the
// board (LevelBoard::AdoptDecorator) and released when the board is cleared.
#include <string>
#include <vector>

#include "board/LevelData.h"
#include "units/UnitInterfaces.h"

namespace GameLogic {

class LevelBoard;
class LevelControl;

class SlotDecorator : public IRoundActor, public IRelease {
public:
    bool IsRoundComplete = false;
    bool IsReleased = true;  // until Init

    bool GetIsRoundComplete() const override { return IsRoundComplete; }
    void SetIsRoundComplete(bool complete) override { IsRoundComplete = complete; }
    bool GetIsReleased() const override { return IsReleased; }
    void SetIsReleased(bool released) override { IsReleased = released; }
    // Once only: unregisters, OnRelease, forgets the controller.
    void Release() override;
    // Stores the controller and its board, parses the parameters, registers on the board.
    virtual void Init(LevelControl* lvCtrl, const std::vector<DecoratorEffectNode>& effectNodes, const std::string& paramStr);
    void StartRound() override { IsRoundComplete = false; }
    void FinishRound() override { IsRoundComplete = true; }
    virtual void Update() {}
    virtual void OnRelease() {}
    virtual void ParseCustomParams(const std::string&) {}
    virtual void RegisterOnBoard();
    virtual void UnregisterOnBoard();

protected:
    LevelControl* _lvCtrl = nullptr;
    LevelBoard* _board = nullptr;
};

}  // namespace GameLogic
