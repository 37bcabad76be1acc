// A drawing with its shared motifs pasted in, ready to be rasterised. docs/formats.md tells what it may hold.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Image.h"

namespace lark::bake {

class Svg {
public:
    // `motifFolder` is where `<?include name?>` looks, as a rule content/svg. Both throw on a missing file.
    static Svg FromFile(const std::filesystem::path& file, const std::filesystem::path& motifFolder = {});
    static Svg FromText(const std::string& text, const std::filesystem::path& motifFolder = {});

    // The whole text: as a job's key it stands for the file and every motif in it.
    const std::string& Text() const { return mText; }
    // An attribute of the root element, or the empty text.
    std::string Attribute(const std::string& name) const;

    // Straight alpha, with the colours bled. Both throw when the drawing is malformed.
    Image Render(float texelsPerUnit = 1) const;
    Image Render(int width, int height) const;

private:
    std::string mText;
};

}  // namespace lark::bake
