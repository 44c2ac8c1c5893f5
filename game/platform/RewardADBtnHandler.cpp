/*
 * Maps each shown ad button to a pooled RewardBtnInfo0 that holds its listeners, scene and
 * callback, and keeps a separate list of the rewards that ran. RewardADBtnShow goes through
 * GetBtnInfo, which clears stale and duplicate entries before it binds a new one. Removals go
 * through RemoveBtnInfo, which unbinds the entry and gives it back to the pool. Report reads both
 * stores and Reset empties them.
 */
#include "platform/RewardADBtnHandler.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/pools/ObjectPool.h"
#include "framework/widgets/UIButton.h"
#include "platform/GameADManager.h"

namespace {

struct Payment {
    // Kept as text, because the button may be destroyed before the report is made.
    std::string path;
    std::string scene;
    uint64_t frame = 0;
};

std::vector<Payment>& Payments() {
    static std::vector<Payment> payments;
    return payments;
}

std::string PathOf(const engine::GameObject* o) {
    std::string path;
    // Each step puts the parent's name in front: Btn under Panel under Root gives /Root/Panel/Btn,
    // and a null object gives an empty path.
    for (; o; o = o->GetParent()) path = "/" + o->Name() + path;
    return path;
}

// The report's record of each reward run, installed once.
void WatchPayments() {
    // Reset leaves this flag alone: it empties the list, but the listener stays installed.
    static bool installed = false;
    if (installed) return;
    installed = true;
    RewardBtnInfo::SetPaidListener([](engine::GameObject* button, const std::string& scene) {
        Payments().push_back(Payment{PathOf(button), scene, static_cast<uint64_t>(engine::Time::FrameCount())});
    });
}

}  // namespace

std::map<uint64_t, std::unique_ptr<RewardBtnInfo0>>& RewardADBtnHandler::Buttons() {
    static std::map<uint64_t, std::unique_ptr<RewardBtnInfo0>> buttons;
    return buttons;
}

uint64_t RewardADBtnHandler::KeyOf(const UIButton* btn) {
    const engine::TrackId id = btn->Id();
    // The generation fills the high 32 bits and the index the low ones, so a button that reuses an
    // index under a new generation gets another key. Generation 2 with index 5 gives 2 *
    // 4294967296 + 5 = 8589934597.
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

bool RewardADBtnHandler::AwardVideoBtnState() {
    GameADManager* ads = GameADManager::Instance();
    return ads && ads->AwardVideoBtnState();
}

void RewardADBtnHandler::RewardADBtnShow(UIButton* btn, RewardCallback rewardCallback, AwardAdType adscene) {
    if (btn == nullptr) return;
    if (!AwardVideoBtnState()) {
        // A button shown while ads were on is also unregistered here, so its old callback can no
        // longer be reached by a click.
        RewardADBtnClose(btn);
        return;
    }
    GetBtnInfo(btn, std::move(rewardCallback), std::string(AwardAdTypeName(adscene)));
    if (RewardBtnInfo0* info = TryGetBtnInfo(btn)) info->Show();
}

void RewardADBtnHandler::RewardADBtnClose(UIButton* btn) {
    if (btn == nullptr) return;
    btn->GetGameObject()->SetActive(false);
    UnregisterBtn(btn);
}

void RewardADBtnHandler::RewardADBtnState(UIButton* btn, bool state, RewardCallback rewardCallback,
                                          AwardAdType adscene) {
    if (state) {
        RewardADBtnShow(btn, std::move(rewardCallback), adscene);
    } else {
        RewardADBtnClose(btn);
    }
}

void RewardADBtnHandler::GetBtnInfo(UIButton* btn, RewardCallback rewardCallback, const std::string& scene) {
    WatchPayments();
    // Sweeping at each registration keeps the entries of destroyed buttons from piling up between
    // reports.
    DropGone();
    UnregisterBtn(btn);
    std::unique_ptr<RewardBtnInfo0> info = Extend::Pool::ObjectPool::Spawn<RewardBtnInfo0>();
    info->Init(btn, std::move(rewardCallback), scene);
    Buttons()[KeyOf(btn)] = std::move(info);
}

void RewardADBtnHandler::UnregisterBtn(UIButton* btn) {
    if (btn) RemoveBtnInfo(KeyOf(btn));
}

void RewardADBtnHandler::RemoveBtnInfo(uint64_t id) {
    auto it = Buttons().find(id);
    if (it == Buttons().end()) return;
    // The entry leaves the map before UnInit drops the screen's callback, so the map is already
    // consistent if releasing what the callback captured leads back here. The pool then gets an
    // object without listeners.
    std::unique_ptr<RewardBtnInfo0> info = std::move(it->second);
    Buttons().erase(it);
    info->UnInit();
    Extend::Pool::ObjectPool::Recycle(std::move(info));
}

RewardBtnInfo0* RewardADBtnHandler::TryGetBtnInfo(const UIButton* btn) {
    if (!btn) return nullptr;
    auto it = Buttons().find(KeyOf(btn));
    return it == Buttons().end() ? nullptr : it->second.get();
}

void RewardADBtnHandler::DropGone() {
    // Keys are gathered first because RemoveBtnInfo erases from the map, which would invalidate
    // the loop's iterator. Reset works the same way.
    std::vector<uint64_t> gone;
    for (const auto& [id, info] : Buttons())
        if (!info->Button()) gone.push_back(id);
    for (uint64_t id : gone) RemoveBtnInfo(id);
}

nlohmann::json RewardADBtnHandler::Report() {
    DropGone();
    nlohmann::json ads;
    const GameADManager* manager = GameADManager::Existing();
    ads["pending"] = manager && manager->PendingScene() ? nlohmann::json(*manager->PendingScene()) : nlohmann::json(nullptr);
    nlohmann::json buttons = nlohmann::json::array();
    for (const auto& [id, info] : Buttons())
        buttons.push_back({{"path", PathOf(info->ButtonObject())}, {"scene", info->Scene()}});
    // The map is keyed by identity; the report lists buttons by path so runs compare.
    std::sort(buttons.begin(), buttons.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a["path"].get<std::string>() < b["path"].get<std::string>();
    });
    ads["buttons"] = std::move(buttons);
    nlohmann::json paid = nlohmann::json::array();
    // Unlike the buttons, payments are not sorted: they stay in the order in which the rewards
    // ran.
    for (const Payment& p : Payments()) paid.push_back({{"path", p.path}, {"scene", p.scene}, {"frame", p.frame}});
    ads["paid"] = std::move(paid);
    return ads;
}

void RewardADBtnHandler::Reset() {
    std::vector<uint64_t> all;
    for (const auto& [id, info] : Buttons()) all.push_back(id);
    for (uint64_t id : all) RemoveBtnInfo(id);
    Payments().clear();
}
