/*
 * Builds animation clips from JSON or from code and writes their state at a given time onto a tree
 * of objects. Load parses a file and hands it to FromJson, which checks each entry and passes it
 * to the Add methods; these keep the data in time order and stretch the length to cover it.
 * Sampling finds the target of each curve and track, directly or through a binding, then evaluates
 * the keys or picks the frame and writes the result. Evaluate and ShowFrame search by bisection,
 * so they depend on that time order.
 */
#include "engine/Animation/AnimationClip.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/DataError.h"
#include "engine/FastPaths.h"
#include "engine/GameObject.h"
#include "engine/JsonReader.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"

namespace Engine
{
namespace
{
using Json = nlohmann::json;

using Reader = PlainJsonReader;

// Compares the text with each table entry, matching case and spelling exactly. An unknown name
// throws a DataError that carries the source and the JSON path of the property.
AnimatedProperty ParseProperty(const std::string& name, const std::string& source, const std::string& path)
{
    static const std::pair<const char*, AnimatedProperty> names[] = {
        {"localPosition.x", AnimatedProperty::LocalPositionX},
        {"localPosition.y", AnimatedProperty::LocalPositionY},
        {"localPosition.z", AnimatedProperty::LocalPositionZ},
        {"localScale.x", AnimatedProperty::LocalScaleX},
        {"localScale.y", AnimatedProperty::LocalScaleY},
        {"localScale.z", AnimatedProperty::LocalScaleZ},
        {"localRotation", AnimatedProperty::LocalRotation},
        {"color.r", AnimatedProperty::ColorR},
        {"color.g", AnimatedProperty::ColorG},
        {"color.b", AnimatedProperty::ColorB},
        {"color.a", AnimatedProperty::ColorA},
        {"alpha", AnimatedProperty::GroupAlpha},
    };
    for (const auto& [text, property] : names)
        if (name == text) return property;
    throw DataError(
        source, path,
        "expected one of localPosition.x|y|z, localScale.x|y|z, localRotation, color.r|g|b|a, alpha "
        "(got \"" +
            name + "\")");
}

std::string OptionalPath(const Reader& object)
{
    const auto path = object.Find("path");
    return path ? path->String() : std::string();
}

// Alpha is the default branch, so callers must pass one of the four colour properties.
void SetChannel(Color& c, AnimatedProperty p, float v)
{
    switch (p)
    {
        case AnimatedProperty::ColorR:
            c.r = v;
            break;
        case AnimatedProperty::ColorG:
            c.g = v;
            break;
        case AnimatedProperty::ColorB:
            c.b = v;
            break;
        default:
            c.a = v;
            break;
    }
}

// The target's object must have been found, since the transform is used without a null check; both
// Sample methods test this first. Colour and group curves whose component is absent do nothing.
void Apply(const AnimationBinding::Target& target, AnimatedProperty property, float value)
{
    Transform* t = target.transform;
    switch (property)
    {
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ:
        {
            // The whole vector is read, one axis replaced and the vector written back, so separate
            // x and y curves on one object do not overwrite each other. The setter is skipped when
            // the value is already there.
            Vector3 p = t->localPosition();
            (property == AnimatedProperty::LocalPositionX   ? p.x
             : property == AnimatedProperty::LocalPositionY ? p.y
                                                            : p.z) = value;
            if (!(p == t->localPosition())) t->SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ:
        {
            Vector3 s = t->localScale();
            (property == AnimatedProperty::LocalScaleX   ? s.x
             : property == AnimatedProperty::LocalScaleY ? s.y
                                                         : s.z) = value;
            if (!(s == t->localScale())) t->SetLocalScale(s);
            break;
        }
        case AnimatedProperty::LocalRotation:
            if (t->localRotation() != value) t->SetLocalRotation(value);
            break;
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA:
            if (SpriteRenderer* sr = target.sprite)
            {
                // Only one channel is replaced, so a color.a curve fades the object and leaves its
                // red, green and blue as they were.
                Color c = sr->color();
                SetChannel(c, property, value);
                sr->SetColor(c);
            }
            else if (Graphic* g = target.graphic)
            {
                Color c = g->color();
                SetChannel(c, property, value);
                g->SetColor(c);
            }
            break;
        case AnimatedProperty::GroupAlpha:
            if (CanvasGroup* group = target.group) group->SetAlpha(value);
            break;
    }
}
}  // namespace

SpriteResolver AnimationClip::FileResolver(const std::filesystem::path& directory)
{
    // The directory is captured by value because the returned resolver can outlive the argument.
    return [directory](const std::string& reference) { return Sprite::Load(directory / reference); };
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::filesystem::path& path, SpriteResolver resolver)
{
    const std::string source = path.string();
    std::ifstream file(path);
    if (!file) throw DataError(source, "", "expected a readable animation clip file");
    // With exceptions switched off, nlohmann::json returns a discarded value for malformed text,
    // which the next line turns into a DataError naming the file.
    Json json = Json::parse(file, nullptr, false);
    if (json.is_discarded()) throw DataError(source, "", "expected JSON");
    // Without a resolver from the caller, sprite references are taken relative to the clip file's
    // own directory.
    if (!resolver) resolver = FileResolver(path.parent_path());
    auto clip = FromJson(json, source, "", resolver);
    // A name given in the JSON wins; otherwise a file called walk.json yields a clip named walk.
    if (clip->name().empty()) clip->SetName(path.stem().string());
    return clip;
}

// Reads curves, sprite tracks and events in turn. Empty lists and entries out of order are checked
// here as well as in the Add methods, so that the failure is reported at the JSON element
// concerned.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, const std::string& source,
                                                       const std::string& jsonPath,
                                                       const SpriteResolver& resolver)
{
    const Reader read(json, source, jsonPath);
    if (!read.IsObject()) read.Fail("expected an animation clip object");
    auto clip = std::make_shared<AnimationClip>();
    if (const auto name = read.Find("name")) clip->_name = name->String();
    if (const auto loop = read.Find("loop")) clip->_loop = loop->Bool();

    for (std::size_t i = 0, n = read.OptionalSize("curves"); i < n; ++i)
    {
        const Reader at = read.Member("curves").Element(i);
        Curve curve;
        curve.path = OptionalPath(at);
        const Reader property = at.Member("property");
        curve.property = ParseProperty(property.String(), source, property.path());
        const Reader keys = at.Member("keys");
        if (!keys.value().is_array() || keys.value().empty())
            keys.Fail("expected a non-empty array of [time, value] pairs");
        for (std::size_t k = 0; k < keys.Size(); ++k)
        {
            const Reader pair = keys.Element(k);
            if (!pair.value().is_array() || pair.Size() != 2) pair.Fail("expected [time, value]");
            const Keyframe key{pair.Element(0).Float(), pair.Element(1).Float()};
            // Equal times are accepted: two keys at the same time make the value jump there.
            if (!curve.keys.empty() && key.time < curve.keys.back().time)
                pair.Fail("expected keys in time order");
            curve.keys.push_back(key);
        }
        clip->AddCurve(std::move(curve));
    }

    for (std::size_t i = 0, n = read.OptionalSize("sprites"); i < n; ++i)
    {
        const Reader at = read.Member("sprites").Element(i);
        SpriteTrack track;
        track.path = OptionalPath(at);
        const Reader frames = at.Member("frames");
        if (!frames.value().is_array() || frames.value().empty())
            frames.Fail("expected a non-empty array of frames");
        for (std::size_t f = 0; f < frames.Size(); ++f)
        {
            const Reader frameAt = frames.Element(f);
            SpriteFrame frame;
            frame.time = frameAt.Member("time").Float();
            const Reader sprite = frameAt.Member("sprite");
            const std::string reference = sprite.String();
            // The resolver is needed only once a sprite frame turns up, so a clip without sprites
            // can be read with an empty one.
            if (!resolver) sprite.Fail("expected no sprites here");
            frame.sprite = resolver(reference);
            if (!frame.sprite) sprite.Fail("expected a known sprite (got \"" + reference + "\")");
            if (!track.frames.empty() && frame.time < track.frames.back().time)
                frameAt.Fail("expected frames in time order");
            track.frames.push_back(std::move(frame));
        }
        clip->AddSpriteTrack(std::move(track));
    }

    for (std::size_t i = 0, n = read.OptionalSize("events"); i < n; ++i)
    {
        const Reader at = read.Member("events").Element(i);
        const float time = at.Member("time").Float();
        const Reader nameAt = at.Member("name");
        std::string name = nameAt.String();
        if (name.empty()) nameAt.Fail("expected a non-empty event name");
        clip->AddEvent(time, std::move(name));
    }

    if (const auto lengthAt = read.Find("length"))
    {
        const float length = lengthAt->Float();
        if (length < 0.0f) lengthAt->Fail("expected a length >= 0");
        // A stated length can only extend the clip. With a last key at 1.2, a length of 1 leaves
        // 1.2, while a length of 2 holds the final pose for another 0.8 s.
        clip->_length = std::max(clip->_length, length);
    }
    return clip;
}

// The length never shrinks, so it covers the latest key, frame or event added so far.
void AnimationClip::Grow(float time)
{
    _length = std::max(_length, time);
}

void AnimationClip::AddCurve(Curve curve)
{
    // Both checks come before any change, so a rejected curve leaves the clip as it was. Evaluate
    // relies on the order they enforce.
    if (curve.keys.empty())
        throw std::invalid_argument("AnimationClip::AddCurve: a curve needs at least one key");
    for (std::size_t i = 1; i < curve.keys.size(); ++i)
        if (curve.keys[i].time < curve.keys[i - 1].time)
            throw std::invalid_argument("AnimationClip::AddCurve: keys out of time order");
    Grow(curve.keys.back().time);
    _curves.push_back(std::move(curve));
}

void AnimationClip::AddSpriteTrack(SpriteTrack track)
{
    // ShowFrame takes the first frame without looking whether there is one, so an empty track must
    // not get in.
    if (track.frames.empty())
        throw std::invalid_argument("AnimationClip::AddSpriteTrack: a track needs a frame");
    for (std::size_t i = 1; i < track.frames.size(); ++i)
        if (track.frames[i].time < track.frames[i - 1].time)
            throw std::invalid_argument("AnimationClip::AddSpriteTrack: frames out of time order");
    Grow(track.frames.back().time);
    _spriteTracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(float time, std::string name)
{
    Grow(time);
    // Events may be added in any order. upper_bound places a new one after those of equal time, so
    // events sharing a time keep the order in which they were added.
    const auto at = std::upper_bound(_events.begin(), _events.end(), time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, AnimationEvent{time, std::move(name)});
}

// Interpolates linearly between the two keys around time and holds the first or last value outside
// them; no keys give 0. For keys (0, 10) and (2, 20), time 0.5 is a quarter of the span and gives
// 12.5.
float AnimationClip::Evaluate(const std::vector<Keyframe>& keys, float time)
{
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time; the key before it starts the segment. For keys (0, 0),
    // (1, 3), (1, 7), (2, 7), time 0.5 gives 1.5, while time 1 goes past both keys at 1 and gives
    // 7.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0.0f ? a.value + (b.value - a.value) * ((time - a.time) / span) : b.value;
}

// Searches the tree anew for each curve and track, which suits a single pose without a binding to
// keep. Curves are applied in the order they were added, so the later of two on the same property
// wins.
void AnimationClip::Sample(GameObject& root, float time) const
{
    for (std::size_t i = 0; i < _curves.size(); ++i)
    {
        const AnimationBinding::Target target = AnimationBinding::CurveTarget(*this, i, root);
        if (target.object != nullptr) Apply(target, _curves[i].property, Evaluate(_curves[i].keys, time));
    }
    for (std::size_t i = 0; i < _spriteTracks.size(); ++i)
        ShowFrame(AnimationBinding::TrackTarget(*this, i, root), _spriteTracks[i], time);
}

void AnimationClip::Sample(GameObject& root, float time, AnimationBinding& binding) const
{
    // With this path switched off, the binding is left untouched and the searching overload does
    // the same writes in the same order.
    if (!FastPaths::On(FastPaths::Path::AnimationBindings))
    {
        Sample(root, time);
        return;
    }
    // This must come before the loops: it sizes the target lists to match this clip's curves and
    // tracks, which are indexed by the same i below.
    binding.Bind(*this, root);
    for (std::size_t i = 0; i < _curves.size(); ++i)
    {
        const AnimationBinding::Target& target = binding.curves()[i];
        if (target.object != nullptr) Apply(target, _curves[i].property, Evaluate(_curves[i].keys, time));
    }
    for (std::size_t i = 0; i < _spriteTracks.size(); ++i)
        ShowFrame(binding.tracks()[i], _spriteTracks[i], time);
}

void AnimationClip::ShowFrame(const AnimationBinding::Target& target, const SpriteTrack& track, float time)
{
    if (target.object == nullptr) return;
    // Frames are held, not blended. With frames at 0, 0.2 and 0.4, time 0.3 finds the one at 0.4
    // and steps back to 0.2. A time before the first frame shows the first, and a time past the
    // last keeps the last.
    auto frame = std::upper_bound(track.frames.begin(), track.frames.end(), time,
                                  [](float t, const SpriteFrame& f) { return t < f.time; });
    const std::shared_ptr<Sprite>& sprite =
        frame == track.frames.begin() ? track.frames.front().sprite : (frame - 1)->sprite;
    if (SpriteRenderer* sr = target.sprite)
    {
        // The setter is called only when the frame changes, not on each step within the same
        // frame.
        if (sr->sprite() != sprite) sr->SetSprite(sprite);
    }
    else if (Image* image = target.image)
    {
        if (image->sprite() != sprite) image->SetSprite(sprite);
    }
}
}  // namespace Engine
