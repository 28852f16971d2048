/*
 * Polls the canvas object's size, scale and position and the screen's orientation in each Update,
 * and raises OnChanged when one differs enough from the stored values. Safe areas under the same
 * root canvas share the detector that GetDetector finds or adds.
 */
#include "SafeAreaModule/CanvasChangeDetector.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Rendering/Screen.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace Orvane::SafeArea
{
CanvasChangeDetector* CanvasChangeDetector::GetDetector(Engine::Canvas* canvas)
{
    if (canvas == nullptr || canvas->gameObject() == nullptr)
    {
        return nullptr;
    }
    Engine::GameObject* object = canvas->gameObject();
    if (auto* detector = object->GetComponent<CanvasChangeDetector>(); detector != nullptr)
    {
        return detector;
    }
    return object->AddComponent<CanvasChangeDetector>();
}

bool CanvasChangeDetector::HasDifference(float a, float b)
{
    // A move from 100 to 100.9 is ignored, while 100 to 101 counts.
    return std::fabs(a - b) >= 1.0f;
}

bool CanvasChangeDetector::HasDifference(Engine::Vector2 a, Engine::Vector2 b)
{
    return HasDifference(a.x, b.x) || HasDifference(a.y, b.y);
}

bool CanvasChangeDetector::HasDifference(Engine::Vector3 a, Engine::Vector3 b)
{
    return HasDifference(a.x, b.x) || HasDifference(a.y, b.y) || HasDifference(a.z, b.z);
}

bool CanvasChangeDetector::HasDifference(std::optional<Engine::ScreenOrientation> previous,
                                         Engine::ScreenOrientation current)
{
    // The empty optional makes the first Update report a change even when every other value equals
    // its default.
    return !previous.has_value() || *previous != current;
}

void CanvasChangeDetector::Awake()
{
    m_rectTransform = GetComponent<Engine::RectTransform>();
}

void CanvasChangeDetector::Update()
{
    const Engine::ScreenOrientation orientation = Engine::Screen::orientation();
    // Without a RectTransform the size stays at the default vector, the same as the stored one, so
    // it adds no changes.
    const Engine::Vector2 size =
        m_rectTransform != nullptr ? m_rectTransform->sizeDelta() : Engine::Vector2();
    const Engine::Vector3 scale = transform()->localScale();
    const Engine::Vector3 position = transform()->localPosition();

    const bool changed = HasDifference(size, m_previousCanvasSize) ||
                         HasDifference(scale, m_previousCanvasScale) ||
                         HasDifference(position, m_previousCanvasPosition) ||
                         HasDifference(m_previousScreenOrientation, orientation);
    if (!changed)
    {
        return;
    }
    OnChanged.Invoke();
    // All four values are stored together, and only after a raise. Slow drift therefore adds up: a
    // position moving 0.4 per frame is reported in the third frame, at 1.2.
    m_previousCanvasSize = size;
    m_previousCanvasScale = scale;
    m_previousCanvasPosition = position;
    m_previousScreenOrientation = orientation;
}
}  // namespace Orvane::SafeArea
