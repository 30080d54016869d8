#pragma once

#include "ui/common/uiBaseLayepp.h"

/// The weapon screen.
class uiWeapon : public uiBaseLayepp {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<uiWeapon> create();
    void uiEfect(int weapon);
};
