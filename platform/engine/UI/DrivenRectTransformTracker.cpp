/*
 * Marks rectangle properties as driven and remembers each mark, so that Clear can take back just
 * those flags.
 */
#include "engine/UI/DrivenRectTransformTracker.h"

#include "engine/UI/RectTransform.h"

namespace Engine
{
void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect,
                                     DrivenTransformProperties properties)
{
    if (rect == nullptr) return;
    rect->SetDriven(driver, rect->drivenProperties() | properties);
    _entries.push_back({ObjectRef<RectTransform>(rect), properties});
}

void DrivenRectTransformTracker::Clear()
{
    for (const Entry& entry : _entries)
    {
        RectTransform* rect = entry.rect.Get();
        if (rect == nullptr) continue;
        const DrivenTransformProperties left = rect->drivenProperties() & ~entry.properties;
        // Flags this entry did not add stay marked under the current driver; the driver is dropped
        // only once no flag is left.
        rect->SetDriven(left == DrivenTransformProperties::None ? nullptr : rect->drivenBy(), left);
    }
    _entries.clear();
}
}  // namespace Engine
