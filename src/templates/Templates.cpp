/*
 * Fills the catalog by handing it in turn to the registration functions of the game's parts, and
 * keeps nothing itself.
 */
#include "templates/Templates.h"
#include "templates/devtools/DeveloperLevels.h"

#include "engine/scene/Catalog.h"
#include "templates/dance/DanceTemplates.h"
#include "templates/dress/DressTemplates.h"
#include "templates/hub/HubTemplates.h"
#include "templates/main/MainTemplates.h"
#include "templates/makeup/MakeUpTemplates.h"
#include "templates/photo/PhotoTemplates.h"
#include "templates/publisher/PublisherTemplates.h"
#include "templates/role/RoleTemplates.h"
#include "templates/spa/SpaTemplates.h"

namespace lark {

// A new part joins with a call of its own in this list. Put it above the developer levels, since
// they rely on coming after the game's own levels.
void RegisterTemplates(Catalog& catalog) {
    RegisterMainLevels(catalog);
    RegisterCurtain(catalog);
    RegisterHubTemplates(catalog);
    RegisterRoleTemplates(catalog);
    RegisterScreenshotCapture(catalog);
    RegisterPhotoScene(catalog);
    RegisterMakeUp(catalog);
    RegisterMakeUpTools(catalog);
    RegisterDressTemplates(catalog);
    RegisterSpa(catalog);
    RegisterDanceTemplates(catalog);
    RegisterPublisherTemplates(catalog);

    // Last, so that the harnesses' scene button leads round to the game.
    RegisterDeveloperLevels(catalog);
}

}  // namespace lark
