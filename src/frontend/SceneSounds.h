#pragma once
// What connects a scene's controller to the sound system: the sound sources and looping
// sounds (each drives a voice of the clip of its name), and the sounds the rules ask for
// by enumerator (GameSound, InterfaceSound), looked up in one table each. An enumerator
// plays the clip of its own name; a list of clips takes "name<variant>"; while a clip is
// not made yet a stand-in of the shared synthesiser plays.
//
// Volumes: what a source holds is what is heard (the category setting is already in it),
// and one-shot sounds start at the effects setting, so the sound system's category
// volumes stay at 1.

#include "platform/Sound.h"
#include "startup/GameSound.h"
#include "interface/InterfaceSound.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class GameManager;
class RandomSource;
struct LoopingSound;
struct SoundSource;

// The clip an enumerator plays and the shared synthesiser's stand-in while that clip is
// not registered; a list names its clips "clip0", "clip1", ...
struct SoundClipRow {
    std::string_view clip;
    std::string_view standIn;
    bool isList;
};
// The row of `sound`; an empty clip for an enumerator without one.
SoundClipRow ClipOfGameSound(GameSound sound);
SoundClipRow ClipOfInterfaceSound(InterfaceSound sound);

// Renders and registers every sound the game plays, once per run: the shared synthesiser,
// the front end's clips and the feature sounds. Later calls register nothing.
void RegisterGameSounds(SoundSystem& sounds);

class SceneSounds {
public:
    // Both must outlive this object.
    SceneSounds(SoundSystem& sound, RandomSource& random);
    // Disconnects everything (DisconnectAll).
    ~SceneSounds();
    SceneSounds(const SceneSounds&) = delete;
    SceneSounds& operator=(const SceneSounds&) = delete;

    // From now on the source's Play, Stop and volume changes drive a voice of its clip.
    // The source must stay where it is until DisconnectAll.
    void Connect(SoundSource& source);
    // The same for a looping sound: `clip` in `category`, at `volume()` (read every frame).
    void Connect(LoopingSound& loop, std::string clip, SoundCategory category, std::function<float()> volume);
    // Plays clip "name<variant>" (a list), else "name", else `standIn`, once, at `volume`.
    // Invalid handle (logged once per name) when none is registered.
    VoiceHandle PlayClip(std::string_view name, int variant, std::string_view standIn, bool isList, float volume);
    // The enumerator's clip at `volume`; a list of InterfaceSound picks a random clip.
    VoiceHandle Play(GameSound sound, int variant, float volume);
    VoiceHandle Play(InterfaceSound sound, float volume);
    // Wires the controller: its interface and game sound hooks (at its effects setting),
    // every source of AllSoundSources and its looping sounds.
    void ConnectGameManager(GameManager& manager);
    // Once a frame: a source whose clip ended is no longer playing; loops follow their
    // volume.
    void Update();
    // Unhooks every source and loop and stops the voices they started.
    void DisconnectAll();

private:
    struct SourceLink {
        SoundSource* source = nullptr;
        VoiceHandle voice;
        int timesPlayed = 0;
    };
    struct LoopLink {
        LoopingSound* loop = nullptr;
        std::string clip;
        SoundCategory category = SoundCategory::effects;
        std::function<float()> volume;
        VoiceHandle voice;
    };
    void OnSourceChange(SoundSource& source);
    SourceLink* LinkOf(const SoundSource& source);
    // Number of clips "name0", "name1" ... registered.
    int ListLength(std::string_view name) const;

    SoundSystem& sound;
    RandomSource& random;
    std::vector<SourceLink> sources;
    std::vector<std::unique_ptr<LoopLink>> loops;
    std::set<std::string, std::less<>> missingLogged;
};
