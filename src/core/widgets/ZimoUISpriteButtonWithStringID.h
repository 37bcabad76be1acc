// The buttons whose identity is a text.
#pragma once

#include "core/widgets/ZimoUISpriteButton.h"
#include "core/widgets/ZimoUISwitchSpriteButton.h"

namespace lark {

class IZimoUIStringIdentifier {
public:
    virtual ~IZimoUIStringIdentifier() = default;
    virtual void SetStringIdentifier(std::string id) = 0;
    virtual const std::string& StringIdentifier() const = 0;
};

// Adds the text id to whichever button it derives from, so that both kinds share one body and can
// be reached through the same interface.
template <class Button>
class WithStringId : public Button, public IZimoUIStringIdentifier {
public:
    std::string stringId;

    void SetStringIdentifier(std::string id) override { stringId = std::move(id); }
    // Refers to the button's own string, so it changes with the next SetStringIdentifier and must
    // not be kept beyond the button's life.
    const std::string& StringIdentifier() const override { return stringId; }
};

class ZimoUISpriteButtonWithStringID : public WithStringId<ZimoUISpriteButton> {};
class ZimoUISwitchSpriteButtonWithStringID : public WithStringId<ZimoUISwitchSpriteButton> {};

}  // namespace lark
