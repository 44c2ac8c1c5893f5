/*
 * Builds a scene tree from a template in two passes. Builder::Make first creates the objects and
 * components from the root down and records them by path in a TemplateBuild; only then do the
 * registered readers run, pulling values through TemplateFields, so a reference may point at an
 * object that comes later in the tree. Errors from either pass land in the same TemplateBuild, and
 * Instantiate destroys the partial tree when one is recorded. Component types must be in the
 * shared registry before a template that uses them is instantiated.
 */
#include "engine/assets/TemplateInstantiator.h"

#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/system/Log.h"

namespace engine {

namespace {

// Pointers into this map stay good while other types are added, but not once their own entry is
// erased, so a type must not be unregistered while a template using it is being built.
std::unordered_map<std::string, ComponentRegistry::Entry>& Registry() {
    static std::unordered_map<std::string, ComponentRegistry::Entry> r;
    return r;
}

// The root's own name is left out: a child 'Panel' of the root has the path 'Panel', and its child
// 'Icon' has 'Panel/Icon', the form that references use.
std::string Join(const std::string& parent, const std::string& name) { return parent.empty() ? name : parent + "/" + name; }

}  // namespace

// The state of one instantiation: the objects made so far, by path relative to the template root,
// their components by registered type name, and the first error.
class TemplateBuild {
public:
    explicit TemplateBuild(const ObjectTemplate& t) : tmpl(t) {}

    void Fail(const std::string& objectPath, const std::string& message) {
        // The first error wins, so a reader that goes on after a bad field cannot overwrite the
        // cause.
        if (!error.empty()) return;
        const std::string& root = tmpl.Root().name.empty() ? tmpl.Name() : tmpl.Root().name;
        error = "template '" + tmpl.Name() + "': object '" + (objectPath.empty() ? root : root + "/" + objectPath) + "': " + message;
    }

    const ObjectTemplate& tmpl;
    std::map<std::string, GameObject*> objects;  // "" is the root
    // Entries of one path keep the order they were added in, so a lookup by type finds the first
    // such component.
    std::multimap<std::string, std::pair<std::string, Component*>> components;  // path -> (type, component)
    std::string error;
};

void ComponentRegistry::Register(const std::string& typeName, Factory make, Reader read) {
    Registry()[typeName] = Entry{std::move(make), std::move(read)};
}

void ComponentRegistry::Unregister(const std::string& typeName) { Registry().erase(typeName); }

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& typeName) {
    auto it = Registry().find(typeName);
    return it == Registry().end() ? nullptr : &it->second;
}

// ---- TemplateFields ----

void TemplateFields::Error(const std::string& key, const std::string& message) const {
    build_.Fail(objectPath_, "component '" + component_ + "': field '" + key + "': " + message);
}

float TemplateFields::Float(const std::string& key, float def) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return def;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        Error(key, "must be a number");
        return def;
    }
    return it->get<float>();
}

int TemplateFields::Int(const std::string& key, int def) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return def;
    // 3.0 is stored as a floating-point value and is refused; so is 3000000000, which the 64-bit
    // compare catches before the narrowing cast.
    if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
        Error(key, "must be a whole number");
        return def;
    }
    return static_cast<int>(it->get<int64_t>());
}

bool TemplateFields::Bool(const std::string& key, bool def) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return def;
    if (!it->is_boolean()) {
        Error(key, "must be true or false");
        return def;
    }
    return it->get<bool>();
}

std::string TemplateFields::String(const std::string& key, const std::string& def) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return def;
    if (!it->is_string()) {
        Error(key, "must be a text");
        return def;
    }
    return it->get<std::string>();
}

Vector2 TemplateFields::Vec2(const std::string& key, Vector2 def) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return def;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        Error(key, "must be a list of two numbers");
        return def;
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

Vector3 TemplateFields::Vec3(const std::string& key, Vector3 def) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return def;
    if (!it->is_array() || it->size() < 2 || it->size() > 3) {
        Error(key, "must be a list of two or three numbers");
        return def;
    }
    for (const auto& v : *it)
        if (!v.is_number()) {
            Error(key, "must be a list of two or three numbers");
            return def;
        }
    // A missing z becomes 0, not the default's z: with default {1, 1, 1}, the list [2, 3] gives
    // {2, 3, 0}.
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : 0.0f};
}

GameObject* TemplateFields::Object(const std::string& key) const {
    auto it = fields_.find(key);
    // An explicit null is accepted as no object, while the value getters above report it as an
    // error.
    if (it == fields_.end() || it->is_null()) return nullptr;
    TemplateRef ref;
    if (!ReadTemplateRef(*it, &ref)) {
        Error(key, "must be a reference {\"$ref\": path}");
        return nullptr;
    }
    const std::string path = ref.path == "." ? "" : ref.path;
    auto obj = build_.objects.find(path);
    if (obj == build_.objects.end()) {
        Error(key, "reference '" + ref.path + "' names no object in the template");
        return nullptr;
    }
    return obj->second;
}

Component* TemplateFields::ComponentRef(const std::string& key) const {
    auto it = fields_.find(key);
    if (it == fields_.end() || it->is_null()) return nullptr;
    TemplateRef ref;
    if (!ReadTemplateRef(*it, &ref) || ref.component.empty()) {
        Error(key, "must be a reference {\"$ref\": path, \"component\": type}");
        return nullptr;
    }
    GameObject* obj = Object(key);
    if (!obj) return nullptr;
    const std::string path = ref.path == "." ? "" : ref.path;
    auto range = build_.components.equal_range(path);
    for (auto c = range.first; c != range.second; ++c)
        if (c->second.first == ref.component) return c->second.second;
    // Only components listed in the node are in the map, so the object's own transform has to be
    // matched by name.
    if (ref.component == "Transform" || ref.component == ComponentRegistry::kRectTransform) return obj->GetTransform();
    Error(key, "reference '" + ref.path + "' has no component '" + ref.component + "'");
    return nullptr;
}

// ---- TemplateInstantiator ----

namespace {

// A component waiting for its fields. spec points into the template, which must stay loaded until
// the readers have run; it is null for rect transforms, whose fields are generated and stored
// beside this entry.
struct Pending {
    const TemplateComponent* spec;
    const ComponentRegistry::Entry* entry;
    Component* component;
    std::string path;
};

// The layout as JSON, for the reader of a registered rect transform type. Rotation and scale are
// left out because Make sets them directly on the transform.
nlohmann::json RectFields(const TemplateNode& n) {
    return {{"anchorMin", {n.anchorMin.x, n.anchorMin.y}},
            {"anchorMax", {n.anchorMax.x, n.anchorMax.y}},
            {"anchoredPosition", {n.anchoredPosition.x, n.anchoredPosition.y}},
            {"sizeDelta", {n.sizeDelta.x, n.sizeDelta.y}},
            {"pivot", {n.pivot.x, n.pivot.y}}};
}

struct Builder {
    TemplateBuild& build;
    Scene& scene;
    std::vector<Pending> pending;
    std::vector<std::pair<nlohmann::json, Pending>> rects;

    // Creates one node and, recursively, its children. On an error it still returns the object, so
    // that Instantiate gets the root of the partial tree to destroy.
    GameObject* Make(const TemplateNode& n, GameObject* parent, const std::string& path) {
        GameObject* obj = scene.CreateObject(n.name, parent);
        obj->SetLayer(n.layer);
        obj->SetTag(n.tag);
        build.objects[path] = obj;
        if (n.isRect) {
            if (const auto* rt = ComponentRegistry::Find(ComponentRegistry::kRectTransform); rt && rt->make) {
                Component* c = obj->AddComponent(rt->make());
                if (rt->read) rects.push_back({RectFields(n), Pending{nullptr, rt, c, path}});
            } else {
                obj->AddComponent<RectTransform>()->SetLayout(n.anchorMin, n.anchorMax, n.anchoredPosition, n.sizeDelta, n.pivot);
            }
        }
        // Fetched after the rect component is added, so that rotation and scale go to the
        // transform the object ends up with.
        Transform* t = obj->GetTransform();
        if (!n.isRect) t->SetLocalPosition(n.position);
        t->SetLocalRotationZ(n.rotationZ);
        t->SetLocalScale(n.scale);
        for (const auto& spec : n.components) {
            const auto* entry = ComponentRegistry::Find(spec.type);
            if (!entry || !entry->make) {
                build.Fail(path, "unknown component type '" + spec.type + "'");
                return obj;
            }
            Component* c = obj->AddComponent(entry->make());
            build.components.emplace(path, std::make_pair(spec.type, c));
            pending.push_back({&spec, entry, c, path});
        }
        for (const auto& child : n.children) {
            Make(child, obj, Join(path, child.name));
            if (!build.error.empty()) break;
        }
        // Inactive last, so that children are made under an object whose state is final.
        if (!n.active) obj->SetActive(false);
        return obj;
    }
};

}  // namespace

GameObject* TemplateInstantiator::Instantiate(const ObjectTemplate& tmpl, Scene& scene, GameObject* parent, bool worldPositionStays,
                                              std::string* error) {
    TemplateBuild build(tmpl);
    if (!tmpl.IsLoaded()) build.Fail("", "the template was unloaded");
    GameObject* root = nullptr;
    {
        Scene::Batch batch(scene);
        if (build.error.empty()) {
            Builder b{build, scene, {}, {}};
            root = b.Make(tmpl.Root(), parent, "");
            if (build.error.empty()) {
                // Rect layouts go first, so that the readers in the second loop run with the
                // layouts already read.
                for (auto& [fields, p] : b.rects) p.entry->read(*p.component, TemplateFields(fields, build, p.path, ComponentRegistry::kRectTransform));
                for (auto& p : b.pending) {
                    if (!build.error.empty()) break;
                    if (p.entry->read) p.entry->read(*p.component, TemplateFields(p.spec->fields, build, p.path, p.spec->type));
                }
            }
            // Make has applied the root placement as local. Under an unrotated, unscaled parent at
            // x = 10, a root at x = 3 stands at world x = 13 until SetPosition moves it to 3. A
            // rect root keeps its layout and only has its rotation set; scale stays local in both
            // cases. Without a parent, local and world are the same.
            if (build.error.empty() && worldPositionStays && parent) {
                const TemplateNode& r = tmpl.Root();
                if (!r.isRect) root->GetTransform()->SetPosition(r.position);
                root->GetTransform()->SetRotationZ(r.rotationZ);
            }
        }
        if (!build.error.empty() && root) {
            // Done while the batch is still open, so a failed tree is already gone when the batch
            // ends.
            scene.DestroyImmediate(root);
            root = nullptr;
        }
    }
    if (!build.error.empty()) {
        Log::Error(build.error);
        if (error) *error = build.error;
    }
    return root;
}

}  // namespace engine
