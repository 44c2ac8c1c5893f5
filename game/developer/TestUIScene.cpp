/*
 * Opens the test screen at start and closes it when a message arrives.
 */
#include "developer/TestUIScene.h"

#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "developer/TestUI.h"

using Extend::Event::Callback;

void TestUIScene::Start() {
    MessageCenter::AddListener(MessageID::UI_TEST_1, Callback<>(this, &TestUIScene::OnTest1, "OnTest1"));
    UIManager::Instance().ShowGameUI(TestUI::NAME);
}

// The listener is tied to no life, so it is removed by hand, with the same arguments as in Start.
void TestUIScene::OnDestroy() { MessageCenter::RemoveListener(MessageID::UI_TEST_1, Callback<>(this, &TestUIScene::OnTest1, "OnTest1")); }

void TestUIScene::OnTest1() { UIManager::Instance().CloseGameUI(TestUI::NAME); }
