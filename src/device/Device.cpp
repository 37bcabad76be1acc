/*
 * Joins the application's events to what the desktop shows in place of a phone, and fills in the
 * Java side that the game calls. Links and the activity indicator are connected on every platform;
 * the Java classes are defined just when the application counts as Android.
 */
#include "device/Device.h"

#include "device/DeviceScreen.h"
#include "device/HandOver.h"
#include "device/Plugins.h"
#include "engine/system/Application.h"
#include "engine/system/Java.h"

namespace lark {
namespace {

// The subscriber that lasts as long as the world.
struct Phone : Tracked {};

}  // namespace

void InstallDevice() {
    Application& application = Shared<Application>();
    application.onOpenUrl.Subscribe(&Shared<Phone>(), OfferWebPage);
    application.onActivityIndicator.Subscribe(&Shared<Phone>(),
                                              [](bool busy) { DeviceScreen::Get().ShowActivity(busy); });
    if (!application.IsAndroid()) return;

    application.operatingSystem = "Android OS 13";
    Java& java = Shared<Java>();
    java.currentActivity = std::make_shared<JavaObject>("android.app.Activity");
    DefineNativeKit(java);
    DefineStudioPlugin(java);
    DefineShareIntent(java);
    DefinePermissions(java);
    DefinePublisher(java);
}

}  // namespace lark
