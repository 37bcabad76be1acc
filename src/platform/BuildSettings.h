// The web addresses that this build was given; CMake's LARKSPIN_* variables set them. Shared. All are empty as shipped,
// and with an empty one nothing is fetched or opened.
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
};

// scheme://host/path, or empty without a host.
std::string UrlOnHost(std::string_view scheme, std::string_view host, std::string_view path);

}  // namespace lark
