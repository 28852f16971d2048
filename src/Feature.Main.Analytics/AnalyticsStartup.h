#pragma once

#include <filesystem>

namespace Feature::Main::Analytics
{
/// Hands the attribution client an attribution read from `file` ({"attribution": {...}, "delaySeconds":
/// N}, optionally "deferredDeeplink"), delivered N seconds of game time after the client has started.
/// For desktop runs that play an install from a campaign. Throws Engine::DataError naming the file when it
/// cannot be read or has the wrong shape; nothing is queued then.
void SetAttributionFile(const std::filesystem::path& file);
}  // namespace Feature::Main::Analytics
