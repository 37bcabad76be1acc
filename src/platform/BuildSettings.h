// The web addresses and switches of this build. Shared. CMake's LARKSPIN_* variables set the addresses: all are empty
// as shipped, and with an empty one nothing is fetched or opened.
#pragma once

#include <string>
#include <string_view>

namespace lark {

struct BuildSettings {
    BuildSettings();

    std::string storeHost;
    std::string storeDeveloperName;
    std::string publisherHost;
    std::string studioHost;
    std::string contestUrl;
    std::string socialPageUrl;
    std::string socialPageId;

    bool splashVideo = false;
    bool parentalGate = false;
    bool mapGestures = false;  // the town can be panned and zoomed
};

// scheme://host/path, or empty without a host.
std::string UrlOnHost(std::string_view scheme, std::string_view host, std::string_view path);

}  // namespace lark
