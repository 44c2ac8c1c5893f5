// The board templates' part of the content check: the goblins, blocks, doors and the hero carry
// what the pieces' animation wrappers play and read.
#include <map>
#include <set>

#include "Config/BlockData.h"
#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/EquipData.h"
#include "Config/MonsterData.h"
#include "BundleSource.h"
#include "ContentCheck.h"
#include "board/LevelData.h"
#include "engine/anim/SkeletonData.h"
#include "resources/ABSourcePath.h"

namespace contentcheck {

namespace {

using namespace Config;

// Every clip the hero's wrapper and turn play by name.
const char* const kHeroClips[] = {"idle",      "tired",      "ready",      "enter_1",      "enter_2",      "dead",   "injured",
                                  "attack1_1", "attack1_2",  "attack3",    "attack2",      "opendoor_1",   "opendoor_2",
                                  "retract",   "sword_ready1", "sword_ready2"};
// Clips each goblin skeleton must have; the idle ones are checked separately in Goblin(), as their
// names can vary.
const char* const kGoblinClips[] = {"chosen", "fall", "angry", "attack"};

// A component of the tree with the place of its object (offsets summed from the root).
struct Found {
    // Points into the template it was found in, so a Found must not outlive that template.
    const engine::TemplateComponent* component = nullptr;
    engine::Vector3 position;
};

// Walks depth first, a node before its children. The running position is passed by value, so
// siblings do not affect each other: a child at x 0.5 below a parent at x 1 is recorded at 1.5.
// Only offsets are added; rotation and scale play no part.
void Collect(const engine::TemplateNode& n, engine::Vector3 at, const std::string& type, std::vector<Found>& out) {
    at = at + n.position;
    for (const auto& c : n.components)
        if (c.type == type) out.push_back({&c, at});
    for (const auto& child : n.children) Collect(child, at, type, out);
}

// The root's own offset is included in the positions. Results keep template order, and the checks
// below take element 0, so the first component of a type is the one that counts.
std::vector<Found> Components(const engine::ObjectTemplate& t, const std::string& type) {
    std::vector<Found> out;
    Collect(t.Root(), {}, type, out);
    return out;
}

// A missing clip counts as 0, which lets the callers pass a lookup result straight in.
int Events(const engine::SkeletalClip* clip, const char* name) {
    int n = 0;
    if (clip)
        for (const auto& [time, event] : clip->events)
            if (event && event->name == name) ++n;
    return n;
}

// Has one method per kind of board template, all with the same signature so that With() can take
// any of them as a member pointer. The methods report problems and return nothing.
class TemplateChecker {
public:
    TemplateChecker(BundleSource& source, std::vector<std::string>& errors) : source_(source), errors_(errors) {}

    // The template's skeleton, or nothing (with the problem named).
    std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& where, const engine::ObjectTemplate& t) {
        // Searches the whole tree, so the skeletal player need not be on the root.
        const auto found = Components(t, "SkeletalAnimation");
        if (found.empty() || !found[0].component->fields.contains("skeleton")) {
            Fail(where, "has no SkeletalAnimation with a skeleton");
            return nullptr;
        }
        std::string error;
        auto data = engine::SkeletonData::FromJson(t.Name(), found[0].component->fields["skeleton"], &error);
        if (!data) Fail(where, "its skeleton does not read: " + error);
        return data;
    }

    // Needs a readable skeleton for everything else, so without one it stops after the problem
    // Skeleton() has named.
    void Goblin(const std::string& where, const engine::ObjectTemplate& t) {
        const auto skeleton = Skeleton(where, t);
        if (!skeleton) return;
        for (const char* clip : kGoblinClips)
            if (!skeleton->FindAnimation(clip)) Fail(where, std::string("has no animation \"") + clip + "\"");
        // The clip's presence is tested first because its absence was already reported in the loop
        // above.
        if (skeleton->FindAnimation("attack") && Events(skeleton->FindAnimation("attack"), "attack") != 1)
            Fail(where, "\"attack\" must carry exactly one \"attack\" event (it has " + std::to_string(Events(skeleton->FindAnimation("attack"), "attack")) + ")");
        // Idle entries: those of its idle cycler when it has one, else its "idle..." animations.
        std::set<std::string> idles;
        const auto cyclers = Components(t, "IdleAnimRandom");
        // The cycler's presence alone decides. If its list is empty or not an array, the idle
        // animations of the skeleton are not used in its place, and the count at the end fails.
        if (!cyclers.empty()) {
            const auto& infos = cyclers[0].component->fields.value("_idleInfos", nlohmann::json::array());
            for (const auto& info : infos.is_array() ? infos : nlohmann::json::array()) {
                const std::string name = info.is_object() ? info.value("name", std::string()) : std::string();
                if (!skeleton->FindAnimation(name)) Fail(where, "idle entry \"" + name + "\" is not an animation of the skeleton");
                // Added even when the animation is missing, so a wrong name does not also lower
                // the count. The same name listed twice counts once.
                idles.insert(name);
            }
        } else {
            if (!skeleton->FindAnimation("idle")) Fail(where, "has no animation \"idle\"");
            // Looks for "idle" and then "idle_2" to "idle_9"; the name "idle_1" is not tried. Gaps
            // are allowed, so "idle" with "idle_4" gives two entries.
            for (int i = 1; i <= 9; ++i) {
                const std::string name = i == 1 ? std::string("idle") : "idle_" + std::to_string(i);
                if (skeleton->FindAnimation(name)) idles.insert(name);
            }
        }
        if (idles.size() < 2) Fail(where, "needs two or more idle entries (has " + std::to_string(idles.size()) + ")");
    }

    // The label's place is judged by its position summed from the root, not by its local offset.
    void Block(const std::string& where, const engine::ObjectTemplate& t) {
        if (Components(t, "Animator").empty()) Fail(where, "has no Animator");
        const auto labels = Components(t, "TextMesh");
        if (labels.empty()) return Fail(where, "has no hit-point label (TextMesh)");
        // Both signs are strict: a label at (0.3, -0.3) passes, while one at 0 on either axis
        // fails.
        if (!(labels[0].position.x > 0 && labels[0].position.y < 0)) Fail(where, "its hit-point label is not at the lower right");
    }

    // Reads the state names from the first animator's controller. Only the presence of the names
    // is checked, not the transitions between them.
    void Door(const std::string& where, const engine::ObjectTemplate& t) {
        const auto animators = Components(t, "Animator");
        if (animators.empty()) return Fail(where, "has no Animator");
        std::set<std::string> states;
        // A missing or malformed controller yields no states, so "close" and "open" are then both
        // reported instead of the check breaking off.
        const auto& controller = animators[0].component->fields.value("controller", nlohmann::json::object());
        if (controller.is_object() && controller.contains("states") && controller["states"].is_array())
            for (const auto& s : controller["states"])
                if (s.is_object()) states.insert(s.value("name", std::string()));
        for (const char* state : {"close", "open"})
            if (!states.count(state)) Fail(where, std::string("has no animator state \"") + state + "\"");
    }

    // Collects all wanted clips and skins before testing any: the fixed ones first, then those
    // named in the equipment rows. As both are sets, a clip shared by several weapons is reported
    // once.
    void Hero(const std::string& where, const engine::ObjectTemplate& t) {
        const auto skeleton = Skeleton(where, t);
        if (!skeleton) return;
        std::set<std::string> clips(std::begin(kHeroClips), std::end(kHeroClips));
        std::set<std::string> skins{"skin_normal"};
        if (const auto* rows = ConfigManger::Instance().GetDataList<EquipData>())
            for (const auto* r : *rows) {
                // A row may leave its skin and animation names unset; StringIsNull filters those
                // out here and in the tests below.
                if (!ConfigParse::StringIsNull(r->HeroSkin)) skins.insert(r->HeroSkin);
                for (const std::string& anim : {r->AttackStartAnim, r->AttackAnim, r->AttackEndAnim})
                    if (!ConfigParse::StringIsNull(anim)) clips.insert(anim);
                // A dash (a start clip) plays its start and dash clips by direction.
                if (!ConfigParse::StringIsNull(r->AttackStartAnim))
                    for (const char* suffix : {"_L", "_U", "_D"}) {
                        // For a start clip "dash" this asks for "dash_L", "dash_U" and "dash_D"
                        // besides the plain "dash" added above. The attack clip gets the same
                        // suffixes, the end clip none.
                        clips.insert(r->AttackStartAnim + suffix);
                        if (!ConfigParse::StringIsNull(r->AttackAnim)) clips.insert(r->AttackAnim + suffix);
                    }
            }
        for (const auto& skin : skins)
            if (!skeleton->HasSkin(skin)) Fail(where, "has no skin \"" + skin + "\"");
        for (const auto& clip : clips)
            if (!skeleton->FindAnimation(clip)) Fail(where, "has no animation \"" + clip + "\"");
        for (const char* attack : {"attack1_1", "attack1_2", "attack3"})
            if (skeleton->FindAnimation(attack) && Events(skeleton->FindAnimation(attack), "attack") != 1)
                Fail(where, std::string("\"") + attack + "\" must carry exactly one \"attack\" event");
        // The two clips share a single event: 1 + 0 and 0 + 1 pass, 1 + 1 and 0 + 0 fail. A
        // missing clip adds 0.
        if (Events(skeleton->FindAnimation("opendoor_1"), "attack") + Events(skeleton->FindAnimation("opendoor_2"), "attack") != 1)
            Fail(where, "\"opendoor_1\" and \"opendoor_2\" must carry exactly one \"attack\" event between them");
        // There is no upper limit here, unlike the attacks above. A missing clip counts as 0 and
        // is reported for that too.
        if (Events(skeleton->FindAnimation("attack2"), "attack") < 4) Fail(where, "\"attack2\" must carry four or more \"attack\" events");
    }

    // Loads the template at `path` and runs `check` on it; a missing one is left to the
    // presence check.
    template <typename Fn>
    void With(const std::string& where, const std::string& path, Fn check) {
        // The path is recorded before loading, so each template is loaded and checked once at
        // most, and messages carry the name of the first place that used it. The set is shared by
        // all checks: a path already taken by one is not given to another.
        if (!checked_.insert(path).second) return;
        // The pointer t lives until the check returns, which keeps the component pointers
        // collected inside it valid.
        if (auto t = source_.Load<engine::ObjectTemplate>(path)) (this->*check)(where + " (" + t->Name() + ")", *t);
    }

private:
    void Fail(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

    BundleSource& source_;
    std::vector<std::string>& errors_;
    // Paths already handled by With(), whether or not their template could be loaded.
    std::set<std::string> checked_;
};

}  // namespace

// Takes its templates from the monster rows, the block rows and the level layouts, with the hero
// last. Goblins come before blocks, and both use monster paths, so a prefab used by both is
// checked as a goblin. The configuration must be loaded before the call.
std::vector<std::string> CheckBoardTemplates(const std::filesystem::path& dataDir) {
    std::vector<std::string> errors;
    BundleSource source(dataDir);
    TemplateChecker c(source, errors);
    auto& config = ConfigManger::Instance();
    if (const auto* rows = config.GetDataList<MonsterData>())
        for (const auto* r : *rows)
            if (r->ScriptName.empty())  // the goblins
                c.With("Config/MonsterData row " + std::to_string(r->ID) + ", field PrefabName", ABSourcePath::GetMonsterPath(r->PrefabName), &TemplateChecker::Goblin);
    if (const auto* rows = config.GetDataList<BlockData>())
        for (const auto* r : *rows)
            c.With("Config/BlockData row " + std::to_string(r->ID) + ", field PrefabName", ABSourcePath::GetMonsterPath(r->PrefabName), &TemplateChecker::Block);
    // Doors have no table of their own here; the layouts name them, and levels sharing a door
    // cause one check.
    for (const auto& [file, document] : ReadLevelLayouts(dataDir)) {
        const LevelDataResult read = LevelData::FromDocument(document, 0);
        // Layouts that do not read are passed over, and so are boss-door levels, whose DoorName
        // may be empty.
        if (read && read.Data->DoorType == EDoorType::Normal)
            c.With("Level " + file.substr(0, file.find('.')) + ", field DoorName", ABSourcePath::GetLevelPrefabPath(read.Data->DoorName), &TemplateChecker::Door);
    }
    c.With("the hero", ABSourcePath::GetPlayerPath(), &TemplateChecker::Hero);
    return errors;
}

}  // namespace contentcheck
