#include <gmock/gmock.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include <array>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/figure/Measurements.h"
#include "bake/doll/hair/Hairstyles.h"
#include "bake/doll/hair/Locks.h"
#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {
namespace {

// Every hairstyle's hair alone, without its ornaments or the shadow it casts, in face units.
std::vector<std::pair<std::string, Shape>> Hairstyles() {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    std::vector<std::pair<std::string, Shape>> all;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items)
        all.emplace_back(item.Name(), item.design.pieces.at(0).shape().Moved(inverse(kFaceToDoll)));
    return all;
}

// The separate surfaces of a shape: each lock, curl and cap is one.
std::vector<Shape> Pieces(const Shape& shape) {
    std::vector<unsigned> root(shape.vertices.size());
    std::iota(root.begin(), root.end(), 0u);
    const auto find = [&](unsigned i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    for (glm::uvec3 triangle : shape.triangles)
        for (int i : {1, 2}) root[find(triangle[i])] = find(triangle[0]);
    std::set<unsigned> ids;
    for (glm::uvec3 triangle : shape.triangles) ids.insert(find(triangle[0]));
    std::vector<Shape> pieces;
    for (unsigned id : ids)
        pieces.push_back(shape.Keeping([&](glm::uvec3 triangle) { return find(triangle[0]) == id; }));
    return pieces;
}

// How far along the ray the shape is first met, if it is.
std::optional<float> Hit(const Shape& shape, Vec3 from, Vec3 direction) {
    std::optional<float> nearest;
    for (glm::uvec3 triangle : shape.triangles) {
        Vec2 place;
        float along = 0;
        if (glm::intersectRayTriangle(from, direction, shape.vertices[triangle.x].position,
                                      shape.vertices[triangle.y].position, shape.vertices[triangle.z].position, place,
                                      along) &&
            along > 0 && (!nearest || along < *nearest))
            nearest = along;
    }
    return nearest;
}

// The cross-section of a surface at the height y, seen from above: where it lies, and how long and how wide it is.
struct Section {
    Vec2 middle;  // x and z
    float length, width;
};

std::optional<Section> SectionAt(const Shape& piece, float y) {
    std::vector<Vec2> points;
    for (glm::uvec3 triangle : piece.triangles)
        for (int i : {0, 1, 2}) {
            const Vec3 a = piece.vertices[triangle[i]].position, b = piece.vertices[triangle[(i + 1) % 3]].position;
            if ((a.y - y) * (b.y - y) >= 0) continue;
            const Vec3 p = mix(a, b, (y - a.y) / (b.y - a.y));
            points.emplace_back(p.x, p.z);
        }
    if (points.size() < 6) return std::nullopt;
    Vec2 middle(0);
    for (Vec2 p : points) middle += p / float(points.size());
    float xx = 0, xz = 0, zz = 0;
    for (Vec2 p : points)
        xx += (p.x - middle.x) * (p.x - middle.x), xz += (p.x - middle.x) * (p.y - middle.y),
            zz += (p.y - middle.y) * (p.y - middle.y);
    const float angle = .5f * std::atan2(2 * xz, xx - zz);
    const Vec2 way{cos(angle), sin(angle)}, across{-way.y, way.x};
    Vec2 low(1e9f), high(-1e9f);
    for (Vec2 p : points) {
        const Vec2 q{dot(p - middle, way), dot(p - middle, across)};
        low = min(low, q), high = max(high, q);
    }
    const Vec2 size = high - low;
    return Section{middle, std::max(size.x, size.y), std::min(size.x, size.y)};
}

// Seen from behind, a lock that hangs beside her face shows its edge and draws her outline: a flat one reads as a
// ribbon. Below her eyes each such lock is at least two fifths as thick as it is wide.
TEST(Hair, LocksBesideHerFaceAreRoundNotRibbons) {
    int locks = 0;
    for (const auto& [name, hair] : Hairstyles())
        for (const Shape& piece : Pieces(hair)) {
            float low = 1e9f, high = -1e9f;
            for (const ShapeVertex& vertex : piece.vertices)
                low = std::min(low, vertex.position.y), high = std::max(high, vertex.position.y);
            if (high - low < 300) continue;                     // a curl or a link of a braid, not a lock
            std::optional<std::pair<Section, float>> thinnest;  // and its height
            for (float y = std::min(-40.f, mix(low, high, .85f)); y > mix(low, high, .15f); y -= 10) {
                const std::optional<Section> section = SectionAt(piece, y);
                if (!section || abs(section->middle.x) < 200 || abs(section->middle.x) < 1.5f * abs(section->middle.y))
                    continue;
                const auto flatness = [](const Section& s) { return s.width / s.length; };
                if (!thinnest || flatness(*section) < flatness(thinnest->first)) thinnest = {*section, y};
            }
            if (!thinnest) continue;
            ++locks;
            const auto& [section, y] = *thinnest;
            EXPECT_GT(section.width, .4f * section.length)
                << name << ": " << section.width << " thick and " << section.length << " wide at x " << section.middle.x
                << ", y " << y << ", z " << section.middle.y;
        }
    EXPECT_GE(locks, 16);
}

// The edge of a surface: the vertices on the edges that only one triangle has. A lock's seam, where its section
// closes, has a vertex on either side in one place: those count as one.
std::vector<Vec3> OpenEdge(const Shape& piece) {
    std::map<std::array<int, 3>, unsigned> places;
    std::vector<unsigned> same;
    for (unsigned k = 0; k < piece.vertices.size(); ++k) {
        const glm::ivec3 cell = round(piece.vertices[k].position * 100.f);
        same.push_back(places.try_emplace({cell.x, cell.y, cell.z}, k).first->second);
    }
    std::map<std::pair<unsigned, unsigned>, int> edges;
    for (glm::uvec3 triangle : piece.triangles)
        for (int k : {0, 1, 2})
            if (same[triangle[k]] != same[triangle[(k + 1) % 3]])
                ++edges[std::minmax(same[triangle[k]], same[triangle[(k + 1) % 3]])];
    std::set<unsigned> edge;
    for (const auto& [ends, count] : edges)
        if (count == 1) edge.insert({ends.first, ends.second});
    std::vector<Vec3> points;
    for (unsigned k : edge) points.push_back(piece.vertices[k].position);
    return points;
}

// Where a lock begins, an open end showed the inside of the lock as a dark fleck. Each lock that is closed but for
// one end has that end shut flat, or hidden under her skin or under other hair.
TEST(Hair, NoLockShowsItsInside) {
    int ends = 0;
    for (const auto& [name, hair] : Hairstyles()) {
        const std::vector<Shape> pieces = Pieces(hair);
        for (size_t i = 0; i < pieces.size(); ++i) {
            const std::vector<Vec3> edge = OpenEdge(pieces[i]);
            if (edge.empty()) continue;
            Vec3 middle(0);
            for (Vec3 p : edge) middle += p / float(edge.size());
            float reach = 0;
            for (Vec3 p : edge) reach = std::max(reach, distance(p, middle));
            // A lock that lies on the scalp is open all along its underside, which faces her head, and a flat
            // stroke is all edge.
            if (reach > 120 || 3 * edge.size() > pieces[i].vertices.size()) continue;
            ++ends;
            // Shut flat, the end is one line across the lock: nothing lies far off the line through its ends.
            const Vec3 across =
                normalize(*std::ranges::max_element(edge, {}, [&](Vec3 p) { return distance(p, middle); }) - middle);
            float gap = 0;
            for (Vec3 p : edge) gap = std::max(gap, length(cross(p - middle, across)));
            if (gap < 2) continue;
            Shape others;
            for (size_t k = 0; k < pieces.size(); ++k)
                if (k != i) others += pieces[k];
            for (Vec3 p : edge) {
                const Vec3 out = normalize(p - kScalpCentre);
                const bool underSkin = distance(ScalpTowards(out, 0), kScalpCentre) > distance(p, kScalpCentre);
                EXPECT_TRUE(underSkin || Hit(others, p, out))
                    << name << " shows an open end at " << p.x << ", " << p.y << ", " << p.z;
            }
        }
    }
    EXPECT_GE(ends, 30);
}

// Down her back, strands run along the hair. A sheen that pretends the hair swells outward suits only the hair that
// faces ahead: behind her it drew a bright stripe across every lock at once.
TEST(Hair, StrandsDownHerBackRunAlongTheHair) {
    for (const auto& [name, hair] : Hairstyles())
        for (const ShapeVertex& vertex : hair.vertices) {
            const Vec3 p = vertex.position;
            if (p.y > -150 || p.y < -350 || p.z > -150 || abs(p.x) > abs(p.z) || vertex.normal.z > -.7f) continue;
            EXPECT_LT(abs(dot(vertex.flow, vertex.normal)), .25f)
                << name << " at " << p.x << ", " << p.y << ", " << p.z;
        }
}

// A tail's centre line, from its tie to its tip: the middle of each of its rows, which share a place along it.
std::vector<std::pair<Vec3, float>> CentreLine(const Shape& piece) {  // and the tail's radius there
    std::map<float, std::vector<Vec3>> rows;
    for (const ShapeVertex& vertex : piece.vertices) rows[vertex.uv.y].push_back(vertex.position);
    std::vector<std::pair<Vec3, float>> line;
    for (const auto& [along, points] : rows) {
        Vec3 middle(0);
        for (Vec3 p : points) middle += p / float(points.size());
        float radius = 0;
        for (Vec3 p : points) radius = std::max(radius, distance(p, middle));
        line.emplace_back(middle, radius);
    }
    return line;
}

// A tail springs from its tie and falls in a soft curve. Past its highest point it only goes down, and while it is
// beside her head it rests on it: one that stood out behind her head in mid-air looked stiff from the side.
TEST(Hair, TailsFallFromTheirTiesAndRestOnTheHead) {
    int tails = 0;
    for (const auto& [name, hair] : Hairstyles())
        for (const Shape& piece : Pieces(hair)) {
            const auto line = CentreLine(piece);
            if (line.size() < 12 || line.back().first.y > kChinY - 150 || line.front().first.y < kChinY) continue;
            // Only tails tied above the ears, which twist into rows that are rings about the centre line.
            if (line.front().first.y < 0 || line[line.size() / 2].second > 260) continue;
            ++tails;
            const auto highest =
                std::ranges::max_element(line, {}, [](const auto& point) { return point.first.y; }) - line.begin();
            for (size_t i = highest + 1; i < line.size(); ++i)
                EXPECT_LT(line[i].first.y, line[i - 1].first.y + 1)
                    << name << " rises again at y " << line[i].first.y << ", z " << line[i].first.z;
            for (const auto& [middle, radius] : line) {
                if (middle.y < kScalpCentre.y - 100) break;
                const Vec3 out = normalize(middle - kScalpCentre);
                const float gap = distance(middle, kScalpCentre) - distance(ScalpTowards(out, 40), kScalpCentre);
                EXPECT_LT(gap, radius + 60) << name << " stands off her head at " << middle.x << ", " << middle.y
                                            << ", " << middle.z << ", " << gap - radius << " clear of it";
            }
        }
    EXPECT_GE(tails, 2);
}

// The tails tied at the middle of the back of her head, not falling from the crown as locks do, and not coiled as a
// ringlet: each style's name, the tail and its centre line.
struct TiedTail {
    std::string name;
    Shape piece;
    std::vector<std::pair<Vec3, float>> line;
};

std::vector<TiedTail> TailsTiedBehind() {
    std::vector<TiedTail> tails;
    for (const auto& [name, hair] : Hairstyles())
        for (const Shape& piece : Pieces(hair)) {
            auto line = CentreLine(piece);
            if (line.size() < 12) continue;
            const Vec3 tie = line.front().first;
            float way = 0;
            for (size_t i = 1; i < line.size(); ++i) way += distance(line[i].first, line[i - 1].first);
            if (tie.y < 0 || tie.z > -100 || abs(tie.x) > 40 || line.back().first.y > kChinY - 150 ||
                way > 2 * distance(tie, line.back().first))
                continue;
            tails.push_back({name, piece, std::move(line)});
        }
    return tails;
}

// A tail tied at the middle of the back of her head falls with its weight down the middle of her back, round all the
// way: one swung off to a shoulder read from behind as a plank laid across her back. Below her shoulders it lies on
// her back: one that hung straight down from the back of her head stood off it like a spike.
TEST(Hair, ATailTiedBehindHangsDownTheMiddleOfHerBack) {
    const float kShoulders = (kShoulder.y - kEyeHeight) / kFaceUnit, kMostClear = 80;
    const std::vector<TiedTail> tails = TailsTiedBehind();
    EXPECT_GE(tails.size(), 1u);
    for (const auto& [name, piece, line] : tails)
        for (size_t i = 1; i < line.size(); ++i) {
            const auto& [middle, radius] = line[i];
            if (middle.y > kChinY) continue;
            EXPECT_LT(abs(middle.x), 30) << name << " strays aside at y " << middle.y << ", x " << middle.x;
            const Vec3 along = normalize(middle - line[i - 1].first);
            EXPECT_GT(-along.y, cos(radians(35.f))) << name << " leans off the upright at y " << middle.y;
            const std::optional<Section> section = SectionAt(piece, middle.y);
            if (radius > 30 && section)
                EXPECT_GT(section->width, .8f * section->length)
                    << name << " is flat at y " << middle.y << ": " << section->width << " by " << section->length;
            if (middle.y < kShoulders && radius > 30) {
                const float back = OnTorso(kPi, kEyeHeight + middle.y * kFaceUnit).z / kFaceUnit;
                EXPECT_LT(back - (middle.z + radius), kMostClear)
                    << name << " stands off her back at y " << middle.y << " by " << back - (middle.z + radius);
            }
        }
}

// What a tail is tied with sits on the tie, seen from above as from the side: a bow that sat on her crown, in front
// of the tie, floated in the air.
TEST(Hair, ABowOnATailSitsOnItsTie) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int bows = 0;
    for (const TiedTail& tail : TailsTiedBehind()) {
        const Design& design = wardrobe.Item(tail.name).design;
        if (design.pieces.size() < 3) continue;
        const Shape bow = design.pieces[2].shape().Moved(inverse(kFaceToDoll));
        Vec3 middle(0);
        for (const ShapeVertex& vertex : bow.vertices) middle += vertex.position / float(bow.vertices.size());
        ++bows;
        EXPECT_LT(distance(middle, tail.line.front().first), 90)
            << tail.name << "'s bow sits at " << middle.x << ", " << middle.y << ", " << middle.z;
    }
    EXPECT_GE(bows, 1);
}

// A dye looks the same colour over the whole style: puffs tinted darker than the crown beside them looked like a
// second wig. What the vertices bake in, their tint and the share of the highlight they let through, is alike on
// average in every large piece.
TEST(Hair, EveryPieceOfAStyleTakesItsDyeAlike) {
    for (const auto& [name, hair] : Hairstyles()) {
        std::vector<Vec4> means;
        for (const Shape& piece : Pieces(hair)) {
            if (piece.vertices.size() < 150) continue;
            Vec4 mean(0);
            for (const ShapeVertex& vertex : piece.vertices) mean += vertex.color / float(piece.vertices.size());
            means.push_back(mean);
        }
        if (means.size() < 2) continue;
        const auto [darkest, lightest] = std::ranges::minmax(means, {}, [](Vec4 c) { return c.r + c.g + c.b; });
        const auto [dullest, brightest] = std::ranges::minmax(means, {}, [](Vec4 c) { return c.a; });
        EXPECT_GT(darkest.r + darkest.g + darkest.b, .94f * (lightest.r + lightest.g + lightest.b)) << name;
        EXPECT_GT(dullest.a, brightest.a - .25f) << name << ": " << dullest.a << " against " << brightest.a;
    }
}

// The sharpest bend of a line through the points, in degrees.
float SharpestBend(const std::vector<Vec3>& points) {
    float sharpest = 0;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 before = normalize(points[i] - points[i - 1]), after = normalize(points[i + 1] - points[i]);
        sharpest = std::max(sharpest, std::acos(std::clamp(dot(before, after), -1.f, 1.f)));
    }
    return glm::degrees(sharpest);
}

// A ringlet is round close up: round each row its section bends so gently that the turns' ends show no corners. A
// lens of four facets wound round read as a stack of blocks. Only as far down as the spa's close-up sees her, just
// below her chin, and short of its tip.
TEST(Hair, RingletsAreRoundInSection) {
    int coils = 0;
    for (const auto& [name, hair] : Hairstyles())
        for (const Shape& piece : Pieces(hair)) {
            const auto line = CentreLine(piece);
            float turned = 0;
            for (size_t i = 1; i + 1 < line.size(); ++i)
                turned += glm::radians(SharpestBend({line[i - 1].first, line[i].first, line[i + 1].first}));
            if (turned < 2 * kTurn) continue;
            ++coils;
            std::map<float, std::vector<std::pair<float, Vec3>>> rows;  // the points of each row, across it
            for (const ShapeVertex& vertex : piece.vertices)
                rows[vertex.uv.y].emplace_back(vertex.uv.x, vertex.position);
            float sharpest = 0;
            auto row = rows.begin();
            for (const auto& [middle, radius] : line) {
                std::ranges::sort(row->second, {}, &std::pair<float, Vec3>::first);
                std::vector<Vec3> across;
                for (const auto& [u, p] : (row++)->second) across.push_back(p);
                if (radius > 25 && middle.y > kChinY - 50) sharpest = std::max(sharpest, SharpestBend(across));
            }
            EXPECT_LT(sharpest, 40) << name << "'s ringlets have corners";
        }
    EXPECT_GE(coils, 4);
}

// How high the hair's edge lies on her forehead, seen from the front, at the distance x from her middle: upward from
// above her brows to the first hair that covers the skin. Rays a pixel of the close-up apart look for it, and the
// lower counts, so that a ray along the edge between two triangles, or the seam where a parting ends, never stands
// for the edge of a whole lock.
float HairlineAt(const Shape& hair, float x) {
    float lowest = kCrownY;
    for (float off : {-1.1f, .37f, 1.6f}) {
        float y = 120;
        for (; y < lowest; y += 2) {
            const std::optional<float> hit = Hit(hair, {x + off, y, 1000}, {0, 0, -1});
            if (hit && 1000 - *hit > FaceDepth({x + off, y}) - 1) break;
        }
        lowest = std::min(lowest, y);
    }
    return lowest;
}

// Her hairline is a soft arch over her brow, also where it is parted: where it rose to a point, it looked like a
// widow's peak. Three heights across the middle of the forehead bend no more than an arch as round as a fingertip.
TEST(Hair, HairlineHasNoPointAtTheParting) {
    for (const auto& [name, hair] : Hairstyles()) {
        const float middle = HairlineAt(hair, 0);
        for (float apart : {16.f, 32.f}) {
            const float bend = HairlineAt(hair, apart) + HairlineAt(hair, -apart) - 2 * middle;
            EXPECT_GT(bend, -apart * apart / 20)
                << name << " rises to a point " << middle << " high, bending " << bend << " across " << 2 * apart;
        }
    }
}

// Hair that reaches in under the back of her jaw shows beneath her chin, like a strap, once she tilts her head back.
// Between her jaw's corners, the hair stays behind her neck or above the hinge of her jaw.
TEST(Hair, NoHairTucksUnderHerJaw) {
    for (const auto& [name, hair] : Hairstyles()) {
        int under = 0;
        Vec3 worst(0);
        for (const ShapeVertex& vertex : hair.vertices) {
            const Vec3 p = vertex.position;
            if (abs(p.x) < 150 && p.y < -180 && p.y > -320 && p.z > -140) ++under, worst = p;
        }
        EXPECT_EQ(under, 0) << name << " has hair under her jaw, such as at " << worst.x << ", " << worst.y << ", "
                            << worst.z;
    }
}

// Seen from the side, hair covers her head above the top of her ear and behind it down to her earlobe: pulled back,
// a style whose hairline ran above the ear left bare skin there, under a hard edge that ended behind the ear in a
// straight cut. Each point of the scalp there has hair over it on its way to the camera.
TEST(Hair, NoScalpShowsAboveOrBehindHerEarInProfile) {
    const float earFront = glm::degrees(std::atan2(kEarTop.x, kEarTop.z)) - 14,
                earBack = glm::degrees(std::atan2(kEarBack.x, kEarBack.z)) + 4;
    for (const auto& [name, hair] : Hairstyles()) {
        int bare = 0, points = 0;
        Vec3 worst(0);
        for (float around = earFront; around < 160; around += 3)
            for (float up = -40; up < 60; up += 3) {
                const Vec3 p = Scalp(around, up, 0);
                if (p.y < (around > earBack ? kEarLobe.y : kEarTop.y)) continue;
                ++points;
                if (!Hit(hair, Scalp(around, up, 1), kRight)) ++bare, worst = p;
            }
        EXPECT_GT(points, 300);
        EXPECT_EQ(bare, 0) << name << " leaves " << bare << " of " << points << " points bare, such as at " << worst.x
                           << ", " << worst.y << ", " << worst.z;
    }
}

// The strands on a curly puff follow its curls and turn gently from one to the next: where each place took the way
// of the nearest curl alone, the strands and their highlight broke off along every valley, in a web of veins that
// read as broccoli or marble. Across most edges, and nine in ten, they turn by little.
TEST(Hair, StrandsOnACurlyPuffTurnGently) {
    const Shape puff = CurlyPuff(196);
    std::vector<float> turns;
    for (glm::uvec3 triangle : puff.triangles)
        for (int k : {0, 1, 2}) {
            const Vec3 a = puff.vertices[triangle[k]].flow, b = puff.vertices[triangle[(k + 1) % 3]].flow;
            turns.push_back(glm::degrees(std::acos(std::min(abs(dot(a, b)), 1.f))));  // a strand has no head or tail
        }
    std::ranges::sort(turns);
    EXPECT_LT(turns[turns.size() / 2], 25);
    EXPECT_LT(turns[turns.size() * 9 / 10], 60);
}

// Her outline over her head as seen from the side: how far from the scalp's centre the hair reaches, at `degrees`
// from straight ahead up over her crown, in the plane of her profile.
float OutlineInProfile(const Shape& hair, float degrees) {
    const Vec2 centre{kScalpCentre.z, kScalpCentre.y}, way{cos(glm::radians(degrees)), sin(glm::radians(degrees))};
    float farthest = 0;
    for (glm::uvec3 triangle : hair.triangles)
        for (int k : {0, 1, 2}) {
            const Vec3 a3 = hair.vertices[triangle[k]].position, b3 = hair.vertices[triangle[(k + 1) % 3]].position;
            const Vec2 a = Vec2(a3.z, a3.y) - centre, b = Vec2(b3.z, b3.y) - centre, edge = b - a;
            const float across = way.x * edge.y - way.y * edge.x;
            if (abs(across) < 1e-6f) continue;
            const float s = (a.x * edge.y - a.y * edge.x) / across, t = (a.x * way.y - a.y * way.x) / across;
            if (t >= 0 && t <= 1 && s > farthest) farthest = s;
        }
    return farthest;
}

// Hair that falls from her crown lies over it in one round, seen from the side: where the locks beside her face were
// full from their start, they stood up over the top of her head as a ridge that broke her outline in profile. Over
// the crown, the outline swells above the chord between its neighbours 12 degrees either way by less than twice as
// much as a circle as large as her head does.
TEST(Hair, FallingHairDrawsARoundOutlineOverHerCrownInProfile) {
    for (const char* front : {"swept", "parted", "wispy", "blunt"})
        for (const char* back : {"waves", "straight", "bob", "ringlets"}) {
            Shape hair = FindHairFront(front)();
            hair += FindHairBack(back)();
            float worst = 0, at = 0;
            for (float degrees = 80; degrees <= 100; degrees += 1) {
                const float swell = OutlineInProfile(hair, degrees) -
                                    (OutlineInProfile(hair, degrees - 12) + OutlineInProfile(hair, degrees + 12)) / 2;
                if (swell > worst) worst = swell, at = degrees;
            }
            EXPECT_LT(worst, 17) << front << " over " << back << " rises " << worst << " over its neighbours " << at
                                 << " degrees up";
        }
}

// Long hair hides the back of her neck, seen from behind and from either side behind her: ringlets that hung apart
// there left diamonds of neck and dress between them, and a strip of skin showed under them at a three-quarter view.
// Lines of sight towards the back of her neck, from her nape down to her shoulders, all meet hair on their way.
TEST(Hair, LongHairLeavesNoGapAtTheBackOfHerNeck) {
    for (const char* back : {"waves", "straight", "ringlets"}) {
        const Shape hair = FindHairBack(back)();
        for (float turn : {-40.f, 0.f, 40.f}) {
            const Vec3 away{sin(glm::radians(turn)), 0, -cos(glm::radians(turn))}, across = cross(kUp, away);
            int bare = 0;
            Vec3 worst(0);
            for (float y = -420; y <= -220; y += 10)
                for (float off = -60; off <= 60; off += 10) {
                    const Vec3 neck = Vec3(0, y, -100) + across * off;
                    if (!Hit(hair, neck, away)) ++bare, worst = neck;
                }
            EXPECT_EQ(bare, 0) << back << " turned " << turn << " shows her neck at " << bare << ", such as at "
                               << worst.x << ", " << worst.y << ", " << worst.z;
        }
    }
}

// Long waves end in round tips that meet across her back: tapered to points, they ended from behind in a row of
// cut-paper teeth with her dress showing between them. Seen from behind, across the middle of her back the hair's
// lower edge rises nowhere more than a tenth of its length above its lowest point.
TEST(Hair, LongWavesEndInRoundTipsThatMeetAcrossHerBack) {
    const Shape hair = FindHairBack("waves")();
    std::vector<Vec2> lowerEdge;
    float lowest = 0;
    for (float x = -200; x <= 200; x += 10) {
        float y = -1100;
        while (y < -300 && !Hit(hair, Vec3(x, y, -900), kForward)) y += 4;
        lowerEdge.emplace_back(x, y), lowest = std::min(lowest, y);
    }
    for (Vec2 edge : lowerEdge)
        EXPECT_LT(edge.y - lowest, 96) << "her back shows between the tips at x " << edge.x << ", " << edge.y - lowest
                                       << " above them";
}

}  // namespace
}  // namespace lark::bake
