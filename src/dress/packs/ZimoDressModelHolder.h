// The main asset of a model bundle: a skinned mesh to copy, and the bones to bind it to. Its reference owns it.
#pragma once

#include "dress/packs/ZimoDressItemInfos.h"
#include "engine/scene/ObjectTemplate.h"

namespace lark {

class ZimoDressModelHolder {
public:
    static constexpr const char* kTypeName = "ZimoCommon.DressOrganization.ZimoDressModelHolder";

    // None when the asset is no model holder, or holds no mesh.
    static std::shared_ptr<ZimoDressModelHolder> FromAsset(const Asset& asset);

    TemplateRef model;  // with a SkinnedMeshRenderer on its root
    DressNames boneNames;
};

}  // namespace lark
