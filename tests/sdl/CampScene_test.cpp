// The gameplay scene drawn by the SDL backend while the first group founds a camp from the
// build panel, has every building built, and opens the encampment manager on the wood
// houses. The picture (the full camp with its badge under the manager window) is written
// to HEXODUS_SHOT_DIR when that is set.

#include "GameplaySceneFixture.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "world/WalkableCell.h"

namespace {

class CampSceneTest : public GameplaySceneTest {};

}  // namespace

TEST_F(CampSceneTest, FoundedCampIsBuiltUpAndTheManagerShowsIt)
{
    Frames(2);
    MapGenerator& g = Scene().Generator();
    GameManager& m = Scene().Manager();
    CharacterObject& group = *g.listOfCharacterGroups.front();
    g.selectedCharacterGroup = &group;
    // Stand on the nearest plain ground where a camp may go: no forest, site or border.
    HexPoint spot = group.myPoint;
    int best = 1 << 30;
    for (const auto& cell : g.cells) {
        const HexPoint p = cell->myPoint;
        const bool free = !cell->IsOcupied || p == group.myPoint;
        if (!cell->isNormalGround() || !cell->IsWalkable || cell->HasLocation || !free || g.IsAnEndPoint(p)) continue;
        const int d = MapGenerator::RealDistanceFromPoints(group.myPoint, p);
        if (d < best) best = d, spot = p;
    }
    ASSERT_LT(best, 1 << 30) << "the map has no free plain cell";
    g.CellAt(group.myPoint)->IsOcupied = false;
    group.myPoint = spot;
    g.CellAt(spot)->IsOcupied = true;
    group.actionPoints = 2;
    for (int i = 0; i < 8; ++i) group.inventory.emplace_back(11);
    group.inventory.emplace_back(13);

    m.PressBuildAction();
    m.PressBuildPanelBuilding(0);
    Frames(15);
    ASSERT_TRUE(m.campWidgets.buildPanel->IsActiveInHierarchy());
    EXPECT_TRUE(m.campWidgets.buildInfo->IsActiveInHierarchy());
    SaveShot("camp_build_panel.png");
    m.PressAcceptBuildBuilding();
    Location* camp = g.GetLocationWithThePoint(spot);
    ASSERT_NE(camp, nullptr);
    ASSERT_TRUE(camp->IsPlayerEncampment());
    EXPECT_EQ(camp->GetCurrentTools(), 1) << "the bag's rest went into the stores";
    EXPECT_FALSE(m.IsPanelOpen(m.BuildPanel));
    Frames(15);   // it shrinks away, then the window goes
    EXPECT_FALSE(m.BuildPanel.shown);
    EXPECT_FALSE(m.campWidgets.buildPanel->IsActiveInHierarchy());

    // Every building through the build button, each finished by the next camp work (which
    // waits while a horde stands next to the camp: send any away).
    for (const auto& other : g.listOfCharacterGroups)
        if (other->IsMutantGroup() && MapGenerator::RealDistanceFromPoints(other->myPoint, spot) <= 1)
            other->isCharacterGroupActive = false;
    g.hasInstantBuilding = true;
    camp->SetWoodValue(999), camp->SetMaterialsValue(999), camp->SetToolsValue(999), camp->SetSpecialMaterialsValue(999);
    m.PressOpenManageCamp();
    for (int b = 0; b < kBuildingKindCount; ++b) {
        m.PressBuildingOnCamp(b);
        m.PressBuildBuilding();
        ASSERT_EQ(camp->GetIsBuildingThisBuilding(b), 1) << b;
        g.DoCampWork(group);
        ASSERT_TRUE(camp->GetHasThisBuilding(b)) << b;
    }
    EXPECT_EQ(camp->GetDefensePoints(), 200 + 100 + 350);
    EXPECT_TRUE(camp->InfoDefenseBar.visible);
    for (int p = 0; p < 8; ++p) EXPECT_TRUE(camp->campObject.parts[p].visible) << p;

    m.RefreshBuildingsListOnCampState();   // as the turn's end does
    m.PressBuildingOnCamp(static_cast<int>(BuildingKind::woodhouse));
    // Zoom in ('=' held), then steer the camera so the camp stands right of the window.
    input.OnKeyDown(Key::equals);
    Frames(25);
    input.OnKeyUp(Key::equals);
    Frames(30);
    ASSERT_NE(m.cameraTarget, nullptr);
    const Vec2 campAt = g.PositionOf(spot);
    for (int k = 0; k < 3; ++k) {
        const Camera& cam = Scene().MainCamera();
        const Vec2 s = cam.WorldToScreen(campAt);
        const float pixelsPerUnit = (cam.WorldToScreen(campAt + Vec2{100.0f, 0.0f}).x - s.x) / 100.0f;
        const Vec2 off = (Vec2{960.0f, 300.0f} - s) * (1.0f / pixelsPerUnit);
        m.cameraTarget->position = m.cameraTarget->position + Vec2{-off.x, off.y};
        Frames(60);
    }
    ASSERT_TRUE(m.campWidgets.window->IsActiveInHierarchy());
    EXPECT_TRUE(m.campWidgets.houses->IsActiveInHierarchy());
    for (const CampRowWidgets& row : m.campWidgets.rows) EXPECT_TRUE(row.builtMarker->IsActiveInHierarchy());
    SaveShot("camp_manager.png");

    m.CloseManageCamp();
    Frames(30);
    EXPECT_FALSE(m.campWidgets.window->IsActiveInHierarchy());
    SaveShot("camp_built.png");
}
