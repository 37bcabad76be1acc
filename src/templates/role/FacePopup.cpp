// The four faces to choose from.
#include <fmt/core.h>

#include "beauty/face/SelectFaceButton.h"
#include "engine/assets/Resources.h"
#include "templates/kit/Motion.h"
#include "templates/kit/Popups.h"
#include "templates/kit/Sparkles.h"
#include "templates/role/RoleTemplates.h"

namespace lark {
namespace {

// The number counts from 1 and picks the portrait's texture as well as the face type, so the
// pictures must be numbered in the order of GameSelectFaceType. The buttons all share one id; the
// type is what tells them apart.
void AddFace(SceneObject& card, int number, Vec2 position) {
    const Built<GameUISpriteIDButton> button = card.AddChild(fmt::format("Face{}", number)).Add<GameUISpriteIDButton>();
    button.At(position).Touchable(Vec2(260))->buttonId = GameButtonId::SelectFace;
    AddClickSound(button, "sfx_sparkle");

    const auto rosette = AddTexture(button, "face_rosette").Size(Vec2(296));
    const auto portrait = AddTexture(rosette, fmt::format("face_portrait_{}", number)).Size(Vec2(250));
    // The number also changes the pace, from 1.47 to 1.98, so that the four faces do not sway in
    // step.
    Sway(portrait, 2.5f, 1.3f + .17f * float(number));
    // A button answers a press only if it has a sprite.
    button->target = AddSprite(portrait, kCommonAtlas, "sparkle").Width(44).At(-84, 84);
    Breathe(button->target->Object(), .3f, .8f + .1f * float(number));

    auto& face = button.Object().Add<SelectFaceButton>();
    face.gameSelectFaceType = GameSelectFaceType(number);
    face.bgUiTexture = *rosette;
    face.unSelectBgTexture = rosette->texture;
    face.selectBgTexture = Load<Texture>("face_rosette_chosen");

    const auto burst = AddSparkleBurst(button, 190, "particle_heart");
    button.OnClick([burst] { burst->Play(); });
}

void BuildPopup(SceneObject& root) {
    const auto card = MakeCard(root, {720, 690}).At(0, -14);
    AddTitle(card, "txt_select_face");
    AddCloseButton(card);
    // The remainder gives the column and the quotient the row: face 1 is top left at (-152, 134),
    // face 4 bottom right at (152, -158). The touch areas of 260 stay clear of each other, 44
    // apart sideways and 32 up and down.
    for (int i = 0; i < 4; ++i) AddFace(card, i + 1, {i % 2 ? 152 : -152, i / 2 ? -158 : 134});
}

}  // namespace

Built<GameUISelectFaceButton> AddSelectFaceButton(SceneObject& parent, float size) {
    const auto button =
        AddIdButton<GameUISelectFaceButton>(parent, GameButtonId::Role_Plastic, "header_001", "faces", Vec2(size));
    button->PopupSelectFace = MakeTemplate("Select Face", BuildPopup);
    return button;
}

}  // namespace lark
