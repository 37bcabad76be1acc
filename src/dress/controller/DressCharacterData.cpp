/*
 * Sets up the state of one character: a random first skin, her root bone, an idle-animation player
 * and a shadow that follows that bone. The bone is looked up before the shadow is made, since the
 * shadow takes it over.
 */
#include "dress/controller/DressCharacterData.h"

#include "core/anim/ZimoRoleIdleAnimationPlayer.h"
#include "core/anim/ZimoSceneObjectShadow.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "engine/render/Renderer.h"

namespace lark {
namespace {

// Searches the direct children only. One with a renderer is passed over, so a mesh that shares the
// bone's name is not taken for it.
Handle<SceneObject> FindRootBone(const SceneObject& character, const std::string& name) {
    if (name.empty()) return {};
    for (const auto& child : character.Children()) {
        if (child->Name() == name && !child->Get<Renderer>()) return child;
    }
    return {};
}

}  // namespace

DressCharacterData::DressCharacterData(const Handle<SceneObject>& pCharacterTrans, const std::string& pRootBoneName,
                                       const TemplateRef& pShadowObjectPrefab)
    : characterTrans(pCharacterTrans),
      currSkinItemData(ZimoDressAssetManager::SharedManager().DressRandomInitSkinItemData()) {
    // Without a character only the skin is set.
    if (!characterTrans) return;
    characterRootBoneTrans = FindRootBone(*characterTrans, pRootBoneName);
    characterAnimPlayer = characterTrans->GetOrAdd<ZimoRoleIdleAnimationPlayer>();
    if (!pShadowObjectPrefab) return;

    SceneObject& shadow = pShadowObjectPrefab->Instantiate(characterTrans);
    characterShadow = shadow.GetOrAdd<ZimoSceneObjectShadow>();
    // Empty when no root bone was found.
    characterShadow->followingRootTrans = characterRootBoneTrans;
    // There is nothing to cast it until she is dressed.
    if (const auto renderer = shadow.Get<Renderer>()) renderer->SetEnabled(false);
}

}  // namespace lark
