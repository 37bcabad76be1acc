// The publisher's SDK. Until its services are connected, it has no popup that the back key could close.
#pragma once

#include "engine/scene/Shared.h"

namespace lark {

class HSDKMgr {
public:
    static HSDKMgr& Instance() { return Shared<HSDKMgr>(); }

    bool OnBackPressed() { return false; }
};

}  // namespace lark
