// The browser page's opener of web addresses: a new tab.
#include "engine/SystemUrlOpener.h"

#include <emscripten.h>

#include <string>

namespace Engine
{
bool SystemUrlOpener::Open(std::string_view url)
{
    const std::string address(url);
    // A file:// address names a file of the program's own file system, such as a legal document that ships
    // with the game: the page serves those at the same paths beside itself. No opener and no referrer: the
    // new tab cannot reach back into the game's page.
    EM_ASM(
        {
            let address = UTF8ToString($0);
            if (address.startsWith('file:///'))
                address = new URL(address.substring(8), document.baseURI).href;
            window.open(address, '_blank', 'noopener,noreferrer');
        },
        address.c_str());
    return true;
}

void SystemUrlOpener::Poll()
{
    // A tab is opened at once: nothing is left to collect.
}
}  // namespace Engine
