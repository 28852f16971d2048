/*
 * Turns a view's scene object into JSON in steps the caller joins. ShownSprite searches below the
 * object, ReadView combines that result with the object's transform, and WriteView writes the
 * state out. ViewState copies position and rotation but only points at the object, whose name is
 * read in WriteView, so the object must still exist then.
 */
#include "TraceComponents.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Transform.h"

namespace App::TraceText
{
namespace
{
void WriteObjectName(JsonLine& line, const Engine::Object* object)
{
    if (object == nullptr)
        line.Null();
    else
        line.Value(std::string_view(object->name()));
}
}  // namespace

const Engine::SpriteRenderer* ShownSprite(const Engine::GameObject& object)
{
    return object.GetComponentInChildren<Engine::SpriteRenderer>(true);
}

ViewState ReadView(const Engine::GameObject* object, const Engine::SpriteRenderer* sprite)
{
    ViewState state;
    state.object = object;
    if (object == nullptr) return state;
    state.position = object->transform()->position();
    state.rotation = object->transform()->rotation();
    state.spriteEnabled = sprite != nullptr && sprite->enabled();
    return state;
}

void WriteView(JsonLine& line, const ViewState& view)
{
    line.BeginObject().Key("Object");
    WriteObjectName(line, view.object);
    // Without an object the output is just {"Object": null}, so default zeros cannot pass for a
    // real position.
    if (view.object != nullptr)
    {
        line.Key("Position").BeginArray().Value(view.position.x).Value(view.position.y).EndArray();
        line.Key("Rotation").Value(view.rotation);
        line.Key("SpriteEnabled").Value(view.spriteEnabled);
    }
    line.EndObject();
}

void WriteComponent(JsonLine& line, const ViewTransform& view)
{
    line.BeginObject().Key("Value");
    WriteObjectName(line, view.Value == nullptr ? nullptr : view.Value->gameObject());
    line.EndObject();
}
}  // namespace App::TraceText
