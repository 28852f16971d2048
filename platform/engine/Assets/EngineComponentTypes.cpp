/*
 * Fills the component registry with the engine's own types, binding each template field name to a
 * setter or a small reader function. Helpers add the fields a family shares, followed by the
 * type's own. Everything here goes through setters or custom readers, so no entry carries a remap
 * function and RemapReferenceFields changes nothing on these components. The field and type names
 * are what templates spell, so renaming one breaks the data that uses it.
 */
#include "engine/Assets/EngineComponentTypes.h"

#include "engine/Animation/Animation.h"
#include "engine/Animation/Animator.h"
#include "engine/Assets/ComponentRegistry.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/EdgeCollider2D.h"
#include "engine/Physics/PolygonCollider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/ModalPause.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Engine
{
namespace
{
ComponentField Enabled()
{
    return Field("enabled", &Component::SetEnabled);
}

// The shared setters belong to Renderer, so their fields cast the component to Renderer& and work
// for any T derived from it. The extra fields are appended after the shared ones.
template <class T, class... Extra>
void RegisterRenderer(const char* name, Extra&&... extra)
{
    ComponentRegistry::Register<T>(name, Enabled(), Field("sortingLayer", &Renderer::SetSortingLayerName),
                                   Field("order", &Renderer::SetSortingOrder), std::forward<Extra>(extra)...);
}

template <class T, class... Extra>
void RegisterCollider(const char* name, Extra&&... extra)
{
    ComponentRegistry::Register<T>(
        name, Enabled(), Field("isTrigger", &Collider2D::SetIsTrigger),
        Field("offset", &Collider2D::SetOffset), Field("friction", &Collider2D::SetFriction),
        Field("bounciness", &Collider2D::SetBounciness), std::forward<Extra>(extra)...);
}

template <class T, class... Extra>
void RegisterGraphic(const char* name, Extra&&... extra)
{
    ComponentRegistry::Register<T>(name, Enabled(), Field("color", &Graphic::SetColor),
                                   Field("raycastTarget", &Graphic::SetRaycastTarget),
                                   std::forward<Extra>(extra)...);
}

// Reads the nested settings object straight into the particle system's own module, which main()
// returns by reference. A member left out keeps the value the module already has, so a template
// needs to list just what differs. A new setting has to be added both to the list of permitted
// names and to the reads below.
void ReadParticleMain(ParticleSystem& particles, const FieldReader& reader)
{
    reader.RequireOnlyMembers({"duration", "loop", "startLifetime", "startSpeed", "startSize", "startColor",
                               "gravityModifier", "burstCount", "maxParticles"});
    ParticleSystem::MainModule& main = particles.main();
    // Generic over the setting's type: decltype(out) is a reference, so it is stripped to get the
    // type to read. One lambda thereby serves every setting, whatever its type.
    auto read = [&reader](const char* name, auto& out)
    {
        if (reader.HasMember(name)) out = reader.Member(name).Read<std::remove_reference_t<decltype(out)>>();
    };
    read("duration", main.duration);
    read("loop", main.loop);
    read("startLifetime", main.startLifetime);
    read("startSpeed", main.startSpeed);
    read("startSize", main.startSize);
    read("startColor", main.startColor);
    read("gravityModifier", main.gravityModifier);
    read("burstCount", main.burstCount);
    read("maxParticles", main.maxParticles);
    // The limits are tested on the module after all reads, so they cover the values as combined. A
    // duration of 0 is refused, a burstCount of 0 is accepted, and maxParticles must be 1 or more.
    if (main.duration <= 0.0f) reader.Member("duration").Fail("expected a positive duration (seconds)");
    if (main.burstCount < 0) reader.Member("burstCount").Fail("expected a count of at least 0");
    if (main.maxParticles < 1) reader.Member("maxParticles").Fail("expected a count of at least 1");
}

void ReadVolume(AudioSource& source, const FieldReader& reader)
{
    const float volume = reader.Read<float>();
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too. Both ends are allowed: 0 and 1 pass, 1.2 does not.
    if (!(volume >= 0.0f && volume <= 1.0f)) reader.Fail("expected a volume from 0 to 1");
    source.SetVolume(volume);
}

void ReadPitch(AudioSource& source, const FieldReader& reader)
{
    const Vector2 range = reader.Read<Vector2>();
    // Three comparisons bound both ends: with x at least 0.25, y at most 4 and x <= y, neither can
    // leave the range. [0.8, 1.2] passes, [1, 1] gives a single pitch, and [2, 1] fails on the
    // order alone.
    if (!(range.x >= 0.25f && range.y <= 4.0f && range.x <= range.y))
        reader.Fail("expected [lowest, highest] pitch, from 0.25 to 4 with lowest <= highest");
    source.SetPitch(range);
}
}  // namespace

// Runs once, from the registry's first use, before any game type is stored. Running it again would
// put the engine's entries back over game types registered under the same names.
void EngineComponentTypes::Register()
{
    RegisterRenderer<SpriteRenderer>("SpriteRenderer", Field("sprite", &SpriteRenderer::SetSprite),
                                     Field("color", &SpriteRenderer::SetColor),
                                     Field("flipX", &SpriteRenderer::SetFlipX),
                                     Field("flipY", &SpriteRenderer::SetFlipY));
    // The main settings have no single setter, hence the custom reader. CustomField needs its
    // component type spelled out, since it cannot be deduced from the function passed.
    RegisterRenderer<ParticleSystem>("ParticleSystem", Field("sprite", &ParticleSystem::SetSprite),
                                     Field("playOnAwake", &ParticleSystem::SetPlayOnAwake),
                                     CustomField<ParticleSystem>("main", ReadParticleMain));
    ComponentRegistry::Register<Camera>(
        "Camera", Enabled(), Field("orthographicSize", &Camera::SetOrthographicSize),
        Field("backgroundColor", &Camera::SetBackgroundColor), Field("rect", &Camera::SetRect),
        Field("depth", &Camera::SetDepth), Field("nearClipPlane", &Camera::SetNearClipPlane));

    // The name list carries no numbers, so a name is tied to its enumerator just by position:
    // "Static" is index 2. Keep such lists in the order of their enum when either changes.
    ComponentRegistry::Register<Rigidbody2D>(
        "Rigidbody2D", Enabled(),
        EnumField("bodyType", &Rigidbody2D::SetBodyType, {"Dynamic", "Kinematic", "Static"}),
        Field("simulated", &Rigidbody2D::SetSimulated), Field("gravityScale", &Rigidbody2D::SetGravityScale),
        Field("freezeRotation", &Rigidbody2D::SetFreezeRotation), Field("mass", &Rigidbody2D::SetMass),
        Field("drag", &Rigidbody2D::SetDrag), Field("angularDrag", &Rigidbody2D::SetAngularDrag),
        Field("velocity", &Rigidbody2D::SetVelocity),
        Field("angularVelocity", &Rigidbody2D::SetAngularVelocity));
    RegisterCollider<BoxCollider2D>("BoxCollider2D", Field("size", &BoxCollider2D::SetSize));
    RegisterCollider<CircleCollider2D>("CircleCollider2D", Field("radius", &CircleCollider2D::SetRadius));
    RegisterCollider<PolygonCollider2D>("PolygonCollider2D", Field("points", &PolygonCollider2D::SetPoints));
    RegisterCollider<EdgeCollider2D>("EdgeCollider2D", Field("points", &EdgeCollider2D::SetPoints));

    // Canvas takes its order under "sortingOrder", while the renderers above use "order"; the two
    // names are not interchangeable in a template.
    ComponentRegistry::Register<Canvas>(
        "Canvas", Enabled(),
        EnumField("renderMode", &Canvas::SetRenderMode, {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}),
        Field("worldCamera", &Canvas::SetWorldCamera), Field("planeDistance", &Canvas::SetPlaneDistance),
        Field("sortingOrder", &Canvas::SetSortingOrder), Field("scaleFactor", &Canvas::SetScaleFactor),
        Field("sortingLayer", &Canvas::SetSortingLayerName));
    // The one type here without an "enabled" field, so FindField("enabled") gives nullptr for it.
    ComponentRegistry::Register<RectTransform>(
        "RectTransform", Field("anchorMin", &RectTransform::SetAnchorMin),
        Field("anchorMax", &RectTransform::SetAnchorMax),
        Field("anchoredPosition", &RectTransform::SetAnchoredPosition),
        Field("sizeDelta", &RectTransform::SetSizeDelta), Field("pivot", &RectTransform::SetPivot));
    // Alignment names run row by row, three to a row, so the index is row * 3 + column:
    // "MiddleCenter" is 1 * 3 + 1 = 4.
    RegisterGraphic<Text>("Text", Field("text", &Text::SetText), Field("fontSize", &Text::SetFontSize),
                          EnumField("fontStyle", &Text::SetFontStyle, {"Normal", "Bold"}),
                          EnumField("alignment", &Text::SetAlignment,
                                    {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                     "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"}),
                          Field("outlineWidth", &Text::SetOutlineWidth),
                          Field("outlineColor", &Text::SetOutlineColor));
    RegisterGraphic<Image>("Image", Field("sprite", &Image::SetSprite),
                           Field("fillAmount", &Image::SetFillAmount));
    // Registered directly and not as a graphic, so a button entry has no "color" or
    // "raycastTarget".
    ComponentRegistry::Register<Button>("Button", Enabled(), Field("interactable", &Button::SetInteractable));
    ComponentRegistry::Register<CanvasGroup>(
        "CanvasGroup", Enabled(), Field("alpha", &CanvasGroup::SetAlpha),
        Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts),
        Field("interactable", &CanvasGroup::SetInteractable),
        Field("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups));
    ComponentRegistry::Register<EventSystem>("EventSystem", Enabled());
    ComponentRegistry::Register<ModalPause>("ModalPause", Enabled());

    ComponentRegistry::Register<Animator>("Animator", Enabled(),
                                          Field("controller", &Animator::SetController),
                                          Field("speed", &Animator::SetSpeed));
    ComponentRegistry::Register<Animation>("Animation", Enabled(), Field("clip", &Animation::SetClip),
                                           Field("playAutomatically", &Animation::SetPlayAutomatically),
                                           Field("speed", &Animation::SetSpeed));

    // Volume and pitch go through custom readers to have their ranges checked before the setter is
    // called; the other fields pass their value straight on. The output names are lower case,
    // unlike the other enumerations here.
    ComponentRegistry::Register<AudioSource>(
        "AudioSource", Enabled(), Field("clip", &AudioSource::SetClip),
        CustomField<AudioSource>("volume", ReadVolume), CustomField<AudioSource>("pitch", ReadPitch),
        Field("playOnAwake", &AudioSource::SetPlayOnAwake), Field("loop", &AudioSource::SetLoop),
        EnumField("output", &AudioSource::SetOutput, {"sound", "music"}),
        Field("spatial", &AudioSource::SetSpatial),
        Field("playWhilePaused", &AudioSource::SetPlaysWhilePaused));
}
}  // namespace Engine
