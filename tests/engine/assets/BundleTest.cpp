/*
 * Builds bundles in memory, reads them back through Bundle::FromBytes and checks the main asset
 * that comes out. Damage is sorted by how far it reaches: an archive or manifest that cannot be
 * read gives no bundle, while a bad main asset still gives a bundle, only without that asset. Each
 * refusal must be logged, so the tests compare the log count with the number of inputs.
 */
#include "engine/assets/Bundle.h"

#include <nlohmann/json.hpp>

#include "bake/core/BundleWriter.h"
#include "engine/assets/Model.h"
#include "engine/ui/Atlas.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

using Bundles = WorldTest;
using nlohmann::json;

// The text in main must be valid JSON, as parse throws otherwise. The entry named file is added
// even when it is empty.
std::string Zip(const char* main, const std::string& file = {}) {
    return bake::BundleWriter("thing", json::parse(main)).Add("file", file).Bytes();
}

// The bytes must make a readable bundle, since the result is dereferenced unchecked. A missing
// main asset and one of another type both give null.
template <class T>
std::shared_ptr<T> MainOf(const std::string& zip) {
    return std::dynamic_pointer_cast<T>(Bundle::FromBytes(zip, "test")->mainAsset);
}

TEST_F(Bundles, EachKindGivesItsAsset) {
    const std::string png = EncodePng(Image(8, 4));
    const auto texture = MainOf<Texture>(Zip(R"({"kind": "texture", "file": "file", "wrap": "repeat"})", png));
    const auto atlas = MainOf<Atlas>(Zip(R"({"kind": "atlas", "file": "file", "pixelSize": 0.5, "sprites":
        [{"name": "dot", "x": 4, "y": 0, "width": 4, "height": 4, "border": [0, 0, 0, 0]}]})",
                                         png));
    const auto material =
        MainOf<Material>(Zip(R"({"kind": "material", "shader": "Larkspin/Toon", "colors": {"_Color": [1, 0, 0, 1]}})"));
    Model model;
    model.nodes = {{.name = "bone"}};
    const auto data = MainOf<DataAsset>(
        Zip(R"({"kind": "data", "type": "Holder", "fields": {"a": 1}, "model": "file"})", WriteGltf(model)));
    ASSERT_TRUE(texture && atlas && material && data);

    EXPECT_EQ(texture->Name(), "thing");
    EXPECT_EQ(texture->wrap, Texture::Wrap::Repeat);
    EXPECT_EQ(atlas->sprites.at(0).x, 4);
    EXPECT_EQ(material->MainColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(data->fields, R"({"a":1})");
    EXPECT_EQ(data->model->nodes.at(0).name, "bone");
}

TEST_F(Bundles, WhatIsNoBundleIsLoggedAndGivesNone) {
    const std::string good = bake::TextureBundle("thing", Image(8, 8));
    const auto withManifest = [](std::string text) {
        return bake::BundleWriter("thing", json()).Add("manifest.json", std::move(text)).Bytes();
    };
    // Cutting 9 bytes breaks the record that ends a zip, and dropping the first 40 shifts every
    // offset in it. The last manifests are valid JSON, but not an object, nested 100000 deep, or
    // padded to 5 MiB.
    const std::string files[] = {"",
                                 "PK",
                                 good.substr(0, good.size() - 9),
                                 good.substr(40),
                                 withManifest("{"),
                                 withManifest("[]"),
                                 withManifest(std::string(100000, '[') + std::string(100000, ']')),
                                 withManifest("{}" + std::string(5 << 20, ' '))};
    for (const std::string& file : files) EXPECT_FALSE(Bundle::FromBytes(file, "bad")) << &file - files;
    EXPECT_EQ(Logged("Cannot read the bundle bad"), std::ssize(files));
}

TEST_F(Bundles, ABadMainAssetIsLoggedAndLeftOut) {
    // An entry that unpacks to far more than both of its headers claim.
    std::string bomb = Zip(R"({"kind": "texture", "file": "file"})", EncodePng(Image(1, 1)) + std::string(1 << 20, 0));
    // A zip entry's unpacked size stands at byte 22 of its local header and byte 24 of its central
    // one, low byte first. The padding of 1 << 20 is 0x100000, so clearing the third byte takes it
    // out of the claim and leaves about the size of the picture.
    bomb[22 + 2] = bomb[bomb.find("PK\1\2") + 24 + 2] = 0;
    const std::string files[] = {
        bomb,
        Zip(R"({"kind": "texture", "file": "../../etc/passwd"})"),
        Zip(R"({"kind": "texture", "file": "file"})", "no picture"),
        Zip(R"({"kind": "data", "type": "Holder", "fields": {}, "model": "file"})", "no model"),
        Zip(R"({"kind": "material", "shader": "Larkspin/Toon", "colors": {"_Color": [1]}})"),
        Zip(R"({"kind": "script"})"),
        Zip("7"),
    };
    // Asking for the base type accepts every kind, so null here means no main asset at all.
    for (const std::string& file : files) EXPECT_FALSE(MainOf<Asset>(file)) << &file - files;
    EXPECT_EQ(Logged("Cannot read the main asset"), std::ssize(files));
}

}  // namespace
}  // namespace lark
