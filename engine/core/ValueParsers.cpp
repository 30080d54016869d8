/*
 * Turns property list and JSON text into the same kind of Value tree. Each entry point first
 * checks the size, then parses the text into the library's document, and a recursive helper
 * converts that document. Every step reports through one error string: the helpers may return
 * partly filled containers once it is set, and the entry points then discard the result for an
 * empty Value.
 */
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <tinyxml.h>

#include "core/Log.h"
#include "core/TextLimits.h"
#include "core/Value.h"
#include "core/Xml.h"

namespace eng {
namespace {

std::string textOf(const TiXmlElement& element) {
    return element.GetText() ? element.GetText() : "";
}

// Recursion has no depth check of its own and relies on xml::parse having refused deep nesting.
// Siblings are still converted after an error, so a later error replaces an earlier one.
Value fromXml(const TiXmlElement& element, std::string& error) {
    const std::string_view kind = element.Value();
    if (kind == "string") return textOf(element);
    if (kind == "integer") return Value(textOf(element)).asInt();
    if (kind == "real") return textOf(element);
    if (kind == "true" || kind == "false") return kind == "true";
    if (kind == "array") {
        ValueList list;
        for (auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
            list.push_back(fromXml(*item, error));
        }
        return list;
    }
    if (kind == "dict") {
        ValueMap map;
        // Each round takes two siblings: for key, value, key, value it starts at the first and
        // then at the third. A key left without a value ends the loop with an error.
        for (auto* key = element.FirstChildElement(); key;) {
            const TiXmlElement* item = key->NextSiblingElement();
            if (std::string_view(key->Value()) != "key" || !item) {
                error = format("line %d: a dictionary holds pairs of a <key> and a value", key->Row());
                break;
            }
            map[textOf(*key)] = fromXml(*item, error);
            key = item->NextSiblingElement();
        }
        return map;
    }
    error = format("line %d: unknown element <%s>", element.Row(), element.Value());
    return {};
}

Value fromJson(const rapidjson::Value& json, int depth, std::string& error) {
    // The outermost value has depth 0. Were the limit 2, [1] would pass, but [[1]] would fail at
    // its number.
    if (depth >= kDeepestNesting) {
        error = "nested too deeply";
        return {};
    }
    if (json.IsBool()) return json.GetBool();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
    if (json.IsArray()) {
        ValueList list;
        for (const auto& item : json.GetArray()) list.push_back(fromJson(item, depth + 1, error));
        return list;
    }
    if (json.IsObject()) {
        ValueMap map;
        for (auto member = json.MemberBegin(); member != json.MemberEnd(); ++member) {
            map[member->name.GetString()] = fromJson(member->value, depth + 1, error);
        }
        return map;
    }
    // Only a JSON null gets here.
    return {};
}

}  // namespace

Value parsePropertyList(std::string_view text, std::string& error) {
    // This setting is shared by all TinyXML documents and must precede the parse, or runs of
    // spaces within strings would collapse.
    TiXmlBase::SetCondenseWhiteSpace(false);
    TiXmlDocument document;
    error = xml::parse(document, text, kPropertyListLimit);
    if (!error.empty()) return {};
    const TiXmlElement* root = document.RootElement();
    if (!root || !root->FirstChildElement()) {
        error = "not a property list";
    } else if (Value value = fromXml(*root->FirstChildElement(), error); error.empty()) {
        return value;
    }
    return {};
}

Value parseJson(std::string_view json, std::string& error) {
    error = sizeProblem(json, kJsonLimit);
    if (!error.empty()) return {};
    std::string text(json);
    rapidjson::Document document;
    // In-situ parsing rewrites the buffer and leaves the document's strings pointing into it, so
    // it needs this writable copy, which outlives the document. The iterative flag keeps deep
    // input from using up the stack before fromJson can count its depth.
    document.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data());
    if (document.HasParseError()) {
        error = format("byte %zu: %s", document.GetErrorOffset(), GetParseError_En(document.GetParseError()));
        return {};
    }
    Value value = fromJson(document, 0, error);
    return error.empty() ? value : Value();
}

}  // namespace eng
