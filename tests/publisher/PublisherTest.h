// A world with the device and the templates, in which a test can change the publisher's configuration.
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "device/Device.h"
#include "engine/scene/Catalog.h"
#include "engine/system/Files.h"
#include "engine/ui/TouchArea.h"
#include "publisher/HSDKMgr.h"
#include "publisher/ZimoAdRewardController.h"
#include "publisher/hsdk/HsdkEventSystem.h"
#include "support/WorldTest.h"
#include "templates/Templates.h"

namespace lark {

// Points the world at a twin of the shipped data in `folder`, whose configuration has the patch merged in.
inline void PatchConfiguration(const std::filesystem::path& folder, const std::string& patch) {
    namespace fs = std::filesystem;
    // The shipped folder is read and linked to, never written; what a test changes lives in its
    // own folder.
    const fs::path shipped = Paths::ShippedData(), data = folder / "data";
    for (const fs::path below : {"", "streaming"}) {
        // False means that the folder exists, as on a second Boot in the same test. Its links are
        // kept and just the configuration is written anew.
        if (!fs::create_directories(data / below)) break;
        for (const auto& entry : fs::directory_iterator(shipped / below)) {
            const fs::path name = entry.path().filename();
            // These two are not linked: streaming must be a real folder of the twin and the
            // configuration a real file, or writing to them could reach the shipped data.
            if (name != "streaming" && name != "hsdk_google.json") fs::create_symlink(entry, data / below / name);
        }
    }
    // Starts from the shipped file and not from the last patched one, so patches of successive
    // boots do not add up.
    auto config = nlohmann::ordered_json::parse(*ReadFile(shipped / "streaming/hsdk_google.json"));
    // Objects merge key by key, other values replace what was there, and null removes a key.
    config.merge_patch(nlohmann::ordered_json::parse(patch));
    WriteFile(data / "streaming/hsdk_google.json", config.dump());
    Shared<Paths>().data = data;
}

class PublisherTest : public WorldTest, public Tracked {
protected:
    // The data path is patched first, so the device is installed with the configuration of the
    // test in place.
    void Boot(const std::string& patch = "{}") {
        PatchConfiguration(home.Path(), patch);
        InstallDevice();
        RegisterTemplates(Shared<Catalog>());
    }

    // Up to an open gate.
    void Start(const std::string& patch = "{}") {
        Boot(patch);
        ZimoAdRewardController::SharedController().InitAdReward();
        RunFor(.5f);
    }

    static HsdkEventSystem& Hub() { return *HsdkEventSystem::Instance(); }
    static HSDKMgr& Manager() { return HSDKMgr::Instance(); }
    static void ToDelegates(const char* message, const std::string& text = {}) {
        EXPECT_TRUE(FindObject("QZPluginsGameObject")->SendMessage(message, text)) << message;
    }
    static void Click(const char* path) {
        FindObject(path)->Get<TouchArea>()->onClick();
        RunFor(.3f);
    }

    // Notes the event in `heard`, with its arguments.
    template <class... Args>
    void Listen(Event<Args...>& event, std::string name) {
        event.Subscribe(this, [this, name](Args... args) {
            // Joins name and arguments with spaces: an event named "in" that carries false is
            // noted as "in 0".
            std::ostringstream line;
            ((line << name), ..., (line << ' ' << args));
            heard.push_back(line.str());
        });
    }
    Action Note(std::string name) {
        return [this, name] { heard.push_back(name); };
    }
    // Hands over what was noted and leaves the list empty, so a check covers what came since the
    // last one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

}  // namespace lark
