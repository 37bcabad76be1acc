// Fetches a dance chart from a path or a URL. It holds no state; the caller runs the routine on a component of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dance/chart/ZimoDanceButtonIndexData.h"
#include "engine/scene/Routine.h"

namespace lark {

class ZimoDanceDataManager {
public:
    using Chart = std::optional<ZimoDanceButtonIndexData>;

    // Calls back once, with none on any failure, unless the routine is stopped first.
    static Routine DownloadDanceData(std::string pUrl, std::function<void(Chart)> pEndAction);

    // Whether there is anything to dance to. If not, it warns in the receiver's name.
    static bool IsPlayable(const Chart& chart, std::string_view receiver);
};

}  // namespace lark
