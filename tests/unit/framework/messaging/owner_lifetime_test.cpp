// Listeners and timers registered by engine components or under lifetime tokens stop once their
// owner is gone (ASan catches any call into a freed component).
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/Scheduler.h"

using Extend::Event::Callback;

namespace {

int g_heard = 0;

class Hearer : public engine::Component {
public:
    void OnMessage(int v) { g_heard += v; }
    void OnTimer() { ++hits_, ++g_heard; }

private:
    int hits_ = 0;
};

TEST(OwnerLifetime, DestroyedComponentIsNeitherCalledNorKept) {
    MessageCenter::Clear();
    engine::Time::Reset();
    g_heard = 0;
    engine::Scene scene;
    engine::GameObject* object = scene.CreateObject("Hearer");
    Hearer* hearer = object->AddComponent<Hearer>();
    MessageCenter::AddListener("K", Callback<int>(hearer, &Hearer::OnMessage));
    Scheduler scheduler;
    scheduler.AddFrame(0, true, Callback<>(hearer, &Hearer::OnTimer));
    MessageCenter::SendMessage("K", 10);
    scheduler.Update();
    EXPECT_EQ(g_heard, 11);

    scene.DestroyImmediate(object);
    MessageCenter::SendMessage("K", 10);
    scheduler.Update();
    EXPECT_EQ(g_heard, 11);
    EXPECT_EQ(MessageCenter::ListenerCount("K"), 0u);
    MessageCenter::Clear();
}

TEST(OwnerLifetime, ReleasedTokenEndsItsRegistrations) {
    engine::Lifetime token;
    int calls = 0;
    Scheduler scheduler;
    scheduler.AddUpdator(Callback<>([&] { ++calls; }).Under(token.Life()));
    scheduler.Update();
    token.Release();
    scheduler.Update();
    EXPECT_EQ(calls, 1);
    // A registration made after the release lives under the token's new identity.
    scheduler.AddUpdator(Callback<>([&] { ++calls; }).Under(token.Life()));
    scheduler.Update();
    EXPECT_EQ(calls, 2);
}

}  // namespace
