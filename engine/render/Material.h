#pragma once
// Materials: a shader kind and named parameters (floats and 4-vectors; a colour is a 4-vector
// r, g, b, a). The shader kinds are the looks the game uses; the sdl backend draws each of them
// with the plain 2D renderer (CPU-made texture variants and a CPU-made hole mask), the null
// backend only records the material's name.
//
//   Default        the texture times the colour
//   Grey           the texture made grey (luminance), times the colour: greyed-out icons
//   ChapterLock    grey and darkened: the icons of locked chapters
//   MaskCircle     the colour everywhere outside a circle: centre "_Center" (x, y), radius "_Radius"
//   MaskRectangle  the colour everywhere outside a rectangle: centre "_Center", half size
//                  "_RectangleSize" (x, y)
// The mask parameters are in the local units of the graphic drawn with the material (the draw
// call names that space with its local rectangle).
//
// JSON form (the ".mat" assets):
//   {"shader": "MaskCircle", "properties": {"_Radius": 3000, "_Center": [0, 0, 0, 0]}}
// A number is a float, an array of 1 to 4 numbers a vector (missing components are 0).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

enum class MaterialShader { Default, Grey, ChapterLock, MaskCircle, MaskRectangle };

std::string_view MaterialShaderName(MaterialShader shader);
std::optional<MaterialShader> MaterialShaderFromName(std::string_view name);

// The darkened region of a mask material, in the graphic's local units.
struct MaskHole {
    bool circle = true;
    Vector2 center;
    float radius = 0.0f;  // circle
    Vector2 halfSize;     // rectangle
    // Whether a local point lies inside the hole (not darkened).
    bool Contains(Vector2 p) const;
};

class Material {
public:
    Material(std::string name, MaterialShader shader) : name_(std::move(name)), shader_(shader) {}

    static std::shared_ptr<Material> Create(std::string name, MaterialShader shader) {
        return std::make_shared<Material>(std::move(name), shader);
    }
    // nullptr with `error` naming the material and the field when the JSON is not a material.
    static std::shared_ptr<Material> FromJson(std::string name, std::string_view json, std::string* error);
    // A copy with its own parameters (for a graphic that changes its material's values).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return name_; }
    MaterialShader Shader() const { return shader_; }
    void SetShader(MaterialShader shader) { shader_ = shader; }
    bool IsMask() const { return shader_ == MaterialShader::MaskCircle || shader_ == MaterialShader::MaskRectangle; }

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    void SetFloat(std::string_view name, float value);
    // A vector parameter answers its x.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetVector(std::string_view name, Vector4 value);
    // A float parameter answers (value, 0, 0, 0).
    Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const;
    void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;

    // The hole of a mask material from "_Center", "_Radius" and "_RectangleSize"; nothing for
    // other shaders. Negative sizes count as 0 (all darkened).
    std::optional<MaskHole> Hole() const;

private:
    struct Property {
        std::string name;
        Vector4 value;
        bool isFloat = false;
    };
    const Property* Find(std::string_view name) const;
    Property& Slot(std::string_view name);

    std::string name_;
    MaterialShader shader_;
    std::vector<Property> properties_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
