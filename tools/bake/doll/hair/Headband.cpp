#include "bake/doll/hair/Headband.h"

#include "bake/doll/figure/HeadForm.h"

namespace lark::bake {
namespace {

constexpr float kOnHair = 66;  // the lift of the band's middle over the crown

// Under the band hair may rise to `kCovers` below its middle, so that the band shows more than half its round. The
// press starts `kGives` lower still, and fades out within `kSpread` of the band's line.
constexpr float kCovers = 8, kGives = 24, kSpread = 95;

struct BandPlace {
    Vec3 direction;  // from the scalp's centre
    float radius;    // of the scalp there
    float ceiling;   // the lift that hair approaches under the band
    float strength;  // none where the band sinks into the hair above her ears
};

std::vector<BandPlace> PlacesAlong(const std::vector<Vec3>& path) {
    std::vector<BandPlace> places;
    constexpr int kSamples = 160;
    for (int i = 0; i <= kSamples; ++i) {
        const Vec3 centre = Spline(path, float(i) / kSamples);
        const Vec3 direction = normalize(centre - kScalpCentre);
        const float radius = distance(ScalpTowards(direction, 0), kScalpCentre);
        const float lift = distance(centre, kScalpCentre) - radius;
        places.push_back({direction, radius, lift - kCovers, smoothstep(48.f, 60.f, lift)});
    }
    return places;
}

}  // namespace

std::vector<Vec3> HeadbandPath() {
    std::vector<Vec3> path{Scalp(96, 8, 14), Scalp(72, 28, kOnHair - 5), Scalp(42, 43, kOnHair), Scalp(0, 48, kOnHair)};
    for (int i = 2; i >= 0; --i) path.push_back(Sided(path[i], -1));
    return path;
}

std::vector<float> HeadbandRadii() {
    // Where the band goes into the hair above her ears it slims a little, so that whatever hair it meets there closes
    // over it instead of cutting its full round across, and it ends there in a rounded tip, not a needle.
    const std::vector<Vec3> path = HeadbandPath();
    std::vector<float> radii;
    constexpr int kKeys = 32;
    for (int i = 0; i <= kKeys; ++i) {
        const Vec3 centre = Spline(path, float(i) / kKeys), direction = normalize(centre - kScalpCentre);
        const float lift = distance(centre, kScalpCentre) - distance(ScalpTowards(direction, 0), kScalpCentre);
        const float end = std::min(i, kKeys - i) / 2.f;
        radii.push_back(kHeadbandRadius * mix(.6f, 1.f, smoothstep(22.f, 60.f, lift)) *
                        std::sqrt(std::min(end, 1.f) * (2 - std::min(end, 1.f))));
    }
    return radii;
}

Shape PressedUnderHeadband(Shape hair) {
    const std::vector<BandPlace> places = PlacesAlong(HeadbandPath());
    for (ShapeVertex& vertex : hair.vertices) {
        const Vec3 direction = normalize(vertex.position - kScalpCentre);
        const BandPlace* nearest = &places.front();
        for (const BandPlace& place : places)
            if (dot(place.direction, direction) > dot(nearest->direction, direction)) nearest = &place;
        const float apart = std::acos(std::min(dot(nearest->direction, direction), 1.f)) * nearest->radius;
        const float weight = nearest->strength * (1 - smoothstep(kHeadbandRadius, kSpread, apart));
        const float scalp = distance(ScalpTowards(direction, 0), kScalpCentre);
        const float lift = distance(vertex.position, kScalpCentre) - scalp, floor = nearest->ceiling - kGives;
        if (weight <= 0 || lift <= floor) continue;
        // Above the floor, lifts are squeezed towards the ceiling and never reach it.
        const float pressed = floor + kGives * std::tanh((lift - floor) / kGives);
        vertex.position = kScalpCentre + direction * (scalp + mix(lift, pressed, weight));
    }
    return hair;
}

}  // namespace lark::bake
