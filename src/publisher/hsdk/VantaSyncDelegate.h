// The proxy by which the Java side calls the hub and waits for its answer. It is to be called on the main thread.
#pragma once

#include "engine/system/Java.h"

namespace lark {

class VantaSyncDelegate : public JavaObject {
public:
    VantaSyncDelegate();

    static void sendSyncMessage(const std::string& methodName, const std::string& message);
    // A text, or null.
    static JavaValue sendSyncMessageWithReturn(const std::string& methodName, const std::string& message);
};

}  // namespace lark
