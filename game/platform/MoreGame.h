#pragma once
// The "more games" entry, shown only on the channel named exactly "oppo": when it starts it hides
// its own object on every other channel (and when no bridge lives). A click on the UIButton of its
// object runs OnClickedMoreGame, which opens the SDK's page of more games.
#include "engine/core/Component.h"

class MoreGame : public engine::Component {
public:
    static constexpr const char* kChannel = "oppo";

    MoreGame() = default;
    void OnClickedMoreGame();

    std::string TypeName() const override { return "MoreGame"; }
    ENGINE_CLONEABLE(MoreGame)

protected:
    MoreGame(const MoreGame& other) = default;
    void Start() override;
};
