// The shipped assets by type and name. Shared; it keeps what it loaded until a purge finds that nobody else holds it.
//
// An asset type T offers `static std::shared_ptr<T> LoadResource(const std::string& name)`.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/Asset.h"
#include "engine/scene/Shared.h"

namespace lark {

class Resources {
public:
    template <class T>
    std::shared_ptr<T> Find(const std::string& name) {
        const Key key{typeid(T), name};
        if (const auto known = mLoaded.find(key); known != mLoaded.end())
            return std::static_pointer_cast<T>(known->second);
        std::shared_ptr<T> asset = T::LoadResource(name);
        if (asset) mLoaded.emplace(key, asset);
        return asset;
    }

    // Handing freed memory back to the system walks the whole heap, which costs a frame a few milliseconds: worth it
    // between scenes, where a scene's models and sounds leave holes that the next scene's seldom fit, but not during
    // play.
    enum class FreedMemory { GivenBack, Kept };
    // Frees the assets that nobody else holds.
    void Purge(FreedMemory freed = FreedMemory::GivenBack);
    // The same a little at a time: frees them until `budget` has passed, and tells whether none is left to free. An
    // asset freed meanwhile by another one's going is found in the same call or the next. A headless clock holds
    // still for the whole purge instead.
    bool PurgeFor(std::chrono::microseconds budget);
    // Any thread may do it.
    static void GiveBackFreedMemory();

    // Content that was named but is not there: logged once, and listed for tests.
    void ReportMissing(const std::string& what);
    const std::set<std::string>& Missing() const { return mMissing; }

    // The bytes of the resource file name + extension; none when there is no such file.
    static std::optional<std::string> Read(const std::string& name, std::string_view extension);
    // That file, for a worker to read; none when there is no such file.
    static std::optional<std::filesystem::path> File(const std::string& name, std::string_view extension);

private:
    using Key = std::pair<std::type_index, std::string>;

    std::map<Key, std::shared_ptr<Asset>> mLoaded;
    std::set<std::string> mMissing;
};

// For an asset that may well not exist, such as a device variant.
template <class T>
std::shared_ptr<T> TryLoad(const std::string& name) {
    return Shared<Resources>().Find<T>(name);
}

// None when it is missing, which is reported.
template <class T>
std::shared_ptr<T> Load(const std::string& name) {
    std::shared_ptr<T> asset = TryLoad<T>(name);
    if (!asset) Shared<Resources>().ReportMissing(name);
    return asset;
}

}  // namespace lark
