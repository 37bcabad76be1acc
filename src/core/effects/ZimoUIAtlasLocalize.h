// Gives its object's sprite the atlas that a text names in the chosen language.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class ZimoUIAtlasLocalize : public Component {
public:
    std::string key;

    void SetValue(const std::string& atlasName);
    void OnLocalize();

protected:
    void OnFirstFrame() override;
    void OnEnable() override;

private:
    bool mStarted = false;
};

}  // namespace lark
