/*
 * Plays short drive scripts against the running game and checks what they report. Scripts that
 * cannot continue must throw a DriveError whose text names the cause, and the names of content
 * that failed to load must outlive a restart. Both tests first play until scene Main, so that
 * later steps have a scene to work in.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Build.h"
#include "support/GameTest.h"

namespace lark {
namespace {

struct Scripts : GameTest {
    // Any exception other than DriveError escapes and fails the test. A script that runs through
    // gives an empty string, which contains none of the expected complaints.
    std::string Complaint(const std::string& script) {
        try {
            Play(script);
        } catch (const DriveError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(Scripts, AScriptThatCannotGoOnNamesItsLineAndTheReason) {
    Play("until scene Main");
    SceneObject& ui = AddUiRoot(CreateObject(), 20, 50);
    AddSprite(ui, "common", "ok").Touchable();
    AddSprite(ui, "common", "white").Named("Lid").Size(300, 300).Depth(1).Touchable();
    AddSprite(ui, "common", "close").At(300, 0).OnClick([] { Handle<SceneObject>()->Destroy(); });

    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\njump", "line 3 (jump): there is no command jump"},
        {"wait soon", "soon is not a number"},
        {"wait 0 now", "unexpected now"},
        {"tap button Dance_Start", "Dance_Start is absent"},
        {"tap object ok", "ok is covered by /UI Root/Lid"},
        {"until scene Map", "timed out in scene Main"},
        {"tap object close", "engine fault: empty handle"},
    };
    for (auto [script, complaint] : cases) {
        const std::string heard = Complaint(script);
        EXPECT_NE(heard.find(complaint), std::string::npos) << heard;
    }
    // Tapping close dereferences an empty handle on purpose; the fault this leaves in the world is
    // dropped here.
    World::Current().ForgetFaults();
}

TEST_F(Scripts, ContentThatWasMissingIsRememberedAcrossRestarts) {
    mayMissContent = true;
    Play("until scene Main");
    EXPECT_TRUE(driver->MissingContent().empty());
    EXPECT_FALSE(Load<Texture>("no such picture"));
    Play("restart\nuntil scene Main");
    EXPECT_EQ(driver->MissingContent(), std::set<std::string>{"no such picture"});
}

}  // namespace
}  // namespace lark
