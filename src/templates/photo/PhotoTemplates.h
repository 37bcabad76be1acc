// The photo scene, and the capture with its share popup that the dance uses too.
#pragma once

namespace lark {

class Catalog;

inline constexpr const char* kPhotoAtlas = "photo";

void RegisterScreenshotCapture(Catalog& catalog);
void RegisterPhotoScene(Catalog& catalog);

}  // namespace lark
