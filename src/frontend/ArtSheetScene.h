#pragma once
// A scene to look at the generated art, one sheet per page:
//   1 a road map: auto-tiled roads with cracks, places, cars, a survivor group and a horde
//   2 the forty survivors as jointed figures, each holding one of the weapons ready
//   3 the mutant kinds, the marks around figures and the cars in their three conditions
//   4 portraits, item icons and the places' information icons
//   5 effect animations frame by frame, the places on their hexes and the encampment
//     growing from tents to a walled, powered camp
// Keys 1-5 pick a page, Tab the next; arrows or WASD pan, + / - zoom, Escape quits.
// Registered as "artSheet" (page 1) and "artSheet2" .. "artSheet5", so a screenshot run
// can show any page.

#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "art/CampArt.h"
#include "art/GameArt.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <array>
#include <vector>

class ArtSheetScene final : public Scene {
public:
    static constexpr int kPages = 5;

    // `firstPage` counts from 1; out-of-range pages start on page 1.
    explicit ArtSheetScene(int firstPage);

    float Load(FrameContext& ctx) override;
    void Start(FrameContext& ctx) override;
    void Update(FrameContext& ctx) override;
    void Draw(DrawContext& draw) override;
    void OnDestroy() override;

    int Page() const { return page; }
    std::size_t SpriteCount(int pageIndex) const { return pages[pageIndex].sprites.size(); }

private:
    struct Sheet {
        std::vector<Sprite> sprites;
        Vec2 centre;
        float orthographicSize = 5;
        const char* title = "";
    };

    void BuildRoadMap(Sheet& s) const;
    void BuildSurvivors(Sheet& s) const;
    void BuildMutants(Sheet& s) const;
    void BuildInterface(Sheet& s) const;
    void BuildEffects(Sheet& s) const;
    void BuildCamp(Sheet& s) const;   // appended to the effects page
    void ShowPage(int index);

    GameArtSprites art;
    CampSprites camp;
    std::array<Sheet, kPages> pages;
    int page = 0;
    bool painted = false;   // the art is registered (Load's first step)
    bool built = false;     // the sheets are laid out (its second)
    Camera camera;
    DrawList drawList;
    TagRegistry* tags = nullptr;
};
