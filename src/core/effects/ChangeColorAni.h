// Marks an object whose clip changes its colour. It does nothing itself.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class ChangeColorAni : public Component {
public:
    void changeColor() {}
};

}  // namespace lark
