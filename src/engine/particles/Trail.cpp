#include "engine/particles/Trail.h"

#include "engine/particles/EffectStyle.h"
#include "engine/render/Graphics.h"

namespace lark {
namespace {

// The object's place is known once a frame; the ribbon is rounded off with this many pieces in between.
constexpr int kPiecesPerSection = 4;

Vec3 Spline(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 leaving = (to - before) / 2.f, arriving = (after - from) / 2.f, way = to - from;
    return from + t * (leaving + t * (3.f * way - 2.f * leaving - arriving + t * (leaving + arriving - 2.f * way)));
}

}  // namespace

void Trail::SetTrailTime(float seconds, float target, float speed) {
    mSeconds = seconds;
    mTargetSeconds = target;
    mSpeed = speed;
    if (mSeconds <= 0) Clear();
}

void Trail::StartTrail(float targetSeconds, float fadeInSeconds) {
    if (fadeInSeconds <= 0) return SetTrailTime(targetSeconds, targetSeconds, 0);
    // Whoever drives a trail does so only while its time is above 0.
    const float seconds = std::max(mSeconds, .01f);
    SetTrailTime(seconds, targetSeconds, std::abs(targetSeconds - seconds) / fadeInSeconds);
}

void Trail::Advance(float time) {
    const Section section{Object().Position(), Object().TransformPoint(kUp * height), time};
    if (!mSections.empty() && mSections.front().base == section.base && mSections.front().tip == section.tip) return;
    mSections.push_front(section);
}

void Trail::UpdateTrail(float time, float step) {
    mNow = time;
    mSeconds += std::clamp(mTargetSeconds - mSeconds, -std::abs(mSpeed * step), std::abs(mSpeed * step));
    // One section past the end stays, for the ribbon to fade out towards.
    while (mSections.size() > 1 && mNow - mSections[mSections.size() - 2].time >= mSeconds) mSections.pop_back();
}

void Trail::LateUpdate() {
    if (!automatic) return;
    Advance(Time::Now());
    UpdateTrail(Time::Now(), Time::Delta());
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

Trail::Section Trail::Between(size_t index, float share) const {
    const auto at = [&](size_t place) -> const Section& { return mSections[std::min(place, mSections.size() - 1)]; };
    const Section &before = at(index > 0 ? index - 1 : 0), &from = at(index), &to = at(index + 1),
                  &after = at(index + 2);
    return {Spline(before.base, from.base, to.base, after.base, share),
            Spline(before.tip, from.tip, to.tip, after.tip, share), Lerp(from.time, to.time, share)};
}

void Trail::Foreshadow(const Camera&, DrawList& list) {
    const QuadVertex speck{Object().Position(), {}, startColor.ToColor32()};
    const std::array specks{speck, speck, speck, speck};
    list.AddQuads(EffectStyle(SharedMaterial()), specks);
}

void Trail::Collect(const Camera& camera, DrawList& list) {
    if (mSections.size() < 2 || mSeconds <= 0) {
        // As a particle system with nothing to show yet, so that its kind of draw is ready when it first shows.
        if (Shared<Graphics>().IsScreenCovered()) Foreshadow(camera, list);
        return;
    }
    const MaterialRef material = SharedMaterial();
    const auto edge = [&](size_t piece) {
        const Section section =
            Between(piece / kPiecesPerSection, float(piece % kPiecesPerSection) / kPiecesPerSection);
        const float age = Clamp01((mNow - section.time) / mSeconds);
        const Color32 color = Lerp(startColor, endColor, age).ToColor32();
        // The middle of the soft dot, drawn out, makes a ribbon with soft edges.
        const float u = material ? age : .5f;
        return std::pair(QuadVertex{section.base, {u, 0}, color}, QuadVertex{section.tip, {u, 1}, color});
    };

    std::vector<QuadVertex> vertices;
    auto newer = edge(0);
    for (size_t piece = 1; piece <= (mSections.size() - 1) * kPiecesPerSection; ++piece) {
        const auto older = edge(piece);
        vertices.insert(vertices.end(), {newer.first, newer.second, older.second, older.first});
        newer = older;
    }
    list.AddQuads(EffectStyle(material), vertices);
}

}  // namespace lark
