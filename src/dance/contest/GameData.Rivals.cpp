/*
 * Takes the NPC names from the contest, so both lists agree.
 */
#include "core/GameData.h"
#include "dance/contest/GameDanceSceneManager.h"

namespace lark {

void GameData::InitAwardSceneNpcNameInfo() { mCharacterNpcNames = GameDanceSceneManager::RivalNames(); }

}  // namespace lark
