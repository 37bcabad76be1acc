// What one character wears and is about to wear. The dress controller owns it.
#pragma once

#include <map>
#include <optional>

#include "dress/assets/ZimoOneToNObjectHolder.h"
#include "dress/catalogue/ZimoDressItemData.h"
#include "engine/scene/ObjectTemplate.h"

namespace lark {

class SkinnedMeshRenderer;
class ZimoRoleIdleAnimationPlayer;
class ZimoSceneObjectShadow;

// By item name. An additional item has the renderer of the main item that it lies on.
using DressRenderers = OrderedMap<std::string, Handle<SkinnedMeshRenderer>>;
// By shader and model asset: the main item that has this material, and the additional items on it.
using DressHolders = std::map<std::string, ZimoOneToNObjectHolder<std::string>>;

struct DressCharacterData {
    // Nobody's.
    DressCharacterData() = default;
    // Draws a skin, and gives the character an idle-animation player and a shadow.
    DressCharacterData(const Handle<SceneObject>& pCharacterTrans, const std::string& pRootBoneName,
                       const TemplateRef& pShadowObjectPrefab);

    Handle<SceneObject> characterTrans;
    Handle<SceneObject> characterRootBoneTrans;
    Handle<ZimoRoleIdleAnimationPlayer> characterAnimPlayer;
    Handle<ZimoSceneObjectShadow> characterShadow;

    DressStyleItems currStyleItemDatas;
    ZimoDressSkinCategoryItemData* currSkinItemData = nullptr;
    DressHolders currMainAdditionalItemMaps;
    DressStyleItems willAddedStyleItemDatas;
    DressStyleItems willRemovedStyleItemDatas;
    ZimoDressSkinCategoryItemData* willSwitchedSkinItemData = nullptr;
    DressStyleItems willSwitchedSkinStyleItemDatas;
    DressRenderers dressedSytleItemLinkedRenderers;
    // The colour of her hair when it was last taken off, which a hood's own fringe takes while it hides her hair.
    std::optional<Color> hairColor;

    // By item name and place among its material descriptions: the skin that the description is applied for. An item
    // without variants for a new skin keeps the old one's textures, and must give those back.
    std::map<std::pair<std::string, size_t>, std::string> appliedSkinNames;
};

}  // namespace lark
