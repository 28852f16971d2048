/*
 * Adds a label to the draw list, unless it is transparent, empty or without a RectTransform.
 */
#include "engine/UI/Text.h"

#include "engine/Rendering/DrawList.h"
#include "engine/UI/RectTransform.h"

namespace Engine
{
void Text::AppendDraws(DrawList& list)
{
    const Color c = DrawnColor();
    if (c.a <= 0.0f || _text.empty()) return;
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    // The width goes along in canvas units, while the corners are in screen pixels.
    const Rect local = rect->rect();
    list.AddText(rect->GetScreenCorners(), local.width, this, c);
}
}  // namespace Engine
