#pragma once

namespace Feature::MainMenu::UI
{
/// Makes MainMenuScreen available to templates ("MainMenuScreen" with "playButton" and "highScoreText"
/// references inside the template).
void RegisterComponentTypes();
}  // namespace Feature::MainMenu::UI
