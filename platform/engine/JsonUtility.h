#pragma once

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DataError.h"
#include "engine/JsonReader.h"
#include "engine/ShortestScientific.h"

namespace Engine
{
/// One serialised member of a plain record: its JSON name and the member pointer.
template <class T, class M>
struct JsonField
{
    const char* name;
    M T::*member;
};
}  // namespace Engine

// Field lists are declared once per record type:
//   struct Settings { int volume = 5; bool muted = false; std::vector<Entry> entries; };
//   KK_JSON_RECORD(Settings, volume, muted, entries)           // at namespace scope, beside the type
// or, for records with private fields, inside the class body:
//   KK_JSON_RECORD_FRIEND(Settings, _volume, _muted)
// Members are written in the listed order under their own names.
#define KK_JSON_PARENS ()
#define KK_JSON_EXPAND(...) KK_JSON_EXPAND4(KK_JSON_EXPAND4(KK_JSON_EXPAND4(KK_JSON_EXPAND4(__VA_ARGS__))))
#define KK_JSON_EXPAND4(...) KK_JSON_EXPAND3(KK_JSON_EXPAND3(KK_JSON_EXPAND3(KK_JSON_EXPAND3(__VA_ARGS__))))
#define KK_JSON_EXPAND3(...) KK_JSON_EXPAND2(KK_JSON_EXPAND2(KK_JSON_EXPAND2(KK_JSON_EXPAND2(__VA_ARGS__))))
#define KK_JSON_EXPAND2(...) KK_JSON_EXPAND1(KK_JSON_EXPAND1(KK_JSON_EXPAND1(KK_JSON_EXPAND1(__VA_ARGS__))))
#define KK_JSON_EXPAND1(...) __VA_ARGS__
#define KK_JSON_FOR_EACH(Type, ...) __VA_OPT__(KK_JSON_EXPAND(KK_JSON_FOR_EACH_HELPER(Type, __VA_ARGS__)))
#define KK_JSON_FOR_EACH_HELPER(Type, field, ...)     \
    ::Engine::JsonField<Type, decltype(Type::field)>{ \
        #field, &Type::field} __VA_OPT__(, KK_JSON_FOR_EACH_AGAIN KK_JSON_PARENS(Type, __VA_ARGS__))
#define KK_JSON_FOR_EACH_AGAIN() KK_JSON_FOR_EACH_HELPER

#define KK_JSON_RECORD(Type, ...)                                    \
    [[maybe_unused]] inline auto KkJsonFields(const Type*)           \
    {                                                                \
        return std::make_tuple(KK_JSON_FOR_EACH(Type, __VA_ARGS__)); \
    }
#define KK_JSON_RECORD_FRIEND(Type, ...)                             \
    friend auto KkJsonFields(const Type*)                            \
    {                                                                \
        return std::make_tuple(KK_JSON_FOR_EACH(Type, __VA_ARGS__)); \
    }

namespace Engine
{
namespace JsonDetail
{
template <class T>
concept Record = requires(const T* p)
{
    KkJsonFields(p);
};

template <class T>
struct IsVector : std::false_type
{
};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type
{
};

/// A float as the double with the same shortest decimal form, so 0.1f is written 0.1, not 0.100000001.
inline double ShortestDouble(float value)
{
    char buffer[32];
    const auto result = ToShortestScientific(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

template <class M>
nlohmann::ordered_json Write(const M& value)
{
    if constexpr (std::is_same_v<M, bool>)
        return value;
    else if constexpr (std::is_enum_v<M>)
        return static_cast<std::underlying_type_t<M>>(value);
    else if constexpr (std::is_integral_v<M>)
        return value;
    else if constexpr (std::is_same_v<M, float>)
        return ShortestDouble(value);
    else if constexpr (std::is_floating_point_v<M>)
        return static_cast<double>(value);
    else if constexpr (std::is_same_v<M, std::string>)
        return value;
    else if constexpr (IsVector<M>::value)
    {
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    }
    else if constexpr (Record<M>)
    {
        auto object = nlohmann::ordered_json::object();
        std::apply([&](const auto&... field) { ((object[field.name] = Write(value.*(field.member))), ...); },
                   KkJsonFields(static_cast<const M*>(nullptr)));
        return object;
    }
    else
        static_assert(sizeof(M) == 0, "type not supported by JsonUtility: declare it with KK_JSON_RECORD");
}

template <class M>
void Read(const JsonReader& reader, M& out)
{
    if constexpr (std::is_same_v<M, bool>)
        out = reader.Bool();
    else if constexpr (std::is_enum_v<M>)
        out = static_cast<M>(reader.Integer<std::underlying_type_t<M>>());
    else if constexpr (std::is_integral_v<M>)
        out = reader.Integer<M>();
    else if constexpr (std::is_floating_point_v<M>)
        out = static_cast<M>(reader.Number());
    else if constexpr (std::is_same_v<M, std::string>)
    {
        // An absent string is written as "" by other serialisers and sometimes as null: both read as empty.
        if (reader.value().is_null())
            out.clear();
        else
            out = reader.String();
    }
    else if constexpr (IsVector<M>::value)
    {
        M result;
        result.resize(reader.Size());
        for (std::size_t i = 0; i < result.size(); ++i) Read(reader.Element(i), result[i]);
        out = std::move(result);
    }
    else if constexpr (Record<M>)
    {
        reader.ExpectObject();
        std::apply(
            [&](const auto&... field)
            {
                (
                    [&]
                    {
                        if (const auto member = reader.Find(field.name)) Read(*member, out.*(field.member));
                    }(),
                    ...);
            },
            KkJsonFields(static_cast<const M*>(nullptr)));
    }
    else
        static_assert(sizeof(M) == 0, "type not supported by JsonUtility: declare it with KK_JSON_RECORD");
}
}  // namespace JsonDetail

/// JSON for plain records declared with KK_JSON_RECORD: bool, integers, enumerations (as their numbers),
/// float and double, std::string, std::vector of any of these, and nested records.
class JsonUtility
{
public:
    template <class T>
    static nlohmann::ordered_json ToJsonValue(const T& record)
    {
        static_assert(JsonDetail::Record<T>, "declare the type with KK_JSON_RECORD");
        return JsonDetail::Write(record);
    }

    /// Members in declaration order; compact unless prettyPrint (4-space indent).
    template <class T>
    static std::string ToJson(const T& record, bool prettyPrint = false)
    {
        return ToJsonValue(record).dump(prettyPrint ? 4 : -1);
    }

    /// Overwrites the members present in the text: unknown members are ignored, missing ones keep their
    /// value. Throws DataError naming source and the member path for text that is not JSON, a top level
    /// that is not an object, and a member of the wrong type (record then partly overwritten: read into a
    /// copy when that matters).
    template <class T>
    static void FromJsonOverwrite(std::string_view text, T& record, const std::string& source = "JSON text")
    {
        FromJsonValueOverwrite(Parse(text, source), record, source);
    }

    template <class T>
    static void FromJsonValueOverwrite(const nlohmann::ordered_json& value, T& record,
                                       const std::string& source = "JSON text")
    {
        static_assert(JsonDetail::Record<T>, "declare the type with KK_JSON_RECORD");
        if (!value.is_object()) throw DataError(source, "", "expected a JSON object");
        JsonDetail::Read(JsonReader(value, source), record);
    }

    /// A default-constructed T overwritten from the text.
    template <class T>
    static T FromJson(std::string_view text, const std::string& source = "JSON text")
    {
        T record{};
        FromJsonOverwrite(text, record, source);
        return record;
    }

    /// Throws DataError with the byte position of the first error.
    static nlohmann::ordered_json Parse(std::string_view text, const std::string& source)
    {
        try
        {
            return nlohmann::ordered_json::parse(text.begin(), text.end());
        }
        catch (const nlohmann::ordered_json::parse_error& e)
        {
            throw DataError(source, "",
                            "expected valid JSON (parse error at byte " + std::to_string(e.byte) + ")");
        }
    }
};
}  // namespace Engine
