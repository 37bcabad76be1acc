// The components that place the UI on any screen.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class Camera;

inline constexpr float kUiHeight = 768;

// Scales its object so that an orthographic camera of size 1 sees kUiHeight of its units.
class UiRoot : public Component {
public:
    // In UI units.
    static Vec2 ScreenSize();

protected:
    void OnCreate() override;
};

// Does its work on its first frame and in every frame's layout.
class LayoutComponent : public Component {
public:
    virtual void Apply() = 0;

protected:
    void OnEnable() override;
    void OnFirstFrame() override { Apply(); }
    void OnDisable() override;

    // That of the UiRoot above, or else the first that draws the object's layer.
    Handle<Camera> ViewingCamera();

private:
    Handle<Camera> mRootCamera;
};

// Keeps its object at a point of the screen, as the camera of its layer sees it, plus an offset in local units.
class Anchor : public LayoutComponent {
public:
    Vec2 side{0};  // (-1, -1) is the bottom left corner, (1, 1) the top right
    Vec2 offset{0};

    void Apply() override;

protected:
    void OnCreate() override { Apply(); }
};

// Keeps the widget on its object as large as the screen.
class Stretch : public LayoutComponent {
public:
    enum class Mode { Both, Width, Height, Cover };  // Cover keeps the widget's proportions

    Mode mode = Mode::Both;

    void Apply() override;
};

// Lays its active children out in cells, rightward and downward from its origin, on its first frame and when asked.
class Grid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0;  // 0: one line
    Vec2 cellSize{100};
    bool sortByName = false;
    bool centered = false;

    void Reposition();
    // At this frame's layout.
    void RepositionLater();

protected:
    void OnFirstFrame() override { Reposition(); }
};

}  // namespace lark
