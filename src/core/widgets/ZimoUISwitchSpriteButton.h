// A button with an on and an off look. Whoever hears its click switches it.
#pragma once

#include "core/widgets/ZimoUIWidget.h"

namespace lark {

class ZimoUISwitchSpriteButton : public ZimoUISpriteWidget<ZimoUISwitchSpriteButtonData> {
public:
    bool isOn = true;

    bool UsingScale();
    void SetPressed(bool pressed) override;
    void Init() override;
    virtual void SetIsOn(bool on);
    virtual bool IsOn() const { return isOn; }

private:
    const std::string& SpriteFor(bool pressed) const;
};

}  // namespace lark
