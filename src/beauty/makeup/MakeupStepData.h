// What the paint kit works with while one product is in use. The make-up scene owns it.
#pragma once

#include "beauty/paint/ZimoMakeupPattern.h"

namespace lark {

enum class MakeupStepType { LipGloss, Rouge, EyeShadow, LipStick, EyeLine, EyeBrow, FacePainting, Foundation };

// Gloss and lipstick share a layer, so that either replaces the other.
enum MakeupLayerId {
    LayerId_Foundation = 0,
    LayerId_LipGloss = 1,
    LayerId_LipStick = 1,
    LayerId_Rouge = 2,
    LayerId_EyeShadow = 3,
    LayerId_EyeLine = 4,
    LayerId_EyeBrow = 5,
    LayerId_FacePainting = 6,
};

struct MakeupStepData {
    MakeupStepType stepType = MakeupStepType::LipGloss;
    std::string stepName;
    int layerId = LayerId_Foundation;
    TextureRef brushMask, eraseMask, canvasMask, patternMask;
    ZimoMakeupPattern::FillMode patternFillMode = ZimoMakeupPattern::FillMode::CanvasArea;
};

}  // namespace lark
