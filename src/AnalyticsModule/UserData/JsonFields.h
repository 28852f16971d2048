#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Analytics::JsonFields
{
/// A stored record whose JSON has the wrong shape (a member of the wrong type, not an object).
class ShapeError : public std::runtime_error
{
public:
    ShapeError(const std::string& path, const std::string& expected)
        : std::runtime_error(path + ": expected " + expected), m_path(path), m_expected(expected)
    {
    }
    const std::string& Path() const noexcept { return m_path; }
    const std::string& Expected() const noexcept { return m_expected; }

private:
    std::string m_path;
    std::string m_expected;
};

using Json = nlohmann::ordered_json;

/// Appends a JSON string literal exactly as Dump writes it.
void AppendString(std::string& out, std::string_view text);

/// Compact JSON text; bytes that are not UTF-8 are replaced rather than failing the write.
std::string Dump(const Json& json, int indent = -1);
/// Parses text; nothing (a discarded value) when it is not JSON.
Json Parse(std::string_view text);

// Readers for plain records: a missing member (or null) keeps the field's current value, a member of the
// wrong type throws ShapeError. Where several names are given, the earlier layouts' names come first and the
// current name last, so the current one wins when a record somehow holds both.
void ReadString(const Json& object, std::initializer_list<std::string_view> names, std::string& field);
void ReadBool(const Json& object, std::initializer_list<std::string_view> names, bool& field);
void ReadInt32(const Json& object, std::initializer_list<std::string_view> names, std::int32_t& field);
void ReadInt64(const Json& object, std::initializer_list<std::string_view> names, std::int64_t& field);
void ReadFloat(const Json& object, std::initializer_list<std::string_view> names, float& field);
void ReadDouble(const Json& object, std::initializer_list<std::string_view> names, double& field);
void ReadStringList(const Json& object, std::initializer_list<std::string_view> names,
                    std::vector<std::string>& field);
/// The member as an object, or nullptr when missing or null; another type throws ShapeError.
const Json* ReadObject(const Json& object, std::string_view name);
/// Throws ShapeError when `json` is not an object.
void RequireObject(const Json& json, const std::string& path);
}  // namespace Orvane::Analytics::JsonFields
