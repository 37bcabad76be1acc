/*
 * Dresses a doll through the controller alone, without the game's scenes or touches. Changes are
 * prepared first and take effect together when they are applied, after which basic items fill the
 * gaps unless the test forbids it. The tests then compare what she wears, the materials and clips
 * in use and the use counts of loaded assets. Most run on small made-up packs whose records they
 * can alter before StartUp, the rest on the shipped wardrobe.
 */
#include <gmock/gmock.h>

#include "dress/catalogue/ZimoDressSuitData.h"
#include "dress/controller/ZimoSkinnedMeshParticleEffect.h"
#include "dress/widgets/GameUIDressIconSpriteButton.h"
#include "dress/widgets/GameUISkinIconFrameSpriteButton.h"
#include "engine/anim/Animator.h"
#include "engine/system/Random.h"
#include "support/DressTest.h"

namespace lark {
namespace {

using testing::ElementsAre;

class Outfit : public DressTest {
protected:
    bool Wears(const std::string& category) const { return bool(dress->RendererOfCategory(category)); }

    // The item must be on her. A property without a texture gives an empty name, so a failed
    // comparison shows what is missing instead of crashing.
    std::string TextureOf(const std::string& item, const char* property) const {
        const TextureRef texture = dress->RendererOfItem(item)->SharedMaterial()->GetTexture(property);
        return texture ? texture->Name() : "";
    }

    // The rules for an outfit: she is covered, by one garment or by a top with a skirt or
    // trousers, each item has a renderer, and no two items exclude each other. A failed ASSERT
    // leaves this method alone, so a caller that must stop has to check for it.
    void ExpectSoundOutfit() {
        ASSERT_TRUE(Wears("dress") || Wears("suit") || Wears("towel") ||
                    (Wears("tops") && (Wears("skirt") || Wears("pants"))))
            << testing::PrintToString(Worn());
        size_t mainItems = 0;
        for (const auto& [name, item] : dress->CurrStyleItemDatas()) {
            mainItems += !item->IsAdditional();
            ASSERT_TRUE(dress->RendererOfItem(name)) << name;
            // Each pair is tried both ways round, so a compatibility that holds in one direction
            // only is found as well.
            for (const auto& [otherName, other] : dress->CurrStyleItemDatas())
                ASSERT_TRUE(item == other || dress->StyleItemIsCompatible(item, other)) << name << ", " << otherName;
        }
        // An additional item, such as an eyebrow, draws with the renderer of a main item. The
        // number of renderers is therefore that of the main items, and one more would be left over
        // from something taken off.
        ASSERT_EQ(heroine->GetAllInChildren<SkinnedMeshRenderer>().size(), mainItems);
    }

    void ChangeAtRandom(const DressIconItems& wardrobe) {
        const auto& skins = Manager().SkinCategoryData()->ItemDatas();
        // The upper bound is not drawn, or nth could run past the last skin. Of 20 kinds, 0 to 2
        // change the skin, 3 draws a whole outfit, and the rest change one to three items.
        const int kind = Random::Int(0, 20);
        if (kind < 3) return SwitchSkin(skins.nth(Random::Int(0, int(skins.size())))->first);
        if (kind == 3) dress->PrepareRandomStyleItems(false);
        for (int count = kind == 3 ? 0 : Random::Int(1, 4); count > 0; --count) {
            auto* item = AsStyleItem(Random::Pick(wardrobe));
            // Kinds 4 to 6 put an item on even if she wears it already, so that repeated adding is
            // tried too. From 7 on a worn item is taken off.
            if (dress->StyleItemIsDressed(item->Name()) && kind > 6) {
                dress->PrepareRemoveStyleItem(item->Name(), item);
            } else {
                dress->PrepareAddStyleItem(item->Name(), item);
            }
        }
        Apply();
    }

    void SurviveAThousandChanges() {
        const auto basicOutfit = Worn();
        // The counts are taken with the basic outfit on, to be compared once she wears it again.
        const auto basicCounts = UseCounts();
        std::string basicSkin;
        for (const auto& [name, skin] : Manager().SkinCategoryData()->ItemDatas()) {
            if (dress->StyleItemIsSkinned(name)) basicSkin = name;
        }
        DressIconItems wardrobe;
        for (const auto& category : Manager().GlobalPackInfo().categoryInfos) {
            for (const auto& [name, item] : Manager().StyleCategoryData(category.name)->ItemDatas())
                wardrobe.push_back(item.get());
        }

        for (int change = 0; change < 1000; ++change) {
            ChangeAtRandom(wardrobe);
            ASSERT_NO_FATAL_FAILURE(ExpectSoundOutfit()) << "after change " << change;
        }

        // The skin goes back first, because skin variants have textures of their own and the
        // counts would differ with another skin.
        SwitchSkin(basicSkin);
        dress->PrepareRemoveAllStyleItems();
        // Without the basic items she is left bare, and then nothing may be in use: any count that
        // remains is a leak. The next Apply lets the basic items return.
        Apply(false);
        EXPECT_THAT(UseCounts(), testing::IsEmpty());
        Apply();
        EXPECT_EQ(Worn(), basicOutfit);
        EXPECT_EQ(UseCounts(), basicCounts);
    }
};

TEST_F(Outfit, AThousandChangesOfTheShippedWardrobeLeaveHerDressedAndLeakNothing) {
    StartUp();
    SurviveAThousandChanges();
    EXPECT_EQ(Logged("NOT"), 0);
}

TEST_F(Outfit, SoDoAThousandChangesOfItemsWithSkinVariants) {
    StartUp(SmallPacks());
    SurviveAThousandChanges();
}

TEST_F(Outfit, EveryShippedItemIsReadyWithinSixFrames) {
    StartUp();
    for (const auto& [categoryName, category] : Manager().DressUICategoryDatas()) {
        for (auto* item : category->Items()) {
            dress->PrepareAddStyleItem(item->Name(), AsStyleItem(item));
            int frames = 0;
            // Polled where a scene's per-frame step would: before the routines resume.
            Tracked scene;
            bool ready = false;
            world->On(Phase::Gestures).Subscribe(&scene, [&] { ready = dress->AllWillAddedStyleItemsIsReady(); });
            // The limit of 100 makes an item that never gets ready fail the check below instead of
            // hanging the test.
            for (; !ready && frames < 100; ++frames) Frames();
            EXPECT_LE(frames, 6) << item->Name();
            dress->UpdateStyleItems(false, false, true);
            // Taken off again, so that the next item is not measured on top of this one.
            Change({}, {item->Name()});
        }
    }
}

TEST_F(Outfit, BasicItemsFillWhatAChangeLeavesBare) {
    StartUp(SmallPacks());
    struct Case {
        DressNames on, off;
        std::set<std::string> clothes;
    };
    // Each step starts from the outfit that the one before left. Taking the basic dress off brings
    // it straight back, while tops_2 drives it out and gets skirt_1 to go with it.
    for (const Case& step : std::vector<Case>{
             {{}, {"dress_1"}, {"dress_1"}},
             {{}, {"tops_2"}, {"dress_1"}},
             {{"tops_2"}, {}, {"tops_2", "skirt_1"}},
             {{"tops_2", "necklace_1"}, {}, {"tops_2", "skirt_1", "necklace_1"}},
             {{"necklace_1"}, {"tops_2"}, {"tops_1", "skirt_1", "necklace_1"}},
             {{"dress_2"}, {"necklace_1"}, {"dress_2"}},
             {{}, {"dress_2"}, {"dress_1"}},
         }) {
        Change(step.on, step.off);
        auto expected = step.clothes;
        expected.insert({"face_1", "eyebrow_1"});
        EXPECT_EQ(Worn(), expected);
        ExpectSoundOutfit();
    }
}

TEST_F(Outfit, ADressWinsHalfItsDrawsAgainstATopAndASkirtWhichWinTogether) {
    StartUp(SmallPacks());
    int dressWins = 0;
    for (int draw = 0; draw < 400; ++draw) {
        // All three are put on in one change, so it is not the latest that wins: the draw decides
        // between the dress and the pair.
        Change({"dress_2", "tops_2", "skirt_2"});
        const bool dressWon = dress->StyleItemIsDressed("dress_2");
        ASSERT_EQ(Worn().count("tops_2") + Worn().count("skirt_2"), dressWon ? 0u : 2u);
        dressWins += dressWon;
    }
    // Fair draws give 200 wins of 400 with a standard deviation of 10, so the margin of 35 is
    // three and a half deviations and chance will rarely break it.
    EXPECT_NEAR(dressWins, 200, 35);
}

TEST_F(Outfit, AnAdditionalItemFollowsItsMainMaterial) {
    StartUp(SmallPacks());
    Change({"eyebrow_2"});
    // The eyebrow was on the old face's material and has to move to the new one.
    Change({"face_2"});
    EXPECT_EQ(dress->RendererOfItem("eyebrow_2"), dress->RendererOfItem("face_2"));
    EXPECT_EQ(TextureOf("face_2", "_BrowTex"), "eyebrow_2");

    Change({"eyebrow_1"});
    // A skin variant's texture is the plain name with the skin's name after it. The eyebrow has
    // one for _PaintingTex but keeps its plain _BrowTex.
    SwitchSkin("olive");
    EXPECT_EQ(TextureOf("face_2", "_FaceTex"), "face_2olive");
    EXPECT_EQ(TextureOf("face_2", "_BrowTex"), "eyebrow_1");
    EXPECT_EQ(TextureOf("face_2", "_PaintingTex"), "eyebrow_1olive");

    auto& icon = CreateObject().Add<GameUIDressIconSpriteButton>();
    icon.SetItemData(Item("eyebrow_2"));
    // With the basic items held back no other face steps in, so the eyebrow has no material to go
    // on. It is not worn, and its icon must say so, although it was asked for in this very change.
    Change({"eyebrow_2"}, {"face_2"}, false);
    EXPECT_FALSE(icon.Selected());
    EXPECT_THAT(Worn(), ElementsAre("dress_1"));
}

TEST_F(Outfit, OffsetsHoldInEitherOrderAndGrowWithHer) {
    SmallPacks packs;
    // The two lists go together by position: dress_2 moves the necklace by (0, 1, 0, 0) and tops_2
    // by (0, 0, 1, 0).
    SmallPacks::Named(packs.models["assets"], "necklace_1")
        ->update({{"OffsetLinkAsset", {"dress_2", "tops_2"}}, {"Offsets", {{0, 1, 0, 0}, {0, 0, 1, 0}}}});
    (*SmallPacks::Named(packs.models["assets"], "tops_2"))["OffsetLinkAsset"] = Json::array();
    StartUp(packs);
    const auto offset = [&] { return dress->RendererOfItem("necklace_1")->SharedMaterial()->GetVector("_PosOffset"); };

    Change({"dress_2"});
    Change({"necklace_1"});
    EXPECT_EQ(offset(), Vec4(0, 1, 0, 0));
    // This time the necklace was on her first. With dress_2 it came second, so both orders are
    // covered.
    Change({"tops_2"});
    EXPECT_EQ(offset(), Vec4(0, 0, 1, 0));
    heroine->SetLocalScale(Vec3(2));
    // The offset is adapted to her scale as frames pass: at scale 2 the 1 becomes 2.
    Frames();
    EXPECT_EQ(offset(), Vec4(0, 0, 2, 0));
}

TEST_F(Outfit, OtherCharactersLeaveNothingBehindWhetherCleanedOrDestroyed) {
    StartUp(SmallPacks());
    Change({"dress_2"});
    const auto outfit = Worn();
    const auto counts = UseCounts();
    // Lets objects that were just taken off disappear before they are counted.
    Frames();
    const int objects = world->ObjectCount();

    // In the first round the rival is cleaned before it is destroyed, and the counts must be right
    // at once. In the second it is just destroyed, and they must be right after the next frame.
    for (const bool cleaned : {true, false}) {
        const Handle<SceneObject> rival = NewDoll();
        dress->SetDressCharacter(rival, "doll");
        Change({"tops_2", "eyebrow_2"});
        dress->SetDressCharacter(heroine);
        if (cleaned) {
            dress->CleanDressCharacter(rival);
            EXPECT_EQ(UseCounts(), counts);
        }
        rival->Destroy();
        Frames();
        dress->SetDressCharacter(heroine);
        EXPECT_EQ(Worn(), outfit);
        EXPECT_EQ(UseCounts(), counts);
        EXPECT_EQ(world->ObjectCount(), objects);
    }
}

TEST_F(Outfit, ADesignIsFoundByItsIconsAndThePhotoBackgroundsByWeight) {
    StartUp();
    // The second name is that of an icon, not of an item: wing_001 in the category towel finds
    // towel_001. An icon that nobody has is passed over and does not hold up the rest.
    dress->PrepareDesignStyleItems({{"hair", "hair_004"}, {"towel", "wing_001"}, {"shoes", "no such icon"}});
    Apply();
    EXPECT_THAT(Worn(), testing::IsSupersetOf({"towel_001"}));
    dress->PrepareDesignStyleItems({{"hair", "hair_004"}, {"dress", "dress_001"}});
    Apply();
    EXPECT_THAT(Worn(), testing::IsSupersetOf({"hair_004", "dress_001", "shoes_001"}));
    EXPECT_EQ(dress->DressPriorityBackgroundNames(),
              Item("dress_001")->linkedIconPackBundleData->PackInfoAs<ZimoDressStylePackInfo>()->prioBgs);
}

TEST_F(Outfit, SheIdlesOnlyWithTheClipsThatAllHerClothesAllow) {
    SmallPacks packs;
    (*SmallPacks::Named(packs.global["categoryInfos"], "dress"))["specAnims"] = {"turn", "hi"};
    (*SmallPacks::Named(packs.styles["items"], "necklace_1"))["specAnims"] = {"hi", "shakehead"};
    (*SmallPacks::Named(packs.styles["items"], "dress_2"))["specAnims"] = Json::array({"turn"});
    StartUp(packs);
    Frames();
    const DressNames all{"hi", "shakehead", "shangzhuangshow", "turn", "xiazhuangshow"};
    const auto clipsPlayed = [&] {
        std::set<std::string> played;
        // Enough draws for each allowed clip to turn up: with five equally likely ones, the chance
        // to miss a given clip is .8 to the power of 60, about one in 700,000.
        for (int draw = 0; draw < 60; ++draw) {
            dress->StopCharacterIdleAnimation(true);
            dress->UpdateCharacterIdleAnimations();
            for (const auto& clip : all) {
                if (heroine->Get<Animator>()->IsPlaying(clip)) played.insert(clip);
            }
        }
        return played;
    };

    EXPECT_THAT(clipsPlayed(), ElementsAre("hi", "turn"));
    Change({"necklace_1"});
    EXPECT_THAT(clipsPlayed(), ElementsAre("hi"));
    // An item's own list takes the place of its category's. dress_2 allows turn, the necklace hi
    // and shakehead, and since they have nothing in common all clips are allowed again.
    Change({"dress_2"});
    EXPECT_THAT(clipsPlayed(), testing::ElementsAreArray(all));
}

TEST_F(Outfit, AFramedSkinIconShowsWhetherItsSkinIsHers) {
    StartUp(SmallPacks());
    auto& icon = CreateObject().Add<GameUISkinIconFrameSpriteButton>();
    // The icon gets its skin before the skin is changed, so it has to follow later changes by
    // itself.
    icon.SetItemData(Manager().SkinCategoryData()->ItemDatas().at("dark").get());
    SwitchSkin("dark");
    EXPECT_TRUE(icon.Selected());
    SwitchSkin("olive");
    EXPECT_FALSE(icon.Selected());
}

TEST_F(Outfit, SparklesSitOnTheItemAndEndAndACompleteSuitPlaysItsEffectForAWhile) {
    StartUp(SmallPacks());
    ParticleSystem& stars = AddSuitEffect(*heroine);
    dress->SetMainCharacterSuitEffect(stars);
    ZimoDressSuitData suit("picnic");
    for (const char* name : {"tops_2", "skirt_2"}) suit.AddItem(Item(name));

    Change({"tops_2"});
    dress->ShowTappedDressEffect(Item("tops_2"));
    // A second tap while the first sparkle still runs must not add another, as the count below
    // checks.
    dress->ShowTappedDressEffect(Item("tops_2"));
    RunFor(.3f);
    EXPECT_FALSE(stars.IsPlaying());
    const auto sparkles = heroine->GetAllInChildren<ZimoSkinnedMeshParticleEffect>();
    ASSERT_EQ(sparkles.size(), 1u);
    const auto& particles = sparkles[0]->Object().Get<ParticleSystem>()->Particles();
    ASSERT_FALSE(particles.empty());
    // The particles are in the space of the sparkle's object. Taken to world space, they must lie
    // half a unit to one side or the other, on the item and not around it.
    for (const Particle& particle : particles)
        EXPECT_NEAR(std::abs(sparkles[0]->Object().TransformPoint(particle.position).x), .5f, 1e-3f);

    Change({"skirt_2"});
    dress->ShowTappedDressEffect(Item("skirt_2"));
    RunFor(6);
    EXPECT_FALSE(heroine->GetInChildren<ZimoSkinnedMeshParticleEffect>());
    // The suit is complete, so this tap must have its effect playing 6 seconds later and ended
    // after 11.
    dress->ShowTappedDressEffect(Item("skirt_2"));
    RunFor(6);
    EXPECT_TRUE(stars.IsPlaying());
    RunFor(5);
    EXPECT_FALSE(stars.IsPlaying());
}

}  // namespace
}  // namespace lark
