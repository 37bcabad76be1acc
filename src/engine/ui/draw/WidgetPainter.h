// Adds the widgets to what each camera draws. Shared; the first widget brings it into being.
#pragma once

#include "engine/scene/Handle.h"

namespace lark {

class WidgetPainter : public Tracked {
public:
    WidgetPainter();
};

}  // namespace lark
