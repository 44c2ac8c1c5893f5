#pragma once
// The chest pavilion: the chest queue as a full-screen menu screen. The head chest stands at the
// top with its model and countdown; it opens when its unlock time has come, and a speed-up (video,
// or free during the chest guide) shortens the wait. Below, one cell per queued chest, head
// included. Opening rolls the chest's contents, gives them and shows them on "RewardUI".
//
// Times: unlock times are wall-clock times (PlayerData); countdowns tick on game time. When a
// countdown ends the clock is read again, and a chest with time left counts on.
//
// From the open tap until the list is rebuilt after the reward screen has closed (IsOpening),
// every button of the pavilion and its cells does nothing. An opening that cannot complete (the
// queue refuses it, or the chest has no row or no award entry) leaves that state at once.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "screens/ChestPavilionUIBase.h"
#include "screens/ScreenAtlas.h"

namespace Config {
class ChestData;
}
class ChestItem;
class TimeCountDown;

class ChestPavilionUI : public ChestPavilionUIBase {
public:
    static constexpr const char* NAME = "ChestPavilionUI";
    // The chest model's animation states.
    static constexpr const char* Anim_Quick = "quick";
    static constexpr const char* Anim_Open = "Open";
    static constexpr const char* Anim_Close = "close";
    static constexpr float OpenChestTime = 1.0f;   // seconds of game time from the tap to the roll
    static constexpr float CloseChestTime = 0.5f;  // seconds of the lid closing before the rebuild
    static constexpr int kSpeedUpTextId = 22;

    static bool IsOpening() { return isopening; }

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    // The list, from the queue: the head at the top, a cell per queued chest.
    void UpdateChestList();

    // Read access for tools and tests.
    uint32_t CurChestID() const { return curChestID_; }
    engine::GameObject* CurChestModel() const { return curChestModel.Get(); }
    const std::vector<engine::Ref<ChestItem>>& ChestItemList() const { return chestItemList_; }

    // The reward callbacks, called by the ad buttons once a video has been watched.
    void BtnEvnt_AD();

private:
    void ShowCurChest(uint32_t chestId);
    void StartHeadCountDown();
    void SetCurState(bool ready);
    void RefreshCells();
    void OnChestTimeChange();
    void UpdateChooseMarks();
    ChestItem* CellAt(size_t i);

    void BtnEvnt_Open();
    void BtnEvnt_FreeSpeed();
    void BtnEvnt_CurChestChoose();
    void BtnEvnt_Close();
    void BtnEvnt_Bag();
    void OpenChest(uint32_t chestId);
    void OnRewardClose();
    void EndOpening();

    bool InChestGuide() const;

    static inline bool isopening = false;

    engine::Ref<TimeCountDown> chestTime;
    std::vector<engine::Ref<ChestItem>> chestItemList_;
    uint32_t curChestID_ = 0;
    const Config::ChestData* CurChestData = nullptr;
    engine::Ref<engine::GameObject> curChestModel;
    ScreenAtlas uiAtlas{NAME};
};
