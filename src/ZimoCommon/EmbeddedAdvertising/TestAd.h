// For developers: runs the house ads from the local test index, and opens an app's page when its billboard is touched.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class TestAd : public Component {
protected:
    void OnFirstFrame() override;
    void Update() override;
};

}  // namespace lark
