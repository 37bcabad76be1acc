// The home scene, the town with its popups, and the choice of a dance place.
#pragma once

#include "templates/kit/Buttons.h"
#include "templates/kit/Scenes.h"

namespace lark {

void RegisterHubTemplates(Catalog& catalog);

// Between the files of this folder.
void RegisterHome(Catalog& catalog);
void RegisterMap(Catalog& catalog);
void RegisterRateUs(Catalog& catalog);
void RegisterSelectPlace(Catalog& catalog);
// "BackGround", which the scene fills, between the two wings that carry that picture on to wide screens.
void AddHubPicture(SceneObject& parent, const std::string& picture);

}  // namespace lark
