// Every text the encampment windows and the camp's console lines show exists in all eight
// languages: the windows' labels (found by walking the widgets), the buildings' names and
// descriptions, and the keys the panels and messages compose.

#include "platform/Random.h"
#include "platform/TextResources.h"
#include "platform/Tween.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "records/LocalizationManager.h"
#include "startup/GameManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kNotFound = "Localized text not found";

// Checks every text under `node`; returns how many it saw.
int ExpectAllFound(const UiNode& node)
{
    int seen = 0;
    if (const UiText* text = node.Get<UiText>()) {
        EXPECT_NE(text->text, kNotFound) << node.name;
        ++seen;
    }
    for (int i = 0; i < node.ChildCount(); ++i) seen += ExpectAllFound(*node.Child(i));
    return seen;
}

}  // namespace

TEST(CampTexts, EveryLabelNameAndLineHasATextInEveryLanguage)
{
    FolderTextResources resources(AssetFolder() / "text");
    for (const char* code : {"en", "es", "pt", "cz", "jp", "fr", "german", "russian"}) {
        SCOPED_TRACE(code);
        LocalizationManager texts(resources);
        for (const char* table : {"localizedUI_", "localizedItemName_", "localizedPerks_"}) texts.LoadLocalizedText(table + std::string(code));
        ScriptedRandom random;
        TweenService tweens;
        GameManager manager(tweens, random, &texts);
        UiNode root("canvas");
        root.sizeDelta = {1280.0f, 720.0f};
        manager.BuildCampPanels(root);
        EXPECT_GT(ExpectAllFound(root), 40);
        for (int b = 0; b < kBuildingKindCount; ++b) {
            EXPECT_NE(manager.GetBuildingNameByIndex(b), kNotFound) << b;
            EXPECT_NE(manager.GetBuildingDescByIndex(b), kNotFound) << b;
        }
        for (const char* key : {"building", "turns", "cost", "costarqui", "currentFuelOnGen", "baseCampDesc", "farmDesc",
                                "roadDesc", "soundTrapDesc", "notEnoughResources", "alreadyBuilding", "requiresWireFence",
                                "cannotRepairUnderAttack", "requiresFuelToRun", "autoStoreAtCampMessage"})
            EXPECT_TRUE(texts.HasKey(key)) << key;
    }
}
