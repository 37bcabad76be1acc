// A shader with values for its properties, by name. Copying one gives an independent material.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace lark {

struct MaterialRecipe;

class Material : public Asset {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // A missing shader is reported, and a plain one stands in.
    static std::shared_ptr<Material> Make(const std::string& shaderName, TextureRef mainTexture = {});
    static std::shared_ptr<Material> Make(const MaterialRecipe& recipe);

    const std::shared_ptr<Shader>& GetShader() const;
    void SetShader(std::shared_ptr<Shader> shader);

    // Whether the shader declares it. A property that was never set reads as the shader's default.
    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    TextureRef GetTexture(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    void SetFloat(std::string_view name, float value);
    void SetTexture(std::string_view name, TextureRef value);

    // "_Color" and "_MainTex".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    TextureRef MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TextureRef value) { SetTexture("_MainTex", std::move(value)); }
    Vec2 MainTextureOffset() const;
    void SetMainTextureOffset(Vec2 offset);
    void SetMainTextureScale(Vec2 scale);

    // In place of the shader's.
    int Queue() const;
    void SetQueue(int queue);

private:
    struct Value {
        std::string name;
        Vec4 vector{0};
        TextureRef texture;
    };

    const Value* Find(std::string_view name) const;
    Value& FindOrAdd(std::string_view name);

    std::shared_ptr<Shader> mShader;
    std::vector<Value> mValues;
    std::optional<int> mQueue;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace lark
