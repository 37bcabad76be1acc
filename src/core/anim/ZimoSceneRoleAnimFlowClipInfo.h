// The description of a scripted flow: what the roles play, and how the camera and its focus travel meanwhile.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Math.h"
#include "engine/system/Random.h"

namespace lark {

struct ZimoSceneRoleAnimFlowFollowInfoBase {
    virtual ~ZimoSceneRoleAnimFlowFollowInfoBase() = default;
};

using FollowInfoRef = std::shared_ptr<ZimoSceneRoleAnimFlowFollowInfoBase>;

struct ZimoSceneRoleAnimFlowFollowInfoByPath : ZimoSceneRoleAnimFlowFollowInfoBase {
    ZimoSceneRoleAnimFlowFollowInfoByPath(std::string path, Ease ease)
        : FollowPath(std::move(path)), FollowEasyType(ease) {}

    std::string FollowPath;  // the name of a TweenPath
    Ease FollowEasyType;
};

// It is always the role's root bone that is followed.
struct ZimoSceneRoleAnimFlowFollowInfoByRole : ZimoSceneRoleAnimFlowFollowInfoBase {
    ZimoSceneRoleAnimFlowFollowInfoByRole(std::string role, Vec3 offset, bool isLocal)
        : FollowRole(std::move(role)), FollowOffset(offset), IsLocal(isLocal) {}

    std::string FollowRole;
    Vec3 FollowOffset;
    bool IsLocal;  // carried by the bone, turns included
};

// One step, in which every role plays at most one clip.
struct ZimoSceneRoleAnimClipInfo {
    std::vector<std::string> Animations;  // by role; empty for one that keeps still
    FollowInfoRef FocusFollowInfo;
    float Length = 0;  // at least
};

struct ZimoSceneRoleAnimFlowClipInfo {
    int RoleAnimationRandomPlayCount() const { return Random::Int(mRoleAnimPlayCountMin, mRoleAnimPlayCountMax + 1); }

    std::vector<ZimoSceneRoleAnimClipInfo> RoleAnimationInfos;  // the steps to draw from
    std::vector<FollowInfoRef> CameraFollowInfos;
    int mRoleAnimPlayCountMin = 1, mRoleAnimPlayCountMax = 1;
};

using AnimFlow = std::vector<ZimoSceneRoleAnimFlowClipInfo>;

}  // namespace lark
