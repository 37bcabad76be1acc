/*
 * Follows the packs from their files to what she wears, whether they come with the game, from a
 * server or out of the cache. A test alters the records or files of the small packs, installs them
 * and starts up, in separate stages where it has to look in between. Faulty or missing data must
 * be logged and passed over while the usable rest still dresses her. The last test leaves the
 * packs aside and follows a single picture through its download, use and cleaning.
 */
#include <gmock/gmock.h>

#include "dress/assets/ZimoTextureRefData.h"
#include "dress/catalogue/ZimoDressAssetManager.h"
#include "dress/catalogue/ZimoDressSuitData.h"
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
    // A full copy is kept before the models are taken out, since the server hands them out later.
    const auto all = embedded;
    std::erase_if(embedded, [](const auto& file) { return file.first.starts_with("models/"); });

    Install(embedded);
    BeginLoading();
    // The server runs but has nothing to serve yet, so the first try must fail. The loading goes
    // on trying, and once the files are there DressHeroine succeeds.
    ASSERT_TRUE(Await([&] { return Logged("pack.modab] ver[3]: err[") > 0; }));
    EXPECT_FALSE(dress->AllsDressDataPrepareIsReady());
    for (const auto& [path, bytes] : all) server->Serve("/" + path, bytes);
    DressHeroine();
    EXPECT_THAT(Worn(), ElementsAre("dress_1", "eyebrow_1", "face_1"));
    EXPECT_THAT(server->Requests(), testing::IsSupersetOf({"/models/Doll_Face.matab", "/models/dress_1.texab"}));

    // With the server gone and no models among the installed files, the cache is the one place
    // left that they can come from.
    server.reset();
    Restart();
    Install(embedded);
    StartUp();
    EXPECT_THAT(Worn(), ElementsAre("dress_1", "eyebrow_1", "face_1"));
}

TEST_F(Packs, AMissingFileOrADeadServerKeepsNobodyWaiting) {
    SmallPacks packs;
    // This server lives until the end of the statement, so its address is valid but nobody answers
    // there.
    packs.global["stylePackBaseUrl"] = LoopbackServer().Url("/");
    packs.global["stylePackInfos"].push_back({{"name", "far"}, {"path", "far"}, {"version", 1}});
    packs.global["skinPackInfos"].push_back({{"name", "lost"}, {"path", "lost"}, {"embedded", true}});
    auto files = packs.Files();
    // The bytes are kept so that the file can be put back later in the test.
    const std::string model = files.extract("models/dress_2.modab").mapped();
    files.erase("models/necklace_1.texab");
    Install(files);
    ASSERT_NO_FATAL_FAILURE(StartUp());
    // A pack from a server is tried six times and one that comes with the game three times before
    // the loading goes on without it.
    EXPECT_EQ(Logged("far.infab] ver[1]: err["), 6);
    EXPECT_EQ(Logged("lost.infab] ver[-1]: err["), 3);

    Change({"dress_2", "necklace_1"});
    // Without its model the dress cannot be worn and the basic one stays. The necklace lacks just
    // its textures and is put on all the same.
    EXPECT_THAT(Worn(), ElementsAre("dress_1", "eyebrow_1", "face_1", "necklace_1"));
    WriteFile(Shared<Paths>().data / "streaming/assetbundles/models/dress_2.modab", model);
    // A failure is not remembered for good: now that the file is there, asking again loads it.
    Change({"dress_2"});
    EXPECT_TRUE(dress->StyleItemIsDressed("dress_2"));
}

TEST_F(Packs, AreReadAFrameApartSoThatNoFrameReadsThemAll) {
    SmallPacks packs;
    for (const int id : {8, 9}) {
        // Both new packs share the path of the first, so they need no files of their own. Their
        // ids and names differ, which makes them packs in their own right.
        packs.global["stylePackInfos"].push_back(
            {{"id", id}, {"name", fmt::format("styles {}", id)}, {"path", "styles"}, {"embedded", true}});
    }
    Install(packs.Files());
    BeginLoading();
    ZimoDressAssetManager& manager = ZimoDressAssetManager::SharedManager();
    ASSERT_TRUE(Await([&] { return manager.GlobalDataIsReady(); }));
    // The global info took this frame; the three style packs take one each after it.
    int frames = 0;
    for (; !manager.StylePackDatasIsReady() && frames < 100; ++frames) Frames();
    EXPECT_EQ(frames, 3);
    ASSERT_NO_FATAL_FAILURE(DressHeroine());
    EXPECT_THAT(Worn(), ElementsAre("dress_1", "eyebrow_1", "face_1"));
}

TEST_F(Packs, ThatHoldSomethingElseCountAsEmpty) {
    for (const char* path : {"infos/global_info.infab", "styles/styles.infab", "skins/skins.infab", "slots/slots.infab",
                             "models/pack.modab"}) {
        // Two ways to be wrong: bytes that are no archive at all, and a proper pack that holds
        // something of another kind.
        for (const std::string& wrong : {std::string("no zip"), SmallPacks().Files()["models/dress_1.modab"]}) {
            SCOPED_TRACE(path);
            auto files = SmallPacks().Files();
            files[path] = wrong;
            const int before = Logged("does NOT hold");
            Restart();
            Install(files);
            ASSERT_NO_FATAL_FAILURE(StartUp());
            // The count adds up over the rounds, so it is compared with the one before: a single
            // complaint for the single wrong file.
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
    packs.styles["items"].push_back(
        {{"name", "dress_1"}, {"category", "dress"}, {"modelPack", "models"}, {"modelItem", "tops_2"}});
    (*SmallPacks::Named(packs.styles["items"], "skirt_2"))["modelItem"] = "lost";
    Json& material = (*SmallPacks::Named(packs.models["items"], "dress_1"))["materialInfos"][0];
    material["skinNames"].push_back("dark");
    material["commonPropertyInfo"].update(
        {{"texturePropertys", {"_MainTex", "_BrowTex"}}, {"colorePropertys", {"_Color"}}, {"floatValues", "none"}});
    auto files = packs.Files();
    // A proper file with the wrong contents: the dress's model pack now holds its textures.
    files["models/dress_2.modab"] = files["models/dress_2.texab"];
    Install(files);
    StartUp();

    // The message gives the pack's id and then the item's: 7 is the pack of styles, 40 the hat.
    EXPECT_EQ(Logged("style item data for [7-40]  can NOT add to category data [hat]!"), 1);
    EXPECT_EQ(Logged("can NOT link to model item [models, lost]!"), 1);
    EXPECT_EQ(Logged("slot info [dress] already EXISTS"), 1);
    const auto renderer = dress->RendererOfItem("dress_1");
    // Of two records with one name the first counts. The second would have brought the model of
    // tops_2.
    EXPECT_EQ(renderer->SharedMaterial()->MainTexture()->Name(), "dress_1");
    // She has no bone called Tentacle, so the root called doll takes its place. The list keeps its
    // length and order, on which the weights of the mesh depend.
    EXPECT_THAT(renderer->Bones(), ElementsAre(heroine->Find("doll"), heroine->FindDescendant("doll Pelvis")));

    SwitchSkin("dark");
    Change({"skirt_2", "dress_2"});
    // Neither could be loaded, one for want of a model item and one for its wrong file, so the
    // change leaves her as she was.
    EXPECT_THAT(Worn(), ElementsAre("dress_1", "eyebrow_1", "face_1"));
    // The top's mask claims the skirt's place, but its layers end before that.
    Change({"tops_2"});
    // The mask 0x80000003 has bits 0, 1 and 31 set, and the last of them must not drive out the
    // skirt.
    EXPECT_THAT(Worn(), ElementsAre("eyebrow_1", "face_1", "skirt_1", "tops_2"));
}

TEST_F(Packs, DescribeThemselvesAndListWhatTheyNeed) {
    SmallPacks packs;
    SmallPacks::Named(packs.models["assets"], "head")
        ->update({{"linkedAsset", "doll/head"}, {"OffsetLinkAsset", {"tops_1"}}, {"Offsets", {{0, 1, 0, 0}}}});
    (*SmallPacks::Named(packs.models["items"], "necklace_1"))["materialInfos"][0]["commonPropertyInfo"].update(
        {{"colorePropertys", {"_Color"}}, {"coloreValues", {{1, 2, 3}}}});
    StartUp(packs);
    const auto& models = *Item("dress_1")->linkedModelPackBundleData->ModelPackInfo();
    EXPECT_THAT(models.GetAllNeededShaders(), ElementsAre("Doll/Face"));
    // The textures of the skin variants are listed along with the plain ones.
    EXPECT_THAT(models.GetAllNeededTextures(), testing::IsSupersetOf({"dress_2", "dress_2olive"}));
    // The linked asset "doll/head" is split at the slash: doll is the outer key and head the inner
    // one.
    EXPECT_EQ(models.GetAllNeededModelAssets().at("doll").at("head"), "head");
    EXPECT_EQ(Logged("model [dress_1]: is main asset, BUT"), 1);
    EXPECT_FALSE(Manager().HasDatasIsDownloading());

    ZimoDressSuitData suit("picnic");
    suit.AddItem(Item("tops_2"));
    const auto& skins = *Manager().SkinCategoryData();
    // Only a telling part of each text is compared. The colour was given as three numbers, (1, 2,
    // 3), and is printed with 255 for the missing alpha.
    const std::pair<std::string, const char*> texts[] = {
        {Manager().GlobalPackInfo().ToString(), "name-[styles], id-[7], ver-[0], path-[styles]"},
        {models.ToString(), "_Color = (1, 2, 3, 255),"},
        {models.ToString(), "offset: 1 \ntops_1: (0, 1, 0, 0)"},
        {Item("tops_2")->linkedIconPackBundleData->PackInfo()->ToString(), "model_pack-[models], asset_item-[tops_2]"},
        {skins.ItemDatas().front().second->linkedIconPackBundleData->PackInfo()->ToString(), "isBasic-[True]"},
        {Item("dress_1")->linkedSlotItemInfo->ToString(), "name-[dress]\n0: 1, 1: 1, "},
        {skins.ToString(), "item (3) ----------\nfair - [DressCategoryIconItemData]"},
        {Manager().DressUICategoryData("wings")->ToString(), "categories: {wings, fur, glove, }"},
        {suit.ToString(), "picnic\n[tops_2, False], "},
    };
    for (const auto& [text, part] : texts) EXPECT_THAT(text, testing::HasSubstr(part));
}

TEST_F(Packs, LoadAnItemsTexturesBeforeItsModel) {
    StartUp(SmallPacks());
    std::vector<float> seen;
    ASSERT_TRUE(Await([&] {
        // Asking for the progress also drives the loading, so it is asked over and over. Only
        // changes are noted: 0, then .7 with the textures there, then 1 with the model.
        const float progress = Manager().StyleItemProgress(Item("dress_2"), "dark");
        if (seen.empty() || seen.back() != progress) seen.push_back(progress);
        return progress >= 1;
    }));
    EXPECT_THAT(seen, ElementsAre(0, testing::FloatEq(.7f), 1));
    // The skin is the one asked for, not the one she has, and the variants of other skins stay
    // unloaded.
    EXPECT_TRUE(UseCounts().contains("texture dress_2dark"));
    EXPECT_FALSE(UseCounts().contains("texture dress_2olive"));
}

TEST_F(Packs, AReferenceKeepsItsPictureWhileItIsUsedAndMayGoInMidDownload) {
    AddDressController(CreateObject());
    const auto file = home.Path() / "picture.png";
    WriteFile(file, EncodePng(Image(3, 2)));
    // This reference is destroyed at the end of the statement, with its download just begun. The
    // next one starts a download of its own, which is why two are logged below.
    ZimoTextureRefData(FileUrl(file), -1).DownloadProgress();

    ZimoTextureRefData picture(FileUrl(file), -1);
    EXPECT_FALSE(picture.IsDownloaded());
    // There is nothing to clean yet, and that is reported as false.
    EXPECT_FALSE(picture.CleanAllUnusedDatas());
    EXPECT_FALSE(picture.UseTexture());
    ASSERT_TRUE(Await([&] { return picture.IsDownloaded(); }));
    EXPECT_EQ(Logged("WWW download"), 2);

    picture.UnuseTexture();
    EXPECT_EQ(picture.UseTexture()->Width(), 3);
    // One use is open, so cleaning refuses and keeps the picture. Once the use is given back, the
    // same call drops it.
    EXPECT_FALSE(picture.CleanAllUnusedDatas());
    picture.UnuseTexture();
    EXPECT_TRUE(picture.CleanAllUnusedDatas());
    EXPECT_FALSE(picture.UseTexture());
    // After cleaning, the reference is back where it started and no longer counts as downloaded.
    EXPECT_FALSE(picture.IsDownloaded());
}

}  // namespace
}  // namespace lark
