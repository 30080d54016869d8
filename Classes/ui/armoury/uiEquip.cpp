/*
 * Builds the equipment screen, moves the player between its pages and polls for changes made
 * elsewhere. A slot press looks up the page in kPageOfSlot, moves the highlight, may raise the
 * unlock question, and then slides the old page's cards out while the new ones come in.
 * m_nLastPage is the page last switched to and m_nCurPage the page wanted, and comparing them
 * decides whether anything slides. The timer picks up what dialogs and grants leave in uiTools, so
 * nothing here waits for an answer.
 */
#include "ui/armoury/uiEquip.h"

#include "actions/Actions.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/home/uiHomeScene.h"
#include "widgets/ScrollView.h"

namespace {

namespace act = eng::act;

constexpr int kGunPage = 4;
// Slots 4 and 5 share page 4 and slots 6 to 9 share page 5, so ten slots need six pages, and going
// from slot 4 to slot 5 slides nothing.
constexpr int kPageOfSlot[EquipSlot::kCount] = {0, 1, 2, 3, kGunPage, kGunPage, 5, 5, 5, 5};
// The side from which each slot enters; the first and the last stand still.
constexpr eng::Vec2 kSlotEntrances[EquipSlot::kCount] = {{0, 0},  {-1, 0}, {-1, 0}, {-1, 0}, {0, -1},
                                                         {0, -1}, {1, 0},  {1, 0},  {1, 0},  {0, 0}};
constexpr int kHighlightDepth = 1;

constexpr eng::Vec2 kCardTravel{300, 0};
constexpr float kCardSeconds = 0.2f;
constexpr float kCardStagger = 0.01f;
constexpr float kNewPageDelay = 0.04f;

}  // namespace

bool uiEquip::init() {
    // The state is static and outlives a screen; an answer left over from before would otherwise
    // be served by the first timer tick.
    uiTools::isUpdateEquip = DialogConfirmHandshake::kIdle;
    loadScreen("Scene_Equip.csb", "Button_Weapon");
    m_view.bind("Button_Back", this, &uiEquip::menuBackCallback);
    m_view.bind("Button_Weapon", this, &uiEquip::menuWeaponCallback);
    buildSlots();
    buildPages();
    initEquipInfo();
    menu::playLooping(m_view.root(), "Node_Diqiu.csb");
    schedule("myTimer", 0, [this](float dt) { myTimer(dt); });
    return true;
}

void uiEquip::buildSlots() {
    for (int slot = 0; slot < EquipSlot::kCount; ++slot) {
        const std::string name = "Button_" + std::to_string(slot + 1);
        m_vSlotButtons[slot] = m_view.bind(name, this, &uiEquip::menuEquipCallback);
        // The tag is how menuEquipCallback learns the slot. Node names count from 1 and slots from
        // 0, so "Button_1" is slot 0.
        m_vSlotButtons[slot]->setTag(slot);
        m_vSlotPositions[slot] = m_vSlotButtons[slot];
    }
    m_pHighlight = m_view.get("ProjectNode_bton");
    m_pGunHighlight = m_view.get("ProjectNode_bton1");
    menu::playLooping(m_pHighlight, "Node_EquipBtOn.csb");
    menu::playLooping(m_pGunHighlight, "Node_EquipBtOn_0.csb");
    highlightSlot(kVestSlot);
}

void uiEquip::buildPages() {
    for (int i = 0; i < kPageCount; ++i) {
        Page& page = m_pages[i];
        page.view = m_view.get<eng::ScrollView>("ScrollView_", i + 1);
        page.view->setVisible(i == m_nCurPage);
        page.view->setScrollHandler([this] { menuSTouchCallback(); });
        for (const auto& card : page.view->children()) page.cards.emplace_back(card.get());
    }
    m_scrollArrows = {m_view.get("ProjectNode_shang"), m_view.get("ProjectNode_xia")};
}

void uiEquip::uiEfect() {
    updateEquipInfo();
    onShowCallBack();
    buttonEnter();
}

void uiEquip::buttonEnter() {
    enterFrames();
    for (int slot = 0; slot < EquipSlot::kCount; ++slot)
        m_vSlotPositions[slot].slideIn(kSlotEntrances[slot] * kButtonTravel, 0.3f);
}

void uiEquip::myTimer(float) {
    // Reading the flag also clears it, so one grant causes one redraw.
    if (std::exchange(uiTools::getInstance()->m_bGunGranted, false)) updateEquipInfo();
    // False means that a refusal has just opened a message; the currencies and arrows then wait
    // for the next tick.
    if (!serveConfirmation()) return;
    rollCurrencies();
    for (eng::Node* arrow : m_scrollArrows) arrow->setVisible(m_nCurPage == kGunPage);
}

void uiEquip::menuBackCallback(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) uiHomeScene::showMap();
}

void uiEquip::menuWeaponCallback(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) uiHomeScene::showWeapons(0);
}

void uiEquip::menuEquipCallback(eng::Widget* sender, eng::TouchPhase phase) {
    menu::playClick();
    const int slot = sender->tag();
    m_nCurPage = kPageOfSlot[slot];
    if (phase != eng::TouchPhase::Ended) return;

    highlightSlot(slot);
    askToUnlock(slot);
    if (m_nCurPage == m_nLastPage) {
        doLayoutInCallback();
    } else {
        switchPage();
    }
    updateEquipInfo();
    // A locked slot can be selected too, which is why the buy and equip handlers test isSlotOpen
    // themselves.
    m_nSelectSlot = slot;
}

void uiEquip::highlightSlot(int slot) {
    const bool isGunSlot = kPageOfSlot[slot] == kGunPage;
    m_pGunHighlight->setVisible(isGunSlot);
    m_pHighlight->setVisible(!isGunSlot);
    eng::Node* shown = isGunSlot ? m_pGunHighlight : m_pHighlight;
    uiTools::moveNodeTo(shown, shown->name(), m_vSlotButtons[slot], kHighlightDepth);
}

// A switch takes over from any that is still under way, so that no pending hide can blank the new page.
void uiEquip::switchPage() {
    // Going from page 0 to 1 and quickly back to 0 leaves a hide pending on page 0; stopping the
    // actions first keeps that page visible.
    for (int i = 0; i < kPageCount; ++i) {
        m_pages[i].view->stopAllActions();
        m_pages[i].view->setVisible(i == m_nCurPage || i == m_nLastPage);
    }
    slideOut(m_pages[m_nLastPage]);
    slideIn(m_pages[m_nCurPage]);
    m_nLastPage = m_nCurPage;
}

void uiEquip::slideOut(const Page& page) {
    float delay = 0;
    for (const Slider& card : page.cards) {
        // The cards end hidden and 300 to the right of home. slideIn places them from card.home,
        // so the shifts never add up.
        card.run(act::sequence(act::delay(delay), act::moveBy(kCardSeconds, kCardTravel), act::hide()));
        delay += kCardStagger;
    }
    page.view->jumpToTop();
    // The page must outlast its last card. With ten cards the last sets off at 0.09 s and is done
    // at 0.29 s, and the page hides at 0.10 + 0.2 = 0.30 s.
    page.view->runAction(act::sequence(act::delay(delay + kCardSeconds), act::hide()));
}

void uiEquip::slideIn(const Page& page) {
    float delay = kNewPageDelay;
    for (const Slider& card : page.cards) {
        // The page is already visible here, so a card that is still waiting its turn has to be
        // hidden.
        card.node->setVisible(false);
        card.run(act::sequence(act::delay(delay), act::place(card.home + kCardTravel), act::show(),
                               act::moveTo(kCardSeconds, card.home)));
        delay += kCardStagger;
    }
    runAction(act::after(delay, [this] { doLayoutInCallback(); }));
}

void uiEquip::doLayoutInCallback() {
    // Calling an empty std::function throws, so the test is needed whenever no handler is set.
    if (m_fnLayoutIn) m_fnLayoutIn();
}
