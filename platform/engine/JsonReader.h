#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/DataError.h"

namespace Engine
{
/// One value of a JSON document being read, with where it is: the document's source (a file name or a
/// settings key) and the member path inside it ("config.waves[2].groups"). Every reader of assets, settings
/// and configuration reads through it, so a wrong value always fails with a DataError naming the source, the
/// path and what was expected. Cheap to copy; the value and the source name must outlive it.
template <class Json>
class BasicJsonReader
{
public:
    BasicJsonReader(const Json& value, const std::string& source, std::string path = {})
        : _value(&value), _source(&source), _path(std::move(path))
    {
    }

    /// "a.b" from "a" and "b"; a member of the root is just its name.
    static std::string MemberPath(const std::string& path, std::string_view name)
    {
        return path.empty() ? std::string(name) : path + "." + std::string(name);
    }
    static std::string ElementPath(const std::string& path, std::size_t index)
    {
        return path + "[" + std::to_string(index) + "]";
    }

    const Json& value() const { return *_value; }
    const std::string& source() const { return *_source; }
    const std::string& path() const { return _path; }

    [[noreturn]] void Fail(const std::string& expected) const { throw DataError(*_source, _path, expected); }
    /// Fails with "expected <what>, got <the JSON type of the value>".
    [[noreturn]] void Mismatch(const std::string& what) const
    {
        Fail("expected " + what + ", got " + _value->type_name());
    }

    bool IsObject() const { return _value->is_object(); }
    /// Fails unless the value is an object.
    void ExpectObject() const
    {
        if (!_value->is_object()) Mismatch("an object");
    }
    /// A member that must be there; fails when the value is not an object or lacks it.
    BasicJsonReader Member(std::string_view name) const
    {
        if (auto member = Find(name)) return *member;
        throw DataError(*_source, MemberPath(_path, name), "expected a value (the member is missing)");
    }
    /// A member that may be left out; fails when the value is not an object.
    std::optional<BasicJsonReader> Find(std::string_view name) const
    {
        ExpectObject();
        const auto it = _value->find(std::string(name));
        if (it == _value->end()) return std::nullopt;
        return BasicJsonReader(*it, *_source, MemberPath(_path, name));
    }
    bool Has(std::string_view name) const { return _value->is_object() && _value->contains(name); }

    /// Elements of an array; fails when the value is not one.
    std::size_t Size() const
    {
        if (!_value->is_array()) Mismatch("an array");
        return _value->size();
    }
    /// Elements of an array member that may be left out (0 then).
    std::size_t OptionalSize(std::string_view name) const
    {
        const auto member = Find(name);
        return member ? member->Size() : 0;
    }
    BasicJsonReader Element(std::size_t index) const
    {
        return BasicJsonReader((*_value)[index], *_source, ElementPath(_path, index));
    }

    bool Bool() const
    {
        if (!_value->is_boolean()) Mismatch("a boolean (true or false)");
        return _value->template get<bool>();
    }
    /// A finite number.
    double Number() const
    {
        if (!_value->is_number() || !std::isfinite(_value->template get<double>())) Mismatch("a number");
        return _value->template get<double>();
    }
    /// A number that fits a float.
    float Float() const
    {
        const double number = Number();
        if (std::fabs(number) > FLT_MAX)
            Fail("expected a number within single precision, got " + _value->dump());
        return static_cast<float>(number);
    }
    /// A whole number that fits I.
    template <class I>
    I Integer() const
    {
        using Limits = std::numeric_limits<I>;
        if (!_value->is_number_integer()) Mismatch("an integer");
        const bool inRange =
            _value->is_number_unsigned()
                ? _value->template get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())
                : _value->template get<std::int64_t>() >= static_cast<std::int64_t>(Limits::min()) &&
                      (_value->template get<std::int64_t>() < 0 ||
                       static_cast<std::uint64_t>(_value->template get<std::int64_t>()) <=
                           static_cast<std::uint64_t>(Limits::max()));
        if (!inRange)
            Fail("expected an integer in [" + std::to_string(Limits::min()) + ", " +
                 std::to_string(Limits::max()) + "], got " + _value->dump());
        return _value->is_number_unsigned() ? static_cast<I>(_value->template get<std::uint64_t>())
                                            : static_cast<I>(_value->template get<std::int64_t>());
    }
    std::string String() const
    {
        if (!_value->is_string()) Mismatch("a string");
        return _value->template get<std::string>();
    }
    std::string NonEmptyString() const
    {
        std::string text = String();
        if (text.empty()) Fail("expected a non-empty string");
        return text;
    }

private:
    const Json* _value;
    const std::string* _source;
    std::string _path;
};

/// Readers of the two kinds of document: ordered (templates, records written back in declaration order) and
/// plain (animation data, configuration).
using JsonReader = BasicJsonReader<nlohmann::ordered_json>;
using PlainJsonReader = BasicJsonReader<nlohmann::json>;
}  // namespace Engine
