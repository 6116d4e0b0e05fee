/*
 * Plays named sounds through SDL_mixer, and passes the calls on to `silent` when no device could
 * be opened. Registering or loading turns audio into a mixer chunk kept in `sounds`, whose index
 * is the public id. Play makes a voice that takes a channel at once, or waits in `voices` until
 * Update has counted its delay down. `channelTaken` records which channels belong to a listed
 * voice, so code that drops a started voice has to clear its flag too. Ended voices leave the list
 * only when ForgetEnded runs, from Play and Update, so Update needs to be called regularly.
 */
#include "platform/sdl/SdlSound.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SoundBuffer.h"
#include "platform/WavFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

// Voices end on the audio thread. Rather than a Mix_ChannelFinished callback (a plain C
// function with no user pointer, so it could only reach this object through a global), the
// main thread asks Mix_Playing, which takes the mixer's lock, whenever it needs to know.
// A channel is handed to a new voice only after its old voice was seen ended or was
// halted here, so a handle can never end up controlling someone else's sound.

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceChunkFrames = 1024;   // ~23 ms of latency at 44.1 kHz
constexpr int kFirstChannelCount = 32;
constexpr int kMaxChannelCount = 256;

std::int64_t LengthMicros(const SoundBuffer& pcm)
{
    auto frames = static_cast<std::int64_t>(pcm.FrameCount());
    return (frames * kMicrosPerSecond + pcm.SampleRate() - 1) / pcm.SampleRate();
}

// A loaded chunk's length, from its byte count in the device format.
std::int64_t LengthMicros(const Mix_Chunk& chunk)
{
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The query gives 0 when the mixer is not open; the length is then 0 instead of a division by
    // zero.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0) return 0;
    // One frame holds a sample for each channel. 16-bit stereo takes 2 x 2 = 4 bytes, so 176400
    // bytes are 44100 frames, one second at 44.1 kHz.
    std::int64_t frameBytes = static_cast<std::int64_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (frameBytes <= 0) return 0;
    std::int64_t frames = chunk.alen / frameBytes;
    return (frames * kMicrosPerSecond + rate - 1) / rate;
}

// Rounds to the nearest mixer step instead of truncating: 0.5 gives 64 on SDL_mixer's scale of 0
// to 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)); }

// Negative, infinite and NaN delays become 0, which Play takes as "start now".
std::int64_t DelayMicros(float seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? SecondsToMicros(seconds) : 0;
}

}   // namespace

void SdlSound::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

// A failure at either step undoes what came before it and leaves `device` false, the flag that the
// other methods test before they touch the mixer.
SdlSound::SdlSound()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("sound: no audio (") + SDL_GetError() + "), playing silently");
        return;
    }
    audioSubsystem = true;
    // Optional decoders for sound files; without them only WAVE files load.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceChunkFrames) != 0) {
        LogWarning(std::string("sound: no audio device (") + Mix_GetError() + "), playing silently");
        // Clearing the flag below keeps the destructor from quitting the subsystem a second time.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem = false;
        return;
    }
    device = true;
    // The flags are sized by the count the mixer returns, not by the count asked for, so an index
    // into them is a real channel.
    channelTaken.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannelCount)), false);
}

SdlSound::~SdlSound()
{
    if (device) {
        // -1 means all channels. Halting comes first so that no channel is still reading a chunk
        // when `sounds` frees it.
        Mix_HaltChannel(-1);
        voices.clear();
        sounds.clear();   // chunks must be freed while the mixer is still open
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Adds a sound, or replaces the audio of a known name in place. Replacing keeps the index, so ids
// handed out earlier stay valid and play the new audio; voices of the old audio are dropped,
// including those still waiting for their delay.
SoundId SdlSound::Store(std::string_view name, ChunkPtr chunk, std::int64_t lengthMicros)
{
    SoundId id = Find(name);
    if (id.IsValid()) {
        // The old chunk is freed below; no channel may still be reading it.
        std::erase_if(voices, [&](const Voice& v) {
            if (v.sound != id.index) return false;
            Release(v);
            return true;
        });
        Sound& sound = sounds[static_cast<std::size_t>(id.index)];
        sound.chunk = std::move(chunk);
        sound.lengthMicros = lengthMicros;
        return id;
    }
    // Entries are not removed before the destructor, so an index stays good as an id.
    sounds.push_back({std::string(name), std::move(chunk), lengthMicros});
    return {static_cast<int>(sounds.size()) - 1};
}

SoundId SdlSound::Register(std::string_view name, const SoundBuffer& pcm)
{
    if (!device) return silent.Register(name, pcm);
    if (!pcm.IsValid()) {
        LogWarning("sound '" + std::string(name) + "' refused: invalid PCM buffer");
        return {};
    }
    // Handing the mixer a WAVE image lets it convert rate and channels to the device's.
    std::string wav = EncodeWav(pcm);
    // The mixer reads straight from `wav`, which must live until the call returns; the chunk then
    // holds its own converted samples. The final 1 makes the mixer close the memory stream, also
    // on failure.
    ChunkPtr chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
    if (!chunk) {
        LogWarning("sound '" + std::string(name) + "' refused by the mixer: " + Mix_GetError());
        return {};
    }
    // Measured on the source buffer, so resampling to the device rate does not shift the reported
    // length.
    return Store(name, std::move(chunk), LengthMicros(pcm));
}

SoundId SdlSound::LoadFile(std::string_view name, const std::filesystem::path& file)
{
    if (!device) return silent.LoadFile(name, file);
    ChunkPtr chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) {
        LogWarning("sound file unreadable: " + file.string() + ": " + Mix_GetError());
        return {};
    }
    // Measured in its own statement because the order of argument evaluation is unspecified:
    // inside the call below, `chunk` could already have been moved from.
    std::int64_t length = LengthMicros(*chunk);
    return Store(name, std::move(chunk), length);
}

SoundId SdlSound::Find(std::string_view name) const
{
    if (!device) return silent.Find(name);
    for (std::size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i].name == name) return {static_cast<int>(i)};
    return {};
}

double SdlSound::Length(SoundId sound) const
{
    if (!device) return silent.Length(sound);
    if (!sound.IsValid() || sound.index >= static_cast<int>(sounds.size())) return 0.0;
    return static_cast<double>(sounds[static_cast<std::size_t>(sound.index)].lengthMicros) / kMicrosPerSecond;
}

bool SdlSound::Start(Voice& voice)
{
    // The lowest free channel is used; the list grows only when none is free.
    auto free = std::find(channelTaken.begin(), channelTaken.end(), false);
    if (free == channelTaken.end() && channelTaken.size() < kMaxChannelCount) {
        // More voices at once than ever before: grow the mixer's channel list.
        std::size_t before = channelTaken.size();
        // Doubles the count up to the cap: 32, 64, 128, 256.
        int now = Mix_AllocateChannels(static_cast<int>(std::min<std::size_t>(before * 2, kMaxChannelCount)));
        // The mixer may grant fewer channels than asked, and max keeps the flags from shrinking
        // below those in use. Resizing invalidates `free`, so it is set again to the first new
        // slot, which equals end() if nothing was gained and leads to the drop below.
        channelTaken.resize(static_cast<std::size_t>(std::max(now, static_cast<int>(before))), false);
        free = channelTaken.begin() + static_cast<std::ptrdiff_t>(before);
    }
    if (free == channelTaken.end()) {
        LogWarning("sound '" + sounds[static_cast<std::size_t>(voice.sound)].name + "' dropped: all channels busy");
        return false;
    }
    int channel = static_cast<int>(free - channelTaken.begin());
    // Set before playing, since the channel still has the volume of its previous voice.
    Mix_Volume(channel, MixerVolume(voice.volume * CategoryVolume(voice.category)));
    // -1 repeats until halted, 0 plays once. The channel is marked taken only after this succeeds,
    // so a failure leaves it free for the next voice.
    if (Mix_PlayChannel(channel, sounds[static_cast<std::size_t>(voice.sound)].chunk.get(), voice.loop ? -1 : 0) < 0) {
        LogWarning("sound '" + sounds[static_cast<std::size_t>(voice.sound)].name + "' failed to play: " + Mix_GetError());
        return false;
    }
    *free = true;
    voice.channel = channel;
    return true;
}

// A voice still waiting has no channel and needs nothing done. The voice itself stays in `voices`;
// the callers erase it.
void SdlSound::Release(const Voice& voice)
{
    if (voice.channel < 0) return;
    Mix_HaltChannel(voice.channel);
    channelTaken[static_cast<std::size_t>(voice.channel)] = false;
}

// A waiting voice has not ended; only a started one can, once its channel falls idle.
bool SdlSound::HasEnded(const Voice& voice) const { return voice.channel >= 0 && Mix_Playing(voice.channel) == 0; }

// The flag and the voice go together. If the voice stayed listed while its channel was reused,
// HasEnded would report on the newer sound.
void SdlSound::ForgetEnded()
{
    std::erase_if(voices, [&](const Voice& v) {
        if (!HasEnded(v)) return false;
        channelTaken[static_cast<std::size_t>(v.channel)] = false;
        return true;
    });
}

// Waiting voices are skipped because Start works out the volume when they get a channel.
void SdlSound::ApplyVolume(const Voice& voice) const
{
    if (voice.channel >= 0) Mix_Volume(voice.channel, MixerVolume(voice.volume * CategoryVolume(voice.category)));
}

// The pointer refers into `voices` and is good only until that vector changes.
const SdlSound::Voice* SdlSound::FindVoice(VoiceHandle handle) const
{
    if (!handle.IsValid()) return nullptr;
    for (const Voice& v : voices)
        if (v.id == handle.id) return &v;
    return nullptr;
}

SdlSound::Voice* SdlSound::FindVoice(VoiceHandle handle) { return const_cast<Voice*>(std::as_const(*this).FindVoice(handle)); }

VoiceHandle SdlSound::Play(SoundId sound, SoundCategory category, float volume, float delaySeconds, bool loop)
{
    if (!device) return silent.Play(sound, category, volume, delaySeconds, loop);
    if (!sound.IsValid() || sound.index >= static_cast<int>(sounds.size())) {
        LogWarning("sound play refused: no such sound");
        return {};
    }
    ForgetEnded();   // frees the channels of voices that ended since the last frame
    Voice voice;
    // Ids count up and are not reused, so an old handle finds nothing instead of a later voice.
    voice.id = nextVoiceId++;
    voice.sound = sound.index;
    voice.category = category;
    voice.volume = ClampVolume(volume);
    voice.delayLeftMicros = DelayMicros(delaySeconds);
    voice.loop = loop;
    // A delayed voice claims no channel yet. Its handle is valid, but Update can still drop it if
    // no channel is free when the delay ends.
    if (voice.delayLeftMicros == 0 && !Start(voice)) return {};
    voices.push_back(voice);
    return {voice.id};
}

void SdlSound::Stop(VoiceHandle handle)
{
    if (!device) return silent.Stop(handle);
    std::erase_if(voices, [&](const Voice& v) {
        if (v.id != handle.id) return false;
        Release(v);
        return true;
    });
}

// A voice waiting for its delay counts as playing.
bool SdlSound::IsPlaying(VoiceHandle handle) const
{
    if (!device) return silent.IsPlaying(handle);
    const Voice* v = FindVoice(handle);
    return v && !HasEnded(*v);
}

void SdlSound::SetVolume(VoiceHandle handle, float volume)
{
    if (!device) return silent.SetVolume(handle, volume);
    if (Voice* v = FindVoice(handle)) {
        v->volume = ClampVolume(volume);
        ApplyVolume(*v);
    }
}

float SdlSound::Volume(VoiceHandle handle) const
{
    if (!device) return silent.Volume(handle);
    // Gives the voice's own volume without the category factor. IsPlaying has already found the
    // voice, so the second lookup cannot give null.
    return IsPlaying(handle) ? FindVoice(handle)->volume : 0.0f;
}

void SdlSound::SetCategoryVolume(SoundCategory category, float volume)
{
    if (!device) return silent.SetCategoryVolume(category, volume);
    auto index = static_cast<std::size_t>(category);
    if (index >= categoryVolume.size()) return;
    categoryVolume[index] = ClampVolume(volume);
    // Voices already sounding are rescaled at once: a voice at 0.5 in a category set to 0.5 plays
    // at 0.25, mixer volume 32.
    for (const Voice& v : voices)
        if (v.category == category) ApplyVolume(v);
}

float SdlSound::CategoryVolume(SoundCategory category) const
{
    if (!device) return silent.CategoryVolume(category);
    auto index = static_cast<std::size_t>(category);
    return index < categoryVolume.size() ? categoryVolume[index] : 0.0f;
}

// Drops waiting voices as well; sounds and category volumes stay.
void SdlSound::StopAll()
{
    if (!device) return silent.StopAll();
    Mix_HaltChannel(-1);
    voices.clear();
    std::fill(channelTaken.begin(), channelTaken.end(), false);
}

void SdlSound::Update(double realDeltaSeconds)
{
    if (!device) return silent.Update(realDeltaSeconds);
    // Runs first so that channels of ended voices are free for the voices whose delay runs out in
    // this step.
    ForgetEnded();
    std::int64_t step = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0 ? SecondsToMicros(realDeltaSeconds) : 0;
    std::erase_if(voices, [&](Voice& v) {
        if (v.channel >= 0) return false;
        // Subtracting at most what is left stops the count at exactly 0, which the test below
        // relies on: 30000 with steps of 16000 goes to 14000, then 0.
        v.delayLeftMicros -= std::min(step, v.delayLeftMicros);
        return v.delayLeftMicros == 0 && !Start(v);   // a voice that cannot start is dropped
    });
}
