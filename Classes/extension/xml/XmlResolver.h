#pragma once

#include <string>
#include <string_view>

class TiXmlElement;

// Hears of each element: its start, its attributes, its children, its end.
class XmlResolverListener {
public:
    virtual void onResolveElement(std::string_view name) = 0;
    virtual void onResolveElementEnd(std::string_view name) = 0;
    virtual void onResolveAttribute(std::string_view name, std::string_view value) = 0;

protected:
    ~XmlResolverListener() = default;
};

// Walks the elements of an XML file depth first.
// Only EnemyBattleArray, which nothing in the game uses, calls tryLoadXml.
class XmlResolver {
public:
    void loadXml(const std::string& xmlFile, XmlResolverListener* listener);
    // False, where loadXml stops the game, for a file that is unreadable, refused by its size or depth, or
    // has no root element. Either says why.
    [[nodiscard]] bool tryLoadXml(const std::string& xmlFile, XmlResolverListener* listener);
    void resolveAttribute(const TiXmlElement* element, XmlResolverListener* listener);

private:
    /// Walks the file; gives why it cannot be walked, or empty.
    std::string resolve(const std::string& xmlFile, XmlResolverListener* listener);
    void resolveElements(const TiXmlElement* first, XmlResolverListener* listener);
};
