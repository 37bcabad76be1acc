/*
 * Writes a small model as binary glTF, reads it back and compares the two, then edits the written
 * file to see what the reader accepts and refuses. Flag supplies a model that uses most features
 * at once, and Chunks splits a file into its JSON and binary data, lets a test change either, and
 * joins them with fresh sizes. Because the sizes are always put right, a refused file is refused
 * for the change made to it and not for a broken container.
 */
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using Gltf = WorldTest;
using nlohmann::json;

// The values are picked so that mix-ups show: each vertex sets different fields, the middle
// submesh is empty, and one bone name matches no node.
Model Flag() {
    auto mesh = std::make_shared<Mesh>("cloth");
    mesh->vertices = {{.position = {1, 0, 0}, .flow = {1, 0, 0}, .uv = {0, .25f}, .color = {1, 0, 0, 1}},
                      {.position = {0, 2, 0}, .bones = {1, 0}, .weights = {.75f, .25f, 0, 0}},
                      {.position = {0, 0, 3}}};
    mesh->subMeshes = {{0, 1, 2}, {}, {2, 1, 0}};
    mesh->morphs = {{"wave", {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}}}};
    // A level holds one index list per submesh, even when empty, and the errors rise from level to
    // level.
    mesh->levels = {{.error = .25f, .subMeshes = {{0, 1, 2}, {}, {}}}, {.error = .5f, .subMeshes = {{}, {}, {}}}};
    mesh->boneNames = {"pole", "elsewhere"};
    // The second pose moves by (-1, -2, -3). Its inverse puts the bone elsewhere at (1, 2, 3),
    // which is where the reader should place it.
    mesh->bindPoses = {Mat4(1), Compose({-1, -2, -3}, kNoRotation, Vec3(1))};

    Model model;
    const MaterialRecipe red{"Cloth", {{"_Color", {1, 0, 0, .5f}}}, {{"_Shine", 2}}, {{"_MainTex", "stripes"}}};
    // The flag has three materials, one for each submesh, the empty one included.
    model.nodes = {{.name = "pole", .position = {1, 2, 3}, .rotation = FromEuler({10, 20, 30})},
                   {.name = "flag", .parent = 0, .mesh = mesh, .materials = {red, red, {"Lace"}}}};
    model.clips = {
        std::make_shared<AnimationClip>(
            AnimationClip("raise", {{"pole", "rotation", {{0, kNoRotation}, {2, FromEuler({0, 40, 20})}}}},
                          {{1.5f, "Cheer", "loud"}}, WrapMode::Loop)),
        std::make_shared<AnimationClip>(AnimationClip("wave", {{"flag", "morph.0", {{0, 0}, {1, 100, Ease(3)}}}}))};
    return model;
}

// The two chunks of a file, to tamper with.
struct Chunks {
    json text;
    std::string data;

    // The file header takes 12 bytes, then come the JSON chunk's size, its type, and its text from
    // byte 20. Another 8 bytes of chunk header follow the text, so the binary data begins at 28 +
    // size. Nothing is checked, so the file must be whole.
    explicit Chunks(const std::string& file) {
        uint32_t size;
        std::memcpy(&size, &file[12], 4);
        text = json::parse(file.substr(20, size));
        data = file.substr(28 + size);
    }
    // These return references into text, so a damage can change or erase members in place.
    json& Primitive() { return text["meshes"][0]["primitives"][0]; }
    json& Accessor(const char* name) { return text["accessors"][Primitive()["attributes"][name].get<int>()]; }
    // Only the view's offset is added, so this finds the start of an accessor that has no offset
    // of its own. The pointer holds until data is resized.
    char* DataOf(const json& accessor) {
        return &data[text["bufferViews"][accessor["bufferView"].get<int>()].value("byteOffset", 0)];
    }
    // The JSON is padded with spaces to a multiple of four, as the format asks: 101 bytes become
    // 104. The data is not padded here, so whoever appends to it must do that.
    std::string Joined() const {
        const auto word = [](size_t n) { return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; };
        std::string padded = text.dump();
        padded.resize((padded.size() + 3) / 4 * 4, ' ');
        // The 28 is the file header of 12 plus two chunk headers of 8. BIN needs its length given,
        // or the string would end before the zero byte.
        return "glTF" + word(2) + word(28 + padded.size() + data.size()) + word(padded.size()) + "JSON" + padded +
               word(data.size()) + std::string("BIN\0", 4) + data;
    }
};

TEST_F(Gltf, AModelSurvivesWritingAndReading) {
    const Model flag = Flag();
    const std::string file = WriteGltf(flag);
    // Equal models must give equal bytes, so nothing in the output may depend on addresses or on
    // chance.
    EXPECT_EQ(file, WriteGltf(Flag()));
    const auto model = ReadGltf(file, "flag");
    ASSERT_TRUE(model);

    // Writing adds nodes to the two of Flag, among them one for the bone that had none.
    ASSERT_EQ(model->nodes.size(), 4u);
    EXPECT_EQ(model->nodes[0].position, Vec3(1, 2, 3));
    // The dot product of two unit quaternions is 1 when they are equal, which leaves room for
    // rounding.
    EXPECT_NEAR(glm::dot(model->nodes[0].rotation, flag.nodes[0].rotation), 1, 1e-6);
    EXPECT_EQ(model->nodes[1].parent, 0);
    EXPECT_EQ(model->nodes[2].name, "elsewhere");
    EXPECT_EQ(model->nodes[2].position, Vec3(1, 2, 3));

    const Mesh &mesh = *model->FirstMesh(), &original = *flag.FirstMesh();
    ASSERT_EQ(mesh.vertices.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Ties compare all these fields exactly, so floats must come back bit for bit and not
        // merely close.
        const auto fields = [](auto& v) { return std::tie(v.position, v.flow, v.uv, v.color, v.bones, v.weights); };
        EXPECT_TRUE(fields(mesh.vertices[i]) == fields(original.vertices[i])) << i;
    }
    EXPECT_EQ(mesh.subMeshes, original.subMeshes);
    ASSERT_EQ(mesh.levels.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(mesh.levels[i].error, original.levels[i].error);
        EXPECT_EQ(mesh.levels[i].subMeshes, original.levels[i].subMeshes);
    }
    EXPECT_EQ(mesh.boneNames, original.boneNames);
    EXPECT_EQ(mesh.bindPoses, original.bindPoses);
    EXPECT_EQ(mesh.morphs.at(0).name, "wave");
    EXPECT_EQ(mesh.morphs[0].positions, original.morphs[0].positions);

    const MaterialRecipe& red = model->nodes[1].materials.at(0);
    EXPECT_EQ(red.colors.at("_Color"), (Color{1, 0, 0, .5f}));
    EXPECT_EQ(red.floats.at("_Shine"), 2);
    EXPECT_EQ(red.textures.at("_MainTex"), "stripes");
    EXPECT_EQ(model->nodes[1].materials.at(2).shader, "Lace");

    const AnimationClip &raise = *model->clips.at(0), &wave = *model->clips.at(1);
    EXPECT_EQ(raise.wrapMode, WrapMode::Loop);
    EXPECT_EQ(raise.events.at(0).text, "loud");
    EXPECT_EQ(Vec4(raise.tracks.at(0).keys.at(1).value), Vec4(flag.clips[0]->tracks[0].keys[1].value));
    ASSERT_EQ(wave.tracks.size(), 1u);
    EXPECT_EQ(wave.tracks[0].property, "morph.0");
    EXPECT_EQ(wave.tracks[0].keys.at(1).ease, Ease(3));

    // A model without nodes, and one with bones but no mesh, are valid and must not be taken for
    // failures.
    EXPECT_TRUE(ReadGltf(WriteGltf(Model()), "empty"));
    Model bones;
    bones.nodes = {{.name = "root"}};
    EXPECT_TRUE(ReadGltf(WriteGltf(bones), "bones"));
}

TEST_F(Gltf, ABuiltModelFollowsItsBonesAndClips) {
    SceneObject& root = CreateObject();
    ReadGltf(WriteGltf(Flag()), "flag")->Build(root);
    const auto renderer = root.Find("pole/flag")->Get<SkinnedMeshRenderer>();
    // The order has to follow the mesh's bone names, since vertices refer to bones by index.
    EXPECT_EQ(renderer->Bones(), (std::vector{root.Find("pole"), root.Find("elsewhere")}));
    EXPECT_EQ(renderer->SharedMaterials().size(), 3u);

    root.Get<Animator>()->Play("wave");
    // The clip lasts one second, so this runs past its end, where the morph must hold its last
    // value.
    RunFor(1.1f);
    EXPECT_NEAR(renderer->MorphPercent(0), 100, .01);
}

TEST_F(Gltf, AnArtistsFileNeedsNoneOfOurExtras) {
    Chunks file(WriteGltf(Flag()));
    std::string png = EncodePng(Image(2, 2, {9, 8, 7, 255}));
    // The index is taken before the new view is appended, so it already points at the view that
    // the next line adds.
    file.text["images"] = {{{"bufferView", file.text["bufferViews"].size()}, {"mimeType", "image/png"}}};
    file.text["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", file.data.size()}, {"byteLength", png.size()}});
    // The view keeps the picture's true length; only the data behind it is padded.
    png.resize((png.size() + 3) / 4 * 4);
    file.data += png;
    file.text["buffers"][0]["byteLength"] = file.data.size();
    file.text["textures"] = {{{"source", 0}}};
    file.text["materials"][0] = R"({"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}})"_json;
    file.text["nodes"][0].erase("children");
    // The flag now hangs under a node listed after it, and the reader has to put parents first:
    // the parent becomes node 1 and the flag node 2. Its x of 5 is read as -5, as the reader
    // mirrors that axis.
    file.text["nodes"][2] = {{"children", {1}}, {"translation", {5, 0, 0}}};
    file.Primitive()["attributes"].erase("NORMAL");

    const auto model = ReadGltf(file.Joined(), "artist");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->nodes[1].position, Vec3(-5, 0, 0));
    EXPECT_EQ(model->nodes[2].parent, 1);
    EXPECT_EQ(model->nodes[2].materials.at(0).embeddedTexture->Pixels().At(1, 1), (Color32{9, 8, 7, 255}));
    // Without normals in the file they come from the triangle. The plane through (1, 0, 0), (0, 2,
    // 0) and (0, 0, 3) has the normal (6, 3, 2), whose length is 7.
    EXPECT_NEAR(model->FirstMesh()->vertices[0].normal.x, 6.f / 7, 1e-5);
}

TEST_F(Gltf, MalformedFilesAreLoggedAndGiveNone) {
    const std::string good = WriteGltf(Flag());
    // Each entry breaks one thing. Among them, a count of 1 << 62 and an offset near the top of 64
    // bits would overflow a careless bounds check, child 0 under node 1 closes a loop, four 0xff
    // bytes make a float that is no number, index 3 is one past three vertices, and an error of .1
    // after .25 breaks the rising order.
    const std::function<void(Chunks&)> damages[] = {
        [](Chunks& c) { c.Accessor("POSITION")["count"] = 1000; },
        [](Chunks& c) { c.Accessor("POSITION")["count"] = 1ull << 62; },
        [](Chunks& c) { c.Accessor("NORMAL")["count"] = 2; },
        [](Chunks& c) { c.Accessor("NORMAL")["bufferView"] = 100000; },
        [](Chunks& c) { c.Accessor("NORMAL").erase("bufferView"); },
        [](Chunks& c) { c.Primitive()["attributes"]["NORMAL"] = 100000; },
        [](Chunks& c) { c.text["bufferViews"][0]["byteOffset"] = ~0ull - 8; },
        [](Chunks& c) { c.text["buffers"][0]["uri"] = "/etc/passwd"; },
        [](Chunks& c) { c.text["nodes"][1]["children"] = {0}; },
        [](Chunks& c) {
            // This fits a double but becomes infinite as a float.
            c.text["nodes"][0]["scale"] = {1e300, 1, 1};
        },
        [](Chunks& c) { c.text["skins"][0]["joints"] = {0}; },
        [](Chunks& c) { c.text["animations"][0]["channels"][0]["sampler"] = 7; },
        [](Chunks& c) { c.text["extras"] = json::parse(std::string(500, '[') + std::string(500, ']')); },
        [](Chunks& c) { std::memset(c.DataOf(c.Accessor("POSITION")), 0xff, 4); },
        [](Chunks& c) { *c.DataOf(c.text["accessors"][c.Primitive()["indices"].get<int>()]) = 3; },
        [](Chunks& c) { c.text["meshes"][0]["extras"]["levels"][0]["indices"].erase(0); },
        [](Chunks& c) { c.text["meshes"][0]["extras"]["levels"][1]["error"] = .1; },
        [](Chunks& c) { c.text["meshes"][0]["extras"]["levels"][0]["error"] = "far"; },
    };
    // An unchanged file must survive the splitting and joining, or the refusals below would prove
    // nothing.
    ASSERT_TRUE(ReadGltf(Chunks(good).Joined(), "whole"));
    int refused = 0;
    for (const auto& damage : damages) {
        Chunks file(good);
        damage(file);
        EXPECT_FALSE(ReadGltf(file.Joined(), "bad")) << refused;
        ++refused;
    }
    // Here the container itself is cut short: to nothing, one byte before the JSON begins,
    // halfway, and by the last byte.
    for (const size_t size : {size_t(0), size_t(19), good.size() / 2, good.size() - 1}) {
        EXPECT_FALSE(ReadGltf(good.substr(0, size), "bad"));
        ++refused;
    }
    // One message per refused file, neither silent nor repeated.
    EXPECT_EQ(Logged("Cannot read the model bad"), refused);
}

}  // namespace
}  // namespace lark
