/*
 * Runs the analytics module's single instance, which links the trackers, the stored event queue,
 * the install parameters and three service adapters. A raised event enters OnEvenTracked, which
 * holds it until a session is open; TrackEvent then adds the trackers' data and either sends it
 * through InternalTrackEvent or stores it. LateUpdate empties the store, one event a frame, once
 * the install parameters can be sent. The static functions and the instance share ModuleStatics,
 * and pause, quit and play-time handling do nothing until isInitialized is set.
 */
#include "AnalyticsModule/AnalyticsModule.h"

#include "AnalyticsModule/Adapters/AdjustAdapterDisabled.h"
#include "AnalyticsModule/Adapters/AdjustAdapterEnabled.h"
#include "AnalyticsModule/Adapters/AmplitudeAdapterDisabled.h"
#include "AnalyticsModule/Adapters/AmplitudeAdapterEnabled.h"
#include "AnalyticsModule/Adapters/FirebaseAdapterDisabled.h"
#include "AnalyticsModule/Adapters/FirebaseAdapterEnabled.h"
#include "AnalyticsModule/AnalyticsDebug.h"
#include "AnalyticsModule/InstallParameters/InstallParameters.h"
#include "AnalyticsModule/Trackers/AnalyticsModuleTracker.h"
#include "AnalyticsModule/Trackers/TrackerRegistry.h"
#include "AnalyticsModule/UserData/UserDataLoader.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "tasks/OperationCanceledException.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Orvane::Analytics
{
namespace
{
// allUserData and stringBuilder are reused buffers handed out by reference, so each call that
// fills one overwrites the result of the call before.
struct ModuleStatics
{
    AnalyticsModule* instance = nullptr;
    bool isInitialized = false;
    bool isInitializing = false;
    std::shared_ptr<const AnalyticsModuleSettings> settings;
    AnalyticsModule::AdvertisingIdentifierSource advertisingIdentifierSource;
    ObjectMap allUserData;
    std::string stringBuilder;
};

// The module's one instance belongs to the running engine and ends with it.
ModuleStatics& statics()
{
    return Engine::Runtime::Owned<ModuleStatics>();
}

const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}
}  // namespace

std::function<void(const std::string&)> AnalyticsModule::DeferredDeeplinkReceived;

AnalyticsModule::AnalyticsModule() = default;

AnalyticsModule::~AnalyticsModule()
{
    // The registered handlers capture a raw this, so they must be gone before the members are.
    UnregisterHandlers();
    // Compared first, so that destroying another module object does not clear the pointer to the
    // current one.
    if (statics().instance == this) statics().instance = nullptr;
    // An initialisation still waiting for the install parameters ends (as cancelled) with the module.
    if (m_installParameters) m_installParameters->AbandonWait();
}

bool AnalyticsModule::isInitialized()
{
    // True from the moment the session has started, which can be well before the install
    // parameters are ready to be sent.
    return statics().isInitialized;
}
std::shared_ptr<const AnalyticsModuleSettings> AnalyticsModule::settings()
{
    // Null until InitializeInstance has loaded the settings.
    return statics().settings;
}
AnalyticsModule* AnalyticsModule::instance()
{
    // Null before initialisation creates the module and again after its destructor has run.
    return statics().instance;
}

// Must be set before initialisation reaches its identifier step, which reads the source once; a
// later change has no effect on a module already past it.
void AnalyticsModule::SetAdvertisingIdentifierSource(AdvertisingIdentifierSource source)
{
    statics().advertisingIdentifierSource = std::move(source);
}

Tasks::Task<void> AnalyticsModule::Initialize(std::optional<std::string> customUserId)
{
    // Nothing thrown during initialisation reaches the caller: cancellation becomes a warning and
    // the rest an exception in the log. A caller that needs to know the outcome must ask
    // isInitialized.
    try
    {
        co_await InternalInitialize(std::move(customUserId));
    }
    catch (const Tasks::OperationCanceledException&)
    {
        AnalyticsDebug::LogWarning("Initialization Canceled!");
    }
    catch (...)
    {
        AnalyticsDebug::LogException(std::current_exception());
    }
}

Tasks::Task<void> AnalyticsModule::InternalInitialize(std::optional<std::string> customUserId)
{
    auto& s = statics();
    if (s.isInitialized)
    {
        AnalyticsDebug::LogError("Analytics Module was already initialized!");
        co_return;
    }
    // A second call while the first is still waiting would make a second module that doubles every event.
    if (s.isInitializing)
    {
        AnalyticsDebug::LogError("Analytics Module is already being initialized!");
        co_return;
    }
    s.isInitializing = true;
    // Clears the flag however the coroutine ends, by return, exception or cancellation, so a
    // failed attempt does not block later ones.
    struct ClearFlag
    {
        ~ClearFlag() { statics().isInitializing = false; }
    } clearFlag;

    Engine::GameObject* moduleObject = Engine::GameObject::Create("__AnalyticsModule__");
    s.instance = moduleObject->AddComponent<AnalyticsModule>();
    co_await s.instance->InitializeInstance(std::move(customUserId));
}

Tasks::Task<void> AnalyticsModule::InitializeInstance(std::optional<std::string> customUserId)
{
    auto& s = statics();
    Engine::Object::DontDestroyOnLoad(gameObject());

    std::shared_ptr<AnalyticsModuleSettings> loaded = AnalyticsModuleSettings::Load();
    s.settings = loaded;
    // The queue can hold events saved by an earlier run; they go out before new ones.
    m_eventsToTrack = std::make_unique<TrackEventCacheDataQueue>(TrackEventCacheDataQueue::Load());
    m_installParameters = UserDataLoader::Load<InstallParameters>(InstallParameters::PLAYER_PREFS_KEY);

    AnalyticsDebug::Log(fmt::format("Pending events? {}\nhave install parameters been received? {}",
                                    m_eventsToTrack->Count(),
                                    TrueFalse(m_installParameters->haveBeenReceived())));

    AnalyticsDebug::Log("Getting Trackers");
    // A copy of the list, so the sort below leaves the order in the settings alone; the trackers
    // themselves are shared.
    m_trackers = loaded->trackers;
    for (const auto& tracker : m_trackers)
    {
        if (auto builtIn = std::dynamic_pointer_cast<AnalyticsModuleTracker>(tracker))
        {
            // The first match is used. It is kept by its own type because the session, the
            // identifier and the play time are handled through it.
            m_analyticsTracker = std::move(builtIn);
            break;
        }
    }
    if (!m_analyticsTracker)
        throw std::runtime_error(
            "The analytics settings must list the AnalyticsModuleTracker among their trackers");
    // Lower values run first, so 0 comes before 10. Trackers with equal values have no guaranteed
    // order, as std::sort is not stable.
    std::sort(m_trackers.begin(), m_trackers.end(),
              [](const auto& a, const auto& b) { return a->executionOrder() < b->executionOrder(); });

    m_revenueHandler = AScriptableTracker::onRevenueTracked.Add(
        [this](const std::string& itemId, std::int32_t quantity, float price)
        { TrackRevenue(itemId, quantity, price); });
    // Registered before the wait for the advertising identifier, so events raised during that wait
    // reach OnEvenTracked and are held until the session opens.
    m_eventHandler = AScriptableTracker::onEventTracked.Add(
        [this](const std::string& name, const ObjectMap* data, ETrackingEndpoint endPoint)
        { OnEvenTracked(name, data, endPoint); });
    m_adRevenueHandler = AScriptableTracker::onAdRevenueTracked.Add(
        [this](std::optional<double> revenue, const std::string& network, const std::string& unit,
               const std::string& placement, ETrackingEndpoint endPoint)
        { OnAdRevenueTracked(revenue, network, unit, placement, endPoint); });
    m_pauseHandler =
        Engine::Application::pauseChanged.Add([this](bool paused) { OnApplicationPause(paused); });
    m_quitHandler = Engine::Application::quitting.Add([this] { OnApplicationQuit(); });

    if (loaded->isAmplitudeEnabled())
        m_amplitude = std::make_unique<AmplitudeAdapterEnabled>(loaded, customUserId);
    else
        m_amplitude = std::make_unique<AmplitudeAdapterDisabled>();
    if (loaded->isFirebaseEnabled())
        m_firebase = std::make_unique<FirebaseAdapterEnabled>();
    else
        m_firebase = std::make_unique<FirebaseAdapterDisabled>();
    // The attribution adapter also gets the built-in tracker, from which it reads the age of the
    // install for its progression events.
    if (loaded->isAdjustEnabled())
        m_adjust = std::make_unique<AdjustAdapterEnabled>(loaded, m_analyticsTracker,
                                                          [this](const IAttributionData& attribution)
                                                          { OnAdjustAttributionChanged(attribution); });
    else
        m_adjust = std::make_unique<AdjustAdapterDisabled>();
    // The handler's id is not kept, because the event is a member of the adapter and ends with it.
    m_adjust->DeferredDeeplinkReceived.Add([this](const std::string& url)
                                           { OnAdjustDeferredDeeplinkReceived(url); });

    std::string advertisingIdentifier;
    if (s.advertisingIdentifierSource)
        advertisingIdentifier = co_await s.advertisingIdentifierSource();
    else
        AnalyticsDebug::LogWarning("No advertising identifier source is set; the identifier stays empty");
    // Set before the adapters and the session start, so that events of the new session can already
    // carry the identifier.
    m_analyticsTracker->SetIDFA_GAID(advertisingIdentifier);

    m_amplitude->Initialize();
    m_firebase->Initialize();
    // The adapter shares these parameters: the disabled one times them out at once, the enabled
    // one after its wait if no attribution arrives.
    m_adjust->Initialize(m_installParameters);

    m_analyticsTracker->StartSession();
    // Set before the trackers initialise, so a tracker that asks for the user data from its
    // Initialize gets it instead of an error.
    s.isInitialized = true;
    for (const auto& tracker : m_trackers) tracker->Initialize();

    // The module is already working here, and events raised now are queued if they cannot be sent
    // yet. Only the caller of Initialize is kept waiting, until the parameters can be sent or the
    // destructor abandons the wait.
    co_await m_installParameters->waitUntilCanBeSent();
}

void AnalyticsModule::UnregisterHandlers()
{
    // Each id is exchanged for 0, because this runs from both OnDestroy and the destructor and
    // must not remove the same id twice.
    AScriptableTracker::onRevenueTracked.Remove(std::exchange(m_revenueHandler, 0));
    AScriptableTracker::onEventTracked.Remove(std::exchange(m_eventHandler, 0));
    AScriptableTracker::onAdRevenueTracked.Remove(std::exchange(m_adRevenueHandler, 0));
    if (m_pauseHandler != 0) Engine::Application::pauseChanged.Remove(std::exchange(m_pauseHandler, 0));
    if (m_quitHandler != 0) Engine::Application::quitting.Remove(std::exchange(m_quitHandler, 0));
}

void AnalyticsModule::OnDestroy()
{
    UnregisterHandlers();
}

void AnalyticsModule::OnEvenTracked(const std::string& eventName, const ObjectMap* eventData,
                                    ETrackingEndpoint endPoint)
{
    if (m_analyticsTracker && m_analyticsTracker->hasOpenSession())
    {
        // The event that finds the session open goes ahead of the held ones: with A and B held, a
        // new C gives the order C, A, B.
        TrackEvent(eventName, eventData, endPoint);
        if (m_eventsBeforeSession.empty()) return;
        std::vector<EventCache> held;
        // Emptied before the replay, so an event raised by a tracker during the loop neither
        // replays the held ones again nor changes the list being walked.
        held.swap(m_eventsBeforeSession);
        for (const auto& cached : held)
            TrackEvent(cached.eventName, cached.eventData ? &*cached.eventData : nullptr, cached.endPoint);
        return;
    }
    // The caller's data is only borrowed for the call, so a held event needs its own copy. Missing
    // data stays missing and becomes a null pointer again on replay.
    m_eventsBeforeSession.push_back(
        {eventName, eventData ? std::optional<ObjectMap>(*eventData) : std::nullopt, endPoint});
}

void AnalyticsModule::TrackEvent(const std::string& eventName, const ObjectMap* eventData,
                                 ETrackingEndpoint endPoint)
{
    m_logLine.clear();
    fmt::format_to(std::back_inserter(m_logLine),
                   "TrackEvent [{0}]: {1} :: Install Parameters: Have been received? {2} :: Can be sent? {3}",
                   ToString(endPoint), eventName, TrueFalse(m_installParameters->haveBeenReceived()),
                   TrueFalse(m_installParameters->canBeSent()));
    AnalyticsDebug::Log(m_logLine);

    // Trackers add their extra data to this copy, so the caller's map is not changed.
    m_eventDataDict.Clear();
    if (eventData != nullptr)
    {
        for (const auto& entry : *eventData) m_eventDataDict.Set(entry.key, entry.value);
    }
    m_userDataDict.Clear();
    for (const auto& tracker : m_trackers)
    {
        // Called before the same tracker's data is read, so it can update its values for this
        // event. The trackers are handled one after another: the second is notified only after the
        // first one's data has been collected.
        tracker->OnBeforeTrackEvent(eventName);
        tracker->PopulateExtraEventData(eventName, m_eventDataDict);
        tracker->GetUserData().Populate(m_userDataDict);
    }

    // An event is sent directly only when nothing is stored, or it would overtake older events.
    // With three stored, a new one becomes the fourth and leaves on the fourth LateUpdate that may
    // send.
    if (m_installParameters->canBeSent() && m_eventsToTrack->Count() == 0)
    {
        InternalTrackEvent(eventName, m_userDataDict, m_eventDataDict, endPoint);
        return;
    }
    // The user data is stored as it was when the event was raised, not as it will be when it is
    // sent.
    m_eventsToTrack->Enqueue(eventName, &m_eventDataDict, &m_userDataDict, endPoint);
    // Written at once, so the event survives if the game ends before it can be sent.
    m_eventsToTrack->Save();
}

void AnalyticsModule::InternalTrackEvent(const std::string& eventName, ObjectMap& userDataDict,
                                         const ObjectMap& eventData, ETrackingEndpoint endPoint)
{
    m_logLine.clear();
    m_logLine.append("InternalTrackEvent [").append(ToString(endPoint)).append("]: ").append(eventName);
    m_logLine.append("\nEventData:\n").append(LogDictionary(eventData));
    AnalyticsDebug::Log(m_logLine);

    // Only the AMPLITUDE endpoint receives user data. The install parameters are added here and
    // not in TrackEvent, so an event that waited in the queue carries those known at sending time.
    switch (endPoint)
    {
        case ETrackingEndpoint::AMPLITUDE:
            m_installParameters->Populate(userDataDict);
            m_amplitude->TrackEvent(eventName, eventData, userDataDict);
            break;
        case ETrackingEndpoint::FIREBASE:
            m_firebase->TrackEvent(eventName, eventData);
            break;
        case ETrackingEndpoint::ADJUST:
            m_adjust->TrackEvent(eventName, eventData);
            break;
    }
}

const std::string& AnalyticsModule::LogDictionary(const ObjectMap& map)
{
    // The returned text lives in a shared buffer and lasts until the next call; callers must copy
    // it, as InternalTrackEvent does by appending it.
    std::string& text = statics().stringBuilder;
    text.clear();
    for (const auto& entry : map)
    {
        text.append(entry.key).append(": ");
        AppendText(text, entry.value);
        text.push_back('\n');
    }
    return text;
}

void AnalyticsModule::LateUpdate()
{
    if (!m_eventsToTrack || !m_installParameters) return;
    // At most one stored event leaves per frame, which spreads a long backlog out instead of
    // sending it in one burst.
    if (m_eventsToTrack->Count() == 0 || !m_installParameters->canBeSent()) return;

    const TrackEventCacheData& pending = m_eventsToTrack->Dequeue();
    // The count no longer includes this event: with three stored, the first line says 2 remaining.
    AnalyticsDebug::Log("Track Pending Event: " + pending.eventName +
                        " :: Remaining: " + std::to_string(m_eventsToTrack->Count()));
    pending.GetUserData(m_pendingUserData);
    pending.GetEventData(m_pendingEventData);
    InternalTrackEvent(pending.eventName, m_pendingUserData, m_pendingEventData, pending.endPoint);
    // Saved after sending, so if the game ends in between, the event is sent again on the next run
    // and not lost.
    m_eventsToTrack->Save();
}

void AnalyticsModule::Update()
{
    // The window driver keeps running frames while minimised; that time is not time in game.
    if (statics().isInitialized && m_analyticsTracker && !Engine::Application::isPaused())
        m_analyticsTracker->UpdateTimeSpentInGame(Engine::Time::deltaTime());
}

void AnalyticsModule::OnApplicationPause(bool paused)
{
    // A repeated notice of the same state is ignored, so the session is not paused or resumed
    // twice in a row.
    if (!statics().isInitialized || paused == m_isApplicationPaused) return;
    m_isApplicationPaused = paused;

    bool controlled = false;
    // One active token is enough to make the interruption a controlled one, which leaves the
    // session running and uploads nothing. It is read before the trackers are notified, so their
    // reaction cannot change the decision halfway.
    for (const auto& tracker : m_trackers) controlled = controlled || tracker->interruptionToken().isActive;
    AnalyticsDebug::Log(fmt::format("{0}({1}): {2} = {3}", "OnApplicationPause", TrueFalse(paused),
                                    "isControlledInterruption", TrueFalse(controlled)));

    // The session resumes before the trackers are notified and pauses after them, so their
    // handlers run on the active side of the session in both directions.
    if (!paused && !controlled) m_analyticsTracker->ResumeSession();
    for (const auto& tracker : m_trackers) tracker->OnApplicationPause(paused);
    if (paused && !controlled)
    {
        m_analyticsTracker->PauseSession();
        m_amplitude->UploadEvents();
    }
}

void AnalyticsModule::OnApplicationQuit()
{
    if (!statics().isInitialized) return;
    // The tracker goes first, so what it sends on quitting is included in the upload that follows.
    m_analyticsTracker->OnApplicationQuit();
    m_amplitude->UploadEvents();
}

void AnalyticsModule::TrackRevenue(const std::string& itemId, std::int32_t quantity, float priceInUSD)
{
    AnalyticsDebug::Log(fmt::format("TrackRevenue [{0}]:\nQuantity: {1}\nPrice in USD: {2}", itemId, quantity,
                                    ToText(Value(priceInUSD))));
    // Revenue goes straight to this adapter: it neither waits for the install parameters nor
    // passes through the stored queue.
    m_amplitude->TrackRevenue(itemId, quantity, priceInUSD);
}

void AnalyticsModule::OnAdRevenueTracked(std::optional<double> revenue, const std::string& adRevenueNetwork,
                                         const std::string& adRevenueUnit,
                                         const std::string& adRevenuePlacement, ETrackingEndpoint endPoint)
{
    // Only the ADJUST endpoint takes ad revenue; for the other two an error is logged and the
    // revenue is dropped.
    switch (endPoint)
    {
        case ETrackingEndpoint::ADJUST:
            m_adjust->AdRevenueTracked(revenue, adRevenueNetwork, adRevenueUnit, adRevenuePlacement);
            break;
        case ETrackingEndpoint::FIREBASE:
            AnalyticsDebug::LogError("Firebase ad revenue tracking is not supported.");
            break;
        case ETrackingEndpoint::AMPLITUDE:
            AnalyticsDebug::LogError("Amplitude ad revenue tracking is not supported.");
            break;
    }
}

void AnalyticsModule::OnAdjustAttributionChanged(const IAttributionData& attribution)
{
    // The tracker is told before the parameters are updated, so an event it raises from this call
    // is handled with the parameters still in their earlier state.
    m_analyticsTracker->OnInstallParametersReceived();
    m_installParameters->UpdateWithAttribution(attribution);
}

void AnalyticsModule::OnAdjustDeferredDeeplinkReceived(const std::string& deeplinkUrl)
{
    // The callback is optional; without one the link is ignored.
    if (DeferredDeeplinkReceived) DeferredDeeplinkReceived(deeplinkUrl);
}

const ObjectMap& AnalyticsModule::GetAllUserData()
{
    auto& s = statics();
    s.allUserData.Clear();
    // Both are tested because the destructor clears the instance but leaves isInitialized set. If
    // either test fails, the caller gets an empty map.
    if (s.isInitialized && s.instance != nullptr)
    {
        for (const auto& tracker : s.instance->m_trackers) tracker->GetUserData().Populate(s.allUserData);
        // The install parameters are added after the trackers' data, in the same order as for an
        // event sent to AMPLITUDE.
        s.instance->m_installParameters->Populate(s.allUserData);
    }
    else
    {
        Engine::Debug::LogError("Analytics Module needs to be initialized!");
    }
    return s.allUserData;
}

const Value* AnalyticsModule::GetUserData(const std::string& key)
{
    // Each lookup gathers the data of every tracker again. The pointer leads into the shared map
    // and is valid only until the next call of GetAllUserData or GetUserData, so a value to be
    // kept must be copied.
    const Value* value = GetAllUserData().Find(key);
    if (value == nullptr) AnalyticsDebug::Log("Not found value for key: " + key);
    return value;
}
}  // namespace Orvane::Analytics
