/*
 * Counts the pixels of each colour and judges the image by the number of colours and the largest
 * share, giving the figures in the reason for pass and fail alike.
 */
#include "platform/ScreenshotCheck.h"

#include "platform/Image.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

ScreenshotVerdict CheckScreenshot(const Image& image)
{
    if (image.Empty()) return {false, "the image is empty"};
    std::unordered_map<std::uint32_t, int> counts;
    for (const Rgba8& p : image.Pixels()) ++counts[std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b];
    int most = 0;
    std::uint32_t mostColor = 0;
    // On a tie the map's unspecified order decides which colour is named; the share is the same.
    for (auto [color, n] : counts)
        if (n > most) most = n, mostColor = color;
    const double share = static_cast<double>(most) / image.Pixels().size();
    char buf[160];
    std::snprintf(buf, sizeof buf, "%dx%d, %zu distinct colours, most common #%06X covers %.1f%%", image.Width(),
                  image.Height(), counts.size(), mostColor, share * 100);
    std::string facts = buf;
    if (static_cast<int>(counts.size()) < kMinDistinctColors) return {false, "blank: too few colours (" + facts + ")"};
    // Exactly 99% still passes: of 10000 pixels, 9900 alike are accepted and 9901 are not.
    if (share > kMaxSingleColorShare) return {false, "blank: one colour covers nearly everything (" + facts + ")"};
    return {true, facts};
}
