/*
 * Announces a collected source or goal to the in-game overlay through MessageCenter, after opening
 * that overlay if it is registered and not yet showing. The completion callback travels with the
 * message; with no listener it runs at once, so the caller's flow still goes on.
 */
#include "board/PickupMessages.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "units/SourceInfo.h"

namespace {

void OpenOverlay() {
    UIManager& ui = UIManager::Instance();
    if (ui.ClassRegistry().Contains(PickupMessages::InGameSourceUI) && !ui.IsTheUIShowing(PickupMessages::InGameSourceUI))
        ui.ShowGameUI(PickupMessages::InGameSourceUI);
}

}  // namespace

void CommonFunction::ShowCollectSource(std::shared_ptr<SourceInfo> info, engine::Vector3 worldPosition, Extend::Event::Callback<> onComplete) {
    // Opened before the count below, so that listeners registered during opening are included.
    OpenOverlay();
    if (MessageCenter::ListenerCount(MessageID::UI_INGAMESOURCE_COLLECT.Key()) == 0) {
        onComplete();
        return;
    }
    // Taken before `info` is moved into the callback, which empties it. The message carries only
    // this raw pointer, valid while a copy of `done` exists.
    SourceInfo* raw = info.get();
    // The overlay's flight holds the record until it reports arrival.
    Extend::Event::Callback<> done([info = std::move(info), onComplete] { onComplete(); });
    MessageCenter::SendMessage(MessageID::UI_INGAMESOURCE_COLLECT, raw, worldPosition, done);
}

void CommonFunction::ShowCollectGoal(EGoalCompleteSign goal, engine::Vector3 worldPosition, Extend::Event::Callback<> onComplete) {
    OpenOverlay();
    if (MessageCenter::ListenerCount(PickupMessages::UI_INGAMESOURCE_GOAL.Key()) == 0) {
        onComplete();
        return;
    }
    MessageCenter::SendMessage(PickupMessages::UI_INGAMESOURCE_GOAL, goal, worldPosition, onComplete);
}
