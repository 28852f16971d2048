#pragma once

#include <string>
#include <string_view>

namespace Quillfen::Common::Scripts::UI::Popups
{
/// Turns a legal-link setting into the address the browser is given. A setting with a scheme
/// ("https://…", "file:///…") is an address as it stands. One without names a document that ships with
/// the game, relative to the directory that holds the assets directory ("docs/legal/terms.html"): it
/// becomes the file:// address of that document's absolute path, found when the game runs, so the game
/// finds its texts wherever it was built or installed.
class LegalDocumentAddress
{
public:
    static std::string Resolve(std::string_view setting);
};
}  // namespace Quillfen::Common::Scripts::UI::Popups
