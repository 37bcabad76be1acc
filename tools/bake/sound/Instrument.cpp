/*
 * Looks instruments up by name in a fixed table of sound font programs and drum keys. The first
 * block holds pitched instruments, whose drum key is 0; the second holds drums, which IsDrum
 * recognises by a key other than 0. Fields go by position, so a pitched row that sets a ring time
 * must write the 0 before it.
 */
#include "bake/sound/Instrument.h"

#include <algorithm>

namespace lark::bake {
namespace {

// clang-format off
constexpr Instrument kInstruments[] = {
    {"piano", 0},              {"epiano", 4},             {"celesta", 8, 0, 0.3f},   {"glockenspiel", 9, 0, 0.3f, 2.5f},
    {"musicbox", 10, 0, 0.4f}, {"vibraphone", 11},        {"marimba", 12, 0, 0.2f},  {"xylophone", 13, 0, 0.2f},
    {"accordion", 21},         {"guitar", 24},            {"funkguitar", 27},        {"uprightbass", 32},
    {"bassguitar", 33},        {"cello", 42},             {"pizzicato", 45, 0, 0.2f}, {"harp", 46, 0, 0.5f},
    {"timpani", 47, 0, 0.5f},  {"strings", 48},           {"slowstrings", 49},       {"choir", 52},
    {"oohs", 53},              {"trumpet", 56},           {"tuba", 58},              {"horn", 60},
    {"brass", 61},             {"oboe", 68},              {"bassoon", 70},           {"clarinet", 71},
    {"flute", 73},             {"panflute", 75},          {"ocarina", 79},           {"squarelead", 80},
    {"warmpad", 89},           {"kalimba", 108, 0, 0.3f}, {"steeldrum", 114, 0, 0.1f}, {"applause", 126},

    {"kick", 0, 36},           {"rim", 0, 37},            {"snare", 0, 38},          {"clap", 0, 39},
    {"hihat", 0, 42},          {"openhat", 0, 46},        {"tom", 0, 47},            {"crash", 0, 49},
    {"ride", 0, 51},           {"tambourine", 0, 54},     {"conga", 0, 63},          {"woodblock", 0, 76},
    {"triangle", 0, 81},       {"shaker", 0, 82},         {"belltree", 0, 84},       {"brush", 40, 38},
};
// clang-format on

}  // namespace

// Names must match exactly, and an unknown one gives null. The pointer leads into the constant
// table, so it stays valid for the whole run and nobody has to free it.
const Instrument* FindInstrument(std::string_view name) {
    const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

}  // namespace lark::bake
