/*
 * Turns the bridge's enums into text, and text back into a ConsentFormType.
 */
#include "publisher/support/PublisherTypes.h"

#include "engine/system/Text.h"

namespace lark {

const char* NameOf(AppLifeCycleResumeState state) {
    // Indexed by the enum's value, so a new state needs its name at the same position.
    constexpr const char* kNames[] = {"ALCRS_NONE", "ALCRS_RESUME", "ALCRS_NEW_SESSION", "ALCRS_RESTART_APP"};
    return kNames[int(state)];
}

const char* NameOf(ConsentFormType type) {
    constexpr const char* kNames[] = {"NONE", "ANY", "NO_PURCHASE"};
    return kNames[int(type)];
}

ConsentFormType ConsentFormTypeNamed(const std::string& name) {
    // NONE is left out because it is the fallback anyway: "any" gives ANY, "none" falls through.
    for (const ConsentFormType type : {ConsentFormType::ANY, ConsentFormType::NO_PURCHASE}) {
        if (LowerCase(name) == LowerCase(NameOf(type))) return type;
    }
    return ConsentFormType::NONE;
}

}  // namespace lark
