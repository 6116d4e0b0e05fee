#pragma once
// RIFF WAVE reading and writing for SoundBuffers: uncompressed PCM, 8 or 16 bits, mono or
// stereo. Lets the silent sound system know a file's length and lets a developer write a
// generated sound to disk to listen to it.

#include "platform/SoundBuffer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The bytes of a 16-bit PCM WAVE file holding `buffer`; empty for an invalid buffer.
std::string EncodeWav(const SoundBuffer& buffer);
// The sound in WAVE bytes (8-bit samples are widened to 16); nothing for anything else,
// with the reason in `why` when given. Never throws.
std::optional<SoundBuffer> DecodeWav(std::string_view bytes, std::string* why = nullptr);
// Reads and decodes a WAVE file; logs one line and gives nothing when it cannot.
std::optional<SoundBuffer> LoadWavFile(const std::filesystem::path& file);
// Writes `buffer` as a WAVE file; logs one line and gives false when it cannot.
bool SaveWavFile(const SoundBuffer& buffer, const std::filesystem::path& file);
