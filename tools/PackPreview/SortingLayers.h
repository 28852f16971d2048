#pragma once

#include <string>
#include <vector>

#include "Feature.Main/GameSortingLayers.h"
#include "engine/Rendering/SortingLayer.h"

namespace Tools
{
/// The game's sorting layers, back to front: the previews draw with the same table as the game.
inline const std::vector<std::string>& SortingLayers()
{
    return Feature::Implementations::Main::GameSortingLayers();
}
}  // namespace Tools
