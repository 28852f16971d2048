/*
 * Ties the names used in templates to component classes, and each setting's name to the member it
 * fills.
 */
#include "SafeAreaModule/SafeAreaComponentTypes.h"

#include "SafeAreaModule/CanvasChangeDetector.h"
#include "SafeAreaModule/SafeAreaContainer.h"
#include "engine/Assets/ComponentRegistry.h"

namespace Orvane::SafeArea
{
void RegisterComponentTypes()
{
    using Engine::Field;
    // The strings are the keys that templates use, so a member can be renamed without touching
    // them, while a changed string no longer matches existing templates. The members are declared
    // in ASafeArea but registered through the concrete class, because the base is abstract.
    Engine::ComponentRegistry::Register<SafeAreaContainer>(
        "SafeAreaContainer", Field("hasLeftSafeArea", &SafeAreaContainer::m_hasLeftSafeArea),
        Field("minLeftMargin", &SafeAreaContainer::m_minLeftMargin),
        Field("addLeftMargin", &SafeAreaContainer::m_addLeftMargin),
        Field("hasRightSafeArea", &SafeAreaContainer::m_hasRightSafeArea),
        Field("minRightMargin", &SafeAreaContainer::m_minRightMargin),
        Field("addRightMargin", &SafeAreaContainer::m_addRightMargin),
        Field("hasBottomSafeArea", &SafeAreaContainer::m_hasBottomSafeArea),
        Field("minBottomMargin", &SafeAreaContainer::m_minBottomMargin),
        Field("addBottomMargin", &SafeAreaContainer::m_addBottomMargin),
        Field("hasTopSafeArea", &SafeAreaContainer::m_hasTopSafeArea),
        Field("minTopMargin", &SafeAreaContainer::m_minTopMargin),
        Field("addTopMargin", &SafeAreaContainer::m_addTopMargin));
    // No fields are listed, since its state is only listeners and values measured while running.
    Engine::ComponentRegistry::Register<CanvasChangeDetector>("CanvasChangeDetector");
}
}  // namespace Orvane::SafeArea
