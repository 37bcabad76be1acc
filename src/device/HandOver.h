// The ways out of the game. Each first shows where it leads, and only then calls on one of the desktop's programs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace lark {

enum class HandOverResult { Done, Cancelled, Failed };

struct Letter {
    std::string to, subject, text;
    std::filesystem::path picture;
};

// Only these are ever opened.
bool IsWebPage(const std::string& url);

// For anything but a web page, the empty address included, it shows a short notice.
void OfferWebPage(const std::string& url);
void OfferMail(const Letter& letter);
// By mail or to the picture viewer; `done` hears exactly once how it went.
void OfferPicture(const Letter& letter, const std::string& title, std::function<void(HandOverResult)> done);

void ToastIfFailed(HandOverResult result);

// A mail body without its tags; a link leaves its address.
std::string PlainTextOf(const std::string& html);

}  // namespace lark
