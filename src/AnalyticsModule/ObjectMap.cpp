/*
 * Implements an insertion-ordered map over a vector whose first m_count entries are live, and the
 * conversion of values to text. Slots behind the live ones are spare: they keep old keys and
 * values so that their string storage can be reused. Append hands out the next slot with only its
 * key overwritten, so its callers must write the value at once. Text conversion visits the variant
 * and lays out floating-point numbers by hand from their shortest digits.
 */
#include "AnalyticsModule/ObjectMap.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "engine/ShortestScientific.h"

namespace Orvane::Analytics
{
namespace
{
/// The shortest digits that read back as the same value, laid out as the platform's general number format
/// does: plain notation while the decimal exponent is from -5 (exclusive) up to the type's significant
/// digits (7 for float, 15 for double, exclusive), else "d.dddE+XX" with at least two exponent digits.
template <typename Float>
void AppendFloat(std::string& out, Float value, int plainExponentLimit)
{
    // NaN and the infinities have to leave early, because the code below relies on finding an 'e'
    // followed by an exponent.
    if (std::isnan(value))
    {
        out.append("NaN");
        return;
    }
    if (std::isinf(value))
    {
        out.append(value < 0 ? "-Infinity" : "Infinity");
        return;
    }
    char buffer[64];
    const auto result = Engine::ToShortestScientific(buffer, buffer + sizeof buffer, value);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    int exponent = 0;
    // std::from_chars accepts a minus sign but no plus, so a '+' is skipped: "e+15" is read from
    // the '1', "e-05" from the '-'.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);

    // The sign is taken off first so that digits holds digits alone; its size decides below where
    // the point goes.
    const bool negative = !mantissa.empty() && mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    std::string digits;
    for (char c : mantissa)
    {
        if (c != '.') digits.push_back(c);
    }
    if (negative) out.push_back('-');

    if (exponent > -5 && exponent < plainExponentLimit)
    {
        const int count = static_cast<int>(digits.size());
        if (exponent < 0)
        {
            // The first digit belongs at decimal place -exponent, so one zero fewer precedes it:
            // 1.2e-03 becomes "0." + "00" + "12", which is "0.0012".
            out.append("0.");
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(digits);
        }
        else if (exponent + 1 >= count)
        {
            // No digit falls behind the point, so zeros fill up to exponent + 1 places: 1.2e+03
            // has two digits, needs four, and gives "1200".
            out.append(digits);
            out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        }
        else
        {
            // The integer part takes exponent + 1 digits: 1.234e+01 splits "1234" into "12" and
            // "34", giving "12.34".
            out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
            out.push_back('.');
            out.append(digits, static_cast<std::size_t>(exponent + 1));
        }
        return;
    }
    out.push_back(digits[0]);
    if (digits.size() > 1)
    {
        out.push_back('.');
        out.append(digits, 1);
    }
    // The sign is written separately so that the padding to two places applies to the magnitude
    // alone: -5 gives "E-05", 120 gives "E+120".
    fmt::format_to(std::back_inserter(out), "E{}{:02}", exponent < 0 ? '-' : '+',
                   exponent < 0 ? -exponent : exponent);
}

// std::visit needs a matching call for each alternative of Value, so a type added there needs an
// overload here. Float and double stay separate because they switch to exponent notation at
// different sizes: 1e+10 prints as "1E+10" from a float and as "10000000000" from a double.
struct TextAppender
{
    std::string& out;

    void operator()(std::monostate) const {}
    void operator()(bool value) const { out.append(value ? "True" : "False"); }
    void operator()(std::int32_t value) const { fmt::format_to(std::back_inserter(out), "{}", value); }
    void operator()(std::int64_t value) const { fmt::format_to(std::back_inserter(out), "{}", value); }
    void operator()(float value) const { AppendFloat(out, value, 7); }
    void operator()(double value) const { AppendFloat(out, value, 15); }
    void operator()(const std::string& value) const { out.append(value); }
};
}  // namespace

void AppendText(std::string& out, const Value& value)
{
    std::visit(TextAppender{out}, value);
}

std::string ToText(const Value& value)
{
    std::string text;
    AppendText(text, value);
    return text;
}

void AssignValue(Value& target, const Value& source)
{
    if (const auto* text = std::get_if<std::string>(&source))
    {
        if (auto* targetText = std::get_if<std::string>(&target))
        {
            targetText->assign(*text);
            return;
        }
    }
    // A string source also gets here when the target holds another type. Changing the alternative
    // destroys what the target held, including a string's storage.
    target = source;
}

void ObjectMap::Reserve(std::size_t capacity)
{
    m_entries.reserve(capacity);
}

// Stops at m_count because spare slots may still carry keys that were cleared or removed. The
// returned pointer is valid only until the vector grows.
const Value* ObjectMap::Find(std::string_view key) const noexcept
{
    for (std::size_t i = 0; i < m_count; ++i)
    {
        if (m_entries[i].key == key) return &m_entries[i].value;
    }
    return nullptr;
}

Value* ObjectMap::Find(std::string_view key) noexcept
{
    // The cast removes just the const added on this line; the object itself is not const here.
    return const_cast<Value*>(static_cast<const ObjectMap*>(this)->Find(key));
}

ObjectMap::Entry& ObjectMap::Append(std::string_view key)
{
    // The vector grows only when no spare slot is left. Growing can move the entries, which ends
    // pointers obtained from Find.
    if (m_count == m_entries.size()) m_entries.emplace_back();
    Entry& entry = m_entries[m_count++];
    entry.key.assign(key);
    return entry;
}

void ObjectMap::ThrowDuplicate(std::string_view key) const
{
    throw std::invalid_argument("An item with the same key has already been added. Key: " + std::string(key));
}

void ObjectMap::Add(std::string_view key, const Value& value)
{
    // Checked before Append, so a duplicate key throws with the map unchanged.
    if (ContainsKey(key)) ThrowDuplicate(key);
    AssignValue(Append(key).value, value);
}

void ObjectMap::AddText(std::string_view key, std::string_view text)
{
    if (ContainsKey(key)) ThrowDuplicate(key);
    Value& slot = Append(key).value;
    // A reused slot that last held a string takes the text into that string's storage; other slots
    // switch to a new string.
    if (auto* existing = std::get_if<std::string>(&slot))
        existing->assign(text);
    else
        slot.emplace<std::string>(text);
}

void ObjectMap::Set(std::string_view key, const Value& value)
{
    // A replaced value keeps its entry's place in the enumeration order; only a new key goes to
    // the end.
    if (Value* existing = Find(key))
    {
        AssignValue(*existing, value);
        return;
    }
    AssignValue(Append(key).value, value);
}

bool ObjectMap::Remove(std::string_view key)
{
    for (std::size_t i = 0; i < m_count; ++i)
    {
        if (m_entries[i].key != key) continue;
        // Rotate the removed slot behind the live entries so its storage stays for reuse.
        for (std::size_t j = i + 1; j < m_count; ++j) std::swap(m_entries[j - 1], m_entries[j]);
        // Removing B from A, B, C has left A, C, B at this point; lowering the count hides B as a
        // spare slot.
        --m_count;
        return true;
    }
    return false;
}

bool ObjectMap::operator==(const ObjectMap& other) const
{
    if (m_count != other.m_count) return false;
    for (std::size_t i = 0; i < m_count; ++i)
    {
        // Variants are equal only when they hold the same alternative, so an int32 1 differs from
        // an int64 1, and a NaN value makes a map unequal even to itself.
        if (m_entries[i].key != other.m_entries[i].key || m_entries[i].value != other.m_entries[i].value)
            return false;
    }
    return true;
}
}  // namespace Orvane::Analytics
