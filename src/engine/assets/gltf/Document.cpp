/*
 * Opens binary glTF in two passes: it parses and screens the JSON chunk itself, then lets tinygltf
 * load the same bytes. The screening has to come first, because the library relies on the
 * references it checks. Afterwards mJson serves the extras and mFile the nodes, views and
 * accessors. Vectors builds on Floats, and Floats on Unpack, which charges each array to the
 * document's shared budget before allocating it.
 */
#include "engine/assets/gltf/Document.h"

#include <cstring>
#include <limits>

#include "engine/assets/BadData.h"

namespace lark::gltf {
namespace {

using nlohmann::json;

constexpr size_t kMaxFileBytes = size_t(128) << 20;
constexpr size_t kMaxJsonBytes = size_t(16) << 20;

// Copies the bytes because their address need not be aligned for T.
template <class T>
T ValueAt(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The file header takes 12 bytes, with the total length at byte 8, and each chunk starts with 8
// bytes, its length first. The JSON text therefore starts at byte 20, and if it is 100 bytes long
// the next chunk starts at 120. The walk over all chunks also proves that the first length, used
// again for the result, stays inside the file.
std::string_view JsonChunk(std::string_view bytes) {
    constexpr size_t kHeaderSize = 12, kChunkHeaderSize = 8, kJsonStart = kHeaderSize + kChunkHeaderSize;
    Demand(bytes.size() >= kJsonStart && bytes.starts_with("glTF"), "it is not binary glTF");
    Demand(bytes.size() <= kMaxFileBytes, "it is too large");
    Demand(ValueAt<uint32_t>(&bytes[8]) == bytes.size(), "it is not as long as it says");
    for (size_t chunk = kHeaderSize; chunk < bytes.size();) {
        Demand(chunk + kChunkHeaderSize <= bytes.size(), "a chunk is cut short");
        chunk += kChunkHeaderSize + ValueAt<uint32_t>(&bytes[chunk]);
        Demand(chunk <= bytes.size(), "a chunk is cut short");
    }
    const std::string_view text = bytes.substr(kJsonStart, ValueAt<uint32_t>(&bytes[kHeaderSize]));
    Demand(text.size() <= kMaxJsonBytes, "it is too large");
    return text;
}

// Negative and fractional numbers fail the type test. An absent list arrives as null, whose size
// is 0, so no index into it passes.
void DemandIndex(const json& index, const json& list) {
    Demand(index.is_number_unsigned() && index.get<size_t>() < list.size(), "it refers to something that is not there");
}

void ScreenPrimitive(const json& primitive, const json& accessors) {
    for (const json& accessor : primitive.at("attributes")) {
        DemandIndex(accessor, accessors);
        Demand(accessors.at(accessor.get<size_t>()).contains("bufferView"), "a vertex attribute has no data");
    }
    // Unlike the attributes above, a morph target's accessor may lack a buffer view; Unpack then
    // starts it from zeros.
    for (const json& target : MemberOf(primitive, "targets")) {
        for (const json& accessor : target) DemandIndex(accessor, accessors);
    }
}

// The library follows these references unchecked, and would open any file that a URI names.
void Screen(const json& file) {
    const json &views = MemberOf(file, "bufferViews"), &accessors = MemberOf(file, "accessors");
    Demand(MemberOf(file, "extensionsRequired").empty(), "it needs an extension");
    Demand(MemberOf(file, "buffers").size() <= 1, "it has several buffers");
    for (const json& buffer : MemberOf(file, "buffers")) Demand(buffer.at("byteLength") > 0, "its buffer is empty");
    for (const char* list : {"buffers", "images", "accessors"}) {
        for (const json& element : MemberOf(file, list)) {
            // The key alone is refused, so a picture embedded as a data URI fails as well.
            Demand(!element.contains("uri"), "it refers to another file");
            if (element.contains("bufferView")) DemandIndex(element["bufferView"], views);
        }
    }
    for (const json& view : views) DemandIndex(view.at("buffer"), MemberOf(file, "buffers"));
    for (const json& mesh : MemberOf(file, "meshes")) {
        for (const json& primitive : MemberOf(mesh, "primitives")) ScreenPrimitive(primitive, accessors);
    }
}

template <class T>
float Component(const char* bytes, bool normalized) {
    const auto value = float(ValueAt<T>(bytes));
    // Maps an int8_t of 127 to 1 and a uint8_t of 51 to 0.2. The lower bound is for the one signed
    // value beyond the range: -128 / 127 is about -1.008 and becomes -1.
    return normalized ? std::max(value / float(std::numeric_limits<T>::max()), -1.f) : value;
}

float Component(const char* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ValueAt<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Component<int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Component<uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Component<int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Component<uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Component<uint32_t>(bytes, normalized);
        default: throw BadData("an accessor has an unknown type");
    }
}

}  // namespace

Document::Document(std::string_view bytes) : mJson(ParseJsonData(JsonChunk(bytes))) {
    Screen(mJson);
    tinygltf::TinyGLTF parser;
    // Pictures go through DecodeImage, and only those that a material shows.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The size fits an unsigned, since JsonChunk has refused anything above 128 MiB. Warnings do
    // not stop the load.
    if (!parser.LoadBinaryFromMemory(&mFile, &error, &warning, data, unsigned(bytes.size()))) throw BadData(error);
}

// Null when the element has no extras; a list or an index that does not exist throws. The
// reference points into mJson.
const json& Document::Extras(const char* list, size_t index) const {
    return MemberOf(mJson.at(list).at(index), "extras");
}

std::string Document::NodeName(int node) const {
    const std::string& name = mFile.nodes.at(node).name;
    return name.empty() ? "node " + std::to_string(node) : name;
}

// Divides instead of multiplying, so that a huge count cannot wrap round and pass. With 100 bytes
// left and 16 for each, 6 pass and leave 4. The file's size is no bound here, because an accessor
// without a view claims a count but brings no bytes.
void Document::Spend(size_t count, size_t bytesEach) {
    Demand(count <= mBudget / bytesEach, "it is too large");
    mBudget -= count * bytesEach;
}

std::string_view Document::ViewBytes(int index) const {
    const tinygltf::BufferView& view = mFile.bufferViews.at(index);
    const std::vector<unsigned char>& data = mFile.buffers.at(view.buffer).data;
    // The offset is tested first, or the subtraction could wrap. The result points into mFile and
    // is valid no longer than that data.
    Demand(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
           "a view lies outside its buffer");
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

// Gives `width` floats for each element, whatever the stored type. Surplus components are dropped
// and lacking ones stay 1, so an RGB color read at width 4 gets an alpha of 1. Without a view all
// are 0.
std::vector<float> Document::Unpack(int view, size_t offset, size_t count, Layout layout, int width) {
    Spend(count, width * sizeof(float));
    const int componentSize = tinygltf::GetComponentSizeInBytes(layout.componentType);
    Demand(componentSize > 0 && layout.components > 0, "an accessor has an unknown type");
    std::vector<float> values(count * width, view < 0 ? 0 : 1);
    // Has to return before the range check, where count - 1 would wrap for a count of 0.
    if (view < 0 || count == 0) return values;

    const std::string_view bytes = ViewBytes(view);
    const size_t size = size_t(componentSize) * layout.components;
    // A stride of 0 means tightly packed: three floats then lie 12 bytes apart.
    const size_t stride = std::max(mFile.bufferViews[view].byteStride, size);
    // The last element needs its own size but no full stride: 3 elements of 12 bytes at a stride
    // of 16 take 2 * 16 + 12 = 44 bytes.
    Demand(offset <= bytes.size() && (count - 1) * stride + size <= bytes.size() - offset,
           "an accessor lies outside its view");
    for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < std::min(width, layout.components); ++c) {
            const char* component = &bytes[offset + i * stride + size_t(c) * componentSize];
            values[i * width + c] = Component(component, layout.componentType, layout.normalized);
        }
    }
    Demand(std::ranges::all_of(values, [](float value) { return std::isfinite(value); }), "a number is not finite");
    return values;
}

// A sparse accessor is a base array, or zeros if it has no view, with single elements replaced.
std::vector<float> Document::Floats(int index, int width) {
    const tinygltf::Accessor& accessor = mFile.accessors.at(index);
    const Layout layout{accessor.componentType, tinygltf::GetNumComponentsInType(accessor.type), accessor.normalized};
    std::vector<float> values = Unpack(accessor.bufferView, accessor.byteOffset, accessor.count, layout, width);
    if (!accessor.sparse.isSparse) return values;

    const auto& sparse = accessor.sparse;
    const auto places =
        Unpack(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count, {sparse.indices.componentType}, 1);
    const auto changes = Unpack(sparse.values.bufferView, sparse.values.byteOffset, sparse.count, layout, width);
    for (size_t i = 0; i < places.size(); ++i) {
        Demand(places[i] >= 0 && double(places[i]) < double(accessor.count), "a sparse index is out of range");
        // At width 3, place 5 overwrites values 15 to 17. If a place occurs twice, the later
        // change wins.
        std::copy_n(&changes[i * width], width, &values[size_t(places[i]) * width]);
    }
    return values;
}

// A stored {2, 3, 4} comes out as {2, 3, 4, 1}, by Unpack's filling.
std::vector<Vec4> Document::Vectors(int accessor) {
    const std::vector<float> v = Floats(accessor, 4);
    std::vector<Vec4> vectors(v.size() / 4);
    for (size_t i = 0; i < vectors.size(); ++i) vectors[i] = {v[4 * i], v[4 * i + 1], v[4 * i + 2], v[4 * i + 3]};
    return vectors;
}

}  // namespace lark::gltf
