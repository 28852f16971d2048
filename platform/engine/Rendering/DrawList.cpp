/*
 * Turns the scene into a flat list of draw commands in output pixels. Build lets renderers and
 * world canvases add commands to _world with a sort key each, sorts the keys and copies the
 * commands out in that order, then appends the screen canvases directly. Renderers and graphics
 * call back into the Add methods, which convert corners through MakeQuad and drop what cannot be
 * seen. _canvasKey decides whether a UI command joins the world sort or goes straight to the end
 * of the list.
 */
#include "engine/Rendering/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Screen.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Text.h"

namespace Engine
{
namespace
{
constexpr float RadiansToDegrees = 180.0f / 3.14159265358979f;

void SetColor(DrawCommand& c, Color color)
{
    c.r = Color::ToByte(color.r);
    c.g = Color::ToByte(color.g);
    c.b = Color::ToByte(color.b);
    c.a = Color::ToByte(color.a);
}

// Equal keys compare false both ways, which leaves their order to the stable sort in Build.
bool Before(const DrawList::SortKey& a, const DrawList::SortKey& b)
{
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther from the camera first
    return a.sequence < b.sequence;
}
}  // namespace

void DrawList::Build()
{
    _commands.clear();
    _world.clear();
    _keys.clear();
    _screenWidth = static_cast<float>(Screen::width());
    _screenHeight = static_cast<float>(Screen::height());

    const Camera* camera = Camera::main();
    _clearColor = camera != nullptr ? camera->backgroundColor() : Color::black();
    // Without a camera no renderer is asked for draws, but the screen canvases below still are.
    if (camera != nullptr)
        for (const Renderer* renderer : Renderer::active()) renderer->AppendDraws(*this, *camera);
    for (Canvas* canvas : Canvas::WorldRootCanvases())
    {
        if (canvas->placementCamera() == nullptr) continue;
        int layer = SortingLayer::GetLayerValueFromName(canvas->sortingLayerName());
        // A negative value means the name gave no usable layer, so the canvas falls back to the
        // default one.
        if (layer < 0) layer = SortingLayer::GetLayerValueFromName(SortingLayer::DefaultName);
        // Equal keys keep the order they were added in, which is the canvas's hierarchy order.
        const SortKey key{layer, canvas->sortingOrder(), canvas->transform()->position().z,
                          canvas->GetInstanceID()};
        // Points at a local of this loop pass, so it must be reset before the pass ends; left set,
        // it would also send the screen canvases' commands into _world after the sort.
        _canvasKey = &key;
        _graphics.clear();
        canvas->CollectGraphics(_graphics);
        for (Graphic* graphic : _graphics) graphic->AppendDraws(*this);
        _canvasKey = nullptr;
    }
    // Stability matters because all graphics of a world canvas, and all particles of one system,
    // share a key.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const auto& a, const auto& b) { return Before(a.first, b.first); });
    // Only keys and indices were sorted; each command is copied once, into its final place.
    for (const auto& [key, index] : _keys) _commands.push_back(_world[index]);
    // Must be read before the UI commands are appended.
    _worldCount = _commands.size();

    for (Canvas* canvas : Canvas::SortedRootCanvases())
    {
        canvas->PlaceRoot();
        _graphics.clear();
        canvas->CollectGraphics(_graphics);
        for (Graphic* graphic : _graphics) graphic->AppendDraws(*this);
    }
}

bool DrawList::MakeQuad(std::array<Vector2, 4> corners, DrawCommand& out) const
{
    float xMin = corners[0].x, xMax = xMin, yMin = corners[0].y, yMax = yMin;
    for (Vector2& c : corners)
    {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
        // The bounds above use the y-up value, so the flip comes last in the loop. The corners are
        // a by-value copy, so the caller's stay as they were.
        c.y = _screenHeight - c.y;  // to rows from the top
    }
    if (xMax < 0.0f || yMax < 0.0f || xMin > _screenWidth || yMin > _screenHeight) return false;

    const Vector2 bl = corners[0], tl = corners[1], tr = corners[2], br = corners[3];
    Vector2 bottom = br - bl;
    const Vector2 up = tl - bl;
    // With rows counted downwards an unmirrored quad turns clockwise from its bottom edge to its up edge.
    const bool mirrored = bottom.x * up.y - bottom.y * up.x > 0.0f;
    if (mirrored)
    {
        // A quad with negative x scale has its bottom edge pointing left, which alone would read
        // as a turn of 180 degrees. Reversing the edge and toggling the flip gives angle 0 and a
        // mirrored image instead. Toggling, not setting, lets a flip already asked for cancel out.
        out.flipHorizontal = !out.flipHorizontal;
        bottom = -bottom;
    }
    out.width = bottom.magnitude();
    out.height = up.magnitude();
    const Vector2 centre = (bl + tr) * 0.5f;
    out.x = centre.x - out.width * 0.5f;
    out.y = centre.y - out.height * 0.5f;
    // With y down, a positive atan2 is clockwise, as DrawCommand::angle expects. An edge pointing
    // straight up the screen gives -90.
    out.angle = out.width > 0.0f ? std::atan2(bottom.y, bottom.x) * RadiansToDegrees : 0.0f;
    // A quad without area is reported as not drawable.
    return out.width > 0.0f && out.height > 0.0f;
}

void DrawList::AddWorldQuad(const Camera& camera, const Transform::Matrix& m, Vector2 localMin, Vector2 size,
                            const Sprite* sprite, Color color, bool flipX, bool flipY, const SortKey& key,
                            const Object* source)
{
    auto toScreen = [&](float x, float y)
    {
        const Vector3 world(m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty, m.z);
        return Vector2(camera.WorldToScreenPoint(world));
    };
    const float x0 = localMin.x, y0 = localMin.y, x1 = localMin.x + size.x, y1 = localMin.y + size.y;
    DrawCommand c;
    c.sprite = sprite;
    c.flipHorizontal = flipX;
    c.flipVertical = flipY;
    c.source = source;
    SetColor(c, color);
    if (!MakeQuad({toScreen(x0, y0), toScreen(x0, y1), toScreen(x1, y1), toScreen(x1, y0)}, c)) return;
    // The key goes in first, so the size of _world is the index the command is about to take.
    _keys.emplace_back(key, static_cast<std::uint32_t>(_world.size()));
    _world.push_back(c);
}

void DrawList::AddWorldParticle(const Camera& camera, Vector3 position, float size, float rotationDegrees,
                                const Sprite* sprite, Color color, const SortKey& key, const Object* source)
{
    const Vector3 centre = camera.WorldToScreenPoint(position);
    const float side = size * camera.pixelsPerUnit();
    DrawCommand c;
    c.sprite = sprite;
    c.source = source;
    c.particle = true;
    SetColor(c, color);
    c.width = side;
    c.height = side;
    c.x = centre.x - side * 0.5f;
    c.y = _screenHeight - centre.y - side * 0.5f;
    // World rotation is counter-clockwise, the command's angle clockwise.
    c.angle = -rotationDegrees;
    if (c.x > _screenWidth || c.y > _screenHeight || c.x + side < 0.0f || c.y + side < 0.0f || side <= 0.0f)
        return;
    _keys.emplace_back(key, static_cast<std::uint32_t>(_world.size()));
    _world.push_back(c);
}

void DrawList::AddScreenQuad(const std::array<Vector2, 4>& corners, const Sprite* sprite, Color color,
                             float fill, const Object* source)
{
    std::array<Vector2, 4> q = corners;
    if (fill < 1.0f)
    {
        // Moves only the right-hand corners: a bar 200 pixels wide at fill 0.25 ends 50 pixels
        // from its left edge. At fill 0 it has no width and MakeQuad drops it.
        q[3] = q[0] + (corners[3] - corners[0]) * fill;
        q[2] = q[1] + (corners[2] - corners[1]) * fill;
    }
    DrawCommand c;
    c.sprite = sprite;
    c.source = source;
    c.sourceWidthFraction = fill;
    SetColor(c, color);
    if (MakeQuad(q, c)) AddUi(c);
}

void DrawList::AddUi(const DrawCommand& command)
{
    if (_canvasKey == nullptr)
    {
        _commands.push_back(command);
        return;
    }
    _keys.emplace_back(*_canvasKey, static_cast<std::uint32_t>(_world.size()));
    _world.push_back(command);
}

void DrawList::AddText(const std::array<Vector2, 4>& corners, float localWidth, const Text* text, Color color)
{
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = text;
    c.source = text;
    SetColor(c, color);
    if (!MakeQuad(corners, c)) return;
    // A label 400 canvas units wide that covers 600 pixels gets scale 1.5. The width is read after
    // MakeQuad has set it.
    c.textScale = localWidth > 0.0f ? c.width / localWidth : 1.0f;
    AddUi(c);
}
}  // namespace Engine
