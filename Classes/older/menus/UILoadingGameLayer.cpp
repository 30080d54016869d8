/*
 * Spreads the start-up work over successive frames, with a progress dialog up meanwhile, by
 * counting updates and doing one step at certain counts. The last step closes the dialog and goes
 * to the main menu.
 */
#include "older/menus/UILoadingGameLayer.h"

#include "core/Log.h"
#include "extension/io/RecordStore.h"
#include "extension/utils/JniMethods.h"
#include "extension/utils/MusicHelper.h"
#include "state/DataEncryption.h"
#include "state/GameRecord.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"

namespace {
enum OldStartupStep { kCopyData = 1, kGameState = 2, kSounds = 4, kMainMenu = 5 };
}

bool UILoadingGameLayer::init() {
    scheduleUpdate();
    JniMethods::showProgressDialog_Circle();
    return true;
}

void UILoadingGameLayer::update(float) {
    // The count starts at -1, so the first update makes it 0 and does no work, nor does count 3.
    // The increment sits in the log call's argument: removing the line would stop the loader.
    eng::log("curIndex = %d", ++m_nCurIndex);
    switch (m_nCurIndex) {
        case kCopyData: DataEncryption().decodeData(); break;
        case kGameState:
            // Despite its name the flag is set for a record that is new.
            GameWorld::shared()->m_bHasRecord = !RecordStore::isExis(GameRecord::kName);
            // Called only so that the instance exists; the result is not used.
            GameTask::shared();
            break;
        case kSounds:
            MusicHelper::shared()->loadCOMMONEffect();
            MusicHelper::shared()->loadUIEffect();
            break;
        case kMainMenu:
            GameWorld::shared()->releaseAndRetainFrameCache_Game2UI();
            GameWorld::shared()->replaceToMainMenu();
            JniMethods::closeProgressDialog_Circle();
            break;
        default: break;
    }
}
