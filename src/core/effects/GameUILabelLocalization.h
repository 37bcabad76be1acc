// Sets its object's label, once, to a key's text in the chosen language.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace lark {

class GameUILabelLocalization : public Component {
public:
    std::string mTextTitleStr;

protected:
    void OnFirstFrame() override { Object().Get<Label>()->text = Localize(mTextTitleStr); }
};

}  // namespace lark
