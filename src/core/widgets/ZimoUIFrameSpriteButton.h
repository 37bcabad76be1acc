// An icon in a frame. A press changes the frame, or else the scale, and never the icon.
#pragma once

#include "core/widgets/ZimoUIWidget.h"

namespace lark {

class ZimoUIFrameSpriteButton : public ZimoUISpriteWidget<ZimoUIFrameSpriteButtonData> {
public:
    Handle<SpriteWidget> frameTarget;

    // Where unset, the frame is the object's own sprite or one named "frame", and the icon the first other one.
    Handle<SpriteWidget> Target() override;
    Handle<SpriteWidget> FrameTarget();

    bool UsingScale();
    void SetPressed(bool pressed) override;
    void SetDepth(int depth) override;
    int Depth() override;
    void Init() override;

private:
    void FindSprites();
};

}  // namespace lark
