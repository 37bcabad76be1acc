#include "Readers.h"

#include <zip.h>

#include <cstdio>
#include <cstdlib>

#include "ZimoCommon/EmbeddedAdvertising/ZimoAdIndexData.h"
#include "beauty/spa/props/SpaPropManager.h"
#include "dance/chart/ZimoDanceDataManager.h"
#include "dance/score/GameScoreManager.h"
#include "drive/Driver.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Image.h"
#include "engine/assets/JsonData.h"
#include "engine/assets/Model.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "engine/system/TemporaryFolder.h"
#include "publisher/hsdk/HsdkEventSystem.h"

namespace lark {
namespace {

// A home and a data folder that live as long as the process. The data folder holds the shipped data, but a reader's
// own resource file can be put in place of the shipped one.
struct Scratch {
    TemporaryFolder home;
    std::filesystem::path data = home.Path() / "data";

    Scratch() {
        namespace fs = std::filesystem;
        fs::create_directories(data / "resources");
        for (const auto& entry : fs::directory_iterator(Paths::ShippedData())) {
            if (entry.path().filename() != "resources") fs::create_symlink(entry, data / entry.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(Paths::ShippedData() / "resources"))
            fs::create_symlink(entry, data / "resources" / entry.path().filename());
    }

    // A world of its own on the scratch home, in which the resource `name` holds the bytes.
    std::unique_ptr<World> WorldWith(const char* name, std::string_view bytes) {
        const std::filesystem::path file = data / "resources" / (std::string(name) + ".xml");
        std::filesystem::remove(file);
        WriteFile(file, bytes);
        return FreshWorld();
    }

    std::unique_ptr<World> FreshWorld() {
        auto world = std::make_unique<World>();
        Shared<Paths>() = Paths::For(home.Path());
        Shared<Paths>().data = data;
        Shared<Application>().headless = true;
        return world;
    }
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// An engine fault that a reader let through ends the process, as a crash would.
void FailOnFaults() {
    for (const std::string& fault : World::Current().Faults()) {
        std::fprintf(stderr, "Engine fault: %s\n", fault.c_str());
        std::abort();
    }
}

void Frame() {
    World::Current().Step(1.f / 60);
    FailOnFaults();
}

// A zip, stored without compression, whose checksums hold whatever the files are.
std::string Zipped(const std::vector<std::pair<const char*, std::string>>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(source);
    zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : files) {
        zip_source_t* file = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name, file, 0), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    std::string zipped;
    if (zip_source_open(source) == 0) {
        char buffer[4096];
        for (zip_int64_t read; (read = zip_source_read(source, buffer, sizeof buffer)) > 0;)
            zipped.append(buffer, read);
        zip_source_close(source);
    }
    zip_source_free(source);
    return zipped;
}

// A zip is read as it stands. Anything else is taken for a manifest and packed with a picture, so that the fuzzer
// can change the manifest without breaking the zip's checksums.
void ReadBundle(std::string_view bytes) {
    const auto world = TheScratch().FreshWorld();
    static const std::string picture = EncodePng(Image(4, 2));
    const std::string zip =
        bytes.starts_with("PK")
            ? std::string(bytes)
            : Zipped({{"manifest.json", std::string(bytes)}, {"file", picture}, {"p.png", picture}});
    if (const auto bundle = Bundle::FromBytes(zip, "fuzz")) bundle->mainAsset.reset();
    Frame();
}

void ReadGltfModel(std::string_view bytes) {
    const auto world = TheScratch().FreshWorld();
    if (const auto model = ReadGltf(bytes, "fuzz")) WriteGltf(*model);
}

void ReadChart(std::string_view bytes) {
    const auto world = TheScratch().FreshWorld();
    nlohmann::json root;
    try {
        root = ParseJsonData(bytes);
    } catch (const std::exception&) {
        return;
    }
    if (!root.is_object()) return;
    ZimoDanceDataManager::IsPlayable(ZimoDanceButtonIndexData::PhaseData(&root), "fuzz");
}

void ReadAdIndex(std::string_view bytes) {
    const auto world = TheScratch().FreshWorld();
    const nlohmann::json document = JsonObjectOr(bytes, nullptr);
    if (document.is_object()) ZimoAdIndexData::PhaseData(&document);
}

void ReadSpaProps(std::string_view bytes) {
    const auto world = TheScratch().WorldWith(SpaPropManager::ConfigFilePath, bytes);
    SpaPropManager manager;
    for (const SpaCategoryPropModel& category : manager.SpaCategoryPropModels())
        manager.CategoryItemNum(category.category);
}

void ReadScoreConfig(std::string_view bytes) {
    const auto world = TheScratch().WorldWith(GameScoreManager::ConfigFilePath, bytes);
    GameScoreManager scores;
    scores.TotalScore();
}

void ReadPreferences(std::string_view bytes) {
    const std::filesystem::path file = TheScratch().home.Path() / "preferences/preferences.json";
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + ".damaged");
    {
        const auto world = TheScratch().FreshWorld();
        WriteFile(Shared<Paths>().persistent / "preferences.json", bytes);
        Shared<Preferences>().SetInt("fuzz", 1);
        Frame();
    }
    const auto world = TheScratch().FreshWorld();
    if (Shared<Preferences>().GetInt("fuzz") != 1) {
        std::fputs("a preference set after reading the file was lost\n", stderr);
        std::abort();
    }
}

// The whole game, started once: each input is a message's name, a line break and its text.
void ReadHubMessage(std::string_view bytes) {
    static Driver driver(Options{.engine = {.home = TheScratch().home.Path() / "hub"}});
    static const bool started = (driver.Play("wait 3"), true);
    (void)started;
    const size_t end = std::min(bytes.find('\n'), bytes.size());
    const std::string name(bytes.substr(0, end)), text(bytes.substr(std::min(end + 1, bytes.size())));
    if (const auto hub = HsdkEventSystem::Instance()) hub->Dispatch(name, text);
    if (driver.HasQuit()) driver.Restart();
    driver.Play("wait 0.05");
}

constexpr Reader kReaders[] = {
    {"bundle", ReadBundle},           {"gltf", ReadGltfModel},     {"chart", ReadChart},
    {"ad-index", ReadAdIndex},        {"spa-props", ReadSpaProps}, {"score-config", ReadScoreConfig},
    {"preferences", ReadPreferences}, {"hub", ReadHubMessage},
};

}  // namespace

std::span<const Reader> Readers() { return kReaders; }

const Reader* FindReader(std::string_view name) {
    const auto found = std::ranges::find(kReaders, name, &Reader::name);
    return found == std::end(kReaders) ? nullptr : found;
}

}  // namespace lark
