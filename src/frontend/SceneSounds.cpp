// SceneSounds
//   kGameSoundClips, kInterfaceSoundClips   enumerator -> clip (one row each)
//   RegisterGameSounds                      every Register...Sounds of the game, once
//   Connect / OnSourceChange                 a source's Play, Stop, volume -> its voice
//   Update                                   ended clips clear isPlaying; loop volumes
//   ConnectGameManager                       hooks, sources and loops of the controller

#include "frontend/SceneSounds.h"

#include "art/CampSounds.h"
#include "art/CarSounds.h"
#include "art/CombatSounds.h"
#include "art/CraftingSounds.h"
#include "art/FrontendSounds.h"
#include "art/InventorySounds.h"
#include "art/SoundSynth.h"
#include "art/StorySounds.h"
#include "art/WeatherSounds.h"
#include "interface/LoopingSound.h"
#include "interface/SoundSource.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "startup/GameManager.h"

#include <algorithm>
#include <iterator>

namespace {

// Pairs an enumerator with its clip row. The lookup compares the enumerator and doesn't index by
// it, so rows may stand in any order.
struct GameSoundRow {
    GameSound sound;
    SoundClipRow row;
};
struct InterfaceSoundRow {
    InterfaceSound sound;
    SoundClipRow row;
};

// A new enumerator is one row here; its clip is registered by its feature's sound file.
constexpr GameSoundRow kGameSoundClips[] = {
//    enumerator                               clip                           stand-in            list
    { GameSound::smallHitSound,              { "smallHitSound",              "meleeHit",         false } },
    { GameSound::soundDogEatFood,            { "soundDogEatFood",            "hop",              false } },
    { GameSound::soundEatFoods,              { "soundEatFoods",              "hop",              true  } },
    { GameSound::soundMedkit,                { "soundMedkit",                "notificationPing", false } },
    { GameSound::soundPills,                 { "soundPills",                 "click",            false } },
    { GameSound::soundAdrenalineShot,        { "soundAdrenalineShot",        "click",            false } },
    { GameSound::superMutantBruteGrowlSound, { "superMutantBruteGrowlSound", "zombieGroan",      false } },
    { GameSound::superMutantBruteDeathSound, { "superMutantBruteDeathSound", "zombieGroan",      false } },
    { GameSound::fatMutantExplosionSound,    { "fatMutantExplosionSound",    "explosion",        false } },
    { GameSound::defeatSound,                { "defeatSound",                "transitionWhoosh", false } },
    { GameSound::radiationEnterSound,        { "radiationEnterSound",        "notificationPing", false } },
    { GameSound::jumpSound,                    { "jumpSound",                    "transitionWhoosh", false } },
    { GameSound::thunderSounds,                { "thunderSounds",                "explosion",        true  } },
    { GameSound::grenadeExplosionSound,        { "grenadeExplosionSound",        "explosion",        false } },
    { GameSound::ScrapItemSounds,              { "ScrapItemSounds",              "click",            true  } },
    { GameSound::introSound,                   { "introSound",                   "transitionWhoosh", false } },
    { GameSound::ambientWastelandSound,        { "ambientWastelandSound",        "ambientWind",      false } },
    { GameSound::emergencySirenSound,          { "emergencySirenSound",          "transitionWhoosh", false } },
    { GameSound::fillGasSound,                 { "fillGasSound",                 "click",            false } },
    { GameSound::engineStartCarSound,          { "engineStartCarSound",          "click",            false } },
    { GameSound::UnnarmedHitSound,             { "UnnarmedHitSound",             "meleeHit",         false } },
    { GameSound::knucledusterSounds,           { "knucledusterSounds",           "click",            true  } },
    { GameSound::knifeSound,                   { "knifeSound",                   "meleeHit",         false } },
    { GameSound::wrenchSound,                  { "wrenchSound",                  "meleeHit",         false } },
    { GameSound::batSound,                     { "batSound",                     "meleeHit",         false } },
    { GameSound::fireExtSound,                 { "fireExtSound",                 "meleeHit",         false } },
    { GameSound::fryingPanSound,               { "fryingPanSound",               "meleeHit",         false } },
    { GameSound::policebatonSound,             { "policebatonSound",             "meleeHit",         false } },
    { GameSound::axeSound,                     { "axeSound",                     "meleeHit",         false } },
    { GameSound::militaryKnifeSound,           { "militaryKnifeSound",           "meleeHit",         false } },
    { GameSound::guitarSound,                  { "guitarSound",                  "meleeHit",         false } },
    { GameSound::shovelSound,                  { "shovelSound",                  "meleeHit",         false } },
    { GameSound::swordSound,                   { "swordSound",                   "meleeHit",         false } },
    { GameSound::katanaSound,                  { "katanaSound",                  "meleeHit",         false } },
    { GameSound::sledgeHammerSound,            { "sledgeHammerSound",            "meleeHit",         false } },
    { GameSound::chainsawSound,                { "chainsawSound",                "meleeHit",         false } },
    { GameSound::handgunSound,                 { "handgunSound",                 "gunshot",          false } },
    { GameSound::uziSound,                     { "uziSound",                     "gunshot",          false } },
    { GameSound::submachineSound,              { "submachineSound",              "gunshot",          false } },
    { GameSound::assaultRifleSound,            { "assaultRifleSound",            "gunshot",          false } },
    { GameSound::tacticalRifleSound,           { "tacticalRifleSound",           "gunshot",          false } },
    { GameSound::sniperSound,                  { "sniperSound",                  "gunshot",          false } },
    { GameSound::shotgunSound,                 { "shotgunSound",                 "gunshot",          false } },
    { GameSound::autoshotgunSound,             { "autoshotgunSound",             "gunshot",          false } },
    { GameSound::grenadeLauncherSound,         { "grenadeLauncherSound",         "click",            false } },
    { GameSound::minigunSound,                 { "minigunSound",                 "gunshot",          false } },
    { GameSound::handgunSupressorSound,        { "handgunSupressorSound",        "gunshot",          false } },
    { GameSound::uziSupressorSound,            { "uziSupressorSound",            "gunshot",          false } },
    { GameSound::submachineSupressorSound,     { "submachineSupressorSound",     "gunshot",          false } },
    { GameSound::assaultRifleSupressorSound,   { "assaultRifleSupressorSound",   "gunshot",          false } },
    { GameSound::tacticalRifleSupressorSound,  { "tacticalRifleSupressorSound",  "gunshot",          false } },
    { GameSound::sniperSupressorSound,         { "sniperSupressorSound",         "gunshot",          false } },
    { GameSound::grenadeThrowSound,            { "grenadeThrowSound",            "transitionWhoosh", false } },
    { GameSound::molotovThrowSound,            { "molotovThrowSound",            "transitionWhoosh", false } },
    { GameSound::molotovExplosionSound,        { "molotovExplosionSound",        "explosion",        false } },
    { GameSound::putExplosiveGroundSound,      { "putExplosiveGroundSound",      "click",            false } },
    { GameSound::firestartSound,               { "firestartSound",               "explosion",        false } },
    { GameSound::carHitZombiesSound,           { "carHitZombiesSound",           "meleeHit",         false } },
    { GameSound::mutantCommonAttackSounds,     { "mutantCommonAttackSounds",     "zombieGroan",      true  } },
    { GameSound::nightlyMutantAttackSounds,    { "nightlyMutantAttackSounds",    "zombieGroan",      true  } },
    { GameSound::superMutantBruteAttackSounds, { "superMutantBruteAttackSounds", "zombieGroan",      true  } },
    { GameSound::pukeFatMutantSound,           { "pukeFatMutantSound",           "zombieGroan",      false } },
    { GameSound::mutantScreamSound,            { "mutantScreamSound",            "zombieGroan",      false } },
};

// The list column decides how a name is looked up: true means numbered clips, name0, name1 and so
// on, are tried before the bare name. The name must match the registered clip exactly, since it is
// the search key.
constexpr InterfaceSoundRow kInterfaceSoundClips[] = {
//    enumerator                               clip                     stand-in            list
    { InterfaceSound::soundClick,            { "soundClick",            "click",            false } },
    { InterfaceSound::soundInventoryFull,    { "soundInventoryFull",    "notificationPing", false } },
    { InterfaceSound::notificationSound,     { "notificationSound",     "notificationPing", false } },
    { InterfaceSound::buildingCompleteSound, { "buildingCompleteSound", "notificationPing", false } },
    { InterfaceSound::raidSound,             { "raidSound",             "zombieGroan",      false } },
    { InterfaceSound::gotMutationSound,      { "gotMutationSound",      "zombieGroan",      false } },
    { InterfaceSound::itemFoundSound,        { "itemFoundSound",        "notificationPing", false } },
    { InterfaceSound::chopWoodSound,         { "chopWoodSound",         "meleeHit",         false } },
    { InterfaceSound::outOfAmmoSound,        { "outOfAmmoSound",        "click",            false } },
    { InterfaceSound::moveSounds,            { "moveSounds",            "hop",              true  } },
    { InterfaceSound::fireHitSound,          { "fireHitSound",          "explosion",        false } },
    { InterfaceSound::radioSound,                   { "radioSound",                   "click",            false } },
    { InterfaceSound::equipItemSound,               { "equipItemSound",               "click",            false } },
    { InterfaceSound::modSound,                  { "modSound",                      "click",            false } },
    { InterfaceSound::itemThrowAwaySound,           { "itemThrowAwaySound",           "transitionWhoosh", false } },
};

// The game's looping sounds that are LoopingSound fields: one row each.
struct LoopRow {
    // A pointer to member, so the table needs no controller when it is built; ConnectGameManager
    // applies it to the one it is given.
    LoopingSound GameManager::*loop;
    const char* clip;
    // Used twice: CategoryOfCode turns it into the sound system's category, and the controller's
    // CategoryVolume turns it into a volume.
    int categoryCode;
};
const LoopRow kLoops[] = {
//    field                                   clip                     category code
    { &GameManager::ambientInsideCarSound,  "ambientInsideCarSound",  2 },
};

// Sound sources with a fallback: the shared synthesiser's sound plays if their own clip is
// missing from the sound system.
struct SourceStandIn {
    std::string_view clip;
    std::string_view standIn;
};
// Consulted by OnSourceChange only after the source's own clip name wasn't found, so a row here
// has no effect once that clip is registered.
constexpr SourceStandIn kSourceStandIns[] = {
//    clip                          stand-in
    { "rainSound",                  "ambientWind" },
    { "rainWithThunderstormSound",  "ambientWind" },
    { "RocketLaunchSound",          "explosion" },
};

// Gives an empty name for a clip without a row. The caller looks that up like any other name and
// logs the clip as missing if nothing is found.
std::string_view StandInOfSource(std::string_view clip)
{
    for (const SourceStandIn& row : kSourceStandIns)
        if (row.clip == clip) return row.standIn;
    return {};
}

// Only 2 and 3 are told apart; every other code, 0 and negative ones included, counts as effects.
SoundCategory CategoryOfCode(int code)
{
    if (code == 3) return SoundCategory::music;
    if (code == 2) return SoundCategory::ambient;
    return SoundCategory::effects;
}

// Upper bound of the count in ListLength: at most the numbers 0 to 31 are looked for. A longer
// list would have its later clips left out of the random choice.
constexpr int kLongestList = 32;

}  // namespace

// A linear search in which the first matching row wins, so a second row for the same enumerator
// would never be reached. An enumerator without a row gives a default row instead of an error.
SoundClipRow ClipOfGameSound(GameSound sound)
{
    for (const GameSoundRow& r : kGameSoundClips)
        if (r.sound == sound) return r.row;
    return {};
}

SoundClipRow ClipOfInterfaceSound(InterfaceSound sound)
{
    for (const InterfaceSoundRow& r : kInterfaceSoundClips)
        if (r.sound == sound) return r.row;
    return {};
}

// The name tested first stands for the whole set: it has to be among the clips that the calls
// below register, or a second call would run them all again.
void RegisterGameSounds(SoundSystem& sounds)
{
    // Registering a name again would stop its playing voices: once per run.
    if (sounds.Find("soundClick").IsValid()) return;
    RegisterSynthSounds(sounds);
    RegisterFrontendSounds(sounds);
    StorySounds::RegisterStorySounds(sounds);
    RegisterWeatherSounds(sounds);
    RegisterCombatSounds(sounds);
    RegisterCampSounds(sounds);
    RegisterInventorySounds(sounds);
    RegisterCarSounds(sounds);
    RegisterCraftingSounds(sounds);
}

SceneSounds::SceneSounds(SoundSystem& sound_, RandomSource& random_) : sound(sound_), random(random_) {}

// The callbacks set by Connect hold this object's address, so they must be gone before it is. The
// connected sources and loops must still exist at this point, because DisconnectAll writes to
// them.
SceneSounds::~SceneSounds() { DisconnectAll(); }

// Connecting the same source twice changes nothing. The play count is copied at connection, so
// plays from before it aren't taken for a new one at the first change. The source is kept by
// address and must stay where it is while connected.
void SceneSounds::Connect(SoundSource& source)
{
    if (LinkOf(source)) return;
    sources.push_back({&source, {}, source.timesPlayed});
    source.onChange = [this](SoundSource& changed) { OnSourceChange(changed); };
}

void SceneSounds::Connect(LoopingSound& loop, std::string clip, SoundCategory category, std::function<float()> volume)
{
    // Each link has its own heap allocation because the callback below keeps its address. Growing
    // the vector moves only the owning pointers, so that address stays good until DisconnectAll
    // clears the list.
    auto link = std::make_unique<LoopLink>();
    link->loop = &loop;
    link->clip = std::move(clip);
    link->category = category;
    link->volume = std::move(volume);
    LoopLink* raw = link.get();
    loops.push_back(std::move(link));
    loop.onChange = [this, raw](bool playing) {
        // The old voice is stopped for both start and stop. Starting a loop that already plays
        // therefore begins it anew, and one loop never holds two voices.
        sound.Stop(raw->voice);
        raw->voice = {};
        if (!playing) return;
        // The volume is asked for at the moment of starting, and a loop without a volume function
        // plays at 1. Update follows later changes.
        const float v = raw->volume ? raw->volume() : 1.0f;
        SoundId id = sound.Find(raw->clip);
        if (!id.IsValid()) id = sound.Find("ambientWind");   // stand-in until its clip exists
        if (id.IsValid()) raw->voice = sound.Play(id, raw->category, v, 0.0f, true);
    };
}

// Finds the link by the source's address. The result points into the vector, so it must not be
// kept across a Connect, which may move the elements.
SceneSounds::SourceLink* SceneSounds::LinkOf(const SoundSource& source)
{
    for (SourceLink& link : sources)
        if (link.source == &source) return &link;
    return nullptr;
}

// One callback reports play, stop and volume changes without saying which, so the kind is worked
// out from the source's state. The play count is compared first: a source played again while still
// sounding has isPlaying set, just as in a volume change, and only the count tells them apart.
// With 3 stored and 4 reported, the clip restarts.
void SceneSounds::OnSourceChange(SoundSource& source)
{
    SourceLink* link = LinkOf(source);
    if (!link) return;
    if (source.timesPlayed != link->timesPlayed) {
        // Play: the clip starts again from its beginning.
        link->timesPlayed = source.timesPlayed;
        // Stopping before the new voice is stored keeps the old one from sounding on with no
        // handle left to stop it.
        sound.Stop(link->voice);
        link->voice = {};
        SoundId id = sound.Find(source.clip);
        if (!id.IsValid()) id = sound.Find(StandInOfSource(source.clip));
        if (!id.IsValid()) {
            // The set's insert reports true only the first time a name is added, so a source
            // played over and over with a missing clip logs one warning.
            if (missingLogged.insert(source.clip).second) LogWarning("sound: no clip \"" + source.clip + "\" registered");
        } else {
            link->voice = sound.Play(id, CategoryOfCode(source.category), source.volume, 0.0f, source.loop);
        }
        // The new voice has already been given the current volume, so the checks below aren't
        // needed.
        return;
    }
    if (!source.isPlaying) {
        sound.Stop(link->voice);
        link->voice = {};
        return;
    }
    // Neither a new play nor a stop, so the volume is passed on to the running voice. This is how
    // a source's volume reaches the sound system between plays.
    sound.SetVolume(link->voice, source.volume);
}

// Counts numbered clips from 0 up to the first gap. With moveSounds0, moveSounds1 and moveSounds3
// registered the result is 2, and the last one is never picked; list clips must be numbered
// without holes. Nothing is cached, so each call searches again.
int SceneSounds::ListLength(std::string_view name) const
{
    int n = 0;
    while (n < kLongestList && sound.Find(std::string(name) + std::to_string(n)).IsValid()) ++n;
    return n;
}

VoiceHandle SceneSounds::PlayClip(std::string_view name, int variant, std::string_view standIn, bool isList, float volume)
{
    if (name.empty()) return {};
    SoundId id;
    // The variant isn't checked against the list's length: a number with no clip simply isn't
    // found, and the search goes on with the bare name.
    if (isList) id = sound.Find(std::string(name) + std::to_string(variant));
    if (!id.IsValid()) id = sound.Find(name);
    if (!id.IsValid() && !standIn.empty()) id = sound.Find(standIn);
    if (!id.IsValid()) {
        if (missingLogged.insert(std::string(name)).second) LogWarning("sound: no clip \"" + std::string(name) + "\" registered");
        return {};
    }
    // Everything played through here belongs to the effects category; music and ambient sounds go
    // through connected sources and loops.
    return sound.Play(id, SoundCategory::effects, volume);
}

// The caller picks the variant, and it is ignored for rows that aren't lists. The interface
// overload below picks its own at random.
VoiceHandle SceneSounds::Play(GameSound gameSound, int variant, float volume)
{
    const SoundClipRow row = ClipOfGameSound(gameSound);
    return PlayClip(row.clip, variant, row.standIn, row.isList, volume);
}

VoiceHandle SceneSounds::Play(InterfaceSound interfaceSound, float volume)
{
    const SoundClipRow row = ClipOfInterfaceSound(interfaceSound);
    int variant = 0;
    if (row.isList) {
        const int n = ListLength(row.clip);
        if (n > 0) variant = random.Range(0, n);
    }
    return PlayClip(row.clip, variant, row.standIn, row.isList, volume);
}

// Joins a controller to the sound system. Its two hooks play one-shot sounds, while its sources
// and loops get links that live until DisconnectAll. The hooks keep the addresses of both objects,
// so both must be alive whenever one is called.
void SceneSounds::ConnectGameManager(GameManager& manager)
{
    GameManager* m = &manager;
    // The volume is read inside the hook, at each sound, so a changed setting counts from the next
    // sound on. A one-shot that is already playing keeps the volume it started with.
    manager.playInterfaceSound = [this, m](InterfaceSound s) { Play(s, m->soundFxVolume); };
    manager.playGameSound = [this, m](GameSound s, int variant) { Play(s, variant, m->soundFxVolume); };
    for (SoundSource* source : manager.AllSoundSources()) Connect(*source);
    for (const LoopRow& row : kLoops) {
        // Copied into a local so that the volume function can hold the number itself rather than
        // refer to the loop's row variable.
        const int code = row.categoryCode;
        Connect(manager.*row.loop, row.clip, CategoryOfCode(code), [m, code] { return m->CategoryVolume(code); });
    }
}

// Meant to be called regularly, as nothing else here notices that a clip has run out. Without it a
// finished source would go on reporting that it plays.
void SceneSounds::Update()
{
    for (SourceLink& link : sources)
        if (link.source->isPlaying && !sound.IsPlaying(link.voice)) link.source->isPlaying = false;
    // Loops have their volume fetched on every call, so a change of the controller's category
    // volume is heard while they play. Sources need no such step, since they report their own
    // volume changes through OnSourceChange. Loops that are stopped have a cleared handle and are
    // passed over.
    for (auto& link : loops)
        if (link->voice.IsValid() && link->volume) sound.SetVolume(link->voice, link->volume());
}

// Takes back what both Connect overloads set up and silences the voices they started. One-shots
// started by Play aren't tracked and run to their end. Both lists are empty afterwards, so a
// second call, such as the destructor's, does nothing.
void SceneSounds::DisconnectAll()
{
    for (SourceLink& link : sources) {
        link.source->onChange = nullptr;
        sound.Stop(link.voice);
    }
    sources.clear();
    for (auto& link : loops) {
        // The callback holds the address of this link, so it must be removed before the list is
        // cleared and the link freed.
        link->loop->onChange = nullptr;
        sound.Stop(link->voice);
    }
    loops.clear();
}
