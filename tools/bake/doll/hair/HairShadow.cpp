#include "bake/doll/hair/HairShadow.h"

#include "bake/doll/figure/Face.h"
#include "bake/doll/figure/HeadForm.h"

namespace lark::bake {
namespace {

constexpr int kRays = 40;
constexpr float kDepth = 46, kLift = 8;
const Vec2 kOrigin{0, 30};

Vec2 Ray(float u) { return {cos(kPi * u), sin(kPi * u)}; }

bool OnForehead(Vec2 p) { return abs(p.x) < SliceOfHead(p.y).halfWidth - 12; }

// How far along the ray, seen from the front, the hair begins.
float EdgeAlong(Vec2 ray, const Shape& hair) {
    float nearest = 0;
    while (OnForehead(kOrigin + ray * nearest)) nearest += 2;
    const auto beside = [&](Vec3 p) { return dot(Vec2(p) - kOrigin, Vec2(-ray.y, ray.x)); };
    for (glm::uvec3 triangle : hair.triangles)
        for (int i : {0, 1, 2}) {
            const Vec3 a = hair.vertices[triangle[i]].position, b = hair.vertices[triangle[(i + 1) % 3]].position;
            if (beside(a) * beside(b) >= 0) continue;
            const Vec3 crossing = mix(a, b, beside(a) / (beside(a) - beside(b)));
            const float along = dot(Vec2(crossing) - kOrigin, ray);
            if (along > 0 && along < nearest && crossing.z > FaceDepth(crossing)) nearest = along;
        }
    return nearest;
}

}  // namespace

Shape ShadowOnFace(const Shape& hair) {
    std::vector<float> edges;
    for (int i = 0; i <= kRays; ++i) edges.push_back(EdgeAlong(Ray(float(i) / kRays), hair));
    // The shadow's edge follows the hair's over five rays, for a lock's point is narrower than one shadow would be:
    // followed ray by ray, it drew a thin dark streak down the forehead below the point.
    std::vector<float> softened, deepest;
    for (int i = 0; i <= kRays; ++i) {
        float sum = 0, weights = 0, most = 0;
        for (int k = -2; k <= 2; ++k) {
            const float edge = edges[std::clamp(i + k, 0, kRays)], weight = 3.f - float(abs(k));
            sum += weight * edge;
            weights += weight;
            if (abs(k) < 2) most = std::max(most, edge);
        }
        softened.push_back(sum / weights);
        deepest.push_back(most);
    }
    const auto shadow = [&](float u, float v) {
        const int i = std::lround(u * kRays);
        float reach = Spline<float>({softened[i] - kDepth, softened[i], deepest[i] + 24, deepest[i] + 56}, v);
        while (!OnForehead(kOrigin + Ray(u) * reach)) --reach;
        const float depth = v == 0 ? 0 : smoothstep(0.f, .4f, Arch(u));
        // Lifted along the skin's normal, and further where the skin turns away, for there a triangle's middle sags
        // into it: lifted straight out, it lay flat against her temples, where the skin showed through it in flecks.
        const Vec2 p = kOrigin + Ray(u) * reach;
        const Vec3 normal = FaceNormal(p);
        return ShapeVertex{OnFace(p) + normal * kLift * (4 - 3 * normal.z), {}, {1, 1, 1, depth}};
    };
    return Surface(kRays, 3, shadow).Weighted(SkinWeights);  // it rides on the forehead as the brows go up and down
}

}  // namespace lark::bake
