/*
 * Keeps the fill amount in range and adds the image to the draw list as one screen quad, unless
 * nothing of it would show.
 */
#include "engine/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Rendering/DrawList.h"
#include "engine/UI/RectTransform.h"

namespace Engine
{
void Image::SetFillAmount(float amount)
{
    // Tested apart because the comparisons in std::clamp are false for NaN and would let it
    // through.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::AppendDraws(DrawList& list)
{
    const Color c = DrawnColor();
    if (c.a <= 0.0f || _fillAmount <= 0.0f) return;
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    list.AddScreenQuad(rect->GetScreenCorners(), _sprite.get(), c, _fillAmount, this);
}
}  // namespace Engine
