/*
 * Implements the ownership transfer and release behind the Java reference: moving empties the
 * source, so each handle has one owner to release it.
 */
#include "engine/Vendor/Android/AndroidJavaObject.h"

namespace Engine
{
AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject&& other) noexcept
{
    if (this != &other)
    {
        // Takes the old handle so that its destructor releases it at the end of this block, after
        // m_handle holds the new one.
        AndroidJavaObject released(std::move(*this));
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

AndroidJavaObject::~AndroidJavaObject()
{
    if (!IsNull()) AndroidJavaRuntime::Current().Release(m_handle);
}
}  // namespace Engine
