#pragma once

#include <memory>

namespace Quillfen::ServiceContext
{
/// One registration: the object as registered (already converted to its key type and stored as
/// void*) and, when the context shares ownership, the owner that keeps it alive.
struct ServiceContainer
{
    void* Instance = nullptr;
    std::shared_ptr<void> Owner;
};
}  // namespace Quillfen::ServiceContext
