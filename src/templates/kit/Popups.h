// The framed cards that lie over the screen mask, wherever in the UI their objects are.
#pragma once

#include "templates/kit/Buttons.h"

namespace lark {

// Makes the object a popup and gives its child "Card", on which the contents go. Touches stop at the card.
Built<SpriteWidget> MakeCard(SceneObject& popup, Vec2 size);
// The same with a transition player on the object: the card is hidden until it bounces in.
Built<SpriteWidget> MakePopup(SceneObject& popup, Vec2 size);

// On the card's top right corner.
Built<GameUISpriteIDButton> AddCloseButton(Built<SpriteWidget> card, GameButtonId id = GameButtonId::Common_Close);
// The way on, on the card's bottom right corner. Leave that corner free of other things.
Built<GameUISpriteIDButton> AddWayOnButton(Built<SpriteWidget> card, GameButtonId id);
// A ribbon over the card's top edge.
Built<Label> AddTitle(Built<SpriteWidget> card, const std::string& textKey);
// A ribbon anywhere.
Built<Label> AddBanner(SceneObject& parent, const std::string& textKey, Vec2 position, float width);
// Plum text, for light ground.
Built<Label> AddCaption(SceneObject& parent, const std::string& textKey, float fontSize, Vec2 size);

}  // namespace lark
