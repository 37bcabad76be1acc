/*
 * Assembles UI from child objects: each function adds its component, fills in the fields and
 * returns it as a Built, a thin pointer for chaining further settings. Sprites, textures and
 * labels all start in AddWidget, which picks their depth. The larger pieces are put together from
 * the smaller: a scroll panel from a panel, a slider from a sliced track and sprites.
 */
#include "engine/ui/Build.h"

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"

namespace lark {
namespace {

// Either side of the UI's plane, in the world: room for a figure that stands among the widgets.
constexpr float kUiCameraReach = 10;

template <class T>
T& AddWidget(SceneObject& parent, std::string name) {
    // Read once, when the widget is made: under a widget of depth 4 it gets 5, with none above it
    // 0. A later change to the depth above is not passed on.
    const Handle<Widget> behind = parent.GetInParents<Widget>();
    T& widget = parent.AddChild(std::move(name)).Add<T>();
    widget.depth = behind ? behind->depth + 1 : 0;
    return widget;
}

}  // namespace

Built<UiRoot> MakeUiRoot(SceneObject& object, int layer, float cameraDepth) {
    // Makes kUiHeight UI units measure 2 units in the space of the root's parent.
    object.SetLayerOfTree(layer).SetLocalScale(Vec3(2 / kUiHeight));
    Camera& camera = object.AddChild("Camera").Add<Camera>();
    camera.orthographic = true;
    // A negative near plane, which an orthographic view allows, takes in what stands behind the
    // camera too.
    camera.nearClip = -kUiCameraReach;
    camera.farClip = kUiCameraReach;
    camera.depth = cameraDepth;
    camera.cullingMask = MaskOf(layer);
    camera.Object().Add<UiCamera>();
    return object.Add<UiRoot>();
}

Built<UiRoot> AddUiRoot(SceneObject& parent, int layer, float cameraDepth) {
    return MakeUiRoot(parent.AddChild("UI Root"), layer, cameraDepth);
}

Built<Panel> AddPanel(SceneObject& parent, std::string name, int depth) {
    return Built(parent.AddChild(std::move(name)).Add<Panel>()).Depth(depth);
}

Built<Anchor> AddAnchor(SceneObject& parent, Vec2 side, Vec2 offset) {
    Anchor& anchor = parent.AddChild("Anchor").Add<Anchor>();
    anchor.side = side;
    anchor.offset = offset;
    // Applied at once, so whoever goes on to build beneath it finds the object already in its
    // place.
    anchor.Apply();
    return anchor;
}

Built<Grid> AddGrid(SceneObject& parent, Vec2 cellSize, int columns) {
    Grid& grid = parent.AddChild("Grid").Add<Grid>();
    grid.cellSize = cellSize;
    grid.maxPerLine = columns;
    return grid;
}

Built<SpriteWidget> AddSprite(SceneObject& parent, AtlasRef atlas, const std::string& sprite) {
    auto& widget = AddWidget<SpriteWidget>(parent, sprite);
    widget.atlas = std::move(atlas);
    widget.spriteName = sprite;
    // Comes last, because the size it sets is that of the sprite chosen above.
    widget.MakePixelPerfect();
    return widget;
}

Built<SpriteWidget> AddSprite(SceneObject& parent, const std::string& atlas, const std::string& sprite) {
    return AddSprite(parent, Load<Atlas>(atlas), sprite);
}

Built<SpriteWidget> AddSliced(SceneObject& parent, const std::string& atlas, const std::string& sprite, Vec2 size) {
    // Replaces the sprite's own size, which AddSprite has just set.
    const auto widget = AddSprite(parent, atlas, sprite).Size(size);
    widget->mode = SpriteWidget::Mode::Sliced;
    return widget;
}

Built<TextureWidget> AddTexture(SceneObject& parent, TextureRef texture) {
    // The name is taken before the texture is moved away.
    auto& widget = AddWidget<TextureWidget>(parent, texture ? texture->Name() : "Texture");
    widget.texture = std::move(texture);
    widget.MakePixelPerfect();
    return widget;
}

Built<TextureWidget> AddTexture(SceneObject& parent, const std::string& texture) {
    // Renamed to the name that was asked for, which holds even when no texture was loaded.
    return AddTexture(parent, Load<Texture>(texture)).Named(texture);
}

Built<Label> AddLabel(SceneObject& parent, const std::string& textKey, float fontSize, Vec2 size) {
    // Starts with an empty text and leaves the words to the key.
    const auto label = AddText(parent, {}, fontSize, size);
    label->textKey = textKey;
    return label;
}

Built<Label> AddText(SceneObject& parent, std::string text, float fontSize, Vec2 size) {
    auto& label = AddWidget<Label>(parent, "Label");
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.size = size;
    return label;
}

Built<Panel> AddScrollPanel(SceneObject& parent, std::string name, Vec2 size, ScrollView::Movement movement,
                            int depth) {
    const auto panel = AddPanel(parent, std::move(name), depth).Scrolls();
    // Centred on the origin: a size of 400 by 300 gives a rectangle that starts at -200, -150.
    panel->clip = Rect{-size.x / 2, -size.y / 2, size.x, size.y};
    panel.Add<ScrollView>()->movement = movement;
    return panel;
}

Built<Slider> AddSlider(SceneObject& parent, std::string name, const SliderLook& look) {
    using Direction = Slider::Direction;
    const auto track = AddSliced(parent, look.atlas, look.track, look.size).Named(std::move(name)).Depth(look.depth);
    const auto slider = track.Touchable().Add<Slider>();
    slider->direction = look.direction;
    // Two steps in front of the track, which leaves the step between them to the fill; that one
    // gets its depth from AddWidget.
    slider->thumb = AddSprite(track, look.atlas, look.thumb).Named("Thumb").Depth(look.depth + 2).Touchable().Object();
    // The larger of track and thumb on each axis: a 300 by 32 track with a 48 by 48 thumb is
    // touched over 300 by 48. This needs the thumb's size, so it follows the thumb's creation and
    // resizes the touch area that the track already has.
    const Vec2 reach = glm::max(look.size, slider->thumb->Get<Widget>()->size);
    track.Touchable(reach);
    if (!look.fill.empty()) {
        const bool upright = look.direction == Direction::BottomToTop || look.direction == Direction::TopToBottom;
        const auto fill = AddSprite(track, look.atlas, look.fill).Named("Fill").Size(look.size);
        fill->mode = upright ? SpriteWidget::Mode::FilledVertical : SpriteWidget::Mode::FilledHorizontal;
        // Left to right and bottom to top use the fill mode as it is; the two opposite directions
        // flip it.
        fill->invertFill = look.direction == Direction::RightToLeft || look.direction == Direction::TopToBottom;
        slider->fill = *fill;
    }
    return slider;
}

}  // namespace lark
