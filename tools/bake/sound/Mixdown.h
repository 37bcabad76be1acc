// Turns a score into its finished sound.
#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/Signal.h"

namespace lark::bake {

// The result has the score's loudness unless its peaks forbid that, and a loop has exactly the score's length.
Signal MixDown(const Score& score);

}  // namespace lark::bake
