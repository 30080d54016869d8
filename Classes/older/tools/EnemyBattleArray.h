#pragma once

#include <string>
#include <vector>

#include "extension/xml/XmlResolver.h"
#include "older/tools/EBAGroup.h"

/// Receives a battle array as it is played.
class EBAHandle {
public:
    virtual void groupActive(EBAGroup* group) = 0;
    virtual void generateEnemy(const std::string& name, int column) = 0;

protected:
    ~EBAHandle() = default;
};

/// A timed spawn plan from an XML file (docs/formats.md). Its groups play in order; after the last, those
/// marked for it repeat at random, or else the last repeats.
/// Nothing in the game uses this class.
class EnemyBattleArray : public eng::Ref, public XmlResolverListener {
public:
    static eng::RefPtr<EnemyBattleArray> createWithFile(const std::string& file);
    void initWithFile(const std::string& file);
    /// A file that cannot be read is logged, and adds no group.
    void load(const std::string& file);

    /// For the owner to call once a frame.
    void update(float dt);

    EBAHandle* getHandle() const { return m_pHandle; }
    void setHandle(EBAHandle* handle);
    bool getPause() const { return m_bPause; }
    void setPause(bool pause) { m_bPause = pause; }
    /// Every enemy name of the plan, once, in the order first seen.
    const std::vector<std::string>& getTypeList() const { return m_vTypes; }
    void initTypeList();

    void onResolveElement(std::string_view name) override;
    void onResolveElementEnd(std::string_view name) override;
    void onResolveAttribute(std::string_view name, std::string_view value) override;

private:
    enum class Reading { Nothing, Group, Element };

    void onResolveGroupAttribute(std::string_view name, std::string_view value);
    void onResolveElementAttribute(std::string_view name, std::string_view value);
    EBAGroup* nextGroup();
    void start(EBAGroup* group);
    void generateLine(int line);
    void onGroupActive(EBAGroup* group);
    void onGenerateEnemy(const std::string& name, int column);

    EBAHandle* m_pHandle = nullptr;
    bool m_bPause = false;
    std::vector<eng::RefPtr<EBAGroup>> m_vGroups;
    std::vector<EBAGroup*> m_vRepeatPool;  ///< a group is here once for each time it started
    std::vector<std::string> m_vTypes;

    Reading m_eReading = Reading::Nothing;
    EBAGroup* m_pGroupBeingRead = nullptr;

    float m_fElapsed = 0;
    std::size_t m_nGroupIndex = 0;
    EBAGroup* m_pCurGroup = nullptr;
    int m_nNextLine = 0;
};
