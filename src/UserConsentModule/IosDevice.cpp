/*
 * Answers each question about the device by asking the installed provider, which sits in one slot
 * owned by the engine runtime, so replacing it changes what later calls report. Nothing is cached:
 * the version text is fetched and parsed again on every call.
 */
#include "UserConsentModule/IosDevice.h"

#include <charconv>

#include "engine/DataError.h"
#include "engine/Runtime.h"

namespace Orvane::UserConsent
{
IosDevice::Version IosDevice::Version::Parse(const std::string& text)
{
    int parts[4] = {0, 0, 0, 0};
    int count = 0;
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    while (true)
    {
        int value = 0;
        auto [next, error] = std::from_chars(cursor, end, value);
        // from_chars accepts no leading space or plus sign and reports overflow as an error, but
        // it does parse a minus sign, hence the test below zero. Testing count before the store
        // keeps the fifth number of "1.2.3.4.5" out of the array.
        if (error != std::errc() || next == cursor || value < 0 || count == 4)
        {
            throw Engine::DataError("iOS system version", "",
                                    "one to four dot-separated numbers such as 14.5, got \"" + text + "\"");
        }
        parts[count++] = value;
        cursor = next;
        if (cursor == end) break;
        // The cursor moves only past a dot, so "14.5" goes on to the 5, while "14x" and "14." both
        // throw.
        if (*cursor != '.' || ++cursor == end)
        {
            throw Engine::DataError("iOS system version", "",
                                    "one to four dot-separated numbers such as 14.5, got \"" + text + "\"");
        }
    }
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

namespace
{
// Installed for one session (a test's device); the next session starts on the default one.
struct InstalledProvider
{
    std::shared_ptr<IosDevice::IProvider> provider = std::make_shared<IosDevice::DefaultProvider>();
};
}  // namespace

std::shared_ptr<IosDevice::IProvider>& IosDevice::Installed()
{
    return Engine::Runtime::Owned<InstalledProvider>().provider;
}

const IosDevice::IProvider& IosDevice::Provider()
{
    return *Installed();
}

void IosDevice::SetProvider(std::shared_ptr<IProvider> provider)
{
    // The slot is never left null through this call, because Provider() dereferences it unchecked.
    Installed() = provider ? std::move(provider) : std::make_shared<DefaultProvider>();
}

IosDevice::Version IosDevice::systemVersion()
{
    return Version::Parse(Provider().systemVersion());
}

bool IosDevice::advertisingTrackingEnabled()
{
    return Provider().advertisingTrackingEnabled();
}

std::optional<std::string> IosDevice::advertisingIdentifier()
{
    return Provider().advertisingIdentifier();
}
}  // namespace Orvane::UserConsent
