// Which of a treatment's places on the face are done. The spa owns one for each thing to do there.
#pragma once

#include <string>
#include <vector>

#include "engine/system/Log.h"

namespace lark {

class MarksResult {
public:
    explicit MarksResult(size_t length) : marksResults(length) {}

    void SomeFinished(size_t position) { marksResults.at(position) = true; }
    void AllReset() { marksResults.assign(marksResults.size(), false); }
    // With `reset`, a full set starts afresh.
    bool AllFinished(bool reset) {
        std::string text;
        for (const bool done : marksResults) {
            if (!done) return false;
            text += "True , ";
        }
        Log::Warning("{}", text);
        if (reset) AllReset();
        return true;
    }

    std::vector<bool> marksResults;
};

}  // namespace lark
