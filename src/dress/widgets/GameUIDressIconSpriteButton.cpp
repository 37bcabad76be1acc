/*
 * Finds a cell's frame and badge sprites by name and shows them according to its selected and new
 * flags.
 */
#include "dress/widgets/GameUIDressIconSpriteButton.h"

#include "engine/system/Text.h"

namespace lark {
namespace {

void Show(const Handle<SpriteWidget>& sprite, bool shown) {
    if (sprite) sprite->Object().SetActive(shown);
}

}  // namespace

void GameUIDressIconSpriteButton::Init() {
    ZimoUISpriteButton::Init();
    FindSprites();
    // Flags set before the sprites were found are applied now, so this has to follow FindSprites.
    SetSelected(mIsSelected);
    SetIsNew(mIsNew);
}

void GameUIDressIconSpriteButton::FindSprites() {
    const std::pair<const char*, Handle<SpriteWidget>&> rules[] = {
        {"select", selectTarget}, {"default", unselectTarget}, {"new", newTarget}};
    // Hidden sprites count too, since Show switches their whole objects off.
    for (const auto& sprite : Object().GetAllInChildren<SpriteWidget>(Inactive::Include)) {
        if (sprite == target) continue;
        const std::string name = LowerCase(sprite->Name());
        for (const auto& [word, field] : rules) {
            // A field that is already set is left alone, and a name with several of the words goes
            // to the first that is free.
            if (field || name.find(word) == name.npos) continue;
            field = sprite;
            break;
        }
    }
}

void GameUIDressIconSpriteButton::SetDepth(int depth) {
    ZimoUISpriteButton::SetDepth(depth);
    // At depth 10 the frames lie at 9 and the badge at 13.
    if (selectTarget) selectTarget->depth = depth - 1;
    if (unselectTarget) unselectTarget->depth = depth - 1;
    if (newTarget) newTarget->depth = depth + 3;
}

void GameUIDressIconSpriteButton::SetSelected(bool selected) {
    mIsSelected = selected;
    Show(selectTarget, selected);
    Show(unselectTarget, !selected);
}

void GameUIDressIconSpriteButton::SetIsNew(bool isNew) {
    mIsNew = isNew;
    Show(newTarget, isNew);
}

}  // namespace lark
