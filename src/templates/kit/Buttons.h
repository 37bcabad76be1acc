// The game's buttons. Each is an object named after its id, which grows while pressed and clicks, with its picture on
// the child "Sprite": animate that child, and the place to touch stays still.
#pragma once

#include "core/widgets/GameUISpriteIDButton.h"
#include "engine/ui/Build.h"
#include "templates/kit/Stage.h"

namespace lark {

void AddClickSound(SceneObject& touchable, const std::string& sound = "sfx_click");

// Gives a button's object its picture, touch area and sound. Without a size, the sprite has its own.
SpriteWidget& DressButton(SceneObject& button, const std::string& atlas, const std::string& sprite,
                          Vec2 size = Vec2(0));

template <class Button = GameUISpriteIDButton>
Built<Button> AddIdButton(SceneObject& parent, GameButtonId id, const std::string& sprite,
                          const std::string& atlas = kCommonAtlas, Vec2 size = Vec2(0)) {
    SceneObject& object = parent.AddChild(std::string(NameOf(id)));
    SpriteWidget& picture = DressButton(object, atlas, sprite, size);
    Button& button = object.Add<Button>();
    button.buttonId = id;
    button.target = picture;
    return button;
}

Built<GameUISwitchSpriteIDButton> AddSwitchButton(SceneObject& parent, GameButtonId id, const std::string& onSprite,
                                                  const std::string& offSprite, Vec2 size = Vec2(0));

// A wide button with an icon of the common atlas and a word. The pill is "pill", "pill_teal" or "pill_violet".
Built<GameUISpriteIDButton> AddPillButton(SceneObject& parent, GameButtonId id, const std::string& icon,
                                          const std::string& textKey, const std::string& pill = "pill",
                                          float width = 300);

// The place of a round button in a corner of the screen, over the scene's other panels. Further slots lie beside it,
// towards the middle.
SceneObject& AddCorner(SceneObject& ui, Vec2 side, int slot = 0);

// The way on is always the same arrow: in a scene at the bottom right of the screen, in a popup at the bottom right
// corner of its card. The way back is at the bottom left and the way out at the top left.
Built<GameUISpriteIDButton> AddWayOn(SceneObject& parent, GameButtonId id);
Built<GameUISpriteIDButton> AddNextButton(SceneObject& ui);
Built<GameUISpriteIDButton> AddBackButton(SceneObject& ui);
Built<GameUISpriteIDButton> AddMapButton(SceneObject& ui);
Built<GameUISpriteIDButton> AddHomeButton(SceneObject& ui);

}  // namespace lark
