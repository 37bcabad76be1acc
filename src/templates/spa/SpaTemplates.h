// The spa's templates, and what their files share. Positions are UI units from the middle of the screen.
#pragma once

#include "engine/scene/Catalog.h"

namespace lark {

class GameSpaSceneManager;

inline constexpr const char* kSpaToolAtlas = "spa_tools";
// Between her eyes.
inline const Vec2 kSpaFace{-57, -50};

void RegisterSpa(Catalog& catalog);

// The shower's root, in the main level.
void AddNozzleRoot(SceneObject& stage);
void RegisterNozzle(Catalog& catalog);
void RegisterSpaSigns(Catalog& catalog);
void EquipSpaEffects(GameSpaSceneManager& spa);
// A hand that shows a child who hesitates what to pick up.
void AddSpaHint(SceneObject& ui);

}  // namespace lark
