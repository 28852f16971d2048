#pragma once

#include <cstdint>

namespace Quillfen::ServiceContext
{
/// Dense id of a key type: an index into a context's direct array.
using ContextId = std::uint16_t;

/// The one process-wide source of key-type ids. Ids are handed out in order of first use,
/// starting at 0, and are shared by every context of the process.
class ContextData
{
public:
    /// Returns the next unused id and advances the counter. Throws std::length_error once all
    /// 65536 ids are taken (an id must fit the 16-bit direct entries).
    static ContextId GetNextId();

    /// Number of ids handed out so far (the id the next new key type will get).
    static std::uint32_t IdCount() noexcept;
};
}  // namespace Quillfen::ServiceContext
