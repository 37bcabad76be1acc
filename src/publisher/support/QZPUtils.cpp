/*
 * Reads the files shipped with the game, joins and copies paths, and asks Java for the package
 * name. Reading picks between a plain file and a blocking transfer by the look of the path. The
 * Java questions go through CallChain, which lets a missing object pass as null until the end.
 */
#include "publisher/support/QZPUtils.h"

#include <future>

#include "engine/assets/web/Transfer.h"
#include "engine/scene/Shared.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"

namespace lark {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kPatience(8);
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An empty name means that Java has not answered yet.
struct KnownPackage {
    std::string name;
};

std::optional<std::string> FetchNow(const std::string& url) {
    Log::Info("trying to read file: {}", url);
    Transfer transfer;
    transfer.url = url;
    // Run works on this function's transfer by reference, from another thread.
    const auto over = std::async(std::launch::async, [&] { transfer.Run(); });
    transfer.cancelled = over.wait_for(kPatience) != std::future_status::ready;
    // Even after a timeout the thread must finish before bytes and error are read, so the flag is
    // set first and then awaited.
    over.wait();
    if (!transfer.cancelled && transfer.error.empty()) return std::move(transfer.bytes);
    Log::Warning("Cannot read {}: {}", url, transfer.error);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> QZPUtils::ReadDataFromStreamingAssets(const std::string& relativePath) {
    const std::string path = Shared<Paths>().Streaming() / relativePath;
    const bool isUrl = path.find("jar:file") != path.npos || path.find("://") != path.npos;
    return isUrl ? FetchNow(path) : ReadFile(path);
}

std::optional<std::string> QZPUtils::ReadStreamingAssetsFile(const std::string& relativePath) {
    std::optional<std::string> text = ReadDataFromStreamingAssets(relativePath);
    // Drops a leading UTF-8 mark of three bytes, which a parser could otherwise trip over.
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

std::string QZPUtils::CombinePaths(const std::vector<std::string>& parts) {
    fs::path path;
    // An absolute part discards what came before it: "a", "b" gives a/b, but "a", "/b" gives /b.
    for (const std::string& part : parts) path /= part;
    return path;
}

void QZPUtils::CopyDir(const fs::path& source, const fs::path& target) {
    fs::create_directories(target);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path copy = target / entry.path().filename();
        if (entry.is_directory()) {
            CopyDir(entry, copy);
        } else {
            Log::Warning("Copying: '{}' to: '{}'", entry.path().string(), copy.string());
            // Throws if the file already exists, leaving behind what was copied so far.
            fs::copy_file(entry, copy);
        }
    }
}

std::string QZPUtils::BundleIdentifier() {
    std::string& name = Shared<KnownPackage>().name;
    // Only a name that was found is kept, so a failed question is put to Java again next time.
    if (!name.empty()) return name;
    const JavaRef packages = CallChain(CurrentActivity(), {"getApplicationContext", "getPackageManager"}).Object();
    const JavaRef info =
        packages ? packages->Call("getPackageInfo", Shared<Application>().identifier, 0).Object() : nullptr;
    if (info) name = info->Field("packageName").String();
    Log::Info("Vanta native bundle identifier{}", name.empty() ? " NULL" : ": " + name);
    return name;
}

JavaRef QZPUtils::CurrentActivity() { return Shared<Java>().currentActivity; }

JavaValue CallChain(JavaRef object, std::initializer_list<const char*> methods) {
    JavaValue value = std::move(object);
    // After a null the remaining rounds just yield empty values. With no methods, the object
    // itself comes back.
    for (const char* method : methods) value = value.Object() ? value.Object()->Call(method) : JavaValue();
    return value;
}

}  // namespace lark
