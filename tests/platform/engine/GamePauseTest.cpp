/*
 * Checks that the game stays paused while any reason still has a hold, and that a pause writes the
 * player settings to disk. Holds come from direct Hold calls, from the application losing focus or
 * being paused, and from an active ModalPause component. The fixture records each Changed
 * notification in changes, so a test can see how often the state flipped.
 */
#include "engine/GamePause.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UI/ModalPause.h"
#include "support/HeadlessTest.h"

namespace
{
using Engine::GamePause;
using Reason = Engine::GamePause::Reason;

class GamePauseTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        GamePause::Changed().Add([this](bool paused) { changes.push_back(paused); });
    }

    std::vector<bool> changes;
};

TEST_F(GamePauseTest, EveryReasonHoldsUntilItsLastHoldIsReleased)
{
    GamePause::Hold(Reason::ModalPopup);
    GamePause::Hold(Reason::ModalPopup);  // a second popup over the first
    Engine::Application::SetFocused(false);
    Engine::Application::SetFocused(false);  // told twice, held once
    GamePause::Release(Reason::ModalPopup);
    Engine::Application::SetFocused(true);
    EXPECT_TRUE(GamePause::IsPaused()) << "one popup is still open";
    GamePause::Release(Reason::ModalPopup);
    EXPECT_FALSE(GamePause::IsPaused());
    GamePause::Release(Reason::ModalPopup);  // nothing left to release
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_EQ(GamePause::HeldCount(Reason::ModalPopup), 0);

    // Holds went up to two popups plus lost focus, yet listeners heard just the first hold and the
    // last release.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// Whatever was set before the pause is on disk while paused, so a process killed then loses nothing.
TEST_F(GamePauseTest, PausingSavesThePlayerSettingsToDisk)
{
    struct Case
    {
        void (*pause)();
        void (*resume)();
    };
    for (const Case& c : {Case{[] { Engine::Application::SetPaused(true); },
                               [] { Engine::Application::SetPaused(false); }},
                          Case{[] { Engine::Application::SetFocused(false); },
                               [] { Engine::Application::SetFocused(true); }},
                          Case{[] { GamePause::Hold(Reason::ModalPopup); },
                               [] { GamePause::Release(Reason::ModalPopup); }}})
    {
        const auto pause = c.pause;
        Engine::PlayerPrefs::SetInt("SetBeforeThePause", 7);
        pause();
        Engine::PlayerPrefs::Close();  // killed: what was only set is gone
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dataDirectory()));
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("SetBeforeThePause", 0), 7);
        // Clears the 7 on disk, so the next case can't pass on a value saved by this one.
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::Save();
        // The next case needs an unpaused start, or its pause would be no change of state.
        c.resume();
        ASSERT_FALSE(GamePause::IsPaused());
    }
}

TEST_F(GamePauseTest, AModalPopupHoldsThePauseWhileItsObjectIsActive)
{
    Engine::GameObject* popup = Engine::GameObject::Create("Popup");
    popup->AddComponent<Engine::ModalPause>();
    EXPECT_TRUE(GamePause::IsPaused());
    popup->SetActive(false);
    EXPECT_FALSE(GamePause::IsPaused());
    popup->SetActive(true);
    // Reactivating took a new hold. Destruction gives it back at the end of the frame, hence the
    // frame before the check.
    Engine::Object::Destroy(popup);  // closed with the game, still open
    RunFrames(1);
    EXPECT_FALSE(GamePause::IsPaused());
}
}  // namespace
