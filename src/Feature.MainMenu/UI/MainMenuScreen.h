#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Feature::MainMenu::UI
{
/// The main menu: a play button and the best score. The score label (its Text switched off) is hidden
/// until ShowHighScore.
class MainMenuScreen final : public Engine::Component
{
public:
    MainMenuScreen() = default;
    /// Handlers belong to the original.
    MainMenuScreen(const MainMenuScreen& other)
        : Component(other), playButton(other.playButton), highScoreText(other.highScoreText)
    {
    }

    /// Raised on every press of the play button.
    Engine::Event<> PlayButtonClicked;

    /// The label reads "Highest score: <score>".
    void SetHighScore(int score);
    void ShowHighScore();

    void RemapReferences(const Engine::ObjectRemap& remap) override;

    /// Set on the template.
    Engine::ObjectRef<Engine::Button> playButton;
    Engine::ObjectRef<Engine::Text> highScoreText;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Event<>::HandlerId _playListener = 0;
};
}  // namespace Feature::MainMenu::UI
