#include "extension/xml/XmlResolver.h"

#include <tinyxml.h>

#include "core/Files.h"
#include "core/Log.h"

void XmlResolver::loadXml(const std::string& xmlFile, XmlResolverListener* listener) {
    if (!tryLoadXml(xmlFile, listener)) eng::fatal("%s: has no root element", xmlFile.c_str());
}

bool XmlResolver::tryLoadXml(const std::string& xmlFile, XmlResolverListener* listener) {
    ENG_REQUIRE(listener, "no listener given");
    TiXmlDocument document;
    document.Parse(eng::files::read(xmlFile).value_or("").c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (!document.RootElement()) return false;
    if (document.Error())
        eng::logError("%s:%d: %s", xmlFile.c_str(), document.ErrorRow(), document.ErrorDesc());
    resolveElements(document.RootElement(), listener);
    return true;
}

void XmlResolver::resolveElements(const TiXmlElement* first, XmlResolverListener* listener) {
    for (const TiXmlElement* element = first; element; element = element->NextSiblingElement()) {
        listener->onResolveElement(element->Value());
        resolveAttribute(element, listener);
        resolveElements(element->FirstChildElement(), listener);
        listener->onResolveElementEnd(element->Value());
    }
}

void XmlResolver::resolveAttribute(const TiXmlElement* element, XmlResolverListener* listener) {
    ENG_REQUIRE(element && listener, "no element or no listener given");
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute;
         attribute = attribute->Next()) {
        listener->onResolveAttribute(attribute->Name(), attribute->Value());
    }
}
