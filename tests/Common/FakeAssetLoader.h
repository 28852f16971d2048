#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Common/AssetProvider/IAssetLoader.h"
#include "tasks/TaskCompletionSource.h"
#include "tasks/YieldAwaitable.h"

/// An asset loader for tests: assets are registered in code by key, every load completes in the next
/// update phase (or when the test says so, for keys that are held), and loads and releases are journalled.
class FakeAssetLoader final : public Common::AssetProvider::IAssetLoader
{
public:
    template <class T>
    void Add(const std::string& key, T* object)
    {
        _assets[key] = Asset{static_cast<void*>(object), &typeid(T)};
    }

    template <class T>
    T* Get(const std::string& key) const
    {
        auto it = _assets.find(key);
        return it == _assets.end() || *it->second.type != typeid(T) ? nullptr
                                                                    : static_cast<T*>(it->second.object);
    }

    /// Loads of key wait for Complete(key) instead of the next frame.
    void Hold(const std::string& key) { _held[key]; }
    void Complete(const std::string& key)
    {
        auto it = _held.find(key);
        if (it != _held.end()) it->second.TrySetResult();
    }

    /// Loads of key fail with an error naming it.
    void Fail(const std::string& key) { _failing.push_back(key); }

    Tasks::Task<Common::AssetProvider::LoadedAsset> Load(
        const Common::AssetProvider::AssetRequest& request) override
    {
        requests.push_back(request.Address);
        return Run(request.Address);
    }

    std::vector<std::string> requests;
    std::vector<std::string> releases;
    /// Called with each key when its load starts (after it was journalled).
    std::function<void(const std::string&)> onRequest;

private:
    struct Asset
    {
        void* object = nullptr;
        const std::type_info* type = nullptr;
    };

    Tasks::Task<Common::AssetProvider::LoadedAsset> Run(std::string key)
    {
        if (onRequest) onRequest(key);
        auto held = _held.find(key);
        if (held != _held.end())
            co_await held->second.GetTask();
        else
            co_await Tasks::Yield(Tasks::PlayerLoopTiming::Update);
        for (const auto& failing : _failing)
            if (failing == key) throw std::runtime_error("no asset under '" + key + "'");
        auto it = _assets.find(key);
        if (it == _assets.end()) throw std::runtime_error("no asset under '" + key + "'");
        Common::AssetProvider::LoadedAsset loaded;
        loaded.Object = it->second.object;
        loaded.Type = it->second.type;
        loaded.Release = [this, key] { releases.push_back(key); };
        co_return loaded;
    }

    std::map<std::string, Asset> _assets;
    std::map<std::string, Tasks::TaskCompletionSource<void>> _held;
    std::vector<std::string> _failing;
};
