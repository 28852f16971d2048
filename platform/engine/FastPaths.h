#pragma once

#include <string_view>

namespace Engine
{
/// The frame's shortcuts, each of which replaces a plain way of doing the same work and must give the same
/// game, frame for frame. All are on. KK_PLAIN_PATHS in the environment turns some off when the process
/// first asks ("hooks,animators" or "all"), so that a benchmark or a trace can compare both ways.
class FastPaths
{
public:
    enum class Path
    {
        HookLists,       ///< frame hooks called only on classes that have them; activity and canvas roots
                         ///< kept until the scene changes
        UnitViewParts,   ///< a unit view's label and bars found once per view, its animator once per scene
                         ///< change
        AnimatorSlots,   ///< animators stepped without searching the list for each
        ColliderBounds,  ///< collider bounds kept until the transform changes
        ProjectileContacts,  ///< projectile-to-unit contacts found by the physics layer's own sweep
        LazyRasters,         ///< vector sprites rasterised only when something needs their pixels
        TraceBuffer,         ///< the trace written in large blocks, its widgets found once per scene change
        UnitLabels,          ///< unit labels' parts found once per view, spaced again only when one moved
        WorldMatrices,       ///< a transform's world matrix kept until it or a transform above it changes
        ColliderOwners,      ///< the body a collider belongs to looked for again only when the scene changed
        AnimationBindings,   ///< what an animator's clip writes to found again only when the scene changed
        StillTransforms,     ///< setting a transform to the values it holds is no change
        SoftwareDraws,       ///< SDL's software renderer blends kept resampled images of repeated draws
        WindowSurface,       ///< a software-drawn window shown through the display's own surface
        ParticleTurns,       ///< SDL's software renderer turns particles at the output's resolution
        Count
    };

    static bool On(Path path);
    /// For tests and benchmarks: switches one path for the rest of the process.
    static void Set(Path path, bool on);
    /// The name KK_PLAIN_PATHS uses for the path ("hooks", "unit-views", ...).
    static std::string_view Name(Path path);
};
}  // namespace Engine
