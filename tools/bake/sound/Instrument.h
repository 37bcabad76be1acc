// The instruments that a score can name, and where the General MIDI sound font keeps them.
#pragma once

#include <string_view>

namespace lark::bake {

struct Instrument {
    std::string_view name;
    int program = 0;
    int drumKey = 0;          // for a drum, its key in the kit that `program` selects
    float ringSeconds = 0;    // how long a struck or plucked note sounds on after its written end
    float mellowOctaves = 0;  // by which its treble filter is closed, to tame piercing overtones

    bool IsDrum() const { return drumKey != 0; }
};

const Instrument* FindInstrument(std::string_view name);

}  // namespace lark::bake
