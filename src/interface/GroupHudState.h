/*
 * Defines two plain value types without behaviour: a reading of the whole group display, and
 * inside it one entry for each member card. The flags start false, the sprites at kNoSprite and
 * the numbers at zero, so a part that is never filled in reads as hidden.
 */
#pragma once
// What the group display shows, read back from its widgets as plain data (tests and
// developer overlays read this, never the widgets). "Shown" is active in the hierarchy.

#include "platform/Math.h"
#include "platform/Sprite.h"

#include <string>
#include <vector>

// The colours have no initial value here and rely on what Color itself starts with, so set them
// along with their texts.
struct CharacterCardState {
    bool shown = false;
    bool selectionShown = false;
    std::string name;
    SpriteId portrait = kNoSprite;
    std::string healthText;
    Color healthColor;
    std::string radiationText;
    Color radiationColor;
    std::string hungerText;
    Color hungerColor;
    bool weaponShown = false;
    SpriteId weaponIcon = kNoSprite;
    bool vipShown = false;
    bool levelUpShown = false;
    bool jobShown = false;
    std::string jobText;
    bool attackSignalShown = false;
    // Tells of the image being enabled, which differs from the hierarchy test the other flags
    // stand for.
    bool hitFlashShown = false;          // the flash image is enabled
    bool healingShown = false;
    bool radiationFlashShown = false;
    float radiationFlashAlpha = 0.0f;
    bool floatingTextShown = false;
    std::string floatingText;
};

struct GroupHudState {
    bool viewShown = false;
    bool actionShown = false;
    bool infoShown = false;
    // Its size is not the size of the group: with five cards made and three in use there are five
    // entries here and shownCards is 3. Check an entry's shown flag before using it.
    std::vector<CharacterCardState> cards;   // every card made so far, in order
    int shownCards = 0;

    std::string actionPointsText;
    std::string attackPowerText;
    std::string memberCountText;
    bool inCarSectionShown = false;
    bool quickCarSectionShown = false;
    bool carPanelShown = false;
    bool cityPanelShown = false;
    std::string cityName;
    std::string cityExplored;

    bool exploreShown = false;
    bool collectWoodShown = false;
    bool buildShown = false;
    bool manageCampShown = false;
    bool pushCarShown = false;
    bool enterCarShown = false;
    bool exitCarShown = false;
    bool shootDriveByShown = false;
    bool throwShown = false;
    bool placeShown = false;
    bool searchComputerStabilizerShown = false;
    bool searchPropellantShown = false;
    bool searchIgnitionCodesShown = false;
    bool searchRocketGuidanceBoardShown = false;
    bool searchRocketLifeSupportShown = false;
    bool launchRocketShown = false;

    std::string exploreLabel;
    SpriteId throwImage = kNoSprite;
    SpriteId placeImage = kNoSprite;
    bool splitJoinHighlight = false;
    bool pushCarHighlight = false;
    bool throwHighlight = false;
    bool placeHighlight = false;
    bool driveByHighlight = false;
    bool trapTimerShown = false;
    std::string trapTimerText;

    std::string followCameraLabel;
    std::string autoTurnLabel;
    bool nextTurnShown = false;
};
