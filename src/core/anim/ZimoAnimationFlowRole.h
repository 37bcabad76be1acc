// One character or prop with its root bone and its animator, as scenes and flows keep them.
#pragma once

#include "engine/anim/Animator.h"

namespace lark {

struct ZimoAnimationFlowRole {
    ZimoAnimationFlowRole(SceneObject& role, std::string_view rootBoneName)
        : mRoleObj(role), mRoleBone(role.Find(rootBoneName)), mRoleAnim(role.Get<Animator>()) {}

    const Handle<SceneObject>& RoleObject() const { return mRoleObj; }
    const Handle<SceneObject>& RoleBone() const { return mRoleBone; }
    const Handle<Animator>& RoleAnimation() const { return mRoleAnim; }

    Handle<SceneObject> mRoleObj;
    Handle<SceneObject> mRoleBone;
    Handle<Animator> mRoleAnim;
};

}  // namespace lark
