// Numbers and texts that last from one start to the next. Shared; a change is in the file by the end of its frame,
// where it survives the process being killed, and a worker then syncs it to the disk, so that no frame waits for the
// disk.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/scene/Handle.h"

namespace lark {

class Preferences : public Tracked {
public:
    // Reads the file in Paths::persistent. A damaged one is set aside.
    Preferences();
    ~Preferences() override;

    // The fallback also stands for a value of another type.
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, std::string fallback = {}) const { return Get(key, fallback); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(const std::string& key) const { return mValues.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Replaces the file atomically and leaves the sync to a worker. After a failure the old file stands, and the next
    // Save tries again.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = mValues.find(key);
        const T* value = found == mValues.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void Set(const std::string& key, Value value);
    void MarkChanged() { mUnsaved = mChangedThisFrame = true; }
    bool Parse(const std::string& text);
    bool Write();
    void SyncLater();

    std::filesystem::path mFile;
    std::map<std::string, Value> mValues;
    bool mUnsaved = false;
    bool mChangedThisFrame = false;
    // Set while a sync waits for a worker, and shared with it.
    std::shared_ptr<std::atomic<bool>> mSyncQueued = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace lark
