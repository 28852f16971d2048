#include "engine/Rendering/Renderer.h"

#include <algorithm>
#include <set>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Rendering/SortingLayer.h"

namespace Engine
{
namespace
{
std::vector<Renderer*>& Registry()
{
    static std::vector<Renderer*> renderers;
    return renderers;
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
    static std::set<std::string> reported;
    if (reported.insert(_sortingLayerName).second)
        Debug::LogError("Renderer: no sorting layer named \"" + _sortingLayerName + "\" (on " +
                        (gameObject() != nullptr ? gameObject()->name() : std::string("?")) +
                        "); drawing it on \"Default\"");
    return SortingLayer::GetLayerValueFromName(SortingLayer::DefaultName);
}

void Renderer::OnEnable()
{
    auto& renderers = Registry();
    if (std::find(renderers.begin(), renderers.end(), this) == renderers.end()) renderers.push_back(this);
}

void Renderer::OnDisable()
{
    auto& renderers = Registry();
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}
}  // namespace Engine
