#pragma once

#include <memory>

#include "engine/Rendering/Color.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/Sprite.h"

namespace Engine
{
/// Draws a sprite at its transform: the sprite's pivot at the transform's world position, its natural world
/// size (Sprite::size) scaled, rotated and mirrored by the transform chain, tinted by color.
class SpriteRenderer final : public Renderer
{
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    /// nullptr draws nothing.
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Mirror the image within its rectangle.
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void AppendDraws(DrawList& list, const Camera& camera) const override;

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
};
}  // namespace Engine
