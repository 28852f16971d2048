#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "ShortestFloat.h"

namespace App
{
/// A member name the program itself spells: checked when compiled to need no escaping, so it is written as
/// it stands.
struct JsonName
{
    consteval JsonName(const char* name) : text(name)
    {
        for (const char c : text)
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
                throw "a member name that needs escaping";  // not a constant expression: a compile error
    }
    std::string_view text;
};

/// Builds one line of JSON by hand, fast enough to write a whole world every frame. Commas between members
/// and elements are placed automatically; the caller opens and closes objects and arrays in order.
/// Floats are written in their shortest form that reads back to the same float; non-finite ones as null.
class JsonLine
{
public:
    JsonLine& BeginObject();
    JsonLine& EndObject();
    JsonLine& BeginArray();
    JsonLine& EndArray();
    /// The next value is this member of the open object.
    JsonLine& Key(JsonName key);

    JsonLine& Value(std::int64_t value);
    JsonLine& Value(int value) { return Value(static_cast<std::int64_t>(value)); }
    JsonLine& Value(float value);
    JsonLine& Value(double value);
    JsonLine& Value(bool value);
    JsonLine& Value(std::string_view text);
    JsonLine& Null();
    /// A whole value written before (an object, an array, a number...), placed as the next value.
    JsonLine& Fragment(std::string_view json);
    /// Text written before that brings its own separator (",\"Key\":value", or a first member without one),
    /// placed as it stands.
    JsonLine& Raw(std::string_view json);

    /// The line being written.
    std::string_view text() const { return {_buffer.get() + _lineStart, _size - _lineStart}; }
    /// Empties the line being written; the lines ended before it stay.
    void Clear();

    // Several lines, one after another (a block of a file being written): each is written as above, then
    // ended.
    /// Ends the line with a newline and starts the next one after it.
    void EndLine();
    /// The lines ended so far, each with its newline.
    std::string_view endedLines() const { return {_buffer.get(), _lineStart}; }
    /// Empties everything, the ended lines too.
    void ClearAll();
    /// Room for size characters in all, made now.
    void Reserve(std::size_t size);

private:
    /// Where the next `count` characters go, after a comma when one is due.
    char* Open(std::size_t count);
    /// A bracket that opens or closes an object or an array.
    JsonLine& Opening(char bracket);
    JsonLine& Closing(char bracket);
    /// Room for `count` more characters at the end.
    char* Room(std::size_t count)
    {
        if (_capacity - _size < count) Grow(count);
        return _buffer.get() + _size;
    }
    void Grow(std::size_t count);
    void Close(const char* end) { _size = static_cast<std::size_t>(end - _buffer.get()); }
    static char* WriteFloat(char* at, float value);

    /// The line, written in place: a line is made of many short pieces, and each goes in with one check
    /// for room.
    std::unique_ptr<char[]> _buffer;
    std::size_t _size = 0;
    std::size_t _capacity = 0;
    /// Where the line being written begins: the lines before it are ended.
    std::size_t _lineStart = 0;
    /// False right after an opening bracket or a key: no comma before the next value.
    bool _needComma = false;
};
// The small pieces are inline: a line is thousands of them.
/// Copies text to at and returns its end.
inline char* JsonCopy(char* at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

/// Longest texts of a number as fmt's "{}" writes it: "-9223372036854775808", and a float's (see
/// ShortestFloatRoom).
constexpr std::size_t JsonIntegerRoom = 20;
constexpr std::size_t JsonFloatRoom = ShortestFloatRoom;

inline char* JsonLine::Open(std::size_t count)
{
    char* at = Room(count + 1);
    if (_needComma) *at++ = ',';
    _needComma = true;
    return at;
}

inline JsonLine& JsonLine::Opening(char bracket)
{
    char* at = Open(1);
    *at++ = bracket;
    Close(at);
    _needComma = false;
    return *this;
}

inline JsonLine& JsonLine::Closing(char bracket)
{
    *Room(1) = bracket;
    ++_size;
    _needComma = true;
    return *this;
}

inline JsonLine& JsonLine::BeginObject()
{
    return Opening('{');
}

inline JsonLine& JsonLine::EndObject()
{
    return Closing('}');
}

inline JsonLine& JsonLine::BeginArray()
{
    return Opening('[');
}

inline JsonLine& JsonLine::EndArray()
{
    return Closing(']');
}

inline JsonLine& JsonLine::Key(JsonName key)
{
    char* at = Open(key.text.size() + 3);
    *at++ = '"';
    at = JsonCopy(at, key.text);
    *at++ = '"';
    *at++ = ':';
    Close(at);
    _needComma = false;
    return *this;
}

inline JsonLine& JsonLine::Value(std::int64_t value)
{
    char* at = Open(JsonIntegerRoom);
    Close(std::to_chars(at, at + JsonIntegerRoom, value).ptr);
    return *this;
}

inline JsonLine& JsonLine::Value(float value)
{
    if (!std::isfinite(value)) return Null();
    Close(WriteFloat(Open(JsonFloatRoom), value));
    return *this;
}

inline JsonLine& JsonLine::Value(bool value)
{
    Close(JsonCopy(Open(5), value ? "true" : "false"));
    return *this;
}

inline JsonLine& JsonLine::Fragment(std::string_view json)
{
    Close(JsonCopy(Open(json.size()), json));
    return *this;
}

inline JsonLine& JsonLine::Raw(std::string_view json)
{
    Close(JsonCopy(Room(json.size()), json));
    _needComma = true;
    return *this;
}

inline JsonLine& JsonLine::Null()
{
    Close(JsonCopy(Open(4), "null"));
    return *this;
}

inline void JsonLine::Clear()
{
    _size = _lineStart;
    _needComma = false;
}

inline void JsonLine::EndLine()
{
    *Room(1) = '\n';
    _lineStart = ++_size;
    _needComma = false;
}

inline void JsonLine::ClearAll()
{
    _lineStart = 0;
    Clear();
}
}  // namespace App
