#pragma once
// One cell of the chest pavilion's list: a queued chest's icon, its selection mark and, while its
// own timer runs, a countdown with a progress bar. Its root is its BtnChoose: a tap shows the
// chest's detail beside the cell, or hides it when this cell's detail is the one shown.
//
// Template fields: "BtnChoose" (UIButton), "ImgChoose", "ImgIcon" (Images), "ObjOpening" (the
// countdown group), "ObjOpened" (the group shown otherwise), "SliderTime" (Slider), "chestTime"
// (TimeCountDown).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progress/PlayerDataRecords.h"

namespace Config {
class ChestData;
}
namespace engine {
class GameObject;
class Image;
class Slider;
class Sprite;
class TemplateFields;
}  // namespace engine
class TimeCountDown;
class UIButton;

class ChestItem : public engine::Component {
public:
    ChestItem() = default;

    engine::Ref<UIButton> BtnChoose;
    engine::Ref<engine::Image> ImgChoose;
    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::GameObject> ObjOpening;
    engine::Ref<engine::GameObject> ObjOpened;
    engine::Ref<engine::Slider> SliderTime;
    engine::Ref<TimeCountDown> chestTime;

    // Run time: the chest's row (nullptr when the table has none), its queue entry and index.
    const Config::ChestData* chestData = nullptr;
    ChestTimeData chestTimedata{0, engine::DateTime()};
    int curIdx = 0;
    std::shared_ptr<engine::Sprite> SprTrue;
    std::shared_ptr<engine::Sprite> SprFalse;
    // Runs when this cell's countdown has ended (the pavilion refreshes every cell).
    std::function<void()> ChestTimeEndFunc;

    // Fills the cell for the queue entry at index idx.
    void SetValue(const ChestTimeData& data, int idx, std::shared_ptr<engine::Sprite> sprTrue,
                  std::shared_ptr<engine::Sprite> sprFalse, std::function<void()> endFunc,
                  std::shared_ptr<engine::Sprite> icon);
    // Counts down while 0 < seconds left < the chest's waiting time; otherwise shows the other group.
    void UpateOpening();
    // Shows SprTrue when this cell's detail is the one shown, SprFalse otherwise.
    void UpdateChoose(int shownIdx);
    // Stops the countdown (the pavilion closes).
    void StopCountDown();

    // Whole seconds from now (wall clock) until `when`, 0 once it has come.
    static int SecondsUntil(const engine::DateTime& when);

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "ChestItem"; }
    ENGINE_CLONEABLE(ChestItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    // A copy has the template's references, nothing of the run.
    ChestItem(const ChestItem& other);
    void Awake() override;

private:
    void BtnEvnt_Choose();
    int WaitSeconds() const;
};
