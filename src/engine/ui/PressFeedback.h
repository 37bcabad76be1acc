// How a plain button shows that it is held.
#pragma once

#include "engine/ui/TouchArea.h"
#include "engine/ui/WidgetTween.h"

namespace lark {

// `shown` is the area's object, or one that it lies in.
inline void ShrinkWhilePressed(TouchArea& area, SceneObject& shown) {
    area.onPress.Subscribe(&area, [&shown](bool down) { ScaleTween::Begin(shown, .08f, Vec3(down ? .94f : 1)); });
}

}  // namespace lark
