/*
 * Builds a short lesson around two fixed board cells, pairing each of the first three dialogues
 * with a focus on the cell it talks about. Only the first step waits for a round start; the others
 * follow one another directly.
 */
#include "tutorial/GuideLv2.h"

#include "tutorial/GuideActions.h"
#include "tutorial/GuideTrigger.h"

namespace Guide {

namespace {
using std::make_unique;
std::unique_ptr<ShowDialogue> Say(const char* text) { return make_unique<ShowDialogue>(text, true, true); }
}  // namespace

NodeList GuideLv2::BuildSteps(engine::bt::Blackboard& bb) {
    const NodeIndex ore{4, 0};
    const NodeIndex first{2, 2};
    NodeList steps;
    steps.push_back(make_unique<TriggerRoundStart>(
        bb, make_unique<GuideParallel>(Nodes(Say("小妖精确实好对付，但击碎某些东西需要更强大的力量！"), make_unique<FocusPosition>(bb, false, ore, true)))));
    steps.push_back(make_unique<GuideParallel>(Nodes(Say("这个矿石右下角的数字表示他的坚固程度。"), make_unique<FocusPosition>(bb, false, ore, true))));
    // The cell is selected while the text shows, so that the number it describes is on the path
    // cursor.
    steps.push_back(make_unique<GuideParallel>(Nodes(Say("漂浮在路径光标上的数字表示你的攻击力。"), make_unique<SelectIndex>(bb, first),
                                                     make_unique<FocusPosition>(bb, false, first, false))));
    // The analytics node runs beside the dialogue, so the mark is sent as the text appears and not
    // after it closes.
    steps.push_back(make_unique<GuideParallel>(Nodes(Say("通过至少串联3只妖精来击碎矿石！"), make_unique<GuideAnalytics>("GuideLv2", 1))));
    return steps;
}

}  // namespace Guide
