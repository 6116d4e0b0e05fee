#pragma once
// A scene to look at the drawing layer: a hexagonal map of grass tiles with outlines,
// trees, a survivor group facing zombies, drifting fog, and a title in three scripts. The
// camera pans with the arrows or WASD and zooms with +/- or the wheel; Escape quits.

#include "platform/ArtGenerator.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

#include <cstdint>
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
    const ArtSprites& Art() const { return art; }

private:
    void AddRows(int firstRow, int lastRow);
    void AddTrees(Vec2 cellCentre, std::uint32_t cellHash);
    void AddFigures();

    ArtSprites art;
    bool artReady = false;
    Camera camera;
    std::vector<Sprite> sprites;
    std::size_t firstFog = 0;           // fog sprites run from here to the end
    std::vector<Vec2> fogHome;          // where each fog cloud drifts around
    DrawList drawList;
    int nextRow = -(kHexSide - 1);      // the next map row Load adds
    TagRegistry* tags = nullptr;        // where the camera is registered, while it is
};
