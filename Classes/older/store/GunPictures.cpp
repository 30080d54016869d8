/*
 * Keeps one table row for each gun that the older store sells, with its art, its tracking name and
 * its place in the card column. A position turns into a gun by direct index. The other way, a
 * search finds the row of a gun, and the string look-ups then read one column of that row. The
 * order of the rows is therefore the order of the cards, and moving a row moves its card.
 */
#include "older/store/GunPictures.h"

#include <algorithm>
#include <iterator>

#include "older/store/GunNamePictures.h"

namespace {

struct GunCard {
    GunType gun;
    const char* picture;
    const char* smallIcon;
    const char* namePicture;
    const char* trackingName;
};

// In the order of the column. The name frames of the last pistol and the last shotgun are called after each
// other; the art follows this table.
constexpr GunCard GunItemOrder[older_guns::kCardCount] = {
    {GunType::Pistol1, "shouqiang1.png", "shouqiangxiao1.png", "zi_sou01.png", "shouqiang_1"},
    {GunType::MachineGun1, "jiqiang1.png", "jiqiangx1.png", "zi_bu01.png", "jiqiang_1"},
    {GunType::Shotgun1, "sandan1.png", "sandanx1.png", "zi_sandan01.png", "sandan_1"},
    {GunType::Sniper1, "juji1.png", "jujix1.png", "zi_juji01.png", "juji_1"},
    {GunType::Pistol2, "shouqiang2.png", "shouqiangxiao2.png", "zi_sou02.png", "shouqiang_2"},
    {GunType::MachineGun2, "jiqiang2.png", "jiqiangx2.png", "zi_bu02.png", "jiqiang_2"},
    {GunType::Shotgun2, "sandan2.png", "sandanx2.png", "zi_sandan02.png", "sandan_2"},
    {GunType::Sniper2, "juji2.png", "jujix2.png", "zi_juji02.png", "juji_2"},
    {GunType::Pistol3, "shouqiang3.png", "shouqiangxiao3.png", "zi_sou03.png", "shouqiang_3"},
    {GunType::MachineGun3, "jiqiang3.png", "jiqiangx3.png", "zi_bu03.png", "jiqiang_3"},
    {GunType::Shotgun3, "sandan3.png", "sandanx3.png", "zi_sandan03.png", "sandan_3"},
    {GunType::Sniper3, "juji3.png", "jujix3.png", "zi_juji03.png", "juji_3"},
    {GunType::Pistol4, "shouqiang4.png", "shouqiangxiao4.png", "zi_sandan04.png.png", "shouqiang_4"},
    {GunType::MachineGun4, "jiqiang4.png", "jiqiangx4.png", "zi_bu04.png", "jiqiang_4"},
    {GunType::Shotgun4, "sandan4.png", "sandanx4.png", "zi_sou04.png", "sandan_4"},
    {GunType::Sniper4, "juji4.png", "jujix4.png", "zi_juji04.png", "juji_4"},
    {GunType::Gatling, "jiatl.png", "jiatlx.png", "zi_jtl.png", "jiatelin"},
    {GunType::RocketLauncher1, "rpg.png", "rpgx.png", "zi_hjt.png", "huojiantong"},
};

// The member pointer picks the column, so a single search routine serves all four string look-ups.
// Sniper1 is at position 3, so asking for smallIcon gives "jujix1.png".
const char* lookUp(GunType gun, const char* GunCard::*column) {
    const int item = older_guns::cardOfGun(gun);
    return item < 0 ? nullptr : GunItemOrder[item].*column;
}

}  // namespace

namespace older_guns {

GunType gunOfCard(int item) {
    // The bounds are tested before the table is indexed. Item 4 gives Pistol2, while 18 fails the
    // test and is cast straight to GunType, so the result may have no row here.
    return item >= 0 && item < kCardCount ? GunItemOrder[item].gun : GunType{item};
}

int cardOfGun(GunType gun) {
    const auto* card = std::ranges::find(GunItemOrder, gun, &GunCard::gun);
    // A search without a match ends at std::end, which must not be taken for a position. Otherwise
    // the pointer difference is the row index, 16 for Gatling.
    return card == std::end(GunItemOrder) ? -1 : static_cast<int>(card - GunItemOrder);
}

const char* cardPicture(GunType gun) {
    return lookUp(gun, &GunCard::picture);
}

const char* smallIcon(GunType gun) {
    return lookUp(gun, &GunCard::smallIcon);
}

const char* trackingName(GunType gun) {
    return lookUp(gun, &GunCard::trackingName);
}

}  // namespace older_guns

const char* gunNamePicture(GunType gun) {
    return lookUp(gun, &GunCard::namePicture);
}
