#pragma once

namespace Engine
{
class GameObject;
}

namespace Feature::Core
{
class CoreGameScreen;

/// The game session's two uses of the game screen, kept in one place.
/// The game screen component in instance or below it, or nullptr.
CoreGameScreen* FindCoreGameScreen(const Engine::GameObject& instance);
/// Shows the end-of-game popup on the screen.
void ShowEndGamePopupOn(CoreGameScreen& screen);
}  // namespace Feature::Core
