/*
 * Turns the command-line arguments into an AppOptions value or an error message, and supplies the
 * usage text. ParseAppOptions walks the arguments once from the defaults, taking the next argument
 * as the value where an option needs one, and stops at the first mistake. Numbers go through one
 * strict helper, so a bad number becomes an error and never a default.
 */
#include "platform/AppOptions.h"

#include <charconv>

namespace {
// from_chars reports overflow through ec, and the end check rejects trailing text: "12px" stops at
// 'p' and yields nothing. An empty string, zero and negative numbers yield nothing too.
std::optional<int> ParsePositive(std::string_view s)
{
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || value < 1) return std::nullopt;
    return value;
}
}

std::string AppUsage()
{
    return "usage: hexodus [--scene NAME] [--size WxH] [--screenshot FILE --frames N] [--check-screenshot FILE]\n"
           "  --scene NAME             first scene (default bootScene)\n"
           "  --size WxH               window size in pixels (default 1280x720)\n"
           "  --screenshot FILE        render N frames of 1/60 s, save them as a PNG and exit\n"
           "  --frames N               frames before the screenshot (default 1)\n"
           "  --check-screenshot FILE  exit 0 only when the PNG is not blank\n";
}

AppOptionsResult ParseAppOptions(std::span<const std::string_view> args)
{
    AppOptions o;
    bool framesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
            // Advancing the loop's own index consumes the value, so it is not read again as an
            // option.
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene" || a == "--screenshot" || a == "--check-screenshot" || a == "--frames" || a == "--size") {
            auto v = value();
            if (!v) return {std::nullopt, std::string(a) + " needs a value"};
            if (a == "--scene") o.scene = *v;
            else if (a == "--screenshot") o.screenshotFile = *v;
            else if (a == "--check-screenshot") o.checkScreenshotFile = *v;
            else if (a == "--frames") {
                auto n = ParsePositive(*v);
                if (!n) return {std::nullopt, "--frames needs a whole number of at least 1, not \"" + std::string(*v) + "\""};
                o.frames = *n;
                framesGiven = true;
            } else {
                // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves
                // "600x2" for the height, which ParsePositive rejects.
                const std::size_t x = v->find('x');
                auto w = x == std::string_view::npos ? std::nullopt : ParsePositive(v->substr(0, x));
                auto h = x == std::string_view::npos ? std::nullopt : ParsePositive(v->substr(x + 1));
                if (!w || !h) return {std::nullopt, "--size needs WIDTHxHEIGHT, not \"" + std::string(*v) + "\""};
                o.width = *w;
                o.height = *h;
            }
        } else {
            return {std::nullopt, "unknown argument \"" + std::string(a) + "\""};
        }
    }
    // Checked after the loop so that --frames and --screenshot may come in either order.
    if (framesGiven && o.screenshotFile.empty()) return {std::nullopt, "--frames only goes with --screenshot"};
    return {o, {}};
}
