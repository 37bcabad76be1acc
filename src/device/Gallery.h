// The phone's gallery: Larkspin/ in the user's pictures folder, and that folder's own images.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/Image.h"

namespace lark {

// Copies the picture to a new file, never over an earlier one.
bool SaveToGallery(const std::filesystem::path& picture, const std::string& name);

// Shows a grid of the images; `done` hears the chosen file, or an empty path.
void PickFromGallery(std::function<void(const std::filesystem::path&)> done);

// The picture with no side longer than that. Any thread may call it.
std::optional<Image> ReadThumbnail(const std::filesystem::path& picture, int longestSide);

}  // namespace lark
