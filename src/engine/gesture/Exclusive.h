// Adds a recognizer that answers to exactly that many fingers.
#pragma once

#include "engine/gesture/Gestures.h"

namespace lark {

template <class Recognizer>
Recognizer& AddExclusive(SceneObject& host, int fingers) {
    Recognizer& recognizer = host.Add<Recognizer>();
    recognizer.requiredFingerCount = fingers;
    recognizer.exclusive = true;
    return recognizer;
}

}  // namespace lark
