#include "engine/Physics/MovedProxySieve.h"

#include <box2d/box2d.h>

#include "engine/FastPaths.h"

namespace
{
// Box2D keeps to itself whether its next step begins by pairing, and which proxies a fixture has. An explicit
// instantiation may name private and protected members; these hand out pointers to the two that are read.
bool b2World::*NewContactsMember();
template <bool b2World::*Member>
struct NewContactsAccess
{
    friend bool b2World::*NewContactsMember() { return Member; }
};
template struct NewContactsAccess<&b2World::m_newContacts>;

b2FixtureProxy* b2Fixture::*ProxiesMember();
int32 b2Fixture::*ProxyCountMember();
template <b2FixtureProxy* b2Fixture::*Proxies, int32 b2Fixture::*Count>
struct FixtureProxiesAccess
{
    friend b2FixtureProxy* b2Fixture::*ProxiesMember() { return Proxies; }
    friend int32 b2Fixture::*ProxyCountMember() { return Count; }
};
template struct FixtureProxiesAccess<&b2Fixture::m_proxies, &b2Fixture::m_proxyCount>;

// The moved proxies are looked up in the tree, not paired with every partner over a grid, when the tree
// holds more than this many times as many proxies.
constexpr std::size_t LookupShare = 4;

Engine::BoxPairGrid::Box BoxOf(const b2AABB& box)
{
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
}
}  // namespace

// Box2D's pairing of the moved proxies (b2BroadPhase::UpdatePairs), with the lookups of the proxies the sieve
// did not choose left out. The pair buffer, the move flags and the move buffer are handled as Box2D does.
template <>
void b2BroadPhase::UpdatePairs<Engine::MovedProxySieve>(Engine::MovedProxySieve* sieve)
{
    sieve->Choose(*this, m_moveBuffer, m_moveCount);
    m_pairCount = 0;
    for (int32 i = 0; i < m_moveCount; ++i)
    {
        m_queryProxyId = m_moveBuffer[i];
        if (m_queryProxyId == e_nullProxy || !sieve->Chosen(i)) continue;
        m_tree.Query(this, m_tree.GetFatAABB(m_queryProxyId));
    }
    for (int32 i = 0; i < m_pairCount; ++i)
        sieve->AddPair(m_tree.GetUserData(m_pairBuffer[i].proxyIdA),
                       m_tree.GetUserData(m_pairBuffer[i].proxyIdB));
    for (int32 i = 0; i < m_moveCount; ++i)
        if (m_moveBuffer[i] != e_nullProxy) m_tree.ClearMoved(m_moveBuffer[i]);
    m_moveCount = 0;
}

namespace Engine
{
int MovedProxySieve::LayerOf(const b2Fixture& fixture)
{
    return fixture.GetFilterData().categoryBits;
}

bool MovedProxySieve::PairsAtStepStart(const b2World& world)
{
    return world.*NewContactsMember();
}

void MovedProxySieve::PairMovedProxies(b2World& world, const PairRules& rules, std::uint32_t solidPresent,
                                       std::uint32_t sensorPresent, PartnerSource partners, void* context)
{
    _solidPresent = solidPresent;
    _sensorPresent = sensorPresent;
    // The contact manager is only handed out read-only; pairing is what its own step does with it.
    auto& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
    _contacts = &contacts;
    _rules = &rules;
    _partners = partners;
    _context = context;
    contacts.m_broadPhase.UpdatePairs(this);
    _broadPhase = nullptr;
}

void MovedProxySieve::Choose(const b2BroadPhase& broadPhase, const std::int32_t* moved, std::int32_t count)
{
    _broadPhase = &broadPhase;
    _chosen.assign(static_cast<std::size_t>(count), 0);
    _probes.clear();
    _probeBoxes.clear();
    std::uint32_t solidLayers = 0;
    std::uint32_t sensorLayers = 0;
    for (std::int32_t i = 0; i < count; ++i)
    {
        if (moved[i] == b2BroadPhase::e_nullProxy) continue;
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(moved[i]));
        const b2Fixture& fixture = *proxy->fixture;
        const int layer = LayerOf(fixture);
        const bool sensor = fixture.IsSensor();
        const std::uint32_t withSolid =
            (sensor ? _rules->sensed : _rules->solid)[static_cast<std::size_t>(layer)] & _solidPresent;
        const std::uint32_t withSensor = _rules->sensed[static_cast<std::size_t>(layer)] & _sensorPresent;
        if ((withSolid | withSensor) == 0) continue;
        solidLayers |= withSolid;
        sensorLayers |= withSensor;
        _probes.push_back({fixture.GetBody(), layer, sensor, i});
        _probeBoxes.push_back(BoxOf(broadPhase.GetFatAABB(moved[i])));
    }
    if (_probes.empty()) return;
    // A few moved proxies (shots flying over a pile at rest) ask the tree about their own boxes; gathering
    // every partner in the world would cost more than that.
    if (FastPaths::On(FastPaths::Path::MoverLookups) &&
        LookupShare * _probes.size() < static_cast<std::size_t>(broadPhase.GetProxyCount()))
    {
        ChooseByLookups();
        return;
    }

    _targets.clear();
    _targetBoxes.clear();
    _partners(_context, solidLayers, sensorLayers, *this);
    _candidates.clear();
    _grid.Find(_probeBoxes, _targetBoxes, false, _candidates);
    for (const auto& [p, t] : _candidates)
    {
        const Side& probe = _probes[p];
        const Side& target = _targets[t];
        // Box2D's own refusals first: one body, or no dynamic body on either side.
        if (probe.body == target.body) continue;
        if (probe.body->GetType() != b2_dynamicBody && target.body->GetType() != b2_dynamicBody) continue;
        if (!_rules->Accepts(probe.layer, probe.sensor, target.layer, target.sensor)) continue;
        _chosen[static_cast<std::size_t>(probe.move)] = 1;
    }
}

void MovedProxySieve::ChooseByLookups()
{
    // What the grid over the partners decides, asked of the tree: its leaves are the same fat boxes, and
    // every fixture in the world is in it.
    struct Finder
    {
        const b2BroadPhase* broadPhase;
        const PairRules* rules;
        const Side* probe;
        bool found;
        bool QueryCallback(std::int32_t proxyId)
        {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            const b2Fixture& fixture = *proxy->fixture;
            const b2Body* body = fixture.GetBody();
            if (body == probe->body) return true;
            if (probe->body->GetType() != b2_dynamicBody && body->GetType() != b2_dynamicBody) return true;
            if (!rules->Accepts(probe->layer, probe->sensor, LayerOf(fixture), fixture.IsSensor()))
                return true;
            found = true;
            return false;
        }
    } finder{_broadPhase, _rules, nullptr, false};
    for (std::size_t p = 0; p < _probes.size(); ++p)
    {
        const BoxPairGrid::Box& box = _probeBoxes[p];
        b2AABB fat;
        fat.lowerBound.Set(box.minX, box.minY);
        fat.upperBound.Set(box.maxX, box.maxY);
        finder.probe = &_probes[p];
        finder.found = false;
        _broadPhase->Query(&finder, fat);
        if (finder.found) _chosen[static_cast<std::size_t>(_probes[p].move)] = 1;
    }
}

void MovedProxySieve::AddPartner(const b2Fixture& fixture)
{
    const b2FixtureProxy* proxies = fixture.*ProxiesMember();
    const int count = fixture.*ProxyCountMember();
    for (int i = 0; i < count; ++i)
    {
        _targets.push_back({fixture.GetBody(), LayerOf(fixture), fixture.IsSensor(), -1});
        _targetBoxes.push_back(BoxOf(_broadPhase->GetFatAABB(proxies[i].proxyId)));
    }
}

void MovedProxySieve::AddPair(void* proxyA, void* proxyB)
{
    _contacts->AddPair(proxyA, proxyB);
}
}  // namespace Engine
