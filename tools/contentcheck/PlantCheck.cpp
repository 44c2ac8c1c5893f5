// The vines' part of the content check: the plant door boss, the vine elite, the vine segment,
// the spike weed and the warning marker exist and carry what their code plays; a vine elite
// placed on the board has its root cell on the board.
#include <set>

#include "BundleSource.h"
#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/MonsterData.h"
#include "ContentCheck.h"
#include "board/LevelData.h"
#include "engine/anim/SkeletonData.h"
#include "framework/helpers/CommonFunction.h"
#include "resources/ABSourcePath.h"
#include "units/TentacleConfig.h"

namespace contentcheck {

namespace {

using namespace Config;

// The first component of `type` in the tree below `n` (the node itself first), or nullptr.
const engine::TemplateComponent* FindComponent(const engine::TemplateNode& n, const std::string& type) {
    for (const auto& c : n.components)
        if (c.type == type) return &c;
    for (const auto& child : n.children)
        if (const auto* c = FindComponent(child, type)) return c;
    return nullptr;
}

// Looks one level down only, unlike FindComponent, because the children named in Plant() must sit
// directly below the root.
const engine::TemplateNode* FindChild(const engine::TemplateNode& n, const std::string& name) {
    for (const auto& child : n.children)
        if (child.name == name) return &child;
    return nullptr;
}

// A null clip counts as 0 events, so callers can pass the result of FindAnimation without testing
// it. Null entries in the event list are skipped.
int EventCount(const engine::SkeletalClip* clip, const char* name) {
    int n = 0;
    if (clip)
        for (const auto& [time, event] : clip->events)
            if (event && event->name == name) ++n;
    return n;
}

// Holds one check per kind of plant template; each loads its template, reports what is missing and
// goes as far as the loaded parts allow. The source and the error list are borrowed and must
// outlive it.
class PlantChecker {
public:
    PlantChecker(BundleSource& source, std::vector<std::string>& errors) : source_(source), errors_(errors) {}

    // The skeleton of the first skeletal player at or below `node`, or nothing (problem named).
    std::shared_ptr<const engine::SkeletonData> Skeleton(const std::string& where, const engine::TemplateNode* node) {
        // A null node is accepted and treated like one without the component, so Plant() can hand
        // over its child lookup directly.
        const auto* c = node ? FindComponent(*node, "SkeletalAnimation") : nullptr;
        if (!c || !c->fields.contains("skeleton")) {
            Fail(where, "has no SkeletalAnimation with a skeleton");
            return nullptr;
        }
        std::string error;
        // On failure the reader leaves its reason in error, which goes into the message; the null
        // result tells the caller to skip the animation checks.
        auto data = engine::SkeletonData::FromJson(where, c->fields["skeleton"], &error);
        if (!data) Fail(where, "its skeleton does not read: " + error);
        return data;
    }
    // Reports each absent clip separately, so one run lists all that a skeleton lacks.
    void Clips(const std::string& where, const engine::SkeletonData& s, const std::vector<std::string>& clips) {
        for (const auto& clip : clips)
            if (!s.FindAnimation(clip)) Fail(where, "has no animation \"" + clip + "\"");
    }
    std::shared_ptr<const engine::ObjectTemplate> Load(const std::string& where, const std::string& path) {
        auto t = source_.Load<engine::ObjectTemplate>(path);
        if (!t) Fail(where, "template " + path + " is not in the bundles");
        return t;
    }

    // The listed children are checked first, but only Boss is searched for a skeleton. Without one
    // the clip and event checks have nothing to look at and are skipped.
    void Plant(const std::string& where, const std::string& path) {
        auto t = Load(where, path);
        if (!t) return;
        for (const char* child : {"Boss", "Eff_BaoZhao2", "Eff_BaoZhao", "door"})
            if (!FindChild(t->Root(), child)) Fail(where, std::string("has no child \"") + child + "\"");
        auto s = Skeleton(where + " child Boss", FindChild(t->Root(), "Boss"));
        if (!s) return;
        Clips(where, *s, {"enter", "idle", "angry", "attack1_1", "attack1_2", "attack1_3", "attack1_4", "injured_1", "injured_2", "injured_3",
                          "injured_4", "vine_boom"});
        // Neither zero nor two will do. A missing clip counts as zero and is therefore reported
        // here as well as by Clips().
        if (EventCount(s->FindAnimation("vine_boom"), "die") != 1) Fail(where, "\"vine_boom\" must carry exactly one \"die\" event");
    }

    void Vine(const std::string& where, const std::string& path) {
        auto t = Load(where, path);
        if (!t) return;
        // The search starts at the root, so the skeletal player may sit on the root or on an
        // object below it.
        if (auto s = Skeleton(where, &t->Root())) Clips(where, *s, {"idle", "angry", "injured"});
    }

    // Checks the segment's skeleton against two sources of names: the defaults of TentacleConfig,
    // and for the angry and attack lists what the template sets in their place.
    void Tentacle() {
        const std::string where = "the vine segment";
        auto t = Load(where, ABSourcePath::GetMonsterPath("Tentacle"));
        if (!t) return;
        // May stay null after the message; the angry and attack names then come from the defaults,
        // so the skeleton is still checked.
        const auto* config = FindComponent(t->Root(), "TentacleConfig");
        if (!config) Fail(where, "has no TentacleConfig");
        auto s = Skeleton(where, &t->Root());
        if (!s) return;
        // A default-constructed config serves as the list of default names. The tentacleInfo clips
        // are taken from it regardless of the template.
        GameLogic::TentacleConfig names;
        std::vector<std::string> clips;
        for (const auto& info : names.tentacleInfo) clips.push_back(info.name);
        Clips(where, *s, clips);
        // The angry and attack names the component sets (its defaults where it sets none).
        for (const char* key : {"tentacleAngryName", "tentacleAttackName"}) {
            // A list set on the template replaces the defaults as a whole. An entry that is not an
            // object, or has no name, is kept as an empty string, so it still counts as an entry
            // and is looked up like the others.
            std::vector<std::string> named;
            if (config && config->fields.contains(key) && config->fields[key].is_array())
                for (const auto& e : config->fields[key]) named.push_back(e.is_object() ? e.value("name", std::string()) : std::string());
            else
                for (const auto& d : std::string(key) == "tentacleAngryName" ? names.tentacleAngryName : names.tentacleAttackName) named.push_back(d.name);
            // Fewer than four is an error and an empty list on the template is too; more than four
            // passes.
            if (named.size() < 4) Fail(where, std::string(key) + " must name the four directions");
            for (const auto& n : named) {
                // The event test applies only to an animation that exists, so a wrong name gives
                // one message and not two. It asks for at least one event, not exactly one.
                if (!s->FindAnimation(n)) Fail(where, std::string(key) + " names \"" + n + "\", not an animation");
                // Without its "attack" event the tip's strike never ends the elite's attack.
                else if (std::string(key) == "tentacleAttackName" && EventCount(s->FindAnimation(n), "attack") < 1)
                    Fail(where, "\"" + n + "\" carries no \"attack\" event");
            }
        }
    }

    void Weed() {
        const std::string where = "the spike weed";
        auto t = Load(where, ABSourcePath::GetMonsterPath("SpikeWeed"));
        if (!t) return;
        if (!FindComponent(t->Root(), "SpikeWeed")) Fail(where, "has no SpikeWeed component");
        // The skeleton is checked even when the SpikeWeed component is missing, since the two can
        // be wrong independently.
        if (auto s = Skeleton(where, &t->Root())) Clips(where, *s, {"thorn"});
    }

private:
    void Fail(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

    BundleSource& source_;
    std::vector<std::string>& errors_;
};

// The vine elite's root offset for its CustomParams (1 left, 2 right, 3 up, else down).
NodeIndex RootOffset(const std::string& params) {
    // Text that is not a whole number is treated as 0 and so takes the default branch, the same as
    // any number other than 1, 2 or 3.
    const auto v = ConfigParse::TryParseInt(params);
    switch (v ? *v : 0) {
        // Offsets are written {x, y}: left and right change y, while up and down change x.
        case 1: return {0, -1};
        case 2: return {0, 1};
        case 3: return {1, 0};
        default: return {-1, 0};
    }
}

}  // namespace

// Works in two stages: first the templates named by the monster rows, then the vines placed in the
// level layouts. The monster configuration has to be loaded beforehand, as the rows decide what is
// checked.
std::vector<std::string> CheckPlantContent(const std::filesystem::path& dataDir) {
    std::vector<std::string> errors;
    BundleSource source(dataDir);
    PlantChecker c(source, errors);
    auto& config = ConfigManger::Instance();
    bool any = false;
    // Rows that share a prefab have it checked once, under the first row's name. The insert stands
    // behind the ScriptName test, so paths of unrelated monsters never enter the set.
    std::set<std::string> checked;
    if (const auto* rows = config.GetDataList<MonsterData>())
        for (const auto* r : *rows) {
            const std::string where = "Config/MonsterData row " + std::to_string(r->ID) + ", field PrefabName";
            const std::string path = ABSourcePath::GetMonsterPath(r->PrefabName);
            if (r->ScriptName == "Boss_Plant" && checked.insert(path).second) c.Plant(where, path);
            if (r->ScriptName == "Elite_Vine" && checked.insert(path).second) c.Vine(where, path);
            // Set apart from the path test, so a row whose prefab was already checked still counts
            // as a plant being in use.
            any = any || r->ScriptName == "Boss_Plant" || r->ScriptName == "Elite_Vine";
        }
    // With no plant boss or vine elite in the configuration, the segment and the spike weed are
    // not required and no layout needs reading.
    if (!any) return errors;
    c.Tentacle();
    c.Weed();
    for (const auto& [file, document] : ReadLevelLayouts(dataDir)) {
        const LevelDataResult read = LevelData::FromDocument(document, 0);
        if (!read) continue;  // the layout check names it
        for (size_t i = 0; i < read.Data->TileList.size(); ++i) {
            const TileData& t = read.Data->TileList[i];
            // Only boss tiles are looked at: for the other types StuffingID is not a vine elite's
            // id.
            if (t.Type != ETileType::Boss) continue;
            const auto* row = config.GetData<MonsterData>(t.StuffingID);
            if (!row || row->ScriptName != "Elite_Vine") continue;
            // A vine at {0, 3} with CustomParams "1" has its root at {0, 2}, on the board. With
            // the default offset {-1, 0} the root would be at {-1, 3}, and the tile is reported.
            const NodeIndex root = t.Index + RootOffset(row->CustomParams);
            if (!CommonFunction::IsNodeIndexValid(root))
                errors.push_back("Level " + file.substr(0, file.find('.')) + ", field TileList[" + std::to_string(i) + "].Index: the vine elite at " +
                                 t.Index.ToString() + " has its root " + root.ToString() + " off the board");
        }
    }
    return errors;
}

}  // namespace contentcheck
