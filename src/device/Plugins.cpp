/*
 * Defines Java classes through which the game reaches the device: alerts, toasts, mail, the album,
 * sharing and event logging. The methods unpack their Java arguments and mostly pass them on to
 * DeviceScreen, the gallery or the HandOver functions. Results that depend on the player come back
 * later as mail messages, addressed to NativeKit or ZimoCommonAndroid. The share intent works
 * differently: the game fills in Java objects field by field, and StartChooser reads them back
 * once the activity is started.
 */
#include "device/Plugins.h"

#include "device/DeviceScreen.h"
#include "device/Gallery.h"
#include "device/HandOver.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Java.h"
#include "engine/system/Log.h"
#include "engine/ui/Localization.h"

namespace lark {
namespace {

constexpr const char* kIntentClass = "android.content.Intent";
// Published as EXTRA_STREAM and read again by StartChooser, so the game's key and the lookup
// agree.
constexpr const char* kExtraStream = "android.intent.extra.STREAM";

// The "instance" method shares ownership of the object, so the returned reference outlives this
// function and the caller can go on defining methods on it.
JavaObject& DefineSingleton(Java& java, const std::string& className) {
    const auto instance = std::make_shared<JavaObject>(className);
    java.DefineClass(className).Define("instance", [instance](const JavaArgs&) { return instance; });
    return *instance;
}

void TellKit(const char* message, std::string text = {}) {
    World::Current().Mail()->PostMessage("NativeKit", message, std::move(text));
}

void TellStudio(const char* message, std::string text = {}) {
    World::Current().Mail()->PostMessage("ZimoCommonAndroid", message, std::move(text));
}

// Arguments are the title, the text and two button titles. The pressed button's title goes back as
// the message text, which is how the game tells the buttons apart.
void ShowAlert(const JavaArgs& args) {
    Dialog alert{.name = "Alert", .title = args[0].String(), .text = args[1].String()};
    for (const auto& [name, title] : {std::pair{"First", args[2].String()}, std::pair{"Other", args[3].String()}}) {
        // Only the second button can be skipped. Titles "Yes" and "" give one button, and two
        // empty titles still give one, so the alert is never without a button.
        if (title.empty() && !alert.buttons.empty()) continue;
        alert.buttons.push_back({name, title, [title = title] { TellKit("AlertButtonClicked", title); }});
    }
    alert.onCancelled = [] { TellKit("AlertCancelled"); };
    DeviceScreen::Get().Show(std::move(alert));
}

void PickFromAlbum(const JavaArgs&) {
    PickFromGallery([](const std::filesystem::path& picked) {
        // An empty path means that nothing was chosen, and the message text is then empty as well.
        TellKit(picked.empty() ? "AlbumChooserCancelled" : "AlbumChooserSucceeded", picked.string());
    });
}

// The letter has no address or subject, so its mail command carries just the text and the picture.
// An unreadable picture is reported as failed without a dialog.
void ShareContent(const JavaArgs& args) {
    OfferPicture({.text = args[1].String(), .picture = args[0].String()}, Localize("device_share_title"),
                 [](HandOverResult result) {
                     switch (result) {
                         case HandOverResult::Done: return TellStudio("ShareContentSucceeded");
                         case HandOverResult::Cancelled: return TellStudio("ShareContentCancelled");
                         case HandOverResult::Failed:
                             return TellStudio("ShareContentFailed", Localize("device_open_failed"));
                     }
                 });
}

// The desktop's locale names, as the plug-in spells them.
std::string PhoneLanguage() {
    std::string locale = Shared<Application>().language;
    // One separator makes the cut below work for both spellings: "en-GB" and "en_GB" both give
    // "en". A bare "de" has nothing to cut and stays whole.
    std::ranges::replace(locale, '-', '_');
    if (!locale.starts_with("zh")) return locale.substr(0, locale.find('_'));
    // Chinese is told apart by region or script: "zh_HK" and "zh-Hant" give "zh_TW", while "zh_SG"
    // or a bare "zh" falls through to "zh_CN".
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(traditional) != locale.npos) return "zh_TW";
    }
    return "zh_CN";
}

// Extras are stored as plain fields under their own keys, beside "action" and "type".
JavaRef NewIntent(const JavaArgs&) {
    const auto intent = std::make_shared<JavaObject>(kIntentClass);
    // The methods belong to the object itself, so they hold a bare pointer. A shared one would
    // make the object own itself and never be freed.
    JavaObject* self = intent.get();
    self->Define("setAction", [self](const JavaArgs& args) { self->SetField("action", args[0]); });
    self->Define("setType", [self](const JavaArgs& args) { self->SetField("type", args[0]); });
    self->Define("putExtra", [self](const JavaArgs& args) { self->SetField(args[0].String(), args[1]); });
    return intent;
}

// Unwraps the chooser step by step: its target intent, that intent's stream, and the file address
// in the stream's text. A null at one step makes the following ones null too, so a single test at
// the end catches every break in the chain.
void StartChooser(const JavaArgs& args) {
    const JavaRef chooser = args[0].Object();
    const JavaRef intent = chooser ? chooser->Field("target").Object() : nullptr;
    const JavaRef uri = intent ? intent->Field(kExtraStream).Object() : nullptr;
    const auto picture = uri ? PathOfFileUrl(uri->Field("text").String()) : std::nullopt;
    if (!picture) return Log::Error("Device: only a chooser for a picture file can be started");

    const Letter letter{.subject = intent->Field("android.intent.extra.SUBJECT").String(),
                        .text = intent->Field("android.intent.extra.TEXT").String(),
                        .picture = *picture};
    Log::Info("Device: the share sheet is asked to {}", chooser->Field("title").String());
    // No message tells the game how this went; the player sees a toast if it failed.
    OfferPicture(letter, Localize("device_share_title"), ToastIfFailed);
}

}  // namespace

void DefineNativeKit(Java& java) {
    JavaObject& kit = DefineSingleton(java, "com.quillby.nativekit.NativeKit");
    kit.Define("showAlert", ShowAlert);
    kit.Define("showToast", [](const JavaArgs& args) { DeviceScreen::Get().Toast(args[0].String()); });
    kit.Define("showWebView", [](const JavaArgs& args) { OfferWebPage(args[0].String()); });
    kit.Define("showMailComposer", [](const JavaArgs& args) {
        // The fourth argument says whether the body is HTML. The mail command passes on plain
        // text, so tags are removed first.
        const std::string body = args[3].Bool() ? PlainTextOf(args[2].String()) : args[2].String();
        OfferMail({.to = args[0].String(), .subject = args[1].String(), .text = body, .picture = args[4].String()});
    });
    kit.Define("pickFromAlbum", PickFromAlbum);
    // Unlike pickFromAlbum, this answers at once through its return value.
    kit.Define("saveToAlbum", [](const JavaArgs& args) { return SaveToGallery(args[0].String(), args[1].String()); });

    // The dialogs have one look, and the game never asks for anything to be spoken.
    kit.Define("setAlertTheme", [](const JavaArgs& args) { Log::Info("Device: alert theme {}", args[0].Int()); });
    kit.Define("initTextToSpeech", [](const JavaArgs&) { Log::Info("Device: text-to-speech is asked for"); });
}

void DefineStudioPlugin(Java& java) {
    JavaObject& plugin = DefineSingleton(java, "com.quillby.zimocommonplugin.ZimoCommonPlugin");
    // Only the game's own identifier counts as installed.
    plugin.Define("isAppInstalled",
                  [](const JavaArgs& args) { return args[0].String() == Shared<Application>().identifier; });
    // The same test that OfferWebPage applies, so an address accepted here gets a dialog there and
    // not the notice.
    plugin.Define("canOpenUrl", [](const JavaArgs& args) { return IsWebPage(args[0].String()); });
    plugin.Define("getCurrentLanguage", [](const JavaArgs&) { return PhoneLanguage(); });
    plugin.Define("shareContent", ShareContent);

    plugin.Define("flurryStartSession", [](const JavaArgs&) { Log::Info("Device: an analytics session starts"); });
    plugin.Define("flurryEndSession", [](const JavaArgs&) { Log::Info("Device: the analytics session ends"); });
    for (const char* method :
         {"onEvent", "onEventTime", "onEventEndTime", "onEventUseMap", "onEventTimeUseMap", "onEventEndTimeUseMap"}) {
        plugin.Define(method, [method](const JavaArgs& args) {
            std::string parameters;
            // Each value brings its own leading space: event "level" with the values 3 and "hard"
            // is logged as "onEvent level 3 hard", and without values nothing trails the name.
            for (const JavaValue& text : args[1].Elements()) parameters += " " + text.String();
            Log::Info("Device: {} {}{}", method, args[0].String(), parameters);
        });
    }
}

void DefineShareIntent(Java& java) {
    // The text is kept without being checked. Whether it names a file is decided in StartChooser.
    java.DefineClass("android.net.Uri").Define("parse", [](const JavaArgs& args) {
        const auto uri = std::make_shared<JavaObject>("android.net.Uri");
        uri->SetField("text", args[0]);
        return uri;
    });

    JavaObject& intents = java.DefineClass(kIntentClass);
    intents.SetField("ACTION_SEND", "android.intent.action.SEND").SetField("EXTRA_STREAM", kExtraStream);
    intents.Define(Java::kConstructor, NewIntent);
    intents.Define("createChooser", [](const JavaArgs& args) {
        // The chooser is an intent too, with the one to be sent in "target", the field that
        // StartChooser looks for first.
        const JavaRef chooser = NewIntent({});
        chooser->SetField("target", args[0]).SetField("title", args[1]);
        return chooser;
    });
    // The method goes on the current activity, which must therefore exist before this function is
    // called.
    java.currentActivity->Define("startActivity", StartChooser);
}

}  // namespace lark
