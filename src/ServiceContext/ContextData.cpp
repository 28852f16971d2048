#include "ServiceContext/ContextData.h"

#include <limits>
#include <stdexcept>

namespace Quillfen::ServiceContext
{
namespace
{
// Main thread only, like the contexts themselves: ids are taken during composition.
std::uint32_t s_nextId = 0;
}  // namespace

ContextId ContextData::GetNextId()
{
    if (s_nextId > std::numeric_limits<ContextId>::max())
    {
        throw std::length_error("ContextData: more than 65536 key types; ids are 16-bit");
    }
    return static_cast<ContextId>(s_nextId++);
}

std::uint32_t ContextData::IdCount() noexcept
{
    return s_nextId;
}
}  // namespace Quillfen::ServiceContext
