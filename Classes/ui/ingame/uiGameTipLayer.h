#pragma once

#include "ui/common/uiBaseLayer.h"

/// After a won level: whether its gold cup was found, and how many are left.
class uiGameTipLayer : public uiBaseLayer {
public:
    static eng::RefPtr<uiGameTipLayer> create(bool found);

    /// The story level that the restart button plays again.
    void setLevelIndex(int index);
};
