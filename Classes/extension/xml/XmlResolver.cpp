/*
 * Reads an XML file and reports its elements and attributes to a listener, depth first. Both
 * loading methods go through resolve, which returns the reason for a failure or an empty text.
 * loadXml makes that reason fatal, while tryLoadXml logs it and returns false.
 */
#include "extension/xml/XmlResolver.h"

#include <tinyxml.h>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Xml.h"

void XmlResolver::loadXml(const std::string& xmlFile, XmlResolverListener* listener) {
    if (const std::string problem = resolve(xmlFile, listener); !problem.empty())
        eng::fatal("%s: %s", xmlFile.c_str(), problem.c_str());
}

bool XmlResolver::tryLoadXml(const std::string& xmlFile, XmlResolverListener* listener) {
    const std::string problem = resolve(xmlFile, listener);
    if (!problem.empty()) eng::logError("%s: %s", xmlFile.c_str(), problem.c_str());
    return problem.empty();
}

std::string XmlResolver::resolve(const std::string& xmlFile, XmlResolverListener* listener) {
    ENG_REQUIRE(listener, "no listener given");
    std::string unread;
    const auto text = eng::files::read(xmlFile, eng::kXmlDocumentLimit, &unread);
    // The read may fail without giving a reason, and an empty one would pass for success.
    if (!text) return unread.empty() ? "cannot be read" : unread;
    TiXmlDocument document;
    const std::string error = eng::xml::parse(document, *text, eng::kXmlDocumentLimit);
    // What the parser read before a mistake is still walked; a file that was refused is not parsed at all.
    if (!document.RootElement()) return error.empty() ? "has no root element" : error;
    // A mistake after the root element is only logged: the listener gets what was parsed and the
    // caller sees success.
    if (!error.empty()) eng::logError("%s: %s", xmlFile.c_str(), error.c_str());
    resolveElements(document.RootElement(), listener);
    return {};
}

void XmlResolver::resolveElements(const TiXmlElement* first, XmlResolverListener* listener) {
    // Siblings are looped over and children recursed into, so the call depth follows the nesting
    // of the file, not its length.
    for (const TiXmlElement* element = first; element; element = element->NextSiblingElement()) {
        listener->onResolveElement(element->Value());
        resolveAttribute(element, listener);
        resolveElements(element->FirstChildElement(), listener);
        listener->onResolveElementEnd(element->Value());
    }
}

void XmlResolver::resolveAttribute(const TiXmlElement* element, XmlResolverListener* listener) {
    // Checked here as well because this method is public and can be called without resolve.
    ENG_REQUIRE(element && listener, "no element or no listener given");
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        listener->onResolveAttribute(attribute->Name(), attribute->Value());
    }
}
