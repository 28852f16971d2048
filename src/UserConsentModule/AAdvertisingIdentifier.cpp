/*
 * Serves the identifier from a player setting while that holds a usable value, and otherwise asks
 * the derived platform class through GetInternal.
 */
#include "UserConsentModule/AAdvertisingIdentifier.h"

#include <algorithm>
#include <cctype>

#include "engine/PlayerPrefs.h"

namespace Orvane::UserConsent
{
bool AAdvertisingIdentifier::IsValid(std::string_view value)
{
    // all_of is true for an empty range, so empty text counts as blank. The unsigned char
    // parameter keeps negative values out of isspace.
    const bool blank =
        std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return !blank && value != INVALID;
}

Tasks::Task<std::string> AAdvertisingIdentifier::GetAsync()
{
    const std::string key(PLAYER_PREFS_KEY);
    std::string cached = Engine::PlayerPrefs::GetString(key, "");
    if (IsValid(cached)) co_return cached;

    std::string identifier = co_await GetInternal();
    // Cached even when invalid; only a valid value is served from the cache.
    Engine::PlayerPrefs::SetString(key, identifier);
    co_return identifier;
}
}  // namespace Orvane::UserConsent
