#include <gmock/gmock.h>

#include "dress/assets/ZimoTextureRefData.h"
#include "support/DressTest.h"
#include "support/LoopbackServer.h"

namespace lark {
namespace {

using Packs = DressTest;
using testing::ElementsAre;

TEST_F(Packs, ComeFromAServerAfterAFailedTryAndLaterFromTheCache) {
    auto server = std::make_unique<LoopbackServer>();
    SmallPacks packs;
    packs.global["modelPackBaseUrl"] = server->Url("/models/");
    packs.global["modelPackInfos"][0].update({{"embedded", false}, {"version", 3}});
    auto embedded = packs.Files();
    const auto all = embedded;
    std::erase_if(embedded, [](const auto& file) { return file.first.starts_with("models/"); });

    Install(embedded);
    BeginLoading();
    ASSERT_TRUE(Await([&] { return Logged("pack.modab] ver[3]: err[") > 0; }));
    EXPECT_FALSE(dress->AllsDressDataPrepareIsReady());
    for (const auto& [path, bytes] : all) server->Serve("/" + path, bytes);
    DressHeroine();
    EXPECT_THAT(Worn(), ElementsAre("dress_1", "eyebrow_1", "face_1"));
    EXPECT_THAT(server->Requests(), testing::IsSupersetOf({"/models/Doll_Face.matab", "/models/dress_1.texab"}));

    server.reset();
    Restart();
    Install(embedded);
    StartUp();
    EXPECT_THAT(Worn(), ElementsAre("dress_1", "eyebrow_1", "face_1"));
}

TEST_F(Packs, ThatHoldSomethingElseCountAsEmpty) {
    for (const char* path : {"infos/global_info.infab", "styles/styles.infab", "skins/skins.infab", "slots/slots.infab",
                             "models/pack.modab"}) {
        for (const std::string& wrong : {std::string("no zip"), SmallPacks().Files()["models/dress_1.modab"]}) {
            SCOPED_TRACE(path);
            auto files = SmallPacks().Files();
            files[path] = wrong;
            const int before = Logged("does NOT hold");
            Restart();
            Install(files);
            ASSERT_NO_FATAL_FAILURE(StartUp());
            EXPECT_EQ(Logged("does NOT hold"), before + 1);
        }
    }
}

TEST_F(Packs, WithFaultyRecordsGiveWhatCanBeUsed) {
    SmallPacks packs;
    packs.boneNames = {"doll Tentacle", "doll Pelvis"};
    packs.global["stylePackInfos"].push_back({{"name", "styles"}, {"path", "nowhere"}, {"embedded", true}});
    packs.slots["items"].push_back({{"name", "dress"}, {"slotMaskCode", 0}});
    (*SmallPacks::Named(packs.slots["items"], "top"))["slotMaskCode"] = 0x80000003u;
    packs.styles["items"].push_back({{"id", 40}, {"name", "hat_1"}, {"category", "hat"}});
    packs.styles["items"].push_back("no record");
    (*SmallPacks::Named(packs.styles["items"], "skirt_2"))["modelItem"] = "lost";
    Json& material = (*SmallPacks::Named(packs.models["items"], "dress_1"))["materialInfos"][0];
    material["skinNames"].push_back("dark");
    material["commonPropertyInfo"].update(
        {{"texturePropertys", {"_MainTex", "_BrowTex"}}, {"colorePropertys", {"_Color"}}, {"floatValues", "none"}});
    auto files = packs.Files();
    files["models/dress_2.modab"] = files["models/dress_2.texab"];
    Install(files);
    StartUp();

    EXPECT_EQ(Logged("style item data for [7-40]  can NOT add to category data [hat]!"), 1);
    EXPECT_EQ(Logged("can NOT link to model item [models, lost]!"), 1);
    EXPECT_EQ(Logged("slot info [dress] already EXISTS"), 1);
    const auto renderer = dress->RendererOfItem("dress_1");
    EXPECT_EQ(renderer->SharedMaterial()->MainTexture()->Name(), "dress_1");
    EXPECT_THAT(renderer->Bones(), ElementsAre(heroine->Find("doll"), heroine->FindDescendant("doll Pelvis")));

    SwitchSkin("dark");
    Change({"skirt_2", "dress_2"});
    EXPECT_THAT(Worn(), ElementsAre("dress_1", "eyebrow_1", "face_1"));
    // The top's mask claims the skirt's place, but its layers end before that.
    Change({"tops_2"});
    EXPECT_THAT(Worn(), ElementsAre("eyebrow_1", "face_1", "skirt_1", "tops_2"));
}

TEST_F(Packs, LoadAnItemsTexturesBeforeItsModel) {
    StartUp(SmallPacks());
    std::vector<float> seen;
    ASSERT_TRUE(Await([&] {
        const float progress = Manager().StyleItemProgress(Item("dress_2"), "dark");
        if (seen.empty() || seen.back() != progress) seen.push_back(progress);
        return progress >= 1;
    }));
    EXPECT_THAT(seen, ElementsAre(0, testing::FloatEq(.7f), 1));
    EXPECT_TRUE(UseCounts().contains("texture dress_2dark"));
    EXPECT_FALSE(UseCounts().contains("texture dress_2olive"));
}

TEST_F(Packs, AReferenceKeepsItsPictureWhileItIsUsedAndMayGoInMidDownload) {
    AddDressController(CreateObject());
    const auto file = home.Path() / "picture.png";
    WriteFile(file, EncodePng(Image(3, 2)));
    ZimoTextureRefData(FileUrl(file), -1).DownloadProgress();

    ZimoTextureRefData picture(FileUrl(file), -1);
    EXPECT_FALSE(picture.IsDownloaded());
    EXPECT_FALSE(picture.CleanAllUnusedDatas());
    EXPECT_FALSE(picture.UseTexture());
    ASSERT_TRUE(Await([&] { return picture.IsDownloaded(); }));
    EXPECT_EQ(Logged("WWW download"), 2);

    picture.UnuseTexture();
    EXPECT_EQ(picture.UseTexture()->Width(), 3);
    EXPECT_FALSE(picture.CleanAllUnusedDatas());
    picture.UnuseTexture();
    EXPECT_TRUE(picture.CleanAllUnusedDatas());
    EXPECT_FALSE(picture.UseTexture());
    EXPECT_FALSE(picture.IsDownloaded());
}

}  // namespace
}  // namespace lark
