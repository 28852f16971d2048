/*
 * Stands in for the attribution client by keeping its calls in per-session state and appending a
 * JSON line for each to a journal file. Tracking calls are recorded at once, started or not.
 * Deliveries take a longer path: the Deliver functions queue them, and Update of the one driving
 * component counts their delays down and passes them to the callbacks of the configuration given
 * to Start. Until both a driver and a configuration exist, queued deliveries wait with their
 * delays unchanged. Journal failures are logged once and do not stop the recording in memory.
 */
#include "engine/Vendor/Attribution/AttributionSdk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <system_error>

#include "engine/Application.h"
#include "engine/DataError.h"
#include "engine/Debug.h"
#include "engine/OutsideFile.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace Engine::Vendor::Attribution
{
namespace
{
// One queued delivery, either an attribution or a deep link. Update goes by whether attribution is
// set and reads deeplink only when it is not, so an empty link is still delivered as a link.
struct Pending
{
    std::optional<AttributionRecord> attribution;
    std::string deeplink;
    float remainingSeconds = 0.0f;
};

struct State
{
    std::optional<AttributionConfig> config;
    std::optional<AttributionSdk::StartRecord> lastStart;
    std::vector<AttributionEvent> events;
    std::vector<AttributionAdRevenue> adRevenues;
    // Holds the records as the game saw them, with cost data already removed where it was not
    // asked for.
    std::vector<AttributionRecord> delivered;
    std::vector<Pending> pending;
    AttributionSdk* driver = nullptr;  // the one instance whose Update counts the delays
    bool journalErrorLogged = false;
};

// The client's record of one session.
State& state()
{
    return Runtime::Owned<State>();
}

const char* ToString(Environment environment)
{
    return environment == Environment::Production ? "production" : "sandbox";
}

// "attribution-journal.jsonl.damaged-20261229T235800Z": where a journal that was no regular file goes.
std::filesystem::path AsideName(const std::filesystem::path& file)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = file.string() + ".damaged-" + stamp;
    std::filesystem::path name = base;
    std::error_code ec;
    // symlink_status looks at the name itself, so even a link pointing nowhere counts as taken.
    // The first clash within a second gets "-2", the next "-3".
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Opens the journal for appending without following a link: a link (or a device, a pipe) in its place
// would send the lines into whatever file it names. Such a thing is moved aside, as a damaged store is, and
// a fresh journal made. -1 when no journal can be opened.
int OpenJournal(const std::filesystem::path& file)
{
    // O_NOFOLLOW makes the open fail on a link, O_NONBLOCK keeps a pipe without a reader from
    // blocking the game, and O_NOCTTY keeps a terminal from becoming the controlling one.
    constexpr int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // Two attempts at most: the first may move an obstacle aside, the second opens the fresh file.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const int fd = ::open(file.c_str(), flags, 0666);
        struct stat status
        {
        };
        // Checks the opened descriptor rather than the path, so the answer holds for the very file
        // that will be written, even if the name is replaced meanwhile.
        if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) return fd;
        if (fd >= 0) ::close(fd);
        std::error_code ec;
        // Nothing under the name means the open failed for another reason, such as a missing
        // directory, and moving aside cannot help. A directory is left where it is.
        const bool present = std::filesystem::exists(std::filesystem::symlink_status(file, ec));
        if (attempt > 0 || !present ||
            std::filesystem::is_directory(std::filesystem::symlink_status(file, ec)))
            return -1;
        const std::filesystem::path aside = AsideName(file);
        std::filesystem::rename(file, aside, ec);
        if (ec) return -1;
        Debug::LogError("[Attribution] " + file.string() + " is no regular file; moved it aside to " +
                        aside.string() + " and started a fresh journal");
    }
    return -1;
}

// Appends one line and closes the file again, so no descriptor is held between calls. A failed
// open and a short write end in the same error message.
void Journal(const nlohmann::json& line)
{
    auto& s = state();
    std::error_code error;
    const auto directory = Application::DataPath();
    // The error is not examined here: if the directory is missing, the open below fails and
    // reports it.
    std::filesystem::create_directories(directory, error);
    const std::filesystem::path file = directory / AttributionSdk::JournalFileName;
    const int fd = OpenJournal(file);
    if (fd >= 0)
    {
        // No indentation keeps the object on one line. The replace handler substitutes invalid
        // UTF-8, which the default handler would answer with an exception.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
        // One write of the whole line: appends of whole lines never interleave.
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::close(fd);
        if (written) return;
    }
    // Logged once per session, otherwise each tracked event would repeat the message.
    if (!s.journalErrorLogged)
    {
        s.journalErrorLogged = true;
        Debug::LogError("[Attribution] cannot write " + file.string() +
                        "; the journal is kept in memory only");
    }
}

AttributionRecord AsDelivered(AttributionRecord record, bool needsCost)
{
    // Cost data comes only to clients that asked for it.
    if (!needsCost)
    {
        // Cleared fields are also left out of the journal, because ToJson writes only fields that
        // are present.
        record.costType.reset();
        record.costAmount.reset();
        record.costCurrency.reset();
    }
    return record;
}
}  // namespace

// A second call replaces the configuration and lastStart but keeps tracked events and queued
// deliveries, which then go to the new callbacks.
void AttributionSdk::Start(const AttributionConfig& config)
{
    auto& s = state();
    s.config = config;
    StartRecord record;
    record.appTokenSet = !config.appToken().empty();
    record.environment = config.environment();
    record.allowSuppressLogLevel = config.allowSuppressLogLevel();
    record.logLevel = config.logLevel();
    record.sendInBackground = config.sendInBackground();
    record.eventBuffering = config.eventBuffering();
    record.urlStrategy = config.urlStrategy();
    record.needsCost = config.needsCost();
    record.hasAttributionCallback = static_cast<bool>(config.attributionChangedDelegate());
    record.hasDeeplinkCallback = static_cast<bool>(config.deferredDeeplinkDelegate());
    s.lastStart = record;
    // The token is a credential of the service: the journal only says whether one was given.
    Journal({{"op", "start"},
             {"appTokenSet", record.appTokenSet},
             {"environment", ToString(record.environment)},
             {"allowSuppressLogLevel", record.allowSuppressLogLevel},
             {"logLevel", static_cast<int>(record.logLevel)},
             {"sendInBackground", record.sendInBackground},
             {"eventBuffering", record.eventBuffering},
             {"urlStrategy", record.urlStrategy},
             {"needsCost", record.needsCost},
             {"attributionCallbackObject", config.attributionObjectName()},
             {"deeplinkCallbackObject", config.deeplinkObjectName()}});
}

void AttributionSdk::TrackEvent(const AttributionEvent& event)
{
    state().events.push_back(event);
    nlohmann::json parameters = nlohmann::json::array();
    // Each parameter becomes a two-element array, so order and repeated keys survive: a=1, a=2
    // gives [["a","1"],["a","2"]]. A JSON object would keep one value per key.
    for (const auto& [key, value] : event.callbackParameters()) parameters.push_back({key, value});
    Journal({{"op", "trackEvent"}, {"eventToken", event.eventToken()}, {"callbackParameters", parameters}});
}

void AttributionSdk::TrackAdRevenue(const AttributionAdRevenue& adRevenue)
{
    state().adRevenues.push_back(adRevenue);
    Journal({{"op", "trackAdRevenue"},
             {"source", adRevenue.source()},
             {"revenue", adRevenue.revenue()},
             {"currency", adRevenue.currency()},
             {"adRevenueNetwork", adRevenue.adRevenueNetwork()},
             {"adRevenueUnit", adRevenue.adRevenueUnit()},
             {"adRevenuePlacement", adRevenue.adRevenuePlacement()}});
}

// The delay is not checked; zero or less makes the delivery due at the first Update that counts
// it.
void AttributionSdk::DeliverAttribution(AttributionRecord attribution, float delaySeconds)
{
    state().pending.push_back({std::move(attribution), {}, delaySeconds});
}

void AttributionSdk::DeliverDeferredDeeplink(std::string url, float delaySeconds)
{
    state().pending.push_back({std::nullopt, std::move(url), delaySeconds});
}

// Everything is validated before anything is queued, so a file that throws leaves no half of its
// content behind.
void AttributionSdk::DeliverFromFile(const std::filesystem::path& file)
{
    const std::string source = file.generic_string();
    const std::string text = OutsideFile::Read(file, OutsideFile::AttributionLimit);
    // With exceptions off, malformed text gives a discarded value, which becomes a DataError
    // naming the file.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw DataError(source, "", "expected JSON text");
    if (!json.is_object()) throw DataError(source, "", "expected an object");

    float delay = 0.0f;
    if (auto it = json.find("delaySeconds"); it != json.end() && !it->is_null())
    {
        if (!it->is_number() || it->get<double>() < 0.0)
            throw DataError(source, "delaySeconds", "expected a number of seconds, 0 or more");
        delay = it->get<float>();
    }
    std::optional<AttributionRecord> attribution;
    // Unlike the other two members, a null attribution is an error, because FromJson accepts only
    // objects.
    if (auto it = json.find("attribution"); it != json.end())
        attribution = AttributionRecord::FromJson(*it, source, "attribution");
    std::optional<std::string> deeplink;
    if (auto it = json.find("deferredDeeplink"); it != json.end() && !it->is_null())
    {
        if (!it->is_string()) throw DataError(source, "deferredDeeplink", "expected a string");
        deeplink = it->get<std::string>();
    }
    if (!attribution && !deeplink)
        throw DataError(source, "attribution", "expected an object of attribution fields");
    // Both share one delay. The attribution is queued first and Update keeps queue order, so its
    // callback runs before the link's.
    if (attribution) DeliverAttribution(std::move(*attribution), delay);
    if (deeplink) DeliverDeferredDeeplink(std::move(*deeplink), delay);
}

bool AttributionSdk::isStarted()
{
    return state().config.has_value();
}
// This and the getters below return references to the live session state: later calls show through
// them, and they must not be kept past the session.
const std::optional<AttributionSdk::StartRecord>& AttributionSdk::lastStart()
{
    return state().lastStart;
}
const std::vector<AttributionEvent>& AttributionSdk::trackedEvents()
{
    return state().events;
}
const std::vector<AttributionAdRevenue>& AttributionSdk::trackedAdRevenues()
{
    return state().adRevenues;
}
const std::vector<AttributionRecord>& AttributionSdk::deliveredAttributions()
{
    return state().delivered;
}
std::size_t AttributionSdk::pendingDeliveries()
{
    return state().pending.size();
}

void AttributionSdk::Awake()
{
    // The first instance to wake drives the deliveries. If two did, each frame would be subtracted
    // twice and delays would run out in half the time.
    if (state().driver == nullptr) state().driver = this;
}

void AttributionSdk::OnDestroy()
{
    // Only the driver clears the role, so destroying a spare instance does not stop deliveries.
    // The next instance to wake can then take it.
    if (state().driver == this) state().driver = nullptr;
}

void AttributionSdk::Update()
{
    auto& s = state();
    // Returning before the subtraction means time before Start does not count towards a delay.
    if (s.driver != this || !s.config || s.pending.empty()) return;

    const float delta = Time::deltaTime();
    // Due items leave the queue before any callback runs, because a callback that queues a
    // delivery would invalidate the iterators of the loop below. Such a delivery waits for the
    // next Update at the earliest.
    std::vector<Pending> due;
    for (auto it = s.pending.begin(); it != s.pending.end();)
    {
        // With a delay of 0.5 and frames of 0.2 seconds the rest is 0.3, 0.1, then below zero, so
        // it is delivered on the third frame.
        it->remainingSeconds -= delta;
        if (it->remainingSeconds <= 0.0f)
        {
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // The callbacks may start the client again or queue more deliveries: read the configuration per item.
    for (auto& item : due)
    {
        if (item.attribution)
        {
            const AttributionRecord record = AsDelivered(std::move(*item.attribution), s.config->needsCost());
            // Recorded and journalled before the callback, so the callback already finds its own
            // attribution in deliveredAttributions().
            s.delivered.push_back(record);
            Journal({{"op", "attribution"}, {"attribution", record.ToJson()}});
            if (const auto& callback = s.config->attributionChangedDelegate()) callback(record);
        }
        else
        {
            Journal({{"op", "deferredDeeplink"}, {"url", item.deeplink}});
            if (const auto& callback = s.config->deferredDeeplinkDelegate()) callback(item.deeplink);
        }
    }
}
}  // namespace Engine::Vendor::Attribution
