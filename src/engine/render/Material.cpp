/*
 * Keeps a material's values in a list searched by name, with the shader's defaults behind it for
 * vectors. Colours and floats are stored as vectors too, so their getters and setters all go
 * through GetVector and SetVector. Names are not checked against the shader, and values stay when
 * the shader is changed.
 */
#include "engine/render/Material.h"

#include "engine/assets/Model.h"
#include "engine/assets/Resources.h"

namespace lark {

Material::Material(std::shared_ptr<Shader> shader) {
    // Goes first, because the name is read from mShader.
    SetShader(std::move(shader));
    SetName(mShader->Name());
}

MaterialRef Material::Make(const std::string& shaderName, TextureRef mainTexture) {
    std::shared_ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader) {
        Shared<Resources>().ReportMissing("shader " + shaderName);
        // Should this one be missing as well, SetShader falls back to Shader::Plain.
        shader = Shader::Find(Shader::kUnlit);
    }
    auto material = std::make_shared<Material>(std::move(shader));
    if (mainTexture) material->SetMainTexture(std::move(mainTexture));
    return material;
}

MaterialRef Material::Make(const MaterialRecipe& recipe) {
    MaterialRef material = Make(recipe.shader);
    for (const auto& [name, color] : recipe.colors) material->SetColor(name, color);
    for (const auto& [name, number] : recipe.floats) material->SetFloat(name, number);
    for (const auto& [name, resource] : recipe.textures) material->SetTexture(name, Load<Texture>(resource));
    return material;
}

const std::shared_ptr<Shader>& Material::GetShader() const { return mShader; }
// Null is replaced, since HasProperty, GetVector and Queue use mShader without a check.
void Material::SetShader(std::shared_ptr<Shader> shader) { mShader = shader ? std::move(shader) : Shader::Plain(); }

bool Material::HasProperty(std::string_view name) const { return mShader->FindProperty(name) != nullptr; }

Vec4 Material::GetVector(std::string_view name) const {
    // An entry hides the shader's default even if only its texture was set; its vector then reads
    // as zeros.
    if (const Value* value = Find(name)) return value->vector;
    const Shader::Property* property = mShader->FindProperty(name);
    return property ? property->initial : Vec4(0);
}

TextureRef Material::GetTexture(std::string_view name) const {
    const Value* value = Find(name);
    // Textures have no default to fall back on: an unset one is null.
    return value ? value->texture : nullptr;
}

Color Material::GetColor(std::string_view name) const { return Color::From(GetVector(name)); }
float Material::GetFloat(std::string_view name) const { return GetVector(name).x; }

void Material::SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
void Material::SetVector(std::string_view name, Vec4 value) { FindOrAdd(name).vector = value; }
// The number fills all four components, and GetFloat reads the first.
void Material::SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
void Material::SetTexture(std::string_view name, TextureRef value) { FindOrAdd(name).texture = std::move(value); }

Vec2 Material::MainTextureOffset() const {
    const Vec4 placement = GetVector(Shader::kTilingAndOffset);
    return {placement.z, placement.w};
}

void Material::SetMainTextureOffset(Vec2 offset) {
    // The vector holds the scale in x and y and the offset in z and w, so each setter reads back
    // the other half. Offset (.5, 0) on (2, 2, 0, 0) gives (2, 2, .5, 0).
    SetVector(Shader::kTilingAndOffset, {Vec2(GetVector(Shader::kTilingAndOffset)), offset});
}

void Material::SetMainTextureScale(Vec2 scale) { SetVector(Shader::kTilingAndOffset, {scale, MainTextureOffset()}); }

// Without a queue of its own, the material follows its current shader's, even after SetShader.
int Material::Queue() const { return mQueue.value_or(mShader->queue); }
void Material::SetQueue(int queue) { mQueue = queue; }

const Material::Value* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(mValues, name, &Value::name);
    return found == mValues.end() ? nullptr : &*found;
}

Material::Value& Material::FindOrAdd(std::string_view name) {
    const auto found = std::ranges::find(mValues, name, &Value::name);
    // The reference lasts only until another name is added, which may move the list.
    return found == mValues.end() ? mValues.emplace_back(Value{std::string(name)}) : *found;
}

}  // namespace lark
