// What the scene's sound wiring asks of the sound system: sources drive voices of their
// clips, enumerators play their clips (or a stand-in) at the effects setting, loops follow
// their category, and nothing stays hooked once the scene is gone.

#include "art/FrontendSounds.h"
#include "frontend/SceneSounds.h"
#include "interface/SoundSource.h"
#include "platform/NullSoundSystem.h"
#include "platform/Random.h"
#include "platform/SoundBuffer.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One second of silence: long enough to be playing, short enough to end.
SoundBuffer OneSecond() { return SoundBuffer(8000, 1, std::vector<std::int16_t>(8000, 0)); }

}  // namespace

TEST(SceneSounds, ASourceDrivesOneVoiceOfItsClipInItsCategory)
{
    NullSoundSystem sound;
    ScriptedRandom random;
    sound.Register("Music3", OneSecond());
    SceneSounds wiring(sound, random);
    SoundSource track{"Music3", 3, 0.6f};
    wiring.Connect(track);

    track.Play();
    ASSERT_EQ(sound.Requests().size(), 1u);
    const VoiceHandle voice = sound.Requests()[0].voice;
    EXPECT_EQ(sound.Requests()[0].sound, "Music3");
    EXPECT_EQ(sound.Requests()[0].category, SoundCategory::music);
    EXPECT_FLOAT_EQ(sound.Requests()[0].volume, 0.6f);
    track.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(sound.EffectiveVolume(voice), 0.25f);   // the category volume stays 1

    // Playing again restarts from the beginning: the old voice ends.
    track.Play();
    EXPECT_FALSE(sound.IsPlaying(voice));
    ASSERT_EQ(sound.Requests().size(), 2u);
    track.Stop();
    EXPECT_FALSE(sound.IsPlaying(sound.Requests()[1].voice));

    // A clip that ends by itself clears the source's flag at the next update.
    track.Play();
    wiring.Update();
    EXPECT_TRUE(track.isPlaying);
    sound.Update(1.5);
    wiring.Update();
    EXPECT_FALSE(track.isPlaying);
}

TEST(SceneSounds, TheRainLoopsTheWindUntilItsOwnClipIsMade)
{
    NullSoundSystem sound;
    ScriptedRandom random;
    sound.Register("ambientWind", OneSecond());
    SoundSource rain{"rainSound", 2, 0.5f, true};
    SceneSounds wiring(sound, random);
    wiring.Connect(rain);
    rain.Play();
    ASSERT_EQ(sound.Requests().size(), 1u);
    EXPECT_EQ(sound.Requests()[0].sound, "ambientWind");
    EXPECT_EQ(sound.Requests()[0].category, SoundCategory::ambient);
    EXPECT_TRUE(sound.Requests()[0].loop);
    sound.Register("rainSound", OneSecond());
    rain.Play();
    EXPECT_EQ(sound.Requests().back().sound, "rainSound");
}

TEST(SceneSounds, EnumeratorsPlayTheirClipOrAStandInAtTheEffectsSetting)
{
    NullSoundSystem sound;
    ScriptedRandom random;
    sound.Register("soundClick", OneSecond());
    sound.Register("hop", OneSecond());
    sound.Register("moveSounds0", OneSecond());
    sound.Register("moveSounds1", OneSecond());
    sound.Register("soundEatFoods2", OneSecond());
    sound.Register("meleeHit", OneSecond());
    TweenService tweens;
    GameManager manager(tweens, random);
    SceneSounds wiring(sound, random);   // after the controller: it unhooks the sources first
    manager.soundFxVolume = 0.4f;
    wiring.ConnectGameManager(manager);

    random.QueueInts({1});
    manager.playInterfaceSound(InterfaceSound::soundClick);
    manager.playInterfaceSound(InterfaceSound::moveSounds);   // a list: a random clip of it
    manager.PlayGameSound(GameSound::soundEatFoods, 2);       // a list: the drawn clip
    manager.PlayGameSound(GameSound::smallHitSound);          // not made yet: its stand-in
    manager.PlayGameSound(GameSound::defeatSound);            // neither: nothing, logged once
    const std::vector<std::string> expected{"soundClick", "moveSounds1", "soundEatFoods2", "meleeHit"};
    ASSERT_EQ(sound.Requests().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sound.Requests()[i].sound, expected[i]);
        EXPECT_EQ(sound.Requests()[i].category, SoundCategory::effects);
        EXPECT_FLOAT_EQ(sound.Requests()[i].volume, 0.4f);
    }
    EXPECT_EQ(ClipOfGameSound(GameSound::radiationEnterSound).clip, "radiationEnterSound");
    EXPECT_EQ(ClipOfInterfaceSound(InterfaceSound::fireHitSound).clip, "fireHitSound");
}

TEST(SceneSounds, TheCarHumLoopsAtTheAmbientSettingAndFollowsIt)
{
    NullSoundSystem sound;
    ScriptedRandom random;
    sound.Register("ambientWind", OneSecond());   // the hum's stand-in
    TweenService tweens;
    GameManager manager(tweens, random);
    SceneSounds wiring(sound, random);   // after the controller: it unhooks the sources first
    manager.ambientFxVolume = 0.5f;
    wiring.ConnectGameManager(manager);
    manager.ambientInsideCarSound.Play();
    ASSERT_EQ(sound.Requests().size(), 1u);
    const VoiceHandle hum = sound.Requests()[0].voice;
    EXPECT_TRUE(sound.Requests()[0].loop);
    EXPECT_EQ(sound.Requests()[0].category, SoundCategory::ambient);
    manager.ambientFxVolume = 0.2f;
    wiring.Update();
    EXPECT_FLOAT_EQ(sound.EffectiveVolume(hum), 0.2f);
    manager.ambientInsideCarSound.Stop();
    EXPECT_FALSE(sound.IsPlaying(hum));
}

TEST(SceneSounds, DisconnectingStopsTheVoicesAndUnhooksTheSources)
{
    NullSoundSystem sound;
    ScriptedRandom random;
    sound.Register("epicMusic", OneSecond());
    SoundSource music{"epicMusic", 3, 0.6f, true};
    {
        SceneSounds wiring(sound, random);
        wiring.Connect(music);
        music.Play();
        EXPECT_EQ(sound.ActiveVoiceCount(), 1);
    }
    EXPECT_EQ(sound.ActiveVoiceCount(), 0);
    EXPECT_FALSE(music.onChange);
    music.Play();   // nobody listens any more
    EXPECT_EQ(sound.Requests().size(), 1u);
}

TEST(RegisterGameSounds, RegistersEveryFrontEndClipOncePerRun)
{
    NullSoundSystem sound;
    RegisterGameSounds(sound);
    for (const FrontendClipInfo& clip : FrontendClips()) {
        SCOPED_TRACE(std::string(clip.name));
        const SoundId id = sound.Find(clip.name);
        ASSERT_TRUE(id.IsValid());
        EXPECT_NEAR(sound.Length(id), clip.seconds, 0.001);
    }
    // A second scene registers nothing again, so no playing voice is cut.
    sound.Register("soundClick", OneSecond());
    const SoundId click = sound.Find("soundClick");
    const VoiceHandle playing = sound.Play(click, SoundCategory::effects);
    RegisterGameSounds(sound);
    EXPECT_TRUE(sound.IsPlaying(playing));
}
