/*
 * Loads assets by catalog key and shares them through a counted cache. Acquire checks the key,
 * kind and configuration type, then hands out a cached object or reads the file, caches it and
 * returns a handle that counts as one reference. Release undoes one such load, and the last one
 * drops the entry and releases what the asset depended on. Handles hold weak pointers, so the
 * cache keeps objects alive unless someone shares them. Session state belongs to the Runtime;
 * configuration types and serial numbers last for the whole process.
 */
#include "engine/Assets/AssetLoader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Application.h"
#include "engine/Assets/AssetFiles.h"
#include "engine/Assets/TemplateReader.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Runtime.h"

namespace Engine
{
namespace
{
struct ConfigurationType
{
    // Compared with the type a load asks for, because the parsed object is kept as a
    // shared_ptr<void> and this is what makes casting it back valid.
    std::type_index type;
    AssetLoader::ConfigurationParser parse;
};

struct CachedAsset
{
    AssetKind kind;
    std::type_index type;
    // Destroyed by the deleter it was made with, so templates can go through Object::Destroy
    // although the type is erased here.
    std::shared_ptr<void> object;
    /// Kept alive and released with this asset (what a template refers to by key).
    std::vector<AssetHandleBase> dependencies;
    /// A template's life flag: a new Runtime frees every template, and then the entry is stale.
    std::shared_ptr<const Object*> life;
    // Loads not yet released. Copies of a handle share one state and count once.
    int references = 0;
    // Copied into each handle made from this entry, so Release can tell this load from a later one
    // of the same key.
    std::uint64_t serial = 0;
};

// What one session loaded; it goes with the Runtime.
struct LoaderState
{
    std::optional<AssetCatalog> catalog;
    // Set by UseCatalog: a catalog given by hand is kept even if AssetsPath() names another
    // directory.
    bool catalogGiven = false;
    std::map<std::string, CachedAsset, std::less<>> cache;
    // Keys being read now, innermost last. A key leaves when its load returns or throws.
    std::vector<std::string> loading;
    bool shutdownHooked = false;
};

LoaderState& State()
{
    return Runtime::Owned<LoaderState>();
}

// Numbers every load of every session, so a handle from an earlier session never matches a later load.
std::uint64_t NextSerial()
{
    static std::uint64_t next = 1;
    return next++;
}

// The configuration types the program knows: registered once, the same for every session.
std::unordered_map<std::string, ConfigurationType>& ConfigurationTypes()
{
    static std::unordered_map<std::string, ConfigurationType> types;
    return types;
}

void DropCache()
{
    LoaderState& s = State();
    // Moved out first: destroying a template may run code that asks the loader again.
    auto cache = std::move(s.cache);
    // A moved-from map is only guaranteed to be valid, not empty, so it is emptied explicitly
    // before the old assets are destroyed on the next line. Handles still held elsewhere then find
    // their weak pointers expired, unless the asset is shared.
    s.cache.clear();
    cache.clear();
}

// The Runtime frees every scene object and template at shutdown: what was loaded goes with it.
void HookShutdown()
{
    LoaderState& s = State();
    if (s.shutdownHooked) return;
    s.shutdownHooked = true;
    Application::quitting.Add(
        []
        {
            // Lowered so that a load after this point registers the handler again.
            State().shutdownHooked = false;
            DropCache();
        });
}

// Carries its article because it is set into a sentence: "expected a sprite for this load, the
// entry is a sound".
std::string KindText(AssetKind kind)
{
    switch (kind)
    {
        case AssetKind::Template:
            return "an object template";
        case AssetKind::Sprite:
            return "a sprite";
        case AssetKind::Configuration:
            return "a configuration";
        case AssetKind::Animator:
            return "an animator controller";
        case AssetKind::AnimationClip:
            return "an animation clip";
        case AssetKind::Audio:
            return "a sound";
    }
    return "an asset";
}

std::shared_ptr<void> LoadTemplate(const AssetCatalogEntry& entry, CachedAsset& cached)
{
    const nlohmann::ordered_json document = AssetFiles::ReadJson(entry.file);
    TemplateReader::Result result = TemplateReader::Read(document, entry.file.string());
    cached.dependencies = std::move(result.dependencies);
    cached.life = result.root->LifeHandle();
    // A copy for the deleter to own: cached is moved into the cache later, and the deleter may run
    // when that entry is already gone.
    std::shared_ptr<const Object*> life = cached.life;
    return std::shared_ptr<GameObject>(result.root,
                                       [life](GameObject* root)
                                       {
                                           // Already freed when a new Runtime cleared the scene.
                                           if (*life != nullptr) Object::Destroy(root);
                                       });
}
// Sprites named inside animation files are catalog keys, loaded with the file and released with it.
SpriteResolver CatalogSprites(CachedAsset& cached)
{
    // Holds cached by reference, so the resolver may be used only during the load, before Acquire
    // moves cached into the map.
    return [&cached](const std::string& key) -> std::shared_ptr<Sprite>
    {
        const AssetCatalogEntry* entry = AssetLoader::Catalog().Find(key);
        if (entry == nullptr || entry->kind != AssetKind::Sprite) return nullptr;  // the reader reports it
        AssetHandle<Sprite> sprite = AssetLoader::LoadNow<Sprite>(key);
        // Every successful call adds a handle, even for a sprite already listed, so that each load
        // is matched by one release.
        cached.dependencies.push_back(sprite);
        return sprite.Shared();
    };
}
}  // namespace

const AssetCatalog& AssetLoader::Catalog()
{
    LoaderState& s = State();
    // A changed assets directory makes the cached objects outdated, since the same key may now
    // name another file, so they go along with the catalog. Entry pointers taken earlier are
    // invalid after that.
    if (!s.catalogGiven && s.catalog && s.catalog->root() != Application::AssetsPath())
    {
        DropCache();
        s.catalog.reset();
    }
    // If Load throws, the catalog stays unset and the next call tries again.
    if (!s.catalog) s.catalog = AssetCatalog::Load(Application::AssetsPath());
    return *s.catalog;
}

void AssetLoader::UseCatalog(AssetCatalog catalog)
{
    DropCache();
    State().catalog = std::move(catalog);
    State().catalogGiven = true;
}

void AssetLoader::Clear()
{
    DropCache();
    State().catalog.reset();
    // Back to the catalog under AssetsPath(), which is read afresh from disk at the next use.
    State().catalogGiven = false;
}

bool AssetLoader::IsLoading(const std::string& key)
{
    const auto& loading = State().loading;
    return std::find(loading.begin(), loading.end(), key) != loading.end();
}

int AssetLoader::ReferenceCount(const std::string& key)
{
    const auto& cache = State().cache;
    const auto it = cache.find(key);
    return it == cache.end() ? 0 : it->second.references;
}

void AssetLoader::AddConfigurationType(std::string typeName, std::type_index type, ConfigurationParser parse)
{
    // A name registered twice keeps the later type and parser.
    ConfigurationTypes().insert_or_assign(std::move(typeName), ConfigurationType{type, std::move(parse)});
}

AssetHandleBase AssetLoader::Acquire(const std::string& key, RequestedType requested)
{
    LoaderState& s = State();
    HookShutdown();
    // Must come before the cache lookup, because Catalog() may empty the cache when the assets
    // directory has changed.
    const AssetCatalog& catalog = Catalog();
    const std::string catalogFile = catalog.file().string();
    const std::string entryPath = "assets." + key;
    const AssetCatalogEntry* entry = catalog.Find(key);
    if (entry == nullptr)
        throw DataError(catalogFile, entryPath,
                        "expected a key listed in the catalog (\"" + key + "\" is not)");
    // Checked before the cache too, so an asset already loaded is refused just as a new one is
    // when the wrong kind is asked for.
    if (entry->kind != requested.kind)
        throw DataError(
            catalogFile, entryPath,
            "expected " + KindText(requested.kind) + " for this load, the entry is " + KindText(entry->kind));

    const ConfigurationType* configuration = nullptr;
    if (entry->kind == AssetKind::Configuration)
    {
        const auto type = ConfigurationTypes().find(entry->typeName);
        if (type == ConfigurationTypes().end())
            throw DataError(catalogFile, entryPath + ".type",
                            "expected a configuration type registered with the loader (\"" + entry->typeName +
                                "\" is not)");
        if (type->second.type != requested.type)
            throw DataError(catalogFile, entryPath,
                            "expected a configuration of the type loaded here, the entry is a \"" +
                                entry->typeName + "\"");
        configuration = &type->second;
    }

    auto makeHandle = [&](CachedAsset& cached)
    {
        // Two loads of one key give two states and a count of 2: the first release leaves 1 and
        // the object stays, the second reaches 0 and removes the entry.
        ++cached.references;
        auto state = std::make_shared<AssetDetail::HandleState>();
        state->key = key;
        state->type = cached.type;
        state->object = cached.object;
        state->entry = cached.serial;
        return AssetHandleBase(std::move(state));
    };

    if (auto it = s.cache.find(key); it != s.cache.end())
    {
        // Only templates have a life flag; for other kinds it is null and the cached object is
        // always usable.
        if (!it->second.life || *it->second.life != nullptr) return makeHandle(it->second);
        s.cache.erase(it);  // a template freed with an earlier Runtime: load it again
    }

    // If A refers to B and B to A, the second request for A finds no cache entry, since A is
    // stored only when complete, but finds it in the loading list. Without this test the recursion
    // would not end.
    if (IsLoading(key))
        throw DataError(catalogFile, entryPath,
                        "expected an asset that does not refer back to itself (\"" + key +
                            "\" is reached again while it loads)");
    s.loading.push_back(key);
    // Pops on an exception as well as on return. Nested loads push and pop in stack order, so the
    // last key is the one pushed here.
    struct PopLoading
    {
        ~PopLoading() { State().loading.pop_back(); }
    } popLoading;

    // Starts at 0 references; makeHandle at the end raises it to 1.
    CachedAsset cached{entry->kind, requested.type, nullptr, {}, nullptr, 0, NextSerial()};
    switch (entry->kind)
    {
        case AssetKind::Template:
            cached.object = LoadTemplate(*entry, cached);
            break;
        case AssetKind::Sprite:
            cached.object = Sprite::Load(entry->file, entry->pixelsPerUnit, entry->pivot);
            break;
        case AssetKind::Configuration:
        {
            const nlohmann::ordered_json document = AssetFiles::ReadJson(entry->file);
            cached.object = configuration->parse(document, entry->file.string());
            // A parser may return null to refuse the document; caching that would give out handles
            // with nothing behind them.
            if (!cached.object)
                throw DataError(entry->file.string(), "",
                                "expected a \"" + entry->typeName + "\" configuration");
            break;
        }
        case AssetKind::Audio:
        {
            std::shared_ptr<AudioClip> clip = AudioClip::Load(entry->file);
            clip->SetName(key);
            // Decoded now, while loading, so that no sound is decoded in the middle of a game.
            if (AudioMixer* mixer = AudioMixer::Current()) mixer->Prepare(*clip);
            cached.object = std::move(clip);
            break;
        }
        case AssetKind::Animator:
        case AssetKind::AnimationClip:
            try
            {
                if (entry->kind == AssetKind::Animator)
                    cached.object = AnimatorController::Load(entry->file, CatalogSprites(cached));
                else
                    cached.object = AnimationClip::Load(entry->file, CatalogSprites(cached));
            }
            catch (...)
            {
                // A handle's destructor releases nothing, so the sprites loaded before the failure
                // have to be given back here or their counts would stay raised.
                for (const AssetHandleBase& dependency : cached.dependencies) Release(dependency);
                throw;
            }
            break;
    }
    // Stored only once complete, so a failed load leaves no entry and can be tried again.
    auto [it, inserted] = s.cache.insert_or_assign(key, std::move(cached));
    return makeHandle(it->second);
}

bool AssetLoader::Release(const AssetHandleBase& handle)
{
    LoaderState& s = State();
    const auto& state = handle._state;
    if (!state || state->released) return false;
    // The flag is in the shared state, so all copies of the handle become empty at once and a
    // second release returns false.
    state->released = true;
    const auto it = s.cache.find(state->key);
    // If a key was loaded with serial 5, dropped and loaded again with serial 9, the old handle
    // stops here and the newer load keeps its count.
    if (it == s.cache.end() || it->second.serial != state->entry) return false;
    if (--it->second.references > 0) return true;
    // Taken out of the map before the dependencies are released, since those calls change the same
    // map. The asset itself goes when gone leaves scope, after its entry has been removed, so code
    // run by its destruction no longer finds it cached.
    CachedAsset gone = std::move(it->second);
    s.cache.erase(it);
    for (const AssetHandleBase& dependency : gone.dependencies) Release(dependency);
    return true;
}
}  // namespace Engine
