/*
 * Walks the entries backwards and calls each release action, passing over empty std::function
 * entries, which would throw if called.
 */
#include "RuntimeStateMachine/API/States/DisposableStack.h"

namespace Quillfen::RuntimeStateMachine::API::States
{
void DisposableStack::DisposeAll()
{
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
    {
        if (it->dispose)
        {
            it->dispose();
        }
    }
}
}  // namespace Quillfen::RuntimeStateMachine::API::States
