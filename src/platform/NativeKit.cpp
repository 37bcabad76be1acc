/*
 * Passes requests for the phone's own dialogs to the Java plug-in and turns its replies into
 * events. Requests go out through CallPlugin(), which creates the component on first use, and what
 * the user did comes back later as a named message. SaveToAlbum() differs: it reads its result
 * from the call itself.
 */
#include "platform/NativeKit.h"

namespace lark {

// The strings are the names of the incoming messages, so they must stay in step with the Java
// side. The handlers capture this and look up the event when a message arrives, so listeners may
// subscribe later.
void NativeKit::OnCreate() {
    Answer("AlertButtonClicked", [this](const std::string& title) { onAlertButtonClicked(title); });
    Answer("AlertCancelled", [this] { onAlertCancelled(); });
    Answer("AlbumChooserSucceeded", [this](const std::string& path) { onAlbumChooserSucceeded(path); });
    Answer("AlbumChooserCancelled", [this] { onAlbumChooserCancelled(); });
}

void NativeKit::ShowAlert(const std::string& title, const std::string& content, const std::string& button,
                          const std::string& otherButton) {
    CallPlugin("showAlert", title, content, button, otherButton);
}

void NativeKit::SetAlertTheme(int theme) { CallPlugin("setAlertTheme", theme); }
void NativeKit::ShowToast(const std::string& text) { CallPlugin("showToast", text); }
void NativeKit::InitTextToSpeech() { CallPlugin("initTextToSpeech"); }
void NativeKit::ShowWebView(const std::string& url) { CallPlugin("showWebView", url); }

void NativeKit::ShowMailComposer(const std::string& to, const std::string& subject, const std::string& body,
                                 bool isHtml, const std::string& attachmentPath) {
    CallPlugin("showMailComposer", to, subject, body, isHtml, attachmentPath);
}

void NativeKit::PickFromAlbum(const std::string& name) { CallPlugin("pickFromAlbum", name); }

bool NativeKit::SaveToAlbum(const std::string& imagePath, const std::string& name) {
    return CallPlugin("saveToAlbum", imagePath, name).Bool();
}

}  // namespace lark
