// The small Java classes that the publisher's package leans on: containers, files and the package manager.
#include "device/publisher/PublisherSide.h"
#include "engine/assets/BadData.h"
#include "engine/assets/ZipArchive.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace lark {
namespace {

namespace fs = std::filesystem;

// An object whose one method always gives that answer.
JavaRef Answering(const char* className, const char* method, JavaValue answer) {
    const auto object = std::make_shared<JavaObject>(className);
    object->Define(method, [answer](const JavaArgs&) { return answer; });
    return object;
}

// `entries` is held by shared pointer because both closures need the same map after this function
// has returned. It lives as long as the Java object does.
JavaRef NewHashMap(const JavaArgs&) {
    const auto map = std::make_shared<JavaObject>("java.util.HashMap");
    const auto entries = std::make_shared<std::map<std::string, JavaValue>>();
    // As in Java, `put` answers the value it replaces, which is null for a new key.
    map->Define("put",
                [entries](const JavaArgs& args) { return std::exchange((*entries)[args[0].String()], args[1]); });
    map->Define("get", [entries](const JavaArgs& args) { return (*entries)[args[0].String()]; });
    return map;
}

// An archive with an entry that would land outside the folder is refused before anything is written.
bool Unzip(const fs::path& zip, const fs::path& folder) try {
    // A zip that cannot be read counts as empty bytes.
    const std::string bytes = ReadFile(zip).value_or("");
    const ZipArchive archive(bytes);
    const std::vector<std::string> names = archive.Names();
    // All names are checked in a first pass, so a bad last entry still leaves the folder
    // untouched.
    for (const std::string& name : names)
        Demand(name == "./" || PathInside(folder, name), "an entry lies outside the folder");
    for (const std::string& name : names) {
        // "./" passes the check by name alone. It ends in a slash and so comes here, which means
        // that the `PathInside` result dereferenced below belongs to a name that passed.
        if (name.ends_with('/')) {
            fs::create_directories(folder / name);
        } else if (!WriteFile(*PathInside(folder, name), archive.Read(name))) {
            return false;
        }
    }
    return true;
} catch (const std::exception& error) {
    Log::Error("Device: cannot unpack {}: {}", zip.string(), error.what());
    return false;
}

// The constructor receives the zip and the folder. `unzip` takes no arguments of its own and works
// on the captured ones.
JavaRef NewZipDecompress(const JavaArgs& args) {
    const JavaRef unpacker = Answering("ZipDecompress", "setActivity", {});
    unpacker->Define("unzip", [args](const JavaArgs&) { return Unzip(args[0].String(), args[1].String()); });
    return unpacker;
}

// The error code overload reports a failure instead of throwing. A folder that already exists is
// no error.
void MakeDir(const JavaArgs& args) {
    std::error_code error;
    fs::create_directories(args[0].String(), error);
    if (error) Log::Error("Device: cannot make {}: {}", args[0].String(), error.message());
}

}  // namespace

void DefineJavaUtilities(Java& java) {
    java.DefineClass("java.util.HashMap").Define(Java::kConstructor, NewHashMap);
    // The text is kept as it came and never parsed; `toString` hands it back.
    java.DefineClass("org.json.JSONObject").Define(Java::kConstructor, [](const JavaArgs& args) {
        return Answering("org.json.JSONObject", "toString", args[0]);
    });
    java.DefineClass("com.drovane.hubsdk.core.utils.ZipDecompress").Define(Java::kConstructor, NewZipDecompress);
    java.DefineClass("com.drovane.hubsdk.core.utils.HubsdkFileUtils").Define("makeDir", MakeDir);

    const auto package = std::make_shared<JavaObject>("PackageInfo");
    package->SetField("packageName", Shared<Application>().identifier);
    // Built from the inside out, for the chain `getApplicationContext`, `getPackageManager`,
    // `getPackageInfo`, `packageName`.
    const JavaRef context =
        Answering("Context", "getPackageManager", Answering("PackageManager", "getPackageInfo", package));
    java.currentActivity->Define("getApplicationContext", [context](const JavaArgs&) { return context; });
}

}  // namespace lark
