#pragma once

#include <cstdint>
#include <vector>

namespace Engine
{
class AnimationClip;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class SpriteRenderer;
class Transform;

/// Where one clip's curves and sprite tracks land under one root object: the objects their paths name and
/// the components they write. Found when first asked and kept while the root's tree stands (see
/// GameObject::treeChanges), so a player that samples its clip every frame searches its object's tree only
/// after objects, components, parents, names or activity changed in it.
class AnimationBinding
{
public:
    /// What a curve or a track writes: the object its path names (nullptr: none) and the component the
    /// property goes to (those a property does not use stay empty). Small, as a player reads the targets
    /// of every curve in every step.
    struct Target
    {
        GameObject* object = nullptr;
        Transform* transform = nullptr;  ///< the object's, read without reading the object
        SpriteRenderer* sprite = nullptr;
        /// The one a property uses, without a sprite: a colour curve's graphic, a track's image, an alpha
        /// curve's group.
        union
        {
            Graphic* graphic = nullptr;
            Image* image;
            CanvasGroup* group;
        };
    };

    /// The targets of clip under root, found again when either or the scene changed since the last call.
    void Bind(const AnimationClip& clip, GameObject& root);

    /// Room for clips of up to this many curves and tracks.
    void Reserve(std::size_t curves, std::size_t tracks);

    const std::vector<Target>& curves() const { return _curves; }
    const std::vector<Target>& tracks() const { return _tracks; }

    /// Searches root's tree for the targets of one curve or track of clip.
    static Target CurveTarget(const AnimationClip& clip, std::size_t curve, GameObject& root);
    static Target TrackTarget(const AnimationClip& clip, std::size_t track, GameObject& root);

private:
    const AnimationClip* _clip = nullptr;
    const GameObject* _root = nullptr;
    std::uint64_t _boundAt = 0;
    std::vector<Target> _curves;
    std::vector<Target> _tracks;
};
}  // namespace Engine
