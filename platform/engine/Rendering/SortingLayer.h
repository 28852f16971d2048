#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
/// The table of sorting layers, back to front: a renderer on a later layer is drawn over every renderer on
/// an earlier one, whatever their orders in layer. "Default" is always in the table (first unless placed).
/// Each Runtime starts with {"Default"}.
class SortingLayer
{
public:
    static constexpr const char* DefaultName = "Default";

    /// Replaces the table (back to front). Empty and repeated names are dropped; "Default" is put first when
    /// missing.
    static void SetLayers(const std::vector<std::string>& namesBackToFront);
    static const std::vector<std::string>& layers();
    /// Position of the layer in the table, or -1 when there is no such layer.
    static int GetLayerValueFromName(std::string_view name);
};
}  // namespace Engine
