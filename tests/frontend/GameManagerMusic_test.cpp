// The game's music: volume categories, the fades, the playlist and the death sounds, on a
// fake 60 frames-per-second clock with a scripted random source.

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "platform/UiSystem.h"
#include "records/CharacterStats.h"
#include "startup/GameManager.h"

#include <gtest/gtest.h>

namespace {

struct MusicWorld {
    TweenService tweens;
    ScriptedRandom random;
    RoutineRunner runner;
    UiSystem ui;
    FrameClock clock;
    GameManager manager{tweens, random};

    MusicWorld()
    {
        manager.BuildInterface(ui.AddCanvas("hud").Root(), runner, {});
        manager.frameClock = &clock;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceFrame(60);
            tweens.Tick(clock);
            runner.Tick(clock);
        }
    }
    // Frames of 1/60 s (16,666 us each) until `seconds` have fully passed.
    static int FramesFor(double seconds) { return static_cast<int>(SecondsToMicros(seconds) / (kMicrosPerSecond / 60)) + 1; }
    void Start(Routine routine) { runner.Start(std::move(routine), &manager, "fade"); }
    // Frames until the fade routines are over; the count, or -1 after `limit`.
    int FramesUntilFadesEnd(int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (!runner.IsRunning(&manager, "fade")) return i;
        }
        return -1;
    }
};

}  // namespace

TEST(VolumeCategories, EachSettingReachesEverySourceOfItsCategoryAndNoOther)
{
    MusicWorld w;
    GameManager& m = w.manager;
    m.soundFxVolume = 0.3f;
    m.ambientFxVolume = 0.4f;
    m.musicFxVolume = 0.5f;
    m.EpicMusic.volume = 0.9f;
    m.RocketLaunchSound.volume = 0.8f;
    m.SetSoundVolume();
    m.SetAmbientVolume();
    m.SetMusicVolume();
    for (SoundSource* s : m.EffectSoundSources()) EXPECT_FLOAT_EQ(s->volume, 0.3f) << s->clip;
    for (SoundSource* s : m.AmbientSoundSources()) EXPECT_FLOAT_EQ(s->volume, 0.4f) << s->clip;
    for (SoundSource* s : m.MusicSoundSources()) EXPECT_FLOAT_EQ(s->volume, 0.5f) << s->clip;
    EXPECT_FLOAT_EQ(m.EpicMusic.volume, 0.9f);
    EXPECT_FLOAT_EQ(m.RocketLaunchSound.volume, 0.8f);
    // Every cry of every list counts, and the rain is ambient.
    EXPECT_EQ(m.EffectSoundSources().size(), 3u + 3u + 2u + 2u + 3u);   // with the three engine loops
    EXPECT_EQ(m.rainSound.volume, 0.4f);
    EXPECT_FLOAT_EQ(m.CategoryVolume(3), 0.5f);
    EXPECT_FLOAT_EQ(m.CategoryVolume(2), 0.4f);
    EXPECT_FLOAT_EQ(m.CategoryVolume(7), 0.3f);
}

TEST(FadeInSound, RisesFromZeroToExactlyTheCategoryVolume)
{
    MusicWorld w;
    w.manager.musicFxVolume = 0.75f;
    SoundSource& track = w.manager.Music2;
    track.volume = 0.3f;
    w.Start(w.manager.FadeInSound(&track, 2.0f, 3));
    EXPECT_TRUE(track.isPlaying);
    EXPECT_EQ(track.timesPlayed, 1);
    EXPECT_LT(track.volume, 0.02f);   // from 0, one frame's step in
    w.Frames(60);
    EXPECT_NEAR(track.volume, 0.375f, 0.02f);   // half way after 1 s
    const int frames = w.FramesUntilFadesEnd(120);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(track.volume, 0.75f);
}

TEST(FadeOutSound, EndsSilentAndStoppedInEveryCase)
{
    struct Case {
        const char* name;
        float startVolume;
        float fadeSeconds;
        float musicSetting;
        int maxFrames;    // the fade is over within this many frames after its start
    };
    const Case cases[] = {
        {"a track at 0.75 over 0.1 s", 0.75f, 0.1f, 0.75f, 8},
        {"a source already at 0", 0.0f, 2.0f, 0.75f, 0},
        {"rate 0: the setting is 0", 0.6f, 2.0f, 0.0f, 0},
        {"no fade time", 0.6f, 0.0f, 0.75f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicWorld w;
        w.manager.musicFxVolume = c.musicSetting;
        SoundSource& track = w.manager.Music1;
        track.volume = c.startVolume;
        track.Play();
        w.Start(w.manager.FadeOutSound(&track, c.fadeSeconds, 3));
        int frames = 0;
        while (w.runner.IsRunning(&w.manager, "fade") && frames <= c.maxFrames) {
            w.Frames(1);
            ++frames;
        }
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_FALSE(track.isPlaying);
        EXPECT_EQ(track.volume, 0.0f);
    }
}

TEST(FadeOutSound, GivenNoSourceDoesNothing)
{
    MusicWorld w;
    w.Start(w.manager.FadeOutSound(nullptr, 0.1f, 3));
    w.Start(w.manager.FadeInSound(nullptr, 1.5f, 2));
    EXPECT_FALSE(w.runner.IsRunning(&w.manager, "fade"));
    // The loss passes the current track, which is none before the playlist's first pick.
    w.manager.SetLosePanel();
    w.Frames(2);
    EXPECT_EQ(w.manager.currentMusicPlaying, nullptr);
}

TEST(MusicListener, PicksARandomTrackEvery13SecondsWhenNonePlays)
{
    MusicWorld w;
    GameManager& m = w.manager;
    m.SetMusic();
    ASSERT_EQ(m.trackList.size(), 5u);
    EXPECT_EQ(m.trackList[0], &m.Music1);
    EXPECT_EQ(m.trackList[4], &m.Music5);
    m.musicFxVolume = 0.4f;
    m.Music4.volume = 0.0f;   // left silent by an earlier fade
    w.random.QueueInts({3, 1});
    m.StartMusicListener();
    w.Frames(MusicWorld::FramesFor(13.0) - 1);
    EXPECT_EQ(m.currentMusicPlaying, nullptr);
    w.Frames(1);
    ASSERT_EQ(m.currentMusicPlaying, &m.Music4);
    EXPECT_TRUE(m.Music4.isPlaying);
    EXPECT_FLOAT_EQ(m.Music4.volume, 0.4f);   // a picked track plays at the music setting
    // While it plays the next checks start nothing.
    w.Frames(MusicWorld::FramesFor(13.0));
    EXPECT_EQ(m.Music4.timesPlayed, 1);
    // Once it ended, the next check picks again.
    m.Music4.isPlaying = false;
    w.Frames(MusicWorld::FramesFor(13.0));
    EXPECT_EQ(m.currentMusicPlaying, &m.Music2);
    EXPECT_TRUE(w.runner.IsRunning(&m, "MusicListener"));
}

TEST(MusicListener, StaysSilentAtTheFinalStageAndWhileTheSadSongPlays)
{
    MusicWorld w;
    GameManager& m = w.manager;
    m.SetMusic();
    m.survivorDeadSong.Play();
    m.StartMusicListener();
    w.Frames(MusicWorld::FramesFor(13.0));
    EXPECT_EQ(m.currentMusicPlaying, nullptr);
    EXPECT_TRUE(w.runner.IsRunning(&m, "MusicListener"));
    m.survivorDeadSong.isPlaying = false;
    m.currentStoryStage = 15;
    w.Frames(MusicWorld::FramesFor(13.0));
    EXPECT_EQ(m.currentMusicPlaying, nullptr);
    EXPECT_FALSE(w.runner.IsRunning(&m, "MusicListener"));
}

TEST(MusicSlider, SetsEveryTrackIncludingThoseAFadeLeftAtZero)
{
    MusicWorld w;
    GameManager& m = w.manager;
    m.musicFxVolume = 0.75f;
    m.Music3.volume = 0.75f;
    m.Music3.Play();
    w.Start(m.FadeOutSound(&m.Music3, 0.1f, 3));
    w.FramesUntilFadesEnd(20);
    ASSERT_EQ(m.Music3.volume, 0.0f);
    m.musicFxVolume = 0.2f;
    m.SetMusicVolume();
    for (SoundSource* track : m.MusicSoundSources()) EXPECT_FLOAT_EQ(track->volume, 0.2f) << track->clip;
}

TEST(PlaySurvivorDeadSound, CriesByKindThenTheSadSongPausesTheMusicInRealTime)
{
    struct Case {
        const char* name;
        bool isDog;
        bool isFemale;
        int drawn;
        std::vector<SoundSource> GameManager::*list;
    };
    const Case cases[] = {
        {"a dog", true, false, 1, &GameManager::dogDeadSounds},
        {"a dog that is female still barks", true, true, 0, &GameManager::dogDeadSounds},
        {"a woman", false, true, 2, &GameManager::femaleDeathSounds},
        {"a man", false, false, 1, &GameManager::maleDeathSounds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicWorld w;
        GameManager& m = w.manager;
        CharacterStats dead;
        dead.isDog = c.isDog;
        dead.IsFemale = c.isFemale;
        w.random.QueueInts({c.drawn});
        m.PlaySurvivorDeadSound(dead);
        int cries = 0;
        for (auto list : {&GameManager::dogDeadSounds, &GameManager::femaleDeathSounds, &GameManager::maleDeathSounds})
            for (const SoundSource& cry : m.*list) cries += cry.timesPlayed;
        EXPECT_EQ(cries, 1);
        EXPECT_EQ(((m.*c.list)[static_cast<std::size_t>(c.drawn)]).timesPlayed, 1);
        EXPECT_TRUE(w.runner.IsRunning(&m, "SurvivorDeadSadSong"));
    }

    // The song's timing runs in real time: a paused game does not hold it back.
    MusicWorld w;
    GameManager& m = w.manager;
    m.musicFxVolume = 0.6f;
    m.Music1.volume = 0.6f;
    m.Music1.Play();
    m.currentMusicPlaying = &m.Music1;
    w.clock.SetTimeScale(0.0);
    m.PlaySurvivorDeadSadSong();
    w.Frames(MusicWorld::FramesFor(1.0) - 1);
    EXPECT_FALSE(m.survivorDeadSong.isPlaying);
    w.Frames(1);
    EXPECT_TRUE(m.survivorDeadSong.isPlaying);
    // The music fades out with the game's (paused) step only once time runs again.
    w.clock.SetTimeScale(1.0);
    w.Frames(10);
    EXPECT_FALSE(m.Music1.isPlaying);
    // 12.5 s later a track that plays again (the playlist's next pick) fades back in.
    m.Music1.Play();
    w.Frames(static_cast<int>(12.5 * 60) - 12);
    EXPECT_FLOAT_EQ(m.Music1.volume, 0.0f);
    w.Frames(3 * 60);
    EXPECT_FLOAT_EQ(m.Music1.volume, 0.6f);
}

TEST(PlayEpicMusic, StopsTheTrackAndPlaysTheLaunchMusic)
{
    MusicWorld w;
    GameManager& m = w.manager;
    m.Music2.Play();
    m.currentMusicPlaying = &m.Music2;
    m.PlayEpicMusic();
    EXPECT_FALSE(m.Music2.isPlaying);
    EXPECT_TRUE(m.EpicMusic.isPlaying);
}
