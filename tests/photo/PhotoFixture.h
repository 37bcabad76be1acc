// The whole game, in the photo scene.
#pragma once

#include "core/GameMainController.h"
#include "engine/render/Camera.h"
#include "engine/system/Preferences.h"
#include "photo/GamePhotoSceneManager.h"
#include "photo/background/GamePhotoSceneBgController.h"
#include "support/DesktopTest.h"
#include "support/Near.h"

namespace lark {

// Each helper plays the game up to a settled state and returns there, so they chain: town, then
// photo scene, then a shot.
class PhotoFixture : public DesktopTest {
protected:
    using Mode = GamePhotoSceneBgController::BackgroundMode;
    static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

    void EnterTown() {
        Start([] { Shared<Preferences>().SetInt("isFristOpenGame", 1); });
        Play("until scene Main\ntap button Main_Start\nuntil scene Map");
    }
    // A running game must be in the map scene. Only a test with no driver yet is taken through the
    // town first, so a test can leave and come back within one game.
    void EnterPhoto() {
        if (!driver) EnterTown();
        Play("tap button Map_Photo\nuntil scene Photo\nwait 1.2");
    }
    // The share panel stays open afterwards; the caller closes it before the next photo.
    void Shoot() { Play("tap button Common_Shoot\nuntil button Share_Closed\nwait 1"); }

    static GameMainController& Main() { return *GameMainController::SharedController(); }
    static GamePhotoSceneBgController& Background() { return *FindComponent<GamePhotoSceneBgController>(); }
    static bool IsIdle() { return FindComponent<GamePhotoSceneManager>()->SceneIsIdling(); }

    // Red at the top left and green at the top right, over that colour.
    static Image Flag(Color bottom = kBlue) {
        // Row 0 is the bottom one, so rows 90 to 179 are the upper half.
        Image image(320, 180, bottom.ToColor32());
        for (int y = 90; y < 180; ++y) {
            for (int x = 0; x < 320; ++x) image.At(x, y) = (x < 160 ? kRed : kGreen).ToColor32();
        }
        return image;
    }
    // From the bottom left, 0 to 1.
    static Color32 Sample(const Image& image, float x, float y) {
        // Both shares must stay below 1, which would index one past the edge. In a picture 320
        // wide, .05 gives column 16.
        return image.At(int(x * float(image.width)), int(y * float(image.height)));
    }

    std::filesystem::path Pictures() const { return home.Path() / "pictures"; }
    std::filesystem::path Saved(int number) const {
        return Pictures() / fmt::format("Larkspin/Quillby-{:04}.png", number);
    }
    static Image ReadImage(const std::filesystem::path& file) {
        return DecodeImage(ReadFile(file).value_or(""), file.string()).value();
    }
};

}  // namespace lark
