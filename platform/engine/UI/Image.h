#pragma once

#include <memory>

#include "engine/Rendering/Sprite.h"
#include "engine/UI/Graphic.h"

namespace Engine
{
/// A sprite (or, without one, a plain colour) stretched over the RectTransform. fillAmount shows only a
/// left part of it, as bars do: 1 the whole image, 0.25 its left quarter, 0 nothing.
class Image final : public Graphic
{
public:
    Image() = default;
    Image(const Image& other) = default;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    float fillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1]; not-a-number (an empty bar's 0 / 0) counts as 0.
    void SetFillAmount(float amount);

    void AppendDraws(DrawList& list) override;

private:
    std::shared_ptr<Sprite> _sprite;
    float _fillAmount = 1.0f;
};
}  // namespace Engine
