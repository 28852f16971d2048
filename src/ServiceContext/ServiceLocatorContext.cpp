/*
 * Registrations are appended to a dense array and found through a direct array indexed by key-type
 * id. Append keeps the two in step, and GetContainer follows an id from one to the other. Dispose
 * clears both along with the shared counter, after which Append can fill them again.
 */
#include "ServiceContext/ServiceLocatorContext.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Quillfen::ServiceContext
{
ServiceLocatorContext::ServiceLocatorContext()
    : _directArray(InitialDirectSize, 0), _denseArray(InitialDenseSize)
{
}

void ServiceLocatorContext::Dispose()
{
    _directArray = {};
    _denseArray = {};
    _currentDenseIndex = 0;
}

std::uint32_t ServiceLocatorContext::GetHighestPowerOfTwo(std::uint32_t value) noexcept
{
    // Subtracting first keeps exact powers unchanged: 64 becomes 63 and returns 64, while 65
    // becomes 64, smears to 127 and returns 128.
    --value;
    value |= value >> 1;
    value |= value >> 2;
    value |= value >> 4;
    value |= value >> 8;
    value |= value >> 16;
    return value + 1;
}

const ServiceContainer* ServiceLocatorContext::GetContainer(ContextId id) const
{
    if (id >= _directArray.size() || _directArray[id] == 0)
    {
        return nullptr;
    }
    // The pointer goes stale when a later Append grows the dense array.
    return &_denseArray[_directArray[id] - 1];
}

void ServiceLocatorContext::Append(ContextId id, ServiceContainer container)
{
    // Direct entries are 16-bit: a 65536th container could not be addressed.
    if (_currentDenseIndex == std::numeric_limits<std::uint16_t>::max())
    {
        throw std::length_error("ServiceLocatorContext: more than 65535 registrations");
    }

    if (id >= _directArray.size())
    {
        // Id 64 needs 65 entries, so the array grows to 128.
        _directArray.resize(GetHighestPowerOfTwo(static_cast<std::uint32_t>(id) + 1), 0);
    }

    const std::uint16_t n = ++_currentDenseIndex;
    if (n > _denseArray.size())
    {
        // Doubling; a disposed context starts again from the initial size.
        _denseArray.resize(std::max(_denseArray.size() * 2, InitialDenseSize));
    }

    _denseArray[n - 1] = std::move(container);
    _directArray[id] = n;
}
}  // namespace Quillfen::ServiceContext
