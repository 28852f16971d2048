#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/Assets/AssetCatalog.h"
#include "engine/Assets/AssetHandle.h"
#include "engine/Assets/AssetKind.h"
#include "tasks/Task.h"
#include "tasks/YieldAwaitable.h"

namespace Engine
{
class AnimationClip;
class AudioClip;
class AnimatorController;
class GameObject;
class Sprite;

/// Loads assets by catalog key and keeps them while anyone holds a load of them.
///
/// Every key is loaded once: later loads of a loaded key share the cached asset and count one more
/// reference; Release of a load counts one down, and the asset goes when the count reaches zero (a
/// template is destroyed then; instances made from it stay). Templates, sprites and the other assets a
/// template refers to by key are loaded with it and released with it.
///
/// The catalog is read from Application::AssetsPath() on first use (or given with UseCatalog). The catalog
/// and everything loaded belong to the live Runtime and are dropped when it shuts down; the configuration
/// types registered are the program's. Main thread only.
class AssetLoader
{
public:
    using ConfigurationParser = std::function<std::shared_ptr<void>(const nlohmann::ordered_json& document,
                                                                    const std::string& source)>;

    /// Loads the asset of key as a T. The task always completes on a later frame (in the update phase
    /// after the call): the file is read then, so callers never get an asset synchronously. Fails with a
    /// DataError naming the key for a key missing from the catalog or of another kind than T, and with
    /// the DataError of the file (file, path inside it, what was expected) when it cannot be loaded.
    template <class T>
    static Tasks::Task<AssetHandle<T>> LoadAsync(std::string key)
    {
        co_await Tasks::Yield(Tasks::PlayerLoopTiming::Update);
        co_return AssetHandle<T>(Acquire(key, TypeOf<T>()));
    }

    /// Loads at once (a template's own references, tools). Throws as LoadAsync fails.
    template <class T>
    static AssetHandle<T> LoadNow(const std::string& key)
    {
        return AssetHandle<T>(Acquire(key, TypeOf<T>()));
    }

    /// Ends one load. Returns false (and does nothing) for an empty handle, one already released or one
    /// made before the loader was cleared.
    static bool Release(const AssetHandleBase& handle);

    /// Loads of key not yet released; 0 when it is not loaded.
    static int ReferenceCount(const std::string& key);
    static bool IsLoaded(const std::string& key) { return ReferenceCount(key) > 0; }

    /// The catalog in use, read on first use from Application::AssetsPath() (again after the assets path
    /// changed). Throws DataError when it cannot be read.
    static const AssetCatalog& Catalog();
    /// Uses this catalog instead of the one under Application::AssetsPath(); drops everything loaded.
    static void UseCatalog(AssetCatalog catalog);
    /// Drops everything loaded and forgets the catalog (read again on next use). Handles made before give
    /// nothing afterwards and their Release does nothing.
    static void Clear();

    /// Makes configuration entries whose type name is typeName load as T, read by parse (which throws
    /// DataError for bad data). A later registration of the same name replaces it.
    template <class T>
    static void RegisterConfigurationType(
        std::string typeName,
        std::function<std::shared_ptr<T>(const nlohmann::ordered_json& document, const std::string& source)>
            parse)
    {
        AddConfigurationType(std::move(typeName), typeid(T),
                             [parse = std::move(parse)](const nlohmann::ordered_json& document,
                                                        const std::string& source) -> std::shared_ptr<void>
                             { return parse(document, source); });
    }

    /// True while key is being read (a template that refers to itself would never finish).
    static bool IsLoading(const std::string& key);

    /// What a load of T asks the catalog for.
    struct RequestedType
    {
        std::type_index type;
        AssetKind kind;
    };

    template <class T>
    static RequestedType TypeOf()
    {
        if constexpr (std::is_same_v<T, GameObject>)
            return {typeid(T), AssetKind::Template};
        else if constexpr (std::is_same_v<T, Sprite>)
            return {typeid(T), AssetKind::Sprite};
        else if constexpr (std::is_same_v<T, AnimatorController>)
            return {typeid(T), AssetKind::Animator};
        else if constexpr (std::is_same_v<T, AnimationClip>)
            return {typeid(T), AssetKind::AnimationClip};
        else if constexpr (std::is_same_v<T, AudioClip>)
            return {typeid(T), AssetKind::Audio};
        else
            return {typeid(T), AssetKind::Configuration};
    }

private:
    static AssetHandleBase Acquire(const std::string& key, RequestedType requested);
    static void AddConfigurationType(std::string typeName, std::type_index type, ConfigurationParser parse);
};
}  // namespace Engine
