// Encodes sound as Ogg Vorbis. The same sound always gives the same bytes.
#pragma once

#include <string>

#include "bake/sound/Signal.h"

namespace lark::bake {

// A mono file holds the left side.
std::string EncodeOgg(const Signal& signal, bool isStereo);

}  // namespace lark::bake
