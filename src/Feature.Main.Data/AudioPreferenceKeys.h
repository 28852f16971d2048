#pragma once

namespace Feature::Main::Data
{
/// Player settings of sound and music. The switches are ints (1 on, 0 off, on when never set); the volumes
/// are floats from 0 to 1 (1 when never set).
inline constexpr const char* SOUND_ENABLED_KEY = "SoundEnabled";
inline constexpr const char* MUSIC_ENABLED_KEY = "MusicEnabled";
inline constexpr const char* SOUND_VOLUME_KEY = "SoundVolume";
inline constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
}  // namespace Feature::Main::Data
