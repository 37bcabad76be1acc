// Echoes the events that the native side logs, on the plug-ins object.
#pragma once

#include "engine/scene/Component.h"
#include "publisher/support/QZPJson.h"

namespace lark {

class QZPFirebaseEchoAgent : public Component {
public:
    static void SetInstanceIdFirebase(const std::string& id);

    Event<const std::string&, const QZPValue&> FirebaseLogEvent;

protected:
    void OnCreate() override;

private:
    void CallFirebaseLogEvent(const std::string& text);
};

}  // namespace lark
