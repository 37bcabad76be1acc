// A sound. A short one is decoded once; a long one is streamed while it plays.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace lark {

class AudioClip : public Asset {
public:
    static std::shared_ptr<AudioClip> LoadResource(const std::string& name);
    // Ogg or WAV. A malformed sound is logged and gives none.
    static std::shared_ptr<AudioClip> FromBytes(std::string bytes, std::string name);

    float Length() const;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace lark
