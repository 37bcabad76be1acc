// The game's identifiers. Their values are stored in preferences and templates, so they never change.
#pragma once

#include <string_view>

#include "core/ZimoGestureType.h"
#include "core/widgets/GameButtonId.h"

namespace lark {

enum class GameSceneId {
    Non = 0,
    Main = 1,
    Map = 2,
    Role = 3,
    Spa = 4,
    MakeUp = 5,
    Dress = 6,
    Photo = 8,
    SelectPlace = 9,
    Dance = 10,
    Dance_02 = 11,
};

// The member's name; empty for a value that has none.
std::string_view NameOf(GameSceneId id);

enum class GameBgMusicType {
    Default,
    MapAndHome,
    Spa,
    DressUpScene,
    MakeUpScene,
    Dance_Music,
    Dance_Entrance,
    Dance_Select,
    Dance_Finished,
    PhotoAndStoreScene,
};

enum class GameSelectFaceType { None, Face1, Face2, Face3, Face4 };

enum class GameDressMainCategory { Non, Dressup, Makeup, Skins, Spa };

// clang-format off
enum class GameDressSubCategory {
    Non, Longdress, Shortdress, Dress, Skirt, Hair, Crown, Necklace, Earrings, Gloves,
    Handchain, Stockings, Shoes, Stick, Suit, Package, Scarf, Skin, Hat, Glasses,
    cheek, eyeshadow, eyeliner, eyelash, eyebrow, lipstick, lip_gloss, eyecolor, painting, ball_pen,
    cleanser, corneum, pimple, mask, steam, pouch, concealer, perfume, Tops, Pants,
    Wings, Accessories, Vmask, Fur, Towel,
};
// clang-format on

enum class GameRedCarpetFlowClipType {
    None,
    RedCarpet_CarEnter,
    RedCarpet_OpenDoor,
    RedCarpet_GotoffCar,
    RedCarpet_CloseDoor,
    RedCarpet_ShowPose,
    WallSignIn,
    WallSigning,
};

}  // namespace lark
