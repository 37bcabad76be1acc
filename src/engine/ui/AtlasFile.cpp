/*
 * Turns the JSON into an Atlas, all or nothing. ParseSprite throws on a missing field or a
 * rectangle that does not fit, as the JSON library does on malformed text; ParseAtlas catches
 * either, logs it and returns null.
 */
#include "engine/ui/AtlasFile.h"

#include <nlohmann/json.hpp>

#include "engine/system/Log.h"

namespace lark {
namespace {

AtlasSprite ParseSprite(const nlohmann::json& entry, const Texture& texture) {
    const auto border = entry.value("border", std::array<int, 4>{});
    const AtlasSprite s{entry.at("name"), entry.at("x"), entry.at("y"), entry.at("width"), entry.at("height"),
                        border[0],        border[1],     border[2],     border[3]};
    // Subtracts instead of adding first and second, whose sum could overflow. In a room of 64, 40
    // and 24 fit, but 40 and 25 do not.
    const auto fits = [](int first, int second, int room) {
        return first >= 0 && second >= 0 && second <= room - first;
    };
    // The sprite is checked against the texture first, so its width and height are known not to be
    // negative when they bound the borders.
    if (!fits(s.x, s.width, texture.Width()) || !fits(s.y, s.height, texture.Height()) ||
        !fits(s.borderLeft, s.borderRight, s.width) || !fits(s.borderTop, s.borderBottom, s.height)) {
        throw std::runtime_error("the sprite " + s.name + " is out of bounds");
    }
    return s;
}

}  // namespace

AtlasRef ParseAtlas(std::string_view json, TextureRef texture) {
    if (!texture) return {};
    try {
        const auto description = nlohmann::json::parse(json);
        auto atlas = std::make_shared<Atlas>(texture->Name());
        atlas->pixelSize = description.value("pixelSize", 1.f);
        if (!(atlas->pixelSize > 0)) throw std::runtime_error("its pixel size is not positive");
        for (const auto& entry : description.at("sprites")) atlas->sprites.push_back(ParseSprite(entry, *texture));
        // Moved only now, as the loop above and the handler below still use texture.
        atlas->texture = std::move(texture);
        return atlas;
    } catch (const std::exception& error) {
        Log::Error("The atlas {} is damaged: {}", texture->Name(), error.what());
        return {};
    }
}

}  // namespace lark
