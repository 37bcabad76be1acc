// What the make-up scene knows of each of its categories.
#pragma once

#include <algorithm>
#include <string_view>

namespace lark {

struct MakeupCategory {
    std::string_view name;
    int score = 0;  // for choosing any of its products
    float panelX = -215;
    const char* tutorialHand = nullptr;
    bool fadesLashes = false;  // they would hide where the paint goes
};

inline constexpr MakeupCategory kMakeupCategories[] = {
    {"eyebrow", 4},
    {"lipstick", 4, -205},
    {"lip_gloss", 4, -205},
    {"cheek", 3, -215, "Prop/spa@saihong"},
    {"eyeshadow", 4, -215, "Prop/spa@yanying", true},
    {"eyeliner", 5, -205, "Prop/spa@yanxian", true},
    {"eyelash", 5},
    {"eyecolor", 4},
    {"painting", 2},
};

// A nameless one for any other name.
inline MakeupCategory MakeupCategoryOf(std::string_view name) {
    const auto found = std::ranges::find(kMakeupCategories, name, &MakeupCategory::name);
    return found != std::end(kMakeupCategories) ? *found : MakeupCategory();
}

}  // namespace lark
