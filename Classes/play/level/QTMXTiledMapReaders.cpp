/*
 * Turns the objects of a level file into the records and rects that play code works with. Nearly
 * all list readers have one shape: the file hands over MapObjects and readEach maps them, in
 * order, to records. The single-object readers look up one object by group and name instead. No
 * result is kept here, so each call builds its answer anew, and getNPCSave also adds scenes to the
 * map.
 */
#include "combat/Entry_info.h"
#include "extension/utils/Depth.h"
#include "level/LevelFile.h"
#include "level/QTMXTiledMap.h"
#include "widgets/SceneFile.h"

namespace {

// std::invoke lets read be a lambda, a plain function or a member pointer such as
// &MapObject::corner. The records keep the order of the sources, and no sources give an empty
// list.
template <class Source, class Read>
auto readEach(const std::vector<Source>& sources, Read read) {
    std::vector<std::invoke_result_t<Read, const Source&>> records;
    for (const Source& source : sources) records.push_back(std::invoke(read, source));
    return records;
}

std::vector<StringRect> namedAreas(const std::vector<MapObject>& areas, const char* nameKey) {
    return readEach(areas, [&](const MapObject& area) {
        return StringRect{area.text(nameKey), area.rect()};
    });
}

// An object that does not exist gives an empty list and not an empty rect, so a caller looping
// over the areas has nothing to test.
std::vector<eng::Rect> singleArea(const MapObject& area) {
    return area.exists() ? std::vector{area.rect()} : std::vector<eng::Rect>{};
}

Entry_info entryOf(const MapObject& entry) {
    // Designated initializers have to follow the order in which Entry_info declares its fields, so
    // a new field goes in at its declared place.
    return {.delay = entry.number("delay"),
            .hold = entry.integer("hold"),
            .monster = entry.text("monster"),
            .num = entry.integer("num"),
            .time = entry.number("time")};
}

std::string mainWave(int wave) {
    return "entry_enemy" + std::to_string(wave);
}

}  // namespace

std::vector<Event_create_area> QTMXTiledMap::getCreateEnemy() const {
    return readEach(file().numbered("event_enemy"), [](const MapObject& area) {
        // The done field is left out and so keeps its default, false.
        return Event_create_area{.entryname = area.text("entryname"),
                                 .bindcolide = area.text("bindcolide"),
                                 .bindgate = area.text("bindgate"),
                                 .bindcamera = area.text("bindcamera"),
                                 .binddirection = area.text("binddirection"),
                                 .rect = area.rect()};
    });
}

std::vector<StringRect> QTMXTiledMap::getNpcGot() const {
    return namedAreas(file().numbered("npcget"), "npcname");
}

std::vector<eng::Rect> QTMXTiledMap::getNPCSave() {
    const auto areas = rectsOf(file().numbered("npcsave"));
    // Each call places another marker scene at the centre of each area, so a second call would
    // double the markers.
    for (const eng::Rect& area : areas)
        place(eng::loadScene("animation/cyhh.csb"), area.center(), depth::kFloor);
    return areas;
}

std::vector<StringRect> QTMXTiledMap::getBoomArea() const {
    return namedAreas(file().numbered("boomarea"), "myname");
}

std::vector<StringRect> QTMXTiledMap::getTipArea() const {
    return namedAreas(file().numbered("arrowshow"), "direction");
}

std::vector<StringRect> QTMXTiledMap::getTrapArea() const {
    return namedAreas(file().numbered("trapkey"), "trapname");
}

std::vector<StringRect> QTMXTiledMap::getCameraEventArea() const {
    return namedAreas(file().numbered("cameraevent"), "linkevent");
}

std::vector<eng::Rect> QTMXTiledMap::getBindingSightArea() const {
    return rectsOf(file().numbered("bindinglocksight"));
}

std::vector<eng::Rect> QTMXTiledMap::getWaterArea() const {
    return rectsOf(file().numbered("waterarea"));
}

std::vector<eng::Rect> QTMXTiledMap::getTeachArea() const {
    return singleArea(file().find("teachgatearea", "teachgatearea1"));
}

std::vector<eng::Rect> QTMXTiledMap::getMoveTarget() const {
    return singleArea(file().find("teachgatearea", "teachmovetarget"));
}

std::vector<Gateswitch_area> QTMXTiledMap::getGateSwitchArea() const {
    return readEach(file().numbered("gateswitch"), [](const MapObject& area) {
        return Gateswitch_area{area.text("gatename"), area.rect(), area.integer("need")};
    });
}

std::vector<Lockkey_area> QTMXTiledMap::getLockArea() const {
    return readEach(file().numbered("lockkey"), [](const MapObject& area) {
        return Lockkey_area{area.text("colidename"), area.rect()};
    });
}

eng::ValueMap QTMXTiledMap::getCurCameraEvent(const std::string& name) const {
    return file().find("camerachild", name).properties();
}

// Turns the object name that a binding carries into the gate's own name, which TempWaveManager
// compares with that of each door.
std::string QTMXTiledMap::getCurGateName(const std::string& objectName) const {
    return file().find("colidegate", objectName).text("gatename");
}

StringRect QTMXTiledMap::getDirectionHint(const std::string& objectName) const {
    const MapObject hint = file().find("direction", objectName);
    return {hint.text("direction"), hint.rect()};
}

std::vector<std::vector<Entry_info>> QTMXTiledMap::getEventWaveInfo(const std::string& entryname) const {
    // The outer index is the wave, the inner one the entry: two groups with three entries and one
    // entry give lists of sizes 3 and 1.
    return readEach(file().numberedGroups(entryname),
                    [this](const std::string& wave) { return readEach(file().wave(wave), entryOf); });
}

std::vector<std::vector<eng::Vec2>> QTMXTiledMap::getEventWavePos(const std::string& entryname) const {
    // Walks the same groups and objects as getEventWaveInfo, so [wave][entry] means the same
    // object in both results. TempWaveManager::createEnemy relies on that; filtering or sorting
    // just one of them would spawn monsters at the wrong points.
    return readEach(file().numberedGroups(entryname), [this](const std::string& wave) {
        return readEach(file().wave(wave), &MapObject::corner);
    });
}

int QTMXTiledMap::getTotalWaves() const {
    return static_cast<int>(file().numberedGroups("entry_enemy").size());
}

int QTMXTiledMap::getCurWaveNum(int wave) const {
    // For wave 2 this counts the objects of group entry_enemy2.
    return static_cast<int>(file().all(mainWave(wave)).size());
}

Entry_info QTMXTiledMap::getCurEntryInfo(int wave, int entry) const {
    // Wave 2, entry 3 is the object entry_time3 in group entry_enemy2.
    return entryOf(file().find(mainWave(wave), "entry_time" + std::to_string(entry)));
}

std::vector<eng::Vec2> QTMXTiledMap::getEndLessPos() const {
    return readEach(file().numbered("endless"), &MapObject::corner);
}

std::vector<eng::ValueMap> QTMXTiledMap::getLevelMission() const {
    return readEach(file().numbered("task"), [](const MapObject& task) { return task.properties(); });
}

LevelAwardMap QTMXTiledMap::getAwardValueMap(bool second) const {
    return file().find("award", second ? "award2" : "award1").properties();
}
