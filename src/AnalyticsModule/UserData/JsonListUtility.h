#pragma once

#include "AnalyticsModule/UserData/JsonFields.h"

#include <string>
#include <vector>

namespace Orvane::Analytics
{
/// The stored form of a plain list: {"list":[...]}.
class JsonListUtility
{
public:
    template <typename T>
    struct Wrapper
    {
        std::vector<T> list;
    };

    template <typename T>
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false)
    {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["list"] = list;
        return JsonFields::Dump(json, prettyPrint ? 4 : -1);
    }

    /// The list of a wrapper's text; "{}" gives an empty list. Text that is not a wrapper of T throws
    /// JsonFields::ShapeError.
    template <typename T>
    static std::vector<T> FromJson(const std::string& json)
    {
        const auto parsed = JsonFields::Parse(json);
        if (parsed.is_discarded()) throw JsonFields::ShapeError("(root)", "JSON text");
        JsonFields::RequireObject(parsed, "(root)");
        auto it = parsed.find("list");
        if (it == parsed.end() || it->is_null()) return {};
        try
        {
            return it->template get<std::vector<T>>();
        }
        catch (const nlohmann::json::exception&)
        {
            throw JsonFields::ShapeError("list", "an array of list items");
        }
    }
};
}  // namespace Orvane::Analytics
