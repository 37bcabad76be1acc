// Feeds one voice to the output device, a little ahead of what is heard. The Mixer owns it.
#pragma once

#include <deque>

#include "engine/audio/ClipReader.h"

namespace lark {

class Channel {
public:
    // Starts that far into the clip, or into its endless repetition.
    Channel(const AudioClipRef& clip, bool loop, double seconds, float gain);
    Channel(const Channel&) = delete;
    ~Channel();

    void SetGain(float gain);
    // Call at least a few times a second.
    void Feed();
    bool IsDrained() const { return mQueue.empty(); }

    // How far the output is ahead of that moment of the clip.
    float LeadOver(double seconds) const;
    // Call once a frame. Works off a small lead by an inaudible change of speed; false when only a jump will do.
    bool Steer(float lead, float frameSeconds);

private:
    void QueueChunk();

    ClipReader mReader;
    bool mLoop;
    int mSampleRate;
    int64_t mLength;
    unsigned mSource = 0;
    std::deque<unsigned> mQueue;
    int64_t mQueueStart;  // the sample that the first queued buffer begins with
    bool mFadeIn;

    float mMeanLead = 0;
    int mFramesAstray = 0;
    float mSecondsAstray = 0;
};

}  // namespace lark
