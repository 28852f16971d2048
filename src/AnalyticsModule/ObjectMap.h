#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Orvane::Analytics
{
/// One value of event or user data. `std::monostate` is the absent value.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

/// Appends the value's text form: integers in decimal, booleans "True"/"False", floating-point numbers in
/// their shortest round-trip digits ("0.5", "1E+15", "1E-05"), strings as they are, nothing for the absent
/// value.
void AppendText(std::string& out, const Value& value);
/// The value's text form as a new string (see AppendText).
std::string ToText(const Value& value);
/// Copies `source` into `target`, reusing the target's string storage where both hold a string.
void AssignValue(Value& target, const Value& source);

/// A string-to-value map that enumerates in insertion order and keeps its storage when cleared, so a map
/// refilled with the same keys every frame does not allocate. Lookups are linear: event and user data hold a
/// few dozen entries at most.
class ObjectMap
{
public:
    struct Entry
    {
        std::string key;
        Value value;
    };

    using const_iterator = std::vector<Entry>::const_iterator;

    ObjectMap() = default;
    explicit ObjectMap(std::size_t capacity) { m_entries.reserve(capacity); }

    std::size_t Count() const noexcept { return m_count; }
    bool Empty() const noexcept { return m_count == 0; }
    /// Removes every entry; the storage of keys and values is kept for the next fill.
    void Clear() noexcept { m_count = 0; }
    void Reserve(std::size_t capacity);

    bool ContainsKey(std::string_view key) const noexcept { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const noexcept;
    Value* Find(std::string_view key) noexcept;

    /// Adds a new key. A key that is already present is a programming error (std::invalid_argument):
    /// user data of different trackers must never share a key.
    void Add(std::string_view key, const Value& value);
    /// Adds a text value, copied into the slot's own storage (no temporary Value).
    void Add(std::string_view key, const std::string& text) { AddText(key, text); }
    void Add(std::string_view key, const char* text) { AddText(key, text); }
    void AddText(std::string_view key, std::string_view text);
    /// Adds the key, or replaces its value when present.
    void Set(std::string_view key, const Value& value);
    /// Removes the key if present (later entries keep their order); tells whether it was there.
    bool Remove(std::string_view key);

    const_iterator begin() const noexcept { return m_entries.begin(); }
    const_iterator end() const noexcept { return m_entries.begin() + static_cast<std::ptrdiff_t>(m_count); }

    /// Same keys with equal values in the same order.
    bool operator==(const ObjectMap& other) const;

private:
    Entry& Append(std::string_view key);
    void ThrowDuplicate(std::string_view key) const;

    std::vector<Entry> m_entries;
    std::size_t m_count = 0;
};
}  // namespace Orvane::Analytics
