// A parsed glTF file that trusts none of its own numbers: every reading is checked and throws on what is malformed.
#pragma once

#include <tiny_gltf.h>

#include "engine/assets/JsonData.h"

namespace lark::gltf {

class Document {
public:
    explicit Document(std::string_view bytes);

    const tinygltf::Model& File() const { return mFile; }
    // The `extras` of one element of a top-level list such as "materials"; null when it has none.
    const nlohmann::json& Extras(const char* list, size_t index) const;
    // Its own, or one made from its place.
    std::string NodeName(int node) const;

    // An accessor's finite numbers, `width` for each element. Components that it lacks are 1.
    std::vector<float> Floats(int accessor, int width);
    std::vector<Vec4> Vectors(int accessor);
    std::string_view ViewBytes(int view) const;

    // Counts memory about to be used, since a small file can name the same data any number of times.
    void Spend(size_t count, size_t bytesEach);

private:
    struct Layout {
        int componentType = 0, components = 1;
        bool normalized = false;
    };
    std::vector<float> Unpack(int view, size_t offset, size_t count, Layout layout, int width);

    nlohmann::json mJson;
    tinygltf::Model mFile;
    size_t mBudget = size_t(512) << 20;
};

std::shared_ptr<Mesh> ReadMesh(Document& document, int mesh, int skin);
std::shared_ptr<AnimationClip> ReadClip(Document& document, size_t animation);

}  // namespace lark::gltf
