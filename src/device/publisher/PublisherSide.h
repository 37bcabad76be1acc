// The publisher's native side, local only: its configuration, its sessions and the card that is up. Shared.
// docs/publisher.md describes the configuration.
#pragma once

#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/system/Java.h"

namespace lark {

class PublisherSide : public Tracked {
public:
    using Json = nlohmann::json;

    // Begins a session, and from the next frame on reports to the game what is ready.
    void Setup();
    void Configure(const std::string& text);

    // The member at a path such as "/banners/card"; null when there is none.
    const Json& Setting(const std::string& path) const;
    std::string Text(const std::string& path) const;
    bool Flag(const std::string& path) const { return Setting(path) == true; }
    // The name of the card that a placement shows; empty when it has none.
    std::string CardOf(const std::string& location) const;
    bool HasInterstitials() const;

    // The service manager's object for that getter, made on first use.
    JavaObject& Service(const std::string& getter);
    const JavaRef& ServiceManager() const { return mServiceManager; }
    static int SessionNumber();

    // False for an unknown card, and while another is up.
    bool CanShow(const std::string& card) const;
    bool ShowCard(const std::string& card, std::function<void()> onClosed);
    bool CloseCard();
    bool IsShowingCard() const { return bool(mCard); }

    // To the delegates on the plug-ins object, in the next frame.
    static void Tell(const char* message, std::string text = {});
    static void TellJson(const char* message, const Json& object);

private:
    void BeginSession();
    void ReportUnits() const;
    void RunOpeningAd();
    void OnPause(bool paused);
    void CardClosed();

    Json mConfig;
    JavaRef mServiceManager = std::make_shared<JavaObject>("QZPServiceManager");
    std::map<std::string, JavaRef> mServices;
    std::optional<std::time_t> mPausedAt;
    Handle<SceneObject> mCard;
    std::function<void()> mOnCardClosed;
};

// Each defines its share of the service manager's objects, or of the Java classes.
void DefineAdUnits(PublisherSide& side);
void DefineAnalytics(PublisherSide& side);
void DefinePlayerServices(PublisherSide& side);
void DefineJavaUtilities(Java& java);

}  // namespace lark
