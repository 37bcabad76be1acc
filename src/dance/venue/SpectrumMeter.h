// A row of lamp columns that rise and fall with the music, from the lowest notes to the highest. A venue holds it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/SpriteWidget.h"

namespace lark {

class SpectrumMeter : public Component {
public:
    struct Band {
        std::vector<Handle<SpriteWidget>> columns;  // filled vertically
        float level = 0;
        float peak = 0;  // the loudest that it has lately been, which fills the column
    };

    Handle<AudioSource> source;
    std::vector<Band> bands;
    int lampsPerColumn = 8;

protected:
    void Update() override;
};

}  // namespace lark
