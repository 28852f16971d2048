#include "engine/UI/Graphic.h"

#include "engine/GameObject.h"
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
    for (const GameObject* go = gameObject(); go != nullptr; go = go->ParentObject())
        for (Canvas* c : go->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

float Graphic::EffectiveAlpha() const
{
    return _color.a * CanvasGroup::GroupAlpha(gameObject());
}
}  // namespace Engine
