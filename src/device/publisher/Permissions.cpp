// The phone's runtime permissions: asked in a dialog and remembered. A refused one can be asked again.
#include <fmt/format.h>

#include <thread>

#include "device/DeviceScreen.h"
#include "device/Plugins.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/system/Java.h"
#include "engine/system/Preferences.h"
#include "engine/system/Text.h"
#include "engine/ui/Localization.h"

namespace lark {
namespace {

enum Standing { kNeverAsked, kGranted, kRefused };

// One answer holds for a whole group, whose name is also that of its picture and texts.
constexpr std::pair<std::string_view, const char*> kGroups[] = {
    {"android.permission.CAMERA", "permission_camera"},
    {"android.permission.READ_EXTERNAL_STORAGE", "permission_pictures"},
    {"android.permission.WRITE_EXTERNAL_STORAGE", "permission_pictures"},
};

// Empty for a permission that this device does not have.
std::string GroupOf(const std::string& permission) {
    for (const auto& [name, group] : kGroups) {
        if (name == permission) return group;
    }
    return {};
}

int StandingOf(const std::string& permission) { return Shared<Preferences>().GetInt("device." + GroupOf(permission)); }

struct Request {
    JavaRef delegate;
    std::vector<std::string> permissions;
    std::set<std::string> askedGroups;
};

// As on a phone the answer comes on another thread. The frame waits for it, so it neither outlives its receivers nor
// arrives at a different moment from one run to the next.
void Answer(const Request& request) {
    std::vector<std::string> pairs;
    for (const std::string& name : request.permissions)
        pairs.push_back(fmt::format("{};{}", name, StandingOf(name) == kGranted));
    std::thread([&] {
        request.delegate->Call("OnRequestPermissionsResult", fmt::to_string(fmt::join(pairs, ";")));
    }).join();
}

void AskNext(Request request) {
    for (const std::string& name : request.permissions) {
        const std::string group = GroupOf(name);
        if (group.empty() || StandingOf(name) == kGranted || !request.askedGroups.insert(group).second) continue;
        const auto choose = [&](Standing standing) {
            return [=] {
                Shared<Preferences>().SetInt("device." + group, standing);
                AskNext(request);
            };
        };
        return DeviceScreen::Get().Show({.name = "Permission",
                                         .title = Localize(group + "_title"),
                                         .text = Localize(group + "_text"),
                                         .picture = Load<Texture>(group),
                                         .buttons = {{"Allow", Localize("permission_allow"), choose(kGranted)},
                                                     {"Deny", Localize("permission_deny"), choose(kRefused)}},
                                         .onCancelled = choose(kRefused)});
    }
    World::Current().Mail()->Post([request] { Answer(request); });
}

JavaRef NewPermissions(const JavaArgs& args) {
    const JavaRef delegate = args[1].Object();
    if (!delegate) return nullptr;
    auto object = std::make_shared<JavaObject>("AndroidPermissionsWrapper");
    object->Define("checkSelfPermission", [](const JavaArgs& a) { return StandingOf(a[0].String()) == kGranted; })
        .Define("shouldShowRequestPermissionRationale",
                [](const JavaArgs& a) { return StandingOf(a[0].String()) == kRefused; })
        .Define("requestPermissions", [delegate](const JavaArgs& a) {
            AskNext({delegate, SplitAt(a[0].String(), ';')});
        });
    return object;
}

}  // namespace

void DefinePermissions(Java& java) {
    java.DefineClass("com.drovane.hubsdk.vanta.VantaAndroidPermissionsDelegate")
        .Define(Java::kConstructor,
                [](const JavaArgs&) { return std::make_shared<JavaObject>("VantaAndroidPermissionsDelegate"); });
    java.DefineClass("com.drovane.hubsdk.core.utils.permissions.AndroidPermissionsWrapper")
        .Define(Java::kConstructor, NewPermissions);
}

}  // namespace lark
