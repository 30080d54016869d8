#pragma once

#include "older/menus/CutSceneLayer.h"

/// The comic's last page: three lines of text, and then the first level or the store.
class UIBeforeGameCGLayer4 : public CutSceneLayer {
public:
    static eng::RefPtr<UIBeforeGameCGLayer4> create() { return eng::make<UIBeforeGameCGLayer4>(); }

    void onContinuePressed(eng::Node*) override { allDownCallBack(); }

private:
    void initUI() override;
    void showNextPage() override;

    // Each step runs when the one before it has played.
    void oneCallBack();
    void twoCallBack();
    void allDownCallBack() { turnPage(); }
};
