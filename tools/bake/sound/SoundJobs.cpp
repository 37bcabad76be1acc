/*
 * Plans the sound bake. Each score found under the sound folder becomes a job that mixes and
 * encodes it to Ogg, and each chart becomes a job that writes its JSON. All the scores are read
 * before any chart, as a chart file is read against the music it belongs to.
 */
#include "bake/sound/SoundJobs.h"

#include <stdexcept>

#include "bake/core/Files.h"
#include "bake/sound/Chart.h"
#include "bake/sound/Mixdown.h"
#include "bake/sound/OggEncoder.h"

namespace lark::bake {
namespace {

constexpr const char* kCode = "tools/bake/sound";

void AddClip(Plan& plan, const fs::path& file, const Score& score) {
    const std::string output = "resources/" + score.name + ".ogg";
    // The job keeps its own copies of the path and the score, so it can run after the loop that
    // made it is over.
    plan.Add({.name = "sound/" + score.name,
              .inputs = {file},
              .code = {kCode, "tools/bake/core/SourceLine.cpp"},
              .outputs = {output},
              .run = [=](JobOutput& out) { out.Write(output, EncodeOgg(MixDown(score), score.isStereo)); }});
}

void AddChart(Plan& plan, const fs::path& file, const Chart& chart) {
    const std::string output = "streaming/" + chart.name + ".json";
    const std::string json = chart.ToJson();
    // The JSON is made while planning, as it is also the job's key.
    plan.Add(
        {.name = "chart/" + chart.name, .inputs = {file}, .key = json, .outputs = {output}, .run = [=](JobOutput& out) {
             out.Write(output, json);
         }});
}

}  // namespace

void AddSoundJobs(Plan& plan) {
    std::map<std::string, Score> scores;
    for (const fs::path& file : FilesBelow(plan.Content("sound"), ".score")) {
        for (const Score& score : ReadScores(ReadBytes(file), file.string())) {
            AddClip(plan, file, score);
            scores[score.name] = score;
        }
    }
    for (const fs::path& file : FilesBelow(plan.Content("sound"), ".charts")) {
        // "waltz.charts" needs a score named "waltz", from whichever score file.
        const auto music = scores.find(file.stem().string());
        if (music == scores.end()) throw std::runtime_error(file.string() + ": no music has this file's name");
        for (const Chart& chart : ReadCharts(ReadBytes(file), file.string(), music->second)) {
            AddChart(plan, file, chart);
        }
    }
}

}  // namespace lark::bake
