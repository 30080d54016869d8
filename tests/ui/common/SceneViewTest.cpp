#include "ui/common/SceneView.h"

#include "tests/support/GameTest.h"
#include "widgets/PageView.h"
#include "widgets/ScrollView.h"

using SceneViewTest = GameTest;

TEST_F(SceneViewTest, ReportsANodeThatIsAbsentOrOfAnotherTypeAndStandsInForIt) {
    const eng::RefPtr<eng::Node> screen = eng::Node::create();
    const SceneView view = SceneView::load(screen, "Scene_moshi.csb");
    const int before = eng::missingCount();
    view.get<eng::Button>("Button_kaishi", 0);
    EXPECT_EQ(eng::missingCount(), before);

    EXPECT_FALSE(view.get<eng::PageView>("Button_kaishi0")->isVisible());
    EXPECT_EQ(view.get<eng::ScrollView>("Nowhere"), view.get<eng::ScrollView>("Nowhere"));
    EXPECT_EQ(eng::missingCount(), before + 2);
}
