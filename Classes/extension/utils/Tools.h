#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "extension/utils/ActionState_Hero.h"
#include "extension/utils/EightDirection.h"
#include "extension/utils/GunType.h"

namespace eng {
class Label;
class Node;
class TileMap;
}  // namespace eng

// Static helpers shared by all gameplay code. Angles are in radians unless a name says degrees.
// Nothing in the game calls createRandomPointFromEndPos, createRandomPointFromRadians, declareAThirdArray,
// declareATwoArray, declareATwoArray_Float, getLeastNumOfFloutDecimalCount,
// horizontalSpacingANDverticalSpacing, millisecondNow, my_Log and runBezier; only they call getExponent. Only
// WeaponManager::getGunCLass calls isSanDanQiang, and only QTMXTiledMap::isTileInCollides_People
// TiledMapPos_to_FixPos.
class Tools {
public:
    // Animation names of the hero's body and gun. The body has none (null) for hurt and die.
    static const char* getHeroAnimNameFromStateADir(ActionState_Hero state, EightDirection dir);
    static const char* getGunAnimName(GunType gun, ActionState_Hero state, EightDirection dir);

    // Gun kinds.
    static bool isJiQiang(GunType gun);         // machine gun
    static bool isShouQiang(GunType gun);       // pistol
    static bool isSanDanQiang(GunType gun);     // shotgun
    static bool isBigSandanQiang(GunType gun);  // big shotgun
    static bool isJujiQiang(GunType gun);       // sniper rifle
    static bool isJiaTeLing(GunType gun);       // gatling
    static bool isHuojian(GunType gun);         // rocket launcher

    // The centre of a tile, in map coordinates. Rows count from the top.
    static eng::Vec2 TiledMapPos_to_FixPos(int column, int row, const eng::TileMap* map);
    // A box of an animation frame, in the coordinates of the node's parent. A negative scale mirrors it.
    static eng::Rect getRectFromQelAnim(const eng::Rect& box, const eng::Node* node, float scaleX,
                                        float scaleY);

    // Freezes and thaws the timers and actions of a whole node tree.
    static void pauseAllChildren(eng::Node* node);
    static void resumeAllChildren(eng::Node* node);

    static eng::Vec2 createARandomPointInCircle(eng::Vec2 centre, float range, int minimum);
    static eng::Vec2 createARandomPointInRect(const eng::Rect& rect);

    // The start points of a volley of 3, 4, 5, 7, 11 or 17 bullets, from the left of the shot to its right.
    static std::vector<eng::Vec2> createOrderPointFromStartPos(eng::Vec2 start, float radians, int count,
                                                               int spacing);
    static std::vector<eng::Vec2> createRandomPointFromEndPos(eng::Vec2 start, eng::Vec2 end, int count,
                                                              int spacing);
    static std::vector<float> createRandomPointFromRadians(float radians, int count);
    // A spread of 0, 1 or 2 degrees, in radians.
    static float getRandomDEGREEN1_2();
    // Turns toward the wanted angle by at most a step, the short way round.
    static float getNextTendDegreesCurToWill_180(float current, float wanted, float step);

    // The arc of a dropped item.
    static bool createTwoBezierPoint_dropGoods(eng::Vec2 start, eng::Vec2 end, eng::Vec2& control1,
                                               eng::Vec2& control2);
    static void runBezier(eng::Node* node, float seconds, eng::Vec2 start, eng::Vec2 control1,
                          eng::Vec2 control2, eng::Vec2 end);

    // A number that stays the same within a local day. Not a calendar count.
    static int dayNow();
    static double millisecondNow();  // a rough count of seconds, despite its name

    // Names such as "drop_12".
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    static bool getCharLastNum(std::string_view name, std::string_view prefix, int& number);
    static std::string getFirstSplit_OfChar(std::string_view name);
    static std::string getSecondSplit_OfChar(std::string_view name);

    // Numbers.
    static int str2num(std::string_view text);  // 0 unless the text starts with a number
    static std::string num2str(double value);
    static int getExponent(int base, int count);
    static int getLeastNumOfFloutDecimalCount(float value);
    static int saturatingAdd(int a, int b);

    static void my_Log(int value);
    static void my_Log(float value);
    static void doZhengPing(int) {}

    // Zero-filled tables. Releasing one early frees its memory.
    template <class T>
    using Table = std::vector<std::vector<T>>;
    static Table<int> declareATwoArray(int rows, int columns);
    static Table<float> declareATwoArray_Float(int rows, int columns);
    static std::vector<Table<int>> declareAThirdArray(int x, int y, int z);  // indexed [z][y][x]
    static void releaseATwoArray(Table<int>& table) { table.clear(); }
    static void releaseATwoArray_Float(Table<float>& table) { table.clear(); }
    static void releaseAThirdArray(std::vector<Table<int>>& table) { table.clear(); }

    // Lays a text out as one label per character, all hanging under the first, which is returned.
    static eng::RefPtr<eng::Label> horizontalSpacingANDverticalSpacing(
        std::string_view text, const std::string& font, float fontSize, float horizontalSpacing,
        float verticalSpacing, float lineWidth);

    // The direction last used by the placement helpers, and its left and right sides.
    static inline float m_fRadians = 0;
    static inline float m_fRadians1 = 0;
    static inline float m_fRadians2 = 0;
};
