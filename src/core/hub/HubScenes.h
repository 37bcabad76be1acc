// What the home scene and the map do alike.
#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace lark {

// Shows the texture, 1366 by 768, on the object named "BackGround". Without either, the template's picture stays.
void ShowHubPicture(const std::string& resourceName);

// Runs the action once a grown-up has passed the gate; at once where this build has none.
Routine BehindParentalGate(std::function<void()> action);

}  // namespace lark
