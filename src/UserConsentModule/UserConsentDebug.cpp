/*
 * Puts PREFIX before the message and passes the joined line to the engine's log.
 */
#include "UserConsentModule/UserConsentDebug.h"

#include <string>

#include "engine/Debug.h"

namespace Orvane::UserConsent
{
void UserConsentDebug::Log(std::string_view message)
{
    std::string line(PREFIX);
    line += message;
    Engine::Debug::Log(line);
}
}  // namespace Orvane::UserConsent
