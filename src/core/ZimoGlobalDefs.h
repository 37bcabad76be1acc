// The global sound switch, and small helpers that every scene uses.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"

namespace lark {

class Camera;
class TextureWidget;

class ZimoGlobalDefs {
public:
    static constexpr const char* ResourceName_TextureWhite = "texture_fade_white";

    // Whatever makes a sound asks this first. Players change it through GameMainController::SetMusicIsOn.
    static bool Settings_MusicIsOn();
    static void SetSettings_MusicIsOn(bool on);

    // Frees the assets that nobody holds. A request made while another runs is dropped. One made during play keeps the
    // freed memory for what comes next, since giving it back would stall a frame; a scene switch gives it back.
    static Routine CleanUnusedAssets(Resources::FreedMemory freed = Resources::FreedMemory::GivenBack);

    // Where the camera's ray through the point reaches that world z.
    static Vec3 GetWorldPos(const Camera& camera, Vec2 screenPos, float z);
    static Vec3 GetWorldPosFromViewport(const Camera& camera, Vec2 viewportPos, float z);
    static Handle<SceneObject> PickObject(const Camera& camera, Vec2 screenPos, LayerMask layerMask);
    static Handle<SceneObject> PickObjectFromViewport(const Camera& camera, Vec2 viewportPos, LayerMask layerMask);

    // Crops the texture about its centre so that it fills the widget without distortion.
    static void NormalizeUITextureUVRect(TextureWidget& widget, bool useParentScale);
    static void AdjustTransformToFillCameraViewArea(SceneObject& object, const Camera& camera, float distance,
                                                    float fillRatio);

    // A copy of the template, or an empty object, at the parent's origin and on its layer.
    static SceneObject& AddChild(const Handle<SceneObject>& parent, const std::string& name, const TemplateRef& prefab);
    static SceneObject& AddChild(const Handle<SceneObject>& parent, const TemplateRef& prefab);

    template <class T>
    static Handle<T> FindInParents(const Handle<SceneObject>& object) {
        return object ? object->GetInParents<T>() : Handle<T>();
    }

    // Into -180..180, both included.
    static float WrapAngle(float degrees);
    static bool IsSameSign(float a, float b);
    static Routine EaseUITexture(Handle<TextureWidget> widget, float duration, bool easingIn);

    // An effect that belongs to no object. Silent while the sound is switched off.
    static void PlaySound(const std::string& name, float volume = 1);
    // Switches every click sound on or below the object, inactive ones included.
    static void EnableClickSounds(const Handle<SceneObject>& root, bool enabled);
};

}  // namespace lark
