// A strip of speed lines on its object's renderer: it scrolls and fades in while it runs, and fades out when it stops.
#pragma once

#include "engine/scene/Component.h"

namespace lark {

class Material;

class GameRaceSpeedLineController : public Component {
public:
    float mUvChangeSpeed = 1;
    bool mIsUvShouldChange = false;
    Color mSpeedLineHideColor = Color::Clear;
    std::vector<Color> mStoredColrs{Color::White};  // never empty

    void StartOrStopUvChange(bool running) { mIsUvShouldChange = running; }
    void SetUvChangeSpeed(float speed) { mUvChangeSpeed = speed; }
    // The strip vanishes, and fades in again in that stored colour.
    void SetCurUseColor(int index);
    void SetMaterialColor(Color color);
    Color GetMaterialColor() const;
    // Empty when the material has no colour to fade.
    std::string GetColorPropertyNameId() const;

protected:
    void OnFirstFrame() override;
    void Update() override;

private:
    Material& StripMaterial() const;

    std::vector<std::string> mCollectColorPropertyNames;
    std::string mColorPropertyName;
    Color mCurShowColor;
};

}  // namespace lark
