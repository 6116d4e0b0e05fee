// A location's kinds: setters, names, the launch site's rocket, the camp's name and its
// drawing, the reload of a stored kind, the sight tint and the hover bar.

#include "world/WorldFixture.h"

namespace {

// A world whose site art is numbered by kind, so a tile tells its picture.
struct SiteWorld : WorldFixture {
    SiteWorld()
    {
        // Each site list holds ten times its kind's number, so a sprite of 70 can only come from
        // kind 7. The cities have five entries, which makes their picture depend on a draw; the
        // lists with one entry give the same picture whatever is drawn.
        generator.citiesSprites = {10, 11, 12, 13, 14};
        generator.gasStationSprites = {20};
        generator.townSprites = {30};
        generator.researchCenterSprites = {40};
        generator.militaryBaseSprites = {50};
        generator.powerPlantSprites = {60};
        generator.prisonSprites = {70};
        generator.aiportSprites = {80};
        generator.industrialFactorySprites = {90};
        generator.launchSiteSprites = {130};
        // Bar icons, looked up at the kind minus one: kind 2 expects 201 and kind 13 expects 212.
        // The thirteen entries cover kinds 1 to 13.
        generator.locationSprites = {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212};
    }
    Location& New(HexPoint p = {1, 1})
    {
        Location& l = generator.AddLocation();
        l.myPoint = p;
        // Passes the cell's own layer order along with its position, so the drawing orders checked
        // below can be stated as offsets from that cell's row.
        l.PlaceOnCell(Cell(p).position, Cell(p).myLayerOrder);
        return l;
    }
};

}  // namespace

TEST(LocationKinds, EachSetterSetsKindPictureAndLocalizedName)
{
    struct Case {
        // A pointer to the setter lets one loop body run them all on a location.
        void (Location::*set)();
        int kind;
        SpriteId tile;
        const char* name;
        SpriteId icon;
    };
    // Kinds 1, 10, 11 and 12 are left out: the city and the camp have tests of their own, and 11
    // and 12 are reached by writing typeOfTile directly.
    const Case cases[] = {
        {&Location::SetGasStation, 2, 20, "Gas station", 201},
        {&Location::SetTown, 3, 30, "Town", 202},
        {&Location::SetResearchCenter, 4, 40, "Research station", 203},
        {&Location::SetMilitaryBase, 5, 50, "Military base", 204},
        {&Location::SetNuclearPowerPlant, 6, 60, "Nuclear power plant", 205},
        {&Location::SetPrison, 7, 70, "Prison", 206},
        {&Location::SetAirport, 8, 80, "Airport", 207},
        {&Location::SetIndustrialComplex, 9, 90, "Industrial complex", 208},
        {&Location::SetLaunchSite, 13, 130, "Launch site", 212},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no sprite, text or bar state is left over from the setter
        // before.
        SiteWorld w;
        w.UseEnglishTexts();
        Location& l = w.New();
        // Switched on first, so that the check below proves the setter hides the camp drawing and
        // not merely that it was never shown.
        l.campObject.shown = true;
        (l.*c.set)();
        EXPECT_EQ(l.GetTypeOfTile(), c.kind);
        EXPECT_TRUE(l.tileObject.visible);
        EXPECT_FALSE(l.campObject.shown);
        EXPECT_EQ(l.tileObject.sprite, c.tile);
        EXPECT_EQ(l.GetName(), c.name);
        // The setter alone does not prove anything about the bar; this call fills in its icon and
        // text and shows it, and the Out call hides both again.
        l.SetLocationUIinformation();
        EXPECT_TRUE(l.IsLocationUIinformationShown());
        EXPECT_EQ(l.InfoIcon.sprite, c.icon);
        EXPECT_EQ(l.InfoText.text, c.name);
        EXPECT_TRUE(l.InfoText.active);
        l.SetLocationUIinformationOut();
        EXPECT_FALSE(l.IsLocationUIinformationShown());
        EXPECT_FALSE(l.InfoText.active);
    }
}

TEST(LocationKinds, ACityTakesOneOfFivePictures)
{
    SiteWorld w;
    // The scripted draw is used as an index: 3 picks the fourth of 10, 11, 12, 13, 14, which is
    // 13.
    w.random.QueueInts({3});
    Location& city = w.New();
    city.SetCity();
    EXPECT_TRUE(city.IsCity());
    EXPECT_EQ(city.tileObject.sprite, 13);
    // The upper bound of the draw has to match the number of city pictures. With a smaller one the
    // last pictures would never come up.
    EXPECT_EQ(w.random.draws.back().hi, 5.0f);
}

TEST(LocationKinds, TheLaunchSiteShowsItsRocketAboveTheTileAndHandsItToTheMap)
{
    SiteWorld w;
    Location& site = w.New();
    site.SetLaunchSite();
    EXPECT_TRUE(site.rocket.visible);
    // The tile lies 5 above its cell's row and the rocket one more, so at row + 6. With equal
    // orders nothing here would keep the rocket in front.
    EXPECT_EQ(site.rocket.order, site.tileObject.order + 1);
    EXPECT_EQ(site.tileObject.order, w.Cell({1, 1}).myLayerOrder + 5);
    // The map points at the site's own rocket and holds no copy, so the location must stay at its
    // address as long as that pointer is used.
    EXPECT_EQ(w.generator.Rocket, &site.rocket);
    site.SetOutOfSight();
    // The sight tint must reach the rocket as well as the tile; coming back into sight restores
    // plain white.
    EXPECT_EQ(site.rocket.transform.color, w.generator.outOfSightValue);
    site.SetInSight();
    EXPECT_EQ(site.rocket.transform.color, Color::White());
}

TEST(LocationKinds, TheCampKeepsAGivenNameAndShowsItOnItsBar)
{
    SiteWorld w;
    w.UseEnglishTexts();
    Location& fresh = w.New({0, 1});
    fresh.SetPlayerEncampment();
    EXPECT_EQ(fresh.GetCampName(), "Survivor camp");
    EXPECT_FALSE(fresh.tileObject.visible);
    EXPECT_TRUE(fresh.campObject.shown);

    Location& named = w.New({1, 0});
    // The name goes in before the kind: SetPlayerEncampment keeps a name already given, and uses
    // the default only for a camp without one, like the fresh one above.
    named.SetCampName("Haven");
    named.SetPlayerEncampment();
    EXPECT_EQ(named.GetCampName(), "Haven");
    named.SetLocationUIinformation();
    EXPECT_EQ(named.InfoText.text, "Haven");
    EXPECT_EQ(named.InfoIcon.sprite, 209);
    const int row = w.Cell({1, 0}).myLayerOrder;
    // Offsets from the cell's row, in the order of campObject.parts. Parts 4 and 5 share 9, the
    // lowest of the eight, and the two first children below, at 7 and 6, lie under them all.
    const int parts[8] = {10, 13, 15, 14, 9, 9, 11, 12};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(named.campObject.parts[i].order, row + parts[i]) << i;
    EXPECT_EQ(named.campObject.firstChild[1].order, row + 7);
    EXPECT_EQ(named.campObject.firstChild[3].order, row + 6);
}

TEST(LocationKinds, NamesFollowTheKindAndCampsTheirCampName)
{
    SiteWorld w;
    w.UseEnglishTexts();
    Location& l = w.New();
    l.locationName = "before";
    l.typeOfTile = 0;
    l.SetLocationName();
    EXPECT_EQ(l.locationName, "before") << "no kind: unchanged";
    l.typeOfTile = 99;
    l.SetLocationName();
    EXPECT_EQ(l.locationName, "before");
    l.typeOfTile = 11;
    l.campName = "Others";
    l.SetLocationName();
    EXPECT_EQ(l.locationName, "Others");
    // campName still holds "Others" here, so "Farm" shows that kind 12 ignores it, while kind 11
    // above takes it as its name.
    l.typeOfTile = 12;
    l.SetLocationName();
    EXPECT_EQ(l.locationName, "Farm");
}

TEST(LocationKinds, AReloadRunsTheSetterOfTheStoredKind)
{
    // 0 and 14 lie just outside the kinds 1 to 13: they must draw nothing and keep their stored
    // number.
    for (int kind = 0; kind <= 14; ++kind) {
        SCOPED_TRACE(kind);
        SiteWorld w;
        Location& l = w.New();
        l.typeOfTile = kind;
        l.SetTypeOfLocation();
        EXPECT_EQ(l.typeOfTile, kind);
        // Kinds 10 and 12 show the camp and the farm in place of a tile, and kind 11 shows none of
        // the three.
        const bool drawnTile = (kind >= 1 && kind <= 9) || kind == 13;
        EXPECT_EQ(l.tileObject.visible, drawnTile);
        EXPECT_EQ(l.campObject.shown, kind == 10);
        EXPECT_EQ(l.farm.visible, kind == 12);
    }
}

TEST(LocationHover, TheBarShowsTheSearchedShare)
{
    SiteWorld w;
    w.generator.locationInfoBarSprite = 300;
    Location& town = w.New({2, 0});
    town.SetTown();
    town.locationAreaExplored = 25.0f;
    town.SetLocationUIinformation();
    EXPECT_TRUE(town.InfoExploredBack.visible);
    EXPECT_TRUE(town.InfoExploredFill.visible);
    EXPECT_EQ(town.InfoExploredFill.sprite, 300);
    // The explored area is a percentage: 25 makes the fill a quarter as wide as its back.
    EXPECT_FLOAT_EQ(town.InfoExploredFill.transform.scale.x, town.InfoExploredBack.transform.scale.x * 0.25f);
    // The bar sits above its cell, drawn over the fog.
    EXPECT_GT(town.InfoBar.transform.position.y, w.Cell({2, 0}).position.y);
    EXPECT_EQ(town.InfoBar.layer, SortingLayer::overlay);

    // A location of no kind shows the bar as it was.
    Location& blank = w.New({0, 2});
    blank.InfoText.text = "old";
    blank.SetLocationUIinformation();
    EXPECT_TRUE(blank.IsLocationUIinformationShown());
    EXPECT_EQ(blank.InfoText.text, "old");
}

TEST(LocationHover, RevealedSitesShowTheirBarWhileThePointerRests)
{
    SiteWorld w;
    Location& town = w.New({1, 1});
    town.SetTown();
    // New only places the location; the cell's own flag is set here by hand.
    w.Cell({1, 1}).HasLocation = true;
    WalkableCell& cell = w.Cell({1, 1});
    cell.fogHex.OnDisable();
    cell.OnPointerEnter();
    cell.OnPointerOver();
    EXPECT_TRUE(town.IsLocationUIinformationShown());
    cell.OnPointerExit();
    EXPECT_FALSE(town.IsLocationUIinformationShown());
}
