#pragma once

namespace Feature::Implementations::Main
{
/// Registers the game flow's component types and configuration types with the engine, so templates and
/// the catalog can name them. Safe to call more than once; the entry component calls it when it starts.
void RegisterGameTypes();
}  // namespace Feature::Implementations::Main
