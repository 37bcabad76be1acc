/*
 * Ranks the three dancers by score and picks the star clip for a place.
 */
#include "dance/contest/Standings.h"

namespace lark {

std::optional<Places> PlacesLedBy(int dancer, const PerDancer<int>& scores) {
    // The modulo wraps round to the other two: for dancer 2 they are 0 and 1.
    const int next = (dancer + 1) % kDancerCount, last = (dancer + 2) % kDancerCount;
    if (scores[dancer] < scores[next] || scores[dancer] < scores[last]) return std::nullopt;
    return scores[next] < scores[last] ? Places{dancer, last, next} : Places{dancer, next, last};
}

Places FinalPlaces(const PerDancer<int>& scores) {
    Places places{};
    // With scores 5, 9, 9, dancer 1 yields {1, 2, 0}, then dancer 2 replaces it with {2, 1, 0}.
    for (int dancer = 0; dancer < kDancerCount; ++dancer) places = PlacesLedBy(dancer, scores).value_or(places);
    return places;
}

std::string StarClip(int place, double rating) {
    constexpr const char* kStars[kDancerCount][4] = {
        {"5", "4_5", "4", "4"},
        {"3_5", "3_5", "3", "2_5"},
        {"2", "2", "1_5", "1"},
    };
    // Bounds are inclusive; .75 at place 1 picks "3_5".
    const int grade = rating >= .9 ? 0 : rating >= .7 ? 1 : rating >= .4 ? 2 : 3;
    return std::string("Dance_UI_Star") + kStars[place][grade];
}

}  // namespace lark
