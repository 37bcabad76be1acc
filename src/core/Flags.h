// Set operations for the enumerations that opt in by specialising kIsFlags.
#pragma once

namespace lark {

template <class E>
inline constexpr bool kIsFlags = false;

template <class E>
concept Flags = kIsFlags<E>;

template <Flags E>
constexpr E operator|(E a, E b) {
    return E(int(a) | int(b));
}

template <Flags E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <Flags E>
constexpr E Without(E set, E bits) {
    return E(int(set) & ~int(bits));
}

template <Flags E>
constexpr bool HasAll(E set, E bits) {
    return (int(set) & int(bits)) == int(bits);
}

template <Flags E>
constexpr bool HasAny(E set, E bits) {
    return (int(set) & int(bits)) != 0;
}

}  // namespace lark
