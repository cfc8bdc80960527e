// The script states' own pattern functions answer as LuaJIT's string library does: each case is
// run in a script state and in a plain LuaJIT state, and the results (or errors) must be equal.
#include "modchart/LuaSandbox.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

namespace {

// Every result of the expression as text, or the error message.
std::string evaluate(lua_State* L, const std::string& expression) {
    // Turns whatever the expression does into one line of text that can be compared between two
    // states. The pcall keeps an error apart from results, and show writes each result as type and
    // value, so the number 5 and the string 5 differ: string.find('hello world', 'o w') gives
    // number:5 number:7. The parentheses around select cut it to a single value. table.maxn stops
    // at the last result that is not nil, so trailing nils do not show and a find without a match
    // gives an empty text.
    const std::string code = "local function show(...) local t = {} for i = 1, select('#', ...) do "
                             "t[i] = type((select(i, ...))) .. ':' .. tostring((select(i, ...))) end "
                             "return table.concat(t, ' ') end "
                             "local results = {pcall(function() return " +
        expression +
        " end)} "
        "if not results[1] then return 'error: ' .. tostring(results[2]) end "
        "return show(unpack(results, 2, table.maxn(results)))";
    // Errors in the expression itself are caught by the pcall in the chunk, so this branch is left
    // for a chunk that does not compile or fails outside that pcall. The message is popped because
    // the same state goes on to run the next case.
    if (luaL_dostring(L, code.c_str()) != 0) {
        std::string error = lua_tostring(L, -1);
        lua_pop(L, 1);
        return "harness: " + error;
    }
    // Results can hold zero bytes, as the match on a\0b does, so the length is taken from Lua
    // instead of stopping at the first zero. The text is copied before the pop, since the pointer
    // is only good while the value is on the stack.
    std::size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    std::string result(text, length);
    lua_pop(L, 1);
    return result;
}

// Each entry is an expression, because it is pasted after return; checks that need a loop are
// wrapped in a function called on the spot. No expected result stands here, as the plain state
// supplies it. An entry must not return a table or function, whose text holds an address that
// differs between states, and must not leave globals behind, because all entries run in order in
// the same two states. The doubled backslash leaves \0 for Lua to read, so the C++ string itself
// has no zero byte and c_str passes it whole.
const char* const cases[] = {
    // find: plain, specials, init, anchors, captures
    "string.find('hello world', 'o w')",
    "string.find('hello world', 'o', 6)",
    "string.find('hello world', 'l', -3)",
    "string.find('hello', 'l', -100)",
    "string.find('hello', '', 6)",
    "string.find('hello', '', 7)",
    "string.find('hello', '', 100)",
    "string.find('a.b', '.', 1, true)",
    "string.find('a+b', '+', 1, true)",
    "string.find('hello', '^h')",
    "string.find('hello', '^e')",
    "string.find('hello', 'o$')",
    "string.find('hello', 'l$')",
    "string.find('a$b', '$b')",
    "string.find('key = value', '(%w+)%s*=%s*(%w+)')",
    "string.find('abc', '()b()')",
    "string.find('', '')",
    "string.find('', 'a*')",
    "string.find('aaa', 'a-b')",
    "string.find('aaab', 'a-b')",
    "string.find('abc', 'b', 0)",
    "('x'):rep(5):find('xx', 2)",
    // match: classes and sets
    "string.match('The year 2024!', '%d+')",
    "string.match('  trim me  ', '^%s*(.-)%s*$')",
    "string.match('CamelCase', '%u%l+')",
    "string.match('hex ff09', '%x+', 5)",
    "string.match('a,b;c', '[,;]')",
    "string.match('abc]def', '[]]')",
    "string.match('a-b', '[a-]+')",
    "string.match('x^y', '[%^]')",
    "string.match('abc123', '[^%a]+')",
    "string.match('ABCdef', '[A-C]+')",
    "string.match('tab\\there', '%c')",
    "string.match('a.b', '%.')",
    "string.match('punct!?', '%p+')",
    "string.match('zero\\0byte', '%z')",
    "string.match('zero\\0byte', '[%z]')",
    "string.match('abc', '%Z+')",
    "string.match('under_score', '[%w_]+')",
    "string.match('W', '%W')",
    "string.match('aaa', 'a?a?a?a?')",
    "string.match('color colour', 'colou?r', 3)",
    "string.match('abc', '.-')",
    "string.match('abc', '.-$')",
    "string.match('abc', '(a)(b)(c)')",
    "string.match('abc', '((a)(b))')",
    "string.match('hello', '()ll()')",
    "string.match('hello', '(h)(e)(l)(l)(o)()')",
    // back references, balance, frontier
    "string.match('say \"hi\" now', '([\"\\'])(.-)%1')",
    "string.match('abab', '(ab)%1')",
    "string.match('f(a(b)c)d', '%b()')",
    "string.match('f(a(b c', '%b()')",
    "string.match('[[x]]', '%b[]')",
    "string.match('|a|b|', '%b||')",
    "string.match('THE (quick) fox', '%f[%a]%a+')",
    "string.match('THE (quick) fox', '%f[%l]%a+')",
    "string.match('end', '%f[%z]')",
    "string.find('the cat', '%f[%w]%w+', 2)",
    // gmatch
    ("(function() local t = {} for w in string.gmatch('one two  three', '%a+') do t[#t+1] = w end "
     "return table.concat(t, ',') end)()"),
    ("(function() local t = {} for k, v in string.gmatch('a=1, b=2', '(%w+)=(%w+)') do t[#t+1] = k .. v end "
     "return table.concat(t, ',') end)()"),
    ("(function() local t = {} for p in string.gmatch('abc', '()') do t[#t+1] = p end "
     "return table.concat(t, ',') end)()"),
    ("(function() local t = {} for w in string.gmatch('abc', 'x*') do t[#t+1] = '<' .. w .. '>' end "
     "return table.concat(t) end)()"),
    ("(function() local t = {} for w in string.gmatch('^a^a', '^a') do t[#t+1] = w end "
     "return table.concat(t, ',') end)()"),
    // gsub
    "string.gsub('hello world', 'o', '0')",
    "string.gsub('hello world', 'o', '0', 1)",
    "string.gsub('hello world', 'l+', '<%0>')",
    "string.gsub('hello world', '(%w+) (%w+)', '%2 %1')",
    "string.gsub('abc', '', '-')",
    "string.gsub('abc', 'x*', '-')",
    "string.gsub('abc', '^', '>')",
    "string.gsub('abc', '^a', '')",
    "string.gsub('a b', '%s', '%%')",
    "string.gsub('abc', 'b', '%')",
    "string.gsub('abc', 'b', '%x')",
    "string.gsub('$name is $age', '%$(%w+)', {name = 'Ann', age = 7})",
    "string.gsub('$name $missing', '%$(%w+)', {name = 'Ann'})",
    "string.gsub('1 2 3', '%d', function(d) return d * 2 end)",
    "string.gsub('1 2 3', '%d', function(d) if d == '2' then return false end return 'x' end)",
    "string.gsub('abc', '()', '%1')",
    "string.gsub('abc', '%w', '%1')",
    "string.gsub('abc', 'b', 5)",
    "string.gsub('abc', '.', {a = 1, b = true})",
    "string.gsub('abc', '.', function() return {} end)",
    "string.gsub(12345, 3, 'x')",
    "string.gsub('abc', 'b', 'x', 0)",
    "string.gsub('abc', 'b', 'x', -1)",
    // errors
    "string.find('a', '%')",
    "string.find('a', '[a')",
    "string.find('a', '[')",
    "string.find('a', '[^')",
    "string.find('a', '(')",
    "string.find('a', ')')",
    "string.find('a', '%1')",
    "string.find('aa', '(a)%2')",
    "string.find('a', '(()')",
    "string.find('a', '%b')",
    "string.find('a', '%ba')",
    "string.find('a', '%f')",
    "string.find('a', '%fa')",
    "string.gsub('a', '(a)', '%2')",
    "string.gsub('a', 'a', true)",
    "string.match('a', string.rep('(a)', 33))",
    "string.find()",
    "string.find('a')",
    "string.find('a', {})",
    "string.gmatch('a')",
    // sets and escapes at their edges, zero bytes, numbers as subjects
    "string.match('a]b', '[%]]')",
    "string.match('a-z', '[a%-z]+')",
    "string.find('abc', '[a-]')",
    "string.match('[a]', '[]a[]+')",
    "string.gsub('hello', 'l*', 'x')",
    "string.gsub('aaa', 'a', '%%%0')",
    "string.find(12345, 34)",
    "string.match('  x', '^%s*()')",
    "string.rep('ab', 3):find('(ab)%1%1')",
    "string.find('abc', 'c', 3, true)",
    "string.find('a\\0b', '\\0')",
    "string.find('a\\0b', '%z')",
    "string.match('a\\0b', '.\\0.')",
    // methods on strings reach the same functions
    "('a1b2'):gsub('%d', '')",
    "('path/to/file.txt'):match('([^/]+)%.(%w+)$')",
};

// Keeps one state of each kind for the whole run over the cases, so both see the same sequence of
// calls.
class PatternsTest : public ::testing::Test {
protected:
    lua_State* script = nullptr;
    lua_State* plain = nullptr;

    void SetUp() override {
        script = LuaSandbox::open();
        plain = luaL_newstate();
        // A new LuaJIT state has no library functions, and the wrapped chunk needs pcall, select
        // and table.concat besides the string library.
        luaL_openlibs(plain);
    }
    void TearDown() override {
        // Each state is closed by the counterpart of the call that opened it.
        LuaSandbox::close(script);
        lua_close(plain);
    }
};

} // namespace

TEST_F(PatternsTest, AnswerAsTheStringLibraryDoes) {
    // Fatal, because evaluate would hand a null state to Lua. The loop below uses EXPECT_EQ, so
    // one differing case does not hide the ones after it.
    ASSERT_NE(script, nullptr);
    for (const char* expression : cases)
        EXPECT_EQ(evaluate(script, expression), evaluate(plain, expression)) << expression;
}
