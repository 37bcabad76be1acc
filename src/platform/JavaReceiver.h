// The base of a component that talks to one Java plug-in and receives its messages. There is one of each class T, on a
// lasting object named T::kName. Off Android there is no plug-in, and every call answers null.
#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Application.h"
#include "engine/system/Java.h"

namespace lark {

template <class T>
class JavaReceiver : public Component {
public:
    static T& Instance() {
        Handle<T>& instance = Shared<Handle<T>>();
        if (instance) return *instance;

        SceneObject& object = CreateObject(T::kName);
        object.KeepAcrossLevels();
        instance = object.Add<T>();
        const JavaRef type = Shared<Application>().IsAndroid() ? Shared<Java>().Class(T::kJavaClass) : nullptr;
        if (type) instance->_plugin = type->Call("instance").Object();
        return *instance;
    }

protected:
    template <class... Args>
    static JavaValue CallPlugin(const std::string& method, Args&&... args) {
        const JavaRef plugin = Instance()._plugin;
        return plugin ? plugin->Call(method, std::forward<Args>(args)...) : JavaValue();
    }

private:
    JavaRef _plugin;
};

}  // namespace lark
