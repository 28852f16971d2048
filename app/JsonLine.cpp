#include "JsonLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "ShortestFloat.h"
#include "engine/FastPaths.h"
#include "engine/FloatBits.h"

namespace App
{
namespace
{
/// The longest texts of a number as fmt's "{}" writes it: "-9223372036854775808", "-2.2250738585072014e-308",
/// "-1234568000000000" (a float).
constexpr std::size_t IntegerRoom = 20;
constexpr std::size_t DoubleRoom = 24;
constexpr std::size_t FloatRoom = std::max(ShortestFloatRoom, std::size_t{17});

char* Copy(char* at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}
}  // namespace

void JsonLine::Grow(std::size_t count)
{
    const std::size_t capacity = std::max({_capacity * 2, _size + count, std::size_t{4096}});
    auto buffer = std::make_unique<char[]>(capacity);
    if (_size > 0) std::memcpy(buffer.get(), _buffer.get(), _size);
    _buffer = std::move(buffer);
    _capacity = capacity;
}

char* JsonLine::Open(std::size_t count)
{
    char* at = Room(count + 1);
    if (_needComma) *at++ = ',';
    _needComma = true;
    return at;
}

JsonLine& JsonLine::BeginObject()
{
    char* at = Open(1);
    *at++ = '{';
    Close(at);
    _needComma = false;
    return *this;
}

JsonLine& JsonLine::EndObject()
{
    *Room(1) = '}';
    ++_size;
    _needComma = true;
    return *this;
}

JsonLine& JsonLine::BeginArray()
{
    char* at = Open(1);
    *at++ = '[';
    Close(at);
    _needComma = false;
    return *this;
}

JsonLine& JsonLine::EndArray()
{
    *Room(1) = ']';
    ++_size;
    _needComma = true;
    return *this;
}

JsonLine& JsonLine::Key(JsonName key)
{
    char* at = Open(key.text.size() + 3);
    *at++ = '"';
    at = Copy(at, key.text);
    *at++ = '"';
    *at++ = ':';
    Close(at);
    _needComma = false;
    return *this;
}

JsonLine& JsonLine::Value(std::int64_t value)
{
    char* at = Open(IntegerRoom);
    Close(std::to_chars(at, at + IntegerRoom, value).ptr);
    return *this;
}

JsonLine& JsonLine::Value(float value)
{
    if (!std::isfinite(value)) return Null();
    Close(WriteFloat(Open(FloatRoom), value));
    return *this;
}

char* JsonLine::WriteFloat(char* at, float value)
{
    if (!Engine::FastPaths::On(Engine::FastPaths::Path::TraceNumbers)) return FormatFloat(at, value);
    if (!_floatTexts) _floatTexts = std::make_unique<std::array<FloatText, FloatTexts>>();
    const std::uint32_t bits = Engine::FloatBits(value);
    FloatText& known = (*_floatTexts)[(bits * 2654435761u) >> 20];  // 12 bits of a multiplicative hash
    if (known.length == 0 || known.bits != bits)
    {
        char text[FloatRoom];
        const char* end = FormatFloat(text, value);
        known.length = static_cast<std::uint8_t>(end - text);
        std::memcpy(known.text, text, known.length);
        known.bits = bits;
    }
    std::memcpy(at, known.text, known.length);
    return at + known.length;
}


char* JsonLine::FormatFloat(char* at, float value)
{
    if (Engine::FastPaths::On(Engine::FastPaths::Path::TraceDigits)) return WriteShortestFloat(at, value);
    return fmt::format_to(at, FMT_COMPILE("{}"), value);
}

JsonLine& JsonLine::Value(double value)
{
    if (!std::isfinite(value)) return Null();
    char* at = Open(DoubleRoom);
    Close(fmt::format_to(at, FMT_COMPILE("{}"), value));
    return *this;
}

JsonLine& JsonLine::Value(bool value)
{
    Close(Copy(Open(5), value ? "true" : "false"));
    return *this;
}

JsonLine& JsonLine::Value(std::string_view text)
{
    // Every character may become a six-character escape.
    char* at = Open(2 + 6 * text.size());
    *at++ = '"';
    for (const char c : text)
    {
        switch (c)
        {
            case '"':
                at = Copy(at, "\\\"");
                break;
            case '\\':
                at = Copy(at, "\\\\");
                break;
            case '\n':
                at = Copy(at, "\\n");
                break;
            case '\r':
                at = Copy(at, "\\r");
                break;
            case '\t':
                at = Copy(at, "\\t");
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20)
                    *at++ = c;
                else
                    at = fmt::format_to(at, FMT_COMPILE("\\u{:04x}"), static_cast<unsigned>(c));
        }
    }
    *at++ = '"';
    Close(at);
    return *this;
}

JsonLine& JsonLine::Fragment(std::string_view json)
{
    Close(Copy(Open(json.size()), json));
    return *this;
}

JsonLine& JsonLine::Null()
{
    Close(Copy(Open(4), "null"));
    return *this;
}

void JsonLine::Clear()
{
    _size = 0;
    _needComma = false;
}
}  // namespace App
