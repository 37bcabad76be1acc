// Plays lap.drive ten times on a fresh home and prints what each scene's frames cost, the start and the memory.
// The first lap is timed, with every frame drawn, so whatever happens only on first use is in its figures.
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>
#include <fstream>

#include "drive/Driver.h"
#include "drive/GameProbe.h"
#include "engine/assets/Asset.h"
#include "engine/render/Graphics.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/system/Log.h"
#include "engine/system/OrderedMap.h"
#include "engine/system/Preferences.h"
#include "support/CodeCounter.h"

namespace lark {
namespace {

constexpr double kHitchMs = 50;
// The logic of one frame should stay within this, behind the curtain as anywhere.
constexpr double kLogicHitchMs = 2;
// The later laps draw only enough for everything to reach the renderer.
constexpr int kFramesPerUntimedPicture = 60;

struct Settings {
    std::string lap = LARKSPIN_LAP;
    std::vector<std::string> only;
    int laps = 10;
    int quality = -1;
    bool hitches = false;
    bool everyLap = false;
    bool alone = false;
};

struct Section {
    std::string row, script;
};

struct Row {
    std::vector<double> frameMs, logicMs, processorMs;
    std::array<int, 3> framesAtQuality{};
    int codeModules = 0;  // generated while its frames ran
};

std::vector<Section> ReadSections(const std::string& file) {
    std::ifstream lines(file);
    if (!lines) throw DriveError(file + " cannot be read");
    std::vector<Section> sections;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ")) sections.push_back({line.substr(3)});
        if (!sections.empty()) sections.back().script += line + '\n';
    }
    return sections;
}

// Of all threads together.
double ProcessorMs() { return 1e3 * double(std::clock()) / CLOCKS_PER_SEC; }

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

double LoadAverage() {
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

class Table {
public:
    explicit Table(Settings settings) : mSettings(std::move(settings)), mSections(ReadSections(mSettings.lap)) {}

    void Print() {
        const double loadBefore = LoadAverage();
        const double startSeconds = Start();
        TimeLap();
        mFirstLapCode = CodeGenerated();
        std::string growth;
        for (mLap = 2; mLap <= mSettings.laps; ++mLap) {
            PlayUntimedLap();
            if (mLap != 2 && mLap != mSettings.laps && !mSettings.everyLap) continue;
            Settle();
            // The textures that the game has copied to the driver: where the heap moves while they hold still, what
            // moves is the driver's own.
            const auto heap = mallinfo2();
            growth += fmt::format(
                "After lap {}: {} objects, {} assets, {:.0f} MB (heap {:.0f} MB in use, {:.0f} free; {:.0f} mapped; "
                "{:.0f} of textures in the driver), {} modules of code so far\n",
                mLap, World::Current().ObjectCount(), Asset::LiveCount(), ResidentMegabytes(),
                double(heap.uordblks) / (1 << 20), double(heap.fordblks) / (1 << 20), double(heap.hblkhd) / (1 << 20),
                double(GpuTexture::LiveBytes()) / (1 << 20), CodeGenerated().modules);
        }
        const double peak = PeakMegabytes();
        mDriver.reset();
        PrintRows(EmptyFrameMs());
        PrintCode();
        fmt::print(
            "\nStart to the home scene: {:.2f} s\nPeak memory: {:.0f} MB, reached in {}\n{}Load before the run: "
            "{:.1f}\n",
            startSeconds, peak, mPeakWhere, growth, loadBefore);
    }

private:
    double Start() {
        const auto start = std::chrono::steady_clock::now();
        Options options{.drawEveryFrame = true};
        options.engine.rehearseDraws = !mSettings.alone;
        mDriver.emplace(options, [this] {
            // A child who has been through the tutorial and has answered rate-us, so that no popup covers the town.
            Shared<Preferences>().SetInt("isFristOpenGame", 1);
            Shared<Preferences>().SetInt("record_version", 1);
            Shared<Preferences>().SetInt("isShowPopupLater", 1);
            if (mSettings.quality >= 0) Shared<Graphics>().FixQuality(Graphics::Quality(mSettings.quality));
        });
        mDriver->Play("until scene Main");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    void TimeLap() {
        for (const Section& section : mSections) {
            const bool timed = mSettings.only.empty() || std::ranges::count(mSettings.only, section.row) > 0;
            mDriver->DrawEveryFrame(timed);
            // The kinds of draw that the renderer tells it met first in view, in this frame.
            std::vector<std::string> firstMet;
            const Log::Listener listener([&](Log::Level, std::string_view line) {
                if (line.find("first met in view") != std::string_view::npos) firstMet.emplace_back(line);
            });
            mDriver->afterFrame = [&, before = ProcessorMs(), code = CodeGenerated(), own = CodeGeneratedOnThisThread(),
                                   frame = 0](Engine::FrameCost cost) mutable {
                NotePeak();
                const GeneratedCode generated = CodeGenerated() - code;
                code = CodeGenerated();
                // What a worker makes meanwhile, ahead of the frame's thread, is counted in `generated` as well.
                const GeneratedCode generatedHere = CodeGeneratedOnThisThread() - own;
                own = CodeGeneratedOnThisThread();
                const std::string compiledHere = Listed(TakeCompiledOnThisThread());
                if (!timed) return;
                Row& row = mRows[section.row];
                row.codeModules += generated.modules;
                (Shared<Graphics>().DrewCovered() ? mCompiledHereCovered : mCompiledHereInView) +=
                    generatedHere.compiled;
                row.frameMs.push_back(cost.totalMs);
                row.logicMs.push_back(cost.logicMs);
                row.processorMs.push_back(ProcessorMs() - before);
                ++row.framesAtQuality[int(Shared<Graphics>().CurrentQuality())];
                const std::vector<std::string> met = std::exchange(firstMet, {});
                const bool covered = Shared<Graphics>().DrewCovered();
                if (mSettings.hitches && (cost.totalMs > kHitchMs || cost.logicMs > kLogicHitchMs || !met.empty())) {
                    fmt::print(
                        "{} in {}{}, {:.2f} s in: {:.0f} ms, {:.0f} of them logic; {:.0f} on the processors; {:.0f} "
                        "more held still for files and workers; {} modules of code generated in {:.0f} ms, {} in "
                        "{:.0f} ms on the frame's thread ({} of them not found in the driver's cache)\n",
                        section.row, GameProbe::SceneName(), covered ? " (covered)" : "",
                        float(frame) * Driver::kFrameSeconds, cost.totalMs, cost.logicMs, row.processorMs.back(),
                        cost.waitMs, generated.modules, generated.ms, generatedHere.modules, generatedHere.ms,
                        generatedHere.compiled);
                    if (!compiledHere.empty()) fmt::print("    compiled anew on it: {}\n", compiledHere);
                    for (const std::string& line : met) fmt::print("    {}\n", line);
                }
                ++frame;
                before = ProcessorMs();
            };
            Play(section);
        }
    }

    void PlayUntimedLap() {
        mDriver->ForgetFrameStats();
        mDriver->afterFrame = [this, frame = 0](Engine::FrameCost) mutable {
            NotePeak();
            mLaterCode = CodeGenerated() - mFirstLapCode;
            mDriver->DrawEveryFrame(++frame % kFramesPerUntimedPicture == 0);
        };
        for (const Section& section : mSections) Play(section);
    }

    // The renderer hands what a scene let go of back to the GL driver when it next draws, and the driver frees it only
    // once that frame is done. The game draws every frame, but the later laps draw one in sixty: counted straight after
    // a lap, the textures of the last scene would show up as held, some laps more, some fewer.
    void Settle() {
        mDriver->afterFrame = [this](Engine::FrameCost) { NotePeak(); };
        mDriver->DrawEveryFrame(true);
        mDriver->Play("wait .05");
    }

    void Play(const Section& section) {
        mRow = section.row;
        try {
            mDriver->Play(section.script);
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("{}, {}", section.row, error.what()));
        }
    }

    static double EmptyFrameMs() {
        const TemporaryFolder home;
        Engine engine({.headless = true, .home = home.Path()});
        std::vector<double> frameMs(120);
        for (double& ms : frameMs) ms = engine.Step(Driver::kFrameSeconds, Engine::Draw::Yes).totalMs;
        return Percentile(frameMs, .5);
    }

    void PrintRows(double emptyMs) const {
        constexpr const char* kQualities[] = {"full", "outlines", "plain"};
        constexpr const char* kLine = "| {:<16} | {:>6} | {:>6} | {:>7} | {:>6} | {:>6} | {:>9} | {:>7} | {:<13} |\n";
        const auto ms = [](const std::vector<double>& values, double fraction) {
            return fmt::format("{:.1f}", Percentile(values, fraction));
        };
        fmt::print("Milliseconds at 1366x768. An empty frame takes {:.2f}.\n\n", emptyMs);
        fmt::print(kLine, "scene", "frames", "p50", "x empty", "p99", "max", "logic p99", "cpu p50", "quality");
        fmt::print("|---|--:|--:|--:|--:|--:|--:|--:|---|\n");
        for (const auto& [name, row] : mRows) {
            const auto usual = std::ranges::max_element(row.framesAtQuality);
            fmt::print(kLine, name, row.frameMs.size(), ms(row.frameMs, .5),
                       fmt::format("{:.0f}", Percentile(row.frameMs, .5) / emptyMs), ms(row.frameMs, .99),
                       ms(row.frameMs, 1), fmt::format("{:.2f}", Percentile(row.logicMs, .99)), ms(row.processorMs, .5),
                       fmt::format("{} {}%", kQualities[usual - row.framesAtQuality.begin()],
                                   *usual * 100 / std::ssize(row.frameMs)));
        }
    }

    // Counted by modules, which does not depend on the load; zero everywhere where nothing stands in for the generator.
    void PrintCode() const {
        std::string rows;
        for (const auto& [name, row] : mRows)
            rows += fmt::format("{}{} {}", rows.empty() ? "" : ", ", name, row.codeModules);
        fmt::print("\nCode generated in the first lap, modules by scene: {}; in all, {} modules in {:.0f} ms\n", rows,
                   mFirstLapCode.modules, mFirstLapCode.ms);
        fmt::print("Compiled anew on the frame's thread in the timed frames: {} behind curtains, {} in view\n",
                   mCompiledHereCovered, mCompiledHereInView);
        if (mSettings.laps > 1) {
            fmt::print("In laps 2 to {}: {} modules in {:.0f} ms\n", mSettings.laps, mLaterCode.modules, mLaterCode.ms);
        }
    }

    // Where the process first took as much memory as it ever would.
    void NotePeak() {
        const double peak = PeakMegabytes();
        if (peak <= mPeakMegabytes) return;
        mPeakMegabytes = peak;
        mPeakWhere = fmt::format("{} ({}) of lap {}", mRow, GameProbe::SceneName(), mLap);
    }

    Settings mSettings;
    std::vector<Section> mSections;
    int mLap = 1;
    std::string mRow;
    double mPeakMegabytes = 0;
    std::string mPeakWhere;
    std::optional<Driver> mDriver;
    GeneratedCode mFirstLapCode, mLaterCode;
    // Modules that the frame's own thread compiled anew in the timed frames, rather than found in the driver's cache.
    int mCompiledHereCovered = 0, mCompiledHereInView = 0;
    OrderedMap<std::string, Row> mRows;
};

}  // namespace
}  // namespace lark

int main(int argc, char** argv) {
    lark::Settings settings;
    CLI::App app("Measures Larkspin's frames, start and memory");
    app.add_option("lap", settings.lap, "Another lap's script");
    app.add_option("--only", settings.only, "Draw and time only these rows");
    app.add_option("--laps", settings.laps, "How many laps to play");
    app.add_option("--quality", settings.quality, "Hold it at 0 (full), 1 (outlines) or 2 (plain)")
        ->check(CLI::Range(0, 2));
    app.add_flag("--hitches", settings.hitches, "Tell when each frame over 50 ms, or with over 2 ms of logic, comes");
    app.add_flag("--alone", settings.alone,
                 "Have no worker make the kinds of draw ahead, so that the window's context makes each on its own");
    app.add_flag("--every-lap", settings.everyLap, "Tell the memory after every lap, not only the second and the last");
    CLI11_PARSE(app, argc, argv);
    try {
        lark::Table(settings).Print();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench-table: {}\n", error.what());
        return 1;
    }
    return 0;
}
