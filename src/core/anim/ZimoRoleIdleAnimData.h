// One clip of a character, with its sound and the things attached to it while it plays. Sets share these.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lark {

struct ZimoRoleIdleAnimAudioData {
    std::string AudioResourceName;
    bool AudioIsLoop = false;
};

struct ZimoRoleIdleAnimAppendContentData {
    struct Target {
        std::string animatedObject;
        std::vector<std::string> bones;  // each object of these names gets a copy
    };

    std::string ResourceName;  // of an object template
    std::vector<Target> AppendTargets;
};

struct ZimoRoleIdleAnimData {
    std::string AnimName;
    std::optional<ZimoRoleIdleAnimAudioData> AnimAudioData;
    std::optional<std::vector<ZimoRoleIdleAnimAppendContentData>> AppendContents;
};

using IdleAnimRef = std::shared_ptr<ZimoRoleIdleAnimData>;
using IdleAnimListRef = std::shared_ptr<std::vector<IdleAnimRef>>;

}  // namespace lark
