/*
 * Builds the level's lesson as an ordered list of behaviour-tree nodes, with dialogues, focuses
 * and path checks as separate steps. The helpers Say, Mark and Par only shorten the construction,
 * and the nodes that follow the round or the player's selection are handed the same blackboard.
 * TriggerRoundStart and TriggerOpenDoor wrap the node that is to wait for their event, while
 * unwrapped steps follow directly on the step before.
 */
#include "tutorial/GuideLv1.h"

#include "Config/Const.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/states/MDebug.h"
#include "tutorial/GuideActions.h"
#include "tutorial/GuideTrigger.h"
#include "tutorial/SelectJudgers.h"

namespace Guide {

namespace {
using std::make_unique;
using Policy = engine::bt::Parallel::Policy;
constexpr const char* kScript = "GuideLv1";

std::unique_ptr<ShowDialogue> Say(const char* text, bool placeUp = true) { return make_unique<ShowDialogue>(text, true, placeUp); }
std::unique_ptr<GuideAnalytics> Mark(int step) { return make_unique<GuideAnalytics>(kScript, step); }
std::unique_ptr<GuideParallel> Par(NodeList children) { return make_unique<GuideParallel>(std::move(children)); }
}  // namespace

NodeList GuideLv1::BuildSteps(engine::bt::Blackboard& bb) {
    // The goal tip's place is taken now, when the tree is built.
    engine::Vector3 goalTip{};
    engine::Scene* scene = engine::Scene::Current();
    engine::GameObject* tip = scene ? scene->Find(kGoalTipPath) : nullptr;
    if (tip) goalTip = tip->GetTransform()->Position();
    else MDebug::LogWarning(std::string("GuideLv1: no ") + kGoalTipPath + "; step 21 points at nothing");

    // The pushes add up to kStepCount, 26. The goal tip's step is the 21st counted from one, so
    // inserting a step before it also changes the number named in the warning above.
    NodeList steps;
    // Comes first because later steps depend on a predictable board: they speak of 7 green enemies
    // and point at the cell {3, 1}.
    steps.push_back(make_unique<FixedRandomSeed>(bb, 1));
    steps.push_back(make_unique<TriggerRoundStart>(bb, Say("这里有颜色各异的小妖精，我们的任务就是要把它们清理干净！")));
    steps.push_back(Par(Nodes(Say("从我的位置出发，连接一条穿过周围7个绿色妖精的攻击路径！点击我的位置可快速取消已经选择的路径哦~"),
                              make_unique<FocusPosition>(bb, true, NodeIndex::Invalid, true))));
    // The marks run from 1 to 8, each placed after the steps it covers, so a number is reported
    // once those are over.
    steps.push_back(Mark(1));
    // With One for both outcomes a single child's result ends the pair. ShowSceneObj waits without
    // end, as the last step relies on, so the judger is what moves the script on.
    steps.push_back(Par(Nodes(make_unique<GuideParallelWithPolicy>(
        Policy::One, Policy::One,
        Nodes(make_unique<SelectCountJudgerWithAction>(bb, 7, "不够7个妖精，选择更多的妖精吧。", "现在！点击右下角攻击按钮开始战斗！",
                                                       make_unique<ShowUITip>("Guide_attack")),
              make_unique<ShowSceneObj>("Guide_fst"))))));
    steps.push_back(Mark(2));
    steps.push_back(make_unique<TriggerRoundStart>(bb, Say("通常情况下，我只能穿过颜色相同的妖精。")));
    steps.push_back(Say("让我们看看一次性击杀10个或者更多妖精会发生什么。"));
    steps.push_back(Mark(3));
    // The count passed to the judger and the number spoken in the step before have to change
    // together, 10 here and 7 in the earlier lesson.
    steps.push_back(make_unique<GuideParallelWithPolicy>(
        Policy::One, Policy::One,
        Nodes(make_unique<SelectCountJudgerWithAction>(bb, 10, "还不够10个哦。", "妖精数量足够了！开始战斗！", make_unique<ShowUITip>("Guide_attack")),
              make_unique<ShowSceneObj>("Guide_sed"))));
    steps.push_back(Mark(4));
    steps.push_back(make_unique<TriggerRoundStart>(
        bb, Par(Nodes(Say("看！妖精掉落了宝石！"), make_unique<FocusPosition>(bb, false, NodeIndex{3, 1}, true)))));
    steps.push_back(Say("制造一条足够长的路径就能得到一块宝石。"));
    steps.push_back(Say("路径穿过宝石后，我就能在一条路上攻击其他颜色的妖精！试试看！"));
    steps.push_back(Mark(5));
    steps.push_back(make_unique<SelectDiamondJudger>(bb, "连接到宝石后，可以连接其他颜色的妖精！制造更长的路径！", "路径必须穿过宝石！"));
    steps.push_back(Mark(6));
    steps.push_back(make_unique<TriggerRoundStart>(bb, Say("通过变换攻击路径颜色来制造更长的攻击链！")));
    steps.push_back(Say("通过制造更长的攻击链来获取更多宝石！"));
    steps.push_back(Par(Nodes(Say("完成目标可解锁出口！", false), make_unique<FocusPosition>(bb, false, Const::DOOR_INDEX, true))));
    // The 35 is part of the text and is not read from the level's goal. The last argument is false
    // when the tip was not found, so the zero position is not pointed at.
    steps.push_back(Par(Nodes(Say("这个关卡中，你需要击杀35只妖精才能过关，去完成目标吧！"),
                              make_unique<FocusPosition>(goalTip, EFocusType::InUI, true, tip != nullptr))));
    steps.push_back(Mark(7));
    steps.push_back(make_unique<TriggerOpenDoor>(bb, Say("出口已经打开！你需要连接一条通往出口大门的路径，随时可以离开！")));
    steps.push_back(Par(Nodes(Say("逗留的时间越长，敌人就会变得越危险！"))));
    steps.push_back(Mark(8));
    steps.push_back(make_unique<ShowSceneObj>("Guide_door"));
    return steps;
}

}  // namespace Guide
