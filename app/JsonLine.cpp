#include "JsonLine.h"

#include <cmath>

#include <fmt/format.h>

namespace App
{
void JsonLine::Separate()
{
    if (_needComma) _text.push_back(',');
    _needComma = true;
}

JsonLine& JsonLine::BeginObject()
{
    Separate();
    _text.push_back('{');
    _needComma = false;
    return *this;
}

JsonLine& JsonLine::EndObject()
{
    _text.push_back('}');
    _needComma = true;
    return *this;
}

JsonLine& JsonLine::BeginArray()
{
    Separate();
    _text.push_back('[');
    _needComma = false;
    return *this;
}

JsonLine& JsonLine::EndArray()
{
    _text.push_back(']');
    _needComma = true;
    return *this;
}

JsonLine& JsonLine::Key(std::string_view key)
{
    Value(key);
    _text.push_back(':');
    _needComma = false;
    return *this;
}

JsonLine& JsonLine::Value(std::int64_t value)
{
    Separate();
    fmt::format_to(std::back_inserter(_text), "{}", value);
    return *this;
}

JsonLine& JsonLine::Value(float value)
{
    if (!std::isfinite(value)) return Null();
    Separate();
    fmt::format_to(std::back_inserter(_text), "{}", value);
    return *this;
}

JsonLine& JsonLine::Value(double value)
{
    if (!std::isfinite(value)) return Null();
    Separate();
    fmt::format_to(std::back_inserter(_text), "{}", value);
    return *this;
}

JsonLine& JsonLine::Value(bool value)
{
    Separate();
    _text.append(value ? "true" : "false");
    return *this;
}

JsonLine& JsonLine::Value(std::string_view text)
{
    Separate();
    _text.push_back('"');
    for (const char c : text)
    {
        switch (c)
        {
            case '"':
                _text.append("\\\"");
                break;
            case '\\':
                _text.append("\\\\");
                break;
            case '\n':
                _text.append("\\n");
                break;
            case '\r':
                _text.append("\\r");
                break;
            case '\t':
                _text.append("\\t");
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    fmt::format_to(std::back_inserter(_text), "\\u{:04x}", static_cast<unsigned>(c));
                else
                    _text.push_back(c);
        }
    }
    _text.push_back('"');
    return *this;
}

JsonLine& JsonLine::Null()
{
    Separate();
    _text.append("null");
    return *this;
}

void JsonLine::Clear()
{
    _text.clear();
    _needComma = false;
}
}  // namespace App
