// Loading the Catalog's levels. A load takes place at the start of the next frame, and a level of several steps takes
// one more frame for each further step.
#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace lark::Levels {

enum class Mode {
    Replace,   // destroys every root object that is not kept across levels
    Additive,  // adds the level's objects to those there are
};

// An unknown level is logged and answers false.
bool Load(const std::string& name, Mode mode = Mode::Replace);
bool Load(int index, Mode mode = Mode::Replace);

bool IsLoading();
// Waits until every level asked for is there.
Wait Loaded();

// The last level loaded in place of another: empty and -1 before the first.
const std::string& CurrentName();
int CurrentIndex();
int Count();

}  // namespace lark::Levels
