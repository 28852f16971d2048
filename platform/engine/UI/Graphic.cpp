/*
 * Finds the rectangle and canvas a graphic belongs to and works out its final colour: the canvas
 * groups scale its alpha, then a pressed button on the same object tints the result.
 */
#include "engine/UI/Graphic.h"

#include "engine/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace Engine
{
RectTransform* Graphic::rectTransform() const
{
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const
{
    // A disabled canvas is passed over and the search goes on upwards.
    for (const GameObject* go = gameObject(); go != nullptr; go = go->ParentObject())
        for (Canvas* c : go->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

float Graphic::EffectiveAlpha() const
{
    return _color.a * CanvasGroup::GroupAlpha(gameObject());
}

Color Graphic::DrawnColor() const
{
    Color c = _color;
    c.a = EffectiveAlpha();
    if (const Button* button = GetComponent<Button>(); button != nullptr && button->isPressed())
    {
        // The tint scales alpha too: an effective alpha of 0.5 with a tint alpha of 0.8 draws at
        // 0.4.
        const Color tint = button->pressedTint();
        c = Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
    }
    return c;
}
}  // namespace Engine
