/*
 * Supplies the layout steps that ASafeArea calls: anchors are stretched to the parent's corners on
 * enabling, then each layout moves the edges inwards by m_offset.
 */
#include "SafeAreaModule/SafeAreaContainer.h"

#include "engine/UI/DrivenTransformProperties.h"
#include "engine/UI/RectTransform.h"

namespace Orvane::SafeArea
{
void SafeAreaContainer::Prepare()
{
    if (m_rectTransform == nullptr)
    {
        return;
    }
    m_rectTransform->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
    m_rectTransform->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
}

void SafeAreaContainer::UpdateLayoutTracker()
{
    using Engine::DrivenTransformProperties;
    // Clearing first keeps repeated enabling from piling up entries.
    m_tracker.Clear();
    m_tracker.Add(this, m_rectTransform,
                  DrivenTransformProperties::SizeDelta | DrivenTransformProperties::AnchorMin |
                      DrivenTransformProperties::AnchorMax | DrivenTransformProperties::Rotation |
                      DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Pivot);
}

void SafeAreaContainer::UpdateAnchors()
{
    // Offsets count from the anchored corners, so the upper right one is negated: left 10, right
    // 20, bottom 5, top 44 give (10, 5) and (-20, -44).
    m_rectTransform->SetOffsetMin(Engine::Vector2(m_offset.left, m_offset.bottom));
    m_rectTransform->SetOffsetMax(Engine::Vector2(-m_offset.right, -m_offset.top));
    m_rectTransform->MarkLayoutForRebuild();
}
}  // namespace Orvane::SafeArea
