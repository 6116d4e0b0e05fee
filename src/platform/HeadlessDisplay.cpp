/*
 * Both dimensions must be at least 1; a refused request logs, returns false and leaves size and
 * mode unchanged.
 */
#include "platform/HeadlessDisplay.h"

#include "platform/Log.h"

#include <string>

bool HeadlessDisplay::SetResolution(int w, int h, bool fs)
{
    if (w < 1 || h < 1) {
        LogError("display: refused resolution " + std::to_string(w) + "x" + std::to_string(h));
        return false;
    }
    width = w;
    height = h;
    fullScreen = fs;
    return true;
}
