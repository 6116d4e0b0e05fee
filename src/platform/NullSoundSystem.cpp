/*
 * Does the bookkeeping of a sound player without producing audio. Registered and loaded sounds
 * shrink to a name and a length in microseconds, and a SoundId is the index into that list. Play
 * adds a voice and records the request; from then on only Update moves time, first through the
 * voice's delay and then through its length. Handles carry ids that rise with each Play, which
 * lets a voice be found by binary search.
 */
#include "platform/NullSoundSystem.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SoundBuffer.h"
#include "platform/WavFile.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Frames to whole microseconds, rounded up so a voice never ends before its last frame.
std::int64_t LengthMicros(const SoundBuffer& pcm)
{
    // One frame at 44100 Hz lasts 22.7 microseconds and gives 23. The sample rate must not be
    // zero.
    auto frames = static_cast<std::int64_t>(pcm.FrameCount());
    return (frames * kMicrosPerSecond + pcm.SampleRate() - 1) / pcm.SampleRate();
}

std::int64_t DelayMicros(float seconds)
{
    // A negative, NaN or infinite delay means an immediate start.
    return std::isfinite(seconds) && seconds > 0 ? SecondsToMicros(seconds) : 0;
}
}

// A known name keeps its index, so ids handed out earlier stay usable and refer to the new length.
SoundId NullSoundSystem::Store(std::string_view name, std::int64_t lengthMicros)
{
    SoundId id = Find(name);
    if (id.IsValid()) {
        // Voices of the replaced sound end with it, as the mixer's would.
        std::erase_if(voices, [&](const Voice& v) { return v.sound == id.index; });
        sounds[static_cast<std::size_t>(id.index)].lengthMicros = lengthMicros;
        return id;
    }
    sounds.push_back({std::string(name), lengthMicros});
    return {static_cast<int>(sounds.size()) - 1};
}

SoundId NullSoundSystem::Register(std::string_view name, const SoundBuffer& pcm)
{
    if (!pcm.IsValid()) {
        LogWarning("sound '" + std::string(name) + "' refused: invalid PCM buffer");
        return {};
    }
    return Store(name, LengthMicros(pcm));
}

SoundId NullSoundSystem::LoadFile(std::string_view name, const std::filesystem::path& file)
{
    std::optional<SoundBuffer> pcm = LoadWavFile(file);   // logs its own refusal
    // Returning before Store leaves a sound already held under this name, and its voices,
    // untouched.
    if (!pcm) return {};
    return Store(name, LengthMicros(*pcm));
}

SoundId NullSoundSystem::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i].name == name) return {static_cast<int>(i)};
    return {};
}

double NullSoundSystem::Length(SoundId sound) const
{
    if (!sound.IsValid() || sound.index >= static_cast<int>(sounds.size())) return 0.0;
    return static_cast<double>(sounds[static_cast<std::size_t>(sound.index)].lengthMicros) / kMicrosPerSecond;
}

VoiceHandle NullSoundSystem::Play(SoundId sound, SoundCategory category, float volume, float delaySeconds, bool loop)
{
    if (!sound.IsValid() || sound.index >= static_cast<int>(sounds.size())) {
        LogWarning("sound play refused: no such sound");
        return {};
    }
    Voice voice;
    voice.id = nextVoiceId++;
    voice.sound = sound.index;
    voice.category = category;
    voice.volume = ClampVolume(volume);
    voice.delayLeftMicros = DelayMicros(delaySeconds);
    voice.loop = loop;
    voices.push_back(voice);
    // Records the clamped volume and the cleaned delay, not the raw arguments.
    requests.push_back({sounds[static_cast<std::size_t>(sound.index)].name, category, voice.volume,
                        static_cast<float>(voice.delayLeftMicros) / kMicrosPerSecond, loop, {voice.id}});
    return {voice.id};
}

const NullSoundSystem::Voice* NullSoundSystem::FindVoice(VoiceHandle handle) const
{
    if (!handle.IsValid()) return nullptr;
    // Voices are kept in start order, so their ids rise.
    const auto v = std::lower_bound(voices.begin(), voices.end(), handle.id,
                                    [](const Voice& voice, std::uint64_t id) { return voice.id < id; });
    // lower_bound gives the first id not below the wanted one: with voices 3, 5 and 8, handle 4
    // lands on 5, so equality must still be checked. The pointer holds only until voices changes.
    return v != voices.end() && v->id == handle.id ? &*v : nullptr;
}

NullSoundSystem::Voice* NullSoundSystem::FindVoice(VoiceHandle handle)
{
    return const_cast<Voice*>(std::as_const(*this).FindVoice(handle));
}

void NullSoundSystem::Stop(VoiceHandle handle)
{
    std::erase_if(voices, [&](const Voice& v) { return v.id == handle.id; });
}

bool NullSoundSystem::IsPlaying(VoiceHandle handle) const
{
    // A voice still waiting out its delay has played nothing yet and already counts as playing.
    const Voice* v = FindVoice(handle);
    return v && (v->loop || v->playedMicros < sounds[static_cast<std::size_t>(v->sound)].lengthMicros);
}

void NullSoundSystem::SetVolume(VoiceHandle handle, float volume)
{
    if (Voice* v = FindVoice(handle)) v->volume = ClampVolume(volume);
}

float NullSoundSystem::Volume(VoiceHandle handle) const
{
    return IsPlaying(handle) ? FindVoice(handle)->volume : 0.0f;
}

float NullSoundSystem::EffectiveVolume(VoiceHandle handle) const
{
    if (!IsPlaying(handle)) return 0.0f;
    const Voice* v = FindVoice(handle);
    // Silent during the delay, though Volume already reports the set value. Afterwards a voice at
    // 0.5 in a category at 0.4 gives 0.2.
    return v->delayLeftMicros > 0 ? 0.0f : v->volume * CategoryVolume(v->category);
}

void NullSoundSystem::SetCategoryVolume(SoundCategory category, float volume)
{
    auto index = static_cast<std::size_t>(category);
    if (index < categoryVolume.size()) categoryVolume[index] = ClampVolume(volume);
}

float NullSoundSystem::CategoryVolume(SoundCategory category) const
{
    auto index = static_cast<std::size_t>(category);
    // A category outside the array reads as silent, and setting it is ignored.
    return index < categoryVolume.size() ? categoryVolume[index] : 0.0f;
}

void NullSoundSystem::StopAll() { voices.clear(); }

void NullSoundSystem::Update(double realDeltaSeconds)
{
    std::int64_t step = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0 ? SecondsToMicros(realDeltaSeconds) : 0;
    for (Voice& v : voices) {
        // Time left over after the delay runs out counts as played in the same frame.
        std::int64_t waited = std::min(step, v.delayLeftMicros);
        // With a step of 16000 and 10000 of delay left, the delay drops to 0 and 6000 count as
        // played.
        v.delayLeftMicros -= waited;
        v.playedMicros += step - waited;
    }
    std::erase_if(voices, [&](const Voice& v) {
        // Looping voices never run out here; they last until stopped or until their sound is
        // replaced.
        return !v.loop && v.playedMicros >= sounds[static_cast<std::size_t>(v.sound)].lengthMicros;
    });
}
