#include "bake/doll/hair/Locks.h"

#include "bake/doll/figure/HeadForm.h"

namespace lark::bake {
namespace {

// From the brow round her right side to the nape: around, up. Behind her jaw it stays high enough that, with her head
// tilted back, it never shows beneath her chin.
const std::vector<Vec2> kHairline{{0, 42},   {23, 37},   {45, 26},   {63, 7},    {75, -8},   {88, -9},
                                  {97, -16}, {102, -32}, {109, -44}, {130, -50}, {155, -55}, {180, -58}};

Vec3 Towards(Vec2 angles) { return normalize(Scalp(angles.x, angles.y, 0) - kScalpCentre); }

// The hairline from the middle of her brow (0) to the nape (1). It crosses the middle level, as an arch does: a
// curve that started there already falling drew a point at the parting.
Vec2 Hairline(float along) {
    static const std::vector<Vec2> keys = [] {
        std::vector<Vec2> both;
        for (auto key = kHairline.rbegin(); key != kHairline.rend() - 1; ++key) both.emplace_back(-key->x, key->y);
        both.insert(both.end(), kHairline.begin(), kHairline.end());
        return both;
    }();
    return Spline(keys, .5f + .5f * along);
}

Vec3 WholeHairline(float u) { return Sided(Towards(Hairline(abs(2 * u - 1))), u < .5f ? -1 : 1); }

// Along a parting, from `parting` on, the edge stays above the skin, so that the two halves meet in a soft groove.
// It dips under again at the brow, where the parting ends.
// A tie darkens the hair that gathers into it; a crown that nothing ties stays as light as the rest (`tieShade` 0).
Shape Combed(const std::function<Vec3(float)>& edge, Vec3 tie, int ridges, int rows, float lift, float parting = 2,
             float tieShade = .5f) {
    const auto at = [&](float u, float v) {
        const float t = pow(v, 1.5f), ridge = abs(sin(kPi * ridges * u));
        // Hair combed up from the nape lies close along it and thickens on the way up: risen at once, its edge drew
        // a bowl's rim round the back of her neck.
        const float nape = smoothstep(-.3f, -.75f, edge(u).y);
        const float rise = std::sqrt(1 - pow(1 - Clamp01(t * mix(5.f, 1.2f, nape)), 2.f)) * (1 - .35f * nape * (1 - t)),
                    rim = u > parting ? mix(lift * .6f, -3.f, smoothstep(.9f, 1.f, u)) : -3.f;
        return ScalpTowards(mix(edge(u), tie, t), mix(rim, lift + (ridge - .7f) * 11 * (1 - t * t), rise));
    };
    Shape shell = Surface(ridges * 3, rows, [&](float u, float v) {
        // The ridges' shade fades where they gather, so that many of them meeting never draw a pinwheel.
        const float ridge = mix(abs(sin(kPi * ridges * u)) / .866f, .8f, smoothstep(.6f, 1.f, v));
        const float light = mix(.42f, 1.f, ridge) * (1 - tieShade * pow(v, 6.f));
        return ShapeVertex{.position = at(u, v),
                           .uv = {u * ridges * .3f, v},
                           .color = {1, 1, 1, Clamp01(light)},
                           .flow = normalize(at(u, std::max(v - .06f, 0.f)) - at(u, std::min(v + .06f, 1.f)))};
    });
    for (ShapeVertex& vertex : shell.vertices)
        vertex.normal = normalize(vertex.normal + normalize(vertex.position - kScalpCentre) * 1.6f);
    return shell;
}

// Spreads rows along a curve so that they crowd where it bends, most of all within the close-up. A thick tail whose
// whole outline shows is spread `byTurning`: each row then turns its outline through about the same angle.
std::vector<float> RowsAlong(const std::function<Vec3(float)>& at, int rows, bool byTurning = false) {
    constexpr int kSteps = 96;
    std::vector<float> cost{0};
    for (int i = 0; i < kSteps; ++i) {
        const float t = std::clamp(i + .5f, 1.f, kSteps - 1.f) / kSteps, step = 1.f / kSteps;
        const Vec3 before = at(t) - at(t - step), after = at(t + step) - at(t);
        const float sag = length(after - before);
        const float turn = std::acos(std::clamp(dot(normalize(before), normalize(after)), -1.f, 1.f));
        const float weight = byTurning ? turn + length(after) / 1000 : std::sqrt(sag) + .08f;
        cost.push_back(cost.back() + weight * mix(.6f, 1.f, smoothstep(-420.f, -280.f, at(t).y)));
    }
    std::vector<float> places;
    for (int row = 0; row <= rows; ++row) {
        const float wanted = cost.back() * row / rows;
        const int i = std::clamp(int(std::ranges::lower_bound(cost, wanted) - cost.begin()), 1, kSteps);
        places.push_back(Clamp01((i - (cost[i] - wanted) / (cost[i] - cost[i - 1])) / kSteps));
    }
    return places;
}

// Hair that hangs straight never catches the highlight, so at shoulder height it pretends to swell outward. Only
// where it faces her front: down her back the swell drew a bright stripe straight across her hair. `away` points
// from her middle out through the hair.
Vec3 FlowWithSheen(Vec3 along, Vec3 out, Vec3 p, Vec3 away) {
    const float front = smoothstep(-.15f, .45f, normalize(away).z);
    return normalize(along + out * .5f * front * Bump({p.y, 0}, {-260, 0}, {190, 1}));
}

// An egg of hair along z, with its strands running from pole to pole.
Shape Tuft(int columns, int rows) {
    return Surface(columns, rows, [](float u, float v) {
        const Vec3 p{Arch(v) * cos(kTurn * u), Arch(v) * sin(kTurn * u), cos(kPi * v)};
        const Vec3 flow{p.z * cos(kTurn * u), p.z * sin(kTurn * u), -Arch(v)};
        return ShapeVertex{.position = p, .uv = {u * .6f, v}, .color = {1, 1, 1, .3f + .7f * Arch(v)}, .flow = flow};
    });
}

}  // namespace

Shape Sweep(const Lock& lock) {
    std::vector<Vec2> section{{-1, 0}, {-.62, .75}, {0, 1}, {.62, .75}, {1, 0}};
    if (lock.coiled || lock.rounded)
        section = {{-1, -.25f}, {-.87f, .45f}, {-.5f, .87f}, {0, 1}, {.5f, .87f}, {.87f, .45f}, {1, -.25f}};
    else if (lock.hangsFree)
        section.insert(section.end(), {{0, -1.f}, {-1, 0}});
    else
        section.front().y = section.back().y = -.25f;
    const auto fromAt = [&](float v) {
        return lock.core.empty() ? Vec3(0, std::min(Spline(lock.path, v).y, kScalpCentre.y), 0) : Spline(lock.core, v);
    };
    const auto frameAt = [&](float v) {
        const Vec3 p = Spline(lock.path, v), along = SplineDirection(lock.path, v);
        const Vec3 across = normalize(cross(along, p - fromAt(v)));
        return glm::mat3(across, cross(across, along), along);
    };
    const float seed = glm::fract(dot(lock.path[1], Vec3(.0131, .0173, .0191)));
    // A tip that tapers to a point along the last of the taper reads, from behind, as a row of cut-paper points; a
    // round tip keeps its width nearly to its end and closes in a quarter circle.
    const auto intoTip = [&](float v) {
        return lock.roundTip > 0 ? Clamp01((v - 1 + lock.roundTip) / lock.roundTip) : 0.f;
    };
    const auto widthAt = [&](float v) {
        return std::max(Spline(lock.taper, v), 0.f) * std::sqrt(std::max(1 - intoTip(v) * intoTip(v), 0.f));
    };
    const auto edgeAt = [&](float v) { return Spline(lock.path, v) + frameAt(v)[0] * lock.width * widthAt(v); };
    const std::vector<float> rows = RowsAlong(edgeAt, lock.rows, lock.coiled);
    // A coil turns its width to and from the eye row by row, and strands as fine as on a straight lock then shimmered
    // into facets along each turn as the picture's detail came and went; a coil's strands are broader.
    const float strandsAcross = lock.coiled ? 1000 : 500;
    Shape shape = Surface(int(section.size()) - 1, lock.rows, [&](float u, float row) {
        const float v = rows[std::lround(row * lock.rows)];
        const Vec2 s = Spline(section, u);
        const float size = widthAt(v);
        const glm::mat3 frame = frameAt(v);
        // A lock that hangs free grows from a closed edge, for an open end showed its inside as a dark fleck.
        const float depth = lock.thickness * std::sqrt(size) * (lock.hangsFree ? smoothstep(0.f, .02f, v) : 1) *
                            (lock.depths.empty() ? 1 : Spline(lock.depths, v));
        const Vec3 p = Spline(lock.path, v) + frame * Vec3(s.x * lock.width * size, s.y * depth, 0);
        // Undersides are darkest behind the neck and catch light as they spread out.
        const bool under = s.y < -.3f;
        const float open = under ? smoothstep(120.f, 460.f, abs(p.x)) : 1;
        const float light = Clamp01(under ? .7f * open - .1f : .38f + .7f * s.y);
        return ShapeVertex{.position = p,
                           .uv = {s.x * lock.width / strandsAcross + seed, v},
                           .color = {mix(Vec3(.76, .68, .72), Vec3(1), open), light},
                           .flow = FlowWithSheen(frame[2], frame[1], p, p - fromAt(v))};
    });
    const ShapeVertex& middle = shape.vertices[lock.rows / 2 * section.size() + 2];
    if (dot(middle.normal, frameAt(middle.uv.y)[1]) < 0) {
        shape.Flip();
        shape.SmoothNormals();
    }
    // Bending the normals outward lights the hair as one mass. Each vertex leans away from the line that the lock
    // faces away from, so that neighbouring locks light alike where they meet instead of each reading as a flat
    // plank. Locks that lie on the scalp lean further, towards the head's own curve, which is the same on both sides
    // of a parting and from one row to the next.
    const bool onScalp = lock.core.empty() && !lock.hangsFree;
    for (ShapeVertex& vertex : shape.vertices) {
        const glm::mat3 frame = frameAt(vertex.uv.y);
        if (dot(vertex.normal, frame[1]) <= -.8f) continue;
        const Vec3 away = vertex.position - fromAt(vertex.uv.y);
        const Vec3 out = normalize(away - frame[2] * dot(away, frame[2]));
        const Vec3 mass = onScalp ? normalize(vertex.position - kScalpCentre) * 1.4f : Vec3(0);
        vertex.normal = normalize(vertex.normal + out * .9f + mass);
    }
    return shape;
}

Shape UnderCap() { return Combed(WholeHairline, kUp, 8, 6, 18, 2, 0); }

Shape CombedToTie(float around, float up, int rows) {
    return Combed(WholeHairline, Towards({around, up}), 18, rows, 31);
}

Shape CombedToTwoTies(float around, float up) {
    const auto edge = [](float u) {
        if (u < .5f) return Towards(Hairline(2 * u));
        const float angle = radians(mix(180 - kHairline.back().y, kHairline.front().y, 2 * u - 1));
        return normalize(Vec3(-.06f * std::sqrt(Arch(2 * u - 1)), sin(angle), cos(angle)));
    };
    // The back of her head is this shell alone, so it has rows enough to stay round in a close-up; its ridges are
    // fewer to pay for them.
    return Combed(edge, Towards({around, up}), 9, 10, 29, .5f).OnBothSides();
}

Shape TwistedTail(const std::vector<Vec3>& core, const std::vector<float>& radii, int ridges, int rowCount) {
    const Vec3 flat = normalize(cross(core[2] - core[0], core[4] - core[2]));
    const auto outward = [&](float u, float t) {
        const float angle = kTurn * u + 2.2f * t;
        const Vec3 along = SplineDirection(core, t), across = normalize(cross(along, flat));
        return across * cos(angle) + cross(across, along) * sin(angle);
    };
    const std::vector<float> rows =
        RowsAlong([&](float t) { return Spline(core, t) + flat * Spline(radii, t); }, rowCount, true);
    Shape tail = Surface(ridges * 3, rowCount, [&](float u, float row) {
        const float t = rows[std::lround(row * rowCount)], ridge = abs(sin(kPi * ridges * u)) / .866f;
        const float radius = std::max(Spline(radii, t), 0.f) * mix(.88f, 1.f, ridge);
        return ShapeVertex{
            .position = Spline(core, t) + outward(u, t) * radius,
            .uv = {u * ridges * .3f, t},
            .color = {1, 1, 1, Clamp01(mix(.45f, 1.f, ridge))},
            .flow = FlowWithSheen(SplineDirection(core, t), outward(u, t), Spline(core, t), outward(u, t))};
    });
    for (ShapeVertex& vertex : tail.vertices)
        vertex.normal = normalize(vertex.normal + outward(vertex.uv.x / ridges / .3f, vertex.uv.y) + kUp * .35f);
    return tail;
}

Shape CoiledBun(float radius) {
    Shape bun = Tuft(8, 4).Moved(Stretch(Vec3(122)));
    for (int i = 0; i < 7; ++i) {
        Lock lock{{}, 74, 34, {.55, .9, 1, .8, .1}, 14, {Vec3(0), Vec3(0)}};
        for (float t : {0.f, .2f, .4f, .6f, .8f, 1.f}) {
            const float angle = kTurn * i / 7 + 2.2f * t, rise = mix(-.9f, 1.5f, t);
            lock.path.emplace_back(150 * cos(angle) * cos(rise), 150 * sin(angle) * cos(rise), 122 * sin(rise));
        }
        bun += Sweep(lock);
    }
    return bun.Moved(Stretch(Vec3(radius / 180)));
}

Shape CurlyPuff(float radius) {
    // A cloud: the union of small balls on a large one. A ring of them shapes the outline that is seen from the front.
    std::vector<Vec3> balls{kForward, -kForward};
    for (Vec2 ring : {Vec2(34, 5), Vec2(62, 8), Vec2(90, 9), Vec2(122, 7), Vec2(150, 5)})  // from the front; how many
        for (int i = 0; i < ring.y; ++i) {
            const float angle = kTurn * i / ring.y + (ring.x == 90 ? 0 : ring.x), bend = radians(ring.x);
            balls.emplace_back(sin(bend) * cos(angle), sin(bend) * sin(angle), cos(bend));
        }
    // The balls melt into one another: where the nearest alone shaped it, the valleys between them were creases that
    // broke its outline into facets, and the strands turned at once from one curl to the next in a web of veins.
    // Each place belongs to a blend of the nearest curls, `kCurl` of them telling its strands' way and `kShape`
    // its height. The blend swells it, so it is brought back to its old size where two curls meet: fuller, it hid
    // a headband's ends under its rim.
    constexpr float kShape = 50, kCurl = 8;
    const auto curlAt = [&](Vec3 direction) {  // the direction of the curl that the place belongs to, and its height
        float most = -1;
        for (Vec3 ball : balls) most = std::max(most, dot(ball, direction));
        Vec3 curl(0);
        float sum = 0;
        for (Vec3 ball : balls) {
            const float closer = dot(ball, direction) - most;
            curl += ball * std::exp(kCurl * closer), sum += std::exp(kShape * closer);
        }
        return std::pair(normalize(curl), most + std::log(sum / 2) / kShape);
    };
    const auto reach = [&](float closeness) { return 1 - 1.9f * (1 - closeness); };
    // Its bumps are its curls, with rows enough to keep them round from the side. Strokes painted over them read
    // as stamps.
    Shape puff = Surface(42, 14, [&](float u, float v) {
        const float bend = kPi * (v + .05f * sin(kTurn * v));
        const Vec3 out{sin(bend) * cos(kTurn * u), sin(bend) * sin(kTurn * u), cos(bend)};
        // Strands run round each curl, broad and few, so that its highlight curls softly. Curls take less of the
        // highlight than smooth hair does: all of it lay on each one as a wet streak.
        const auto [curl, closeness] = curlAt(out);
        const float height = reach(std::min(closeness, 1.f));
        return ShapeVertex{.position = out * height,
                           .uv = {.3f * std::acos(std::clamp(dot(curl, out), -1.f, 1.f)), u},
                           .color = {Vec3(1), mix(.6f, .95f, smoothstep(.86f, .99f, height))},
                           .flow = normalize(cross(curl, out) + out * 1e-3f + kUp * .02f)};
    });
    // It lights as one ball, as the crown beside it does, with its bumps only shading it: lit bump by bump, most of
    // it lay in shade and took every dye muddier than the crown.
    for (ShapeVertex& vertex : puff.vertices) vertex.normal = normalize(vertex.normal + vertex.position * 2.5f);
    return puff.Moved(Stretch(Vec3(radius)));
}

// One plait whose links lean in from either side in turn and meet in a groove down its middle. It is one
// surface, so its outline stays whole close up: links made apart read as a string of beads.
Shape Braid(const std::vector<Vec3>& path, float radius, int links) {
    constexpr int kAround = 10, kRowsPerLink = 4;
    const int rows = links * kRowsPerLink;
    const auto frameAt = [&](float t) {
        const Vec3 along = SplineDirection(path, t), across = normalize(kRight - along * along.x);
        return glm::mat3(across, cross(along, across), along);
    };
    // How high the plait stands at a place: 1 on the middle of a link, 0 between links and down the middle.
    const auto link = [&](float u, float t) {
        const float side = cos(kTurn * u), q = links * t * .5f + .3f * abs(side) + (side < 0 ? .5f : 0);
        return std::sqrt(abs(sin(kPi * q))) * smoothstep(0.f, .35f, abs(side));
    };
    const auto size = [&](float t) {
        return radius * mix(1.1f, .72f, t) * std::sqrt(smoothstep(0.f, .05f, t) * smoothstep(1.f, .97f, t));
    };
    Shape braid = Surface(kAround, rows, [&](float u, float t) {
        const glm::mat3 frame = frameAt(t);
        const Vec3 out =
            frame[0] * cos(kTurn * u) + frame[1] * (.72f * sin(kTurn * u));  // a plait is flatter than deep
        const float height = link(u, t), side = cos(kTurn * u);
        return ShapeVertex{.position = Spline(path, t) + out * size(t) * mix(.7f, 1.f, height),
                           .uv = {u * 1.2f, t},
                           .color = {1, 1, 1, mix(.2f, 1.f, height)},
                           .flow = normalize(frame[2] - frame[0] * .6f * SideOf(side) * Clamp01(abs(side) * 3))};
    });
    for (ShapeVertex& vertex : braid.vertices) {
        const glm::mat3 frame = frameAt(vertex.uv.y);
        const float angle = kTurn * vertex.uv.x / 1.2f;
        vertex.normal = normalize(vertex.normal + (frame[0] * cos(angle) + frame[1] * sin(angle)) * .8f);
    }
    return braid;
}

Shape Ringlet(const std::vector<Vec3>& core, float radius, float turns) {
    const float pitch = distance(core.front(), core.back()) / turns;
    // Few, full turns, each nearly as thick as it is wide and round in section: many thin turns of a wide lens read
    // as a stack of blocks, and the corners of its section showed at the end of every turn.
    Lock lock{{}, pitch * .36f, pitch * .3f, {.7, 1, 1, .95, .85, .7, 0}, int(turns * 19), core};
    lock.coiled = true;
    for (int k = 0; k <= lock.rows; ++k) {
        const float t = float(k) / lock.rows, angle = kTurn * turns * t;
        lock.path.push_back(Spline(core, t) +
                            Vec3(-cos(angle), 0, sin(angle)) * radius * Spline<float>({.55, 1, .85, .45}, t));
    }
    return Sweep(lock);
}

}  // namespace lark::bake
