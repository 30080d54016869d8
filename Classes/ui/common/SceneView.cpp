/*
 * Loads scene files and switches numbered families of nodes; the screen owns the loaded tree, and
 * the view keeps a plain pointer into it.
 */
#include "ui/common/SceneView.h"

#include "core/Log.h"
#include "widgets/SceneFile.h"

SceneView SceneView::load(eng::Node* screen, std::string_view file) {
    const eng::RefPtr<eng::Node> root = eng::loadScene(file);
    screen->addChild(root);
    return {root, file};
}

void SceneView::showOnly(std::string_view family, int count, int shown) const {
    // A number outside the family hides all members.
    for (int i = 0; i < count; ++i) get(family, i)->setVisible(i == shown);
}

void SceneView::showFirst(std::string_view family, int count, int shown) const {
    for (int i = 0; i < count; ++i) get(family, i)->setVisible(i < shown);
}

void SceneView::setNumber(std::string_view name, long long number) const {
    get<eng::TextNode>(name)->setNumber(number);
}

std::string SceneView::reportMissing(std::string_view name) const {
    // The same file and name give the same key, by which standIn finds its earlier node again.
    std::string key = std::string(m_file) + ": " + std::string(name);
    eng::reportMissing("node", key);
    return key;
}
