// The main-line guides' part of the content check: the guide screen and one template per guide,
// each with its guide's component and id, a step per index up to the largest one the screens
// show, and every step's target on the template of the screen it lights.
#include <set>
#include <string>

#include "BundleSource.h"
#include "ContentCheck.h"
#include "resources/ABSourcePath.h"
#include "tutorial/GuideLineID.h"

namespace contentcheck {

namespace {

// One row per guide. Guide() indexes the table with the guide id, so the order of the rows carries
// meaning.
struct GuideSpec {
    const char* component;
    int steps;      // one per index up to the largest the screens show
    int endsAt;     // the step that ends the guide in play (EndShowNext), -1 for the last, -2 none
};

// By guide id.
const GuideSpec kGuides[] = {
    {"GuideLineLevel1", 1, -2},       {"GuideLineLevel2", 3, -2}, {"GuideLineTask", 4, 3},
    {"GuideLineChest", 4, 3},         {"GuideLineLevelX", 2, -1}, {"GuideLineSmithy", 3, -2},
    {"GuideLineLevelX", 2, -2},       {"GuideLineSmithyWeapon", 10, 9}, {"GuideLineUseWeapon", 5, 4},
};
// Guide() reads kGuides[id] with no bounds test, and this keeps one row for every id below End. It
// compares only the count: two swapped rows still compile, and each guide is then held to the
// other's component and steps.
static_assert(sizeof(kGuides) / sizeof(kGuides[0]) == static_cast<int>(GuideLineID::End));

// The markers the screens move onto their controls and the level card's play button, found by bare
// name (the first active one), with their screen.
const std::pair<const char*, const char*> kMarkers[] = {
    {"GuideLine_TaskAward", "InnUI"}, {"GuideLine_EquipWeapon", "BagUI"}, {"GuideLine_UseWeapon", "GameUI"},
    {"BtnPlay", "LevelUI"}};  // the level card shown: the map swaps its two cards

// Looks at the node's own components only, not those of its children. The pointer points into the
// template, so the caller has to keep the template alive while using it.
const engine::TemplateComponent* ComponentOf(const engine::TemplateNode& n, const std::string& type) {
    for (const auto& c : n.components)
        if (c.type == type) return &c;
    return nullptr;
}

// Direct children only; where two share a name, the first one is returned. Target() calls it once
// per path part to walk down a tree.
const engine::TemplateNode* Child(const engine::TemplateNode& n, const std::string& name) {
    for (const auto& c : n.children)
        if (c.name == name) return &c;
    return nullptr;
}

// Runs the guide checks against one bundle source and appends each problem to the caller's list,
// so one run can name many problems. It holds both by reference, and they must outlive it.
class GuideChecker {
public:
    GuideChecker(BundleSource& source, std::vector<std::string>& errors) : source_(source), errors_(errors) {}

    void Fail(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

    std::shared_ptr<engine::ObjectTemplate> Screen(const std::string& name) {
        return source_.Load<engine::ObjectTemplate>(ABSourcePath::GetUIPrefabPath(name));
    }

    // "/UIRoot/<canvas>/<screen>/a/b" on the screen's template, or a marker's bare name.
    void Target(const std::string& where, const std::string& target) {
        // A step may light nothing: a missing TargetName arrives here as an empty string and
        // passes.
        if (target.empty()) return;
        // A slash decides how the target is read: with one it is a path walked part by part,
        // without one it must be listed in kMarkers.
        if (target.find('/') == std::string::npos) {
            for (const auto& [marker, screen] : kMarkers)
                if (target == marker) {
                    auto t = Screen(screen);
                    // A marker may sit at any depth of its screen, so the whole tree is searched,
                    // while a path must match level by level.
                    if (!t || !Find(t->Root(), target)) Fail(where, "the marker " + target + " is not on " + screen);
                    return;
                }
            Fail(where, "the bare name " + target + " is no marker a screen moves");
            return;
        }
        static const std::set<std::string> kCanvases = {"BottomCanvas", "MiddleCanvas", "TopCanvas"};
        std::vector<std::string> parts;
        // Splits at each slash after skipping one leading slash: "/UIRoot/TopCanvas/BagUI/a" gives
        // UIRoot, TopCanvas, BagUI, a. When no slash is left, find() returns npos and min() clamps
        // it to the size, so the last part is taken and the next start lies past the end. The "<="
        // makes a trailing slash yield an empty last part, which then has to match a child like
        // any other.
        for (size_t at = target.front() == '/' ? 1 : 0; at <= target.size();) {
            const size_t slash = std::min(target.find('/', at), target.size());
            parts.push_back(target.substr(at, slash - at));
            at = slash + 1;
        }
        // The size test comes first because the others index into parts, and parts[2] is used as
        // the screen name below.
        if (parts.size() < 3 || parts[0] != "UIRoot" || !kCanvases.count(parts[1])) {
            Fail(where, "the target " + target + " is not /UIRoot/<canvas>/<screen>/...");
            return;
        }
        auto t = Screen(parts[2]);
        if (!t) {
            Fail(where, "the target's screen " + parts[2] + " has no template");
            return;
        }
        // The template's root stands for the screen in parts[2], so the walk starts at parts[3]; a
        // target of exactly three parts means the root itself. The walk stops at the first part
        // without a matching child, which leaves n null.
        const engine::TemplateNode* n = &t->Root();
        for (size_t i = 3; n && i < parts.size(); ++i) n = Child(*n, parts[i]);
        if (!n) Fail(where, "the target " + target + " is not on the template of " + parts[2]);
    }

    // The id must lie between 0 and End - 1, as it indexes kGuides. A missing template ends the
    // check, while a wrong root component still lets the steps be checked.
    void Guide(int id) {
        const std::string name = GuideLineName(id);
        const std::string where = "Prefab/UI/" + name;
        auto t = Screen(name);
        if (!t) {
            Fail(where, "the guide has no template");
            return;
        }
        const GuideSpec& spec = kGuides[id];
        const auto* root = ComponentOf(t->Root(), spec.component);
        // A component without a GuideID field reads as -1, which matches no guide, so leaving the
        // field out is reported too.
        if (!root) Fail(where, std::string("the root has no ") + spec.component);
        else if (root->fields.value("GuideID", -1) != id) Fail(where, "GuideID is not " + std::to_string(id));
        int steps = 0;
        for (const auto& child : t->Root().children) {
            const auto* data = ComponentOf(child, "GuideLineData");
            // Children that carry no step data are allowed between the steps and do not advance
            // the index.
            if (!data) continue;
            const std::string stepWhere = where + " step " + child.name;
            // Steps must stand in index order. With children "0" and "2", the second is reported
            // because index 1 was due there.
            if (child.name != std::to_string(steps)) Fail(stepWhere, "is not named after its index " + std::to_string(steps));
            Target(stepWhere, data->fields.value("TargetName", std::string()));
            const bool ends = data->fields.value("EndShowNext", false);
            // Turns -1 into the last index: a row with 2 steps and -1 expects the end at step 1.
            // The value -2 stays as it is and equals no index, so no step of such a guide may set
            // EndShowNext.
            const int endsAt = spec.endsAt == -1 ? spec.steps - 1 : spec.endsAt;
            // Fails in both directions. For GuideLineTask (4 steps, end at 3), EndShowNext on step
            // 1 is reported, and so is step 3 without it.
            if (ends != (steps == endsAt)) Fail(stepWhere, ends ? "chains on (EndShowNext) where the guide goes on in play" : "must end the guide (EndShowNext)");
            ++steps;
        }
        // The name test above cannot notice steps missing at the end, or correctly numbered extra
        // ones; the total does.
        if (steps != spec.steps) Fail(where, std::to_string(steps) + " steps, the screens show " + std::to_string(spec.steps));
    }

    // The parts are looked up by exact place: BGMask, Content and Lock directly below the root,
    // Finger directly below Content. Moving one deeper counts as missing, even if its components
    // are intact.
    void GuideScreen() {
        auto t = Screen("MainLineGuideUI");
        if (!t) {
            Fail("Prefab/UI/MainLineGuideUI", "the guide screen has no template");
            return;
        }
        const engine::TemplateNode& r = t->Root();
        const auto* bg = Child(r, "BGMask");
        if (!bg || !ComponentOf(*bg, "GuideLineShaderController") || !ComponentOf(*bg, "UIButton") || !ComponentOf(*bg, "Image"))
            Fail("Prefab/UI/MainLineGuideUI", "BGMask lacks its Image, UIButton or GuideLineShaderController");
        const auto* content = Child(r, "Content");
        if (!content || !Child(*content, "Finger")) Fail("Prefab/UI/MainLineGuideUI", "no Content/Finger");
        const auto* lock = Child(r, "Lock");
        if (!lock || !ComponentOf(*lock, "GuideLockDelay")) Fail("Prefab/UI/MainLineGuideUI", "Lock lacks its GuideLockDelay");
    }

private:
    // Depth first, the node itself before its children, so the first match in template order wins.
    static const engine::TemplateNode* Find(const engine::TemplateNode& n, const std::string& name) {
        if (n.name == name) return &n;
        for (const auto& c : n.children)
            if (const auto* f = Find(c, name)) return f;
        return nullptr;
    }

    BundleSource& source_;
    std::vector<std::string>& errors_;
};

}  // namespace

// The screen shared by the guides comes first, then each id in table order. An empty result means
// no problem was found.
std::vector<std::string> CheckGuideTemplates(const std::filesystem::path& dataDir) {
    std::vector<std::string> errors;
    BundleSource source(dataDir);
    GuideChecker c(source, errors);
    c.GuideScreen();
    for (int id = 0; id < static_cast<int>(GuideLineID::End); ++id) c.Guide(id);
    return errors;
}

}  // namespace contentcheck
