/*
 * Resolves the paths in a clip to objects below a root and picks the component that each curve or
 * sprite track writes. Bind stores the results by index, so entry i belongs to curve or track i of
 * the clip, and does nothing while clip, root and the tree's change count are the same. The two
 * static searches keep no state, so a clip can also be sampled without a binding.
 */
#include "engine/Animation/AnimationBinding.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"

namespace Engine
{
namespace
{
// An empty path names the root itself; a path that leads nowhere gives nullptr.
GameObject* ObjectAt(GameObject& root, const std::string& path)
{
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
}
}  // namespace

void AnimationBinding::Bind(const AnimationClip& clip, GameObject& root)
{
    // Clip and root are compared by address, and the change count shows whether the tree was
    // altered since the targets were found.
    if (_clip == &clip && _root == &root && _boundAt == root.treeChanges()) return;
    _clip = &clip;
    _root = &root;
    _boundAt = root.treeChanges();
    _curves.resize(clip.curves().size());
    for (std::size_t i = 0; i < _curves.size(); ++i) _curves[i] = CurveTarget(clip, i, root);
    _tracks.resize(clip.spriteTracks().size());
    for (std::size_t i = 0; i < _tracks.size(); ++i) _tracks[i] = TrackTarget(clip, i, root);
}

void AnimationBinding::Reserve(std::size_t curves, std::size_t tracks)
{
    _curves.reserve(curves);
    _tracks.reserve(tracks);
}

AnimationBinding::Target AnimationBinding::CurveTarget(const AnimationClip& clip, std::size_t curve,
                                                       GameObject& root)
{
    const AnimationClip::Curve& c = clip.curves()[curve];
    Target target;
    target.object = ObjectAt(root, c.path);
    // A missing object leaves every pointer null; samplers test object and skip such a curve.
    if (target.object == nullptr) return target;
    target.transform = target.object->transform();
    switch (c.property)
    {
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA:
            target.sprite = target.object->GetComponent<SpriteRenderer>();
            // A SpriteRenderer takes precedence. Graphic is looked up only without one, so at most
            // one of the two pointers is set.
            if (target.sprite == nullptr) target.graphic = target.object->GetComponent<Graphic>();
            break;
        case AnimatedProperty::GroupAlpha:
            target.group = target.object->GetComponent<CanvasGroup>();
            break;
        // Position, scale and rotation need only the transform stored above.
        default:
            break;
    }
    return target;
}

AnimationBinding::Target AnimationBinding::TrackTarget(const AnimationClip& clip, std::size_t track,
                                                       GameObject& root)
{
    Target target;
    target.object = ObjectAt(root, clip.spriteTracks()[track].path);
    if (target.object == nullptr) return target;
    target.sprite = target.object->GetComponent<SpriteRenderer>();
    // Image shares its storage with graphic and group in the target's union, so a track's target
    // must be read through image.
    if (target.sprite == nullptr) target.image = target.object->GetComponent<Image>();
    return target;
}
}  // namespace Engine
