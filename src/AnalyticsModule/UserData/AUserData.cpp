/*
 * Turns a record into compact JSON text and back. Save and ToJson both go through the virtual
 * AppendJson, so an override changes what is stored as well as what is logged. FromJson parses,
 * checks for an object, then reads the key and the derived members before calling the
 * OnAfterDeserialize hook.
 */
#include "AnalyticsModule/UserData/AUserData.h"

#include "AnalyticsModule/UserData/JsonFields.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"

namespace Orvane::Analytics
{
namespace
{
struct SaveBuffer
{
    std::string text;
};
}  // namespace

void AUserData::Save() const
{
    // Main thread only; the buffer keeps its capacity between saves.
    std::string& buffer = Engine::Runtime::Owned<SaveBuffer>().text;
    // AppendJson adds to the end, so without this the previous save's text would stay in front.
    buffer.clear();
    AppendJson(buffer);
    Engine::PlayerPrefs::SetString(playerPrefsKey, buffer);
}

std::string AUserData::ToJson() const
{
    std::string json;
    AppendJson(json);
    return json;
}

void AUserData::AppendJson(std::string& out) const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["playerPrefsKey"] = playerPrefsKey;
    WriteMembers(json);
    out.append(JsonFields::Dump(json));
}

void AUserData::FromJson(const std::string& text)
{
    const auto json = JsonFields::Parse(text);
    if (json.is_discarded()) throw JsonFields::ShapeError("(root)", "JSON text");
    JsonFields::RequireObject(json, "(root)");
    JsonFields::ReadString(json, {"playerPrefsKey"}, playerPrefsKey);
    ReadMembers(json);
    OnAfterDeserialize();
}
}  // namespace Orvane::Analytics
