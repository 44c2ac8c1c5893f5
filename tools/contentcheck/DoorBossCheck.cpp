// The door bosses' templates and rows: what the statue and the snowman play and find in their
// objects, the ice cone, and the snowman's cone counts.
#include <set>

#include "BundleSource.h"
#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/MonsterData.h"
#include "ContentCheck.h"
#include "engine/anim/SkeletonData.h"
#include "resources/ABSourcePath.h"

namespace contentcheck {

namespace {

using namespace Config;

// Looks at direct children only and returns the first with that name, or null. The pointer aims
// into `n`'s own child list, so it is good only while the template is alive and unchanged.
const engine::TemplateNode* Child(const engine::TemplateNode& n, const std::string& name) {
    for (const auto& c : n.children)
        if (c.name == name) return &c;
    return nullptr;
}

// Accepts a null node and answers null, so the result of Child can be passed straight in: a
// missing child and a child without the component then end in the same failure.
const engine::TemplateComponent* ComponentOf(const engine::TemplateNode* n, const std::string& type) {
    if (n)
        for (const auto& c : n->components)
            if (c.type == type) return &c;
    return nullptr;
}

// Depth-first search that tries `n` itself before its children, for components whose place in the
// template is not fixed.
const engine::TemplateComponent* FindBelow(const engine::TemplateNode& n, const std::string& type) {
    if (const auto* c = ComponentOf(&n, type)) return c;
    for (const auto& child : n.children)
        if (const auto* c = FindBelow(child, type)) return c;
    return nullptr;
}

// Runs the checks for one pass over the data set and appends each problem to the caller's list. It
// keeps references to the bundle source and that list, so both must outlive it.
class DoorBossChecker {
public:
    DoorBossChecker(BundleSource& source, std::vector<std::string>& errors) : source_(source), errors_(errors) {}

    // The skeleton of `node`'s SkeletalAnimation with every clip of `clips`, each in `attacks`
    // with exactly one "attack" event (without it the turn never ends), and an idle cycler of two
    // or more entries when `idles`.
    void Skeleton(const std::string& where, const engine::TemplateNode* node, std::initializer_list<const char*> clips,
                  std::initializer_list<const char*> attacks, bool idles) {
        // A null `node` yields no component and leaves through the next line, so `node->name`
        // further down is reached only with a real node.
        const auto* anim = ComponentOf(node, "SkeletalAnimation");
        if (!anim || !anim->fields.contains("skeleton")) return Fail(where, "has no SkeletalAnimation with a skeleton");
        std::string error;
        auto data = engine::SkeletonData::FromJson(node->name, anim->fields["skeleton"], &error);
        if (!data) return Fail(where, "its skeleton does not read: " + error);
        for (const char* clip : clips)
            if (!data->FindAnimation(clip)) Fail(where, std::string("has no animation \"") + clip + "\"");
        // A clip missing from the skeleton counts zero events and is reported here too, so a clip
        // named in both lists gives two lines when it is absent.
        for (const char* clip : attacks) {
            int events = 0;
            if (const auto* c = data->FindAnimation(clip))
                for (const auto& [time, e] : c->events)
                    if (e && e->name == "attack") ++events;
            if (events != 1) Fail(where, std::string("\"") + clip + "\" must carry exactly one \"attack\" event (it has " + std::to_string(events) + ")");
        }
        if (!idles) return;
        const auto* cycler = ComponentOf(node, "IdleAnimRandom");
        // A missing cycler or a missing `_idleInfos` becomes an empty list, which ends in the "has
        // 0" failure below rather than in a separate message.
        const auto infos = cycler ? cycler->fields.value("_idleInfos", nlohmann::json::array()) : nlohmann::json::array();
        std::set<std::string> names;
        // Anything but an array is replaced by an empty one, because iterating a JSON object or a
        // single value would still yield elements.
        for (const auto& info : infos.is_array() ? infos : nlohmann::json::array()) {
            const std::string name = info.is_object() ? info.value("name", std::string()) : std::string();
            if (!data->FindAnimation(name)) Fail(where, "idle entry \"" + name + "\" is not an animation of the skeleton");
            // The set counts distinct names: two entries that both say "idle" make 1 and fail. A
            // name the skeleton lacks still counts, so it is reported once as unknown and not
            // again as a short list.
            names.insert(name);
        }
        if (names.size() < 2) Fail(where, "needs an idle cycler of two or more entries (has " + std::to_string(names.size()) + ")");
    }

    void States(const std::string& where, const engine::TemplateNode* node, std::initializer_list<const char*> wanted) {
        const auto* animator = ComponentOf(node, "Animator");
        if (!animator) return Fail(where, "has no Animator");
        std::set<std::string> states;
        // With no usable controller the set stays empty, and each wanted state is then reported as
        // missing.
        const auto& controller = animator->fields.value("controller", nlohmann::json::object());
        if (controller.is_object() && controller.contains("states") && controller["states"].is_array())
            for (const auto& s : controller["states"])
                if (s.is_object()) states.insert(s.value("name", std::string()));
        for (const char* state : wanted)
            if (!states.count(state)) Fail(where, std::string("has no animator state \"") + state + "\"");
    }

    // Body is tested by position, not just by name: a "Body" further down the child list fails,
    // and the remaining checks of the statue are skipped.
    void Buddha(const std::string& where, const engine::ObjectTemplate& t) {
        const auto& root = t.Root();
        if (root.children.empty() || root.children[0].name != "Body")
            return Fail(where, "its first child must be \"Body\" (the skeletal body the boss plays)");
        // No clip of the body is held to an "attack" event; for the statue that rule applies to
        // the two hands.
        Skeleton(where + " Body", &root.children[0], {"idle", "angry", "attack", "injured", "dead", "enter"}, {}, true);
        States(where + " Statue", Child(root, "Statue"), {"PoSui_1", "PoSui", "ShiHua"});
        States(where + " Eyes", Child(root, "Eyes"), {"kaishi", "eyes_bianhua", "xiaoshi"});
        for (const char* hand : {"LeftHand", "RightHand"}) {
            const auto* node = Child(root, hand);
            if (!ComponentOf(node, "BuddhaHand")) {
                Fail(where, std::string("has no child \"") + hand + "\" with a BuddhaHand");
                // Without its BuddhaHand the skeleton of this hand is not examined, but the other
                // hand and the door still are.
                continue;
            }
            Skeleton(where + " " + hand, node, {"idle", "angry", "injured", "dead", "attack"}, {"attack"}, false);
        }
        if (!Child(root, "door")) Fail(where, "has no child \"door\"");
    }

    // Has the same first-child rule as the statue, but two angry and two enter clips. The control
    // and the label may sit at any depth, hence FindBelow instead of Child.
    void SnowMan(const std::string& where, const engine::ObjectTemplate& t) {
        const auto& root = t.Root();
        if (root.children.empty() || root.children[0].name != "Body")
            return Fail(where, "its first child must be \"Body\" (the skeletal body the boss plays)");
        Skeleton(where + " Body", &root.children[0], {"idle", "angry1", "angry2", "attack", "injured", "dead", "enter_1", "enter_2"}, {}, true);
        if (!FindBelow(root, "BossDoorControl")) Fail(where, "has no BossDoorControl");
        if (!FindBelow(root, "TextMesh")) Fail(where, "has no hit-point label (TextMesh)");
    }

    // The component must be on the root itself, while the two parts must be direct children of it.
    void Cone(const std::string& where, const engine::ObjectTemplate& t) {
        if (!ComponentOf(&t.Root(), "IceCone")) Fail(where, "has no IceCone on its root");
        for (const char* child : {"Ice", "Shatter"})
            if (!Child(t.Root(), child)) Fail(where, std::string("has no child \"") + child + "\"");
    }

    template <typename Fn>
    void With(const std::string& where, const std::string& path, Fn check) {
        // Each path is checked once. When several rows share a template, its problems are listed
        // under the first row that named it, and a missing template gives one line instead of one
        // per row.
        if (!checked_.insert(path).second) return;
        auto t = source_.Load<engine::ObjectTemplate>(path);
        if (!t) return Fail(where, "template " + path + " is not in the bundles");
        (this->*check)(where + " (" + t->Name() + ")", *t);
    }

    // Returns nothing, which lets the void checks above write `return Fail(...)` to report and
    // stop in one statement.
    void Fail(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

private:
    BundleSource& source_;
    std::vector<std::string>& errors_;
    // Template paths already handled by With, including those that failed to load.
    std::set<std::string> checked_;
};

}  // namespace

// Rows come from the loaded tables and templates from the bundles of `dataDir`. If the MonsterData
// list is null, no boss is examined and only the shared effects are looked up.
std::vector<std::string> CheckDoorBossTemplates(const std::filesystem::path& dataDir) {
    std::vector<std::string> errors;
    BundleSource source(dataDir);
    DoorBossChecker c(source, errors);
    // Set by the first snowman row, so a data set without a snowman is not asked for the cone
    // template.
    bool snowman = false;
    if (const auto* rows = ConfigManger::Instance().GetDataList<MonsterData>())
        for (const auto* r : *rows) {
            const std::string where = "Config/MonsterData row " + std::to_string(r->ID);
            if (r->ScriptName == "Boss_LittleBuddha") c.With(where + ", field PrefabName", ABSourcePath::GetMonsterPath(r->PrefabName), &DoorBossChecker::Buddha);
            if (r->ScriptName != "Boss_SnowMan") continue;
            snowman = true;
            c.With(where + ", field PrefabName", ABSourcePath::GetMonsterPath(r->PrefabName), &DoorBossChecker::SnowMan);
            // Parameters that do not parse as a list become an empty one, and the loop below then
            // finds nothing to test.
            const auto fields = ConfigParse::ToStringList(r->CustomParams, ',').value_or(std::vector<std::string>{});
            // Indexes 1 and 2 are the second and third parameters. A field that is absent or not
            // an integer is passed over; only a number out of range is reported. With "7,12,50",
            // 12 passes and 50 gives "cone count 50 (field 3) must be 0 to 49", the message
            // counting fields from 1.
            for (size_t i : {size_t{1}, size_t{2}}) {
                const auto n = i < fields.size() ? ConfigParse::TryParseInt(fields[i]) : std::nullopt;
                if (n && (*n < 0 || *n > 49))
                    c.Fail(where + ", field CustomParams", "cone count " + fields[i] + " (field " + std::to_string(i + 1) + ") must be 0 to 49");
            }
        }
    // Done after the loop since the cone belongs to no single row; its problems carry a general
    // label instead of a row number.
    if (snowman) c.With("the snowman's cones", ABSourcePath::GetMonsterPath("IceCone"), &DoorBossChecker::Cone);
    // The effects the door bosses show by name: the warning marker, the hands' slam, the broken door.
    for (const char* effect : {"Eff_Warring", "Eff_HandSlam", "Eff_DoorBroken"})
        if (!source.Load<engine::ObjectTemplate>(ABSourcePath::GetLevelPrefabPath(effect)))
            c.Fail("the door bosses", std::string("level template \"") + effect + "\" is not in the bundles");
    return errors;
}

}  // namespace contentcheck
