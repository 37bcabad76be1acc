// A piece of behaviour on a SceneObject, which owns it. Made with SceneObject::Add.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shared.h"
#include "engine/scene/Time.h"

namespace lark {

// Writes one animated property: a number is x, a vector xyz, a colour xyzw.
using PropertySetter = std::function<void(Vec4)>;

class Component : public Tracked {
public:
    // Not yet usable in a constructor.
    SceneObject& Object() const { return *mObject; }
    const std::string& Name() const { return mObject->Name(); }

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return mRunning; }

    // Takes effect at the end of the frame.
    void Destroy();

    // Runs the routine up to its first wait. It stops when this is destroyed or its object is deactivated, but not
    // when this is merely disabled. On an inactive object nothing starts.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    // Handles a message of that name, from SceneObject::SendMessage, a clip's event or the Java side.
    void Answer(std::string message, std::function<void(const std::string& text)> handler);
    void Answer(std::string message, std::function<void()> handler);

    // The setter of a property that clips can animate; none when this has no such property.
    virtual PropertySetter FindProperty(std::string_view name) { return {}; }

protected:
    // At once, active or not; in a template, after all its objects are built and their fields set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first per-frame step.
    virtual void OnFirstFrame() {}
    virtual void Update() {}
    // After all per-frame steps, routines, tweens and clips.
    virtual void LateUpdate() {}
    // Immediate-mode drawing through Gui, every frame.
    virtual void OnGui() {}
    virtual void OnDisable() {}
    // Handles to everything that is destroyed along with this still work here.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    struct MessageHandler {
        std::string message;
        std::function<void(const std::string&)> handler;
    };

    void Create();
    void RefreshRunning();
    void Retire();

    SceneObject* mObject = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mRetired = false;
    int mStepSlot = -1;  // its place in the world's list of running components
    std::vector<RoutineHandle> mRoutines;
    std::vector<MessageHandler> mMessageHandlers;
};

}  // namespace lark
