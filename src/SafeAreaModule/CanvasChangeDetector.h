#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Rendering/ScreenOrientation.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Engine
{
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Orvane::SafeArea
{
/// Sits on a root canvas's object and raises OnChanged in the first frame and whenever the canvas's size,
/// scale or position has moved by a whole unit or more on some axis, or the screen has turned.
class CanvasChangeDetector final : public Engine::Component
{
public:
    CanvasChangeDetector() = default;
    /// A copy starts over: no listeners, nothing seen yet.
    CanvasChangeDetector(const CanvasChangeDetector& other) : Component(other) {}

    /// The canvas's detector, added to its object if it has none, so a canvas has at most one. nullptr for
    /// a null canvas.
    static CanvasChangeDetector* GetDetector(Engine::Canvas* canvas);

    Engine::Event<> OnChanged;

    /// True when some component differs by 1 or more.
    static bool HasDifference(float a, float b);
    static bool HasDifference(Engine::Vector2 a, Engine::Vector2 b);
    static bool HasDifference(Engine::Vector3 a, Engine::Vector3 b);
    /// True when nothing was seen yet or the orientation differs.
    static bool HasDifference(std::optional<Engine::ScreenOrientation> previous,
                              Engine::ScreenOrientation current);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::RectTransform* m_rectTransform = nullptr;
    Engine::Vector2 m_previousCanvasSize;
    Engine::Vector3 m_previousCanvasScale;
    Engine::Vector3 m_previousCanvasPosition;
    std::optional<Engine::ScreenOrientation> m_previousScreenOrientation;
};
}  // namespace Orvane::SafeArea
