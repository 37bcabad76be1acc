// The ways in which a screenshot leaves the game. The ShareManager owns the one in use.
#pragma once

#include <string>

namespace lark {

class IShare {
public:
    virtual ~IShare() = default;
    virtual void ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                                 const std::string& appUrl, const std::string& headline) = 0;
};

// Through the system's share sheet.
class ShareAndroid : public IShare {
public:
    void ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                         const std::string& appUrl, const std::string& headline) override;
};

// Only into the log.
class ShareDummie : public IShare {
public:
    void ShareScreenShot(const std::string& imagePath, const std::string& subject, const std::string& text,
                         const std::string& appUrl, const std::string& headline) override;
};

}  // namespace lark
