// The weather's pictures and sounds: painted and rendered the same on every call, sized
// as documented, registered once under the names the game asks for.

#include "art/WeatherArt.h"
#include "art/WeatherSounds.h"

#include "platform/NullSoundSystem.h"
#include "platform/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Counts pixels with alpha above 128; a pixel at exactly 128 does not count.
int OpaquePixels(const Image& image)
{
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) n += image.At(x, y).a > 128 ? 1 : 0;
    return n;
}

}  // namespace

TEST(WeatherArt, EveryPictureIsPaintedTheSameEachTimeAndRegisteredOnce)
{
    struct Case {
        const char* what;
        Image (*paint)();
        int width, height;
        // A floor and not an exact count: the rain streak needs 40 of its 8 x 40 = 320 pixels, so
        // an empty or nearly empty picture fails.
        int minOpaque;
    } cases[] = {
        {"rain streak", &WeatherArt::RainStreak, 8, 40, 40},
        {"ash flake", &WeatherArt::AshFlake, 12, 12, 20},
        {"rain icon", &WeatherArt::RainIcon, 64, 64, 900},
        {"ash icon", &WeatherArt::AshIcon, 64, 64, 900},
        {"incubator icon", &WeatherArt::IncubatorIcon, 64, 64, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image a = c.paint();
        const Image b = c.paint();
        EXPECT_EQ(a.Width(), c.width);
        EXPECT_EQ(a.Height(), c.height);
        EXPECT_GE(OpaquePixels(a), c.minOpaque);
        // One flag gathers the whole comparison, so a picture that differs gives one failure and
        // not one for each pixel.
        bool same = true;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) same = same && a.At(x, y) == b.At(x, y);
        EXPECT_TRUE(same);
    }

    SpriteAtlas atlas;
    const WeatherSprites first = WeatherArt::RegisterAll(atlas);
    const int regions = atlas.RegionCount();
    // The second registration must find the first one's regions: the count stays the same and the
    // ids come back unchanged.
    const WeatherSprites again = WeatherArt::RegisterAll(atlas);
    EXPECT_EQ(atlas.RegionCount(), regions);
    EXPECT_EQ(first.rainIcon, again.rainIcon);
    for (SpriteId id : {first.rainStreak, first.ashFlake, first.rainIcon, first.ashIcon, first.incubatorIcon})
        EXPECT_NE(id, kNoSprite);
    EXPECT_EQ(atlas.Find("weather_incubatorIcon"), first.incubatorIcon);
}

TEST(WeatherSounds, LoopsRunIntoTheirStartAndOneShotsEndSilent)
{
    for (int k = 0; k < kWeatherSoundCount; ++k) {
        const WeatherSound kind = static_cast<WeatherSound>(k);
        const WeatherSoundInfo& info = DescribeWeatherSound(kind);
        SCOPED_TRACE(std::string(info.name));
        const SoundBuffer sound = SynthesizeWeatherSound(kind);
        // The checks below read the first and last sample, so the test stops here on an invalid
        // buffer.
        ASSERT_TRUE(sound.IsValid());
        // Rounded to the nearest frame, because a product such as seconds x 44,100 can land just
        // under a whole number and would lose a frame if cut off.
        EXPECT_EQ(sound.FrameCount(), static_cast<std::size_t>(std::llround(info.seconds * 44100)));
        const auto& s = sound.Samples();
        int loudest = 0;
        for (std::int16_t v : s) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
        // The tolerance of 0.01 of full scale is about 328 sample units.
        EXPECT_NEAR(loudest / 32767.0, info.peak, 0.01);
        if (info.loops) {
            // The step from the last sample to the first is no bigger than a usual step.
            const int seam = std::abs(s.back() - s.front());
            long long steps = 0;
            for (std::size_t i = 1; i < s.size(); ++i) steps += std::abs(s[i] - s[i - 1]);
            // The limit is eight times the average step plus 64, in whole numbers: with an average
            // of 100 the seam may reach 864. The 64 leaves room for quiet loops, whose average
            // step is close to zero.
            EXPECT_LE(seam, 8 * steps / static_cast<long long>(s.size()) + 64);
        } else {
            EXPECT_EQ(s.back(), 0);
        }
        EXPECT_EQ(SynthesizeWeatherSound(kind).Samples(), s) << "the same samples every time";
    }
}

TEST(WeatherSounds, RegisteredUnderTheClipNamesTheGameAsksFor)
{
    NullSoundSystem sounds;
    // The returned count covers the whole table, while the loop below checks the names one by one.
    EXPECT_EQ(RegisterWeatherSounds(sounds), kWeatherSoundCount);
    for (const char* name : {"rainSound", "rainWithThunderstormSound", "thunderSounds0", "thunderSounds1",
                             "thunderSounds2", "jumpSound"})
        EXPECT_TRUE(sounds.Find(name).IsValid()) << name;
}
