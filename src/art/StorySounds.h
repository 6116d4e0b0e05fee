#pragma once
// The story's sounds, synthesised: "radioSound" (a burst of static, a squelch and two call
// tones) and "RocketLaunchSound" (ignition, then a roar that rises and thins as it climbs).

#include "platform/SoundBuffer.h"

class SoundSystem;

namespace StorySounds {

SoundBuffer Radio();
SoundBuffer RocketLaunch();
// Registers both under their names; returns how many were registered.
int RegisterStorySounds(SoundSystem& sounds);

}  // namespace StorySounds
