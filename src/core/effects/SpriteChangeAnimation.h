// Loops numbered pictures on its object's texture widget: the resources <prefix>001, <prefix>002 and so on.
#pragma once

#include "engine/ui/TextureWidget.h"

namespace lark {

class SpriteChangeAnimation : public Component {
public:
    std::string mPrefix;
    int initIndex = 0, maxIndex = 0;  // counted from 0, both included
    int framesPerSecond = 0;
    bool mSnap = true;  // the widget takes each picture's size

    void ResetList();

protected:
    void OnEnable() override { ResetList(); }
    void OnFirstFrame() override { ResetList(); }
    void Update() override;

private:
    std::vector<TextureRef> mList;
    float mDelta = 0;
    size_t mIndex = 0;
};

}  // namespace lark
