/*
 * Passes each target's alpha by reference into StepPulse, so the pulse writes straight into the
 * colour and keeps no alpha of its own.
 */
#include "interface/AlphaFader.h"
#include "interface/AlphaFaderSprite.h"
#include "interface/AlphaFaderText.h"

#include "platform/Sprite.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

// The three faders differ only in whose colour they pulse.

void AlphaFader::Update(float deltaSeconds)
{
    if (auto* image = Node().Get<UiImage>()) StepPulse(image->color.a, deltaSeconds);
}

void AlphaFaderText::Update(float deltaSeconds)
{
    if (auto* text = Node().Get<UiText>()) StepPulse(text->color.a, deltaSeconds);
}

// The sprite is held by pointer and must outlive this fader.
void AlphaFaderSprite::Update(float deltaSeconds) { StepPulse(target->transform.color.a, deltaSeconds); }
