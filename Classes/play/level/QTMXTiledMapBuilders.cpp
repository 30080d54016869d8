/*
 * Turns the object groups of the level file into live nodes on the map. The builders share a
 * pattern: read a numbered group, create an object, give it its rect or name, and hand it to
 * place, which positions it and makes it a child. Objects that the game must find again are also
 * kept in a member list, while decorations and task markers live only as children. Breakable
 * objects and drops go to the enemy and prop managers instead, so those must be live before
 * initMbox and initMapDrops run.
 */
#include "combat/Enemy.h"
#include "combat/EnemyManager.h"
#include "core/Log.h"
#include "extension/utils/Depth.h"
#include "level/BoomArea.h"
#include "level/GateSwitch.h"
#include "level/LevelFile.h"
#include "level/LiveLevel.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "level/SceneEffect.h"
#include "level/biochemistry.h"
#include "level/dici.h"
#include "level/door.h"
#include "level/layser.h"
#include "level/mmNPC.h"
#include "level/sceneAnimation.h"
#include "level/tiedoor.h"

namespace {

// A front gate or door runs across the screen.
bool isFront(const eng::Rect& rect) {
    // A 120 by 40 rect is a front one and a 40 by 120 rect a side one; a square counts as a side
    // one.
    return rect.width > rect.height;
}

// The part of a standing object's rect that it covers on the ground.
eng::Rect lowerHalf(const eng::Rect& rect) {
    // y grows upwards, so keeping y and halving the height leaves the lower part: {10, 20, 80, 60}
    // becomes {10, 20, 80, 30}.
    return {rect.x, rect.y, rect.width, rect.height / 2};
}

// Finds the type by looking for a known word anywhere in the name, so "mbox_2" gives Box. Rows are
// tried from the top, and a name that holds two of the words gets the type of the earlier row.
EnemyType breakableTypeOf(const std::string& name) {
    static constexpr std::pair<const char*, EnemyType> kBreakables[] = {
        {"mbox", EnemyType::Box},
        {"tong", EnemyType::Barrel},
        {"door_canbroken", EnemyType::Door},
        {"door_ce", EnemyType::SideDoor},
        {"biochemistry", EnemyType::Biochemistry},
    };
    for (const auto& [word, type] : kBreakables) {
        if (name.find(word) != std::string::npos) return type;
    }
    // A name without a known word yields the enum's zero value, which createNomoveEnemy passes on
    // like any other type.
    return EnemyType{};
}

}  // namespace

void QTMXTiledMap::place(const eng::RefPtr<eng::Node>& object, eng::Vec2 point, int depth) {
    // The point is in map coordinates, since the object becomes a direct child of this node and
    // moves with the camera.
    object->setPosition(point);
    addChild(object, depth);
}

void QTMXTiledMap::initNpcArea() {
    for (const MapObject& object : file().numbered("npcget")) {
        // emplace_back returns a reference into the vector, good only until the list grows again,
        // so it must not be kept beyond this pass of the loop. The list and the scene tree both
        // hold the object.
        const auto& hostage = m_pNpc.emplace_back(mmNPC::create());
        hostage->setm_sName(object.text("npcname"));
        place(hostage, object.corner(), depth::at(object.corner().y));
    }
}

void QTMXTiledMap::initDoorArea() {
    for (const MapObject& object : file().numbered("colidegate")) {
        const eng::Rect rect = object.rect();
        const bool startsOpen = object.integer("open") >= 1;
        const auto& gate = m_pDoor.emplace_back(door::create(isFront(rect), startsOpen));
        gate->bindingRect(rect);
        // An "open" of 1 or more starts the gate open, and anything lower starts it closed.
        startsOpen ? gate->open() : gate->close();
        gate->setm_sName(object.text("gatename"));
        // The gate stands at the rect's centre but is sorted by its bottom edge: a rect 40 high at
        // y 100 is placed at y 120 with the depth for 100. The iron doors and gate switches follow
        // the same rule.
        place(gate, rect.center(), depth::at(rect.y));
    }
}

void QTMXTiledMap::initBoomArea() {
    for (const MapObject& object : file().numbered("boomarea")) {
        const auto& charge = m_pBoomArea.emplace_back(BoomArea::create());
        charge->setm_sName(object.text("myname"));
        place(charge, object.rect().center(), depth::kFloor);
    }
}

void QTMXTiledMap::initTieDoor() {
    for (const eng::Rect& rect : rectsOf(file().numbered("tiedoor"))) {
        const auto& ironDoor = m_pTieDoor.emplace_back(tiedoor::create(isFront(rect)));
        // A front door binds only the ground it covers, so a 200 by 80 rect at y 300 binds 200 by
        // 40 at y 300. A side door binds its full rect.
        ironDoor->bindingRect(isFront(rect) ? lowerHalf(rect) : rect);
        place(ironDoor, rect.center(), depth::at(rect.y));
    }
}

void QTMXTiledMap::initTrapArea() {
    for (const MapObject& object : file().numbered("traps", "trap")) {
        const eng::Rect rect = object.rect();
        // A generic lambda, because spikes and lasers are different types kept in separate lists
        // but need the same set-up. It captures the loop's locals by reference, so it may be used
        // only within this pass.
        const auto install = [&](const auto& trap, int trapDepth) {
            trap->bindingRect(rect);
            trap->bindingName(object.text("objectname"));
            place(trap, rect.center(), trapDepth);
        };
        const TrapKind kind = trapKindOf(object.text("objecttype"));
        if (kind == TrapKind::Spikes) {
            install(m_pTrap.emplace_back(dici::create()), depth::kFloor);
        } else if (kind == TrapKind::Laser) {
            const auto direction = static_cast<LaserDirection>(object.integer("direction"));
            install(m_pLayser.emplace_back(layser::create(direction)), depth::ofEffect(rect.y));
        }
    }
}

void QTMXTiledMap::initGateSwitchArea() {
    for (const Gateswitch_area& area : getGateSwitchArea()) {
        // An area with a need of 0 gets no switch object, so m_pGateKey can be shorter than the
        // list from getGateSwitchArea and the two must not be matched by index.
        if (area.need == 0) continue;
        const auto& gateSwitch = m_pGateKey.emplace_back(GateSwitch::create());
        gateSwitch->bindingName(area.gatename);
        place(gateSwitch, area.rect.center(), depth::at(area.rect.y));
    }
}

void QTMXTiledMap::initSceneAnimation() {
    for (const MapObject& object : file().numbered("sceneanimation")) {
        const int kind = sceneAnimation::kindOf(object.text("type"));
        // When create returns null the object is skipped and the loop goes on.
        if (const auto decoration = sceneAnimation::create(kind)) {
            place(decoration, object.corner(),
                  sceneAnimation::isOverhead(kind) ? depth::kOverlay : depth::kFloor);
        }
    }
}

void QTMXTiledMap::initTaskTargetArea() {
    constexpr int kMarkerLastFrame = 11;
    for (const MapObject& task : file().numbered("task")) {
        // Only escape missions get a marker on the ground; other tasks in the group are ignored
        // here.
        if (task.text("missiontype") != "escape") continue;
        const SceneEffect marker("animation/lgq.csb");
        marker.timeline->play(0, kMarkerLastFrame, false);
        place(marker.node, task.rect().center(), depth::kFloor);
    }
}

void QTMXTiledMap::initBiochemistry() {
    constexpr float kOriginHeight = 30;
    for (const eng::Rect& rect : rectsOf(file().numbered("biochemistry"))) {
        const auto& barrel = m_pBiochemistry.emplace_back(biochemistry::create());
        barrel->bindingRect(lowerHalf(rect));
        // The barrel's origin sits 30 points above the rect's bottom edge, while its depth uses
        // the edge itself: a rect at y 200 gives position y 230 and the depth for 200.
        place(barrel, {rect.center().x, rect.y + kOriginHeight}, depth::at(rect.y));
    }
}

void QTMXTiledMap::initMbox() {
    for (const MapObject& object : file().numbered("collect")) {
        const bool blocks = object.integer("bindcolide") == 1;
        const std::string name = object.text("objectname");
        // The wall is added only once the spawn has succeeded; otherwise walkers would meet a wall
        // with no object to destroy. The object receives the same rect as the wall, or an empty
        // one if it does not block.
        if (!createNomoveEnemy(name, object.rect().center(), blocks ? object.rect() : eng::Rect{})) {
            eng::logError("%s is left out: \"%s\" cannot be spawned", object.name().c_str(), name.c_str());
        } else if (blocks) {
            addThisRect(object.rect(), false);
        }
    }
}

// The object takes the wall `rect` with it when it is destroyed.
bool QTMXTiledMap::createNomoveEnemy(const std::string& name, eng::Vec2 position, const eng::Rect& rect) {
    const EnemyType type = breakableTypeOf(name);
    // The type is added to the pool before an enemy of that type is requested. A null result
    // becomes false, which initMbox logs.
    live::enemies().addAEnemyToPool(type);
    Enemy* object = live::enemies().createAEnemy(0, name, 0, position, static_cast<float>(type), 1);
    if (object) object->setbindingRect(rect);
    return object != nullptr;
}

void QTMXTiledMap::initMapDrops() {
    for (const MapObject& drop : file().numbered("drops", "drop")) {
        live::props().initDropsInMap(drop.text("dropname"), drop.rect().center());
    }
}
