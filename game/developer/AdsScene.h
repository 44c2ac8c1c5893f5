#pragma once
// The developer scene "ads": the game runs (a new player's first level may play beneath) and a
// canvas "/AdsScene" above the game's screens holds four ad buttons, registered as the screens
// register theirs: Inn1 and Inn2 (scene InnTaskDaily), Chest (ChestTimeReduce), Settle
// (SettlementMultip); each logs "ads scene: <button> paid" when its reward runs. Refresh shows
// all four again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}
#include "framework/widgets/UIButton.h"

class AdsScene : public engine::Component {
public:
    static constexpr const char* NAME = "ads";
    static constexpr int kSortingOrder = 50;  // above the game's canvases, below the SDK stand-in's

    static void Build(engine::Scene& scene);
    std::string TypeName() const override { return "AdsScene"; }

    // Shows (registers) the four ad buttons.
    void Refresh();

protected:
    void Start() override { Refresh(); }

private:
    engine::Ref<UIButton> _inn1, _inn2, _chest, _settle;
};
