// What the buttons show, as names of sprites in their atlas.
#pragma once

#include <string>

namespace lark {

struct ZimoUIWidgetData {
    // Lets the data be destroyed through a pointer to this base.
    virtual ~ZimoUIWidgetData() = default;
    virtual bool HasContent() const = 0;
};

struct ZimoUISpriteButtonData : ZimoUIWidgetData {
    explicit ZimoUISpriteButtonData(std::string normal = {}, std::string selected = {})
        : normalSprite(std::move(normal)), selectedSprite(std::move(selected)) {}
    // Only the resting sprite counts; without a selected one the button can show a press by its
    // scale.
    bool HasContent() const override { return !normalSprite.empty(); }

    // AdoptTargetSprite fills an empty normalSprite from the target's sprite, while an empty
    // selectedSprite stays empty and leads to scaling.
    std::string normalSprite, selectedSprite;
};

// The inherited sprites are those of "on".
struct ZimoUISwitchSpriteButtonData : ZimoUISpriteButtonData {
    explicit ZimoUISwitchSpriteButtonData(std::string onNormal = {}, std::string onSelected = {},
                                          std::string offNormal = {}, std::string offSelected = {})
        : ZimoUISpriteButtonData(std::move(onNormal), std::move(onSelected)),
          offNormalSprite(std::move(offNormal)),
          offSelectedSprite(std::move(offSelected)) {}
    // Both resting looks are needed: with an on sprite but no off sprite this is false, though the
    // base would answer true.
    bool HasContent() const override { return !normalSprite.empty() && !offNormalSprite.empty(); }

    std::string offNormalSprite, offSelectedSprite;
};

struct ZimoUIFrameSpriteButtonData : ZimoUIWidgetData {
    explicit ZimoUIFrameSpriteButtonData(std::string icon = {}, std::string frameNormal = {},
                                         std::string frameSelected = {})
        : sprite(std::move(icon)),
          frameNormalSprite(std::move(frameNormal)),
          frameSelectedSprite(std::move(frameSelected)) {}
    // The frame names don't count here; without a frameSelectedSprite the button scales instead of
    // changing its frame.
    bool HasContent() const override { return !sprite.empty(); }

    std::string sprite, frameNormalSprite, frameSelectedSprite;
};

}  // namespace lark
