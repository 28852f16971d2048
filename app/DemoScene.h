#pragma once

#include "tasks/Task.h"

namespace App
{
/// What the app shows until the game takes its place: a camera, a container and items that drop into it
/// every half second and pile up; a tap takes an item out. Everything comes from the "DemoScene" template.
class DemoScene
{
public:
    /// Registers the demo's components with the component registry.
    static void RegisterComponents();
    /// Loads the scene's template and puts an instance of it in the scene (on a later frame). Fails with the
    /// asset's DataError when a file cannot be used.
    static Tasks::Task<void> Load();
    /// Items in play, or 0 before the scene is there.
    static int itemCount();
};
}  // namespace App
