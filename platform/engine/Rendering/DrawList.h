#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Rendering/Color.h"
#include "engine/Rendering/DrawCommand.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine
{
class Camera;
class Canvas;
class Graphic;

/// What a frame shows, in drawing order: the world as the main camera sees it (renderers sorted by sorting
/// layer, order in layer, then farther z first, then creation order), then the root canvases in their
/// drawing order (Canvas). Renderers of any kind build this list; they differ only in how they draw it.
/// Quads entirely off the screen are left out. Building reuses its storage, so a steady frame allocates
/// nothing once warmed up.
class DrawList
{
public:
    struct SortKey
    {
        int layer = 0;
        int order = 0;
        float z = 0.0f;
        std::uint64_t sequence = 0;
    };

    /// Rebuilds the list from the scene as it is now.
    void Build();

    const std::vector<DrawCommand>& commands() const { return _commands; }
    /// The main camera's background, black without a camera.
    Color clearColor() const { return _clearColor; }
    /// Commands of the world (the rest are UI).
    std::size_t worldCommandCount() const { return _worldCount; }

    /// A rectangle of the world: local rectangle (localMin, size) mapped by the object's localToWorld.
    void AddWorldQuad(const Camera& camera, const Transform::Matrix& localToWorld, Vector2 localMin,
                      Vector2 size, const Sprite* sprite, Color color, bool flipX, bool flipY,
                      const SortKey& key, const Object* source);
    /// An upright-or-spun square of side size (world units) centred at position.
    void AddWorldParticle(const Camera& camera, Vector3 position, float size, float rotationDegrees,
                          const Sprite* sprite, Color color, const SortKey& key, const Object* source);
    /// A UI rectangle by its screen corners (pixels, y up; bottom left, top left, top right, bottom right),
    /// showing the left fill fraction of it.
    void AddScreenQuad(const std::array<Vector2, 4>& corners, const Sprite* sprite, Color color, float fill,
                       const Object* source);
    /// A UI label in the rectangle of the given screen corners; localWidth is that rectangle's width in
    /// canvas units (so the font scales with the canvas).
    void AddText(const std::array<Vector2, 4>& corners, float localWidth, const Text* text, Color color);

private:
    bool MakeQuad(std::array<Vector2, 4> corners, DrawCommand& out) const;
    void AddUi(const DrawCommand& command);

    std::vector<DrawCommand> _commands;
    std::vector<DrawCommand> _world;
    std::vector<std::pair<SortKey, std::uint32_t>> _keys;
    std::vector<Graphic*> _graphics;
    /// Set while a world-space canvas adds its graphics: they join the world's sort with this key.
    const SortKey* _canvasKey = nullptr;
    Color _clearColor = Color::black();
    std::size_t _worldCount = 0;
    float _screenWidth = 0.0f;
    float _screenHeight = 0.0f;
};
}  // namespace Engine
