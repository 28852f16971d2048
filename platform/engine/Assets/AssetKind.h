#pragma once

#include <optional>
#include <string_view>

namespace Engine
{
/// What a catalog entry holds, and so how its file is read.
enum class AssetKind
{
    /// An object template (JSON tree of objects and components), loaded as a GameObject.
    Template = 0,
    /// An image (PNG or SVG), loaded as a Sprite.
    Sprite = 1,
    /// A configuration record (JSON), loaded as the type registered under the entry's type name.
    Configuration = 2,
    /// An animator controller (JSON), loaded as an AnimatorController.
    Animator = 3,
    /// An animation clip (JSON), loaded as an AnimationClip.
    AnimationClip = 4,
    /// A sound (Ogg Vorbis), loaded as an AudioClip.
    Audio = 5,
};

/// The catalog's spelling: "template", "sprite", "configuration", "animator", "clip", "audio".
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);
}  // namespace Engine
