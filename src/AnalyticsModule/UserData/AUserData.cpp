#include "AnalyticsModule/UserData/AUserData.h"

#include "AnalyticsModule/UserData/JsonFields.h"
#include "engine/PlayerPrefs.h"

namespace Orvane::Analytics
{
void AUserData::Save() const { Engine::PlayerPrefs::SetString(playerPrefsKey, ToJson()); }

std::string AUserData::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["playerPrefsKey"] = playerPrefsKey;
    WriteMembers(json);
    return JsonFields::Dump(json);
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
