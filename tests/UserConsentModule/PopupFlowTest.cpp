/*
 * Drives the consent popups from showing to stored answer. A test installs the static module with
 * templates built in memory, starts ShowPopupAsync, looks up the shown copy and presses its
 * buttons. The usual fixture clip just records its plays, so tests call OnAnimationEnded
 * themselves; one test runs a real engine clip instead. The showing task ends when the closing
 * clip ends, or at once when no popup or clip can be used. Preferences, recorded events and the
 * log carry the results, and EndFrame must run before the canvas is expected to be gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupFixture.h"
#include "UserConsentModule/AnalyticsEvents_UserConsent.h"
#include "UserConsentModule/PopupAnimation.h"
#include "engine/Animation/Animation.h"
#include "engine/DataError.h"

namespace ConsentTests
{
// May be called again within a test: the module then works from the new settings. A test with a
// popup of its own passes its template, and the others use the default arguments.
void PopupTest::StartModule(Engine::GameObject* legal, Engine::GameObject* ads)
{
    Orvane::UserConsent::UserConsentModule::InitializeWith(MakeSettings(legal, ads),
                                                           std::make_unique<FixedAdvertisingIdentifier>());
}

namespace
{
using Orvane::UserConsent::EConsent;
using Orvane::UserConsent::LegalTermsPopup;
using Orvane::UserConsent::PersonalizedAdsPopup;
using Orvane::UserConsent::UserConsentModule;

// Must equal the key the module stores under, since tests use it both to plant an earlier answer
// and to read the new one.
constexpr const char* kLegalKey = "TOS_AND_PP_1_ACCEPTED";
constexpr const char* kAdsKey = "ALLOW_PERSONALIZED_ADS_1";
// Log texts are compared with this markup included, so a change to the module's prefix has to be
// made here too.
constexpr const char* kPrefix = "<color=#DB8C83>[User Consent] </color>";

std::string Logged(const std::string& message)
{
    return kPrefix + message;
}

TEST_F(PopupTest, AcceptedLegalTermsFinishAtOnceAndShowNothing)
{
    // Planted before the module starts, so the showing meets an acceptance from an earlier
    // session.
    Engine::PlayerPrefs::SetInt(kLegalKey, 1);
    StartModule();
    int opened = 0;
    UserConsentModule::legalTerms().onOpen.Add([&] { ++opened; });

    auto task = UserConsentModule::legalTerms().ShowPopupAsync();

    // Checked with no frame run in between: the task is already complete when ShowPopupAsync
    // returns.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(ShownCanvas(), nullptr);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(log.Contains("Legal Terms shown"));
}

TEST_F(PopupTest, LegalTermsStayUpUntilAcceptedAndTheClosingClipHasEnded)
{
    StartModule();
    auto& legal = UserConsentModule::legalTerms();
    int opened = 0, closed = 0;
    legal.onOpen.Add([&] { ++opened; });
    legal.onClose.Add([&] { ++closed; });

    auto task = legal.ShowPopupAsync();
    auto* popup = ShownPopup<LegalTermsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), ShownCanvas()->transform());
    // The open event is raised inside ShowPopupAsync itself, as no frame has run yet.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, Logged("Legal Terms shown")));

    // The end of the opening clip does not close the popup.
    popup->OnAnimationEnded();
    EXPECT_FALSE(task.IsCompleted());

    popup->OnAcceptButtonPressed();
    ASSERT_NE(ClipOf(popup), nullptr) << "the copy must play its own clip, not the template's";
    // A single entry shows that opening recorded no play here. The second number is the speed: -1
    // runs the clip backwards, as the engine clip test below reads back.
    EXPECT_EQ(ClipOf(popup)->plays, (std::vector<std::pair<float, float>>{{1.0f, -1.0f}}));
    EXPECT_FALSE(task.IsCompleted()) << "closes only when the closing clip ends";

    // The same callback as after the opening clip; it completes the task now because an answer was
    // given in between.
    popup->OnAnimationEnded();
    ASSERT_TRUE(task.IsCompleted());
    // GetResult rethrows what made a showing fail, which IsCompleted alone would not tell.
    task.GetResult();
    EXPECT_TRUE(legal.consent());
    // The default of -1 keeps a missing key apart from a stored 0 or 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(kLegalKey, -1), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, Logged("Legal Terms button pressed: ACCEPT")));
    EXPECT_EQ(closed, 1);

    EndFrame();
    EXPECT_EQ(ShownCanvas(), nullptr) << "the canvas goes with the popup";
    EXPECT_TRUE(
        ClipOf(static_cast<LegalTermsPopup*>(m_legal->GetComponent<LegalTermsPopup>()))->plays.empty());
}

// Shows the same popup twice to prove that nothing of the first round, neither its closing state
// nor its recorded plays, leaks into the second.
TEST_F(PopupTest, EveryShowingMakesAFreshPopupThatClosesOnce)
{
    StartModule();
    auto& ads = UserConsentModule::personalizedAds();
    for (int showing = 0; showing < 2; ++showing)
    {
        SCOPED_TRACE(showing);
        auto task = ads.ShowPopupAsync();
        auto* popup = ShownPopup<PersonalizedAdsPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isClosing());

        popup->OnAcceptButtonPressed();
        // A second press while closing is the player's answer now and plays the close again.
        popup->OnDenyButtonPressed();
        // Both presses start the closing clip, so two plays are recorded, yet a single end of the
        // clip completes the task.
        EXPECT_EQ(ClipOf(popup)->plays, (std::vector<std::pair<float, float>>{{1.0f, -1.0f}, {1.0f, -1.0f}}));
        EXPECT_FALSE(task.IsCompleted());
        popup->OnAnimationEnded();
        ASSERT_TRUE(task.IsCompleted());
        // Closed: nothing changes the answer any more.
        popup->OnAcceptButtonPressed();
        popup->OnAnimationEnded();
        popup->Close(EConsent::ACCEPT);
        // The late calls come before EndFrame, while the closed popup still exists. They add no
        // third play, and DENY, the last press before the close, stands.
        EXPECT_EQ(ClipOf(popup)->plays.size(), 2u);
        EXPECT_EQ(popup->consent(), EConsent::DENY);
        EXPECT_FALSE(ads.consent());
        EndFrame();
    }
    // The total spans both showings, so a line logged by one of the calls after the close would
    // break it.
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info).size(), 4u);
}

TEST_F(PopupTest, PersonalizedAdsAnswersAreStoredAndReported)
{
    struct Case
    {
        const char* label;
        // Name of the button object to look up; `answer` is the word in the log and `button` the
        // value in the analytics event.
        const char* press;
        int storedBefore;  // -1: nothing stored
        int storedAfter;   // -1: nothing stored
        const char* answer;
        const char* button;
    };
    // The two cancel rows differ in what was there before: a stored 0 stays 0, and a missing key
    // stays missing, so cancelling never turns "not asked" into a refusal.
    const Case cases[] = {
        {"accept", "Accept", 0, 1, "ACCEPT", "accept"},
        {"deny", "Deny", -1, 0, "DENY", "deny"},
        {"cancel keeps a refusal", "Cancel", 0, 0, "CANCEL", "cancel"},
        {"cancel writes nothing", "Cancel", -1, -1, "CANCEL", "cancel"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Drops the answer left by the previous row before the module starts again.
        Engine::PlayerPrefs::DeleteAll();
        if (c.storedBefore >= 0) Engine::PlayerPrefs::SetInt(kAdsKey, c.storedBefore);
        StartModule();
        // Cleared after the start, so that the counts below cover the showing alone.
        events.clear();
        log.Clear();

        auto task = UserConsentModule::personalizedAds().ShowPopupAsync();
        // The shown event is sent at opening, before any button is pressed.
        ASSERT_EQ(events.size(), 1u);
        auto* popup = ShownPopup<PersonalizedAdsPopup>();
        ASSERT_NE(popup, nullptr);
        auto* button = ShownButton(c.press);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Click());
        popup->OnAnimationEnded();
        ASSERT_TRUE(task.IsCompleted());
        task.GetResult();

        if (c.storedAfter < 0)
        {
            EXPECT_FALSE(Engine::PlayerPrefs::HasKey(kAdsKey));
        }
        else
        {
            EXPECT_EQ(Engine::PlayerPrefs::GetInt(kAdsKey, -1), c.storedAfter);
        }
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                                 Logged(std::string("Personalized Ads button pressed: ") + c.answer)));

        // Fatal on a mismatch, because the lines below index both events.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].name, "POPUP_SCREEN_SHOWN");
        EXPECT_EQ(events[1].name, "POPUP_SCREEN_CLICKED");
        Orvane::Analytics::ObjectMap shown;
        shown.Add("name", std::string("personalized_ads"));
        shown.Add("screen_stage", Orvane::Analytics::Value(std::int32_t{0}));
        EXPECT_EQ(events[0].data, shown);
        // The click event repeats the data of the shown event and adds the button.
        Orvane::Analytics::ObjectMap clicked = shown;
        clicked.Add("button", std::string(c.button));
        EXPECT_EQ(events[1].data, clicked);
        for (const auto& event : events)
            EXPECT_EQ(event.endPoint, Orvane::Analytics::ETrackingEndpoint::AMPLITUDE);

        // Lets the canvas go, so the next row cannot find this row's popup.
        EndFrame();
    }
}

// Handlers are bound on enabling and removed on disabling. Without the removal, the cycles below
// would pile up handlers and one click would play the closing clip several times.
TEST_F(PopupTest, ButtonsListenOnlyWhileThePopupIsEnabled)
{
    StartModule();
    auto task = UserConsentModule::legalTerms().ShowPopupAsync();
    auto* popup = ShownPopup<LegalTermsPopup>();
    auto* accept = ShownButton("Accept");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->onClick.Count(), 1u);
    // `true` makes the search include inactive objects, which a template's children may be.
    EXPECT_EQ(m_legal->GetComponentInChildren<Engine::Button>(true)->onClick.Count(), 0u)
        << "the template's button is not bound";

    popup->SetEnabled(false);
    EXPECT_EQ(accept->onClick.Count(), 0u);
    popup->SetEnabled(true);
    popup->SetEnabled(false);
    popup->SetEnabled(true);
    EXPECT_EQ(accept->onClick.Count(), 1u);

    accept->Click();
    EXPECT_EQ(ClipOf(popup)->plays.size(), 1u) << "one handler, however often the popup was enabled";
    popup->OnAnimationEnded();
    EXPECT_TRUE(task.IsCompleted());
    EndFrame();
}

TEST_F(PopupTest, TheEnginesClipOpensAndThenClosesThePopupBackwards)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetLength(0.5f);  // seconds
    auto* root = Engine::GameObject::CreateTemplate("Animated Legal Terms");
    auto* popupTemplate = root->AddComponent<LegalTermsPopup>();
    auto* animation = root->AddComponent<Engine::Animation>();
    animation->SetClip(clip);
    // Opening needs no call from the popup: the clip starts by itself on the shown copy.
    animation->SetPlayAutomatically(true);
    popupTemplate->SetAnimation(root->AddComponent<Orvane::UserConsent::PopupAnimation>());
    StartModule(root);

    auto task = UserConsentModule::legalTerms().ShowPopupAsync();
    auto* popup = ShownPopup<LegalTermsPopup>();
    ASSERT_NE(popup, nullptr);
    // 40 frames in 0.8 s make 0.02 s a frame, so the 0.5 s clip needs 25.
    for (int frame = 0; frame < 40; ++frame) EndFrame();  // 0.8 s: the opening clip has ended
    EXPECT_FALSE(task.IsCompleted());

    popup->OnAcceptButtonPressed();
    auto* shown = popup->GetComponent<Engine::Animation>();
    EXPECT_EQ(shown->speed(), -1.0f);
    int frames = 0;
    // The cap turns a popup that never closes into a failed check instead of an endless loop.
    while (!task.IsCompleted() && frames < 100)
    {
        EndFrame();
        ++frames;
    }
    EXPECT_TRUE(task.IsCompleted());
    // 0.5 s at 0.02 s a frame is 25 frames; the bounds leave one frame below and two above for the
    // frame in which the end is noticed.
    EXPECT_GE(frames, 24) << "closes when the clip is back at its start, 0.5 s later";
    EXPECT_LE(frames, 27);
    EXPECT_TRUE(UserConsentModule::legalTerms().consent());
}

// Failing analytics must not hold up the answer: the shown and clicked events each log an error,
// and the task still completes.
TEST_F(PopupTest, WorksBeforeTheAnalyticsModuleIsInitialised)
{
    StopRecordingEvents();
    StartModule();
    auto task = UserConsentModule::personalizedAds().ShowPopupAsync();
    auto* popup = ShownPopup<PersonalizedAdsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnAcceptButtonPressed();
    popup->OnAnimationEnded();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u) << "both events are refused with the analytics error";
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Initialize the Analytics Module before tracking any event"));
}

// Covers a popup template without its component and a settings object without a canvas. The
// failure travels in the task, so ShowPopupAsync itself returns normally and GetResult throws.
TEST_F(PopupTest, BrokenTemplatesFailTheShowingAndLeaveNoCanvas)
{
    auto* noComponent = Engine::GameObject::CreateTemplate("Empty Popup");
    StartModule(noComponent);
    auto task = UserConsentModule::legalTerms().ShowPopupAsync();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), Engine::DataError);
    EndFrame();
    EXPECT_EQ(ShownCanvas(), nullptr);

    auto settings = MakeSettings();
    settings->SetCanvas({});
    UserConsentModule::InitializeWith(std::move(settings), std::make_unique<FixedAdvertisingIdentifier>());
    auto noCanvas = UserConsentModule::legalTerms().ShowPopupAsync();
    ASSERT_TRUE(noCanvas.IsCompleted());
    EXPECT_THROW(noCanvas.GetResult(), Engine::DataError);
}

// With no clip there is no end callback to wait for, so the press itself completes the task. The
// answer still counts, and the fault shows up as one logged error.
TEST_F(PopupTest, APopupWithoutItsClipClosesAtOnceWithAnError)
{
    StartModule(MakePopupTemplate<LegalTermsPopup>("Legal Without Clip", /*withAnimation=*/false));
    auto task = UserConsentModule::legalTerms().ShowPopupAsync();
    auto* popup = ShownPopup<LegalTermsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnAcceptButtonPressed();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(UserConsentModule::legalTerms().consent());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}
}  // namespace
}  // namespace ConsentTests
