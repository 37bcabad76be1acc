// The four face presets.
#include "core/GameData.h"
#include "beauty/face/SelectFaceModes.h"

namespace lark {

namespace {

// The number of columns in the tables below. Column 0 belongs to face type 1 and column 3 to face
// type 4.
constexpr int kFaces = 4;

constexpr SelectFaceModeColor kHair{.5f, {0, 0, 1, 1}};
// One entry for each preset: the slider position first, then the colour, which GameFaceController
// converts with ChangeColorToColor before it reaches a material.
constexpr SelectFaceModeColor kSkins[kFaces] = {
    {.01f, {255, 221, 207, 1}}, {.72597f, {162, 108, 66, 1}}, {.2f, {245, 199, 205, 1}}, {.1f, {251, 213, 207, 1}}};

// Channels that are not listed are 0 in every preset.
constexpr struct {
    // A member pointer lets one row fill the same field in all presets. No column gives both
    // channels of a pair a value above 0; keep it so, since the slider position is worked out from
    // the left channel alone whenever that is not 0.
    float SelectFaceModes::*channel;
    float percent[kFaces];
} kShapes[] = {
    {&SelectFaceModes::faceLitte, {56.8f, 84, 31.9f, 0}},        {&SelectFaceModes::eyeUp, {38.2f, 63.8f, 0, 0}},
    {&SelectFaceModes::eyeDown, {0, 0, 60.9f, 41.7f}},           {&SelectFaceModes::eyeWidth, {0, 0, 42.3f, 0}},
    {&SelectFaceModes::eyeNarrow, {56.2f, 10.4f, 0, 0}},         {&SelectFaceModes::noseDown, {18.5f, 18.5f, 16.8f, 0}},
    {&SelectFaceModes::noseWidth, {0, 92.2f, 42.3f, 8.1f}},      {&SelectFaceModes::noseNarrow, {69.4f, 0, 0, 0}},
    {&SelectFaceModes::noseHigh, {0, 34.9f, 80.2f, 10.1f}},      {&SelectFaceModes::noseLow, {51.2f, 0, 0, 0}},
    {&SelectFaceModes::mouthThick, {4.6f, 91.6f, 10.2f, 48.4f}}, {&SelectFaceModes::mouthWidth, {0, 91.4f, 69.9f, 0}},
    {&SelectFaceModes::mouthNarrow, {32.25f, 0, 0, 25.2f}},      {&SelectFaceModes::chinLong, {0, 0, 35.1f, 9.5f}},
    {&SelectFaceModes::chinShort, {26.7f, 48.6f, 0, 0}},
};

// Prefix and number are joined into an icon name, so the first preset wears "hair_003" and
// "dress_008".
constexpr struct {
    GameDressSubCategory category;
    const char* iconPrefix;
    const char* numbers[kFaces];
} kDesigns[] = {
    {GameDressSubCategory::Hair, "hair_", {"003", "010", "002", "007"}},
    {GameDressSubCategory::Dress, "dress_", {"008", "004", "020", "013"}},
    {GameDressSubCategory::eyecolor, "quarn_makeup_ui_eyecolor_", {"005", "001", "013", "004"}},
    {GameDressSubCategory::eyebrow, "quarn_makeup_ui_eyebrow_", {"013", "005", "010", "015"}},
};

}  // namespace

void GameData::InitSelectFaceMode() {
    for (int face = 0; face < kFaces; ++face) {
        // The namespace is spelled out because GameData has a member function of the same name,
        // which would hide the type here.
        const auto preset = std::make_shared<lark::SelectFaceModes>();
        preset->hairColor = kHair;
        preset->skinColor = kSkins[face];
        for (const auto& shape : kShapes) (*preset).*shape.channel = shape.percent[face];
        for (const auto& design : kDesigns) {
            preset->designDresses[GetCategoryName(design.category)] =
                std::string(design.iconPrefix) + design.numbers[face];
        }
        mSelectFaceModes[GameSelectFaceType(face + 1)] = preset;
    }
}

}  // namespace lark
