/*
 * Turns sound buffers into WAVE bytes and back, in memory and on disk. EncodeWav writes a fixed
 * 44-byte header followed by the samples. DecodeWav walks the chunks in file order, remembers the
 * format chunk and returns as soon as it has read a data chunk. The load and save functions wrap
 * these two with file access and turn each failure into one log line. Multi-byte numbers are
 * little-endian and pass through the small read and put helpers.
 */
#include "platform/WavFile.h"

#include "platform/Log.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// A file larger than this is no sound effect of ours; refusing it keeps a stray file from
// eating memory.
constexpr std::uintmax_t kMaxWavBytes = std::uintmax_t{256} << 20;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Builds the value byte by byte, so the machine's own byte order does not matter. The cast to
// unsigned char keeps bytes of 0x80 and above from spreading their sign into the higher bits. The
// caller must have checked that four bytes exist at `at`.
std::uint32_t Read32(std::string_view b, std::size_t at)
{
    auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}

std::uint16_t Read16(std::string_view b, std::size_t at)
{
    auto u = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at + i])); };
    return static_cast<std::uint16_t>(u(0) | u(1) << 8);
}

void Put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Put16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

std::optional<SoundBuffer> Fail(std::string* why, const char* reason)
{
    if (why) *why = reason;
    return std::nullopt;
}

}   // namespace

std::string EncodeWav(const SoundBuffer& buffer)
{
    if (!buffer.IsValid()) return {};
    const auto channels = static_cast<std::uint16_t>(buffer.Channels());
    const auto rate = static_cast<std::uint32_t>(buffer.SampleRate());
    // Samples() counts every channel, so two bytes per entry cover the whole sound: 100 stereo
    // frames are 200 samples and 400 bytes. The result is even, so the data chunk needs no padding
    // byte.
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Samples().size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 400 data
    // bytes give 436.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);   // bytes per second
    Put16(out, static_cast<std::uint16_t>(channels * 2));   // bytes per frame
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (std::int16_t s : buffer.Samples()) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::optional<SoundBuffer> DecodeWav(std::string_view bytes, std::string* why)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return Fail(why, "not a RIFF WAVE file");
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // A whole 8-byte chunk header must remain. This also keeps `body` within the input, so the
    // subtraction for `available` cannot wrap around.
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        std::uint32_t size = Read32(bytes, at + 4);
        std::size_t body = at + 8;
        std::size_t available = bytes.size() - body;
        if (id == "fmt ") {
            // Both the declared size and the bytes really present are checked, since the reads
            // below reach up to body + 15.
            if (size < 16 || available < 16) return Fail(why, "short format chunk");
            format = Read16(bytes, body);
            channels = Read16(bytes, body + 2);
            rate = Read32(bytes, body + 4);
            bits = Read16(bytes, body + 14);
            // Extensible format: the real format is the first two bytes of the subformat GUID.
            if (format == kFormatExtensible) {
                if (size < 40 || available < 40) return Fail(why, "short extensible format chunk");
                format = Read16(bytes, body + 24);
            }
            haveFormat = true;
        } else if (id == "data") {
            // The sample width and channel count decide how the data is split, so the format chunk
            // has to come first.
            if (!haveFormat) return Fail(why, "data before format");
            if (format != kFormatPcm) return Fail(why, "not uncompressed PCM");
            if (bits != 8 && bits != 16) return Fail(why, "only 8- and 16-bit samples are supported");
            if (channels < 1 || channels > SoundBuffer::kMaxChannels) return Fail(why, "only mono and stereo are supported");
            if (rate < SoundBuffer::kMinSampleRate || rate > SoundBuffer::kMaxSampleRate)
                return Fail(why, "unsupported sample rate");
            // A streamed file may leave the size open (0xFFFFFFFF) or be cut short: take the
            // whole frames that are there.
            std::size_t dataBytes = size < available ? size : available;
            std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
            // Dividing before multiplying drops an incomplete last frame: 7 bytes of 16-bit stereo
            // give 7 / 4 * 2 = 2 samples.
            std::size_t sampleCount = dataBytes / frameBytes * channels;
            if (sampleCount == 0) return Fail(why, "no samples");
            std::vector<std::int16_t> samples(sampleCount);
            for (std::size_t i = 0; i < sampleCount; ++i) {
                // The 8-bit branch stretches the range to 16 bits: 0 becomes -32768, 128 becomes 0
                // and 255 becomes 32512.
                if (bits == 16)
                    samples[i] = static_cast<std::int16_t>(Read16(bytes, body + 2 * i));
                else   // 8-bit WAVE samples are unsigned around 128
                    samples[i] = static_cast<std::int16_t>((static_cast<unsigned char>(bytes[body + i]) - 128) * 256);
            }
            return SoundBuffer(static_cast<int>(rate), channels, std::move(samples));
        }
        // A skipped chunk that claims more than is left ends the walk, so `at` moves at most one
        // padding byte past the end.
        if (size > available) break;
        at = body + size + (size & 1);   // chunks are padded to an even size
    }
    return Fail(why, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<SoundBuffer> LoadWavFile(const std::filesystem::path& file)
{
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The size is checked before anything is read, because the whole file goes into memory at
    // once.
    if (ec || size > kMaxWavBytes) {
        LogWarning("sound file unreadable: " + file.string() + (ec ? " (" + ec.message() + ")" : " (too large)"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open has its fail bit set without end-of-file, and is caught here
    // instead of being decoded as empty bytes.
    if (!in.good() && !in.eof()) {
        LogWarning("sound file unreadable: " + file.string());
        return std::nullopt;
    }
    std::string why;
    std::optional<SoundBuffer> sound = DecodeWav(bytes, &why);
    if (!sound) LogWarning("sound file refused: " + file.string() + ": " + why);
    return sound;
}

bool SaveWavFile(const SoundBuffer& buffer, const std::filesystem::path& file)
{
    std::string bytes = EncodeWav(buffer);
    // EncodeWav gives at least a header for a valid buffer, so empty bytes mean an invalid one.
    // Testing this before opening keeps an existing file from being truncated for nothing.
    if (bytes.empty()) {
        LogWarning("sound not written (invalid buffer): " + file.string());
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write error that appears only then is seen by
    // the test below.
    out.close();
    if (!out) {
        LogWarning("sound not written: " + file.string());
        return false;
    }
    return true;
}
