#pragma once

#include "ServiceContext/ContextData.h"

namespace Quillfen::ServiceContext
{
/// Holds the id of key type T. The id is taken from ContextData the first time Id() is called
/// for T (a function-local static, so the order is the order of first use, not of static
/// initialisation) and never changes afterwards.
template <class T>
class ContextEntity
{
public:
    static ContextId Id()
    {
        static const ContextId id = ContextData::GetNextId();
        return id;
    }
};
}  // namespace Quillfen::ServiceContext
