/*
 * Assembles popups and their ribbons from the kit's sliced sprites, labels and buttons. Places on
 * a card are worked out from half its size, so they follow its edges whatever its measure.
 */
#include "templates/kit/Popups.h"

#include "templates/kit/Motion.h"

namespace lark {

Built<SpriteWidget> MakeCard(SceneObject& popup, Vec2 size) {
    popup.SetLayer(kScreenLayer).GetOrAdd<Panel>().depth = kPopupDepth;
    return AddSliced(popup, kCommonAtlas, "popup", size).Named("Card").Touchable();
}

Built<SpriteWidget> MakePopup(SceneObject& popup, Vec2 size) {
    const auto card = MakeCard(popup, size);
    // MakeBouncing finds the card by this name, so the card must be made first.
    MakeBouncing(popup, "Card");
    return card;
}

Built<GameUISpriteIDButton> AddCloseButton(Built<SpriteWidget> card, GameButtonId id) {
    // On a card of 800 by 600 the button lies at (366, 266), 34 units in from both edges.
    return AddIdButton(card, id, "close", kCommonAtlas, Vec2(96)).At(card->size / 2.f - 34.f);
}

Built<GameUISpriteIDButton> AddWayOnButton(Built<SpriteWidget> card, GameButtonId id) {
    // On the same card this gives (360, -260). It replaces the place AddWayOn chose.
    return AddWayOn(card, id).At(card->size.x / 2 - 40, 40 - card->size.y / 2);
}

Built<Label> AddTitle(Built<SpriteWidget> card, const std::string& textKey) {
    // The ribbon leaves 170 units of the card's width free, up to a limit: a card 600 wide gets
    // 430, and from 730 on it stays at 560.
    return AddBanner(card, textKey, {0, card->size.y / 2 - 16}, std::min(card->size.x - 170, 560.f));
}

Built<Label> AddBanner(SceneObject& parent, const std::string& textKey, Vec2 position, float width) {
    // The text is 150 units narrower than the ribbon, which keeps it off the ends, so `width` must
    // be well above 150.
    const auto banner = AddSliced(parent, kCommonAtlas, "banner", {width, 96}).At(position);
    return AddLabel(banner, textKey, 34, {width - 150, 52}).At(0, 8).Lines(1);
}

Built<Label> AddCaption(SceneObject& parent, const std::string& textKey, float fontSize, Vec2 size) {
    return AddLabel(parent, textKey, fontSize, size).Tint(Palette::Plum);
}

}  // namespace lark
