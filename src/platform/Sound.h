#pragma once
// Sound playback service. Sounds are registered once by name (generated PCM or a file) and
// played as voices: one playing instance with its own volume, an optional start delay and
// looping. What a voice is heard at is its volume times its category's volume, so the three
// volume settings (effects, ambient, music) act on every voice of their category at once.
// The SDL backend implements it in platform/sdl; NullSoundSystem plays nothing and records
// what was asked, for tests and for machines without an audio device.

#include <cstdint>
#include <filesystem>
#include <string_view>

class SoundBuffer;

enum class SoundCategory { effects = 0, ambient = 1, music = 2 };
constexpr int kSoundCategoryCount = 3;

// A registered sound; the default value names none.
struct SoundId {
    int index = -1;
    constexpr bool IsValid() const { return index >= 0; }
    constexpr bool operator==(const SoundId&) const = default;
};

// One voice. Ids are never reused, so a handle kept after its voice ended stays harmless:
// it is simply no longer playing. The default value names none.
struct VoiceHandle {
    std::uint64_t id = 0;
    constexpr bool IsValid() const { return id != 0; }
    constexpr bool operator==(const VoiceHandle&) const = default;
};

class SoundSystem {
public:
    virtual ~SoundSystem() = default;

    // Registers `pcm` under `name`; registering a name again replaces its sound (and stops
    // the voices playing the old one) but keeps its id. Invalid id, logged, for an invalid
    // buffer.
    virtual SoundId Register(std::string_view name, const SoundBuffer& pcm) = 0;
    // Loads a sound file (WAVE everywhere; the SDL backend also takes what its mixer
    // decodes, such as OGG) and registers it as Register does. Invalid id, logged, when the
    // file cannot be read.
    virtual SoundId LoadFile(std::string_view name, const std::filesystem::path& file) = 0;
    // The sound registered under `name`, or an invalid id.
    virtual SoundId Find(std::string_view name) const = 0;
    // Length of one pass of the sound in seconds; 0 for an invalid id.
    virtual double Length(SoundId sound) const = 0;

    // Starts a voice of `sound` after `delaySeconds` of real time (counted by Update) at
    // `volume` (0-1, clamped). Invalid handle, logged, for an invalid sound or when no
    // voice is free.
    virtual VoiceHandle Play(SoundId sound, SoundCategory category, float volume = 1.0f, float delaySeconds = 0.0f,
                             bool loop = false) = 0;
    // Ends the voice at once (also while it waits for its delay). Ignores ended handles.
    virtual void Stop(VoiceHandle voice) = 0;
    // True from Play, through the delay, until the voice ends or is stopped; a looping
    // voice plays until stopped.
    virtual bool IsPlaying(VoiceHandle voice) const = 0;
    // Changes a voice's own volume (0-1, clamped), e.g. for a fade. Ignores ended handles.
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
    // The voice's own volume; 0 when it is not playing.
    virtual float Volume(VoiceHandle voice) const = 0;

    // Scales every voice of the category, the playing ones included (0-1, clamped).
    virtual void SetCategoryVolume(SoundCategory category, float volume) = 0;
    virtual float CategoryVolume(SoundCategory category) const = 0;
    // Ends every voice.
    virtual void StopAll() = 0;

    // Once per frame with the frame's real (unscaled) time: starts voices whose delay has
    // passed and forgets voices that have ended.
    virtual void Update(double realDeltaSeconds) = 0;
};

// 0-1; NaN counts as 0.
constexpr float ClampVolume(float volume) { return volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f; }
