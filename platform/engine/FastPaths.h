#pragma once

#include <array>
#include <cstddef>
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
        ProjectileContacts,  ///< trigger contacts of query-only layer pairs (the projectiles') found by the
                             ///< physics layer's own pass over the colliders' boxes
        LazyRasters,         ///< vector sprites rasterised only when something needs their pixels
        TraceBuffer,         ///< the trace written in large blocks, its widgets found once per scene change
        UnitLabels,          ///< unit labels' parts found once per view, spaced again only when one moved
        WorldMatrices,       ///< a transform's world matrix kept until it or a transform above it changes
        ColliderOwners,     ///< the body a collider belongs to looked for again only when its line of parents
                            ///< changed
        AnimationBindings,  ///< what an animator's clip writes to found again only when its tree changed
        StillTransforms,    ///< setting a transform to the values it holds is no change
        ComponentCasts,     ///< component searches answer "is it a T" from a table kept per class
        AutoPlayerViews,    ///< the automatic player searches an item's tree only after it changed
        LayerChanges,       ///< colliders' layers read again only after an object's layer was set
        RasterDiskCache,    ///< vector sprites' rasters kept in the data directory for the next run
        TraceEntities,      ///< a component's trace text copied from the last line while it stands
        TraceNumbers,       ///< the trace's floats laid out from their shortest digits by its own writer
        SoftwareDraws,      ///< SDL's software renderer blends kept resampled images of repeated draws
        WindowSurface,      ///< a software-drawn window shown through the display's own surface
        ParticleTurns,      ///< particles on SDL's software renderer drawn straight into the window's surface
        PairSieve,          ///< Box2D pairs only the moved proxies that may pair with something the
                            ///< contact filter lets through
        TouchedFrees,       ///< the end of the frame frees only what its destroys touched
        TurnedDraws,  ///< turned copies that SDL's software renderer has no kept image for drawn the same way
        GripSearch,   ///< the automatic player finds every item's grip with one search of the physics world
                      ///< per look
        AutoPlayerItems,  ///< the automatic player walks the items and the items it tracks, not every entity
        DummyAudio,       ///< a run on SDL's dummy audio driver plays on the null backend: no clip decoded
        WatcherPools,     ///< the headless report reads the hero, the director and the items from their pools
        TraceViewMarks,   ///< a view's trace text read again only when its object's tree or its transform's
                          ///< world version moved
        TraceEntityTexts,  ///< entities whose components all stand copied whole from the last trace line
        TraceFields,       ///< a changed component's unchanged members copied from its last trace text
        ParticleRasters,   ///< vector particles drawn from kept pixels rasterised at powers of two only
        MoverLookups,      ///< where few colliders of a pair of layers (or few moved proxies) meet many, the
                           ///< few are looked up in Box2D's tree instead of pairing every box of both
        AnimatorStates,    ///< an animator tries only the transitions that can leave its state and keeps
                           ///< what each state's clip writes to
        ViewWrites,        ///< a unit view's place and hit points written again only when what it would be
                           ///< given, or the transform it is placed against, changed since the last write
        WorldPositions,    ///< a transform's world position kept until it or a transform above it changes
        TableHandles,  ///< a handle resolved from the object table alone: whether its object is destroyed,
                       ///< and a scene object's transform, are kept beside the slot
        AreaReuse,  ///< a look of the automatic player that finds the shapes of its area as they were keeps
                    ///< the grips it found then
        MappedBounds,    ///< an outline's bounds from its mapped points when its margins show the shapes keep
                         ///< them all
        PopupSearch,     ///< the automatic player's glance for a legal-terms popup lists no objects
        SubsystemWalks,  ///< a frame's hook walk checks that a subsystem is still there only after a removal
        TraceLinesInPlace,  ///< trace lines written straight into the trace writer's block
        TraceWidgetMarks,   ///< the trace's widgets looked for again only on objects whose tree changed
        TraceWriterThread,  ///< the trace's blocks written (and compressed) on a thread of their own, when
                            ///< the process has more than one core
        Count
    };

    // Inline: asked in the innermost loops (every component search, every world matrix).
    static bool On(Path path) { return Switches()[static_cast<std::size_t>(path)]; }
    /// For tests and benchmarks: switches one path for the rest of the process.
    static void Set(Path path, bool on);
    /// The name KK_PLAIN_PATHS uses for the path ("hooks", "unit-views", ...).
    static std::string_view Name(Path path);

    /// For tests: while it lives, one path may be switched at will; it then puts back the setting it found,
    /// so a test run under KK_PLAIN_PATHS stays on the plain path after it.
    class Scoped
    {
    public:
        explicit Scoped(Path path) : _path(path), _found(On(path)) {}
        Scoped(Path path, bool on) : Scoped(path) { Set(path, on); }
        ~Scoped() { Set(_path, _found); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        Path _path;
        bool _found;
    };

private:
    using Table = std::array<bool, static_cast<std::size_t>(Path::Count)>;
    static Table ReadEnvironment();
    static Table& Switches()
    {
        static Table switches = ReadEnvironment();
        return switches;
    }
};
}  // namespace Engine
