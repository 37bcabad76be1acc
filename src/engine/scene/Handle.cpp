/*
 * Throws the EngineFault for a dereferenced empty Handle, with the place in its text.
 */
#include "engine/scene/Handle.h"

#include <string>

namespace lark {

void ThrowEmptyHandle(const char* where) { throw EngineFault(std::string("empty handle used: ") + where); }

}  // namespace lark
