/*
 * After the last picture the loop wraps to picture 0, not to StartFarme; a start outside the list
 * ends it at once.
 */
#include "core/effects/SpriteAnimation.h"

namespace lark {

Routine SpriteAnimation::Loop() {
    for (size_t frame = StartFarme; frame < m_Sprites.size(); frame = frame + 1 < m_Sprites.size() ? frame + 1 : 0) {
        Object().Get<TextureWidget>()->texture = m_Sprites[frame];
        co_await Seconds(timeDuration);
    }
}

}  // namespace lark
