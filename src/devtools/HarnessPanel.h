// The control panel that both paint harnesses show in the right eighth of the screen. One is made for each drawing;
// its rows fill from the top and from the bottom.
#pragma once

#include <string>

#include "engine/gesture/Gestures.h"

namespace lark {

class ZimoMakeupBrush;

class HarnessPanel {
public:
    static Rect uiRect();
    static bool IsInsideUI(Vec2 pPos) { return uiRect().Contains(pPos); }

    HarnessPanel();

    // From the top.
    float Slider(const std::string& label, float value, float min, float max);
    void BrushControls(ZimoMakeupBrush& brush);

    // From the bottom.
    void SceneButton();
    bool ModeButton(bool isEraseMode) { return Button(isEraseMode ? "Erase Mode" : "Paint Mode"); }
    bool Button(const std::string& text);
    // The step that was asked for, which is `index` without a click.
    int StepButtons(const std::string& stepName, int index, int count);

private:
    Rect NextFromTop();
    Rect NextFromBottom();

    Rect mTop, mBottom;
};

// The object that steps the recognizers; without one, that is logged and the game stands still.
Handle<SceneObject> FindGestureHost(const char* harnessName);

}  // namespace lark
