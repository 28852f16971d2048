/*
 * One atomic counter hands out distinct numbers, whichever threads ask.
 */
#include "ecs/ComponentTypeId.h"

#include <atomic>

namespace Ecs
{
int ComponentTypeId::Next()
{
    static std::atomic<int> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace Ecs
