// Hands screenshots to the system's share sheet. Reach it through Instance().
#pragma once

#include <memory>

#include "platform/IShare.h"
#include "platform/QZUSingleton.h"

namespace lark {

class ShareManager : public QZUSingleton<ShareManager> {
public:
    static constexpr const char* kTypeName = "ShareManager";

    // The address that follows every shared text.
    void Init(std::string appUrl) { _appUrl = std::move(appUrl); }

    void ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                         const std::string& headline) {
        _share->ShareScreenShot(imagePath, subject, text, _appUrl, headline);
    }

protected:
    void OnCreate() override {
        QZUSingleton::OnCreate();
        _share = std::make_unique<ShareAndroid>();
    }

private:
    std::string _appUrl;
    std::unique_ptr<IShare> _share;
};

}  // namespace lark
