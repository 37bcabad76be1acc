/*
 * Turns a wish to leave the game into a dialog with a button for each program that could take
 * over, and a Cancel button. Offer builds that dialog for web pages, letters and pictures alike.
 * Pressing a program's button gives its command to the shared Launcher, whose later answer reaches
 * the caller as Done or Failed. Commands stay lists of separate arguments throughout, so spaces or
 * quotes in a letter need no escaping.
 */
#include "device/HandOver.h"

#include "device/DeviceScreen.h"
#include "device/Gallery.h"
#include "device/Launcher.h"
#include "engine/system/Log.h"
#include "engine/ui/Localization.h"

namespace lark {
namespace {

using Command = std::vector<std::string>;
using Done = std::function<void(HandOverResult)>;

// The label is a localization key, translated only when Offer builds the button.
struct Way {
    const char* name;
    const char* labelKey;
    const char* picture;
    Command command;
};

Way Open(std::string what) { return {"Open", "device_open", "open", {"xdg-open", std::move(what)}}; }

// An empty value is left out together with its option, so a letter with nothing but the subject
// "Hi" becomes xdg-email --utf8 --subject Hi. The address is not an option and goes last.
Way Mail(const Letter& letter) {
    Command command = {"xdg-email", "--utf8"};
    const std::pair<const char*, std::string> options[] = {
        {"--subject", letter.subject}, {"--body", letter.text}, {"--attach", letter.picture.string()}};
    for (const auto& [option, value] : options) {
        if (!value.empty()) command.insert(command.end(), {option, value});
    }
    if (!letter.to.empty()) command.push_back("mailto:" + letter.to);
    return {"Mail", "device_mail", "mail", std::move(command)};
}

// Null when the picture cannot be read. OfferMail shows its dialog all the same, while
// OfferPicture takes it as a failure.
TextureRef Preview(const std::filesystem::path& picture) {
    std::optional<Image> image = ReadThumbnail(picture, 512);
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

void Offer(Dialog dialog, const std::vector<Way>& ways, const Done& done) {
    Log::Info("Device: {} offered: {}", dialog.name, dialog.text);
    dialog.onCancelled = [done] { done(HandOverResult::Cancelled); };
    for (const Way& way : ways) {
        // Both the command and the callback are copied, because the list of ways is gone by the
        // time a button is pressed.
        const auto launch = [done, command = way.command] {
            Shared<Launcher>().Launch(
                command, [done](bool worked) { done(worked ? HandOverResult::Done : HandOverResult::Failed); });
        };
        dialog.buttons.push_back({way.name, Localize(way.labelKey), launch, way.picture});
    }
    // Cancel runs a copy of onCancelled, which therefore has to be set before this line.
    dialog.buttons.push_back({"Cancel", Localize("device_cancel"), dialog.onCancelled});
    DeviceScreen::Get().Show(std::move(dialog));
}

}  // namespace

bool IsWebPage(const std::string& url) {
    // Taking bytes as unsigned keeps the UTF-8 ones above 127 from counting as negative and being
    // refused. Control characters such as a line break are refused. An empty address passes this
    // test but fails the next one.
    const bool printable = std::ranges::all_of(url, [](unsigned char c) { return c >= ' '; });
    return printable && (url.starts_with("http://") || url.starts_with("https://"));
}

void OfferWebPage(const std::string& url) {
    if (!IsWebPage(url)) return DeviceScreen::Get().Toast(Localize("device_no_page"));
    Offer({.name = "Web page", .title = Localize("device_page_title"), .text = url}, {Open(url)}, ToastIfFailed);
}

void OfferMail(const Letter& letter) {
    const std::string text = letter.to.empty() ? letter.subject : letter.to + "\n" + letter.subject;
    Offer({.name = "Letter", .title = Localize("device_mail_title"), .text = text, .picture = Preview(letter.picture)},
          {Mail(letter)}, ToastIfFailed);
}

void OfferPicture(const Letter& letter, const std::string& title, Done done) {
    const TextureRef preview = Preview(letter.picture);
    // Here `done` runs before the function returns, and no dialog appears.
    if (!preview) return done(HandOverResult::Failed);
    Offer({.name = "Share", .title = title, .text = Localize("device_share_text"), .picture = preview},
          {Mail(letter), Open(std::filesystem::absolute(letter.picture).string())}, done);
}

void ToastIfFailed(HandOverResult result) {
    if (result == HandOverResult::Failed) DeviceScreen::Get().Toast(Localize("device_open_failed"));
}

// Copies the text between tags and drops the tags, except that a break becomes a new line and a
// link its address and a space: Hi<br><a href="U">x</a> becomes "Hi", a new line and "U x".
std::string PlainTextOf(const std::string& html) {
    constexpr std::string_view kLink = "<a href=\"";
    std::string text;
    for (std::string_view rest = html; !rest.empty();) {
        // Without a '<' the second search starts at npos and fails too, so one test covers both
        // plain text and a tag that is never closed. What is left is then kept as it stands.
        const size_t open = rest.find('<'), close = rest.find('>', open);
        if (close == rest.npos) return text.append(rest);
        const std::string_view tag = rest.substr(open, close + 1 - open);
        text += rest.substr(0, open);
        if (tag.starts_with("<br")) text += '\n';
        if (tag.starts_with(kLink)) {
            const std::string_view address = tag.substr(kLink.size(), tag.rfind('"') - kLink.size());
            if (!address.empty()) text.append(address).append(" ");
        }
        rest.remove_prefix(close + 1);
    }
    return text;
}

}  // namespace lark
