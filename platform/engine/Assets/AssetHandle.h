#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine
{
namespace AssetDetail
{
/// Shared by the copies of one handle: one load, released once.
struct HandleState
{
    std::string key;
    std::type_index type = typeid(void);
    std::weak_ptr<void> object;
    /// Which cache entry the load counts in (a key loaded again after a full release is a new entry).
    std::uint64_t entry = 0;
    bool released = false;
};
}  // namespace AssetDetail

/// One load of an asset by key, of whatever type (what an asset provider keeps per key). Copies of a handle
/// are the same load: releasing any of them releases it once. After the release (or after the loader was
/// cleared at shutdown) the handle gives nothing.
class AssetHandleBase
{
public:
    AssetHandleBase() = default;

    /// The key it was loaded by ("" for an empty handle).
    const std::string& key() const;
    /// The C++ type of the asset (GameObject for templates), typeid(void) for an empty handle.
    std::type_index type() const { return _state ? _state->type : std::type_index(typeid(void)); }
    /// Loaded and not yet released.
    bool IsValid() const { return _state && !_state->released && !_state->object.expired(); }

    /// The asset when it is a U (exactly), else nullptr; nullptr once released.
    template <class U>
    U* As() const
    {
        return ShareAs<U>().get();
    }

    /// The asset shared: it stays alive as long as the pointer does, even past the release (a sprite still
    /// drawn by a renderer). nullptr when it is not a U or the handle was released.
    template <class U>
    std::shared_ptr<U> ShareAs() const
    {
        if (!_state || _state->released || _state->type != std::type_index(typeid(U))) return nullptr;
        return std::static_pointer_cast<U>(_state->object.lock());
    }

    /// Same load.
    friend bool operator==(const AssetHandleBase& a, const AssetHandleBase& b)
    {
        return a._state == b._state;
    }

protected:
    friend class AssetLoader;
    explicit AssetHandleBase(std::shared_ptr<AssetDetail::HandleState> state) : _state(std::move(state)) {}

    std::shared_ptr<AssetDetail::HandleState> _state;
};

/// A load of an asset of type T: a GameObject template root, a Sprite, an AnimatorController or a
/// registered configuration type.
template <class T>
class AssetHandle : public AssetHandleBase
{
public:
    AssetHandle() = default;
    /// The typed view of a load; empty when the load is not of a T.
    explicit AssetHandle(const AssetHandleBase& load)
        : AssetHandleBase(load.type() == std::type_index(typeid(T)) ? load : AssetHandleBase())
    {
    }

    T* Get() const { return As<T>(); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    std::shared_ptr<T> Shared() const { return ShareAs<T>(); }
};
}  // namespace Engine
