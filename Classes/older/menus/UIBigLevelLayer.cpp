/*
 * Shows all chapters of all difficulties as one row of cards and keeps GameWorld's current
 * difficulty and chapter in step with the selected card. A card's index, stored as its tag,
 * encodes both values. Clicking an unlocked card or pressing continue opens the level choice,
 * which reads them back from GameWorld.
 */
#include "older/menus/UIBigLevelLayer.h"

#include "core/Log.h"
#include "older/menus/BigLevelScroolView.h"
#include "older/menus/OlderKit.h"
#include "state/GameWorld.h"

namespace {

constexpr int kChapters = GameWorld::kBigLevelCount;
constexpr BigLevelScroolView::Layout kRow{
    .viewRect = {0, 50, 800, 380}, .itemSize = {358, 257}, .spacing = -45, .snap = true, .minScale = 0.5f};
constexpr const char* kDifficultyNames[] = {"zi_putong.png", "zi_kunnan.png", "zi_diyu.png"};
constexpr eng::Color kLockedTint{110, 110, 110};

// With six chapters, card 8 is difficulty 8 / 6 = 1 and chapter 8 % 6 = 2, both counted from 0.
bool isUnlocked(int card) {
    return GameWorld::shared()->isBigLevelUnClock(card / kChapters, card % kChapters);
}

/// False, and no change, for a locked card.
bool choose(int card) {
    if (!isUnlocked(card)) return false;
    GameWorld::shared()->m_nCurDifficulty = card / kChapters;
    GameWorld::shared()->m_nCurBigLevel = card % kChapters;
    return true;
}

eng::RefPtr<eng::Node> makeCard(int index) {
    const auto card = eng::Sprite::create("bgkuang_guanqia_S.png");
    card->setTag(index);
    const eng::Vec2 centre = card->size().center();
    // Picture files count from 1, so card 8 shows dg3.png. Depth -1 puts the picture behind the
    // card's own frame.
    place::sprite(card, eng::format("dg%d.png", index % kChapters + 1), centre + eng::Vec2(0, 10), -1);
    if (!isUnlocked(index)) {
        card->setColor(kLockedTint);
        place::sprite(card, "suo_L.png", centre, 10);
    }
    place::sprite(card, kDifficultyNames[index / kChapters], centre + eng::Vec2(110, 70), 11);
    return card;
}

}  // namespace

bool UIBigLevelLayer::init() {
    auto* row = add(BigLevelScroolView::create());
    row->setPosition(0, 369);
    row->setSize(kRow.itemSize);
    row->initLayer(kRow, std::bind_front(&UIBigLevelLayer::onClickCallBack, this),
                   std::bind_front(&UIBigLevelLayer::onSelectCallBack, this));
    for (int card = 0; card < GameWorld::kDifficultyCount * kChapters; ++card) row->addNode(makeCard(card));

    GameWorld& world = *GameWorld::shared();
    // The difficulty comes first, because the nearest chapter is looked up within it. The row can
    // go to the card only once the cards are added.
    world.m_nCurDifficulty = world.getNearestDiffLevel();
    world.m_nCurBigLevel = world.getNearestBigLevelID(world.m_nCurDifficulty);
    row->goToShowItem(world.m_nCurDifficulty * kChapters + world.m_nCurBigLevel);

    addIcons();
    addFrame("zi_gqxz.png");
    return true;
}

void UIBigLevelLayer::onClickCallBack(eng::Node* view) {
    older::click();
    // A locked card clicks but leads nowhere.
    if (choose(view->tag())) GameWorld::shared()->replaceToLittleLevelUI();
}

void UIBigLevelLayer::onSelectCallBack(eng::Node* view) {
    // The result is ignored on purpose: stopping at a locked card keeps the last choice, and that
    // is what continue then opens.
    choose(view->tag());
}

void UIBigLevelLayer::onContinuePressed(eng::Node*) {
    older::click();
    GameWorld::shared()->replaceToLittleLevelUI();
}

void UIBigLevelLayer::onReturnPressed(eng::Node*) {
    older::click();
    GameWorld::shared()->replaceToMainMenu();
}
