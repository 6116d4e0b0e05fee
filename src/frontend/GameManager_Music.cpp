// GameManager: music, volume categories and voices
//   EffectSoundSources, AmbientSoundSources, MusicSoundSources, AllSoundSources
//   CategoryVolume, SetSoundVolume, SetAmbientVolume, SetMusicVolume
//   SetMusic, StartMusicListener, MusicListener       the playlist
//   FadeOutSound, FadeInSound                          frame-stepped fades
//   PlayEpicMusic
//   PlaySurvivorDeadSound, PlayDeadDog, GetRandomFemaleDeathSound, GetRandomMaleDeathSound
//   PlaySurvivorDeadSadSong, SurvivorDeadSadSong
//
// A source's volume is what is heard: the category setting is applied to the source
// itself, once, and the sound system's own category volumes stay at 1.

#include "startup/GameManager.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "records/CharacterStats.h"

namespace {

constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;
constexpr int kFinalStoryStage = 15;
constexpr int kMusicCode = 3;
constexpr int kAmbientCode = 2;
constexpr float kSadSongDelaySeconds = 1.0f;
constexpr float kSadSongSeconds = 12.5f;
constexpr float kSadSongMusicOutSeconds = 0.1f;
constexpr float kSadSongMusicInSeconds = 2.0f;

void AppendList(std::vector<SoundSource*>& out, std::vector<SoundSource>& list)
{
    for (SoundSource& source : list) out.push_back(&source);
}

SoundSource* RandomOf(std::vector<SoundSource>& list, RandomSource& random)
{
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

std::vector<SoundSource> GameManager::SoundSourceList(const std::string& name, int count)
{
    std::vector<SoundSource> list;
    for (int i = 0; i < count; ++i) list.emplace_back(name + std::to_string(i), 1);
    return list;
}

// The effect sounds that are played by name (GameSound and InterfaceSound) take
// soundFxVolume when they start; these are the effect sources with a field of their own.
std::vector<SoundSource*> GameManager::EffectSoundSources()
{
    std::vector<SoundSource*> out;
    AppendList(out, maleDeathSounds);
    AppendList(out, femaleDeathSounds);
    AppendList(out, dogDeadSounds);
    out.push_back(&survivorDeadSong);
    out.push_back(&introSound);
    out.push_back(&carMovingSound);
    out.push_back(&APCMovingSound);
    out.push_back(&TankMovingSound);
    return out;
}

std::vector<SoundSource*> GameManager::AmbientSoundSources()
{
    return {&rainSound, &rainWithThunderstormSound, &ambientWastelandSound};
}

std::vector<SoundSource*> GameManager::MusicSoundSources() { return {&Music1, &Music2, &Music3, &Music4, &Music5}; }

std::vector<SoundSource*> GameManager::AllSoundSources()
{
    std::vector<SoundSource*> out = EffectSoundSources();
    for (SoundSource* source : AmbientSoundSources()) out.push_back(source);
    for (SoundSource* source : MusicSoundSources()) out.push_back(source);
    out.push_back(&EpicMusic);
    out.push_back(&RocketLaunchSound);
    return out;
}

float GameManager::CategoryVolume(int typeOfSound) const
{
    if (typeOfSound == kMusicCode) return musicFxVolume;
    if (typeOfSound == kAmbientCode) return ambientFxVolume;
    return soundFxVolume;
}

void GameManager::SetSoundVolume()
{
    for (SoundSource* source : EffectSoundSources()) source->SetVolume(soundFxVolume);
}

void GameManager::SetAmbientVolume()
{
    for (SoundSource* source : AmbientSoundSources()) source->SetVolume(ambientFxVolume);
}

void GameManager::SetMusicVolume()
{
    for (SoundSource* source : MusicSoundSources()) source->SetVolume(musicFxVolume);
}

void GameManager::SetMusic()
{
    for (SoundSource* track : MusicSoundSources()) trackList.push_back(track);
}

void GameManager::StartMusicListener()
{
    if (routineRunner) routineRunner->Start(MusicListener(), this, "MusicListener");
}

Routine GameManager::MusicListener()
{
    co_await WaitSeconds{kMusicCheckSeconds};
    // The launch music plays alone.
    if (currentStoryStage == kFinalStoryStage) co_return;
    const bool trackPlays = currentMusicPlaying && currentMusicPlaying->isPlaying;
    // While the sad song plays the music waits for the next check.
    if (!trackPlays && !survivorDeadSong.isPlaying && !trackList.empty()) {
        SoundSource* track = trackList[static_cast<std::size_t>(random.Range(0, static_cast<int>(trackList.size())))];
        currentMusicPlaying = track;
        // A fade may have left the track at 0: it plays at the music setting.
        track->SetVolume(musicFxVolume);
        track->Play();
    }
    StartMusicListener();
}

Routine GameManager::FadeOutSound(SoundSource* audioSource, float FadeTime, int typeOfSound)
{
    if (!audioSource) co_return;
    const float base = CategoryVolume(typeOfSound);
    // A fade that cannot progress (rate 0, no time) ends silent in its first frame.
    while (audioSource->volume > 0.0f && base > 0.0f && FadeTime > 0.0f) {
        const float step = frameClock ? frameClock->DeltaTime() : kFallbackFrameSeconds;
        audioSource->SetVolume(audioSource->volume - base * step / FadeTime);
        co_await WaitFrames{1};
    }
    audioSource->SetVolume(0.0f);
    audioSource->Stop();
}

Routine GameManager::FadeInSound(SoundSource* audioSource, float FadeTime, int typeOfSound)
{
    if (!audioSource) co_return;
    const float target = CategoryVolume(typeOfSound);
    audioSource->SetVolume(0.0f);
    audioSource->Play();
    while (audioSource->volume < target && FadeTime > 0.0f) {
        const float step = frameClock ? frameClock->DeltaTime() : kFallbackFrameSeconds;
        audioSource->SetVolume(audioSource->volume + target * step / FadeTime);
        co_await WaitFrames{1};
    }
    audioSource->SetVolume(target);
}

void GameManager::PlayEpicMusic()
{
    if (currentMusicPlaying) currentMusicPlaying->Stop();
    EpicMusic.Play();
}

void GameManager::PlaySurvivorDeadSound(const CharacterStats& thisCharacter)
{
    if (thisCharacter.isDog)
        PlayDeadDog();
    else if (thisCharacter.GetIsFemale())
        GetRandomFemaleDeathSound();
    else
        GetRandomMaleDeathSound();
    PlaySurvivorDeadSadSong();
}

void GameManager::PlayDeadDog()
{
    if (SoundSource* cry = RandomOf(dogDeadSounds, random)) cry->Play();
}

void GameManager::GetRandomFemaleDeathSound()
{
    if (SoundSource* cry = RandomOf(femaleDeathSounds, random)) cry->Play();
}

void GameManager::GetRandomMaleDeathSound()
{
    if (SoundSource* cry = RandomOf(maleDeathSounds, random)) cry->Play();
}

void GameManager::PlaySurvivorDeadSadSong()
{
    if (routineRunner) routineRunner->Start(SurvivorDeadSadSong(), this, "SurvivorDeadSadSong");
}

Routine GameManager::SurvivorDeadSadSong()
{
    co_await WaitRealSeconds{kSadSongDelaySeconds};
    if (currentMusicPlaying && currentMusicPlaying->isPlaying && routineRunner)
        routineRunner->Start(FadeOutSound(currentMusicPlaying, kSadSongMusicOutSeconds, kMusicCode), this, "FadeOutSound");
    survivorDeadSong.Play();
    co_await WaitRealSeconds{kSadSongSeconds};
    if (currentMusicPlaying && currentMusicPlaying->isPlaying && routineRunner)
        routineRunner->Start(FadeInSound(currentMusicPlaying, kSadSongMusicInSeconds, kMusicCode), this, "FadeInSound");
}
