#include <gmock/gmock.h>

#include "bake/doll/mesh/DollModel.h"
#include "bake/motion/ClipBaker.h"
#include "bake/motion/Spring.h"
#include "bake/studio/Fittings.h"

namespace lark::bake {
namespace {

// Her bones and the dance, which is all that the fitting pictures pose her in.
class Fittings : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const Choreography choreography = Choreography::FromFolder("content/motion");
        const auto found = std::ranges::find(choreography.Clips(), "dance", &Phrase::name);
        ASSERT_NE(found, choreography.Clips().end());
        dance = new Phrase(*found);
        heroine = new Model(SkeletonModel());
        heroine->clips = BakeClips({*dance});
    }
    static void TearDownTestSuite() {
        delete dance;
        delete heroine;
    }

    static inline Phrase* dance;
    static inline Model* heroine;
};

// What she wears on her face is shown with her eyes open, which the written dance, and not the studio, says of each
// moment: a blink there is a few frames of lids more than a sixth of the way down.
TEST_F(Fittings, ShowWhatSheWearsOnHerFaceWithHerEyesOpen) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, *heroine);
    const std::vector<LocalPose> poses = PosesOf(*dance);
    const Frames frames(dance->Seconds());
    const LocalPose rest = Solve(DollPose());
    for (const char* kind : {"glasses_001", "ball_mask_001"})
        for (const Fitting& fitting : PlanFittings(studio, wardrobe, wardrobe.CategoryOf(wardrobe.Item(kind)))) {
            const int frame = std::clamp(int(std::lround(fitting.seconds / frames.Step())), 0, frames.count - 1);
            for (float side : kSides) {
                const int lid = Sided(Bone::LidOut, side);
                EXPECT_LT((rest[lid].position.y - poses[frame][lid].position.y) / kLidDrop, .17f)
                    << fitting.item->Name() << " at " << fitting.seconds << " s into the dance";
            }
        }
}

// What she wears on her arms is shown where the picture sees her arms clear of her head, by more than a hair's
// breadth of the picture: in depth they always keep off, but only the picture's angle shows whether they seem to.
TEST_F(Fittings, ShowWhatSheWearsOnHerArmsWithThemApartFromHerHead) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, *heroine);
    for (const char* kind : {"glove_001", "towel_001"})
        for (const Fitting& fitting : PlanFittings(studio, wardrobe, wardrobe.CategoryOf(wardrobe.Item(kind)))) {
            studio.Dress(fitting.outfit);
            studio.Pose("dance", fitting.seconds);
            EXPECT_GT(studio.ArmsOffHead(fitting.framing), .03f)
                << fitting.item->Name() << " at " << fitting.seconds << " s into the dance, turned by "
                << fitting.framing.turn;
        }
}

// Seen from ahead, as a child looks for them, earrings hang out beside the curls and locks that fall past her ears:
// with every hairstyle, at least the charm of each shows, which is a fifth of the pair where a curl hides the stud.
TEST_F(Fittings, ShowEarringsBesideEveryHairstyleFromAhead) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, *heroine);
    studio.Pose(DollPose());
    for (const WardrobeItem& earrings : wardrobe.CategoryOf(wardrobe.Item("pair_of_earrings_001")).items)
        for (const WardrobeItem& hair : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items) {
            studio.Dress(Outfit::Completed(wardrobe, {earrings.Name(), hair.Name()}));
            const Sight sight = studio.SightsOf(earrings, {studio.Frame({&earrings}, 0, 0)})[0];
            EXPECT_GT(sight.shown / (sight.shown + sight.hidden), .2f) << earrings.Name() << " with " << hair.Name();
        }
}

// A fitting shows her dancing, which the written dance, and not the studio, says of each moment: never in a stance
// close to the one she is bound in, with her arms straight out and her legs together, where no limb of hers has
// turned more than a few tens of degrees from it.
TEST_F(Fittings, ShowHerDancingAndNeverStandingAsSheIsBound) {
    constexpr float kDancing = 35;  // degrees
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Studio studio(wardrobe, *heroine);
    const std::vector<LocalPose> poses = PosesOf(*dance);
    const Frames frames(dance->Seconds());
    const LocalPose rest = Solve(DollPose());
    for (const char* kind : {"dress_001", "tops_001", "suit_001", "fairy_wings_001"})
        for (const Fitting& fitting : PlanFittings(studio, wardrobe, wardrobe.CategoryOf(wardrobe.Item(kind)))) {
            const LocalPose& pose =
                poses[std::clamp(int(std::lround(fitting.seconds / frames.Step())), 0, frames.count - 1)];
            float furthest = 0;
            for (float side : kSides)
                for (Bone::Id limb : {Bone::UpperArm, Bone::Forearm, Bone::Thigh}) {
                    const int bone = Sided(limb, side);
                    const float along = std::min(std::abs(glm::dot(pose[bone].rotation, rest[bone].rotation)), 1.f);
                    furthest = std::max(furthest, glm::degrees(2 * std::acos(along)));
                }
            EXPECT_GE(furthest, kDancing) << fitting.item->Name() << " at " << fitting.seconds << " s into the dance";
        }
}

}  // namespace
}  // namespace lark::bake
