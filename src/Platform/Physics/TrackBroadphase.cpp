#include "Platform/Physics/TrackBroadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Platform {

struct TrackBroadphase::Proxy : btBroadphaseProxy {
    int firstCell = 0;
    int lastCell = 0;
    bool isLong = false;
    unsigned queryStamp = 0;
    std::size_t allIndex = 0;
};

namespace {

// Far beyond any track; keeps the cell numbers within an int.
constexpr float FarthestZ = 1e6f;

bool Overlap(const btVector3& minA, const btVector3& maxA, const btVector3& minB, const btVector3& maxB) {
    return TestAabbAgainstAabb2(minA, maxA, minB, maxB);
}

template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return;
    *found = list.back();
    list.pop_back();
}

}  // namespace

TrackBroadphase::TrackBroadphase() : m_Cells(CellCount) {
    m_All.reserve(1024);
    MakeRoom(MinimumRoom);
}

// A cell, and the long list, can hold every proxy there is: a squad running
// down the track crowds cell after cell, and none of them grows in play.
// The room doubles as proxies come, which is when colliders are made.
void TrackBroadphase::MakeRoom(std::size_t proxies) {
    if (proxies <= m_Room) return;
    m_Room = std::bit_ceil(std::max(proxies, MinimumRoom));
    m_Long.reserve(m_Room);
    for (auto& cell : m_Cells) cell.reserve(m_Room);
}

TrackBroadphase::~TrackBroadphase() {
    for (Proxy* proxy : m_All) delete proxy;
}

int TrackBroadphase::CellOf(float z) {
    // A shape placed at no number at all is kept in the first cell, out of harm's way.
    if (std::isnan(z)) return 0;
    return static_cast<int>(std::floor(std::clamp(z, -FarthestZ, FarthestZ) / CellLength));
}

std::vector<TrackBroadphase::Proxy*>& TrackBroadphase::Bucket(int cell) {
    return m_Cells[static_cast<std::size_t>(((cell % CellCount) + CellCount) % CellCount)];
}

void TrackBroadphase::Place(Proxy& proxy) {
    proxy.firstCell = CellOf(proxy.m_aabbMin.z());
    proxy.lastCell = CellOf(proxy.m_aabbMax.z());
    proxy.isLong = proxy.lastCell - proxy.firstCell >= LongCells;
    if (proxy.isLong) {
        m_Long.push_back(&proxy);
        return;
    }
    for (int cell = proxy.firstCell; cell <= proxy.lastCell; ++cell) Bucket(cell).push_back(&proxy);
}

void TrackBroadphase::Unplace(Proxy& proxy) {
    if (proxy.isLong) {
        SwapRemove(m_Long, &proxy);
        return;
    }
    for (int cell = proxy.firstCell; cell <= proxy.lastCell; ++cell) SwapRemove(Bucket(cell), &proxy);
}

btBroadphaseProxy* TrackBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int /*shapeType*/,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* /*dispatcher*/) {
    auto* proxy = new Proxy();
    proxy->m_clientObject = userPtr;
    proxy->m_collisionFilterGroup = collisionFilterGroup;
    proxy->m_collisionFilterMask = collisionFilterMask;
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    proxy->m_uniqueId = m_NextId++;
    proxy->allIndex = m_All.size();
    m_All.push_back(proxy);
    MakeRoom(m_All.size());
    Place(*proxy);
    return proxy;
}

void TrackBroadphase::destroyProxy(btBroadphaseProxy* base, btDispatcher* dispatcher) {
    auto* proxy = static_cast<Proxy*>(base);
    m_Pairs.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    Unplace(*proxy);
    m_All[proxy->allIndex] = m_All.back();
    m_All[proxy->allIndex]->allIndex = proxy->allIndex;
    m_All.pop_back();
    delete proxy;
}

void TrackBroadphase::setAabb(btBroadphaseProxy* base, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* /*dispatcher*/) {
    auto* proxy = static_cast<Proxy*>(base);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    const int first = CellOf(aabbMin.z());
    const int last = CellOf(aabbMax.z());
    if (first == proxy->firstCell && last == proxy->lastCell) return;
    Unplace(*proxy);
    Place(*proxy);
}

void TrackBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void TrackBroadphase::rayTest(const btVector3& /*rayFrom*/, const btVector3& /*rayTo*/,
                              btBroadphaseRayCallback& rayCallback, const btVector3& /*aabbMin*/,
                              const btVector3& /*aabbMax*/) {
    // The game casts no rays; every proxy is offered and the caller's exact test decides.
    for (Proxy* proxy : m_All) rayCallback.process(proxy);
}

void TrackBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    ++m_QueryStamp;
    for (Proxy* proxy : m_Long)
        if (Overlap(aabbMin, aabbMax, proxy->m_aabbMin, proxy->m_aabbMax)) callback.process(proxy);
    const int first = CellOf(aabbMin.z());
    const int last = std::min(CellOf(aabbMax.z()), first + CellCount - 1);
    for (int cell = first; cell <= last; ++cell) {
        for (Proxy* proxy : Bucket(cell)) {
            // A proxy over several cells is offered once.
            if (proxy->queryStamp == m_QueryStamp) continue;
            proxy->queryStamp = m_QueryStamp;
            if (Overlap(aabbMin, aabbMax, proxy->m_aabbMin, proxy->m_aabbMax)) callback.process(proxy);
        }
    }
}

bool TrackBroadphase::MayPair(const Proxy& a, const Proxy& b) const {
    // The groups first: most neighbours (props and pickups) never pair.
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
           (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0 &&
           Overlap(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

void TrackBroadphase::RemoveStalePairs(btDispatcher* dispatcher) {
    // Backwards: a removal moves the last pair, already seen, into its slot.
    btBroadphasePairArray& pairs = m_Pairs.getOverlappingPairArray();
    for (int i = pairs.size() - 1; i >= 0; --i) {
        if (i >= pairs.size()) continue;
        btBroadphaseProxy* a = pairs[i].m_pProxy0;
        btBroadphaseProxy* b = pairs[i].m_pProxy1;
        if (!Overlap(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax))
            m_Pairs.removeOverlappingPair(a, b, dispatcher);
    }
}

void TrackBroadphase::AddPairs() {
    // A pair met in two cells is added twice; the cache keeps one.
    for (const auto& cell : m_Cells)
        for (std::size_t i = 0; i + 1 < cell.size(); ++i)
            for (std::size_t j = i + 1; j < cell.size(); ++j)
                if (MayPair(*cell[i], *cell[j])) m_Pairs.addOverlappingPair(cell[i], cell[j]);
    for (Proxy* longProxy : m_Long)
        for (Proxy* other : m_All)
            if (other != longProxy && MayPair(*longProxy, *other)) m_Pairs.addOverlappingPair(longProxy, other);
}

void TrackBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    RemoveStalePairs(dispatcher);
    AddPairs();
}

void TrackBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin.setValue(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
    aabbMax.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
}

}  // namespace Platform
