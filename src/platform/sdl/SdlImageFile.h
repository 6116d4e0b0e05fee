#pragma once
// PNG files of Images through SDL_image (screenshots and their checks).

#include "platform/Image.h"

#include <optional>
#include <string>

// Writes `image` as a PNG; false, logged, when the file cannot be written.
bool SavePng(const Image& image, const std::string& path);
// The picture in `path` (any format SDL_image reads) as RGBA; nothing, logged, on failure.
std::optional<Image> LoadImageFile(const std::string& path);
