// The phone's own dialogs: alerts, toasts, the gallery, the mail composer and the web view.
#pragma once

#include "platform/JavaReceiver.h"

namespace lark {

class NativeKit : public JavaReceiver<NativeKit> {
public:
    static constexpr const char* kName = "NativeKit";
    static constexpr const char* kJavaClass = "com.quillby.nativekit.NativeKit";

    // No second button when its title is empty.
    void ShowAlert(const std::string& title, const std::string& content, const std::string& button,
                   const std::string& otherButton);
    void SetAlertTheme(int theme);
    void ShowToast(const std::string& text);
    void InitTextToSpeech();
    void ShowWebView(const std::string& url);
    void ShowMailComposer(const std::string& to, const std::string& subject, const std::string& body, bool isHtml,
                          const std::string& attachmentPath);
    void PickFromAlbum(const std::string& name);
    bool SaveToAlbum(const std::string& imagePath, const std::string& name);

    Event<const std::string&> onAlertButtonClicked;  // the button's title
    Event<> onAlertCancelled;
    Event<const std::string&> onAlbumChooserSucceeded;  // the file's path
    Event<> onAlbumChooserCancelled;

protected:
    void OnCreate() override;
};

}  // namespace lark
