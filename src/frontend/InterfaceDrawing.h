#pragma once
// Drawing a scene's interface: the renderer's fonts measure the texts from the first
// frame on, the canvases follow the drawing surface's size, then the widgets are drawn.

class Renderer;
class SpriteAtlas;
class UiSystem;

// `metricsInstalled` is the scene's flag: set once the fonts measure the interface.
void DrawInterface(Renderer& renderer, const SpriteAtlas& atlas, UiSystem& ui, bool& metricsInstalled);
