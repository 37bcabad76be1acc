// Something on the screen that a script names: a button by its id, an object by its name, or a pixel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/Words.h"
#include "engine/ui/TouchArea.h"

namespace lark {

struct Touchable {
    Handle<TouchArea> area;
    Rect rect;
    Vec2 point;  // where a press reaches it
};

// The touch areas that a press can reach now.
std::vector<Touchable> Touchables();

class Target {
public:
    explicit Target(Words& words);

    // Where to press it; none while it is absent or covered.
    std::optional<Vec2> Locate() const;
    std::string WhyNot() const;

private:
    enum class Kind { Button, Object, Point };

    bool Matches(const SceneObject& object) const;
    std::optional<Vec2> LocateInScene() const;

    Kind mKind = Kind::Point;
    std::string mName;
    Vec2 mPoint{0};
};

}  // namespace lark
