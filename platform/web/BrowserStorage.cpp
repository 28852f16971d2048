#include "web/BrowserStorage.h"

#include <emscripten.h>

#include "engine/PlayerPrefs.h"

namespace Web
{
BrowserStorage::BrowserStorage()
{
    _saved = Engine::PlayerPrefs::saved.Add([] { Sync(); });
}

BrowserStorage::~BrowserStorage()
{
    Engine::PlayerPrefs::saved.Remove(_saved);
    // What the shutdown saved must reach the storage too.
    Sync();
}

void BrowserStorage::Sync()
{
    // The page's storage object (see the page's script) runs one copy at a time.
    EM_ASM({
        if (Module.kkStorage) Module.kkStorage.sync();
    });
}
}  // namespace Web
