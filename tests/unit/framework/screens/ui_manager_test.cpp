/*
 * Drives UIManager through opening, closing and destroying screens, with stub screens that count
 * their callbacks and a loader that builds plain scene objects instead of prefabs. Plain screens
 * finish closing inside the call, while animated ones leave their completion with
 * UICloseAnimComplete until a test sends a step at normalised time 1. The counters, that close
 * event and the message bus are shared between tests, so the harness resets the first two and the
 * test that uses the bus clears it. Most state rules sit in one table of operation sequences, and
 * the later tests cover order, placement and re-entrance.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/screens/UIBase.h"
#include "framework/screens/UICloseAnimComplete.h"
#include "framework/screens/UIManager.h"

// Reaches the tables to make the states that only damage produces.
class UIManagerTestAccess {
public:
    // Erases the logic object's entry and leaves the loaded view in place, which gives the "view
    // without logic" case.
    static void DropLogic(UIManager& m, const std::string& name) { m._openedView.erase(name); }
};

namespace {

struct Counts {
    int init = 0, show = 0, close = 0, destroy = 0;
};
// Kept outside the screens and keyed by screen name, so the numbers survive a screen's destruction
// and add up when a second logic object takes the same name.
std::map<std::string, Counts> counts;

class PlainScreen : public UIBase {
public:
    void OnInitialize(engine::Transform* root) override {
        // The base version is called as well, since this override replaces it.
        UIBase::OnInitialize(root);
        ++counts[ScreenName()].init;
    }
    void OnShow(const UIArgs&) override { ++counts[ScreenName()].show; }
    void OnClose() override { ++counts[ScreenName()].close; }
    void OnDestory() override { ++counts[ScreenName()].destroy; }
};

// Closes the way animated screens do: its completion waits on the shared close event.
class AnimatedScreen : public PlainScreen {
public:
    // Stores the completion and returns: OnClose has been counted, but the screen remains in the
    // showing list until the event fires.
    void DoCloseAnimation(UIAction done) override { UICloseAnimComplete::AddOnCloseComplete(std::move(done)); }
};

class RepeatScreen : public PlainScreen {
public:
    RepeatScreen() { CanOpenRepeat = true; }
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
};

// Hears "test.ping" while shown, through an anonymous callback (the bus never takes it for an
// equal one already there); shown again while shown (it may open repeatedly).
class ListeningScreen : public PlainScreen {
public:
    ListeningScreen() { CanOpenRepeat = true; }
    void OnShow(const UIArgs& args) override {
        PlainScreen::OnShow(args);
        // Tying the callback to ShownLife removes it at the close or at the next show. Without
        // that, each repeated show would add one more listener, and a closed screen would go on
        // counting.
        MessageCenter::AddListener("test.ping", Extend::Event::Callback<>([this] { ++heard; }).Under(ShownLife()));
    }
    int heard = 0;
};

// A scene with "/UIRoot" and its canvases, and a manager whose views are plain objects.
struct Harness {
    Harness() {
        counts.clear();
        UICloseAnimComplete::Clear();
        engine::GameObject* root = scene.CreateObject("UIRoot");
        for (const char* n : {"BottomCanvas", "MiddleCanvas", "TopCanvas", "UICamera"}) scene.CreateObject(n, root);
        ui.Initialize();
        ui.SetViewLoader([this](const std::string& path, engine::Transform* parent) -> engine::GameObject* {
            // Recorded before the failure check, so an attempt that yields no view counts as a
            // load too.
            loads.push_back(path);
            // A null view stands for a prefab that cannot be loaded.
            if (path.find("NoView") != std::string::npos) return nullptr;
            engine::GameObject* v = scene.CreateObject("clone", parent->GetGameObject());
            scene.CreateObject("Child", v);
            return v;
        });
        auto& reg = ui.ClassRegistry();
        // Two names share each of the plain and animated classes, so a test can have two such
        // screens up at once and still count them apart.
        reg.Register("P", [] { return std::unique_ptr<UIBase>(new PlainScreen); });
        reg.Register("Q", [] { return std::unique_ptr<UIBase>(new PlainScreen); });
        reg.Register("A", [] { return std::unique_ptr<UIBase>(new AnimatedScreen); });
        reg.Register("B", [] { return std::unique_ptr<UIBase>(new AnimatedScreen); });
        reg.Register("R", [] { return std::unique_ptr<UIBase>(new RepeatScreen); });
        reg.Register("L", [] { return std::unique_ptr<UIBase>(new ListeningScreen); });
        reg.Register("NoView", [] { return std::unique_ptr<UIBase>(new PlainScreen); });
    }
    // Completions left waiting by a test may capture this harness, so they are dropped before its
    // members go.
    ~Harness() { UICloseAnimComplete::Clear(); }

    // "open X", "close X", "anim T" (a step of a closing state at normalised time T),
    // "killview X" (the view destroyed behind the manager's back), "droplogic X".
    void Run(const std::vector<std::string>& ops) {
        for (const std::string& op : ops) {
            std::istringstream in(op);
            std::string verb, arg;
            in >> verb >> arg;
            if (verb == "open") {
                ui.ShowGameUI(arg);
            } else if (verb == "close") {
                // The counter rises only when the manager runs the completion, so it shows both a
                // close still pending and a close that was ignored.
                ui.CloseGameUI(arg, [this, arg] { ++done[arg]; });
            } else if (verb == "anim") {
                UICloseAnimComplete::OnStateUpdate(std::stof(arg));
            } else if (verb == "killview") {
                scene.Destroy(ui.GetView(arg));
                // Flushed at once, so the next operation meets a view that is really gone.
                scene.FlushDestroyed();
            } else if (verb == "droplogic") {
                UIManagerTestAccess::DropLogic(ui, arg);
            } else {
                ADD_FAILURE() << "bad op " << op;
            }
        }
    }

    engine::Scene scene;
    UIManager ui;
    std::vector<std::string> loads;
    std::map<std::string, int> done;
};

// showing is compared with the manager's list and, where a view exists, with the view's active
// flag, so the two cannot drift apart unnoticed.
struct Expect {
    std::string name;
    int init, show, close, destroy;
    bool showing;
    int done;
};
struct SequenceCase {
    const char* what;
    std::vector<std::string> ops;
    std::vector<Expect> expect;
    // Both default to 0, so a row that leaves them out demands that nothing was logged at these
    // levels.
    int errors = 0, warnings = 0;
};

TEST(UIManagerTest, OpenAndCloseSequences) {
    // The numbers are init, show, close and destroy, then showing and done. For "open close open"
    // that is 1, 2, 1, 0, true, 1: one logic object initialised once, shown twice and closed once.
    // An animated close counts OnClose at its start, so before the end the row reads close 1 but
    // still showing with done 0. A re-open in that phase adds no show, because the screen still
    // counts as shown.
    const std::vector<SequenceCase> cases = {
        {"open twice", {"open P", "open P"}, {{"P", 1, 1, 0, 0, true, 0}}},
        {"open close open", {"open P", "close P", "open P"}, {{"P", 1, 2, 1, 0, true, 1}}},
        {"close of a screen not shown", {"close P", "open P", "close P", "close P"}, {{"P", 1, 1, 1, 0, false, 1}}},
        {"CanOpenRepeat shows again", {"open R", "open R"}, {{"R", 1, 2, 0, 0, true, 0}}},
        {"animated close before its end", {"open A", "close A", "anim 0.5"}, {{"A", 1, 1, 1, 0, true, 0}}},
        {"animated close after its end", {"open A", "close A", "anim 0.5", "anim 1"}, {{"A", 1, 1, 1, 0, false, 1}}},
        {"two animated closes end together",
         {"open A", "open B", "close A", "close B", "anim 1"},
         {{"A", 1, 1, 1, 0, false, 1}, {"B", 1, 1, 1, 0, false, 1}}},
        {"re-open during the close animation: hidden at its end, shown by the next open",
         {"open A", "close A", "open A", "anim 1"},
         {{"A", 1, 1, 1, 0, false, 1}}},
        {"shown again after a close animation", {"open A", "close A", "anim 1", "open A"}, {{"A", 1, 2, 1, 0, true, 1}}},
        {"unregistered name", {"open X"}, {{"X", 0, 0, 0, 0, false, 0}}, 2, 0},
        {"view without logic: a new logic object on the old view", {"open P", "droplogic P", "open P"}, {{"P", 2, 2, 0, 0, true, 0}}},
        {"logic without view: the old logic destroyed, loaded afresh",
         {"open P", "close P", "killview P", "open P"},
         {{"P", 2, 2, 1, 1, true, 1}},
         0,
         1},
        {"a view that cannot be loaded", {"open NoView"}, {{"NoView", 0, 0, 0, 0, false, 0}}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Created before the harness, so messages logged while the manager is being set up count
        // as well.
        engine::LogCapture log;
        Harness h;
        h.Run(c.ops);
        for (const Expect& e : c.expect) {
            SCOPED_TRACE(e.name);
            // Looking up a screen that was never created inserts zeros, which is just what the
            // unregistered row expects.
            const Counts& n = counts[e.name];
            EXPECT_EQ(n.init, e.init);
            EXPECT_EQ(n.show, e.show);
            EXPECT_EQ(n.close, e.close);
            EXPECT_EQ(n.destroy, e.destroy);
            EXPECT_EQ(h.ui.IsTheUIShowing(e.name), e.showing);
            EXPECT_EQ(h.done[e.name], e.done);
            if (engine::GameObject* view = h.ui.GetView(e.name)) {
                EXPECT_EQ(view->ActiveSelf(), e.showing);
            }
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
    }
}

// What a screen registers while shown goes with the close, while the screen itself is kept for the
// next show; a show while shown starts over instead of registering twice.
TEST(UIManagerTest, ShownLifeEndsAtTheCloseAndStartsOverAtEveryShow) {
    Harness h;
    // The bus is global, so listeners from elsewhere are removed first and this test's own are
    // removed at its end.
    MessageCenter::Clear();
    h.Run({"open L"});
    auto* screen = dynamic_cast<ListeningScreen*>(h.ui.GetUIByName("L"));
    ASSERT_NE(screen, nullptr);
    MessageCenter::SendMessage("test.ping");
    EXPECT_EQ(screen->heard, 1);
    h.Run({"open L"});
    MessageCenter::SendMessage("test.ping");
    // Two listeners would have brought the count from 1 to 3.
    EXPECT_EQ(screen->heard, 2) << "shown again while shown: still one listener";
    h.Run({"close L"});
    ASSERT_EQ(dynamic_cast<ListeningScreen*>(h.ui.GetUIByName("L")), screen) << "the closed screen is kept";
    MessageCenter::SendMessage("test.ping");
    EXPECT_EQ(screen->heard, 2) << "closed: not heard";
    EXPECT_EQ(MessageCenter::ListenerCount("test.ping"), 0u);
    h.Run({"open L"});
    MessageCenter::SendMessage("test.ping");
    // The same screen object, shown a third time, has registered again, which takes the count from
    // 2 to 3.
    EXPECT_EQ(screen->heard, 3);
    MessageCenter::Clear();
}

TEST(UIManagerTest, UnregisteredNameLogsBothErrors) {
    engine::LogCapture log;
    Harness h;
    h.ui.ShowGameUI("Nope");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Can't find ui type with name :Nope"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[UIManager] The name of the UIClass [ Nope ] is not exist"), 1);
    EXPECT_EQ(h.ui.ShowingViewCount(), 0);
    // The class is looked up before the view is loaded, so an unknown name never reaches the
    // loader.
    EXPECT_TRUE(h.loads.empty());
}

TEST(UIManagerTest, ViewIsLoadedOnceNamedPlacedOnItsCanvasWithItsOwnCanvas) {
    Harness h;
    h.Run({"open R", "open P", "close R", "open R"});
    // Three opens of two screens cause two loads: closing R only hides its view, and the second
    // open uses it again.
    ASSERT_EQ(h.loads.size(), 2u);
    EXPECT_EQ(h.loads[0], "Assets/ABResource/Prefab/UI/R.prefab");
    engine::GameObject* r = h.ui.GetView("R");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name(), "R");
    EXPECT_EQ(r->GetParent(), h.scene.Find("/UIRoot/TopCanvas"));
    EXPECT_EQ(h.ui.GetView("P")->GetParent(), h.scene.Find("/UIRoot/MiddleCanvas")) << "Middle is the default";
    EXPECT_NE(r->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_TRUE(h.ui.IsTheUICurrent("R"));
    // R was shown first, but its close took it off the list and the re-open put it at the end,
    // behind P; the last entry is the current screen.
    EXPECT_EQ(h.ui.ShowingViews(), (std::vector<std::string>{"P", "R"}));
}

TEST(UIManagerTest, BroughtUpLastIsInFrontOfItsCanvas) {
    Harness h;
    h.Run({"open P", "open Q"});
    engine::Transform* p = h.ui.GetView("P")->GetTransform();
    EXPECT_EQ(p->GetSiblingIndex(), 0);
    // P is already shown and may not open repeatedly, so OnShow does not run again, yet the open
    // still moves its view from index 0 to 1, in front of Q.
    h.Run({"open P"});
    EXPECT_EQ(p->GetSiblingIndex(), 1);
    EXPECT_TRUE(h.ui.IsTheUICurrent("P"));
}

TEST(UIManagerTest, PlainCloseCompletesBeforeReturning) {
    Harness h;
    h.Run({"open P"});
    bool ran = false;
    // The callback asks the manager itself, so ran becomes true only if P has left the showing
    // list before the completion is called.
    h.ui.CloseGameUI("P", [&] { ran = !h.ui.IsTheUIShowing("P"); });
    EXPECT_TRUE(ran) << "done ran inside CloseGameUI, after the name left the list";
}

// The completion of one animated close starts another: that close must wait for its own end.
TEST(UIManagerTest, CloseStartedByACloseCompletionKeepsItsSubscription) {
    Harness h;
    h.Run({"open A", "open B"});
    h.ui.CloseGameUI("A", [&] { h.ui.CloseGameUI("B"); });
    // Fires A's completion, which adds B's while the event is still being delivered. That new
    // entry must be neither run in this round nor wiped out with the finished ones, hence one
    // still waiting afterwards.
    UICloseAnimComplete::OnStateUpdate(1.0f);
    EXPECT_FALSE(h.ui.IsTheUIShowing("A"));
    EXPECT_TRUE(h.ui.IsTheUIShowing("B")) << "B's close animation has only begun";
    EXPECT_EQ(UICloseAnimComplete::WaitingCount(), 1u);
    UICloseAnimComplete::OnStateUpdate(1.0f);
    EXPECT_FALSE(h.ui.IsTheUIShowing("B"));
}

TEST(UIManagerTest, DestroyClosesThenDestroysAndWarnsForUnloaded) {
    engine::LogCapture log;
    Harness h;
    // P has not been loaded yet, so there is nothing to destroy and a warning naming it is logged.
    h.ui.DestoryGameUI("P");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "P"), 1);
    h.Run({"open P", "open Q", "close Q"});
    // Goes by the showing list: P is closed and destroyed, while Q, closed earlier, keeps its
    // logic and view.
    h.ui.DestroyAllGameUI();
    EXPECT_EQ(counts["P"].destroy, 1);
    EXPECT_FALSE(h.ui.IsUILoad("P"));
    EXPECT_EQ(counts["Q"].destroy, 0) << "a screen that is not shown is not destroyed";
    EXPECT_TRUE(h.ui.IsUILoad("Q"));
    // The view leaves the scene tree for certain only once pending destruction has been carried
    // out, so the lookup comes after this.
    h.scene.FlushDestroyed();
    EXPECT_EQ(h.scene.Find("/UIRoot/MiddleCanvas/P"), nullptr);
    h.Run({"open P"});
    EXPECT_EQ(counts["P"].init, 2) << "loaded afresh";
}

TEST(UIManagerTest, CloseAllInCanvasClosesOnlyThatCanvas) {
    Harness h;
    h.Run({"open P", "open R", "open A"});
    // P and A are on the default Middle canvas and R on Top. P closes at once, while A stays
    // listed until its animation ends.
    h.ui.CloseAllGameUIInCanvas(EUICanvas::Middle);
    EXPECT_FALSE(h.ui.IsTheUIShowing("P"));
    EXPECT_TRUE(h.ui.IsTheUIShowing("A")) << "closing, animation pending";
    EXPECT_TRUE(h.ui.IsTheUIShowing("R"));
    h.ui.CloseAllGameUI();
    // R has closed inside the call above; this step finishes A, whose completion was still
    // waiting.
    UICloseAnimComplete::OnStateUpdate(1.0f);
    EXPECT_EQ(h.ui.ShowingViewCount(), 0);
}

TEST(UIManagerTest, CompletionOutlivingItsManagerDoesNothing) {
    Harness h;
    // A second manager on the same scene, held by pointer so that it can be freed while its close
    // is still pending.
    auto gone = std::make_unique<UIManager>();
    gone->Initialize();
    gone->SetViewLoader([&](const std::string&, engine::Transform* parent) { return h.scene.CreateObject("v", parent->GetGameObject()); });
    gone->ClassRegistry().Register("A", [] { return std::unique_ptr<UIBase>(new AnimatedScreen); });
    gone->ShowGameUI("A");
    gone->CloseGameUI("A");
    ASSERT_EQ(UICloseAnimComplete::WaitingCount(), 1u);
    gone.reset();
    UICloseAnimComplete::OnStateUpdate(1.0f);  // must not touch the freed manager
    // The completion was taken off the event although its manager no longer exists, so it does not
    // linger there.
    EXPECT_EQ(UICloseAnimComplete::WaitingCount(), 0u);
}

}  // namespace
