// The browser page's opener of web addresses: a new tab.
#include "engine/SystemUrlOpener.h"

#include <emscripten.h>

#include <string>

namespace Engine
{
bool SystemUrlOpener::Open(std::string_view url)
{
    const std::string address(url);
    // No opener and no referrer: the new tab cannot reach back into the game's page.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, address.c_str());
    return true;
}
}  // namespace Engine
