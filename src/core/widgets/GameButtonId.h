// What a button means to the scene that hears it.
#pragma once

#include <string_view>

namespace lark {

// clang-format off
enum class GameButtonId {
    // Zero, so a value-initialised id is None. The id buttons start from it, and ButtonIdOf also
    // answers it for a widget without an id, so a caller can't tell the two cases apart.
    None = 0,
    Common_Home = 1, Common_Next = 2, Common_Back = 3, Common_Close = 4, Common_Shoot = 5, Common_Music = 6,
    // The numbers are written out and leave gaps, such as 8 here, so a member added in a gap
    // shifts no other value.
    Common_Map = 7, Common_SystemMenu = 9, Common_Effect = 10,
    Main_Start = 21, Main_ForParents = 22, Main_Contest = 23, Main_MoreGame = 24, Main_Facebook = 25,
    Main_TermsOfUse = 26,
    Dress_Random = 31, Dress_CP = 32,
    Photo_ModeSwitch = 42, Photo_CameraSwitch = 43, Photo_ImageAlbum = 44, Photo_ImagePrev = 45, Photo_ImageNext = 46,
    Photo_Effect = 47,
    Map_Role = 51, Map_SPA = 52, Map_Makeup = 53, Map_Dressup = 54, Map_RedCarpet = 55, Map_Photo = 57, Map_Prince = 58,
    Role_Reset = 61, Role_Plastic = 62,
    Share_PhotoAlbum = 81, Share_Mail = 82, Share_Contest = 83, Share_Facebook = 84, Share_SinaWeibo = 85,
    Share_Btn = 86, Share_Closed = 87,
    Award_SignCenter = 91, Award_Tips = 92,
    Prince_1 = 110, Prince_2 = 111, Prince_3 = 112,
    Dance_Photo = 113, Dance_Start = 114, Dance_TryAgain = 115, Dance_Pause = 116, Dance_Beginner = 117,
    Dance_Master = 118, Dance_Continue = 119, perfume_1 = 120, Dance_Map = 121, Dance_Tutorial_Close = 122,
    SelectFace = 130,
    Tutorial_GoDance = 131, Tutorial_GoFace = 132, Tutorial_Colse = 133,
    Gutaus_GoGutaus = 200, Gutaus_FeedBack = 201, Gutaus_Close = 202, Gutaus_Point = 203, FeedBack_Close = 204,
};
// clang-format on

// The member's name; empty for a value that has none.
std::string_view NameOf(GameButtonId id);

// Kept apart from the button classes, which derive from different bases, so that ButtonIdOf can
// find the id of either by one dynamic_cast from Component.
class IGameUIButtonIdentifier {
public:
    virtual ~IGameUIButtonIdentifier() = default;
    virtual GameButtonId ButtonId() const = 0;
};

}  // namespace lark
