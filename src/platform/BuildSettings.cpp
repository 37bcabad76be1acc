#include "platform/BuildSettings.h"

#include <fmt/core.h>

namespace lark {

BuildSettings::BuildSettings()
    : storeHost(LARKSPIN_STORE_HOST),
      storeDeveloperName(LARKSPIN_STORE_DEVELOPER),
      publisherHost(LARKSPIN_PUBLISHER_HOST),
      studioHost(LARKSPIN_STUDIO_HOST),
      contestUrl(LARKSPIN_CONTEST_URL),
      socialPageUrl(LARKSPIN_SOCIAL_PAGE_URL),
      socialPageId(LARKSPIN_SOCIAL_PAGE_ID) {}

std::string UrlOnHost(std::string_view scheme, std::string_view host, std::string_view path) {
    return host.empty() ? "" : fmt::format("{}://{}{}", scheme, host, path);
}

}  // namespace lark
