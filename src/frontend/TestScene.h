#pragma once
// A scene to look at the drawing layer: a hexagonal map of grass tiles with outlines,
// trees, a survivor group facing zombies, a scout hopping round a campfire, drifting fog,
// and a title in three scripts. The
// camera pans with the arrows or WASD and zooms with +/- or the wheel; Escape quits.

#include "frontend/TestSceneInterface.h"
#include "art/ArtGenerator.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/HexGrid.h"
#include "platform/HexLayout.h"
#include "platform/Particles.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TestScene final : public Scene {
public:
    // Cells on each side of the hexagon.
    static constexpr int kHexSide = 25;
    // The label in the title band.
    static constexpr const char* kTitle = "<color=#E0C050>Hexodus</color> — Выжившие — 生存者";

    float Load(FrameContext& ctx) override;
    void Start(FrameContext& ctx) override;
    void Update(FrameContext& ctx) override;
    void Draw(DrawContext& draw) override;
    void OnDestroy() override;

    const Camera& MainCamera() const { return camera; }
    std::span<const Sprite> Sprites() const { return sprites; }
    const Sprite& Scout() const { return scout; }
    const ParticleEmitter& Campfire() const { return campfire; }
    const ArtSprites& Art() const { return art; }
    // The interface over the map; null before Start.
    TestSceneInterface* Interface() const { return hud.get(); }

private:
    void AddRows(int firstRow, int lastRow);
    void AddTrees(Vec2 cellCentre, std::uint32_t cellHash);
    void AddFigures();
    Routine ScoutRoutine();
    static ParticleSettings CampfireSettings();

    ArtSprites art;
    bool artReady = false;
    Camera camera;
    std::vector<Sprite> sprites;
    std::size_t firstFog = 0;           // fog sprites run from here to the end
    std::vector<Vec2> fogHome;          // where each fog cloud drifts around
    DrawList drawList;
    int nextRow = -(kHexSide - 1);      // the next map row Load adds
    HexGrid grid{kHexSide};
    int nextCell = 0;                   // the next cell of the grid's list Load adds
    Sprite scout;                       // kept out of `sprites`: growing a vector drops tweens
    ParticleEmitter campfire{CampfireSettings()};
    std::vector<Sprite> fireSprites;
    SeededRandom effectsRandom{7};      // effects draw apart from any rule's random source
    TweenService tweens;
    RoutineRunner routines;
    TagRegistry* tags = nullptr;        // where the camera is registered, while it is
    std::unique_ptr<TestSceneInterface> hud;
};
