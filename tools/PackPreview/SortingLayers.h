#pragma once

#include <string>
#include <vector>

#include "engine/Rendering/SortingLayer.h"

namespace Tools
{
/// The game's sorting layers, back to front, as the templates name them (the view systems add "ItemDrops"
/// and "ItemTwins"). The game's start-up must set the same table.
inline const std::vector<std::string>& SortingLayers()
{
    static const std::vector<std::string> layers = {"Background", "Default",       "Backpack",  "Units",
                                                    "Items",      "BackpackFront", "ItemDrops", "Projectiles",
                                                    "Effects",    "ItemTwins"};
    return layers;
}
}  // namespace Tools
