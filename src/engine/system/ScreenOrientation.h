// Which way up the device and its screen are. Shared. A desktop never turns, so there both stay as they start.
#pragma once

namespace lark {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight };

struct Orientation {
    ScreenOrientation device = ScreenOrientation::LandscapeLeft;
    ScreenOrientation screen = ScreenOrientation::LandscapeLeft;
};

}  // namespace lark
