// The salon, and the button with which it and the town let the child choose a face.
#pragma once

#include "beauty/face/GameUISelectFaceButton.h"
#include "engine/scene/Catalog.h"
#include "engine/ui/Build.h"

namespace lark {

void RegisterRoleTemplates(Catalog& catalog);

// Its scene's UI needs an object tagged "SelectFace" on the screen layer.
Built<GameUISelectFaceButton> AddSelectFaceButton(SceneObject& parent, float size);

}  // namespace lark
