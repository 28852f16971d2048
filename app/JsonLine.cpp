/*
 * Grows the JSON line's buffer and writes floating-point numbers and escaped strings into it. A
 * value first takes room for its longest possible text through Open, is formatted in place, and
 * Close then sets the size from the end pointer. Growing moves the buffer, so a pointer from Open
 * holds only until more room is requested.
 */
#include "JsonLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "ShortestFloat.h"
#include "engine/FastPaths.h"

namespace App
{
namespace
{
/// The longest text of a double as fmt's "{}" writes it: "-2.2250738585072014e-308".
constexpr std::size_t DoubleRoom = 24;
}  // namespace

void JsonLine::Grow(std::size_t count)
{
    // Doubling keeps repeated appends cheap: with 4096 full but for 6, a request for 25 gives
    // 8192.
    const std::size_t capacity = std::max({_capacity * 2, _size + count, std::size_t{4096}});
    auto buffer = std::make_unique<char[]>(capacity);
    if (_size > 0) std::memcpy(buffer.get(), _buffer.get(), _size);
    _buffer = std::move(buffer);
    _capacity = capacity;
}

void JsonLine::Reserve(std::size_t size)
{
    // The size never exceeds the capacity, so this subtraction cannot wrap.
    if (size > _capacity) Grow(size - _size);
}

char* JsonLine::WriteFloat(char* at, float value)
{
    if (Engine::FastPaths::On(Engine::FastPaths::Path::TraceNumbers)) return WriteShortestFloat(at, value);
    return fmt::format_to(at, FMT_COMPILE("{}"), value);
}

JsonLine& JsonLine::Value(double value)
{
    if (!std::isfinite(value)) return Null();
    char* at = Open(DoubleRoom);
    Close(fmt::format_to(at, FMT_COMPILE("{}"), value));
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
                at = JsonCopy(at, "\\\"");
                break;
            case '\\':
                at = JsonCopy(at, "\\\\");
                break;
            case '\n':
                at = JsonCopy(at, "\\n");
                break;
            case '\r':
                at = JsonCopy(at, "\\r");
                break;
            case '\t':
                at = JsonCopy(at, "\\t");
                break;
            default:
                // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is
                // signed, and be escaped.
                if (static_cast<unsigned char>(c) >= 0x20)
                    *at++ = c;
                else
                    at = fmt::format_to(at, FMT_COMPILE("\\u{:04x}"), static_cast<unsigned>(c));
        }
    }
    *at++ = '"';
    // Unused room is given back: a letter and a newline reserve 14 characters but take 5.
    Close(at);
    return *this;
}

}  // namespace App
