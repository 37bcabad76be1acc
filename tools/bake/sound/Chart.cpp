#include "bake/sound/Chart.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/sound/Rhythm.h"

namespace lark::bake {
namespace {

constexpr double kSecondsBeforeBeat = 1;
constexpr double kSecondsAfterBeat = 0.5;
// The judgement of a press on the beat stays up this long, and needs its place as the target did.
constexpr double kJudgementSeconds = 1;
// Two targets on the screen at once stand a ring's width apart, the pair's halves included.
constexpr double kLeastGap = 150;
constexpr double kWidestPair = 170;
// What a 4:3 screen leaves free of buttons and panels; below the bottom stand the dancers' name tags.
constexpr double kSide = 400, kBottom = -170, kTop = 190;

struct Area {
    double left, bottom, right, top;

    bool Holds(ChartPoint point) const {
        return point.x > left && point.x < right && point.y > bottom && point.y < top;
    }
};

// The dancers' heads, wherever their dances and the camera carry them, widened by a target's radius.
// Only the gaps between them are free above their chins.
constexpr Area kFaces[] = {{-405, -10, -165, 400}, {-120, -10, 120, 400}, {165, -10, 405, 400}};

struct Interval {
    double from, to;
};

// The dance scene's timeline, in seconds: "Ready, go" and the two show times.
constexpr Interval kWithoutTargets[] = {{0, 6.3}, {59, 74}, {103.14, 118}};

double Distance(ChartPoint a, ChartPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::vector<ChartPoint> ReadPath(const SourceLine& line) {
    std::vector<ChartPoint> path;
    for (size_t i = 2; i < line.words.size() || path.empty(); ++i) {
        const auto [x, y] = line.NumberPair(i, ',');
        if (std::abs(x) > kSide || y < kBottom || y > kTop) line.Fail(line.words[i] + " is outside the safe area");
        for (const Area& face : kFaces) {
            if (face.Holds({x, y})) line.Fail(line.words[i] + " covers a dancer's face");
        }
        path.push_back({x, y});
    }
    return path;
}

// Why the entry cannot come next in the chart, or nothing.
std::string Objection(const ChartEntry& entry, const Chart& chart, const Score& music) {
    const Interval life{entry.seconds - kSecondsBeforeBeat, entry.seconds + kSecondsAfterBeat};
    if (life.to > music.Seconds()) return "outlives the music";
    for (const Interval& closed : kWithoutTargets) {
        if (life.from < closed.to && life.to > closed.from) return "shows during the intro or a show time";
    }
    if (entry.points.size() == 2) {
        const double width = Distance(entry.points[0], entry.points[1]);
        if (width < kLeastGap || width > kWidestPair) return "is a pair whose halves overlap or lie too far apart";
    }
    for (const ChartEntry& earlier : chart.entries) {
        if (earlier.seconds >= entry.seconds) return "is out of order";
        if (earlier.seconds + kJudgementSeconds <= life.from) continue;
        for (ChartPoint taken : earlier.points) {
            for (ChartPoint point : entry.points) {
                if (Distance(taken, point) < kLeastGap) return "covers one that is still showing";
            }
        }
    }
    return {};
}

void AddPhrase(Chart& chart, const SourceLine& line, const std::vector<ChartPoint>& path, const Score& music) {
    const bool mirrored = line.Word(3) == "mirrored";
    size_t used = 0;
    int number = 0;
    for (const Step& step : ReadRhythm(line, mirrored ? 4 : 3, music.beatsPerBar).steps) {
        if (step.word != "x" && step.word != "xx") line.Fail("a target is 'x' or 'xx', not '" + step.word + "'");
        ChartEntry entry{music.SecondsAt(line.Number(1) * music.beatsPerBar + step.start), {}};
        while (entry.points.size() < step.word.size()) {
            const ChartPoint point = path[used++ % path.size()];
            entry.points.push_back({mirrored ? 0 - point.x : point.x, point.y});
        }
        ++number;
        const std::string objection = Objection(entry, chart, music);
        if (!objection.empty()) line.Fail("target " + std::to_string(number) + " " + objection);
        chart.entries.push_back(std::move(entry));
    }
}

}  // namespace

std::string Chart::ToJson() const {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const ChartEntry& entry : entries) {
        const ChartPoint a = entry.points.front(), b = entry.points.back();
        Json beat = {{"showtime", std::round(entry.seconds * 1000) / 1000},
                     {"oneButtonClick", Json::array()},
                     {"twoButtonClick", Json::array()}};
        if (entry.points.size() == 1) {
            beat["oneButtonClick"].push_back({{"buttonPosX", a.x}, {"buttonPosY", a.y}});
        } else {
            beat["twoButtonClick"].push_back(
                {{"button1PosX", a.x}, {"button1PosY", a.y}, {"button2PosX", b.x}, {"button2PosY", b.y}});
        }
        list.push_back(std::move(beat));
    }
    return Json{{"version", "0.1"}, {"showButtonData", list}}.dump(1) + "\n";
}

std::vector<Chart> ReadCharts(const std::string& text, const std::string& fileName, const Score& music) {
    std::vector<Chart> charts;
    std::map<std::string, std::vector<ChartPoint>> paths;
    for (const SourceLine& line : ReadSourceLines(text, fileName)) {
        if (line.words[0] == "path") {
            paths[line.Word(1)] = ReadPath(line);
        } else if (line.words[0] == "chart") {
            charts.push_back({line.Word(1), {}});
        } else if (line.words[0] == "bar" && !charts.empty()) {
            const auto path = paths.find(line.Word(2));
            if (path == paths.end()) line.Fail("there is no path '" + line.Word(2) + "'");
            AddPhrase(charts.back(), line, path->second, music);
        } else {
            line.Fail("expected 'path', 'chart' or, within a chart, 'bar'");
        }
    }
    return charts;
}

}  // namespace lark::bake
