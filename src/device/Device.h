// The phone's side of the game, on a desktop: every Java class, method and message that the game uses.
#pragma once

namespace lark {

void InstallDevice();

}  // namespace lark
