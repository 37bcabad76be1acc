#include "app/Game.h"

#include "device/Device.h"
#include "engine/scene/Catalog.h"
#include "engine/scene/Levels.h"
#include "templates/Templates.h"

namespace lark {

Game::Game(const Options& options) : Engine(options.engine) {
    InstallDevice();
    RegisterTemplates(Shared<Catalog>());
    if (options.level.empty()) {
        Levels::Load(0);
    } else {
        Levels::Load(options.level);
    }
}

}  // namespace lark
