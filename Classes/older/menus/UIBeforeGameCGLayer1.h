#pragma once

#include "older/menus/CutSceneLayer.h"

/// The comic's first page: the last van leaves the town, and is surrounded.
class UIBeforeGameCGLayer1 : public CutSceneLayer {
public:
    static eng::RefPtr<UIBeforeGameCGLayer1> create() { return eng::make<UIBeforeGameCGLayer1>(); }

private:
    void initUI() override;
    void showNextPage() override;

    // Each step runs when the one before it has played.
    void pChengShibgCallBack();
    void pRewuBgCallBack();
    void pChePauseCallBack1();
    void pChePauseCallBack2();
    void pFangDaSpriteCallBack(eng::Node* closeUp);
    void allDownCallBack();
};
