/*
 * Builds the kit's buttons and places them in the corners of the screen. DressButton gives a
 * button its picture, touch area and sound, while the other functions start from AddIdButton and
 * add a second sprite, a label or a motion. The corner buttons each make a corner of their own
 * through AddCorner.
 */
#include "templates/kit/Buttons.h"

#include "engine/assets/Resources.h"
#include "engine/ui/ClickSound.h"
#include "templates/kit/Motion.h"

namespace lark {

void AddClickSound(SceneObject& touchable, const std::string& sound) {
    // A second call replaces the clip, so a caller can change the default sound afterwards.
    touchable.GetOrAdd<ClickSound>().clip = Load<AudioClip>(sound);
}

SpriteWidget& DressButton(SceneObject& button, const std::string& atlas, const std::string& sprite, Vec2 size) {
    const auto picture = AddSprite(button, atlas, sprite).Named("Sprite");
    // Zero keeps the sprite's own size. This must come before the touch area, which copies the
    // picture's rectangle as it is then.
    if (size != Vec2(0)) picture.Size(size);
    button.Add<TouchArea>().rect = picture->LocalRect();
    AddClickSound(button);
    return picture;
}

Built<GameUISwitchSpriteIDButton> AddSwitchButton(SceneObject& parent, GameButtonId id, const std::string& onSprite,
                                                  const std::string& offSprite, Vec2 size) {
    const auto button = AddIdButton<GameUISwitchSpriteIDButton>(parent, id, onSprite, kCommonAtlas, size);
    button->contentData = std::make_shared<ZimoUISwitchSpriteButtonData>(onSprite, "", offSprite, "");
    // A size of its own stays when the sprite changes.
    if (size != Vec2(0)) button->pixelSnap = false;
    return button;
}

Built<GameUISpriteIDButton> AddPillButton(SceneObject& parent, GameButtonId id, const std::string& icon,
                                          const std::string& textKey, const std::string& pill, float width) {
    const auto button = AddIdButton(parent, id, pill, kCommonAtlas, {width, 96});
    // Sliced, so that the ends keep their shape at any width.
    button->target->mode = SpriteWidget::Mode::Sliced;
    SceneObject& face = button->target->Object();
    AddSprite(face, kCommonAtlas, icon).Height(66).At(52 - width / 2, 3);
    // The label starts 92 from the left end and stops 28 before the right. At a width of 310 the
    // icon is at -103 and the label runs from -63 to 127. The width must be well over 120.
    AddLabel(face, textKey, 30, {width - 120, 64}).At(32, 3).Lines(2);
    return button;
}

SceneObject& AddCorner(SceneObject& ui, Vec2 side, int slot) {
    constexpr float kInset = 70, kPitch = 116;
    // The slot only counts sideways: with sides of 1 or -1, slots 0, 1 and 2 lie 70, 186 and 302
    // in from the edge.
    const auto corner = AddAnchor(ui, side, -side * Vec2(kInset + kPitch * float(slot), kInset)).Named("Corner");
    return corner.Add<Panel>().Depth(kCornerDepth);
}

Built<GameUISpriteIDButton> AddWayOn(SceneObject& parent, GameButtonId id) {
    const auto button = AddIdButton(parent, id, "next");
    // Only the picture breathes, so the touch area keeps its size.
    Breathe(button->target->Object());
    return button;
}

Built<GameUISpriteIDButton> AddNextButton(SceneObject& ui) {
    return AddWayOn(AddCorner(ui, Side::BottomRight), GameButtonId::Common_Next);
}

Built<GameUISpriteIDButton> AddBackButton(SceneObject& ui) {
    return AddIdButton(AddCorner(ui, Side::BottomLeft), GameButtonId::Common_Back, "back");
}

Built<GameUISpriteIDButton> AddMapButton(SceneObject& ui) {
    return AddIdButton(AddCorner(ui, Side::TopLeft), GameButtonId::Common_Map, "map");
}

// Takes the same corner and slot as the map button, so a scene can have one or the other.
Built<GameUISpriteIDButton> AddHomeButton(SceneObject& ui) {
    return AddIdButton(AddCorner(ui, Side::TopLeft), GameButtonId::Common_Home, "home");
}

}  // namespace lark
