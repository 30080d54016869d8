#pragma once

#include <string>
#include <vector>

#include "core/Value.h"
#include "level/CollidesCellIndex.h"
#include "level/DropPointInfo.h"
#include "level/TriggerAreas.h"
#include "scene/Node.h"

namespace eng {
class Sprite;
class TileLayer;
class TileMap;
struct FrameEvent;
}  // namespace eng

class BoomArea;
class GateSwitch;
class Hero;
class LevelFile;
class biochemistry;
class dici;
class door;
class layser;
class mmNPC;
class tiedoor;
struct Entry_info;

// A level's reward: "coin", "diamond" and up to two materials, "name1" with "num1" and "name2" with "num2".
using LevelAwardMap = eng::ValueMap;

// The level map: the floor, the walls and the objects of one level file (docs/level-maps.md). Every actor
// of the level is a child of this node, so the camera is this node's position.
// Nothing in the game calls getm_pHero, isRectInCollides_Bullet, isRectInCollides_People and
// isTileInCollides_Bullet. Only RayAlgorithm::getNextPoint calls getFromPointToPointCollides_Bullet, only the
// older path finder (Astar) isTileInCollides_People, and only StageScene::tileCoordForPosition
// tileCoordForPosition.
class QTMXTiledMap : public eng::Node {
public:
    template <class T>
    using List = std::vector<eng::RefPtr<T>>;

    // The size in points of the map built last.
    static inline float m_FMapWidth = 0;
    static inline float m_FMapHeight = 0;

    // Null for a file that cannot be read or is broken; its faults are logged. Needs no live stage.
    static eng::RefPtr<QTMXTiledMap> create(const std::string& path);
    QTMXTiledMap();
    ~QTMXTiledMap() override;
    bool init(const std::string& path);

    // Walls. "People" walls stop walkers, "Bullet" walls stop shots. With useCells false a point test
    // sees the file's walls and the lock walls, but no gate or other object.
    void addThisRect(const eng::Rect& rect, bool withShots);
    void eraseThisRect(const eng::Rect& rect, bool withShots);
    void LockArea(const std::string& groupName);
    void eraseEntryBindArea(const std::string& groupName);
    bool isPointInCollides_People(eng::Vec2 point, bool useCells) const;
    bool isPointInCollides_Bullet(eng::Vec2 point, bool useCells) const;
    bool isTileInCollides_People(int column, int row) const;
    bool isTileInCollides_Bullet(int column, int row) const;
    bool isRectInCollides_People(const eng::Rect& rect) const;
    bool isRectInCollides_Bullet(const eng::Rect& rect) const;
    std::vector<eng::Rect> getFromPointToPointCollides_People(eng::Vec2 a, eng::Vec2 b) const;
    std::vector<eng::Rect> getFromPointToPointCollides_Bullet(eng::Vec2 a, eng::Vec2 b) const;
    const std::vector<eng::Rect>& getCollidesPeople() const { return m_vCollidesPeople; }
    void setCollidesPeople(std::vector<eng::Rect> walls) { m_vCollidesPeople = std::move(walls); }
    const std::vector<eng::Rect>& getCollidesBullet() const { return m_vCollidesBullet; }
    void setCollidesBullet(std::vector<eng::Rect> walls) { m_vCollidesBullet = std::move(walls); }

    // Camera and coordinates.
    void setViewpointCenter(eng::Vec2 point);
    eng::Vec2 getViewpointCenter() const { return m_pViewPoint; }
    // The position of this node that would centre the point.
    eng::Vec2 heroPosToMapPos(eng::Vec2 point) const;
    void doCameraAction(const eng::ValueMap& cameraEvent);
    void moveBack(eng::Vec2 mapPosition);
    // Keeps the view inside the rect for the rest of the level, or until another rect replaces it.
    void lockSight(const eng::Rect& rect);
    eng::Vec2 tileCoordForPosition(eng::Vec2 point) const;
    eng::Vec2 getScreenPosFromMapPos(eng::Vec2 point) const { return point + position(); }
    bool isPointInMap(eng::Vec2 point) const;
    eng::Size getMapSize() const;  // in tiles

    // Effects.
    void do_heroSkillAnimation(eng::Vec2 point);
    void do_boomAnimation(eng::Vec2 point);
    void do_boomAnimationWithoutEffect(eng::Vec2 point);

    // What the file says; each call reads it anew.
    std::vector<Event_create_area> getCreateEnemy() const;
    std::vector<StringRect> getNpcGot() const;
    std::vector<eng::Rect> getNPCSave();  // also puts a marker on each rescue area
    std::vector<StringRect> getBoomArea() const;
    std::vector<StringRect> getTipArea() const;
    std::vector<StringRect> getTrapArea() const;
    std::vector<StringRect> getCameraEventArea() const;
    std::vector<eng::Rect> getBindingSightArea() const;
    std::vector<eng::Rect> getWaterArea() const;
    std::vector<eng::Rect> getTeachArea() const;
    std::vector<eng::Rect> getMoveTarget() const;
    std::vector<Gateswitch_area> getGateSwitchArea() const;
    std::vector<Lockkey_area> getLockArea() const;
    eng::ValueMap getCurCameraEvent(const std::string& name) const;
    std::string getCurGateName(const std::string& objectName) const;
    StringRect getDirectionHint(const std::string& objectName) const;
    std::vector<std::vector<Entry_info>> getEventWaveInfo(const std::string& entryname) const;
    std::vector<std::vector<eng::Vec2>> getEventWavePos(const std::string& entryname) const;
    int getTotalWaves() const;
    int getCurWaveNum(int wave) const;
    Entry_info getCurEntryInfo(int wave, int entry) const;
    std::vector<eng::Vec2> getEndLessPos() const;
    std::vector<eng::ValueMap> getLevelMission() const;
    LevelAwardMap getAwardValueMap(bool second) const;

    // Object builders, run once by the level loader. The last two need the enemy and pick-up managers.
    void initNpcArea();
    void initDoorArea();
    void initBoomArea();
    void initTieDoor();
    void initTrapArea();
    void initGateSwitchArea();
    void initSceneAnimation();
    void initTaskTargetArea();
    void initBiochemistry();
    void initMbox();
    void initMapDrops();
    // The group "destroytarget" builds nothing: the targets of a destroy mission are the turrets.
    void initTargetArea() {}

    eng::TileMap* getm_pTileMap() const { return m_pTileMap; }
    void setm_pTileMap(eng::RefPtr<eng::TileMap> tileMap) { m_pTileMap = std::move(tileMap); }
    eng::TileLayer* getm_pBackground() const { return m_pBackground; }
    void setm_pBackground(eng::RefPtr<eng::TileLayer> layer) { m_pBackground = std::move(layer); }
    eng::Node* getm_pMapObjBatchNode() const { return m_pMapObjBatchNode; }
    void setm_pMapObjBatchNode(eng::RefPtr<eng::Node> node) { m_pMapObjBatchNode = std::move(node); }
    eng::Sprite* getm_pNearestEnemyDir() const { return m_pNearestEnemyDir; }
    void setm_pNearestEnemyDir(eng::RefPtr<eng::Sprite> arrow) { m_pNearestEnemyDir = std::move(arrow); }
    eng::Sprite* getm_pNearestEnemyTou() const { return m_pNearestEnemyTou; }
    void setm_pNearestEnemyTou(eng::RefPtr<eng::Sprite> head) { m_pNearestEnemyTou = std::move(head); }
    Hero* getm_pHero() const;
    void setm_pHero(Hero* hero);
    eng::Vec2 getm_pViewPoint() const { return m_pViewPoint; }
    void setm_pViewPoint(eng::Vec2 point) { m_pViewPoint = point; }
    eng::Vec2 getm_pHeroPos() const { return m_pHeroPos; }
    void setm_pHeroPos(eng::Vec2 point) { m_pHeroPos = point; }
    bool getm_bDarkMode() const { return m_bDarkMode; }
    void setm_bDarkMode(bool dark) { m_bDarkMode = dark; }
    const std::vector<eng::Vec2>& getEntrys() const { return m_vEntrys; }
    void setEntrys(std::vector<eng::Vec2> points) { m_vEntrys = std::move(points); }
    const std::vector<DropPointInfo>& getm_pDropPoints() const { return m_pDropPoints; }
    void setm_pDropPoints(std::vector<DropPointInfo> points) { m_pDropPoints = std::move(points); }
    const List<mmNPC>& getm_pNpc() const { return m_pNpc; }
    void setm_pNpc(List<mmNPC> hostages) { m_pNpc = std::move(hostages); }
    const List<door>& getm_pDoor() const { return m_pDoor; }
    void setm_pDoor(List<door> gates) { m_pDoor = std::move(gates); }
    const List<dici>& getm_pTrap() const { return m_pTrap; }
    void setm_pTrap(List<dici> spikes) { m_pTrap = std::move(spikes); }
    const List<layser>& getm_pLayser() const { return m_pLayser; }
    void setm_pLayser(List<layser> lasers) { m_pLayser = std::move(lasers); }
    const List<BoomArea>& getm_pBoomArea() const { return m_pBoomArea; }
    void setm_pBoomArea(List<BoomArea> charges) { m_pBoomArea = std::move(charges); }
    const List<tiedoor>& getm_pTieDoor() const { return m_pTieDoor; }
    void setm_pTieDoor(List<tiedoor> doors) { m_pTieDoor = std::move(doors); }
    const List<biochemistry>& getm_pBiochemistry() const { return m_pBiochemistry; }
    void setm_pBiochemistry(List<biochemistry> barrels) { m_pBiochemistry = std::move(barrels); }
    const List<GateSwitch>& getm_pGateKey() const { return m_pGateKey; }
    void setm_pGateKey(List<GateSwitch> switches) { m_pGateKey = std::move(switches); }

private:
    LevelFile file() const;
    void addObjLayer();
    void addObject(const std::string& group);
    void addDropPoints();
    void addEntrys();
    void addCollides();
    void addCollidesToCell();
    void initDarkMode();
    void place(const eng::RefPtr<eng::Node>& object, eng::Vec2 point, int depth);
    bool createNomoveEnemy(const std::string& name, eng::Vec2 position, const eng::Rect& rect);

    eng::Vec2 clampToMap(eng::Vec2 centre) const;
    void doCameraActionCallBack();
    void moveBackCallBack();
    void playEffect(const char* file, int lastFrame, eng::Vec2 point, int depth);
    void onFrameEvent(const eng::FrameEvent& event);

    eng::RefPtr<eng::TileMap> m_pTileMap;
    eng::RefPtr<eng::TileLayer> m_pBackground;
    eng::RefPtr<eng::Node> m_pMapObjBatchNode;  // parent of the build sprites that lie on the floor
    eng::RefPtr<eng::Sprite> m_pNearestEnemyDir;
    eng::RefPtr<eng::Sprite> m_pNearestEnemyTou;

    eng::RefPtr<Hero> m_pHero;
    eng::Vec2 m_pHeroPos;
    bool m_bDarkMode = false;
    std::vector<eng::Vec2> m_vEntrys;

    std::vector<eng::Rect> m_vCollidesPeople;
    std::vector<eng::Rect> m_vCollidesBullet;
    CollidesCellIndex m_mCollidesPeopleCell;
    CollidesCellIndex m_mCollidesBulletCell;

    eng::Vec2 m_pViewPoint;
    eng::Vec2 m_pCameraPos;  // where this node stood when the last pan began
    eng::Rect m_rLockSight;
    bool m_bLockSight = false;

    std::vector<DropPointInfo> m_pDropPoints;
    List<mmNPC> m_pNpc;
    List<door> m_pDoor;
    List<dici> m_pTrap;
    List<layser> m_pLayser;
    List<BoomArea> m_pBoomArea;
    List<tiedoor> m_pTieDoor;
    List<biochemistry> m_pBiochemistry;
    List<GateSwitch> m_pGateKey;
};
