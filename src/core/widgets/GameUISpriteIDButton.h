// The buttons that tell a scene what they mean through a GameButtonId.
#pragma once

#include "core/widgets/GameButtonId.h"
#include "core/widgets/ZimoUISpriteButton.h"
#include "core/widgets/ZimoUISwitchSpriteButton.h"

namespace lark {

class GameUISpriteIDButton : public ZimoUISpriteButton, public IGameUIButtonIdentifier {
public:
    GameButtonId buttonId = GameButtonId::None;
    GameButtonId ButtonId() const override { return buttonId; }
};

class GameUISwitchSpriteIDButton : public ZimoUISwitchSpriteButton, public IGameUIButtonIdentifier {
public:
    GameButtonId buttonId = GameButtonId::None;
    GameButtonId ButtonId() const override { return buttonId; }
};

// None for a widget that carries no id.
inline GameButtonId ButtonIdOf(const Component& widget) {
    const auto* identifier = dynamic_cast<const IGameUIButtonIdentifier*>(&widget);
    return identifier ? identifier->ButtonId() : GameButtonId::None;
}

}  // namespace lark
