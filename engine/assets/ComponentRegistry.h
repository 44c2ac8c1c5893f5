#pragma once
// Components that object templates can name: a type name, a factory and a field reader. The
// reader runs once the whole tree exists, so references to other objects of the template resolve.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class TemplateBuild;

// The fields of one component of a template as its reader sees them. Missing fields give the
// default; a field of the wrong kind or a bad reference is recorded as an error naming the
// template, the object path, the component and the field, and the instantiation fails.
class TemplateFields {
public:
    TemplateFields(const nlohmann::json& fields, TemplateBuild& build, std::string objectPath, std::string component)
        : fields_(fields), build_(build), objectPath_(std::move(objectPath)), component_(std::move(component)) {}

    const nlohmann::json& Json() const { return fields_; }
    bool Has(const std::string& key) const { return fields_.contains(key); }
    float Float(const std::string& key, float def = 0.0f) const;
    int Int(const std::string& key, int def = 0) const;
    bool Bool(const std::string& key, bool def = false) const;
    std::string String(const std::string& key, const std::string& def = "") const;
    Vector2 Vec2(const std::string& key, Vector2 def = {}) const;
    Vector3 Vec3(const std::string& key, Vector3 def = {}) const;
    // {"$ref": "a/b"}: that object of the new tree.
    GameObject* Object(const std::string& key) const;
    // {"$ref": "a/b", "component": "Type"}: that component (by registered type name) of the new tree.
    Component* ComponentRef(const std::string& key) const;
    template <class T>
    T* ComponentAs(const std::string& key) const {
        Component* c = ComponentRef(key);
        T* t = dynamic_cast<T*>(c);
        if (c && !t) Error(key, "names a component of another type");
        return t;
    }
    void Error(const std::string& key, const std::string& message) const;

private:
    const nlohmann::json& fields_;
    TemplateBuild& build_;
    std::string objectPath_;
    std::string component_;
};

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Reader = std::function<void(Component&, const TemplateFields&)>;
    struct Entry {
        Factory make;
        Reader read;
    };

    // Replaces an earlier registration of the same name.
    static void Register(const std::string& typeName, Factory make, Reader read = nullptr);
    // T is default-constructible; its `void ReadFields(const TemplateFields&)` is the reader when it has one.
    template <class T>
    static void Register(const std::string& typeName) {
        Reader read;
        if constexpr (requires(T& t, const TemplateFields& f) { t.ReadFields(f); })
            read = [](Component& c, const TemplateFields& f) { static_cast<T&>(c).ReadFields(f); };
        Register(typeName, [] { return std::make_unique<T>(); }, std::move(read));
    }
    static void Unregister(const std::string& typeName);
    static const Entry* Find(const std::string& typeName);

    // Template objects with a "rectTransform" get an engine RectTransform; a component registered
    // under this name replaces it, and its reader gets the rect values (anchorMin, anchorMax,
    // anchoredPosition, sizeDelta, pivot) as fields.
    static constexpr const char* kRectTransform = "RectTransform";
};

}  // namespace engine
