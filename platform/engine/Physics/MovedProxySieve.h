#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Physics/BoxPairGrid.h"

class b2BroadPhase;
class b2Body;
class b2ContactManager;
class b2Fixture;
class b2World;

namespace Engine
{
/// Box2D pairs the proxies that moved since its last pairing by asking its tree what each one overlaps, and
/// only then asks the contact filter about every pair found. Projectiles teleported through a crowd move
/// every step and overlap dozens of proxies they may not pair with (units whose trigger contacts the world
/// finds itself, other projectiles on a layer that ignores itself): nearly all of that work is refused.
///
/// PairMovedProxies does Box2D's own pairing with one change: a moved proxy whose fat box touches no proxy
/// the filter could let it pair with is not looked up in the tree. Every pair the filter would accept is
/// still found, from the same lookups, in the same order, so the contacts Box2D makes, their order and the
/// tree itself stay exactly as they were; only refused pairs are never formed.
///
/// The filter's rules must be the ones given here: a fixture's layer is its filter data's category bits, and
/// two fixtures may pair when their layers collide (PairRules).
class MovedProxySieve final
{
public:
    /// Which layers a fixture may pair with: solid[l] for two solid fixtures, sensed[l] when either is a
    /// sensor; one bit per layer, for a fixture on layer l.
    struct PairRules
    {
        std::array<std::uint32_t, 32> solid{};
        std::array<std::uint32_t, 32> sensed{};

        bool Accepts(int layerA, bool sensorA, int layerB, bool sensorB) const
        {
            const auto& masks = sensorA || sensorB ? sensed : solid;
            return ((masks[static_cast<std::size_t>(layerA)] >> layerB) & 1u) != 0;
        }
    };

    /// Hands the sieve, through AddPartner, every fixture in the world on a layer of solidLayers that is
    /// solid and on a layer of sensorLayers that is a sensor.
    using PartnerSource = void (*)(void* context, std::uint32_t solidLayers, std::uint32_t sensorLayers,
                                   MovedProxySieve& sieve);

    /// A fixture's layer as the filter reads it.
    static int LayerOf(const b2Fixture& fixture);

    /// Whether Box2D's next step begins by pairing the moved proxies (after a fixture was made, or a body
    /// placed or enabled). Only then may the pairing be done ahead of the step: otherwise Box2D pairs them
    /// after solving, with the step's own moves.
    static bool PairsAtStepStart(const b2World& world);

    /// Pairs the moved proxies of world now, as the start of its next step would; that step then finds
    /// nothing left to pair. Call only when PairsAtStepStart, right before stepping. solidPresent and
    /// sensorPresent have a bit for every layer that has solid (sensor) fixtures in the world (more will do):
    /// a moved proxy that may pair with none of them is not looked at further.
    void PairMovedProxies(b2World& world, const PairRules& rules, std::uint32_t solidPresent,
                          std::uint32_t sensorPresent, PartnerSource partners, void* context);

    /// During PairMovedProxies: a fixture that may pair with the moved proxies.
    void AddPartner(const b2Fixture& fixture);

    // Called from Box2D's pairing (b2BroadPhase::UpdatePairs).
    void Choose(const b2BroadPhase& broadPhase, const std::int32_t* moved, std::int32_t count);
    bool Chosen(std::int32_t index) const { return _chosen[static_cast<std::size_t>(index)] != 0; }
    void AddPair(void* proxyA, void* proxyB);

private:
    struct Side
    {
        const b2Body* body;
        int layer;
        bool sensor;
        std::int32_t move;  // place in the move buffer (probes only)
    };

    /// Chooses each probe that the tree shows a proxy it may pair with.
    void ChooseByLookups();

    b2ContactManager* _contacts = nullptr;
    const b2BroadPhase* _broadPhase = nullptr;
    const PairRules* _rules = nullptr;
    std::uint32_t _solidPresent = 0;
    std::uint32_t _sensorPresent = 0;
    PartnerSource _partners = nullptr;
    void* _context = nullptr;
    std::vector<std::uint8_t> _chosen;  // per place in the move buffer
    std::vector<Side> _probes;
    std::vector<BoxPairGrid::Box> _probeBoxes;
    std::vector<Side> _targets;
    std::vector<BoxPairGrid::Box> _targetBoxes;
    BoxPairGrid _grid;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _candidates;
};
}  // namespace Engine
