/*
 * Stores PCM as given and judges it only on request: the length queries go through IsValid, so a
 * malformed buffer has length 0.
 */
#include "platform/SoundBuffer.h"

SoundBuffer::SoundBuffer(int rate, int channelCount, std::vector<std::int16_t> pcm)
    : sampleRate(rate), channels(channelCount), samples(std::move(pcm))
{
}

bool SoundBuffer::IsValid() const
{
    // The channel range is tested before the modulo, which would otherwise divide by zero.
    return sampleRate >= kMinSampleRate && sampleRate <= kMaxSampleRate && channels >= 1 &&
           channels <= kMaxChannels && !samples.empty() && samples.size() % static_cast<std::size_t>(channels) == 0;
}

std::size_t SoundBuffer::FrameCount() const
{
    return IsValid() ? samples.size() / static_cast<std::size_t>(channels) : 0;
}

double SoundBuffer::Seconds() const
{
    return IsValid() ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
}
