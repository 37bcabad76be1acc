// Pictures that lie on the face.
#pragma once

#include "bake/wardrobe/Design.h"

namespace lark::bake {

// `body` is in face units, with y up, and the picture covers the whole face texture.
inline Picture FacePicture(const std::string& body) {
    return Drawn(1024, 1024, "0 0 1024 1024",
                 R"svg(<g transform="translate(566 479) scale(-1.3889 -1.1494)">)svg" + body + "</g>");
}

}  // namespace lark::bake
