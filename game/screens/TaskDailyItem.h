#pragma once
// One row of the inn's daily-task list: the task's name, text, icon, progress or state, its
// rewards, and the claim buttons (plain, and twice over after a rewarded video). The row's
// decorations each show with probability one half when the row starts.
//
// Template fields: "TextName", "TextDes", "TextNum", "TextMultip" (Texts), "ImgDes" (the task
// icon), "ImgDesSize" (the icon's frame object), "ImgBG" (row background), "ObjAward" (the reward
// area), "AwardItem" (the reward cell template, a SourceItem), "BtnGet", "BtnMultipGet"
// (UIButtons), "sizeFitter" (the row's RectTransform, its layout rebuilt two frames after a fill),
// "ObjBG" (an object whose children are the decorations).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Config {
class TaskDailyData;
}
namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class TemplateFields;
}  // namespace engine
class SourceItem;
class UIButton;

class TaskDailyItem : public engine::Component {
public:
    // Claims the task: task id, multiplier, the row's object.
    using GetAwardCallback = std::function<void(uint32_t, int, engine::GameObject*)>;
    static constexpr const char* kDiamondIcon = "tu_zuanshi";
    static constexpr float kDiamondIconScale = 1.0f;
    static constexpr float kIconScale = 0.5f;
    static constexpr uint32_t kLayoutFrames = 2;  // frames from a fill to the layout rebuild

    TaskDailyItem() = default;

    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextDes;
    engine::Ref<engine::Text> TextNum;
    engine::Ref<engine::Text> TextMultip;
    engine::Ref<engine::Image> ImgDes;
    engine::Ref<engine::GameObject> ImgDesSize;
    engine::Ref<engine::Image> ImgBG;
    engine::Ref<engine::GameObject> ObjAward;
    engine::Ref<engine::GameObject> AwardItem;
    engine::Ref<UIButton> BtnGet;
    engine::Ref<UIButton> BtnMultipGet;
    engine::Ref<engine::RectTransform> sizeFitter;
    engine::Ref<engine::GameObject> ObjBG;

    // Run time.
    const Config::TaskDailyData* taskDailyData = nullptr;
    uint32_t taskId = 0;
    GetAwardCallback GetAwardFunc;

    // True for the material task types (best single attack, spend, gain).
    static bool IsResourceTask(int taskType);

    // Fills the row for the task.
    void SetValue(uint32_t taskid, GetAwardCallback callback);
    // The progress text, background and claim buttons for the task's state.
    void UpdataState();
    // The reward cells in use, in order.
    const std::vector<engine::Ref<SourceItem>>& AwardList() const { return awardList_; }

    // The reward callback of the video button: claims twice over.
    void BtnEvent_MultipGet();

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "TaskDailyItem"; }
    ENGINE_CLONEABLE(TaskDailyItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    // A copy has the template's references, nothing of the run.
    TaskDailyItem(const TaskDailyItem& other);
    void Awake() override;

private:
    void BtnEvent_Get();
    void SetIcon();
    void SetRewards();
    SourceItem* AwardAt(size_t i);

    std::vector<engine::Ref<SourceItem>> awardList_;
};
