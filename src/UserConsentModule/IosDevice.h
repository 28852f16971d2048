#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <string>

namespace Orvane::UserConsent
{
/// Facts the iOS device reports about itself, read through a replaceable provider.
/// Outside iOS the default provider answers "0.0", tracking disabled and no identifier.
class IosDevice
{
public:
    /// major.minor[.build[.revision]]; missing parts are 0.
    struct Version
    {
        int major = 0;
        int minor = 0;
        int build = 0;
        int revision = 0;

        /// Throws Engine::DataError when the text is not one to four dot-separated non-negative numbers.
        static Version Parse(const std::string& text);
        auto operator<=>(const Version&) const = default;
    };

    class IProvider
    {
    public:
        virtual ~IProvider() = default;
        virtual std::string systemVersion() const = 0;
        virtual bool advertisingTrackingEnabled() const = 0;
        /// The identifier for advertisers; std::nullopt when the system gives none.
        virtual std::optional<std::string> advertisingIdentifier() const = 0;
    };

    class DefaultProvider final : public IProvider
    {
    public:
        std::string systemVersion() const override { return "0.0"; }
        bool advertisingTrackingEnabled() const override { return false; }
        std::optional<std::string> advertisingIdentifier() const override { return std::nullopt; }
    };

    IosDevice() = delete;

    static Version systemVersion();
    static bool advertisingTrackingEnabled();
    static std::optional<std::string> advertisingIdentifier();

    /// Replaces the provider; nullptr restores the default one.
    static void SetProvider(std::shared_ptr<IProvider> provider);

private:
    static const IProvider& Provider();
    static std::shared_ptr<IProvider>& Installed();
};
}  // namespace Orvane::UserConsent
