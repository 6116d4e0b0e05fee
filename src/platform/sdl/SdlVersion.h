#pragma once
#include <string>

// "SDL 2.26.5, ttf 2.20.1, mixer 2.6.2, image 2.6.3": for the start-up log line.
std::string SdlVersionString();
