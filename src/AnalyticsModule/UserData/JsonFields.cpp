/*
 * Reads typed fields out of a parsed JSON object and writes JSON text that cannot fail on bad
 * UTF-8. The field readers go through ForEachPresent, which skips missing and null members, and
 * then check the type before assigning, so a mismatch raises ShapeError with the member's name.
 * Parse reports bad text through a discarded value instead of an exception, which the caller has
 * to test for before reading.
 */
#include "AnalyticsModule/UserData/JsonFields.h"

#include <cmath>
#include <limits>

namespace Orvane::Analytics::JsonFields
{
namespace
{
// Visits every present name in the order given rather than stopping at the first, which is what
// lets the last one win. With {"old", "new"} both present, the field is set from "old" and then
// overwritten from "new"; a wrongly typed "old" still throws.
template <typename Visit>
void ForEachPresent(const Json& object, std::initializer_list<std::string_view> names, Visit visit)
{
    for (std::string_view name : names)
    {
        auto it = object.find(name);
        if (it == object.end() || it->is_null()) continue;
        visit(std::string(name), *it);
    }
}

// Accepts whole numbers that fit Int and never truncates: for a 32-bit field, 3000000000 throws
// instead of wrapping, and 2.0 throws because it is parsed as floating point.
template <typename Int>
Int ReadInteger(const std::string& name, const Json& value)
{
    if (value.is_number_integer() || value.is_number_unsigned())
    {
        // The parser stores non-negative integers as unsigned. They are compared as uint64 because
        // a value above the int64 maximum would turn negative if read as signed, and could then
        // pass the range check.
        if (value.is_number_unsigned())
        {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
                throw ShapeError(name, "an integer in range");
            return static_cast<Int>(number);
        }
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<Int>::min() || number > std::numeric_limits<Int>::max())
            throw ShapeError(name, "an integer in range");
        return static_cast<Int>(number);
    }
    throw ShapeError(name, "an integer");
}
}  // namespace

// Printable ASCII without quotes or backslashes needs no escaping, so it is copied between quotes
// without building a JSON value. One other character sends the whole string to Dump, including
// valid non-ASCII text such as "é".
void AppendString(std::string& out, std::string_view text)
{
    bool plain = true;
    for (unsigned char c : text) plain = plain && c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    if (!plain)
    {
        // Escapes and byte sequences that are not UTF-8: leave them to the full writer.
        out.append(Dump(Json(std::string(text))));
        return;
    }
    out.push_back('"');
    out.append(text);
    out.push_back('"');
}

std::string Dump(const Json& json, int indent)
{
    return json.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Json Parse(std::string_view text)
{
    return Json::parse(text, nullptr, false);
}

void RequireObject(const Json& json, const std::string& path)
{
    // Needed before the field readers, because find on a value that is not an object just returns
    // end: an array would look like a record with every member missing.
    if (!json.is_object()) throw ShapeError(path, "an object");
}

void ReadString(const Json& object, std::initializer_list<std::string_view> names, std::string& field)
{
    ForEachPresent(object, names,
                   [&](const std::string& name, const Json& value)
                   {
                       if (!value.is_string()) throw ShapeError(name, "a string");
                       field = value.get<std::string>();
                   });
}

void ReadBool(const Json& object, std::initializer_list<std::string_view> names, bool& field)
{
    ForEachPresent(object, names,
                   [&](const std::string& name, const Json& value)
                   {
                       if (!value.is_boolean()) throw ShapeError(name, "true or false");
                       field = value.get<bool>();
                   });
}

void ReadInt32(const Json& object, std::initializer_list<std::string_view> names, std::int32_t& field)
{
    ForEachPresent(object, names,
                   [&](const std::string& name, const Json& value)
                   { field = ReadInteger<std::int32_t>(name, value); });
}

void ReadInt64(const Json& object, std::initializer_list<std::string_view> names, std::int64_t& field)
{
    ForEachPresent(object, names,
                   [&](const std::string& name, const Json& value)
                   { field = ReadInteger<std::int64_t>(name, value); });
}

void ReadFloat(const Json& object, std::initializer_list<std::string_view> names, float& field)
{
    ForEachPresent(object, names,
                   [&](const std::string& name, const Json& value)
                   {
                       // Integers count as numbers here, so 3 is read as 3.0.
                       if (!value.is_number()) throw ShapeError(name, "a number");
                       field = value.get<float>();
                   });
}

void ReadDouble(const Json& object, std::initializer_list<std::string_view> names, double& field)
{
    ForEachPresent(object, names,
                   [&](const std::string& name, const Json& value)
                   {
                       if (!value.is_number()) throw ShapeError(name, "a number");
                       field = value.get<double>();
                   });
}

void ReadStringList(const Json& object, std::initializer_list<std::string_view> names,
                    std::vector<std::string>& field)
{
    ForEachPresent(object, names,
                   [&](const std::string& name, const Json& value)
                   {
                       if (!value.is_array()) throw ShapeError(name, "an array of strings");
                       // Filled on the side, so a bad item leaves the field unchanged.
                       // ["a",null,"b"] gives "a", "", "b", while ["a",5] throws with the path
                       // name[1].
                       std::vector<std::string> items;
                       items.reserve(value.size());
                       for (std::size_t i = 0; i < value.size(); ++i)
                       {
                           const Json& item = value[i];
                           // The serializer writes absent strings as "", and so reads a null item as one.
                           if (item.is_null())
                               items.emplace_back();
                           else if (item.is_string())
                               items.push_back(item.get<std::string>());
                           else
                               throw ShapeError(name + "[" + std::to_string(i) + "]", "a string");
                       }
                       field = std::move(items);
                   });
}

const Json* ReadObject(const Json& object, std::string_view name)
{
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_object()) throw ShapeError(std::string(name), "an object");
    // Points into the caller's JSON value, so it must not be used after that value is destroyed or
    // changed.
    return &*it;
}
}  // namespace Orvane::Analytics::JsonFields
