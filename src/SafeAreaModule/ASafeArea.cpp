/*
 * Works out one inset per side from the screen's safe area and leaves applying them to the derived
 * class. Awake finds the root canvas and its change detector; OnEnable subscribes to the detector
 * and lays out at once. Later canvas changes only set m_isDirty, which Update turns into a layout.
 */
#include "SafeAreaModule/ASafeArea.h"

#include <algorithm>

#include "SafeAreaModule/CanvasChangeDetector.h"
#include "SafeAreaModule/Utils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace Orvane::SafeArea
{
namespace
{
// With a minimum of 20 and 5 added, a safe-area inset of 44 gives 49 and one of 0 gives 25. A side
// that does not follow ignores both margins.
float Inset(bool follows, float safeArea, float minimum, float added)
{
    return follows ? std::max(safeArea, minimum) + added : 0.0f;
}
}  // namespace

// The canvas, detector and handler id keep their defaults, so the copy does not hold the id of the
// original's subscription.
ASafeArea::ASafeArea(const ASafeArea& other)
    : Component(other),
      m_hasLeftSafeArea(other.m_hasLeftSafeArea),
      m_minLeftMargin(other.m_minLeftMargin),
      m_addLeftMargin(other.m_addLeftMargin),
      m_hasRightSafeArea(other.m_hasRightSafeArea),
      m_minRightMargin(other.m_minRightMargin),
      m_addRightMargin(other.m_addRightMargin),
      m_hasBottomSafeArea(other.m_hasBottomSafeArea),
      m_minBottomMargin(other.m_minBottomMargin),
      m_addBottomMargin(other.m_addBottomMargin),
      m_hasTopSafeArea(other.m_hasTopSafeArea),
      m_minTopMargin(other.m_minTopMargin),
      m_addTopMargin(other.m_addTopMargin)
{
}

void ASafeArea::Awake()
{
    m_rectTransform = GetComponent<Engine::RectTransform>();
    if (FindRootCanvas())
    {
        m_isDirty = true;
    }
}

void ASafeArea::OnEnable()
{
    // Without a canvas there is nothing to measure or listen to; Update calls this method again
    // once it finds one.
    if (m_rootCanvas.Get() == nullptr)
    {
        return;
    }
    Subscribe();
    // Prepare comes before UpdateLayout so that UpdateAnchors works on a rectangle whose anchors
    // are already in place.
    Prepare();
    UpdateLayoutTracker();
    UpdateLayout();
}

void ASafeArea::OnDisable()
{
    if (m_rootCanvas.Get() == nullptr)
    {
        return;
    }
    Unsubscribe();
    m_tracker.Clear();
}

void ASafeArea::Update()
{
    if (m_isDirty)
    {
        UpdateLayout();
        m_isDirty = false;
    }
    // On success OnEnable carries out the steps it skipped earlier, and the flag asks for one more
    // layout in the following Update.
    if (m_rootCanvas.Get() == nullptr && FindRootCanvas())
    {
        m_isDirty = true;
        OnEnable();
    }
}

void ASafeArea::CalculateOffsets()
{
    // Both the canvas and the transform are dereferenced here, so a caller must check for the
    // canvas first, as UpdateLayout does.
    const SafeAreaOffsets safeArea = Utils::GetScaledSafeAreaOffsets(*m_rootCanvas.Get(), *transform());
    const SafeAreaOffsets offsets(
        Inset(m_hasLeftSafeArea, safeArea.left, m_minLeftMargin, m_addLeftMargin),
        Inset(m_hasRightSafeArea, safeArea.right, m_minRightMargin, m_addRightMargin),
        Inset(m_hasBottomSafeArea, safeArea.bottom, m_minBottomMargin, m_addBottomMargin),
        Inset(m_hasTopSafeArea, safeArea.top, m_minTopMargin, m_addTopMargin));
    // A degenerate scale gives insets that are not numbers; the last good layout stays.
    if (offsets.IsValid())
    {
        m_offset = offsets;
    }
}

void ASafeArea::UpdateLayout()
{
    if (!isActiveAndEnabled() || m_rootCanvas.Get() == nullptr || m_rectTransform == nullptr)
    {
        return;
    }
    CalculateOffsets();
    UpdateAnchors();
}

bool ASafeArea::FindRootCanvas()
{
    Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>(true);
    m_rootCanvas = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    if (m_rootCanvas.Get() == nullptr)
    {
        return false;
    }
    changeDetector = CanvasChangeDetector::GetDetector(m_rootCanvas.Get());
    return true;
}

void ASafeArea::Subscribe()
{
    Unsubscribe();
    if (CanvasChangeDetector* detector = changeDetector.Get(); detector != nullptr)
    {
        // The handler only sets a flag, so several changes before the next Update cost a single
        // layout. It captures this, hence the id is kept for removal in OnDisable.
        m_changeHandler = detector->OnChanged.Add([this] { SetDirty(); });
    }
}

void ASafeArea::Unsubscribe()
{
    // An id of 0 stands for no registration, so a repeated call removes nothing.
    if (CanvasChangeDetector* detector = changeDetector.Get(); detector != nullptr && m_changeHandler != 0)
    {
        detector->OnChanged.Remove(m_changeHandler);
    }
    m_changeHandler = 0;
}
}  // namespace Orvane::SafeArea
