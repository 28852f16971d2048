#pragma once

namespace Feature::Core
{
/// The player's sound and music settings: the two switches and the two volumes, kept in the player
/// settings (Feature::Main::Data audio keys) and applied to the mixer at once. The one place the game
/// turns its settings into what is heard: the start-up applies them, the settings popup changes them.
class AudioSettings
{
public:
    /// Reads the four settings and applies them to the live mixer (if any). A stored value out of range
    /// (a volume outside 0..1, a switch other than 0 or 1) is logged with its key and read as the default.
    static void Apply();

    static bool SoundEnabled();
    static bool MusicEnabled();
    static float SoundVolume();
    static float MusicVolume();

    /// Each stores the setting, saves the player settings (a switch flipped survives a killed game) and
    /// applies it.
    static void SetSoundEnabled(bool enabled);
    static void SetMusicEnabled(bool enabled);
    static void SetSoundVolume(float volume);
    static void SetMusicVolume(float volume);
};
}  // namespace Feature::Core
