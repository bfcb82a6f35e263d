/*
 * Builds materials, keeps their shader parameters in a small list searched by name, and decides
 * which materials can share a draw call. Shaders are interned by source, so comparing two `Shader`
 * pointers compares their sources.
 */
#include "engine/render/material.h"

#include <map>
#include <tuple>

namespace {

// Setting a name again replaces its value in place, even with one of another type, so names stay
// unique in the list.
Material& SetParameter(Material& material, std::string_view name, auto value) {
    const auto found = std::ranges::find(material.parameters, name, &Material::Parameter::name);
    if (found == material.parameters.end()) {
        material.parameters.push_back({std::string(name), value});
    } else {
        found->value = value;
    }
    return material;
}

// The type must match too: a `Vec2` read as a float gives `zero`.
template <class T>
T GetParameter(const Material& material, std::string_view name, T zero) {
    const auto found = std::ranges::find(material.parameters, name, &Material::Parameter::name);
    return found != material.parameters.end() && std::holds_alternative<T>(found->value) ? std::get<T>(found->value)
                                                                                         : zero;
}

}  // namespace

const Shader* Shader::FromSource(std::string_view glsl) {
    // Map entries stay where they are as others are added, so the pointers handed out remain
    // valid.
    static std::map<std::string, Shader> shaders;
    return &shaders.try_emplace(std::string(glsl), Shader{std::string(glsl)}).first->second;
}

std::shared_ptr<Material> Material::Lit(Color color, float gloss) {
    return std::make_shared<Material>(Material{.color = color, .gloss = gloss});
}

std::shared_ptr<Material> Material::Unlit(Color color, Blend blend) {
    return std::make_shared<Material>(Material{.color = color, .blend = blend, .lit = false});
}

std::shared_ptr<Material> Material::Custom(const Shader* shader) {
    return std::make_shared<Material>(Material{.shader = shader, .lit = false});
}

Material& Material::Set(std::string_view name, float value) {
    return SetParameter(*this, name, value);
}
Material& Material::Set(std::string_view name, Vec2 value) {
    return SetParameter(*this, name, value);
}
Material& Material::Set(std::string_view name, Color value) {
    return SetParameter(*this, name, value);
}
float Material::GetFloat(std::string_view name) const {
    return GetParameter(*this, name, 0.0f);
}
Color Material::GetColor(std::string_view name) const {
    return GetParameter(*this, name, kClear);
}

bool Material::DrawsLike(const Material& other) const {
    const auto state = [](const Material& m) {
        return std::tie(m.blend, m.shader, m.depthTest, m.texture, m.textureScale, m.textureOffset, m.emission, m.gloss,
                        m.lit, m.fogged, m.receivesShadows, m.twoSided);
    };
    // `color` and `queue` are left out of the state on purpose of sharing calls. Parameters count
    // only with a shader, and are compared in order: the same values first set in another order do
    // not match.
    return this == &other || (state(*this) == state(other) && (!shader || parameters == other.parameters));
}
