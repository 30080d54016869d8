/*
 * Expands parsed lines into the tree of plain lines that a bake works from. One Expander takes the
 * sources in turn, so templates and global variables from one source still hold in the next.
 * expand() walks a list of lines, handles definitions and conditions itself and hands other lines
 * to expandLine(), which fills in expressions and then includes, repeats, calls a template or
 * copies the line out. Variables live in a chain of Scopes, and a Scope inside a template body
 * also points to the Call that gives the body its caller's lines and extra attributes.
 */
#include "core/Macros.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>

#include "core/Expression.h"
#include "core/Text.h"

namespace bake {
namespace {

constexpr std::string_view kRest = "...";
constexpr int kDeepestNesting = 100;
constexpr double kLongestRange = 10000;

struct Scope;

/// A template call in progress.
struct Call {
    const Line* line;
    // The scope of the calling line. The lines under the call are expanded in it, not in the
    // template's own scope.
    const Scope* scope;
    /// The attributes that name no parameter; "..." passes them on.
    std::vector<std::pair<std::string, std::string>> rest;
};

// The variables of one level. Lookups go outward through plain pointers, so an outer scope must
// outlive the ones inside it.
struct Scope {
    const Scope* outer = nullptr;
    const Call* call = nullptr;
    // The place of the outermost template call, or empty outside of calls. It lets an error name
    // both the template's line and the line that led there.
    std::string calledFrom;
    std::map<std::string, std::string, std::less<>> variables;

    // Keeps the call, so that "children" and "..." still work in loops and nested lines of a
    // template body.
    Scope inner() const { return {this, call, calledFrom, {}}; }

    const std::string* find(std::string_view name) const {
        const auto found = variables.find(name);
        if (found != variables.end()) return &found->second;
        return outer ? outer->find(name) : nullptr;
    }

    Location locate(const Line& line) const { return {line.where.file, line.where.line, calledFrom}; }

    std::string fill(const std::string& text, const Line& line) const {
        if (text.find('{') == std::string::npos) return text;
        return substitute(
            text, [this](std::string_view name) { return find(name); }, locate(line));
    }

    /// The line without its children, with every expression worked out.
    Line fill(const Line& line) const {
        // The children are left out because their scope, and how often they are expanded, depends
        // on the keyword.
        Line result{locate(line), fill(line.keyword, line), {}, {}, {}};
        for (const auto& [key, value] : line.attributes)
            result.attributes.emplace_back(key, fill(value, line));
        for (const std::string& arg : line.args) {
            // The passed attributes come after the line's own, and Line::find takes the last
            // value, so the caller's win. Outside a call, "..." stays an ordinary argument.
            if (arg == kRest && call) {
                result.attributes.insert(result.attributes.end(), call->rest.begin(), call->rest.end());
            } else {
                result.args.push_back(fill(arg, line));
            }
        }
        return result;
    }
};

/// The values after "in", with each "first..last" written out.
std::vector<std::string> loopValues(const Line& loop) {
    if (loop.arg(1) != "in") loop.fail("write: for NAME in VALUES");
    std::vector<std::string> values;
    for (size_t i = 2; i < loop.args.size(); ++i) {
        const std::string& arg = loop.args[i];
        const size_t dots = arg.find("..");
        // For "1..3" this reads 1, and the loop below adds "1", "2" and "3". "0.5..3" gives 0.5,
        // 1.5 and 2.5, and "3..1" gives nothing. If the text before the dots is no number, as in
        // "../a", the argument is kept as it is.
        const auto first = parseNumber(arg.substr(0, dots));
        if (dots == std::string::npos || !first) {
            values.push_back(arg);
            continue;
        }
        const double last = loop.toNumber(arg.substr(dots + 2));
        if (last - *first > kLongestRange) loop.fail("the range is too long");
        for (double value = *first; value <= last; ++value) values.push_back(numberText(value));
    }
    return values;
}

class Expander {
public:
    explicit Expander(const SourceLoader& load) : m_load(load) {}

    bool include(const std::string& path, Lines& out) { return include(path, m_globals, out); }

private:
    bool include(const std::string& path, Scope& scope, Lines& out) {
        std::optional<Lines> lines = m_load(path);
        if (lines) expand(m_files.emplace_back(std::move(*lines)), scope, out);
        return lines.has_value();
    }

    // Appends the expansion of the lines to out. Included files and "if" branches get the same
    // scope, so a "let" in them holds afterwards; loop rounds, template bodies and the lines under
    // a plain line get their own.
    void expand(const Lines& lines, Scope& scope, Lines& out) {
        if (lines.empty()) return;
        // Counts nested lists of any kind, plain indentation included, so that endless recursion
        // ends in an error that names a line and not in a stack overflow.
        if (++m_depth > kDeepestNesting)
            lines.front().fail("templates or includes call each other without end");
        bool branchTaken = true;
        for (const Line& source : lines) {
            if (source.keyword == "template") {
                // Points into m_files, as do all lines that reach expand(). A template exists from
                // here on, whatever the scope, and a later one of the same name replaces it.
                m_templates[source.arg(0)] = &source;
            } else if (source.keyword == "let") {
                // Set one by one, so a value can use the names before it on the same line.
                for (const auto& [name, value] : source.attributes)
                    scope.variables[name] = scope.fill(value, source);
            } else if (source.keyword == "if" || source.keyword == "else") {
                // A skipped "else" is not even filled in, so its expressions may use names that
                // exist just when its own branch runs. Since branchTaken starts out true, an
                // "else" with no "if" before it is skipped too.
                if (source.keyword == "else" && branchTaken) continue;
                const Line test = scope.fill(source);
                // The condition is argument 0 of "if", but argument 1 of "else if", where argument
                // 0 is the word "if". A bare "else" needs none.
                branchTaken = (source.keyword == "else" && test.args.empty()) ||
                              isTrue(test.arg(source.keyword == "else"));
                if (branchTaken) expand(source.children, scope, out);
            } else {
                expandLine(source, scope, out);
            }
        }
        --m_depth;
    }

    void expandLine(const Line& source, Scope& scope, Lines& out) {
        // Filled in before the keyword is compared, so an expression can produce a keyword handled
        // here. The built-in keywords are tested first and win over templates of the same name.
        Line line = scope.fill(source);
        if (line.keyword == "include") {
            if (!include(line.arg(0), scope, out)) line.fail("there is no source " + line.arg(0));
        } else if (line.keyword == "for") {
            repeat(line, source.children, scope, out);
        } else if (line.keyword == "children" && scope.call) {
            // The caller's lines see the caller's variables plus the attributes on this "children"
            // line. This scope also carries the caller's own call, so a "children" among those
            // lines means the lines given to the caller.
            Scope callers = scope.call->scope->inner();
            callers.variables.insert(line.attributes.begin(), line.attributes.end());
            expand(scope.call->line->children, callers, out);
        } else if (const auto found = m_templates.find(line.keyword); found != m_templates.end()) {
            callTemplate(*found->second, line, {&source, &scope, {}}, out);
        } else {
            Scope inner = scope.inner();
            expand(source.children, inner, line.children);
            out.push_back(std::move(line));
        }
    }

    void repeat(const Line& loop, const Lines& body, const Scope& scope, Lines& out) {
        const std::vector<std::string> names = split(loop.arg(0), ',');
        const std::vector<std::string> values = loopValues(loop);
        // split() gives at least one name, so this does not divide by zero. "for x,y in 1 2 3 4"
        // makes two rounds: x=1 y=2, then x=3 y=4.
        if (values.size() % names.size() != 0)
            loop.fail(format("the values do not make rows of %zu", names.size()));
        const size_t rounds = values.size() / names.size();
        for (size_t round = 0; round < rounds; ++round) {
            Scope inner = scope.inner();
            for (size_t i = 0; i < names.size(); ++i)
                inner.variables[names[i]] = values[round * names.size() + i];
            // With three rounds of x, x.i is 0, 1, 2 and x.t is 0, 0.5, 1. A single round has x.t
            // at 0.
            inner.variables[names[0] + ".i"] = std::to_string(round);
            inner.variables[names[0] + ".t"] =
                numberText(rounds > 1 ? double(round) / double(rounds - 1) : 0);
            expand(body, inner, out);
        }
    }

    /// Binds the arguments to the definition's plain parameters and then to those with defaults.
    void callTemplate(const Line& definition, const Line& line, Call call, Lines& out) {
        // The body sees its parameters and the globals, but not the caller's variables. The scope
        // points to the by-value call, whose rest is filled in below, before the body is expanded.
        Scope scope{
            &m_globals, &call, line.where.calledFrom.empty() ? line.where.text() : line.where.calledFrom, {}};
        // For "template card title size=2", the call "card Hello 5" binds title to Hello and size
        // to 5, and "card title=Hello" leaves size at 2. Once the positional arguments run out,
        // parameters are looked up by name.
        size_t next = 0;
        const auto bind = [&](const std::string& name, const std::string* fallback) {
            const std::string* given = next < line.args.size() ? &line.args[next++] : line.find(name);
            if (!given && !fallback) line.fail("\"" + line.keyword + "\" lacks its " + name);
            // A default is worked out in the new scope, so it can use the parameters bound before
            // it.
            scope.variables[name] = given ? *given : scope.fill(*fallback, definition);
        };
        for (size_t i = 1; i < definition.args.size(); ++i) {
            if (definition.args[i] != kRest) bind(definition.args[i], nullptr);
        }
        for (const auto& [name, fallback] : definition.attributes) bind(name, &fallback);
        if (next < line.args.size()) line.fail("\"" + line.keyword + "\" is given too many arguments");

        for (const auto& attribute : line.attributes) {
            if (!scope.variables.contains(attribute.first)) call.rest.push_back(attribute);
        }
        // Leftover attributes are an error unless "..." stands somewhere in the definition, which
        // catches misspelt names.
        if (!call.rest.empty() &&
            !mentions(definition, [](const Line& l) { return std::ranges::count(l.args, kRest); })) {
            line.fail("\"" + line.keyword + "\" has no parameter \"" + call.rest.front().first + "\"");
        }
        if (!call.line->children.empty() &&
            !mentions(definition, [](const Line& l) { return l.keyword == "children"; })) {
            line.fail("\"" + line.keyword + "\" takes no lines under it");
        }
        expand(definition.children, scope, out);
    }

    // Searches the definition as written, at any depth, but does not follow the templates it
    // calls.
    static bool mentions(const Line& line, const std::function<bool(const Line&)>& matches) {
        return matches(line) ||
               std::ranges::any_of(line.children, [&](const Line& l) { return mentions(l, matches); });
    }

    // A reference, so the loader must outlive the expander.
    const SourceLoader& m_load;
    /// Keeps the templates' lines alive.
    std::list<Lines> m_files;
    std::map<std::string, const Line*> m_templates;
    Scope m_globals;
    int m_depth = 0;
};

}  // namespace

Lines expandSources(const std::vector<std::string>& paths, const SourceLoader& load) {
    Expander expander(load);
    Lines lines;
    for (const std::string& path : paths) {
        if (!expander.include(path, lines)) throw std::runtime_error("there is no source " + path);
    }
    return lines;
}

}  // namespace bake
