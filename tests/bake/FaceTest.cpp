#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "bake/doll/figure/Eyes.h"
#include "bake/doll/figure/Face.h"
#include "bake/doll/figure/HeadForm.h"
#include "bake/doll/rig/DollPose.h"
#include "bake/wardrobe/Wardrobe.h"

namespace lark::bake {
namespace {

// Where each vertex of a shape in face units lies in the pose, in face units.
std::vector<Vec3> Posed(const Shape& shape, const DollPose& pose) {
    const BoneMatrices skinning = SkinningMatrices(Solve(pose));
    std::vector<Vec3> posed;
    for (const ShapeVertex& vertex : shape.vertices) {
        Mat4 blend(0);
        for (int i = 0; i < 4; ++i) blend += skinning[vertex.weights.bones[i]] * vertex.weights.shares[i];
        posed.push_back(inverse(kFaceToDoll) * blend * kFaceToDoll * Vec4(vertex.position, 1));
    }
    return posed;
}

// The skin of her head: not the lids, which a blink moves, nor the ears and the inside of her mouth, which are
// drawn in two plain corners of the texture.
Shape SkinOfHead() {
    const Shape face = FaceShape();
    const auto onSkin = [&](unsigned index) {
        const ShapeVertex& vertex = face.vertices[index];
        for (int i = 0; i < 4; ++i)
            for (float side : kSides)
                if (vertex.weights.bones[i] == Sided(Bone::LidOut, side) ||
                    vertex.weights.bones[i] == Sided(Bone::LidIn, side))
                    return false;
        return vertex.uv != Vec2(.02f, .98f) && vertex.uv != Vec2(.02f, .02f);
    };
    return face.Keeping([&](glm::uvec3 t) { return onSkin(t.x) && onSkin(t.y) && onSkin(t.z); });
}

// Each edge of the shape's triangles once, shared or not.
std::vector<std::pair<unsigned, unsigned>> EdgesOf(const Shape& shape) {
    std::set<std::pair<unsigned, unsigned>> edges;
    for (glm::uvec3 t : shape.triangles)
        for (auto [a, b] : {std::pair{t.x, t.y}, {t.y, t.z}, {t.z, t.x}}) edges.emplace(std::min(a, b), std::max(a, b));
    return {edges.begin(), edges.end()};
}

Mat4 TurnedBy(float degrees) { return glm::rotate(Mat4(1), glm::radians(degrees), Vec3(0, 1, 0)); }

// A blink caught at any moment reads as one: the edge of each lid stays arched over the eye as it comes down, rather
// than levelling into a flat bar across the iris two thirds of the way, and it never hangs below where it shuts.
TEST(Blink, TheLidsEdgeStaysArchedAllTheWayDown) {
    const Shape lids = EyelidShapes();
    // Her right lid's edge, from the inner corner to the outer, as its columns cross the eye.
    std::vector<size_t> edge;
    for (int column = 0; column <= 12; ++column)
        for (size_t i = 0; i < lids.vertices.size(); ++i)
            if (length(Vec2(lids.vertices[i].position) - UpperLidEdge(column / 12.f)) < .01f) edge.push_back(i);
    ASSERT_EQ(edge.size(), 13u);
    const auto heights = [&](float blink) {
        std::vector<float> y;
        for (const Vec3& p : Posed(lids, {.face = {.blink = {blink, blink}}})) y.push_back(p.y);
        return y;
    };
    // How far the middle of the edge stands above the line between the points a quarter of the way from each corner.
    const auto rise = [&](const std::vector<float>& y) { return y[edge[6]] - (y[edge[3]] + y[edge[9]]) / 2; };
    const std::vector<float> open = heights(0), shut = heights(1);
    for (float blink = .1f; blink < .85f; blink += .1f) {
        const std::vector<float> y = heights(blink);
        EXPECT_GT(rise(y), rise(open) / 4) << "shut by " << blink;
        for (size_t i : edge) EXPECT_GE(y[i], shut[i] - 1) << "shut by " << blink << ", at " << i;
    }
}

// Seen from the side, her face is a storybook profile: a soft brow stands a little ahead of the root of her nose, the
// nose is a small button that clearly stands out from its bridge, and her chin lies well back under her lips instead
// of jutting out as far as they do. All are depths down the middle of her face, in face units.
TEST(Face, HerProfileHasASoftBrowAButtonNoseAndASmallChin) {
    const auto depth = [](float y) { return FaceDepth({0, y}); };
    const auto range = [&](float from, float to) {
        float least = 1e9f, most = -1e9f;
        for (float y = from; y <= to; y += 2) least = std::min(least, depth(y)), most = std::max(most, depth(y));
        return std::pair{least, most};
    };
    EXPECT_GT(range(80, 130).second - range(30, 80).first, 2) << "the brow over the root of the nose";
    EXPECT_GT(range(-90, -50).second - depth(0), 30) << "the nose's tip beyond its bridge between the eyes";
    EXPECT_GT(range(-160, -140).second - depth(-210), 25) << "the lips ahead of the chin";
}

// Between the outer corners of her eyes and the sides of her head, and up to her brows, the skin turns smoothly.
// Where the hollows that set her eyes in met her temples, neighbouring normals turned twice as far, which showed as a
// dent beside her near eye and a fold from her far eye up to its brow whenever she turned her head.
TEST(Face, HerTemplesAreSmooth) {
    const Shape skin = SkinOfHead();
    const auto onTemple = [&](unsigned index) {
        const Vec3 p = skin.vertices[index].position;
        return abs(p.x) >= 150 && abs(p.x) <= 240 && p.y >= -90 && p.y <= 200 && p.z > 0;
    };
    int edges = 0;
    float worst = 0;
    for (auto [a, b] : EdgesOf(skin)) {
        if (!onTemple(a) || !onTemple(b)) continue;
        ++edges;
        const float cosine = dot(skin.vertices[a].normal, skin.vertices[b].normal);
        worst = std::max(worst, glm::degrees(std::acos(std::min(cosine, 1.f))));
    }
    EXPECT_GT(edges, 100);
    EXPECT_LT(worst, 30) << "degrees between neighbouring normals";
}

// Turned further away, the skin between her far eye and its brow never lies edge-on to the camera before her temple
// turns back towards it: where it did, a line ran from that eye up to its brow.
TEST(Face, TurnedAwayTheSkinBesideHerFarEyeNeverLiesEdgeOn) {
    const Shape skin = SkinOfHead();
    std::map<float, std::vector<Vec3>> rows;
    for (const ShapeVertex& vertex : skin.vertices) {
        const Vec3 p = vertex.position;
        if (p.x >= 130 && p.x <= 240 && p.y >= 30 && p.y <= 170 && abs(p.z - FaceDepth(p)) < .1f)
            rows[p.y].push_back(p);
    }
    EXPECT_GT(rows.size(), 3u);
    const float turn = glm::radians(50.f);
    float least = 1;
    for (auto& [y, row] : rows) {
        std::ranges::sort(row, {}, [](Vec3 p) { return p.x; });
        // How far across the picture the skin moves for each step across her face. Where it later moves further
        // again, the temple turns back towards the camera, and the skin before it lay the most nearly edge-on.
        std::vector<float> rates;
        for (size_t i = 1; i < row.size(); ++i)
            rates.push_back(cos(turn) + sin(turn) * (row[i].z - row[i - 1].z) / (row[i].x - row[i - 1].x));
        for (size_t i = 0; i < rates.size(); ++i)
            if (std::any_of(rates.begin() + i, rates.end(), [&](float later) { return later > rates[i] + .05f; }))
                least = std::min(least, rates[i]);
    }
    EXPECT_GT(least, .12f);
}

// The furthest that the skin reaches towards the far side, at a height, once turned.
float FarOutlineAt(const Shape& skin, const Mat4& turn, float y) {
    float far = -1e9f;
    for (auto [a, b] : EdgesOf(skin)) {
        const Vec3 p = turn * Vec4(skin.vertices[a].position, 1), q = turn * Vec4(skin.vertices[b].position, 1);
        if ((p.y - y) * (q.y - y) > 0 || p.y == q.y) continue;
        far = std::max(far, mix(p.x, q.x, (y - p.y) / (q.y - p.y)));
    }
    return far;
}

// Turned three quarters away, her far eye and every cut of lashes keep a band of cheek and temple beyond them, as a
// drawn face does, rather than crowding the line of her face.
TEST(Face, TurnedThreeQuartersHerFarEyeSitsWellInsideHerOutline) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    Shape eyes = EyeShapes();
    for (const WardrobeCategory& category : wardrobe.categories)
        if (category.Name() == "eyelash")
            for (const WardrobeItem& item : category.items)
                for (const Piece& piece : item.design.pieces) eyes += piece.shape().Moved(inverse(kFaceToDoll));
    const Shape skin = SkinOfHead();
    // How far she is turned, and the least room beyond her far eye, in face units.
    for (const auto& [degrees, room] : {std::pair{35.f, 29.f}, {45.f, 21.f}}) {
        const Mat4 turn = TurnedBy(degrees);
        float least = 1e9f;
        for (const ShapeVertex& vertex : eyes.vertices) {
            if (vertex.position.x < 0) continue;
            const Vec3 p = turn * Vec4(vertex.position, 1);
            least = std::min(least, FarOutlineAt(skin, turn, p.y) - p.x);
        }
        EXPECT_GT(least, room) << "turned by " << degrees;
    }
}

// The corners along the line of her jaw and chin against the room, seen from a view: how many, and the sharpest, in
// degrees. The outline runs along the edges between a triangle that faces the camera and one that faces away.
std::pair<int, float> JawCorners(const Shape& skin, const Mat4& view) {
    std::vector<Vec3> p;
    for (const ShapeVertex& vertex : skin.vertices) p.push_back(view * Vec4(vertex.position, 1));
    std::map<std::pair<unsigned, unsigned>, int> facing;
    for (glm::uvec3 t : skin.triangles) {
        const int way = cross(p[t.y] - p[t.x], p[t.z] - p[t.x]).z > 0 ? 1 : 16;
        for (auto [a, b] : {std::pair{t.x, t.y}, {t.y, t.z}, {t.z, t.x}})
            facing[{std::min(a, b), std::max(a, b)}] += way;
    }
    std::map<unsigned, std::vector<unsigned>> along;
    for (const auto& [edge, ways] : facing) {
        const float y = (skin.vertices[edge.first].position.y + skin.vertices[edge.second].position.y) / 2;
        if (ways != 17 || y > -120) continue;
        along[edge.first].push_back(edge.second);
        along[edge.second].push_back(edge.first);
    }
    int corners = 0;
    float worst = 0;
    for (const auto& [corner, ends] : along) {
        if (ends.size() != 2) continue;
        ++corners;
        const Vec2 in = normalize(Vec2(p[corner] - p[ends[0]])), out = normalize(Vec2(p[ends[1]] - p[corner]));
        worst = std::max(worst, glm::degrees(std::acos(std::clamp(dot(in, out), -1.f, 1.f))));
    }
    return {corners, worst};
}

// Turned three quarters either way, the line of her jaw and chin against the room is round: no corner of it turns
// far enough to show.
TEST(Face, HerJawsOutlineIsRoundAtThreeQuarters) {
    const Shape skin = SkinOfHead();
    for (float degrees : {-35.f, -25.f, 25.f, 35.f}) {
        const auto [corners, worst] = JawCorners(skin, TurnedBy(degrees));
        EXPECT_GT(corners, 10) << "turned by " << degrees;
        EXPECT_LT(worst, 7.5f) << "degrees at a corner, turned by " << degrees;
    }
}

// With her chin up, facing or turned a little, the line of her jaw seen from below is round, with no corner along it.
// Seen from below it runs behind her jaw, up towards her ears, where rows crowded under her chin left steps far apart
// along it, and it showed as a straight line between two corners.
TEST(Face, HerJawIsRoundSeenFromBelow) {
    const Shape skin = SkinOfHead();
    for (auto [up, degrees] : {std::pair{15.f, 0.f}, {25.f, 0.f}, {20.f, 10.f}, {20.f, -10.f}}) {
        const Mat4 view = TurnedBy(degrees) * glm::rotate(Mat4(1), glm::radians(-up), Vec3(1, 0, 0));
        const auto [corners, worst] = JawCorners(skin, view);
        EXPECT_GE(corners, 8) << "chin up by " << up << ", turned by " << degrees;
        EXPECT_LT(worst, 7.5f) << "degrees at a corner, chin up by " << up << ", turned by " << degrees;
    }
}

// The nearest that the turned shape comes to the camera at a point of the picture, if it covers that point.
std::optional<float> FrontAt(const Shape& shape, const std::vector<Vec3>& p, Vec2 at) {
    std::optional<float> front;
    for (glm::uvec3 t : shape.triangles) {
        const Vec2 ab = Vec2(p[t.y] - p[t.x]), ac = Vec2(p[t.z] - p[t.x]), ap = at - Vec2(p[t.x]);
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (abs(area) < 1e-6f) continue;
        const float v = (ap.x * ac.y - ap.y * ac.x) / area, w = (ab.x * ap.y - ab.y * ap.x) / area;
        if (v < 0 || w < 0 || v + w > 1) continue;
        const float z = p[t.x].z * (1 - v - w) + p[t.y].z * v + p[t.z].z * w;
        front = std::max(front.value_or(z), z);
    }
    return front;
}

// Turned half away, open or half shut, her far eye shows whole and only a little narrower than her near one, tucked
// in behind the bridge of her nose, as a drawn face at three quarters does. Where the skin across it bent back round
// her head as steeply as it does beyond her eye, it showed barely half as wide, squeezed against the line of her face.
TEST(Face, TurnedHalfAwayHerFarEyeKeepsMostOfItsWidth) {
    const Shape skin = SkinOfHead(), eyes = EyeShapes();
    const Mat4 turn = TurnedBy(50);
    std::vector<Vec3> onSkin;
    for (const ShapeVertex& vertex : skin.vertices) onSkin.push_back(turn * Vec4(vertex.position, 1));
    float least[2] = {1e9f, 1e9f}, most[2] = {-1e9f, -1e9f};  // the visible extent across the picture of each eye
    for (const ShapeVertex& vertex : eyes.vertices) {
        const Vec3 p = turn * Vec4(vertex.position, 1);
        if (FrontAt(skin, onSkin, Vec2(p)).value_or(-1e9f) > p.z) continue;
        const int far = vertex.position.x > 0;
        least[far] = std::min(least[far], p.x), most[far] = std::max(most[far], p.x);
    }
    EXPECT_GT((most[1] - least[1]) / (most[0] - least[0]), .62f) << "the far eye's width against the near one's";
}

// Turned half away, the skin from the bridge of her nose out to her far eye turns steadily away from the camera, so
// that its light fades evenly. Where it turned away over the bridge and back towards the camera in the hollow beside
// it, the light stepped down and up again, and a crease ran from her far brow down beside her nose.
TEST(Face, TurnedHalfAwayNoCreaseRunsBesideHerNose) {
    const Shape skin = SkinOfHead();
    std::map<float, std::vector<ShapeVertex>> rows;
    for (const ShapeVertex& vertex : skin.vertices) {
        const Vec3 p = vertex.position;
        if (p.x >= 0 && p.x <= kEyeX && p.y >= 10 && p.y <= 130 && abs(p.z - FaceDepth(p)) < .1f)
            rows[p.y].push_back(vertex);
    }
    EXPECT_GT(rows.size(), 3u);
    float worst = 0;  // the most that the skin turns back towards the camera after turning away, in degrees
    for (auto& [y, row] : rows) {
        std::ranges::sort(row, {}, [](const ShapeVertex& vertex) { return vertex.position.x; });
        float away = -90;
        for (const ShapeVertex& vertex : row) {
            const float now = glm::degrees(std::atan2(vertex.normal.x, vertex.normal.z));
            away = std::max(away, now);
            worst = std::max(worst, away - now);
        }
    }
    EXPECT_LT(worst, 12);
}

// Down the middle of her face, between her eyes and up to her brows, the skin rounds over from one side to the
// other. Where the hollows that set her eyes in met there in a crease, the light drew a hard line from her far brow
// down to her nose whenever she turned her head.
TEST(Face, BetweenHerEyesTheSkinRoundsOverWithoutACrease) {
    float steepest = 0;  // how fast the skin falls away just beside the middle, in face units for each unit across
    for (float y = 0; y <= 130; y += 10) steepest = std::max(steepest, (FaceDepth({0, y}) - FaceDepth({.5f, y})) / .5f);
    EXPECT_LT(steepest, .04f);
}

// Turned half away, the line of her face against the room widens steadily from her jaw up to her far eye, as a round
// cheek does. Where the bend that sets her eyes in reached down to her cheek, the line stood still just below the eye
// and the cheek bulged out under it, so that her turned face looked as if it sagged.
TEST(Face, TurnedHalfAwayHerFarCheekRisesSmoothlyToHerEye) {
    const Shape skin = SkinOfHead();
    const Mat4 turn = TurnedBy(50);
    float least = 1e9f, rise = 0;  // the least widening so far in a step up, and how much more a later step widens
    for (float y = -130; y <= 0; y += 10) {
        const float widening = FarOutlineAt(skin, turn, y) - FarOutlineAt(skin, turn, y - 10);
        rise = std::max(rise, widening - least);
        least = std::min(least, widening);
    }
    EXPECT_LT(rise, 1) << "face units for a step of 10";
}

// Turned half away, the lid's border beside her far eye keeps facing the camera at every moment of a blink. Where
// it sloped into the skin within a few units, it turned its back from 45 degrees on, and the outline drew a line down
// her temple from the brow to the corner of the eye.
TEST(Blink, TurnedAwayTheLidsBorderByHerTempleDrawsNoLine) {
    const Shape lids = EyelidShapes();
    for (float degrees : {40.f, 45.f, 50.f, 55.f})
        for (float blink : {0.f, .3f, .6f, .85f, 1.f}) {
            const Mat4 turn = TurnedBy(degrees);
            std::vector<Vec3> p;
            for (const Vec3& q : Posed(lids, {.face = {.blink = {blink, blink}}})) p.push_back(turn * Vec4(q, 1));
            int turnedAway = 0;
            for (glm::uvec3 t : lids.triangles) {
                const float x =
                    (lids.vertices[t.x].position.x + lids.vertices[t.y].position.x + lids.vertices[t.z].position.x) / 3;
                turnedAway += x > kEyeX + 76 && cross(p[t.y] - p[t.x], p[t.z] - p[t.x]).z <= 0;
            }
            EXPECT_EQ(turnedAway, 0) << "turned by " << degrees << ", shut by " << blink;
        }
}

// Her brows show how she feels: cross, their inner ends come down well below their outer ends and draw together,
// and the outer ends do not rise, or the brow reads as an arch turned a little; worried, the inner ends rise;
// surprised, the whole brow rises. In face units, on the skin under the brows, which carries every brow item.
TEST(Face, HerBrowsReadCrossWorriedAndSurprised) {
    const Shape skin = SkinOfHead();
    const auto nearest = [&](Vec2 mark) {
        size_t best = 0;
        for (size_t i = 0; i < skin.vertices.size(); ++i)
            if (skin.vertices[i].position.z > 100 &&
                distance(Vec2(skin.vertices[i].position), mark) < distance(Vec2(skin.vertices[best].position), mark))
                best = i;
        return best;
    };
    const size_t inner = nearest({68, 120}), middle = nearest({127, 120}), outer = nearest({190, 104});
    struct Case {
        const char* name;
        FacePose face;
        float innerBelowOuter, innerInwards, outerRise, middleRise;  // the least, the least, the most, the least
    };
    for (const Case& c : {Case{"cross", {.browRaise = -.6f, .browTilt = -1}, 32, 9, 0, -100},
                          Case{"worried", {.browRaise = .5f, .browTilt = 1}, -100, -100, 100, 20},
                          Case{"surprised", {.browRaise = 1}, -100, -100, 100, 24}}) {
        const std::vector<Vec3> posed = Posed(skin, {.face = c.face});
        const auto moved = [&](size_t i) { return posed[i] - skin.vertices[i].position; };
        EXPECT_GT(moved(outer).y - moved(inner).y, c.innerBelowOuter) << c.name;
        EXPECT_GT(-moved(inner).x, c.innerInwards) << c.name;
        EXPECT_LE(moved(outer).y, c.outerRise) << c.name;
        EXPECT_GT(moved(middle).y, c.middleRise) << c.name;
    }
    const std::vector<Vec3> worried = Posed(skin, {.face = {.browRaise = .5f, .browTilt = 1}});
    EXPECT_GT(worried[inner].y - skin.vertices[inner].position.y, 62) << "worried, the inner end";
}

// Her lids come down the same under cross brows as under calm ones: seen from the front, none of their triangles
// turns over at any moment of a blink. Where only the top of a lid followed a lowered brow, the rows under it
// folded over and showed as a pale band beneath the brow.
TEST(Blink, ALoweredBrowFoldsNoLid) {
    // The lids as the face carries them: every triangle that a lid's bones move.
    const Shape face = FaceShape();
    const auto onLid = [&](unsigned index) {
        for (int bone : face.vertices[index].weights.bones)
            for (float side : kSides)
                if (bone == Sided(Bone::LidOut, side)) return true;
        return false;
    };
    const Shape lids = face.Keeping([&](glm::uvec3 t) { return onLid(t.x) || onLid(t.y) || onLid(t.z); });
    const auto areas = [&](const FacePose& pose) {
        std::vector<float> area;
        const std::vector<Vec3> posed = Posed(lids, {.face = pose});
        for (glm::uvec3 t : lids.triangles) {
            const Vec2 ab = Vec2(posed[t.y] - posed[t.x]), ac = Vec2(posed[t.z] - posed[t.x]);
            area.push_back(ab.x * ac.y - ab.y * ac.x);
        }
        return area;
    };
    const std::vector<float> rest = areas({});
    for (float blink : {0.f, .5f, 1.f}) {
        const std::vector<float> now = areas({.blink = {blink, blink}, .browRaise = -.6f, .browTilt = -1});
        int turned = 0;
        for (size_t i = 0; i < now.size(); ++i) turned += now[i] * rest[i] <= 0 && abs(rest[i]) > 1;
        EXPECT_EQ(turned, 0) << "shut by " << blink;
    }
}

// The lash line comes down with the lid as one band: seen from the front, none of its triangles turns over at any
// moment of a blink. Towards the corners, where the shut lid slopes the other way from the open one, its tips folded
// over themselves from halfway down.
TEST(Blink, TheLashLineNeverFoldsOverItself) {
    const Shape lashes = LashShapes({.count = 0});
    const size_t first = lashes.vertices.size() - 2 * 25 * 2;  // the line is the last layer: 24 by 1, for both eyes
    std::vector<glm::uvec3> line;
    for (glm::uvec3 t : lashes.triangles)
        if (t.x >= first && t.y >= first && t.z >= first) line.push_back(t);
    ASSERT_EQ(line.size(), 96u);
    const auto areas = [&](float blink) {
        const std::vector<Vec3> p = Posed(lashes, {.face = {.blink = {blink, blink}}});
        std::vector<float> area;
        for (glm::uvec3 t : line) {
            const Vec2 ab = Vec2(p[t.y] - p[t.x]), ac = Vec2(p[t.z] - p[t.x]);
            area.push_back(ab.x * ac.y - ab.y * ac.x);
        }
        return area;
    };
    const std::vector<float> open = areas(0);
    for (float blink = .05f; blink < 1.01f; blink += .05f) {
        const std::vector<float> now = areas(blink);
        int turned = 0;
        for (size_t i = 0; i < now.size(); ++i) turned += now[i] * open[i] <= 0;
        EXPECT_EQ(turned, 0) << "shut by " << blink;
    }
}

// Every slider's ends read clearly at the size a child sees her, and none breaks her face. Each morph at full
// strength moves some of her skin by at least a share of her face's height, and, seen from the front, none of the
// skin's triangles turns over. At the old strengths her eyes moved by a fiftieth of her face, her nose widened by a
// hundredth and her chin by a thirty-fifth: the ends of those sliders looked alike.
TEST(Face, EverySlidersEndsReadAndNoneFoldsHerFace) {
    const Shape skin = SkinOfHead();
    const float faceHeight = kCrownY - kChinY;
    const auto area = [](Vec3 a, Vec3 b, Vec3 c) { return cross(b - a, c - a).z; };
    struct Case {
        int morph;
        float least;  // the least that the furthest moved skin goes, as a share of her face's height
    };
    for (const Case& c : {Case{FaceMorph::FaceBig, .06f},
                          {FaceMorph::FaceLittle, .06f},
                          {FaceMorph::EyesUp, .055f},
                          {FaceMorph::EyesDown, .055f},
                          {FaceMorph::EyesWide, .045f},
                          {FaceMorph::EyesNarrow, .045f},
                          {FaceMorph::NoseDown, .03f},
                          {FaceMorph::NoseUp, .03f},
                          {FaceMorph::NoseWide, .022f},
                          {FaceMorph::NoseNarrow, .013f},
                          {FaceMorph::NoseHigh, .025f},
                          {FaceMorph::NoseLow, .025f},
                          {FaceMorph::LipsThick, .02f},
                          {FaceMorph::LipsThin, .02f},
                          {FaceMorph::MouthWide, .027f},
                          {FaceMorph::MouthNarrow, .027f},
                          {FaceMorph::ChinLong, .045f},
                          {FaceMorph::ChinShort, .045f}}) {
        std::vector<Vec3> moved;
        float furthest = 0;
        for (const ShapeVertex& vertex : skin.vertices) {
            const Vec3 by = MorphOffset(c.morph, vertex.position);
            furthest = std::max(furthest, length(by));
            moved.push_back(vertex.position + by);
        }
        EXPECT_GT(furthest / faceHeight, c.least) << NameOfMorph(c.morph);
        int turned = 0;
        for (glm::uvec3 t : skin.triangles) {
            const Vec3 &a = skin.vertices[t.x].position, &b = skin.vertices[t.y].position,
                       &d = skin.vertices[t.z].position;
            const float before = area(a, b, d);
            if (skin.vertices[t.x].normal.z > .3f && abs(before) > 1)
                turned += before * area(moved[t.x], moved[t.y], moved[t.z]) <= 0;
        }
        EXPECT_EQ(turned, 0) << NameOfMorph(c.morph);
    }
}

// The furthest out that the skin reaches at a height in face units, before and with the morph at full strength.
std::pair<float, float> OutlineAt(const Shape& skin, int morph, float y) {
    float rest = 0, morphed = 0;
    for (const ShapeVertex& vertex : skin.vertices)
        if (abs(vertex.position.y - y) < 6) {
            rest = std::max(rest, abs(vertex.position.x));
            morphed = std::max(morphed, abs(vertex.position.x + MorphOffset(morph, vertex.position).x));
        }
    return {rest, morphed};
}

// A big face at full strength still has her cheeks within the locks that hang beside them, in every hairstyle, and
// leaves her ears as they are; spread alike all the way out, her cheeks swelled past the curls in front of her ears
// and over the ears themselves, into a moon.
TEST(Face, ABigFaceKeepsHerCheeksWithinTheLocksBesideThem) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const Shape skin = SkinOfHead();
    int locks = 0;
    for (const WardrobeItem& style : wardrobe.CategoryOf(wardrobe.Item("hair_001")).items) {
        Shape hair;
        for (const Piece& piece : style.design.pieces) hair += piece.shape().Moved(inverse(kFaceToDoll));
        for (float y = -200; y <= -60; y += 10) {
            float inner = 1e9f, outer = -1e9f;  // across a lock in front of her ear, at this height
            for (const ShapeVertex& vertex : hair.vertices) {
                const Vec3 p = vertex.position;
                if (abs(p.y - y) > 6 || p.z < 60 || abs(p.x) < 150) continue;
                inner = std::min(inner, abs(p.x)), outer = std::max(outer, abs(p.x));
            }
            if (inner > outer) continue;
            ++locks;
            EXPECT_LT(OutlineAt(skin, FaceMorph::FaceBig, y).second, (inner + outer) / 2)
                << style.Name() << " at " << y;
        }
    }
    EXPECT_GT(locks, 20);
    for (float y = -60; y <= -10; y += 10) {
        const auto [rest, big] = OutlineAt(skin, FaceMorph::FaceBig, y);
        EXPECT_LT(big, rest + 1) << "beside her ears, at " << y;
    }
}

// Turned half away, her mouth turns with her face: its far half is much shorter than its near half, as the mouth of a
// drawn face at three quarters is, and its far corner stays under her nose instead of reaching on towards her far jaw.
// Set on a flat front, both halves showed alike and the mouth seemed to slide across to the far cheek.
TEST(Face, TurnedHalfAwayHerMouthTurnsWithHerFace) {
    const Shape face = FaceShape();
    const Mat4 turn = TurnedBy(50);
    float nearCorner = 1e9f, farCorner = -1e9f, middle = 0, nose = 0, tip = -1e9f, closest = 1e9f;
    for (const ShapeVertex& vertex : face.vertices) {
        const Vec3 p = turn * Vec4(vertex.position, 1);
        if (vertex.uv == Vec2(.02f, .02f)) {  // the inside of her mouth, which spans it from corner to corner
            nearCorner = std::min(nearCorner, p.x), farCorner = std::max(farCorner, p.x);
            if (abs(vertex.position.x) < closest) closest = abs(vertex.position.x), middle = p.x;
        } else if (vertex.position.z > tip && vertex.uv != Vec2(.02f, .98f)) {
            tip = vertex.position.z, nose = p.x;
        }
    }
    EXPECT_LT((farCorner - middle) / (middle - nearCorner), .7f) << "the far half against the near one";
    EXPECT_LT(farCorner, nose) << "the far corner against the tip of her nose";
}

// Cross or hurt, her mouth turns down at its corners far enough to read at the size a child sees her face: at full
// pout each corner sinks well below the middle of her lips, rather than only level with them.
TEST(Face, PoutingHerMouthsCornersTurnWellDown) {
    const Shape face = FaceShape();
    const Shape mouth = face.Keeping([&](glm::uvec3 t) { return face.vertices[t.x].uv == Vec2(.02f, .02f); });
    const std::vector<Vec3> posed = Posed(mouth, {.face = {.smile = -1}});
    float cornerX = 0, cornerY = 0, middleY = 0, middleX = 1e9f;
    for (size_t i = 0; i < posed.size(); ++i) {
        const Vec3 rest = mouth.vertices[i].position;
        if (abs(rest.x) > cornerX) cornerX = abs(rest.x), cornerY = posed[i].y;
        if (abs(rest.x) < middleX || (abs(rest.x) == middleX && posed[i].y > middleY))
            middleX = abs(rest.x), middleY = posed[i].y;
    }
    EXPECT_GT(middleY - cornerY, 14) << "face units that the corners lie below the middle";
}

}  // namespace
}  // namespace lark::bake
