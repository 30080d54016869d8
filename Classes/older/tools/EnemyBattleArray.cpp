/*
 * Reads a spawn plan from XML and plays it back by elapsed time. While loading, the resolver's
 * callbacks fill m_vGroups, and m_eReading with m_pGroupBeingRead tells where an attribute
 * belongs. Afterwards update starts groups and releases their lines, and the receiver hears of
 * both. m_vGroups owns the groups; the current group and the repeat pool only point to them.
 */
#include "older/tools/EnemyBattleArray.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Random.h"
#include "core/Value.h"

eng::RefPtr<EnemyBattleArray> EnemyBattleArray::createWithFile(const std::string& file) {
    auto plan = eng::make<EnemyBattleArray>();
    plan->initWithFile(file);
    return plan;
}

void EnemyBattleArray::initWithFile(const std::string& file) {
    load(file);
    initTypeList();
}

void EnemyBattleArray::load(const std::string& file) {
    if (!XmlResolver().tryLoadXml(file, this)) eng::logError("%s: holds no battle array", file.c_str());
}

// The receiver is not owned, so it must live as long as the plan is updated. Until one is set, the
// plan plays on unheard.
void EnemyBattleArray::setHandle(EBAHandle* handle) {
    ENG_REQUIRE(handle, "a battle array needs a receiver");
    m_pHandle = handle;
}

void EnemyBattleArray::initTypeList() {
    m_vTypes.clear();
    for (const auto& group : m_vGroups) {
        for (const std::string& name : group->getBattleArray()) {
            if (!name.empty() && std::ranges::count(m_vTypes, name) == 0) m_vTypes.push_back(name);
        }
    }
}

void EnemyBattleArray::onResolveElement(std::string_view name) {
    if (name == "group") {
        m_eReading = Reading::Group;
        m_pGroupBeingRead = m_vGroups.emplace_back(eng::make<EBAGroup>());
    } else if (name == "element") {
        m_eReading = Reading::Element;
    }
}

void EnemyBattleArray::onResolveElementEnd(std::string_view name) {
    if (name == "group") m_pGroupBeingRead = nullptr;
    if (name == "group" || name == "element") m_eReading = Reading::Nothing;
}

void EnemyBattleArray::onResolveAttribute(std::string_view name, std::string_view value) {
    if (!m_pGroupBeingRead) return;
    if (m_eReading == Reading::Group) onResolveGroupAttribute(name, value);
    if (m_eReading == Reading::Element) onResolveElementAttribute(name, value);
}

void EnemyBattleArray::onResolveGroupAttribute(std::string_view name, std::string_view value) {
    const bool flag = value == "true" || value == "True";
    if (name == "interval") m_pGroupBeingRead->setInterval(eng::Value(std::string(value)).asFloat());
    if (name == "key_frame") m_pGroupBeingRead->setKeyFrame(flag);
    if (name == "rand_mode") m_pGroupBeingRead->setRandMode(flag);
}

void EnemyBattleArray::onResolveElementAttribute(std::string_view name, std::string_view value) {
    // An empty type still adds a cell, because a cell's place in the list decides its column and
    // line.
    if (name == "type") m_pGroupBeingRead->getBattleArray().emplace_back(value);
}

void EnemyBattleArray::update(float dt) {
    if (m_bPause || m_vGroups.empty()) return;
    // The first call only starts the first group; its dt is not counted.
    if (!m_pCurGroup) return start(m_vGroups.front());

    m_fElapsed += dt;
    const float interval = m_pCurGroup->getInterval();
    if (m_fElapsed >= interval) {
        start(nextGroup());
    } else if (m_nNextLine < EBAGroup::kLines && m_fElapsed / (interval / EBAGroup::kLines) > m_nNextLine) {
        generateLine(m_nNextLine++);
    }
}

EBAGroup* EnemyBattleArray::nextGroup() {
    if (m_nGroupIndex + 1 < m_vGroups.size()) return m_vGroups[++m_nGroupIndex];
    if (m_vRepeatPool.empty()) return m_pCurGroup;
    const double draw = eng::random::fraction();
    // A group that started more often fills more of the pool: with A in it twice and B once, A has
    // two places of three. The draw must be below 1 to keep the index in range.
    return m_vRepeatPool[static_cast<std::size_t>(draw * m_vRepeatPool.size())];
}

void EnemyBattleArray::start(EBAGroup* group) {
    m_pCurGroup = group;
    m_fElapsed = 0;
    m_nNextLine = 0;
    onGroupActive(group);
}

void EnemyBattleArray::generateLine(int line) {
    const EBAGroup::Cells& cells = m_pCurGroup->getBattleArray();
    for (int column = 0; column < EBAGroup::kColumns; ++column) {
        const int cell = column * EBAGroup::kLines + line;
        if (cell < std::ssize(cells) && !cells[cell].empty()) onGenerateEnemy(cells[cell], column);
    }
}

void EnemyBattleArray::onGroupActive(EBAGroup* group) {
    if (group->getRandMode()) m_vRepeatPool.push_back(group);
    if (m_pHandle) m_pHandle->groupActive(group);
}

void EnemyBattleArray::onGenerateEnemy(const std::string& name, int column) {
    if (m_pHandle) m_pHandle->generateEnemy(name, column);
}
