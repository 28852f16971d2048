#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace App
{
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
    JsonLine& Key(std::string_view key);

    JsonLine& Value(std::int64_t value);
    JsonLine& Value(int value) { return Value(static_cast<std::int64_t>(value)); }
    JsonLine& Value(float value);
    JsonLine& Value(double value);
    JsonLine& Value(bool value);
    JsonLine& Value(std::string_view text);
    JsonLine& Null();

    const std::string& text() const { return _text; }
    void Clear();

private:
    void Separate();

    std::string _text;
    /// False right after an opening bracket or a key: no comma before the next value.
    bool _needComma = false;
};
}  // namespace App
