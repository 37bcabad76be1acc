/*
 * Reads the command line, plans the jobs for all topics and bakes them into the data folder, then
 * prints a summary. With --sheets it goes on to draw contact sheets from the baked clips. The exit
 * code is 1 if a job failed or an exception reached main.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "bake/copies/CopyJobs.h"
#include "bake/core/Bake.h"
#include "bake/motion/MotionJobs.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/props/PropJobs.h"
#include "bake/publisher/PublisherJobs.h"
#include "bake/sound/SoundJobs.h"
#include "bake/studio/ContactSheets.h"
#include "bake/studio/Icons.h"
#include "bake/video/VideoJobs.h"
#include "bake/wardrobe/WardrobeJobs.h"

namespace {

using namespace lark::bake;

// Jobs start in this order, so the slow topics come first.
Plan PlanEverything(const fs::path& root) {
    Plan plan(root);
    // The wardrobe is read while the plan is being made, and the icon and wardrobe jobs share this
    // one const copy.
    const auto wardrobe = std::make_shared<const Wardrobe>(Wardrobe::Read(plan.Content("wardrobe")));
    AddIconJob(plan, wardrobe);
    AddSoundJobs(plan);
    AddMotionJobs(plan);
    AddPictureJobs(plan);
    AddWardrobeJobs(plan, wardrobe);
    AddPropJobs(plan);
    AddVideoJobs(plan);
    AddPublisherJobs(plan);
    AddCopyJobs(plan);
    return plan;
}

}  // namespace

// The handler covers the whole body, so an exception from planning, baking or drawing ends as one
// line on stderr.
int main(int argc, char** argv) try {
    fs::path root;
    BakeOptions options{.threads = std::thread::hardware_concurrency()};
    CLI::App app("Turns Larkspin's content/ into the data that the game reads.");
    app.add_option("--source", root, "The root of the checkout")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.dataFolder, "The data folder")->required();
    app.add_option("--only", options.only, "Bake only the jobs with this in their name, and what they need");
    app.add_option("--jobs", options.threads, "How many jobs run at once")->check(CLI::PositiveNumber);
    app.add_option("--cache", options.cacheFolder, "A folder through which checkouts share outputs")
        ->envname("LARKSPIN_BAKE_CACHE");
    // With --sheets the filter changes hands: `--sheets out --only hat` bakes the jobs matching
    // "heroine" and passes "hat" on to the sheets.
    SheetOptions sheets;
    app.add_option("--sheets", sheets.folder, "Draw contact sheets into this folder; --only then picks among them");
    app.add_option("--wear", sheets.wear, "Items that she wears on the sheets")->delimiter(',');
    app.add_option(
           "--moments", sheets.moments,
           "Moments of clips for a close sheet of their own: CLIP@SECONDS, then @MIDDLE@HEIGHT for closer still")
        ->delimiter(',');
    // This macro returns from main by itself, both on a bad argument and after --help.
    CLI11_PARSE(app, argc, argv);
    // The sheets need nothing baked but her clips.
    if (!sheets.folder.empty()) sheets.only = std::exchange(options.only, "heroine");

    const auto start = std::chrono::steady_clock::now();
    // Planning happens inside this call's arguments, so the printed time includes it.
    const BakeReport report = Bake(PlanEverything(root), options);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    for (const auto& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    fmt::print("{} baked, {} from the cache, {} unchanged, {} removed, {} failed in {:.1f} s\n", report.baked,
               report.fromCache, report.unchanged, report.removed, report.errors.size(), time.count());
    // The sheets are drawn from heroine.glb in the data folder, so they are skipped after any
    // error, when that file may be missing or stale.
    if (!report.errors.empty()) return 1;
    if (!sheets.folder.empty()) {
        const int count =
            WriteContactSheets(root / "content/wardrobe", options.dataFolder / "resources/heroine.glb", sheets);
        fmt::print("{} sheets in {}\n", count, sheets.folder.string());
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
