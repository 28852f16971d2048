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

inline std::string Join(const std::string& path, const char* name)
{
    return path.empty() ? std::string(name) : path + "." + name;
}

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

template <class I>
void ReadInteger(const nlohmann::ordered_json& j, I& out, const std::string& source, const std::string& path)
{
    using Limits = std::numeric_limits<I>;
    const std::string expected = "expected an integer in [" + std::to_string(Limits::min()) + ", " +
                                 std::to_string(Limits::max()) + "]";
    if (j.is_number_unsigned())
    {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) throw DataError(source, path, expected);
        out = static_cast<I>(v);
    }
    else if (j.is_number_integer())
    {
        const auto v = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<I>)
        {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                throw DataError(source, path, expected);
        }
        else if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
            throw DataError(source, path, expected);
        out = static_cast<I>(v);
    }
    else
        throw DataError(source, path, expected);
}

template <class M>
void Read(const nlohmann::ordered_json& j, M& out, const std::string& source, const std::string& path)
{
    if constexpr (std::is_same_v<M, bool>)
    {
        if (!j.is_boolean()) throw DataError(source, path, "expected a boolean (true or false)");
        out = j.get<bool>();
    }
    else if constexpr (std::is_enum_v<M>)
    {
        std::underlying_type_t<M> raw{};
        ReadInteger(j, raw, source, path);
        out = static_cast<M>(raw);
    }
    else if constexpr (std::is_integral_v<M>)
        ReadInteger(j, out, source, path);
    else if constexpr (std::is_floating_point_v<M>)
    {
        if (!j.is_number()) throw DataError(source, path, "expected a number");
        out = static_cast<M>(j.get<double>());
    }
    else if constexpr (std::is_same_v<M, std::string>)
    {
        // An absent string is written as "" by other serialisers and sometimes as null: both read as empty.
        if (j.is_null())
            out.clear();
        else if (!j.is_string())
            throw DataError(source, path, "expected a string");
        else
            out = j.get<std::string>();
    }
    else if constexpr (IsVector<M>::value)
    {
        if (!j.is_array()) throw DataError(source, path, "expected an array");
        M result;
        result.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            Read(j[i], result[i], source, path + "[" + std::to_string(i) + "]");
        out = std::move(result);
    }
    else if constexpr (Record<M>)
    {
        if (!j.is_object()) throw DataError(source, path, "expected an object");
        std::apply(
            [&](const auto&... field)
            {
                (
                    [&]
                    {
                        const auto it = j.find(field.name);
                        if (it != j.end()) Read(*it, out.*(field.member), source, Join(path, field.name));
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
        JsonDetail::Read(value, record, source, "");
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
