/*
 * Tests the source language by itself, without baking. expand parses and expands one text under
 * the name "main" and flattens the result, or the error, into a string. Both tests are therefore
 * tables of a source and its expected string, one for what the language yields and one for its
 * mistakes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Macros.h"

namespace {

/// "keyword arg key=value(children);" for each line.
std::string describe(const bake::Lines& lines) {
    std::string text;
    for (const bake::Line& line : lines) {
        text += line.keyword;
        for (const std::string& arg : line.args) text += " [" + arg + "]";
        for (const auto& [key, value] : line.attributes) text += " " + key + "=" + value;
        // Children are written inside brackets by the same function, so the nesting of the lines
        // shows in the string.
        text += line.children.empty() ? ";" : "(" + describe(line.children) + ")";
    }
    return text;
}

std::string expand(const std::string& text) {
    const auto load = [&](const std::string& path) -> std::optional<bake::Lines> {
        // No other source exists, which is how the case with "include other" gets its error.
        if (path != "main") return std::nullopt;
        return bake::parseLines(text, path);
    };
    try {
        return describe(bake::expandSources({"main"}, load));
    } catch (const bake::Error& error) {
        return error.what();
    }
}

TEST(Language, ExpandsSources) {
    // Some results need working out. A # starts a note only when a space follows, so #fff stays an
    // argument. -1 % 5 is 4, not -1. At 0.75, tween is halfway between its second value 10 and its
    // third value 0, hence 5. {i.t} runs from 0 to 1 over the loop, and 1..0 runs no round. With
    // a=1 the default b is 2, and what fits no parameter passes through the "...".
    const std::pair<const char*, const char*> cases[] = {
        {"a \"b c\" k=\"v w\" #fff # note\n  d\n\n    e\n  f\ng", "a [b c] [#fff] k=v w(d(e;)f;)g;"},
        {"a 1 \\\n      2\n<b c=\"{1+1}\"/>", "a [1] [2];< [<b c=\"2\"/>];"},
        {"a {2 + 3 * 4} {-1 % 5} {1 < 2 && 'x' == 'x' ? 'yes' : 'no'} {tween(0.75,0,10,0)} {pad(7,3)}",
         "a [14] [4] [yes] [5] [007];"},
        {"for i in 1..3\n  a{i} {i.t}\nfor i in 1..0\n  never", "a1 [0];a2 [0.5];a3 [1];"},
        {"for k,v in a \"1 2\" b 3\n  {k} {v} {k.i}", "a [1 2] [0];b [3] [1];"},
        {"for i in 0..2\n  if {i==0}\n    a\n  else if {i==1}\n    b\n  else\n    c", "a;b;c;"},
        {"template t a b={a*2} ...\n  n {a} {b} ...\nt 1\nt 1 5 z=9\nt b=0 a=3",
         "n [1] [2];n [1] [5] z=9;n [3] [0];"},
        // The lines under a call see the caller's variables, not the template's.
        {"let x=1\ntemplate t x\n  n {x}\n    children y=3\nt 2\n  c {x} {y}", "n [2](c [1] [3];)"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(expand(source), expected);
}

TEST(Language, NamesTheLineOfEachMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\n    b\n  c", "main:3: the indent matches no line above"},
        {"a\nb \"c", "main:2: a quotation is not closed"},
        {"a {x}", "main:1: in {x}: there is no variable \"x\""},
        {"a {1/0}", "main:1: in {1/0}: the result is not a number"},
        {"template t a\n  n\nt", "main:3: \"t\" lacks its a"},
        {"template t\n  n\nt colour=1", "main:3: \"t\" has no parameter \"colour\""},
        {"template t\n  n\nt\n  lost", "main:3: \"t\" takes no lines under it"},
        {"template t\n  t\nt", "main:2: templates or includes call each other without end"},
        {"include other", "main:1: there is no source other"},
    };
    for (const auto& [source, expected] : cases) EXPECT_THAT(expand(source), testing::StartsWith(expected));
}

}  // namespace
