#pragma once

#include "ui/common/uiBaseLayepp.h"

/// The equipment screen.
class uiEquip : public uiBaseLayepp {
public:
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<uiEquip> create();
    void uiEfect();
    void doEquipSecSkill();
};
