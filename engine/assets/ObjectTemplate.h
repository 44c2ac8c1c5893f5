#pragma once
// Object templates ("prefabs"): a tree of object descriptions read from JSON. Each node has a
// name, an active flag, a layer, a tag, a plain or a rect transform, its components (type name
// and fields) and its children. A field that points at another object of the tree is written
//   {"$ref": "Child/Grandchild"}                       (an object; "" is the template's root)
//   {"$ref": "Child/Grandchild", "component": "Image"}  (a component on that object)
// with the path relative to the template's root; the parser checks that every such path names an
// object of the tree. Scene objects are made from a template by the template instantiator.
//
// Format of a node:
//   { "name": "MainUI", "active": true, "layer": 5, "tag": "Untagged",
//     "transform": {"position": [x,y,z], "rotationZ": deg, "scale": [x,y,z]}
//   or "rectTransform": {"anchorMin": [x,y], "anchorMax": [x,y], "anchoredPosition": [x,y],
//                        "sizeDelta": [w,h], "pivot": [x,y], "rotationZ": deg, "scale": [x,y,z]},
//     "components": [ {"type": "Image", "fields": {...}} ],
//     "children": [ node, ... ] }
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"

namespace engine {

struct TemplateComponent {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

struct TemplateNode {
    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    bool isRect = false;  // has a rect transform
    Vector3 position{};   // local position (plain transform)
    float rotationZ = 0.0f;
    Vector3 scale{1, 1, 1};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

// A reference written in a field: an object path relative to the root, and optionally a component type.
struct TemplateRef {
    std::string path;
    std::string component;
};

// Whether a field value is a reference; fills `out` when it is.
bool ReadTemplateRef(const nlohmann::json& value, TemplateRef* out);

class ObjectTemplate final : public Asset {
public:
    static constexpr AssetKind StaticKind = AssetKind::Template;
    // Deepest tree and most nodes a template may have.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxNodes = 20000;

    // Parses and checks a template. On failure returns nullptr and sets `error` to a message
    // naming the template and the place in it ("template 'X': /children/0/name: ...").
    static std::shared_ptr<ObjectTemplate> Parse(std::string name, std::string_view json, std::string* error);

    ObjectTemplate(std::string name, TemplateNode root) : Asset(std::move(name)), root_(std::move(root)) {}
    AssetKind Kind() const override { return StaticKind; }
    const TemplateNode& Root() const { return root_; }
    int NodeCount() const;

    // The node at a path relative to the root ("" or "." is the root); nullptr when there is none.
    static const TemplateNode* FindNode(const TemplateNode& root, std::string_view path);

private:
    void ReleasePayload() override { root_ = TemplateNode{}; }
    TemplateNode root_;
};

}  // namespace engine
