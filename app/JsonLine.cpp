#include "JsonLine.h"

#include <cmath>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "engine/FastPaths.h"
#include "engine/FloatBits.h"

namespace App
{
namespace
{
/// Formats one number as fmt's "{}" does, into a buffer on the stack, and appends it in one go.
template <class T>
void AppendNumber(std::string& text, T value)
{
    char digits[40];
    const auto end = fmt::format_to(digits, FMT_COMPILE("{}"), value);
    text.append(digits, end);
}
}  // namespace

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

JsonLine& JsonLine::Key(JsonName key)
{
    Separate();
    _text.push_back('"');
    _text.append(key.text);
    _text.append("\":");
    _needComma = false;
    return *this;
}

JsonLine& JsonLine::Value(std::int64_t value)
{
    Separate();
    AppendNumber(_text, value);
    return *this;
}

JsonLine& JsonLine::Value(float value)
{
    if (!std::isfinite(value)) return Null();
    Separate();
    AppendFloat(value);
    return *this;
}

void JsonLine::AppendFloat(float value)
{
    if (!Engine::FastPaths::On(Engine::FastPaths::Path::TraceNumbers))
    {
        AppendNumber(_text, value);
        return;
    }
    if (!_floatTexts) _floatTexts = std::make_unique<std::array<FloatText, FloatTexts>>();
    const std::uint32_t bits = Engine::FloatBits(value);
    FloatText& known = (*_floatTexts)[(bits * 2654435761u) >> 20];  // 12 bits of a multiplicative hash
    if (known.length == 0 || known.bits != bits)
    {
        const auto end = fmt::format_to(known.text, FMT_COMPILE("{}"), value);
        known.length = static_cast<std::uint8_t>(end - known.text);
        known.bits = bits;
    }
    _text.append(known.text, known.length);
}

JsonLine& JsonLine::Value(double value)
{
    if (!std::isfinite(value)) return Null();
    Separate();
    AppendNumber(_text, value);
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
    // Runs of characters that need no escape go in whole.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        const char* escape = nullptr;
        switch (c)
        {
            case '"':
                escape = "\\\"";
                break;
            case '\\':
                escape = "\\\\";
                break;
            case '\n':
                escape = "\\n";
                break;
            case '\r':
                escape = "\\r";
                break;
            case '\t':
                escape = "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20) continue;
        }
        _text.append(text.data() + run, i - run);
        run = i + 1;
        if (escape != nullptr)
            _text.append(escape);
        else
            fmt::format_to(std::back_inserter(_text), FMT_COMPILE("\\u{:04x}"), static_cast<unsigned>(c));
    }
    _text.append(text.data() + run, text.size() - run);
    _text.push_back('"');
    return *this;
}

JsonLine& JsonLine::Fragment(std::string_view json)
{
    Separate();
    _text.append(json);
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
