/*
 * Drives one list cell that counts down to a chest's unlock time and opens or dismisses its detail
 * on a tap. SetValue stores the queue entry, looks up its row and calls UpateOpening, which
 * compares the time left with the chest's waiting time and starts or cancels the countdown. When a
 * count ends, the callback given to SetValue lets the owner refresh its cells. The selection mark
 * is updated separately through UpdateChoose.
 */
#include "screens/ChestItem.h"

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "engine/assets/ComponentRegistry.h"
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/TimeCountDown.h"
#include "framework/widgets/UIButton.h"
#include "screens/ChestDetailUI.h"
#include "screens/ChestPavilionUI.h"
#include "screens/ScreenAtlas.h"

namespace {
constexpr int kClockFormat = 3;  // "hh:mm:ss"
}  // namespace

// Members not listed take their in-class defaults, so a clone starts without a chest row, sprites
// or end callback.
ChestItem::ChestItem(const ChestItem& other)
    : engine::Component(other),
      BtnChoose(other.BtnChoose),
      ImgChoose(other.ImgChoose),
      ImgIcon(other.ImgIcon),
      ObjOpening(other.ObjOpening),
      ObjOpened(other.ObjOpened),
      SliderTime(other.SliderTime),
      chestTime(other.chestTime) {}

void ChestItem::Awake() {
    if (UIButton* b = BtnChoose.Get()) b->OnClick().AddListener([this] { BtnEvnt_Choose(); }, Life());
}

int ChestItem::SecondsUntil(const engine::DateTime& when) {
    const engine::TimeSpan left = when - engine::DateTime::Now();
    if (left.Ticks() <= 0) return 0;
    // With 90.7 s left this gives 90; with 0.4 s left it gives 0, so the last fraction of a second
    // already counts as come.
    const int64_t seconds = left.Ticks() / engine::TimeSpan::TicksPerSecond;  // truncated
    return seconds > INT32_MAX ? INT32_MAX : static_cast<int>(seconds);
}

// OpenTime is in minutes. A missing row gives 0, which keeps UpateOpening from counting.
int ChestItem::WaitSeconds() const { return chestData ? chestData->OpenTime * 60 : 0; }

void ChestItem::SetValue(const ChestTimeData& data, int idx, std::shared_ptr<engine::Sprite> sprTrue,
                         std::shared_ptr<engine::Sprite> sprFalse, std::function<void()> endFunc,
                         std::shared_ptr<engine::Sprite> icon) {
    chestTimedata = data;
    curIdx = idx;
    SprTrue = std::move(sprTrue);
    SprFalse = std::move(sprFalse);
    ChestTimeEndFunc = std::move(endFunc);
    chestData = Config::ConfigManger::Instance().GetData<Config::ChestData>(data.chestID);
    ScreenAtlas::SetImage(ImgIcon.Get(), std::move(icon));
    UpateOpening();
}

void ChestItem::UpateOpening() {
    const int remaining = SecondsUntil(chestTimedata.chestOpenTime);
    const int wait = WaitSeconds();
    // With a wait of 3600 s, 900 s left counts down with the bar at 0.75, while 5000 s left shows
    // the other group. The test also implies wait > 0, so progress never divides by zero.
    const bool counting = remaining > 0 && remaining < wait;
    if (engine::GameObject* o = ObjOpening.Get()) o->SetActive(counting);
    if (engine::GameObject* o = ObjOpened.Get()) o->SetActive(!counting);
    TimeCountDown* countdown = chestTime.Get();
    if (!countdown) return;
    if (!counting) {
        countdown->Cancel();
        return;
    }
    auto progress = [this, wait](int left) {
        if (engine::Slider* s = SliderTime.Get()) s->SetValue(1.0f - static_cast<float>(left) / static_cast<float>(wait));
    };
    // Game time runs on its own: when the count ends the pavilion reads the clock again, so a
    // cell with time left counts on.
    countdown->SetCountDown(remaining, kClockFormat, [this] { if (ChestTimeEndFunc) ChestTimeEndFunc(); }, progress);
}

void ChestItem::UpdateChoose(int shownIdx) {
    // Queue indexes start at 0, so neither kHead nor kNone marks a cell.
    ScreenAtlas::SetImage(ImgChoose.Get(), curIdx == shownIdx ? SprTrue : SprFalse);
}

void ChestItem::StopCountDown() {
    if (TimeCountDown* countdown = chestTime.Get()) countdown->Cancel();
}

void ChestItem::BtnEvnt_Choose() {
    if (ChestPavilionUI::IsOpening()) return;
    // After a mask tap has closed this cell's detail, CurPosIdx still names the cell for a moment.
    // Clearing it and returning keeps that same tap from opening the detail again; the mask's
    // delayed message then redraws the mark.
    if (curIdx == ChestDetailUI::CurPosIdx) {
        ChestDetailUI::CurPosIdx = ChestDetailUI::kNone;
        return;
    }
    UIButton* b = BtnChoose.Get();
    UIManager::Instance().ShowGameUI(ChestDetailUI::NAME, {chestData, b ? b->GetTransform() : GetTransform(), curIdx});
}

void ChestItem::ReadFields(const engine::TemplateFields& fields) {
    if (auto* c = fields.ComponentAs<UIButton>("BtnChoose")) BtnChoose = c;
    if (auto* c = fields.ComponentAs<engine::Image>("ImgChoose")) ImgChoose = c;
    if (auto* c = fields.ComponentAs<engine::Image>("ImgIcon")) ImgIcon = c;
    if (auto* o = fields.Object("ObjOpening")) ObjOpening = o;
    if (auto* o = fields.Object("ObjOpened")) ObjOpened = o;
    if (auto* c = fields.ComponentAs<engine::Slider>("SliderTime")) SliderTime = c;
    if (auto* c = fields.ComponentAs<TimeCountDown>("chestTime")) chestTime = c;
}

// Points the references copied from the template at the clone's own objects. A new template
// reference needs an entry here, in ReadFields and in the copy constructor.
void ChestItem::RemapReferences(const engine::CloneContext& ctx) {
    BtnChoose = ctx.Map(BtnChoose);
    ImgChoose = ctx.Map(ImgChoose);
    ImgIcon = ctx.Map(ImgIcon);
    ObjOpening = ctx.Map(ObjOpening);
    ObjOpened = ctx.Map(ObjOpened);
    SliderTime = ctx.Map(SliderTime);
    chestTime = ctx.Map(chestTime);
}
