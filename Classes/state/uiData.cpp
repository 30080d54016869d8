/*
 * Loads the armoury's weapon rows and material ids from two JSON files, checks them against each
 * other, and keeps the table of weapon locks. The first getInstance does all of this and any fault
 * in the files is fatal there, so later calls find a whole catalogue. The locks lie in a static
 * table beside the instance; the functions that read or change them reach it through lockEntry,
 * which makes sure that the start state is set first.
 */
#include "state/uiData.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/Files.h"
#include "core/Log.h"
#include "extension/utils/GameResetStep.h"
#include "state/GameWorld.h"

namespace {

constexpr const char* kStufFile = "stuf_name.json";
constexpr const char* kWeaponFile = "json_weapon.json";

// One letter for each column: t is a text, n a number.
constexpr std::string_view kStufColumns = "nt";
// Sixteen columns, matched by position to the cells that weaponOfRow reads: texts at 0 to 3 and at
// 6, numbers elsewhere. A change here needs the same change there.
constexpr std::string_view kWeaponColumns = "ttttnntnnnnnnnnn";

// What the screens can show and what a purchase can take: a negative price or count would pay the player.
constexpr double kLargestValue = 10'000'000;
constexpr double kTopRating = 10;

// Exactly one of the two member pointers is set, `field` for an int and `realField` for a double;
// the other is null, and requireWholeCatalogue chooses by that.
struct Bound {
    const char* column;  // as the file's header names it
    double WeaponInfo::*realField;
    int WeaponInfo::*field;
    double most;
};
constexpr Bound kBounds[] = {
    {"num1", nullptr, &WeaponInfo::m_nStuf1Num, kLargestValue},
    {"price1", &WeaponInfo::m_fValue5, nullptr, kLargestValue},
    {"num2", nullptr, &WeaponInfo::m_nStuf2Num, kLargestValue},
    {"price2", &WeaponInfo::m_fValue8, nullptr, kLargestValue},
    {"coins", nullptr, &WeaponInfo::m_nPriceCoins, kLargestValue},
    {"diamonds", nullptr, &WeaponInfo::m_nPriceZuanshi, kLargestValue},
    {"stars", nullptr, &WeaponInfo::m_nStar, kTopRating},
    {"attack", nullptr, &WeaponInfo::m_nAttack, kLargestValue},
    {"clip", nullptr, &WeaponInfo::m_nClip, kLargestValue},
    {"speed", nullptr, &WeaponInfo::m_nSpeed, kTopRating},
    {"interval", nullptr, &WeaponInfo::m_nInterval, kTopRating},
};

// The weapons that a new game counts as bought, at level 0.
constexpr GunType kStartWeapons[] = {GunType::Gatling, GunType::MachineGun1,     GunType::RocketLauncher1,
                                     GunType::Sniper1, GunType::RocketLauncher2, GunType::Sniper2};

// The rows below a JSON table's header, or nothing when the file or any cell is not as the columns say.
std::optional<eng::ValueList> readRows(const std::string& file, std::string_view columns) {
    if (!eng::files::exists(file)) {
        eng::logError("json file is not find [%s]", file.c_str());
        return std::nullopt;
    }
    std::string unread;
    const eng::Value root = eng::files::readJson(file, &unread);
    // A table that is there, and that the system cannot read now, is not to be blamed as malformed.
    if (!unread.empty()) eng::fatal("%s: %s", file.c_str(), unread.c_str());
    if (root.type() != eng::Value::Type::List) {
        eng::logError("get json data err!");
        return std::nullopt;
    }
    eng::ValueList rows = root.asList();
    // The header is dropped without a check. An empty list has none to drop and comes back as a
    // table with no rows.
    if (!rows.empty()) rows.erase(rows.begin());
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < columns.size(); ++column) {
            // Only the columns named are checked; further cells in a row are neither checked nor
            // used.
            const bool wantsText = columns[column] == 't';
            if (rows[row][column].type() == (wantsText ? eng::Value::Type::Text : eng::Value::Type::Number))
                continue;
            // The element number counts the header as 0, so the first row below it is reported as
            // element 1. A single wrong cell rejects the whole file.
            eng::logError("%s: element %zu, column %zu is not a %s", file.c_str(), row + 1, column,
                          wantsText ? "text" : "number");
            return std::nullopt;
        }
    }
    return rows;
}

// Needs a row that readRows has passed with kWeaponColumns. Designated initialisers must follow
// the order in which WeaponInfo declares its members, which is why cells 5 and 8 come last.
WeaponInfo weaponOfRow(const eng::ValueList& cells) {
    return {.m_sText0 = cells[0].asString(),
            .m_sText1 = cells[1].asString(),
            .m_sText2 = cells[2].asString(),
            .m_sStuf1 = cells[3].asString(),
            .m_nStuf1Num = cells[4].asInt(),
            .m_sStuf2 = cells[6].asString(),
            .m_nStuf2Num = cells[7].asInt(),
            .m_nPriceCoins = cells[9].asInt(),
            .m_nPriceZuanshi = cells[10].asInt(),
            .m_nStar = cells[11].asInt(),
            .m_nAttack = cells[12].asInt(),
            .m_nClip = cells[13].asInt(),
            .m_nSpeed = cells[14].asInt(),
            .m_nInterval = cells[15].asInt(),
            .m_fValue5 = cells[5].asFloat(),
            .m_fValue8 = cells[8].asFloat()};
}

// Null for a weapon outside the table.
WeaponLockEntry* lockEntry(int weapon) {
    // Called for its effect: the first call sets the start locks. If it came after a change to the
    // table, it would overwrite that change.
    uiData::getInstance();
    return weapon >= 0 && weapon < std::ssize(uiData::weaponLockInfo) ? &uiData::weaponLockInfo[weapon]
                                                                      : nullptr;
}

WeaponLockEntry lockEntryOrLocked(int weapon) {
    const WeaponLockEntry* entry = lockEntry(weapon);
    return entry ? *entry : WeaponLockEntry();
}

}  // namespace

uiData::LockTable uiData::weaponLockInfo;

namespace {
const GameResetStep forget([] { uiData::resetForTests(); });
}  // namespace

uiData* uiData::getInstance() {
    if (!instance) {
        instance = new uiData;
        if (!instance->loadStufName(kStufFile))
            eng::fatal("%s: the table is missing or malformed", kStufFile);
        if (!instance->loadWeaponInfo(kWeaponFile))
            eng::fatal("%s: the table is missing or malformed", kWeaponFile);
        // Needs both tables loaded, since it looks up each row's materials by name.
        instance->requireWholeCatalogue();
        loadWeaponLockInfo();
    }
    return instance;
}

void uiData::resetForTests() {
    // The next getInstance reads both files again and sets the start locks anew.
    delete std::exchange(instance, nullptr);
    weaponLockInfo = {};
}

void uiData::requireWholeCatalogue() const {
    // 9 weapons at 3 levels make 27 rows. More are allowed, and the checks below cover them too.
    if (std::ssize(m_vRows) < kWeaponCount * kLevelCount) {
        eng::fatal("%s: has %zu rows, but the armoury needs %d", kWeaponFile, m_vRows.size(),
                   kWeaponCount * kLevelCount);
    }
    for (const WeaponInfo& row : m_vRows) {
        for (const Bound& bound : kBounds) {
            const double value = bound.field ? row.*bound.field : row.*bound.realField;
            // Both ends are allowed: a price of 10,000,000 or a rating of 10 passes, a price of -1
            // or a rating of 11 stops the start.
            if (value >= 0 && value <= bound.most) continue;
            eng::fatal("%s: %s has %.15g in \"%s\", outside 0 to %.15g", kWeaponFile, row.m_sText0.c_str(),
                       value, bound.column, bound.most);
        }
        for (const std::string& material : {row.m_sStuf1, row.m_sStuf2}) {
            // An unknown name gives -1, so the same test refuses it and an id of kStufCount or
            // above.
            const StufName id = getStufIDByName(material);
            if (id >= 0 && id < kStufCount) continue;
            eng::fatal("%s: %s needs \"%s\", which is no material of %s", kWeaponFile, row.m_sText0.c_str(),
                       material.c_str(), kStufFile);
        }
    }
}

bool uiData::loadStufName(const std::string& file) {
    const auto rows = readRows(file, kStufColumns);
    if (!rows) return false;
    // The id is in the first column and the name in the second. When a name appears twice, emplace
    // keeps the first id.
    for (const eng::Value& row : *rows)
        m_stufIds.emplace(row.asList()[1].asString(), row.asList()[0].asInt());
    return true;
}

// Adds the rows in file order, on which getWeapon's arithmetic rests: each weapon's three levels
// together, weapons by index.
bool uiData::loadWeaponInfo(const std::string& file) {
    const auto rows = readRows(file, kWeaponColumns);
    if (!rows) return false;
    for (const eng::Value& row : *rows) m_vRows.push_back(weaponOfRow(row.asList()));
    return true;
}

void uiData::loadWeaponLockInfo() {
    weaponLockInfo = {};
    for (const GunType gun : kStartWeapons) weaponLockInfo[toInt(gun)].state = WeaponLockEntry::kBought;
}

WeaponInfo uiData::getWeapon(int weapon, int level) const {
    // Weapon 2 at level 1 is row 2 * 3 + 1 = 7. The test below looks at the row alone, so `level`
    // must already be within 0 to kTopLevel.
    const int row = weapon * kLevelCount + level;
    return ENG_EXPECT(row >= 0 && row < std::ssize(m_vRows), "no such weapon row") ? m_vRows[row]
                                                                                   : WeaponInfo();
}

StufName uiData::getStufIDByName(const std::string& name) const {
    const auto found = m_stufIds.find(name);
    return found != m_stufIds.end() ? found->second : -1;
}

// True for a bought weapon as well as for one that is merely unlocked.
bool uiData::weaponIsUnLock(int weapon) {
    return lockEntryOrLocked(weapon).state != WeaponLockEntry::kLocked;
}

bool uiData::weanponIsBuy(int weapon) {
    return lockEntryOrLocked(weapon).state == WeaponLockEntry::kBought;
}

int uiData::getCurWeaponLevel(int weapon) {
    return lockEntryOrLocked(weapon).level;
}

void uiData::unLockWeapon(int weapon) {
    WeaponLockEntry* entry = lockEntry(weapon);
    // Only a locked weapon changes; without this test a bought one would fall back to unlocked.
    if (entry && entry->state == WeaponLockEntry::kLocked) entry->state = WeaponLockEntry::kUnlocked;
}

// Works from any state, so a locked weapon can be bought directly. The level stays as it is.
void uiData::setWeaponIsBuy(int weapon) {
    if (WeaponLockEntry* entry = lockEntry(weapon)) entry->state = WeaponLockEntry::kBought;
}

void uiData::upWeaponLevel(int weapon) {
    WeaponLockEntry* entry = lockEntry(weapon);
    if (!entry) return;
    // At level 2, the top, a further upgrade changes nothing.
    entry->level = std::min(entry->level + 1, kTopLevel);
    // GameWorld keeps its own copy of the level, which has to follow this one.
    GameWorld::shared()->m_gunLevelInfo[weapon].m_nLevel = entry->level;
}
