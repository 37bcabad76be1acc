/*
 * Holds the values in a map and mirrors them in one JSON file. A change only raises two flags; the
 * handler on Phase::Draw then saves once, however many changes the frame made. Save writes on the
 * calling thread and queues the sync, while the destructor does what is left of both itself.
 */
#include "engine/system/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Background.h"
#include "engine/scene/World.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"

namespace lark {

Preferences::Preferences() {
    World::Current().On(Phase::Draw).Subscribe(this, [this] {
        if (std::exchange(mChangedThisFrame, false)) Save();
    });
    // Without a persistent folder mFile stays empty: Save then has nothing to do, and the values
    // live in memory only.
    if (Shared<Paths>().persistent.empty()) return;
    mFile = Shared<Paths>().persistent / "preferences.json";

    std::error_code ignored;
    // No file yet is an ordinary first start, not damage.
    if (!std::filesystem::exists(mFile, ignored)) return;
    const auto text = ReadFile(mFile, 4 << 20);
    if (text && Parse(*text)) return;
    Log::Warning("{} is damaged and has been set aside", mFile.string());
    std::filesystem::rename(mFile, mFile.string() + ".damaged", ignored);
}

// The workers may be gone already, and what they had not begun with them.
Preferences::~Preferences() {
    const bool wrote = mUnsaved && Write();
    // Whoever turns the flag from true to false owes the sync, so one that a worker has already
    // taken is not repeated here unless the write above made it necessary.
    if (mSyncQueued->exchange(false) || wrote) SyncFile(mFile);
}

bool Preferences::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& [key, value] : json.items()) {
        // The form of the number decides its type: 2 returns as an int and 2.0 as a float. Values
        // of other kinds, such as null or a list, are skipped.
        if (value.is_number_integer()) mValues[key] = value.get<int>();
        // Clamped while still a double, as a number like 1e300 does not fit a float.
        if (value.is_number_float()) mValues[key] = float(std::clamp(value.get<double>(), -3e38, 3e38));
        if (value.is_string()) mValues[key] = value.get<std::string>();
    }
    return true;
}

void Preferences::Set(const std::string& key, Value value) {
    // Equality includes the type, so a float 1 over an int 1 counts as a change.
    if (const auto old = mValues.find(key); old != mValues.end() && old->second == value) return;
    mValues[key] = std::move(value);
    MarkChanged();
}

void Preferences::DeleteKey(const std::string& key) {
    if (mValues.erase(key)) MarkChanged();
}

void Preferences::DeleteAll() {
    mValues.clear();
    MarkChanged();
}

bool Preferences::Save() {
    // A failed write leaves mUnsaved set, but the frame's flag is already down: the next try comes
    // with another change, a direct call or the destructor.
    if (!mUnsaved || mFile.empty()) return true;
    if (Write()) SyncLater();
    return !mUnsaved;
}

bool Preferences::Write() {
    if (mFile.empty()) return false;
    auto json = nlohmann::json::object();
    for (const auto& entry : mValues) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // By default dump throws on text that is not valid UTF-8; here the bad bytes are replaced.
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    mUnsaved = !WriteFile(mFile, text, Existing::Replace, Sync::Later);
    return !mUnsaved;
}

// One sync serves every save before it begins; a save after that needs another.
void Preferences::SyncLater() {
    if (mSyncQueued->exchange(true)) return;
    // The job owns copies of the flag's pointer and the path, so it can outlive this object.
    Shared<Background>().Add([queued = mSyncQueued, file = mFile] {
        // Lowered before the sync begins, so that a save during it queues another.
        if (queued->exchange(false)) SyncFile(file);
    });
}

}  // namespace lark
