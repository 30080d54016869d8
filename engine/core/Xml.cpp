#include "core/Xml.h"

#include <tinyxml.h>

#include <algorithm>

#include "core/Log.h"

namespace eng {

std::string sizeProblem(std::string_view text, TextLimit limit) {
    return sizeProblem(text.size(), limit);
}

std::string sizeProblem(std::size_t bytes, TextLimit limit) {
    if (bytes <= limit.largestBytes) return {};
    return format("it is %zu bytes, and a %s may have %zu MiB at most", bytes, limit.kind,
                  limit.largestBytes >> 20);
}

namespace xml {
namespace {

/// Walks the markup as the parser will, without building anything, and gives the line of the first element
/// that lies deeper than kDeepestNesting, or 0. Comments, character data, declarations and quoted attribute
/// values hide what looks like a tag; when in doubt an element is counted, never passed over.
int lineTooDeep(std::string_view text) {
    int line = 1;
    int depth = 0;
    std::size_t at = 0;
    const auto moveTo = [&](std::size_t next) {
        next = std::min(next, text.size());
        line += static_cast<int>(std::count(text.begin() + at, text.begin() + next, '\n'));
        at = next;
    };
    const auto skipPast = [&](std::string_view end) {
        const std::size_t found = text.find(end, at);
        moveTo(found == std::string_view::npos ? text.size() : found + end.size());
    };
    while (at < text.size()) {
        const std::size_t tag = text.find('<', at);
        if (tag == std::string_view::npos) break;
        moveTo(tag);
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<!") || rest.starts_with("<?")) {
            skipPast(">");
        } else if (rest.starts_with("</")) {
            depth = std::max(depth - 1, 0);
            skipPast(">");
        } else {
            std::size_t end = 1;
            for (char quote = 0; end < rest.size() && (quote || rest[end] != '>'); ++end) {
                if (quote ? rest[end] == quote : rest[end] == '"' || rest[end] == '\'')
                    quote = quote ? 0 : rest[end];
            }
            const bool closesItself = end < rest.size() && rest[end - 1] == '/';
            if (!closesItself && ++depth > kDeepestNesting) return line;
            moveTo(at + end + 1);
        }
    }
    return 0;
}

/// Where the first element's tag begins, as the "<" of "<map" in "<?xml ...?><map ...>".
std::size_t rootTag(std::string_view text) {
    std::size_t at = text.find('<');
    while (at != std::string_view::npos && at + 1 < text.size() &&
           (text[at + 1] == '?' || text[at + 1] == '!'))
        at = text.find('<', at + 1);
    return at;
}

std::string_view rootName(std::string_view text) {
    const std::size_t at = rootTag(text);
    if (at == std::string_view::npos) return {};
    const std::size_t end = std::min(text.find_first_of(" \t\r\n/>", at + 1), text.size());
    return text.substr(at + 1, end - at - 1);
}

/// Whether the text stops before its root element closes, as a file that was cut short does.
bool endsTooSoon(std::string_view text) {
    const std::string_view root = rootName(text);
    if (root.empty()) return false;
    const std::string_view body = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    const std::size_t tagEnd = text.find('>', rootTag(text));
    const bool closesItself = tagEnd != std::string_view::npos && text[tagEnd - 1] == '/';
    if (closesItself) return false;
    return !body.ends_with("</" + std::string(root) + ">") && !body.ends_with("-->");
}

}  // namespace

std::string parse(TiXmlDocument& document, std::string_view text, TextLimit limit) {
    if (std::string problem = sizeProblem(text, limit); !problem.empty()) return problem;
    if (const int line = lineTooDeep(text))
        return format("line %d: elements nest more than %d deep", line, kDeepestNesting);
    // The parser steps over a whole multi-byte character unchecked, so a cut one needs padding after it.
    document.Parse(std::string(text).append(4, '\0').c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (!document.Error()) return {};
    // The parser tells the end of the text as a mistake in whatever it was reading, often at line 0.
    if (endsTooSoon(text)) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        return format("is cut short: it ends at line %d, before <%s> is closed", static_cast<int>(lines),
                      std::string(rootName(text)).c_str());
    }
    return format("line %d: %s", document.ErrorRow(), document.ErrorDesc());
}

}  // namespace xml
}  // namespace eng
