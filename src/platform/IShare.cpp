#include "platform/IShare.h"

#include "engine/scene/Shared.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Java.h"
#include "engine/system/Log.h"

namespace lark {

void ShareAndroid::ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                                   const std::string& appUrl, const std::string& headline) {
    if (!Shared<Application>().IsAndroid()) return;
    const Java& java = Shared<Java>();
    const JavaRef intents = java.Class("android.content.Intent"), uris = java.Class("android.net.Uri");
    if (!intents || !uris || !java.currentActivity) return;

    const JavaRef intent = java.New(intents->ClassName());
    intent->Call("setAction", intents->Field("ACTION_SEND"));
    intent->Call("putExtra", intents->Field("EXTRA_STREAM"), uris->Call("parse", FileUrl(imagePath)));
    intent->Call("putExtra", "android.intent.extra.SUBJECT", subject);
    intent->Call("putExtra", "android.intent.extra.TEXT", text + "\nhttp://" + appUrl);
    intent->Call("setType", "image/png");
    java.currentActivity->Call("startActivity", intents->Call("createChooser", intent, headline));
}

void ShareDummie::ShareScreenShot(const std::string&, const std::string& subject, const std::string& text,
                                  const std::string& appUrl, const std::string&) {
    Log::Info("ShareDummie.ShareScreenShot {},{},{}", subject, text, appUrl);
}

}  // namespace lark
