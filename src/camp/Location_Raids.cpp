// Location raid marks
//   CheckIfItWasRaided   a group entering the camp or the launch site looks at the marks

#include "camp/Location.h"

#include "startup/GameManager.h"

#include <algorithm>

void Location::CheckIfItWasRaided()
{
    const bool anyShown = std::any_of(RaidedEffects.begin(), RaidedEffects.end(), [](const Sprite& s) { return s.visible; });
    if (!anyShown) return;
    for (Sprite& mark : RaidedEffects) mark.visible = false;
    // Only the player's own camp tells of the raid; at the launch site the marks just go.
    if (IsPlayerEncampment() && manager) {
        manager->SetNotificationEncampmentRaided(*this);
        manager->SetMessageYourEncampmentPillage();
    }
}
