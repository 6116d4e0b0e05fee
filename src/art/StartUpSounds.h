#pragma once
// The gameplay scene's opening sounds, synthesised like the other game sounds (16-bit mono
// PCM, the same samples on every run):
//   introSound              a low swell rising out of silence as the black fades (one shot)
//   ambientWastelandSound   wind over the wasteland with a far rumble (a seamless loop)

#include "platform/Sound.h"
#include "platform/SoundBuffer.h"

// The two clips at 44.1 kHz.
SoundBuffer SynthesizeIntroSound();
SoundBuffer SynthesizeAmbientWastelandSound();
// Registers both under their names; returns how many were registered.
int RegisterStartUpSounds(SoundSystem& sounds);
