#pragma once

#include "older/menus/CutSceneLayer.h"

/// The comic's second page: the van crashes into something much bigger.
class UIBeforeGameCGLayer2 : public CutSceneLayer {
public:
    static eng::RefPtr<UIBeforeGameCGLayer2> create() { return eng::make<UIBeforeGameCGLayer2>(); }

private:
    void initUI() override;
    void showNextPage() override;

    // Each step runs when the one before it has played.
    void zhuangcheCallBack();
    void hongTextCallBack();
    void zhuangcheDouDongCallBack();
    void kaPaiCallBack();
    void allDownCallBack() { turnPage(); }
};
