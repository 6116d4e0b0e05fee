#pragma once
// The sound system over SDL_mixer: every registered sound is a mixer chunk (converted to
// the device format once, at registration), every voice owns one mixer channel while it
// plays. With no audio device (Mix_OpenAudio fails) it logs one line and behaves exactly
// as NullSoundSystem, so the game runs silent rather than failing.
// SDL_mixer is process-wide: keep one SdlSound alive at a time.

#include "platform/NullSoundSystem.h"
#include "platform/Sound.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

class SdlSound final : public SoundSystem {
public:
    // Initialises SDL audio and opens the default device at 44.1 kHz stereo.
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // False when no device could be opened and everything is silent.
    bool HasDevice() const { return device; }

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

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    struct Sound {
        std::string name;
        ChunkPtr chunk;
        std::int64_t lengthMicros = 0;
    };
    struct Voice {
        std::uint64_t id = 0;
        int sound = -1;
        SoundCategory category = SoundCategory::effects;
        float volume = 1.0f;
        std::int64_t delayLeftMicros = 0;
        bool loop = false;
        int channel = -1;   // the mixer channel once started; -1 while it waits for its delay
    };

    SoundId Store(std::string_view name, ChunkPtr chunk, std::int64_t lengthMicros);
    // Puts the voice on a free mixer channel; false (logged) when none can be had.
    bool Start(Voice& voice);
    // Halts the voice's channel and gives the channel back.
    void Release(const Voice& voice);
    bool HasEnded(const Voice& voice) const;
    void ForgetEnded();
    void ApplyVolume(const Voice& voice) const;
    const Voice* FindVoice(VoiceHandle voice) const;
    Voice* FindVoice(VoiceHandle voice);

    NullSoundSystem silent;   // does all the work when there is no device
    bool device = false;
    bool audioSubsystem = false;
    std::vector<Sound> sounds;          // index = SoundId::index
    std::vector<Voice> voices;          // waiting or started, in start order
    std::vector<bool> channelTaken;     // by mixer channel: owned by a live voice
    std::array<float, kSoundCategoryCount> categoryVolume{1.0f, 1.0f, 1.0f};
    std::uint64_t nextVoiceId = 1;
};
