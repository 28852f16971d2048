/*
 * Maps asset kinds to their catalog spelling and back through one table, so both directions agree;
 * a new kind needs a row here.
 */
#include "engine/Assets/AssetKind.h"

#include <array>
#include <utility>

namespace Engine
{
namespace
{
constexpr std::array<std::pair<AssetKind, std::string_view>, 6> Names{{
    {AssetKind::Template, "template"},
    {AssetKind::Sprite, "sprite"},
    {AssetKind::Configuration, "configuration"},
    {AssetKind::Animator, "animator"},
    {AssetKind::AnimationClip, "clip"},
    {AssetKind::Audio, "audio"},
}};
}  // namespace

std::string_view AssetKindName(AssetKind kind)
{
    for (const auto& [k, name] : Names)
        if (k == kind) return name;
    // Reached only by a value without a row in the table.
    return "unknown";
}

std::optional<AssetKind> ParseAssetKind(std::string_view name)
{
    // The match is exact, so "Sprite" with a capital gives nullopt.
    for (const auto& [k, n] : Names)
        if (n == name) return k;
    return std::nullopt;
}
}  // namespace Engine
