#pragma once

namespace Engine
{
/// The engine's Java class on Android that holds the activity the game runs in.
struct AndroidPlayer
{
    static constexpr const char* ClassName = "org.knapsackknight.engine.GamePlayer";
    /// Static field of ClassName with the current android.app.Activity.
    static constexpr const char* CurrentActivityField = "currentActivity";
};
}  // namespace Engine
