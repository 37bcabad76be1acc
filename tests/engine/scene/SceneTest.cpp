/*
 * Exercises the life of objects and components, along with templates, levels, purging, events,
 * messages, rotations and easing. Diarist components append a word per lifecycle call to the
 * fixture's `diary`, and Read() takes the text and empties it, so a check sees just what happened
 * since the last one. Creating, enabling and disabling show up at once, while destruction waits
 * for the end of a frame run by Frames().
 */
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/math/Ease.h"
#include "engine/scene/Catalog.h"
#include "engine/scene/Levels.h"
#include "support/WorldTest.h"

namespace lark {
namespace {

// Writes each step of its life into a diary.
class Diarist : public Component {
public:
    explicit Diarist(std::string& diary) : mDiary(diary) {}
    // Goes before each step. Set on what Add() returns, it comes too late for create and enable,
    // except while a template is being built.
    std::string mark;
    std::function<void()> onUpdate, onDestroy;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

private:
    void Note(const char* step) { mDiary += mark + step + " "; }
    std::string& mDiary;
};

struct Scene : WorldTest {
    // Diarists still alive write to `diary` from OnDestroy, so the world is restarted while that
    // member exists; the base destructor runs after it is gone.
    ~Scene() override { Restart(); }
    std::string Read() { return std::exchange(diary, {}); }
    std::string diary;
};

void ExpectNear(Vec3 a, Vec3 b) { EXPECT_LT(glm::distance(a, b), 1e-3f) << a.x << " " << a.y << " " << a.z; }

TEST_F(Scene, AComponentLivesItsStepsInOrderAndItsHandleEmptiesAtTheFramesEnd) {
    SceneObject& parent = CreateObject("parent");
    const Handle<Diarist> diarist = parent.AddChild("child").Add<Diarist>(diary);
    EXPECT_EQ(Read(), "create enable ");
    Frames(2);
    EXPECT_EQ(Read(), "first update late update late ");

    parent.SetActive(false);
    Frames();
    EXPECT_FALSE(FindObject("child"));
    // Coming back is an enable alone: create and first are not repeated.
    parent.SetActive(true);
    EXPECT_EQ(Read(), "disable enable ");

    parent.Destroy();
    // Destroy() takes effect later: the component still gets an update and a late before it goes.
    EXPECT_TRUE(diarist);
    Frames();
    EXPECT_EQ(Read(), "update late disable destroy ");
    EXPECT_FALSE(diarist);
    EXPECT_EQ(world->ObjectCount(), 0);
}

TEST_F(Scene, AnEmptyHandleIsAFaultThatTheFrameSurvives) {
    // Going through an empty handle ends this update and is recorded as a fault, but the second
    // Diarist's update must still run.
    CreateObject().Add<Diarist>(diary).onUpdate = [] { Handle<SceneObject>()->Destroy(); };
    CreateObject().Add<Diarist>(diary).mark = "other-";
    Frames();
    EXPECT_EQ(world->Faults().size(), 1u);
    EXPECT_NE(Read().find("other-update"), std::string::npos);
    world->ForgetFaults();
}

TEST_F(Scene, WhatIsDestroyedTogetherCanStillReachEachOther) {
    SceneObject& root = CreateObject();
    const Handle<SceneObject> child = root.AddChild("child"), bystander = CreateObject("bystander");
    // The child is being destroyed with its root by now, yet its handle must still work. The
    // bystander hangs under nothing, and must still go within the same Frames() call.
    root.Add<Diarist>(diary).onDestroy = [&] {
        child->Destroy();
        bystander->Destroy();
    };
    root.Destroy();
    Frames();
    EXPECT_EQ(world->ObjectCount(), 0);
}

TEST_F(Scene, TemplatesAreCompleteBeforeTheirComponentsAreCreated) {
    Shared<Catalog>().AddTemplate("toy", [&](SceneObject& root) { root.Add<Diarist>(diary).mark = "set-"; });
    SceneObject& box = CreateObject("box");
    EXPECT_EQ(Load<ObjectTemplate>("toy")->Instantiate(box).Path(), "box/toy");
    EXPECT_EQ(Read(), "set-create set-enable ");

    EXPECT_FALSE(Load<ObjectTemplate>("no such toy"));
    EXPECT_EQ(Shared<Resources>().Missing().size(), 1u);
}

TEST_F(Scene, ALevelReplacesAllButWhatIsKept) {
    Shared<Catalog>().AddLevel("stage", [] { CreateObject("floor"); });
    CreateObject("passing");
    // Keeping a child keeps the root above it too, or "lasting/inside" could not be found.
    CreateObject("lasting").AddChild("inside").KeepAcrossLevels();
    EXPECT_FALSE(Levels::Load("cellar"));
    EXPECT_TRUE(Levels::Load("stage"));
    Frames();
    EXPECT_TRUE(FindObject("floor") && FindObject("lasting/inside") && !FindObject("passing"));
    EXPECT_EQ(Levels::CurrentName(), "stage");
}

TEST_F(Scene, ALevelOfStepsBuildsOneAFrameUntilAnotherReplacesIt) {
    Shared<Catalog>().AddLevel("hall", std::vector<std::function<void()>>{
                                           [] { CreateObject("walls"); },
                                           [] { FindObject("walls")->AddChild("lamps"); },
                                           [] { CreateObject("stage"); },
                                       });
    Shared<Catalog>().AddLevel("yard", [] { CreateObject("lawn"); });
    Levels::Load("hall");
    for (const char* last : {"walls", "walls/lamps", "stage"}) {
        EXPECT_TRUE(Levels::IsLoading()) << last;
        Frames();
        EXPECT_TRUE(FindObject(last)) << last;
    }
    EXPECT_FALSE(Levels::IsLoading());

    Levels::Load("hall");
    // Builds one step of the hall. The four frames after the switch would give its other steps
    // time to show up if they were still queued.
    Frames();
    Levels::Load("yard");
    Frames(4);
    EXPECT_FALSE(Levels::IsLoading());
    EXPECT_TRUE(FindObject("lawn"));
    EXPECT_FALSE(FindObject("walls") || FindObject("stage")) << "the hall's later steps are not built into the yard";
}

// Also a purge during play, which keeps the freed memory for what comes next.
TEST_F(Scene, APurgeFreesOnlyWhatNobodyHolds) {
    for (const char* name : {"held", "dropped"}) Shared<Catalog>().AddTemplate(name, [](SceneObject&) {});
    const TemplateRef held = Load<ObjectTemplate>("held");
    for (const auto freed : {Resources::FreedMemory::GivenBack, Resources::FreedMemory::Kept}) {
        // The reference that Load returns dies with this statement, so this test holds only a weak
        // one when Purge runs.
        const std::weak_ptr<ObjectTemplate> dropped = Load<ObjectTemplate>("dropped");
        Shared<Resources>().Purge(freed);
        EXPECT_TRUE(dropped.expired());
        EXPECT_EQ(Load<ObjectTemplate>("held"), held);
    }
}

TEST_F(Scene, AnEventMayBeChangedWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    Tracked first, second, late;
    auto mortal = std::make_unique<Tracked>();
    // This handler removes itself and goes on using its captures, so the raise must keep it alive.
    // In that same raise `second` is no longer called and `late` not yet, which leaves "first
    // mortal ".
    event->Subscribe(&first, [&](int) {
        diary += "first ";
        event->Unsubscribe(&first);
        event->Unsubscribe(&second);
        event->Subscribe(&late, [&](int n) {
            diary += "late" + std::to_string(n);
            // Destroys the event from inside its own call, after which the raise may not touch it.
            event.reset();
        });
    });
    event->Subscribe(&second, [&](int) { diary += "second "; });
    event->Subscribe(mortal.get(), [&](int) { diary += "mortal "; });
    (*event)(1);
    // The subscription ends with its Tracked, without an Unsubscribe.
    mortal.reset();
    (*event)(2);
    EXPECT_EQ(Read(), "first mortal late2");
}

TEST_F(Scene, MessagesFromAnotherThreadArriveBetweenFrames) {
    CreateObject("Hub").Add<Component>().Answer("Hello", [&](const std::string& text) { diary += text; });
    std::thread([mail = world->Mail()] {
        mail->PostMessage("Hub", "Hello", "there");
        mail->PostMessage("Nobody", "Hello", "");
    }).join();
    EXPECT_EQ(diary, "");
    Frames();
    EXPECT_EQ(diary, "there");
    EXPECT_EQ(Logged("has no receiver"), 1);
}

TEST_F(Scene, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
    ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right; any other
    // order ends elsewhere.
    ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);
    // Angles come back as 350, not -10. Looking straight down, Y and Z turn about the same axis,
    // and the whole turn is expected in Y.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 0, 0), Vec3(90, 40, 0), Vec3(0, 180, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), .1f);
    }

    SceneObject& parent = CreateObject().SetLocalPosition({1, 2, 3}).SetLocalEuler({0, 90, 0}).SetLocalScale(Vec3(2));
    SceneObject& child = parent.AddChild("child").SetLocalPosition({0, 0, 1});
    // (0, 0, 1) scaled by 2 is (0, 0, 2), turned by 90 about Y is (2, 0, 0), and moved by (1, 2,
    // 3) is (3, 2, 3).
    ExpectNear(child.Position(), {3, 2, 3});
    parent.SetLocalPosition(Vec3(0));
    // Leaving the parent keeps the pose in the world, so the parent's scale and turn pass into the
    // child's local values.
    child.SetParent(nullptr);
    ExpectNear(child.LocalPosition(), {2, 0, 0});
    ExpectNear(child.LocalScale(), Vec3(2));
    ExpectNear(child.Forward(), kRight);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), .05f)
                << ease << " at " << i;
        }
    }
    // 1 - (1 - .5)² = .75.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, .5f), .75f);
}

}  // namespace
}  // namespace lark
