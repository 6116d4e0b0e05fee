#pragma once
// Whether a screenshot shows something: a smoke run that draws nothing (a black or single
// colour screen) must fail.

#include <string>

class Image;

struct ScreenshotVerdict {
    bool ok = false;
    std::string reason;   // what was found, for the log either way
};

// Minimum distinct colours and the largest share one colour may cover.
constexpr int kMinDistinctColors = 8;
constexpr double kMaxSingleColorShare = 0.99;

// Not blank: at least kMinDistinctColors colours, none over kMaxSingleColorShare of the
// pixels. Alpha is ignored.
ScreenshotVerdict CheckScreenshot(const Image& image);
