#pragma once
// CPU-side sound: interleaved signed 16-bit PCM frames. Generated sounds are rendered into
// SoundBuffers headless (so they are deterministic and testable); the SDL backend hands
// them to the mixer, which converts them to the device's format.

#include <cstdint>
#include <vector>

class SoundBuffer {
public:
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;
    static constexpr int kMaxChannels = 2;

    SoundBuffer() = default;
    // `samples` holds frames of `channels` samples each (left first for stereo).
    SoundBuffer(int sampleRate, int channels, std::vector<std::int16_t> samples);

    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    // Frames (one sample per channel) in the buffer; 0 for an invalid buffer.
    std::size_t FrameCount() const;
    // Length in seconds; 0 for an invalid buffer.
    double Seconds() const;
    // A playable buffer: rate 8-192 kHz, 1 or 2 channels, at least one whole frame and no
    // partial frame.
    bool IsValid() const;

    const std::vector<std::int16_t>& Samples() const { return samples; }
    std::vector<std::int16_t>& Samples() { return samples; }

private:
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;
};
