/*
 * Builds the weapon screen once and then keeps it in step with the game state from a timer. init()
 * looks up the widgets and binds the buttons, uiEfect() opens the screen on a weapon, and a tap on
 * a card changes m_nCurWeapon, the selection that drawing and actions work on. Each myTimer() call
 * first serves an answered purchase question, then redraws, then pays for a step whose materials
 * have just been completed.
 */
#include "ui/armoury/uiWeapon.h"

#include "actions/Actions.h"
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/common/MenuKit.h"
#include "ui/home/uiHomeScene.h"
#include "widgets/ScrollView.h"

namespace {

namespace act = eng::act;

constexpr int kCoverOpacity = 120;
constexpr int kCardsInView = 6;
constexpr float kCardStagger = 0.05f;
constexpr float kDescriptionTravel = 600;

// A card's parts, from the bottom up; the status badge lies at depth 1.
constexpr int kLockShadeDepth = 0;
constexpr int kFrameDepth = 3;
constexpr int kMarkDepth = 10;

constexpr const char* kLoopingScenes[] = {"Node_Yijianmanji.csb", "Node_zhuangbei1.csb", "Node_Shengji.csb",
                                          "Node_Goumai1.csb", "Node_Duanzao.csb"};
// Played from their start at each entrance.
constexpr const char* kEntranceScenes[] = {"Node_WeaponOn.csb", "Node_Huangjinjiatelin.csb"};

// Runs a timeline that holds one picture per stretch of frames. The caller keeps it and picks a
// picture by holding it at a frame, as updateView() and drawStep() do.
eng::RefPtr<eng::Timeline> pictureSelector(eng::Node* node, const char* sceneFile) {
    eng::RefPtr<eng::Timeline> timeline = eng::Timeline::load(sceneFile);
    node->runAction(timeline);
    return timeline;
}

eng::Node* atDepth(eng::Node* node, int depth) {
    node->setDepth(depth);
    return node;
}

// A locked weapon is not marked, so its new mark can still appear once it unlocks.
void markSeen(int weapon) {
    if (uiData::weaponIsUnLock(weapon)) uiTools::getInstance()->m_nWeaponViewed[weapon] = 1;
}

}  // namespace

bool uiWeapon::init() {
    if (!uiBaseLayepp::init()) return false;
    loadScreen("Scene_Weapon.csb", "Button_Equip");
    menu::addCover(this, kCoverOpacity);
    for (const char* sceneFile : kLoopingScenes) menu::playLooping(m_view.root(), sceneFile);
    m_view.bind("Button_Back", this, &uiWeapon::menuBackCallback);
    m_view.bind("Button_Equip", this, &uiWeapon::menuEquipCallback);
    buildCards();
    buildActions();

    m_description = m_view.get("ProjectNode_gundec");
    m_pGunPicture = pictureSelector(m_view.root(), "Node_gun_pic.csb");
    m_materialPictures = {pictureSelector(m_view.get("ProjectNode_stuf1"), "Node_stuf_pic.csb"),
                          pictureSelector(m_view.get("ProjectNode_stuf2"), "Node_stuf_pic.csb")};
    // Comes after all the lookups above, since drawing uses the cards, the badges and the picture
    // timelines.
    updateView();
    schedule("myTimer", 0, [this](float dt) { myTimer(dt); });
    return true;
}

void uiWeapon::buildCards() {
    m_pList = m_view.get<eng::ScrollView>("ScrollView_1");
    m_pList->setScrollHandler([this] { menuSTouchCallback(); });
    m_pUnlockedBadge = m_view.get("ProjectNode_bton");
    m_pLockedBadge = m_view.get("ProjectNode_bton_unlock");
    for (int weapon = 0; weapon < uiData::kWeaponCount; ++weapon) {
        // Node names count from 1 and weapons from 0: weapon 0 is "Button_weapon1". The tag set
        // below keeps the index from 0, which menuGunCallback() takes as the selection.
        const std::string name = "Button_weapon" + std::to_string(weapon + 1);
        const SceneView parts = m_view.part(name);
        Card& card = m_cards[weapon];
        card.button = m_view.bind(name, this, &uiWeapon::menuGunCallback);
        card.button->setTag(weapon);
        card.slider = card.button;
        // Frames and marks are looked up with the weapon's index, whereas the lock and its shade
        // have the same name in every card.
        card.selectedFrame = atDepth(parts.get("huangse", weapon), kFrameDepth);
        card.unlockedFrame = atDepth(parts.get("lvse", weapon), kFrameDepth);
        card.lockedFrame = atDepth(parts.get("huise", weapon), kFrameDepth);
        card.highlight = atDepth(parts.get("kuangzi_", weapon), kMarkDepth);
        card.newMark = atDepth(parts.get("new", weapon), kMarkDepth);
        card.lock = atDepth(parts.get("Sprite_lock"), kFrameDepth);
        card.lockShade = atDepth(parts.get("Image_lockbg"), kLockShadeDepth);
        menu::playLooping(card.highlight, "Node_kuangzi0.csb");
    }
}

void uiWeapon::buildActions() {
    // Several parts hold a button named "Button_1", so each is bound through its own part.
    m_view.part("ProjectNode_w_buy").bind("Button_1", this, &uiWeapon::menuBuyCallback);
    m_view.bind("button_duanzao", this, &uiWeapon::menuEquipDuanzaoCallback);
    m_view.part("ProjectNode_w_up").bind("Button_1", this, &uiWeapon::menuUpCallback);
    m_view.part("ProjectNode_w_upmax").bind("Button_1", this, &uiWeapon::menuUpManCallback);
    m_view.part("ProjectNode_zhuanbei").bind("Button_1", this, &uiWeapon::menuZhuangbeiCallback);
    for (const char* attention : {"ProjectNode_898", "ProjectNode_899", "ProjectNode_899_0"})
        menu::playLooping(m_view.get(attention), "Node_donghua888888888.csb");
    // Both effects stay hidden until celebrate() shows them after a paid step.
    m_view.hide("duanzaochenggeong");
    m_view.hide("shengjichengogng");
}

void uiWeapon::uiEfect(int weapon) {
    m_nCurWeapon = weapon;
    // The list shows six cards at a time. Weapon 7 would lie below them, so the list jumps to its
    // end; for weapon 5 it stays where it was scrolled.
    if (weapon >= kCardsInView) m_pList->jumpToBottom();
    buttonEnter();
    updateView();
}

void uiWeapon::buttonEnter() {
    for (std::size_t i = 0; i < std::size(kEntranceScenes); ++i) {
        // The instance of the last entrance goes, so that the root does not gather them.
        if (m_entranceTimelines[i]) m_view.root()->stopAction(m_entranceTimelines[i]);
        // Kept so that the next entrance can stop it; at the first entrance the slot is still
        // null.
        m_entranceTimelines[i] = menu::playLooping(m_view.root(), kEntranceScenes[i]);
    }
    enterFrames();
    // The last argument grows by 0.05 per card, from 0 for the first to 0.4 for the ninth, so the
    // cards follow one another.
    for (int weapon = 0; weapon < uiData::kWeaponCount; ++weapon)
        m_cards[weapon].slider.slideIn({-kButtonTravel, 0}, 0.3f, weapon * kCardStagger);
    m_description.slideIn({kDescriptionTravel, 0}, 0.25f);
    // Gives the tutorial its chance at every entrance; it does something only at its own step.
    onShowCallBack();
}

void uiWeapon::myTimer(float) {
    // A refusal has just opened a dialog, so the rest of this call is skipped. The answer was
    // reset to idle, so the next call goes on as usual.
    if (!serveConfirmation()) return;
    rollCurrencies();
    updateView();
    // Comes last; a step paid here redraws the screen itself, through celebrate().
    serveCompletedMaterials();
}

// The four legs add up to no movement: (0, height), (length, 0), (0, -height) and (-length, 0).
// The lap therefore repeats without drifting, and takes 4 × 0.8 = 3.2 seconds.
eng::ActionPtr uiWeapon::MyPathFun(float bulge, float height, float length) {
    constexpr float kLegSeconds = 0.8f;
    return act::forever(act::sequence(act::bezierBy(kLegSeconds, {-bulge, 0}, {-bulge, height}, {0, height}),
                                      act::moveBy(kLegSeconds, {length, 0}),
                                      act::bezierBy(kLegSeconds, {bulge, 0}, {bulge, -height}, {0, -height}),
                                      act::moveBy(kLegSeconds, {-length, 0})));
}

void uiWeapon::menuBackCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    uiHomeScene::showMap();
    markAllSeen();
}

void uiWeapon::menuEquipCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    uiHomeScene::showEquipment();
    markAllSeen();
}

void uiWeapon::menuGunCallback(eng::Widget* sender, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // The selection changes first, because markSelectedSeen() and updateView() both go by it.
    m_nCurWeapon = sender->tag();
    markSelectedSeen();
    markAllSeen();
    updateView();
}

void uiWeapon::markSelectedSeen() const {
    markSeen(m_nCurWeapon);
}

// Starts at kFirstEarnedWeapon; a weapon below that is marked only when it is the selected one, by
// markSelectedSeen().
void uiWeapon::markAllSeen() {
    for (int weapon = arsenal::kFirstEarnedWeapon; weapon < uiData::kWeaponCount; ++weapon) markSeen(weapon);
}
