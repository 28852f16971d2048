#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "JsonLine.h"
#include "TraceComponents.h"

namespace App::TraceText
{
/// Where each field's member ends in a component's text, counted from the text's opening brace.
struct FieldEnds
{
    static constexpr std::size_t MaxFields = 16;
    std::array<std::uint16_t, MaxFields> ends{};
    std::uint8_t count = 0;
};

/// The bytes of a component's fields, one after another in the order its Fields overload lists them.
class FieldBytes
{
public:
    static constexpr std::size_t MaxBytes = 128;

    template <class V>
    FieldBytes& operator()(JsonName, const V& value)
    {
        static_assert(std::is_trivially_copyable_v<V>);
        assert(_size + sizeof(V) <= MaxBytes);
        std::memcpy(_bytes.data() + _size, &value, sizeof(V));
        _size += sizeof(V);
        return *this;
    }
    const unsigned char* data() const { return _bytes.data(); }

private:
    std::array<unsigned char, MaxBytes> _bytes{};
    std::size_t _size = 0;
};

/// Writes a component's members as FieldWriter does, copying each member whose value is the one the last
/// text was written from out of that text instead of formatting it again: in a component that changed,
/// most fields did not (a weapon's delay runs down, its rate and damage stand).
class FieldReuse
{
public:
    /// The last text, what it was written from (FieldBytes of the old value) and where its members end;
    /// lastBytes nullptr when there is no last text. ends receives the new text's member ends.
    FieldReuse(JsonLine& line, std::string_view lastText, const unsigned char* lastBytes,
               const FieldEnds& lastEnds, FieldEnds& ends)
        : _line(line),
          _start(line.text().size()),
          _lastText(lastText),
          _lastBytes(lastBytes),
          _lastEnds(lastEnds),
          _ends(ends)
    {
    }

    template <class V>
    FieldReuse& operator()(JsonName name, const V& value)
    {
        // The opening brace is already written when the first member comes.
        const bool same = _lastBytes != nullptr && _field < _lastEnds.count &&
                          std::memcmp(_lastBytes + _offset, &value, sizeof(V)) == 0;
        if (same)
        {
            // Members that stand side by side are copied in one piece.
            if (_copyBegin == _copyEnd) _copyBegin = _field == 0 ? 1 : _lastEnds.ends[_field - 1];
            _copyEnd = _lastEnds.ends[_field];
        }
        else
        {
            Finish();
            FieldWriter writer(_line);
            writer(name, value);
        }
        _offset += sizeof(V);
        assert(_field < FieldEnds::MaxFields);
        _ends.ends[_field++] =
            static_cast<std::uint16_t>(_line.text().size() - _start + 1 + (_copyEnd - _copyBegin));
        _ends.count = static_cast<std::uint8_t>(_field);
        return *this;
    }

    /// Copies the members still waiting to be copied; call after the last member.
    void Finish()
    {
        if (_copyBegin == _copyEnd) return;
        _line.Raw(_lastText.substr(_copyBegin, _copyEnd - _copyBegin));
        _copyBegin = _copyEnd = 0;
    }

private:
    JsonLine& _line;
    std::size_t _start;  // where the text's first member begins, just after its brace
    std::string_view _lastText;
    const unsigned char* _lastBytes;
    const FieldEnds& _lastEnds;
    FieldEnds& _ends;
    std::size_t _offset = 0;
    std::size_t _field = 0;
    /// The members of the last text waiting to be copied.
    std::size_t _copyBegin = 0;
    std::size_t _copyEnd = 0;
};

/// A component's text as WriteComponent writes it, its unchanged members copied from the last text.
template <class T>
void WriteComponentReusing(JsonLine& line, const T& component, std::string_view lastText, const T* last,
                           const FieldEnds& lastEnds, FieldEnds& ends)
{
    FieldBytes lastBytes;
    if (last != nullptr) Fields(lastBytes, *last);
    line.BeginObject();
    FieldReuse writer(line, lastText, last != nullptr ? lastBytes.data() : nullptr, lastEnds, ends);
    Fields(writer, component);
    writer.Finish();
    line.EndObject();
}
}  // namespace App::TraceText
