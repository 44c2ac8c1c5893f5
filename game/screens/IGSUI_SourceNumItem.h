#pragma once
// One counter row of the pickup overlay: a material's icon and the number collected so far. The
// row slides in from HidePosX to ShowPosX (0.2 s, linear) at its line (y = -kLineHeight x
// ItemIndex), stays for its stay time and slides back out; an always-shown row (stay <= 0) jumps
// in and out at once and never leaves by itself.
//
// Moving in cancels a running move-out (so a row still sliding out is not handed back to the
// group's free list while it is in use again); moving out cuts a running move-in short and runs
// the callbacks that waited for it, so no pickup waits for a move that never ends. Several move-in
// requests during one move-in all run when it ends.
//
// Template fields: "Img_Icon", "Img_IconForAnim" (Image references), "Txt_Num" (Text reference),
// "ShowPosX", "HidePosX" (canvas units, local to the rows' parent).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class TemplateFields;
}  // namespace engine

class IGSUI_SourceNumItem : public engine::Component {
public:
    static constexpr float kLineHeight = 80.0f;  // canvas units between two lines
    static constexpr float kMoveSeconds = 0.2f;

    IGSUI_SourceNumItem() = default;

    engine::Ref<engine::Image> Img_Icon;
    engine::Ref<engine::Image> Img_IconForAnim;
    engine::Ref<engine::Text> Txt_Num;
    float ShowPosX = 0.0f;
    float HidePosX = 0.0f;
    int ItemIndex = 0;
    uint32_t SourceID = 0;

    engine::RectTransform* RTrans() const;

    // Prepares the row for material `id` at line `index`: its number, its stay (seconds; <= 0 is
    // always shown) and what runs once it has moved out. The running move is killed and the row is
    // placed hidden at its line with the pop icon off.
    void Init(uint32_t id, int index, int num, float showTime, std::function<void(IGSUI_SourceNumItem*)> onMoveOut);
    // Slides in (restarting the stay); `done` runs when the row stands shown.
    void MoveIn(std::function<void()> done);
    void MoveOut();
    // Raises the number by `count` and restarts the pop icon.
    void AddNum(int count);

    int CurSourceNum() const { return _curSourceNum; }
    bool IsShowing() const { return _isShowing; }
    bool IsAlwaysShow() const { return _isAlwaysShow; }
    bool IsMovingIn() const { return _movingIn; }
    bool IsMovingOut() const { return _movingOut; }
    float ShowTimeLeft() const { return _showTimeFactor; }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "IGSUI_SourceNumItem"; }
    ENGINE_CLONEABLE(IGSUI_SourceNumItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    // A copy has the references and the two positions, no state.
    IGSUI_SourceNumItem(const IGSUI_SourceNumItem& other)
        : engine::Component(other), Img_Icon(other.Img_Icon), Img_IconForAnim(other.Img_IconForAnim), Txt_Num(other.Txt_Num),
          ShowPosX(other.ShowPosX), HidePosX(other.HidePosX) {}
    void Update() override;

private:
    float LineY() const { return -kLineHeight * static_cast<float>(ItemIndex); }
    void ShowNum();
    void EndMoveIn();
    void EndMoveOut();

    int _curSourceNum = 0;
    bool _isAlwaysShow = false;
    float _showTime = 0.0f;
    float _showTimeFactor = 0.0f;
    bool _isShowing = false;
    bool _movingIn = false;
    bool _movingOut = false;
    std::function<void(IGSUI_SourceNumItem*)> _onMoveOut;
    std::vector<std::function<void()>> _moveInDone;
    engine::TweenHandle _tweener;
};
