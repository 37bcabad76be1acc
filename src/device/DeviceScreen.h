// What the phone draws over the game: dialogs, toasts and the activity indicator. There is one, on a lasting object.
// While a sheet is open it takes every touch and the back key.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/TextureWidget.h"

namespace lark {

class Camera;

struct Dialog {
    struct Button {
        std::string name;  // of its object
        std::string label;
        std::function<void()> onChosen;
        std::string picture;  // of the common atlas; without one, a tick on the first button and a cross on the others
    };

    std::string name;  // of its object
    std::string title, text;
    TextureRef picture;
    std::vector<Button> buttons;        // the first is the one that agrees
    std::function<void()> onCancelled;  // by the back key
};

class DeviceScreen : public Component {
public:
    static constexpr Color kInk = Color::Hex(0x56307c);

    static DeviceScreen& Get();

    // Exactly one of its functions is called, once.
    void Show(Dialog dialog);
    void Toast(const std::string& text);
    void ShowActivity(bool busy);
    // An empty panel behind every sheet, which stays until the caller destroys it.
    SceneObject& AddOverlay(std::string name);

    // A card over a veil, in front of any other. Answers the card, for the caller to fill.
    SceneObject& OpenSheet(std::string name, const std::string& title, Vec2 size, std::function<void()> onBack);
    // Makes an object of a sheet a button that closes the sheet and then acts.
    void CloseOnClick(SceneObject& button, std::function<void()> action);
    // Closes the sheet that the object lies in; false when it is closing already.
    bool Close(SceneObject& within);
    // The depth of the front sheet's panel.
    int TopDepth() const;

protected:
    void OnCreate() override;

private:
    struct Sheet {
        Handle<SceneObject> object;
        std::function<void()> onBack;
        int depth;
    };

    void BeforeTheGame();

    Handle<Camera> mCamera;
    Handle<SceneObject> mLayers;
    std::vector<Sheet> mSheets;
    Handle<SceneObject> mToast;
    Handle<SceneObject> mActivity;
};

// Gives the widget the texture, as large as fits in `room` without distortion.
void ShowWithin(TextureWidget& widget, TextureRef texture, Vec2 room);

}  // namespace lark
