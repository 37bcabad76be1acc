// The words in which templates and dialogs lay out their UI. Each Add… makes a child object with one main component:
//
//     SceneObject& corner = AddAnchor(root, Side::BottomRight);
//     AddSprite(corner, "common", "next").At(-80, 80).Depth(2).Touchable()
#pragma once

#include <concepts>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteWidget.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/TouchArea.h"

namespace lark {

// A component that has just been added, to be set up in a chain. It converts to the component, to its object and to a
// handle of either; `->` reaches the component's other fields.
template <class T>
class Built {
    static constexpr bool kIsWidget = std::derived_from<T, Widget>;
    static constexpr bool kIsLabel = std::same_as<T, Label>;

public:
    Built(T& component) : mComponent(&component) {}

    SceneObject& Object() const { return mComponent->Object(); }
    T& operator*() const { return *mComponent; }
    T* operator->() const { return mComponent; }
    operator T&() const { return *mComponent; }
    operator SceneObject&() const { return Object(); }
    operator Handle<T>() const { return mComponent; }
    operator Handle<SceneObject>() const { return Object(); }

    Built At(Vec2 position) const { return After(Object().SetLocalPosition({position, Object().LocalPosition().z})); }
    Built At(float x, float y) const { return At({x, y}); }
    Built Scale(float scale) const { return After(Object().SetLocalScale({scale, scale, 1})); }
    // Anticlockwise.
    Built Turn(float degrees) const { return After(Object().SetLocalEuler({0, 0, degrees})); }
    Built Named(std::string name) const { return After(Object().SetName(std::move(name))); }
    Built Tag(std::string tag) const { return After(Object().SetTag(std::move(tag))); }
    Built Hidden() const { return After(Object().SetActive(false)); }
    Built Depth(int depth) const { return After(mComponent->depth = depth); }

    // Over the widget, or over a rectangle of that size round the object's origin.
    Built Touchable() const { return After(Object().template GetOrAdd<TouchArea>()); }
    Built Touchable(Vec2 size) const {
        return After(Object().template GetOrAdd<TouchArea>().rect = Rect{-size.x / 2, -size.y / 2, size.x, size.y});
    }
    // Touchable, and a drag on it moves the scroll view above.
    Built Scrolls() const { return Touchable().After(Object().template GetOrAdd<DragScroll>()); }
    Built OnClick(std::function<void()> handler) const {
        Object().template GetOrAdd<TouchArea>().onClick.Subscribe(mComponent, std::move(handler));
        return *this;
    }

    // Adds another component to the object and goes on with that one.
    template <class U, class... Args>
    Built<U> Add(Args&&... args) const {
        return Object().template Add<U>(std::forward<Args>(args)...);
    }

    // clang-format off
    Built Size(Vec2 size) const requires kIsWidget { return After(mComponent->size = size); }
    Built Size(float width, float height) const requires kIsWidget { return Size({width, height}); }
    // These two keep the proportions.
    Built Width(float width) const requires kIsWidget { return Size(mComponent->size * width / mComponent->size.x); }
    Built Height(float height) const requires kIsWidget { return Size(mComponent->size * height / mComponent->size.y); }
    Built Pivot(Vec2 pivot) const requires kIsWidget { return After(mComponent->pivot = pivot); }
    Built Tint(Color color) const requires kIsWidget { return After(mComponent->color = color); }
    Built Stretched(Stretch::Mode mode = Stretch::Mode::Both) const requires kIsWidget {
        return After(Object().template GetOrAdd<Stretch>().mode = mode);
    }

    Built Aligned(Label::Align align) const requires kIsLabel { return After(mComponent->align = align); }
    Built Lines(int maxLines) const requires kIsLabel { return After(mComponent->maxLines = maxLines); }
    Built Outline(Color color, float width = 3) const requires kIsLabel {
        mComponent->outlineWidth = width;
        return After(mComponent->outlineColor = color);
    }
    // clang-format on

private:
    Built After(const auto& /*change*/) const { return *this; }

    T* mComponent;
};

// The points of the screen that an Anchor holds on to.
namespace Side {
inline const Vec2 TopLeft{-1, 1}, Top{0, 1}, TopRight{1, 1};
inline const Vec2 Left{-1, 0}, Center{0, 0}, Right{1, 0};
inline const Vec2 BottomLeft{-1, -1}, Bottom{0, -1}, BottomRight{1, -1};
}  // namespace Side

// Makes the object a UI of its own: a UiRoot on that layer, and a child "Camera" that draws the layer at that depth
// and takes its touches. UIs that show at once need different layers.
Built<UiRoot> MakeUiRoot(SceneObject& object, int layer = kUiLayer, float cameraDepth = 10);
// The same on a new child, "UI Root".
Built<UiRoot> AddUiRoot(SceneObject& parent, int layer = kUiLayer, float cameraDepth = 10);

Built<Panel> AddPanel(SceneObject& parent, std::string name, int depth = 0);
// The anchor sets its object's position: place things with the offset, or on children.
Built<Anchor> AddAnchor(SceneObject& parent, Vec2 side, Vec2 offset = {});
Built<Grid> AddGrid(SceneObject& parent, Vec2 cellSize, int columns = 0);

// A new widget lies one step in front of the nearest widget above it. A sprite or texture is named after what it shows
// and has that size.
Built<SpriteWidget> AddSprite(SceneObject& parent, AtlasRef atlas, const std::string& sprite);
Built<SpriteWidget> AddSprite(SceneObject& parent, const std::string& atlas, const std::string& sprite);
Built<SpriteWidget> AddSliced(SceneObject& parent, const std::string& atlas, const std::string& sprite, Vec2 size);
Built<TextureWidget> AddTexture(SceneObject& parent, TextureRef texture);
Built<TextureWidget> AddTexture(SceneObject& parent, const std::string& texture);
// AddLabel shows the text of a key in the chosen language; AddText shows the text as it is.
Built<Label> AddLabel(SceneObject& parent, const std::string& textKey, float fontSize, Vec2 size);
Built<Label> AddText(SceneObject& parent, std::string text, float fontSize, Vec2 size);

// A panel clipped to `size` round its origin, with a ScrollView. It can be dragged by its gaps, and by whatever inside
// it is marked Scrolls().
Built<Panel> AddScrollPanel(SceneObject& parent, std::string name, Vec2 size, ScrollView::Movement movement,
                            int depth = 1);

struct SliderLook {
    std::string atlas;
    std::string track;  // sliced, if it has a border
    std::string thumb;  // on the child "Thumb"
    std::string fill;   // optional, on the child "Fill"
    Vec2 size{300, 32};
    Slider::Direction direction = Slider::Direction::LeftToRight;
    int depth = 0;
};
Built<Slider> AddSlider(SceneObject& parent, std::string name, const SliderLook& look);

}  // namespace lark
