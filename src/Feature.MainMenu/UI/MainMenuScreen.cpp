/*
 * Forwards presses of the button to PlayButtonClicked and controls the score label. Awake
 * subscribes and OnDestroy undoes it; a missing button or label is skipped. SetHighScore changes
 * only the text, so ShowHighScore must follow for the score to be seen.
 */
#include "Feature.MainMenu/UI/MainMenuScreen.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ObjectRemap.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Feature::MainMenu::UI
{
void MainMenuScreen::Awake()
{
    if (Engine::Button* button = playButton.Get())
    {
        _playListener = button->onClick.Add([this] { PlayButtonClicked.Invoke(); });
    }
    if (Engine::Text* label = highScoreText.Get())
    {
        label->SetEnabled(false);
    }
}

void MainMenuScreen::OnDestroy()
{
    if (Engine::Button* button = playButton.Get(); button != nullptr && _playListener != 0)
    {
        button->onClick.Remove(_playListener);
    }
    _playListener = 0;
}

void MainMenuScreen::SetHighScore(int score)
{
    if (Engine::Text* label = highScoreText.Get())
    {
        label->SetText(fmt::format("Highest score: {0}", score));
    }
}

void MainMenuScreen::ShowHighScore()
{
    if (Engine::Text* label = highScoreText.Get())
    {
        label->SetEnabled(true);
    }
}

void MainMenuScreen::RemapReferences(const Engine::ObjectRemap& remap)
{
    // The copy constructor takes over the original's references, so each is replaced with what the
    // remap gives for it.
    playButton = remap.Map(playButton.Get());
    highScoreText = remap.Map(highScoreText.Get());
}
}  // namespace Feature::MainMenu::UI
