#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vendor/Attribution/AttributionConfig.h"
#include "engine/Vendor/Attribution/AttributionRecord.h"

namespace Engine::Vendor::Attribution
{
/// Stand-in for the attribution service's client on the desktop. It sends nothing anywhere: it records what
/// it is asked to do (readable by tests, and written as JSON lines to "attribution-journal.jsonl" in the
/// data directory), and delivers the attributions and deferred deep links it is handed — from a file or a
/// test — after their delay in engine time, through the callbacks of the started configuration.
///
/// The client lives on a scene object of its own, which the game creates with this component before
/// starting it; deliveries are made from that component's Update, on the main thread. What it records
/// belongs to the live Runtime, so every session starts with a client that was never started.
class AttributionSdk final : public Component
{
public:
    struct StartRecord
    {
        bool appTokenSet = false;
        Environment environment = Environment::Sandbox;
        bool allowSuppressLogLevel = false;
        LogLevel logLevel = LogLevel::Info;
        bool sendInBackground = false;
        bool eventBuffering = false;
        std::string urlStrategy;
        bool needsCost = false;
        bool hasAttributionCallback = false;
        bool hasDeeplinkCallback = false;
    };

    static constexpr const char* JournalFileName = "attribution-journal.jsonl";

    // The client's operations.
    static void Start(const AttributionConfig& config);
    static void TrackEvent(const AttributionEvent& event);
    static void TrackAdRevenue(const AttributionAdRevenue& adRevenue);

    // Stand-in controls.
    /// Delivers the attribution `delaySeconds` of engine time from now (counted while the client's object
    /// updates, so not before it exists), once the client is started.
    static void DeliverAttribution(AttributionRecord attribution, float delaySeconds = 0.0f);
    static void DeliverDeferredDeeplink(std::string url, float delaySeconds = 0.0f);
    /// Reads {"attribution": {fields...}, "delaySeconds": N} (optionally "deferredDeeplink": "url") and
    /// queues the delivery. Throws Engine::DataError naming the file when it cannot be read or has the wrong
    /// shape.
    static void DeliverFromFile(const std::filesystem::path& file);

    static bool isStarted();
    /// The last start (nothing before the first). The app token itself is never recorded.
    static const std::optional<StartRecord>& lastStart();
    static const std::vector<AttributionEvent>& trackedEvents();
    static const std::vector<AttributionAdRevenue>& trackedAdRevenues();
    /// Attributions handed to the game's callback, in order.
    static const std::vector<AttributionRecord>& deliveredAttributions();
    /// Deliveries still waiting.
    static std::size_t pendingDeliveries();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
}  // namespace Engine::Vendor::Attribution
