/*
 * Runs the sound and music switches and a help viewer laid over them. The switches write straight
 * to MusicHelper, and their pictures are then drawn again from its state. Opening, closing, arrows
 * and swipes all end in showHelpPage, which alone decides what is visible from the open flag and
 * the page number.
 */
#include "ui/common/OptionsLayer.h"

#include <algorithm>

#include "extension/utils/MusicHelper.h"
#include "ui/common/MenuKit.h"

namespace {

constexpr const char* kHelpPages[] = {"Sprite_49", "Sprite_50", "Sprite_51", "Sprite_52"};
constexpr int kLastHelpPage = std::size(kHelpPages) - 1;
constexpr float kSwipeDistance = 5;

const char* switchPicture(bool on) {
    return on ? "animation/youxizanting/kaiqi_1.png" : "animation/youxizanting/guanbi_1.png";
}

}  // namespace

bool OptionsLayer::initOptions(std::string_view sceneFile) {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    // Added before the scene file at the same depth, so it is drawn behind the panel.
    menu::addShade(this, menu::kCoverOpacity);
    m_view = SceneView::load(this, sceneFile);

    m_view.bind("Button_Sound", this, &OptionsLayer::menuSoundCallback);
    m_view.bind("Button_Music", this, &OptionsLayer::menuMusicCallback);
    m_view.bind("Button_help_0", this, &OptionsLayer::menuHelp);
    m_view.bind("Button_helpexit", this, &OptionsLayer::menuhelpExit);
    m_view.bind("Button_zuo", this, &OptionsLayer::menuZuo);
    m_view.bind("Button_you", this, &OptionsLayer::menuYou);
    showSwitches();
    // Brings pages, arrows and buttons to the closed state, whatever visibility the scene file
    // gave them.
    setHelpOpen(false);
    return true;
}

void OptionsLayer::showSwitches() {
    const MusicHelper* audio = MusicHelper::shared();
    m_view.get<eng::Button>("Button_Sound")->setNormalPicture(switchPicture(audio->getm_bPlayEffect()));
    m_view.get<eng::Button>("Button_Music")->setNormalPicture(switchPicture(audio->getm_bPlayMusic()));
}

void OptionsLayer::menuSoundCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    MusicHelper* audio = MusicHelper::shared();
    audio->setm_bPlayEffect(!audio->getm_bPlayEffect());
    showSwitches();
}

void OptionsLayer::menuMusicCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    MusicHelper* audio = MusicHelper::shared();
    audio->setm_bPlayMusic(!audio->getm_bPlayMusic());
    // Music may be playing already, so it has to be paused or resumed besides setting the switch.
    if (audio->getm_bPlayMusic()) {
        audio->resumeMusic();
    } else {
        audio->pauseMusic();
    }
    showSwitches();
}

void OptionsLayer::setHelpOpen(bool open) {
    // Must be set before showHelpPage below, which reads it.
    m_bHelpOpen = open;
    for (const char* name : {kCloseButton, kLeaveButton, "Button_Sound", "Button_Music", "Button_help_0"}) {
        // The buttons beneath the help stop taking touches while it is open.
        m_view.get<eng::Button>(name)->setEnabled(!open);
    }
    m_view.show("Button_helpexit", open);
    showHelpPage(0);
}

void OptionsLayer::showHelpPage(int page) {
    // Callers pass the page plus or minus one unchecked; the clamp turns -1 into 0 and 4 into 3,
    // so paging stops at the ends instead of wrapping round.
    m_nHelpPage = std::clamp(page, 0, kLastHelpPage);
    for (int i = 0; i <= kLastHelpPage; ++i) m_view.show(kHelpPages[i], m_bHelpOpen && i == m_nHelpPage);
    m_view.show("Button_zuo", m_bHelpOpen && m_nHelpPage > 0);
    m_view.show("Button_you", m_bHelpOpen && m_nHelpPage < kLastHelpPage);
}

void OptionsLayer::menuHelp(eng::Widget*, eng::TouchPhase phase) {
    if (menu::touchedDown(phase)) setHelpOpen(true);
}

void OptionsLayer::menuhelpExit(eng::Widget*, eng::TouchPhase phase) {
    if (menu::touchedDown(phase)) setHelpOpen(false);
}

void OptionsLayer::menuZuo(eng::Widget*, eng::TouchPhase phase) {
    if (menu::touchedDown(phase)) showHelpPage(m_nHelpPage - 1);
}

void OptionsLayer::menuYou(eng::Widget*, eng::TouchPhase phase) {
    if (menu::touchedDown(phase)) showHelpPage(m_nHelpPage + 1);
}

void OptionsLayer::onTouchEnded(const eng::Touch& touch) {
    if (!m_bHelpOpen) return;
    // Only sideways travel counts. A drag from x = 200 to 170 gives -30 and turns page 1 to page
    // 2; anything within 5 points either way is taken as a tap and turns nothing.
    const float dx = touch.location.x - touch.startLocation.x;
    if (dx > kSwipeDistance) showHelpPage(m_nHelpPage - 1);
    if (dx < -kSwipeDistance) showHelpPage(m_nHelpPage + 1);
}
