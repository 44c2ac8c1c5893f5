#pragma once
// The level map (Bottom canvas, no arguments): one chapter background at a time in a vertical
// scroll view, a level point per level, the head marker on the stored current level, a pop-up card
// per opened point (two cards that swap roles at every opening, so the first card a map opens is
// "ChooseLevelItem_Last") and a sliding chapter panel listing the chapters top line first in
// reverse table order. Heard while shown: "UI_LEVEL_CHANGE_CHAPTER" (chapter id; past the last
// chapter "GameEndUI" opens). Play on a card closes the map and starts the card's level.
//
// Changing chapter shows the cloud for 0.8 s and swaps the background after 0.5 s; the swap takes
// whatever background is shown when its timer fires, so two changes in quick succession never
// destroy one twice. The stored current level is clamped into the chapter table (logged).
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/math/Vector.h"
#include "screens/LevelUIBase.h"
#include "screens/ScreenAtlas.h"

namespace Config {
class ChapterData;
}
namespace engine {
class ObjectTemplate;
}
class ChapterBGItem;
class ChapterItem;
class ChooseLevelItem;
class LevelPointItem;

class LevelUI : public LevelUIBase {
public:
    static constexpr const char* NAME = "LevelUI";
    static constexpr engine::Vector3 ChapterOpenPos{0, 72, 0};
    static constexpr engine::Vector3 ChapterClosePos{315, 72, 0};
    static constexpr float moveToLevelTime = 0.5f;  // seconds
    static constexpr float kChapterMoveTime = 0.2f;
    static constexpr float kSwapDelay = 0.5f;      // the background swap after a chapter change
    static constexpr float kCloudTime = 0.8f;      // the cloud's time after a chapter change
    static constexpr float kShowJumpTime = 0.05f;  // the scroll to the current level at a show
    static constexpr int OneChapterCount = 30;
    static constexpr engine::Vector2 pivot_Left{0.82f, 0.0f}, pivot_Right{0.18f, 0.0f}, pivot_Center{0.5f, 0.0f};
    static constexpr engine::Vector3 _offsetHead{-88, 34, 0};

    static float LvBGSize;  // the map's scale: Bottom canvas width / 1080
    static bool canOpenChoose;
    static engine::Ref<ChooseLevelItem> ChooseLevelCur, ChooseLevelLast;
    static engine::Ref<engine::GameObject> _playerHead;
    static ScreenAtlas* uiAtlas;  // "UIAtlas" while the map is shown

    // Helpers offered to later screens (nothing calls them yet): the level-point template
    // ("LevelPointItem", Persistent, kept after the first load), instancing a screen template under
    // a parent (Persistent) and handing such an instance back.
    static std::shared_ptr<engine::ObjectTemplate> levelPointItem();
    static engine::GameObject* SpawnBGModel(const std::string& modelName, engine::Transform* parent);
    static void RecycleBGModel(engine::GameObject* obj);

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    void BtnEvnt_Close();
    void BtnEvnt_Bag();
    void BtnEvnt_CurPos();
    void BtnEvnt_OpenChapter();
    void BtnEvnt_CloseChapter();
    void EvntChangeChapter(uint32_t chapterId);
    // A tap on a level point: its card when unlocked or flagged, else hint text 16.
    void OnChoosePoint(LevelPointItem& point);
    void OpenChoose(int levelId, LevelPointItem* point);
    void JumpToLevel(int levelId, float time);

    ChapterBGItem* CurShowChapter() const;
    // The run report's "levelMap" while the map shows, else null.
    static nlohmann::json MapReport();

    engine::Ref<ChapterBGItem> curShowChapter;

private:
    void FillChapterList();
    void GoToCurLevelChapter(std::function<void()> done);
    void GoToChapterStart(const Config::ChapterData& row);
    void ShowChapter(const Config::ChapterData& row, std::function<void()> done);
    void CreateChapter(const Config::ChapterData& row);
    // The head marker onto the current level's point and, while allowed, its card.
    void PlaceCurrentLevel();
    void MoveHeadToRoot();
    void MoveChapterPanel(bool open);
    nlohmann::json Report() const;

    std::vector<const Config::ChapterData*> AllChapterData;
    std::vector<ChapterItem*> AllChapterItem;  // by list line
    int MaxIdx = -1;
    float oneScreenHight = 0.0f;
    bool changeLvBGSize = true;
    int headLevel_ = 0;
    ScreenAtlas _atlas{NAME};
};
