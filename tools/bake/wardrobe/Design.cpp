#include "bake/wardrobe/Design.h"

#include <fmt/core.h>

namespace lark::bake {

Picture Drawn(int width, int height, const std::string& viewBox, const std::string& body) {
    return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" )"
                        R"(preserveAspectRatio="none">{}</svg>)",
                        width, height, viewBox, body)};
}

std::string Fragment(const std::string& name, const Row& row) {
    std::string call = "<?include " + name;
    for (const auto& [key, value] : row.Values()) call += fmt::format(R"( {}="{}")", key, value);
    return call + "?>";
}

std::string Css(Vec3 color) {
    const glm::ivec3 bytes = round(clamp(color, 0.f, 1.f) * 255.f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

}  // namespace lark::bake
