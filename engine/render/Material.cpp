/*
 * Stores a material's named parameters and builds materials from JSON. Each parameter is kept as a
 * 4-vector whichever setter wrote it, so the float, vector and colour getters can all read the
 * same entry. FromJson fills a new material through those setters, and Hole reads the mask
 * parameters back through the getters.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Both name lookups search this table. A new shader kind needs a row here, or it would be named
// "Default" and could not be loaded by name.
constexpr std::pair<MaterialShader, std::string_view> kShaderNames[] = {
    {MaterialShader::Default, "Default"},         {MaterialShader::Grey, "Grey"},
    {MaterialShader::ChapterLock, "ChapterLock"}, {MaterialShader::MaskCircle, "MaskCircle"},
    {MaterialShader::MaskRectangle, "MaskRectangle"},
};

}  // namespace

std::string_view MaterialShaderName(MaterialShader shader) {
    for (auto& [s, n] : kShaderNames)
        if (s == shader) return n;
    return "Default";
}

std::optional<MaterialShader> MaterialShaderFromName(std::string_view name) {
    for (auto& [s, n] : kShaderNames)
        if (n == name) return s;
    return std::nullopt;
}

// The comparisons are strict, so the edge itself is outside: with radius 5, the point (3, 4) from
// the centre gives 25 < 25, which is false. A hole of size 0 contains nothing.
bool MaskHole::Contains(Vector2 p) const {
    const Vector2 d = p - center;
    if (circle) return d.x * d.x + d.y * d.y < radius * radius;
    return std::abs(d.x) < halfSize.x && std::abs(d.y) < halfSize.y;
}

// The result is all or nothing: one bad field returns nullptr, even if earlier properties were
// already set. A missing "shader" means Default, and missing "properties" leave the material
// without parameters.
std::shared_ptr<Material> Material::FromJson(std::string name, std::string_view json, std::string* error) {
    auto fail = [&](const std::string& what) -> std::shared_ptr<Material> {
        if (error) *error = "material '" + name + "': " + what;
        return nullptr;
    };
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    MaterialShader shader = MaterialShader::Default;
    if (auto it = doc.find("shader"); it != doc.end()) {
        if (!it->is_string()) return fail("shader: not a text");
        auto s = MaterialShaderFromName(it->get<std::string>());
        if (!s) return fail("shader: unknown shader \"" + it->get<std::string>() + "\"");
        shader = *s;
    }
    // `name` is copied, not moved, because `fail` still uses it for errors in the properties
    // below.
    auto mat = std::make_shared<Material>(name, shader);
    if (auto it = doc.find("properties"); it != doc.end()) {
        if (!it->is_object()) return fail("properties: not an object");
        for (auto& [key, value] : it->items()) {
            if (value.is_number()) {
                mat->SetFloat(key, value.get<float>());
            } else if (value.is_array() && !value.empty() && value.size() <= 4 &&
                       std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
                // Starts at zero so that a short list is padded: [3, 7] becomes (3, 7, 0, 0).
                float c[4] = {0, 0, 0, 0};
                for (size_t i = 0; i < value.size(); ++i) c[i] = value[i].get<float>();
                mat->SetVector(key, {c[0], c[1], c[2], c[3]});
            } else {
                return fail("properties/" + key + ": not a number or a list of 1 to 4 numbers");
            }
        }
    }
    return mat;
}

const Material::Property* Material::Find(std::string_view name) const {
    for (const auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

// Finds the parameter or appends an empty one, so a name occurs only once. The reference holds
// only until the next new parameter, since growing the vector can move its entries.
Material::Property& Material::Slot(std::string_view name) {
    for (auto& p : properties_)
        if (p.name == name) return p;
    properties_.push_back({std::string(name), {}, false});
    return properties_.back();
}

void Material::SetFloat(std::string_view name, float value) {
    Property& p = Slot(name);
    // Replaces the whole vector, so setting a float over an earlier vector leaves none of its y, z
    // or w behind.
    p.value = {value, 0, 0, 0};
    p.isFloat = true;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const Property* p = Find(name);
    return p ? p->value.x : fallback;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    Property& p = Slot(name);
    p.value = value;
    p.isFloat = false;
}

Vector4 Material::GetVector(std::string_view name, Vector4 fallback) const {
    const Property* p = Find(name);
    return p ? p->value : fallback;
}

// A parameter set as the float 0.5 reads as (0.5, 0, 0, 0), a colour with alpha 0; the fallback
// applies only when the name is missing.
Color Material::GetColor(std::string_view name, Color fallback) const {
    const Property* p = Find(name);
    return p ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : fallback;
}

// Radius and half size are both filled in for either shape, and `circle` decides which one
// Contains uses. A missing parameter reads as 0, so a mask without a size has an empty hole.
std::optional<MaskHole> Material::Hole() const {
    if (!IsMask()) return std::nullopt;
    MaskHole h;
    h.circle = shader_ == MaterialShader::MaskCircle;
    h.center = GetVector("_Center").XY();
    h.radius = std::max(0.0f, GetFloat("_Radius"));
    const Vector2 size = GetVector("_RectangleSize").XY();
    h.halfSize = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    return h;
}

}  // namespace engine
