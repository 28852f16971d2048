#pragma once

#include "engine/Event.h"

namespace Web
{
/// Keeps the data directory in the browser's own storage. The page mounts the directory on IndexedDB and
/// fills it before the program starts; from then on files live in memory, and this copies them back after
/// every PlayerPrefs::Save that wrote something (and when the tab is hidden, which may be the last chance).
/// Copies are asynchronous: a Save is durable once the copy it started has finished, which the page's
/// kkStorage.idle() promise reports. A copy asked for while one runs follows it, so none is lost.
class BrowserStorage
{
public:
    BrowserStorage();
    ~BrowserStorage();
    BrowserStorage(const BrowserStorage&) = delete;
    BrowserStorage& operator=(const BrowserStorage&) = delete;

    /// Starts a copy of the data directory into the browser's storage.
    static void Sync();

private:
    Engine::Event<>::HandlerId _saved = 0;
};
}  // namespace Web
