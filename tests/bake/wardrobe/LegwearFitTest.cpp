// How shoes and trousers sit on her feet and legs.
#include <gmock/gmock.h>

#include <numeric>

#include "bake/doll/figure/Measurements.h"
#include "bake/wardrobe/Wardrobe.h"
#include "bake/wardrobe/garments/Cutting.h"
#include "bake/wardrobe/garments/Fabric.h"
#include "bake/wardrobe/makers/Makers.h"

namespace lark::bake {
namespace {

const WardrobeCategory& Shoes(const Wardrobe& wardrobe) { return wardrobe.CategoryOf(wardrobe.Item("shoes_001")); }

// How far a point stands off the skin of her right leg, measured along the leg's cross-section.
float OffHerLeg(Vec3 p) {
    const Oval leg = OvalAt(LegRows(), p.y);
    const float x = p.x - kHip.x, z = p.z - leg.z;
    float off = 0;
    for (int step = 0; step < 8; ++step) {
        const float angle = std::atan2(x / (leg.halfWidth + off), z / (leg.halfDepth + off));
        const float s = sin(angle), c = cos(angle);
        off = x * s + z * c - leg.halfWidth * s * s - leg.halfDepth * c * c;
    }
    return off;
}

// The pieces of a shape that neither a triangle nor a shared place joins, each as its vertices.
std::vector<std::vector<Vec3>> Parts(const Shape& shape) {
    std::vector<unsigned> root(shape.vertices.size());
    std::iota(root.begin(), root.end(), 0u);
    const auto find = [&](unsigned i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    std::map<std::array<long, 3>, unsigned> places;
    for (unsigned i = 0; i < shape.vertices.size(); ++i) {
        const Vec3 p = shape.vertices[i].position * 1e5f;
        const auto [place, isNew] = places.try_emplace({std::lround(p.x), std::lround(p.y), std::lround(p.z)}, i);
        if (!isNew) root[find(i)] = find(place->second);
    }
    for (glm::uvec3 triangle : shape.triangles) {
        root[find(triangle.y)] = find(triangle.x);
        root[find(triangle.z)] = find(triangle.x);
    }
    std::map<unsigned, std::vector<Vec3>> parts;
    for (unsigned i = 0; i < shape.vertices.size(); ++i) parts[find(i)].push_back(shape.vertices[i].position);
    std::vector<std::vector<Vec3>> listed;
    for (auto& [_, part] : parts) listed.push_back(std::move(part));
    return listed;
}

// A strap round her ankle lies on it, over a stocking but never standing off behind her heel.
TEST(Fit, AnkleStrapsLieOnHerAnkle) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int straps = 0;
    for (const WardrobeItem& item : Shoes(wardrobe).items) {
        const std::string style = item.row.Text("style");
        if (style != "strapped" && style != "ballet" && style != "sandal") continue;
        float nearest = 1, furthest = 0;
        for (const ShapeVertex& vertex : item.design.pieces.at(0).shape().vertices) {
            const Vec3 p = vertex.position;
            if (p.x < 0 || p.y < .036f || p.y > .09f) continue;  // above the shoe, on her right
            nearest = std::min(nearest, OffHerLeg(p)), furthest = std::max(furthest, OffHerLeg(p));
        }
        EXPECT_GT(nearest, kHosieryEase) << item.Name() << "'s strap sinks into a stocking";
        EXPECT_LT(furthest, kClothEase + .0005f)
            << item.Name() << "'s strap stands " << furthest * 1000 << " thousandths off her ankle";
        ++straps;
    }
    EXPECT_GE(straps, 3);
}

// A shoe either covers her toes or shows five of them: little rounded ones that come out of the front of her foot,
// rest on the sole and stay within its edge.
TEST(Fit, AShoeCoversHerToesOrShowsFive) {
    constexpr float kToeTop = .011f;
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int open = 0;
    for (const WardrobeItem& item : Shoes(wardrobe).items) {
        const Shape shoe = item.design.pieces.at(0).shape();
        float front = 0;
        bool covered = false;
        for (const ShapeVertex& vertex : shoe.vertices) {
            const Vec3 p = vertex.position;
            if (p.x < 0) continue;
            front = std::max(front, p.z);
            covered |= abs(p.x - kHip.x) < .004f && p.y > kToeTop && p.y < .02f && p.z > .03f;
        }
        Shape skin;
        for (const Piece& piece : item.design.pieces)
            if (piece.finish.takesSkinColor) skin += piece.shape();
        std::vector<std::vector<Vec3>> toes;
        for (auto& part : Parts(skin))
            if (part.front().x > 0) toes.push_back(std::move(part));
        if (covered) {
            EXPECT_THAT(toes, testing::IsEmpty()) << item.Name() << " shows toes inside a closed shoe";
            continue;
        }
        ++open;
        ASSERT_EQ(toes.size(), 5u) << item.Name() << " leaves her foot open but shows no toes on it";
        for (const std::vector<Vec3>& toe : toes) {
            const Vec3 tip = *std::ranges::max_element(toe, {}, &Vec3::z);
            const float low = std::ranges::min_element(toe, {}, &Vec3::y)->y;
            EXPECT_GT(OffHerLeg(tip), .002f) << item.Name() << ": a toe hardly comes out of her foot";
            EXPECT_LT(tip.z, front - .002f) << item.Name() << ": a toe reaches over the sole's edge";
            EXPECT_GT(low, .005f) << item.Name() << ": a toe sinks through the sole";
        }
    }
    EXPECT_GE(open, 1);
}

// A charm on a shoe sits on it: seen from aside, none stands forward of the tip of the toe.
TEST(Fit, AShoesCharmStaysBehindItsToe) {
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    const auto front = [](const Design& shoe) {
        float furthest = 0;
        for (const ShapeVertex& vertex : shoe.pieces.at(0).shape().vertices)
            if (vertex.position.x > 0) furthest = std::max(furthest, vertex.position.z);
        return furthest;
    };
    int charms = 0;
    for (const WardrobeItem& item : Shoes(wardrobe).items) {
        if (!item.row.Has("charm")) continue;
        ++charms;
        const float toe = front(MakeShoes(Varied(item.row, {"charm:"})));
        EXPECT_LE(front(item.design), toe) << item.Name() << "'s charm stands " << (front(item.design) - toe) * 1000
                                           << " thousandths forward of the toe";
    }
    EXPECT_GE(charms, 4);
}

// Her thighs touch down to a little above her knees. A pair of trousers that ends above that would read as a short
// skirt if its legs ended level all round, so between her legs its hem lies well up towards the crotch.
TEST(Fit, ShortTrouserLegsPartBetweenHerThighs) {
    constexpr float kThighsPart = .235f, kInseamRise = .02f;
    const Wardrobe wardrobe = Wardrobe::Read("content/wardrobe");
    int short_ = 0;
    for (const WardrobeItem& item : wardrobe.CategoryOf(wardrobe.Item("pants_001")).items) {
        const Shape cloth = item.design.pieces.at(0).shape();
        float hem = 1, inner = 1;
        for (const ShapeVertex& vertex : cloth.vertices) {
            const Vec3 p = vertex.position;
            hem = std::min(hem, p.y);
            if ((kHip.x - abs(p.x)) / OvalAt(LegRows(), p.y).halfWidth > .9f) inner = std::min(inner, p.y);
        }
        if (hem < kThighsPart) continue;
        ++short_;
        EXPECT_GT(inner - hem, kInseamRise) << item.Name() << "'s legs end level between her thighs, "
                                            << (inner - hem) * 1000 << " thousandths above the hem";
    }
    EXPECT_GE(short_, 1);
}

}  // namespace
}  // namespace lark::bake
