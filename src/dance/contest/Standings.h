// Who of the three dancers stands where, and what the stars make of it.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace lark {

inline constexpr int kDancerCount = 3;
inline constexpr int kHeroine = 0;

template <class T>
using PerDancer = std::array<T, kDancerCount>;
// Dancers, from the first place to the third.
using Places = std::array<int, kDancerCount>;

// None when another dancer has more.
std::optional<Places> PlacesLedBy(int dancer, const PerDancer<int>& scores);
// Of tied leaders the last one wins.
Places FinalPlaces(const PerDancer<int>& scores);

// The clip for a place from 0, and a total as a share of the highest possible.
std::string StarClip(int place, double rating);

}  // namespace lark
