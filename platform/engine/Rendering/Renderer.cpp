/*
 * Keeps the list of enabled renderers and turns a sorting layer's name into its position. OnEnable
 * and OnDisable maintain the list, which is held through the Runtime together with the names
 * already reported.
 */
#include "engine/Rendering/Renderer.h"

#include <algorithm>
#include <set>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Rendering/SortingLayer.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
struct Renderers
{
    std::vector<Renderer*> active;
    /// Layer names already reported missing.
    std::set<std::string> unknownLayers;
};

std::vector<Renderer*>& Registry()
{
    return Runtime::Owned<Renderers>().active;
}
}  // namespace

const std::vector<Renderer*>& Renderer::active()
{
    return Registry();
}

int Renderer::sortingLayerValue() const
{
    const int value = SortingLayer::GetLayerValueFromName(_sortingLayerName);
    if (value >= 0) return value;
    // insert reports true only for a name not yet in the set, so a lookup repeated every frame
    // logs once.
    if (Runtime::Owned<Renderers>().unknownLayers.insert(_sortingLayerName).second)
        Debug::LogError("Renderer: no sorting layer named \"" + _sortingLayerName + "\" (on " +
                        (gameObject() != nullptr ? gameObject()->name() : std::string("?")) +
                        "); drawing it on \"Default\"");
    return SortingLayer::GetLayerValueFromName(SortingLayer::DefaultName);
}

void Renderer::OnEnable()
{
    auto& renderers = Registry();
    // The search keeps a renderer from being listed twice, and appending preserves the enabling
    // order.
    if (std::find(renderers.begin(), renderers.end(), this) == renderers.end()) renderers.push_back(this);
}

void Renderer::OnDisable()
{
    auto& renderers = Registry();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}
}  // namespace Engine
