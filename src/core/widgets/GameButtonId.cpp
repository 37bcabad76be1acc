/*
 * Turns a button id into the spelling of its enumerator with one switch over the enum, with no
 * table and no shared state. Each case answers a string literal, so the view stays valid for the
 * whole run and nothing is allocated or freed. A number outside the enum falls past the switch and
 * gets an empty view. A new enumerator needs its own case here, or its name comes out empty as
 * well.
 */
#include "core/widgets/GameButtonId.h"

namespace lark {

std::string_view NameOf(GameButtonId id) {
    using enum GameButtonId;
    // There is no default label, so a compiler that checks switches over enums can report an
    // enumerator without a case; a default could silence that check.
    switch (id) {
        // None is a member like the rest and answers the text "None", so an empty result means an
        // unlisted number and not None.
        case None: return "None";
        case Common_Home: return "Common_Home";
        case Common_Next: return "Common_Next";
        case Common_Back: return "Common_Back";
        case Common_Close: return "Common_Close";
        case Common_Shoot: return "Common_Shoot";
        case Common_Music: return "Common_Music";
        case Common_Map: return "Common_Map";
        case Common_SystemMenu: return "Common_SystemMenu";
        case Common_Effect: return "Common_Effect";
        case Main_Start: return "Main_Start";
        case Main_ForParents: return "Main_ForParents";
        case Main_Contest: return "Main_Contest";
        case Main_MoreGame: return "Main_MoreGame";
        case Main_Facebook: return "Main_Facebook";
        case Main_TermsOfUse: return "Main_TermsOfUse";
        case Dress_Random: return "Dress_Random";
        case Dress_CP: return "Dress_CP";
        case Photo_ModeSwitch: return "Photo_ModeSwitch";
        case Photo_CameraSwitch: return "Photo_CameraSwitch";
        case Photo_ImageAlbum: return "Photo_ImageAlbum";
        case Photo_ImagePrev: return "Photo_ImagePrev";
        case Photo_ImageNext: return "Photo_ImageNext";
        case Photo_Effect: return "Photo_Effect";
        case Map_Role: return "Map_Role";
        case Map_SPA: return "Map_SPA";
        case Map_Makeup: return "Map_Makeup";
        case Map_Dressup: return "Map_Dressup";
        case Map_RedCarpet: return "Map_RedCarpet";
        case Map_Photo: return "Map_Photo";
        case Map_Prince: return "Map_Prince";
        case Role_Reset: return "Role_Reset";
        case Role_Plastic: return "Role_Plastic";
        case Share_PhotoAlbum: return "Share_PhotoAlbum";
        case Share_Mail: return "Share_Mail";
        case Share_Contest: return "Share_Contest";
        case Share_Facebook: return "Share_Facebook";
        case Share_SinaWeibo: return "Share_SinaWeibo";
        case Share_Btn: return "Share_Btn";
        case Share_Closed: return "Share_Closed";
        case Award_SignCenter: return "Award_SignCenter";
        case Award_Tips: return "Award_Tips";
        case Prince_1: return "Prince_1";
        case Prince_2: return "Prince_2";
        case Prince_3: return "Prince_3";
        case Dance_Photo: return "Dance_Photo";
        case Dance_Start: return "Dance_Start";
        case Dance_TryAgain: return "Dance_TryAgain";
        case Dance_Pause: return "Dance_Pause";
        case Dance_Beginner: return "Dance_Beginner";
        case Dance_Master: return "Dance_Master";
        case Dance_Continue: return "Dance_Continue";
        // The text repeats the enumerator letter for letter, here with a small first letter, so a
        // comparison with it has to match the case too.
        case perfume_1: return "perfume_1";
        case Dance_Map: return "Dance_Map";
        case Dance_Tutorial_Close: return "Dance_Tutorial_Close";
        case SelectFace: return "SelectFace";
        case Tutorial_GoDance: return "Tutorial_GoDance";
        case Tutorial_GoFace: return "Tutorial_GoFace";
        case Tutorial_Colse: return "Tutorial_Colse";
        case Gutaus_GoGutaus: return "Gutaus_GoGutaus";
        case Gutaus_FeedBack: return "Gutaus_FeedBack";
        case Gutaus_Close: return "Gutaus_Close";
        case Gutaus_Point: return "Gutaus_Point";
        case FeedBack_Close: return "FeedBack_Close";
    }
    // Reached by a value cast from a number that no case lists: 8 lies between Common_Map (7) and
    // Common_SystemMenu (9), matches nothing and comes back as an empty view.
    return {};
}

}  // namespace lark
