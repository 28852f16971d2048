#pragma once

namespace Engine
{
class GameObject;
}

namespace Feature::Implementations::Main
{
/// Registers the game flow's component types and configuration types with the engine, so templates and
/// the catalog can name them. Safe to call more than once; the entry component calls it when it starts.
void RegisterGameTypes();

/// The start scene: registers the game's types and creates the object carrying the ApplicationEntryPoint.
/// The game starts in the next frame's update; destroying the object (or shutting the Runtime down) ends it.
Engine::GameObject* CreateStartScene();
}  // namespace Feature::Implementations::Main
