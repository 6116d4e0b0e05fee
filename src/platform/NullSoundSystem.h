#pragma once
// A sound system that plays nothing but keeps the books: voices start after their delay,
// stay "playing" for the sound's length (forever when looping) as Update advances time,
// and every Play is recorded. Tests use it to check what the game asked to hear; the SDL
// backend falls back to it when there is no audio device.

#include "platform/Sound.h"

#include <array>
#include <string>
#include <vector>

class NullSoundSystem final : public SoundSystem {
public:
    SoundId Register(std::string_view name, const SoundBuffer& pcm) override;
    SoundId LoadFile(std::string_view name, const std::filesystem::path& file) override;
    SoundId Find(std::string_view name) const override;
    double Length(SoundId sound) const override;

    VoiceHandle Play(SoundId sound, SoundCategory category, float volume = 1.0f, float delaySeconds = 0.0f,
                     bool loop = false) override;
    void Stop(VoiceHandle voice) override;
    bool IsPlaying(VoiceHandle voice) const override;
    void SetVolume(VoiceHandle voice, float volume) override;
    float Volume(VoiceHandle voice) const override;

    void SetCategoryVolume(SoundCategory category, float volume) override;
    float CategoryVolume(SoundCategory category) const override;
    void StopAll() override;
    void Update(double realDeltaSeconds) override;

    // --- What was asked, for tests ---
    struct PlayRequest {
        std::string sound;   // the registered name
        SoundCategory category = SoundCategory::effects;
        float volume = 1.0f;   // as clamped
        float delaySeconds = 0.0f;
        bool loop = false;
        VoiceHandle voice;   // the handle Play returned
    };
    // Every successful Play in call order (kept after the voice ends).
    const std::vector<PlayRequest>& Requests() const { return requests; }
    // Drops the books of past plays (a long run that reuses one system keeps them flat).
    void ClearRequests() { requests.clear(); }
    // What the voice would be heard at: its volume times its category's; 0 while it waits
    // for its delay or when it is not playing.
    float EffectiveVolume(VoiceHandle voice) const;
    // Voices playing or waiting for their delay.
    int ActiveVoiceCount() const { return static_cast<int>(voices.size()); }

private:
    struct Sound {
        std::string name;
        std::int64_t lengthMicros = 0;
    };
    struct Voice {
        std::uint64_t id = 0;
        int sound = -1;
        SoundCategory category = SoundCategory::effects;
        float volume = 1.0f;
        std::int64_t delayLeftMicros = 0;
        std::int64_t playedMicros = 0;
        bool loop = false;
    };

    SoundId Store(std::string_view name, std::int64_t lengthMicros);
    const Voice* FindVoice(VoiceHandle voice) const;
    Voice* FindVoice(VoiceHandle voice);

    std::vector<Sound> sounds;   // index = SoundId::index
    std::vector<Voice> voices;   // live voices only, in start order
    std::array<float, kSoundCategoryCount> categoryVolume{1.0f, 1.0f, 1.0f};
    std::uint64_t nextVoiceId = 1;
    std::vector<PlayRequest> requests;
};
