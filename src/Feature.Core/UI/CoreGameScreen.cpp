/*
 * Drives the widgets laid over the game and turns clicks and Escape into opening or closing the
 * settings popup or a request for a new game. A template supplies the widget references through
 * the registered setters, a copy has them remapped to its own widgets, and Awake then subscribes
 * to the buttons; OnDestroy undoes that. Texts that change during play are built in the shared
 * _textBuilder: clear it, format, then hand it to ShowBuilt before anything else is built. Widgets
 * are checked for null before use, so a template may leave some out.
 */
#include "Feature.Core/UI/CoreGameScreen.h"

#include <cstdint>
#include <iterator>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Assets/ComponentRegistry.h"
#include "engine/GamePause.h"
#include "engine/Input/Input.h"

namespace Feature::Core
{
CoreGameScreen::CoreGameScreen()
{
    // Enough for the longest counter: "Wave 2147483648" takes 15 characters, so the frequent
    // updates do not allocate in the builder.
    _textBuilder.reserve(TextBuilderCapacity);
}

// Handler ids, newGameRequested's listeners and the builder are left out on purpose: a copied id
// would belong to a subscription of the source. A new widget reference must be added here, in
// RemapReferences and in RegisterComponentType.
CoreGameScreen::CoreGameScreen(const CoreGameScreen& other)
    : Component(other),
      _waveText(other._waveText),
      _endGameGroup(other._endGameGroup),
      _completedWaveText(other._completedWaveText),
      _settingsButton(other._settingsButton),
      _closeSettingsPopupButton(other._closeSettingsPopupButton),
      _settingsPopup(other._settingsPopup),
      _waveBanner(other._waveBanner),
      _newGameButton(other._newGameButton),
      _versionText(other._versionText),
      _bestText(other._bestText),
      _newBestText(other._newBestText),
      _waveCount(other._waveCount)
{
    _textBuilder.reserve(TextBuilderCapacity);
}

void CoreGameScreen::Awake()
{
    // Whatever text the template carries is blanked and the banner hidden, the same look a
    // negative counter value gives, until the first wave is set.
    _textBuilder.clear();
    ShowBuilt(_waveText.Get());
    if (Engine::GameObject* banner = _waveBanner.Get(); banner != nullptr)
    {
        banner->SetActive(false);
    }
    if (Engine::Text* version = _versionText.Get(); version != nullptr)
    {
        version->SetText(fmt::format(fmt::runtime(VersionFormat), Engine::Application::version()));
    }
    if (Engine::Button* button = _newGameButton.Get(); button != nullptr)
    {
        // The handler captures this, so the id is kept for OnDestroy to remove it; a button that
        // outlives the screen would otherwise call into a destroyed object.
        _newGameClickHandler = button->onClick.Add([this] { OnNewGameButtonClicked(); });
    }
    if (Engine::Button* button = _settingsButton.Get(); button != nullptr)
    {
        _settingsClickHandler = button->onClick.Add([this] { OnSettingsButtonClicked(); });
    }
    if (Engine::Button* button = _closeSettingsPopupButton.Get(); button != nullptr)
    {
        _closeSettingsClickHandler = button->onClick.Add([this] { OnCloseSettingsPopupButtonClicked(); });
    }
}

// The popup's own state is asked before the pause count, so an open settings popup closes on
// Escape whatever else holds the game. One press does one step: the else keeps it from closing and
// reopening in the same frame.
void CoreGameScreen::Update()
{
    if (!Engine::Input::escapePressed())
    {
        return;
    }
    // Escape is the way back: it closes the popup; over the game it opens it, but never on top of another
    // popup that holds the game (the consent questions come first).
    if (IsSettingsPopupOpen())
    {
        SetSettingsPopupOpen(false);
    }
    else if (Engine::GamePause::HeldCount(Engine::GamePause::Reason::ModalPopup) == 0)
    {
        SetSettingsPopupOpen(true);
    }
}

void CoreGameScreen::OnDestroy()
{
    // A button destroyed with the screen has taken its listeners along already.
    if (Engine::Button* button = _settingsButton.Get(); button != nullptr && _settingsClickHandler != 0)
    {
        button->onClick.Remove(_settingsClickHandler);
    }
    if (Engine::Button* button = _closeSettingsPopupButton.Get();
        button != nullptr && _closeSettingsClickHandler != 0)
    {
        button->onClick.Remove(_closeSettingsClickHandler);
    }
    if (Engine::Button* button = _newGameButton.Get(); button != nullptr && _newGameClickHandler != 0)
    {
        button->onClick.Remove(_newGameClickHandler);
    }
    // Zero stands for "not subscribed", which the checks above rely on.
    _settingsClickHandler = 0;
    _closeSettingsClickHandler = 0;
    _newGameClickHandler = 0;
}

void CoreGameScreen::SetWaveCounterValue(int value)
{
    // The raw value is kept, negative ones included, since ShowEndGamePopup prints it without
    // adding one.
    _waveCount = value;
    // A value of 0 gives "Wave 1"; -1 leaves the builder empty, which blanks the label. The
    // largest int, 2147483647, gives "Wave 2147483648" where adding one in int would overflow.
    _textBuilder.clear();
    if (value >= 0)
    {
        // Widened so that the largest wave number still counts on by one.
        fmt::format_to(std::back_inserter(_textBuilder), fmt::runtime(WaveCounterFormat),
                       static_cast<std::int64_t>(value) + 1);
    }
    ShowBuilt(_waveText.Get());
    // An empty ribbon would read as a broken one.
    if (Engine::GameObject* banner = _waveBanner.Get();
        banner != nullptr && banner->activeSelf() != (value >= 0))
    {
        banner->SetActive(value >= 0);
    }
}

// Showing and hiding change only the group's alpha; its object stays as active as it was. If the
// last counter value was 4, the label above read "Wave 5" and the popup shows 4 completed waves.
void CoreGameScreen::ShowEndGamePopup()
{
    if (Engine::CanvasGroup* group = _endGameGroup.Get(); group != nullptr)
    {
        group->SetAlpha(1.0f);
    }
    _textBuilder.clear();
    fmt::format_to(std::back_inserter(_textBuilder), "{}", _waveCount);
    ShowBuilt(_completedWaveText.Get());
}

void CoreGameScreen::HideEndGamePopup()
{
    if (Engine::CanvasGroup* group = _endGameGroup.Get(); group != nullptr)
    {
        group->SetAlpha(0.0f);
    }
}

// Touches only its own two labels, so it may be called before or after ShowEndGamePopup. The
// new-best label is switched both ways, which clears it after a game that set no record.
void CoreGameScreen::SetBestScore(int best, bool isNewBest)
{
    _textBuilder.clear();
    fmt::format_to(std::back_inserter(_textBuilder), fmt::runtime(BestScoreFormat), best);
    ShowBuilt(_bestText.Get());
    if (Engine::GameObject* label = _newBestText.Get(); label != nullptr)
    {
        label->SetActive(isNewBest);
    }
}

void CoreGameScreen::SetSettingsPopupOpen(bool open)
{
    if (Engine::GameObject* popup = _settingsPopup.Get(); popup != nullptr)
    {
        popup->SetActive(open);
    }
}

// The popup object's active flag is the only record of open or closed, so changes made to it
// directly are seen too. A screen without a popup counts as closed.
bool CoreGameScreen::IsSettingsPopupOpen() const
{
    const Engine::GameObject* popup = _settingsPopup.Get();
    return popup != nullptr && popup->activeSelf();
}

void CoreGameScreen::OnSettingsButtonClicked()
{
    SetSettingsPopupOpen(true);
}

void CoreGameScreen::OnCloseSettingsPopupButtonClicked()
{
    SetSettingsPopupOpen(false);
}

void CoreGameScreen::OnNewGameButtonClicked()
{
    // Closing comes first, so listeners of newGameRequested run with the popup already inactive.
    OnCloseSettingsPopupButtonClicked();
    newGameRequested.Invoke();
}

void CoreGameScreen::ShowBuilt(Engine::Text* text)
{
    // The counter is set every frame; the label is only written when it changes.
    if (text != nullptr && text->text() != _textBuilder)
    {
        text->SetText(_textBuilder);
    }
}

// After copying, the references still name the source's widgets; this points them at the copy's
// own. It must happen before Awake, or the copy would subscribe to the source's buttons and write
// to its labels.
void CoreGameScreen::RemapReferences(const Engine::ObjectRemap& remap)
{
    _waveText = remap.Map(_waveText.Get());
    _endGameGroup = remap.Map(_endGameGroup.Get());
    _completedWaveText = remap.Map(_completedWaveText.Get());
    _settingsButton = remap.Map(_settingsButton.Get());
    _closeSettingsPopupButton = remap.Map(_closeSettingsPopupButton.Get());
    _settingsPopup = remap.Map(_settingsPopup.Get());
    _waveBanner = remap.Map(_waveBanner.Get());
    _newGameButton = remap.Map(_newGameButton.Get());
    _versionText = remap.Map(_versionText.Get());
    _bestText = remap.Map(_bestText.Get());
    _newBestText = remap.Map(_newBestText.Get());
}

// The names are the keys templates use, so renaming one breaks the templates that set it. Each
// field goes through its setter.
void CoreGameScreen::RegisterComponentType()
{
    using Engine::Field;
    Engine::ComponentRegistry::Register<CoreGameScreen>(
        "CoreGameScreen", Field("waveText", &CoreGameScreen::SetWaveText),
        Field("endGameGroup", &CoreGameScreen::SetEndGameGroup),
        Field("completedWaveText", &CoreGameScreen::SetCompletedWaveText),
        Field("settingsButton", &CoreGameScreen::SetSettingsButton),
        Field("closeSettingsPopupButton", &CoreGameScreen::SetCloseSettingsPopupButton),
        Field("settingsPopup", &CoreGameScreen::SetSettingsPopup),
        Field("waveBanner", &CoreGameScreen::SetWaveBanner),
        Field("newGameButton", &CoreGameScreen::SetNewGameButton),
        Field("versionText", &CoreGameScreen::SetVersionText),
        Field("bestText", &CoreGameScreen::SetBestText),
        Field("newBestText", &CoreGameScreen::SetNewBestText));
}
}  // namespace Feature::Core
