/*
 * Builds RIFF WAVE bytes in memory and feeds them to DecodeWav, so the tests need no sound files
 * on disk. One test goes through EncodeWav and back, while the others assemble headers field by
 * field and can therefore declare sizes and formats that do not fit the data. A refusal is checked
 * as an empty optional together with a filled reason string.
 */
#include "platform/WavFile.h"

#include <gtest/gtest.h>

namespace {

// Lowest byte first, the order RIFF uses, whatever the byte order of the machine: 16 becomes 10 00
// 00 00 in hex.
std::string Le32(std::uint32_t v)
{
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}
std::string Le16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// A RIFF WAVE file put together by hand: format chunk, optional extra chunk, data chunk.
std::string Wave(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const std::string& data,
                 const std::string& extraChunk = "", std::uint32_t declaredDataBytes = 0)
{
    // The leading 1 is the PCM format tag. Two channels of 16 bits at 8000 Hz give 32000 bytes per
    // second and 4 bytes per frame.
    std::string fmt = Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * channels * bits / 8) +
                      Le16(static_cast<std::uint16_t>(channels * bits / 8)) + Le16(bits);
    // A declared size of 0 means the real length of the data.
    std::string body = "WAVE" + std::string("fmt ") + Le32(16) + fmt + extraChunk + "data" +
                       Le32(declaredDataBytes ? declaredDataBytes : static_cast<std::uint32_t>(data.size())) + data;
    return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

}   // namespace

TEST(WavFile, StereoRoundTripsExactly)
{
    SoundBuffer sound(48000, 2, {0, -1, 32767, -32768, 1234, -4321});
    std::optional<SoundBuffer> back = DecodeWav(EncodeWav(sound));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->SampleRate(), 48000);
    EXPECT_EQ(back->Channels(), 2);
    EXPECT_EQ(back->Samples(), sound.Samples());
    // A 44-byte header plus six samples of two bytes.
    EXPECT_EQ(EncodeWav(sound).size(), 44u + 12u);
}

TEST(WavFile, EightBitSamplesAreWidenedAroundTheirMidpoint)
{
    // The explicit length keeps the zero byte, which would otherwise end the literal after two
    // characters.
    std::optional<SoundBuffer> sound = DecodeWav(Wave(1, 8000, 8, std::string("\x80\xff\x00\x81", 4)));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->Samples(), (std::vector<std::int16_t>{0, 127 * 256, -128 * 256, 256}));
}

TEST(WavFile, SkipsOddSizedChunksAndKeepsWholeFramesOfACutFile)
{
    // An odd-sized chunk is followed by one pad byte.
    std::string list = "LIST" + Le32(3) + "abc" + std::string(1, '\0');
    // Without skipping the pad byte, the decoder would look for the next chunk id one byte too
    // early.
    std::optional<SoundBuffer> padded = DecodeWav(Wave(1, 8000, 16, Le16(5) + Le16(6), list));
    ASSERT_TRUE(padded.has_value());
    EXPECT_EQ(padded->Samples(), (std::vector<std::int16_t>{5, 6}));
    // 100 bytes declared, 5 present: one whole stereo frame (4 bytes) is kept.
    std::optional<SoundBuffer> cut = DecodeWav(Wave(2, 8000, 16, Le16(1) + Le16(2) + "x", "", 100));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->Samples(), (std::vector<std::int16_t>{1, 2}));
}

TEST(WavFile, RefusesWhatItCannotPlay)
{
    const std::string refused[] = {
        "",
        "RIFF",
        "RIFX" + Le32(4) + "WAVE",
        "RIFF" + Le32(4) + "AVI ",
        Wave(1, 8000, 24, std::string(6, '\0')),    // 24-bit
        Wave(3, 8000, 16, std::string(6, '\0')),    // three channels
        Wave(1, 4000, 16, std::string(6, '\0')),    // rate too low
        Wave(1, 8000, 16, ""),                      // no samples
        Wave(2, 8000, 16, "ab"),                    // less than a frame
        "RIFF" + Le32(16) + "WAVE" + "data" + Le32(2) + "ab",   // data before format
    };
    for (const std::string& bytes : refused) {
        SCOPED_TRACE(std::to_string(bytes.size()) + " bytes");
        std::string why;
        EXPECT_FALSE(DecodeWav(bytes, &why).has_value());
        EXPECT_FALSE(why.empty());
    }
    EXPECT_TRUE(EncodeWav(SoundBuffer()).empty());
}
