// A button of one sprite. While pressed it shows its selected sprite or, without one, grows.
#pragma once

#include "core/widgets/ZimoUIWidget.h"

namespace lark {

class ZimoUISpriteButton : public ZimoUISpriteWidget<ZimoUISpriteButtonData> {
public:
    bool isUsingScale = true;

    bool UsingScale();
    void SetPressed(bool pressed) override;
    void Init() override;
};

}  // namespace lark
