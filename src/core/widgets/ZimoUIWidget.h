// The base of every button: it turns touches into two events and leaves the pressed look to whoever subscribes.
#pragma once

#include "core/widgets/ZimoUIWidgetData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/SpriteWidget.h"
#include "engine/ui/TouchArea.h"

namespace lark {

template <class T>
class ZimoUIWidget : public Component, public TouchListener {
public:
    Event<ZimoUIWidget&> onWidgetClicked;
    Event<ZimoUIWidget&, bool> onWidgetPressed;
    std::shared_ptr<T> contentData;  // Init makes one where none was given
    bool pixelSnap = true;           // a swapped-in sprite is shown at its own size

    void OnClick() override { onWidgetClicked(*this); }

    void OnPress(bool isDown) override {
        if (onWidgetPressed.HasSubscribers()) {
            onWidgetPressed(*this, isDown);
        } else if (!onWidgetClicked.HasSubscribers()) {
            SetPressed(isDown);
        }
    }

    virtual void SetPressed(bool pressed) = 0;
    virtual bool Pressed() const = 0;
    virtual void SetDepth(int depth) = 0;
    virtual int Depth() = 0;
    virtual void Init() {}
    virtual void Clean() {}

protected:
    void OnFirstFrame() override { Init(); }
    void OnDestroy() override { Clean(); }
};

// What the three sprite buttons share: a target sprite, and the two ways of looking pressed.
template <class T>
class ZimoUISpriteWidget : public ZimoUIWidget<T> {
public:
    Handle<SpriteWidget> target;
    Vec3 selectedScaleRatio{1.1f};

    virtual Handle<SpriteWidget> Target() {
        if (!target) target = this->Object().template GetInChildren<SpriteWidget>();
        return target;
    }

    // The resting scale, taken once.
    Vec3 Scale() {
        if (mScale == Vec3(0)) mScale = this->Object().LocalScale();
        return mScale;
    }

    bool Pressed() const override { return mIsPressed; }
    int Depth() override { return Target() ? target->depth : 0; }
    void SetDepth(int depth) override {
        if (Target()) target->depth = depth;
    }

protected:
    void ShowSprite(SpriteWidget& widget, const std::string& name) const {
        widget.spriteName = name;
        if (this->pixelSnap && !name.empty()) widget.MakePixelPerfect();
    }

    void ShowScale() { this->Object().SetLocalScale(mIsPressed ? Scale() * selectedScaleRatio : Scale()); }

    // Makes the content agree with the sprite that the template shows.
    void AdoptTargetSprite() {
        if (!this->contentData) this->contentData = std::make_shared<T>();
        if (!Target()) return;
        std::string& normal = this->contentData->normalSprite;
        if (normal.empty()) normal = target->spriteName;
        target->spriteName = normal;
    }

    bool mIsPressed = false;
    Vec3 mScale{0};
};

// What the events of each kind of button hand to their handlers.
using SpriteButtonWidget = ZimoUIWidget<ZimoUISpriteButtonData>;
using SwitchButtonWidget = ZimoUIWidget<ZimoUISwitchSpriteButtonData>;
using FrameButtonWidget = ZimoUIWidget<ZimoUIFrameSpriteButtonData>;

}  // namespace lark
