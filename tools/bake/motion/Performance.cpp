/*
 * Turns a clip's sparse keys into a value of every control for every frame. Each control's keys
 * are sorted, filled in with holds and joined by a curve, which some body parts then chase on
 * springs. Steps, breath, bounce and blinks are laid over the result, so the keys must be played
 * first. Keys and curves run in beats, springs and blinks in seconds.
 */
#include "bake/motion/Performance.h"

#include "bake/motion/Spring.h"
#include "engine/math/Curve.h"

namespace lark::bake {
namespace {

// In beats. Of keys closer together than this, the last one counts.
constexpr float kSameBeat = 1e-3f;

// Each part trails the one that carries it by `lag` seconds, and swings a little past its key.
struct FollowThrough {
    Control::Id first;
    int count;
    float lag, hertz, damping;
};
// PlayKeys matches through Unsided, so her left side trails as her right does. The run of 2 from
// Twist takes in Curl.
constexpr FollowThrough kFollowThrough[] = {
    {Control::Chest, 3, .02f, 4.5f, .6f}, {Control::Head, 3, .06f, 3.8f, .55f}, {Control::UpperArm, 2, 0, 5, .6f},
    {Control::Forearm, 2, .03f, 5, .55f}, {Control::Hand, 2, .075f, 4.5f, .5f}, {Control::Twist, 2, .05f, 5, .8f},
};

// One control's keys in order of time, with a key added wherever it holds still before a change.
std::vector<MotionKey> KeysOf(const Phrase& clip, int control) {
    // Half-shut eyes look sly, so lids never linger on their way.
    const float slowest = Unsided(control) == Control::Lid ? .12f / clip.secondsPerBeat : clip.beats;
    std::vector<MotionKey> written, keys;
    std::ranges::copy_if(clip.keys, std::back_inserter(written),
                         [&](const MotionKey& key) { return key.setting.control == control; });
    // Stable, so that of two keys at one beat the one written later comes last and wins.
    std::ranges::stable_sort(written, {}, &MotionKey::time);
    if (written.empty() || written.front().time > 0) keys.push_back({0, {control, 0}});
    for (size_t i = 0; i < written.size(); ++i) {
        const MotionKey& key = written[i];
        if (i + 1 < written.size() && written[i + 1].time - key.time < kSameBeat) continue;
        // With keys at beats 0 and 4 and a lead-in of 1, the first value is repeated at beat 3. A
        // lead-in that reaches past the key before adds no hold.
        const float start = key.time - std::min(key.leadIn, slowest);
        if (!keys.empty() && start > keys.back().time + kSameBeat) keys.push_back({start, keys.back().setting});
        keys.push_back(key);
    }
    return keys;
}

// Flows through a key that lies on the way and comes to rest at one that is a turning point, so it never overshoots.
Curve CurveThrough(const std::vector<MotionKey>& keys) {
    const auto slopeInto = [&](size_t i) {
        if (i == 0 || i == keys.size()) return 0.f;
        return (keys[i].setting.value - keys[i - 1].setting.value) / (keys[i].time - keys[i - 1].time);
    };
    Curve curve;
    for (size_t i = 0; i < keys.size(); ++i) {
        const float before = slopeInto(i), after = slopeInto(i + 1);
        // The harmonic mean keeps near the gentler side: slopes of 10 and 30 give 15. Opposite
        // signs or a flat side give 0.
        const float slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
        curve.keys.push_back({keys[i].time, keys[i].setting.value, slope, slope});
        if (i == 0 || keys[i].approach == Approach::Smooth) continue;
        // The slopes at the two ends add up to twice the mean: Even has the mean at both,
        // SpeedingUp goes from rest to double, and what remains goes from double to rest.
        const float arriving = keys[i].approach == Approach::Even         ? 1
                               : keys[i].approach == Approach::SpeedingUp ? 2
                                                                          : 0;
        curve.keys[i - 1].outSlope = (2 - arriving) * before;
        curve.keys[i].inSlope = arriving * before;
    }
    return curve;
}

class Performer {
public:
    explicit Performer(const Phrase& clip) : mClip(clip), mFrames(clip.Seconds()), mTake(mFrames.count) {}

    std::vector<Controls> Perform() {
        for (int control = 0; control < Control::kCount; ++control) PlayKeys(control);
        for (float side : kSides) LiftSteps(side);
        Breathe();
        Blink();
        return std::move(mTake);
    }

private:
    float Beat(int frame) const { return mFrames.Time(frame) / mClip.secondsPerBeat; }

    void PlayKeys(int control) {
        const Curve curve = CurveThrough(KeysOf(mClip, control));
        for (int frame = 0; frame < mFrames.count; ++frame) mTake[frame][control] = curve.Evaluate(Beat(frame));
        for (const FollowThrough& part : kFollowThrough)
            if (Unsided(control) >= part.first && Unsided(control) < part.first + part.count)
                Trail(control, curve, part);
    }

    void Trail(int control, const Curve& curve, const FollowThrough& part) {
        Spring<float> spring{part.hertz, part.damping, mTake[0][control]};
        // It trails a steady move by 2 * damping over its angular speed. For the upper arm that is
        // 1.2 / 31.4, so with a lag of 0 it reads the curve about .038 seconds ahead.
        const float delay = part.lag - 2 * part.damping / (kTurn * part.hertz);  // the spring has a lag of its own
        for (int frame = 1; frame < mFrames.count; ++frame) {
            spring.Advance(curve.Evaluate(Beat(frame) - delay / mClip.secondsPerBeat), 0, mFrames.Step());
            mTake[frame][control] = mix(mTake[frame][control], spring.value, mFrames.Unsettled(frame));
        }
    }

    // A foot that goes from one place to another travels in an arc, toes last, so that none ever slides.
    void LiftSteps(float side) {
        // One index walks both lists, so the two controls need keys at the same beats. A hold that
        // KeysOf adds covers no distance and gets no arc.
        const auto out = KeysOf(mClip, Sided(Control::ToeOut, side)),
                   ahead = KeysOf(mClip, Sided(Control::ToeAhead, side));
        for (size_t i = 1; i < out.size(); ++i) {
            const float way = std::hypot(out[i].setting.value - out[i - 1].setting.value,
                                         ahead[i].setting.value - ahead[i - 1].setting.value);
            const float height = std::min(1.3f * std::sqrt(way), 13.f);
            const float start = out[i - 1].time, beats = out[i].time - start;
            for (int frame = int(start / Beat(1)); frame < mFrames.count && Beat(frame) < out[i].time; ++frame) {
                const float arc = height * Arch(Clamp01((Beat(frame) - start) / beats));
                float& lift = mTake[frame][Sided(Control::Lift, side)];
                float& heel = mTake[frame][Sided(Control::Heel, side)];
                lift = std::hypot(lift, arc);
                // Fades out as the heel nears 50: an arc of 5 adds 10 to a heel at 0 but 5 to one
                // at 25.
                heel += 2 * arc * Clamp01(1 - heel / 50);
            }
        }
    }

    void Breathe() {
        for (int frame = 0; frame < mFrames.count; ++frame) {
            Controls& now = mTake[frame];
            const float breath = now[Control::Breath] * mFrames.Wave(frame, 3.2f) * mFrames.Unsettled(frame);
            now[Control::Chest] -= 1.2f * breath;
            now[Control::Head] -= .6f * breath;
            // Lowest on the beat and back at the keyed height halfway to the next: a Bounce of 10
            // takes off 10, then 0.
            now[Control::Hips + 1] -= now[Control::Bounce] * (.5f + .5f * cos(kTurn * Beat(frame)));
            for (float side : kSides) {
                now[Sided(Control::Shrug, side)] += 1.8f * breath;
                now[Sided(Control::Hand, side)] += 3 * breath;
            }
        }
    }

    // Lids fall faster than they rise.
    void Blink() {
        for (float blink : mClip.blinks)
            for (int frame = 0; frame < mFrames.count; ++frame) {
                // Blinks are placed in beats but last the same at any tempo: they start .06
                // seconds before, stay shut for .03 and are over .12 after.
                const float since = mFrames.Time(frame) - blink * mClip.secondsPerBeat;
                const float shut = smoothstep(-.06f, -.015f, since) * (1 - smoothstep(.015f, .12f, since));
                for (float side : kSides) {
                    float& lid = mTake[frame][Sided(Control::Lid, side)];
                    lid = mix(lid, 1.f, shut);
                }
            }
    }

    const Phrase& mClip;
    // Must stay declared before mTake, whose size the constructor takes from it.
    const Frames mFrames;
    std::vector<Controls> mTake;
};

}  // namespace

std::vector<Controls> Perform(const Phrase& clip) { return Performer(clip).Perform(); }

}  // namespace lark::bake
