#pragma once
// Private to Physics/: the broadphase of a level. A level is a long track
// along z with its colliders spread down it and a squad of movers running
// along it. The library's tree broadphase degenerates there: reinserting the
// movers one after another down the track builds chains (measured: depth 60
// for 130 movers), so finding pairs and answering queries cost ten times what
// they should. This one hashes each proxy into cells of CellLength along z:
// pairs are sought once per step within each cell, a query looks only at the
// cells it covers, and a proxy longer than LongCells cells (the floor of the
// track) sits in a short list that everything is tested against.
//
// The cells repeat every CellCount cells, so a far track still works; what
// lands in one cell from far apart costs a box test and nothing else.

#include <btBulletCollisionCommon.h>

#include <vector>

namespace Platform {

class TrackBroadphase : public btBroadphaseInterface {
public:
    static constexpr float CellLength = 2.0f;
    static constexpr int CellCount = 128;
    static constexpr int LongCells = 8;

    TrackBroadphase();
    TrackBroadphase(const TrackBroadphase&) = delete;
    TrackBroadphase& operator=(const TrackBroadphase&) = delete;
    ~TrackBroadphase() override;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &m_Pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &m_Pairs; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    struct Proxy;

    static constexpr std::size_t MinimumRoom = 8;

    static int CellOf(float z);
    void MakeRoom(std::size_t proxies);
    std::vector<Proxy*>& Bucket(int cell);
    void Place(Proxy& proxy);
    void Unplace(Proxy& proxy);
    bool MayPair(const Proxy& a, const Proxy& b) const;
    void RemoveStalePairs(btDispatcher* dispatcher);
    void AddPairs();

    btHashedOverlappingPairCache m_Pairs;
    std::vector<std::vector<Proxy*>> m_Cells;
    std::vector<Proxy*> m_Long;
    std::vector<Proxy*> m_All;
    std::size_t m_Room = 0;
    int m_NextId = 1;
    unsigned m_QueryStamp = 0;
};

}  // namespace Platform
