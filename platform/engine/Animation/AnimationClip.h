#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Animation/AnimationBinding.h"

namespace Engine
{
class GameObject;
class Sprite;

/// Turns a sprite reference written in an animation file into a sprite. Throws Engine::DataError (or returns
/// nullptr, which the reader reports) when there is no such sprite.
using SpriteResolver = std::function<std::shared_ptr<Sprite>(const std::string& reference)>;

/// Property of an object that a clip can animate.
enum class AnimatedProperty
{
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    /// Degrees about z.
    LocalRotation,
    /// Channels of the object's SpriteRenderer colour, or of its UI graphic's colour when it has no sprite.
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    /// The object's CanvasGroup alpha.
    GroupAlpha,
};

/// A timeline of changes to an object and its children: number curves (linear between keys, held before the
/// first and after the last), sprite frames (each shown from its time until the next) and named events.
/// Times in seconds from the start of the clip.
///
/// File form (JSON object):
///   { "length": 0.5, "loop": false,
///     "curves":  [ { "path": "Body", "property": "localScale.x", "keys": [[0, 1], [0.25, 1.2], [0.5, 1]] }
///     ], "sprites": [ { "path": "", "frames": [ { "time": 0, "sprite": "knight_walk_1.svg" } ] } ],
///     "events":  [ { "time": 0.5, "name": "OnAnimationEnded" } ] }
/// "path" names a child by a '/' path ("" or absent: the animated object). Properties: "localPosition.x|y|z",
/// "localScale.x|y|z", "localRotation", "color.r|g|b|a", "alpha". Only what a clip names is written.
class AnimationClip
{
public:
    struct Keyframe
    {
        float time = 0.0f;
        float value = 0.0f;
    };
    struct Curve
    {
        std::string path;
        AnimatedProperty property = AnimatedProperty::LocalPositionX;
        std::vector<Keyframe> keys;  // time order
    };
    struct SpriteFrame
    {
        float time = 0.0f;
        std::shared_ptr<Sprite> sprite;
    };
    struct SpriteTrack
    {
        std::string path;
        std::vector<SpriteFrame> frames;  // time order
    };
    struct AnimationEvent
    {
        float time = 0.0f;
        std::string name;
    };

    AnimationClip() = default;

    /// Reads the file form above. source names the file in errors and jsonPath is where the clip sits in it
    /// ("" for a whole file, "states[1].clip" inside a controller). Sprites are looked up with resolver.
    /// Throws Engine::DataError naming source, the member and what was expected.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, const std::string& source,
                                                   const std::string& jsonPath,
                                                   const SpriteResolver& resolver);
    /// Reads a clip file; without a resolver sprite references are files next to it.
    static std::shared_ptr<AnimationClip> Load(const std::filesystem::path& path,
                                               SpriteResolver resolver = {});
    /// Sprite references as files relative to directory.
    static SpriteResolver FileResolver(const std::filesystem::path& directory);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Seconds; at least the time of the last key, frame or event.
    float length() const { return _length; }
    void SetLength(float seconds) { _length = seconds < 0.0f ? 0.0f : seconds; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    const std::vector<Curve>& curves() const { return _curves; }
    const std::vector<SpriteTrack>& spriteTracks() const { return _spriteTracks; }
    /// In time order.
    const std::vector<AnimationEvent>& events() const { return _events; }

    /// Keys must be in time order (std::invalid_argument otherwise).
    void AddCurve(Curve curve);
    void AddSpriteTrack(SpriteTrack track);
    void AddEvent(float time, std::string name);

    /// Value of a curve at time.
    static float Evaluate(const std::vector<Keyframe>& keys, float time);
    /// Writes every animated property of root (and the children the clip names) for time.
    void Sample(GameObject& root, float time) const;
    /// The same, writing to the targets kept in binding (found again when the clip, root or scene changed):
    /// for a player that samples every frame.
    void Sample(GameObject& root, float time, AnimationBinding& binding) const;

private:
    void Grow(float time);
    static void ShowFrame(const AnimationBinding::Target& target, const SpriteTrack& track, float time);

    std::string _name;
    float _length = 0.0f;
    bool _loop = false;
    std::vector<Curve> _curves;
    std::vector<SpriteTrack> _spriteTracks;
    std::vector<AnimationEvent> _events;
};
}  // namespace Engine
