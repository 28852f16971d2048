#pragma once

#include <string>
#include <vector>

namespace Feature::Implementations::Main
{
/// The game's sprite sorting layers, back to front, as the templates and the view systems name them.
/// Set once at start-up; a renderer on a layer not listed here is drawn on "Default" with a logged error.
inline const std::vector<std::string>& GameSortingLayers()
{
    static const std::vector<std::string> layers = {"Background", "Default",       "Backpack",  "Units",
                                                    "Items",      "BackpackFront", "ItemDrops", "Projectiles",
                                                    "Effects",    "ItemTwins"};
    return layers;
}
}  // namespace Feature::Implementations::Main
