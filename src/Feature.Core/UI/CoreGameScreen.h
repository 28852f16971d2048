#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace Feature::Core
{
/// The UI over the battlefield: the wave counter, the settings button with its popup and the end-of-game
/// popup with the number of completed waves and the best score. The widgets are set in the screen's
/// template. Escape opens and closes the settings popup; the popup pauses the game while it is open (its
/// template carries the pause), and the end-of-game popup pauses nothing. The settings popup also holds
/// the sound and music switches (SettingsSwitch, on their own), the legal links, the game's version and a
/// "New game" button, which this screen announces through newGameRequested.
class CoreGameScreen final : public Engine::Component
{
public:
    /// {0} is the wave number as the player counts, from 1.
    static constexpr const char* WaveCounterFormat = "Wave {0}";
    /// {0} is the best number of completed waves.
    static constexpr const char* BestScoreFormat = "Best {0}";
    /// Characters the text builder holds without growing.
    static constexpr std::size_t TextBuilderCapacity = 20;
    /// {0} is the application's version.
    static constexpr const char* VersionFormat = "Version {0}";

    /// Raised when the player asks for a new game from the settings popup (which closes).
    Engine::Event<> newGameRequested;

    CoreGameScreen();
    /// Copies the widget references; the copy subscribes to its own buttons when it wakes.
    CoreGameScreen(const CoreGameScreen& other);

    /// value is the 0-based number of the current wave: the counter shows value + 1, and nothing while
    /// value is negative (before the first wave and after a reset), when its banner is hidden as well.
    /// Kept for the end-of-game popup.
    void SetWaveCounterValue(int value);
    /// Shows the end-of-game popup with the last counter value: the 0-based number of the wave the hero
    /// fell in is the number of waves completed.
    void ShowEndGamePopup();
    void HideEndGamePopup();
    /// What the end-of-game popup shows beside the completed waves: the best score, and "New best!" when
    /// the game just ended beat the one stored before it.
    void SetBestScore(int best, bool isNewBest);

    /// Opens or closes the settings popup (its buttons and Escape do this).
    void SetSettingsPopupOpen(bool open);
    bool IsSettingsPopupOpen() const;

    int WaveCount() const { return _waveCount; }

    Engine::Text* WaveText() const { return _waveText.Get(); }
    Engine::CanvasGroup* EndGameGroup() const { return _endGameGroup.Get(); }
    Engine::Text* CompletedWaveText() const { return _completedWaveText.Get(); }
    Engine::GameObject* SettingsPopup() const { return _settingsPopup.Get(); }
    Engine::GameObject* WaveBanner() const { return _waveBanner.Get(); }
    Engine::Button* NewGameButton() const { return _newGameButton.Get(); }
    Engine::Text* VersionText() const { return _versionText.Get(); }
    Engine::Text* BestText() const { return _bestText.Get(); }
    Engine::GameObject* NewBestText() const { return _newBestText.Get(); }

    void SetWaveText(Engine::Text* text) { _waveText = text; }
    void SetEndGameGroup(Engine::CanvasGroup* group) { _endGameGroup = group; }
    void SetCompletedWaveText(Engine::Text* text) { _completedWaveText = text; }
    void SetSettingsButton(Engine::Button* button) { _settingsButton = button; }
    void SetCloseSettingsPopupButton(Engine::Button* button) { _closeSettingsPopupButton = button; }
    void SetSettingsPopup(Engine::GameObject* popup) { _settingsPopup = popup; }
    void SetWaveBanner(Engine::GameObject* banner) { _waveBanner = banner; }
    void SetNewGameButton(Engine::Button* button) { _newGameButton = button; }
    void SetVersionText(Engine::Text* text) { _versionText = text; }
    void SetBestText(Engine::Text* text) { _bestText = text; }
    void SetNewBestText(Engine::GameObject* label) { _newBestText = label; }

    void RemapReferences(const Engine::ObjectRemap& remap) override;

    /// Makes "CoreGameScreen" available to templates, with references inside the template: "waveText",
    /// "completedWaveText" (Text), "endGameGroup" (CanvasGroup), "settingsButton",
    /// "closeSettingsPopupButton" (Button), "settingsPopup" (the popup's object), "bestText" (Text) and
    /// "newBestText" (the object shown for a new best); optional "waveBanner" (the object around the wave
    /// text), "newGameButton" (Button) and "versionText" (Text).
    static void RegisterComponentType();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSettingsButtonClicked();
    void OnCloseSettingsPopupButtonClicked();
    void OnNewGameButtonClicked();
    /// Writes the builder into text unless it already shows it.
    void ShowBuilt(Engine::Text* text);

    Engine::ObjectRef<Engine::Text> _waveText;
    Engine::ObjectRef<Engine::CanvasGroup> _endGameGroup;
    Engine::ObjectRef<Engine::Text> _completedWaveText;
    Engine::ObjectRef<Engine::Button> _settingsButton;
    Engine::ObjectRef<Engine::Button> _closeSettingsPopupButton;
    Engine::ObjectRef<Engine::GameObject> _settingsPopup;
    Engine::ObjectRef<Engine::GameObject> _waveBanner;
    Engine::ObjectRef<Engine::Button> _newGameButton;
    Engine::ObjectRef<Engine::Text> _versionText;
    Engine::ObjectRef<Engine::Text> _bestText;
    Engine::ObjectRef<Engine::GameObject> _newBestText;
    std::string _textBuilder;
    int _waveCount = 0;
    Engine::Event<>::HandlerId _settingsClickHandler = 0;
    Engine::Event<>::HandlerId _closeSettingsClickHandler = 0;
    Engine::Event<>::HandlerId _newGameClickHandler = 0;
};
}  // namespace Feature::Core
