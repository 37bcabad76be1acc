/*
 * Starts the engine, sets the window's icon, installs the device and the game's content, and then
 * loads the first level.
 */
#include "app/Game.h"

#include "device/Device.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Catalog.h"
#include "engine/scene/Levels.h"
#include "templates/Templates.h"

namespace lark {

Game::Game(const Options& options) : Engine(options.engine) {
    if (const TextureRef icon = options.engine.headless ? nullptr : Load<Texture>("app_icon"))
        SetWindowIcon(icon->Pixels());
    InstallDevice();
    // Registers the levels too, so it must precede the loads below.
    RegisterTemplates(Shared<Catalog>());
    if (options.level.empty()) {
        Levels::Load(0);
    } else {
        Levels::Load(options.level);
    }
}

}  // namespace lark
