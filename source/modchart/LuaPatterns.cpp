/*
 * Gives a Lua state pattern functions that look at the script's deadline while they search. A call
 * sets up a Match with begin, then tries start positions with match. matchItems walks the pattern
 * and calls match again wherever the rest has to be tried from a chosen place, so a failed try can
 * fall back to the next choice. Captures are recorded in the Match on the way and become Lua
 * values in pushCaptures once a try succeeds. step counts the work and calls LuaSandbox::checkTime
 * at intervals, so a slow pattern can't outrun the script's time budget.
 */
#include "modchart/LuaPatterns.h"

#include "modchart/LuaSandbox.h"

#include <lua.hpp>

#include <cctype>
#include <cstddef>
#include <cstring>

// Lua errors leave these functions by a long jump: nothing here owns a resource or has a
// destructor to run.

namespace {

constexpr int maxCaptures = 32;
constexpr int maxDepth = 200;
constexpr unsigned stepsBetweenChecks = 4096;
// Both marks are negative, so they can't be mistaken for the length of a closed capture, which is
// 0 or more.
constexpr std::ptrdiff_t captureOpen = -1;
constexpr std::ptrdiff_t capturePosition = -2;
constexpr char escape = '%';

// The state of one search. The capture slots start unset, and only those below level are read. The
// pointers go into strings that Lua keeps alive as arguments or upvalues of the running function.
struct Match {
    lua_State* L;
    const char* subject;
    const char* subjectEnd;
    const char* patternEnd;
    int level = 0; // captures begun
    int depth = 0; // nested repetitions and captures being tried
    unsigned steps = 0;
    struct {
        const char* start;
        std::ptrdiff_t length; // or captureOpen, capturePosition
    } capture[maxCaptures];
};

unsigned char byte(char c) { return static_cast<unsigned char>(c); }

// Counts work and looks at the clock once 4096 units have come together. The cost is capped at
// 4096, so steps stays below 8192 before the reset and can't overflow, however long the compared
// text is.
void step(Match& m, std::size_t cost = 1) {
    m.steps += static_cast<unsigned>(cost < stepsBetweenChecks ? cost : stepsBetweenChecks);
    if (m.steps < stepsBetweenChecks) return;
    m.steps = 0;
    LuaSandbox::checkTime(m.L);
}

// The end of the single-character class starting at p.
const char* classEnd(Match& m, const char* p) {
    const char c = *p++;
    if (c == escape) {
        if (p == m.patternEnd) luaL_error(m.L, "malformed pattern (ends with '%%')");
        return p + 1;
    }
    // For "[^]a]" the '^' is skipped, the first ']' is taken as a member, and the result points
    // just past the second ']'. The loop goes on at the pattern's end so that the error inside it
    // is reached.
    if (c == '[') {
        if (p < m.patternEnd && *p == '^') ++p;
        do { // the first character of a set may be ']' itself
            if (p == m.patternEnd) luaL_error(m.L, "malformed pattern (missing ']')");
            if (*p++ == escape && p < m.patternEnd) ++p;
        } while (p == m.patternEnd || *p != ']');
        return p + 1;
    }
    return p;
}

// c must be 0 to 255, the range the ctype functions accept, hence the byte() calls in the callers.
// An upper-case class letter negates its class: %D matches what %d does not.
bool classMatches(int c, int letter) {
    bool matches = false;
    switch (std::tolower(letter)) {
    case 'a':
        matches = std::isalpha(c);
        break;
    case 'c':
        matches = std::iscntrl(c);
        break;
    case 'd':
        matches = std::isdigit(c);
        break;
    case 'l':
        matches = std::islower(c);
        break;
    case 'p':
        matches = std::ispunct(c);
        break;
    case 's':
        matches = std::isspace(c);
        break;
    case 'u':
        matches = std::isupper(c);
        break;
    case 'w':
        matches = std::isalnum(c);
        break;
    case 'x':
        matches = std::isxdigit(c);
        break;
    case 'z':
        matches = c == 0;
        break;
    default:
        // Not a class letter, so the character stands for itself ("%." is a dot). Returning here
        // keeps the negation below away from an escaped upper-case letter such as "%G".
        return letter == c;
    }
    return std::isupper(letter) ? !matches : matches;
}

// A set: p at its '[', last at its ']'.
bool setMatches(int c, const char* p, const char* last) {
    bool inside = true;
    if (p[1] == '^') {
        inside = false;
        ++p;
    }
    while (++p < last) {
        if (*p == escape) {
            ++p;
            if (classMatches(c, byte(*p))) return inside;
        } else if (p[1] == '-' && p + 2 < last) {
            // For "a-c" p moves from 'a' to 'c', and the test reads both ends. A '-' just before
            // the closing ']' fails the condition above and is an ordinary member, as in "[a-]".
            p += 2;
            if (byte(p[-2]) <= c && c <= byte(*p)) return inside;
        } else if (byte(*p) == c) {
            return inside;
        }
    }
    return !inside;
}

// Tests one subject character against the class at p; classLast is what classEnd returned, one
// past the class. At the subject's end nothing matches, which also stops the repeat loops.
bool singleMatches(const Match& m, const char* s, const char* p, const char* classLast) {
    if (s >= m.subjectEnd) return false;
    const int c = byte(*s);
    switch (*p) {
    case '.':
        return true;
    case escape:
        return classMatches(c, byte(p[1]));
    case '[':
        return setMatches(c, p, classLast - 1);
    default:
        return byte(*p) == c;
    }
}

const char* match(Match& m, const char* s, const char* p);

// Takes as many characters as it can, then gives them back one by one until the rest matches.
// "a*ab" on "aab": two are taken and "ab" fails at the end; with one given back, "ab" matches at
// offset 1.
const char* longestRepeat(Match& m, const char* s, const char* p, const char* classEnd) {
    std::ptrdiff_t count = 0;
    while (singleMatches(m, s + count, p, classEnd)) {
        ++count;
        step(m);
    }
    for (; count >= 0; --count) {
        if (const char* end = match(m, s + count, classEnd + 1)) return end;
    }
    return nullptr;
}

// Tries the rest first and takes one more character only when that fails. "a-b" on "aab" fails at
// offsets 0 and 1 and succeeds at 2.
const char* shortestRepeat(Match& m, const char* s, const char* p, const char* classEnd) {
    for (;;) {
        if (const char* end = match(m, s, classEnd + 1)) return end;
        if (!singleMatches(m, s, p, classEnd)) return nullptr;
        ++s;
    }
}

// Opens a capture and matches the rest of the pattern inside this call, so a failure can undo it
// before another choice is tried. A position capture keeps its mark as its length and needs no
// closing.
const char* startCapture(Match& m, const char* s, const char* p, std::ptrdiff_t kind) {
    if (m.level >= maxCaptures) luaL_error(m.L, "too many captures");
    m.capture[m.level].start = s;
    m.capture[m.level].length = kind;
    ++m.level;
    const char* end = match(m, s, p);
    if (!end) --m.level;
    return end;
}

// Closes the innermost capture still open. In "((a)b)" the first ')' closes slot 1; the second
// finds slot 1 closed and takes slot 0.
const char* endCapture(Match& m, const char* s, const char* p) {
    int open = m.level - 1;
    while (open >= 0 && m.capture[open].length != captureOpen) --open;
    if (open < 0) luaL_error(m.L, "invalid pattern capture");
    m.capture[open].length = s - m.capture[open].start;
    const char* end = match(m, s, p);
    // Opened again, since a longer or shorter repeat before this ')' may still close it elsewhere.
    if (!end) m.capture[open].length = captureOpen;
    return end;
}

// %b<open><close>: p just after the "%b".
const char* balanced(Match& m, const char* s, const char* p) {
    if (m.patternEnd - p < 2) luaL_error(m.L, "unbalanced pattern");
    if (s >= m.subjectEnd || *s != p[0]) return nullptr;
    const char open = p[0], close = p[1];
    int depth = 1;
    while (++s < m.subjectEnd) {
        step(m);
        // The closing character is tested first, so equal delimiters work: for %b'' the second
        // quote ends the match. "%b()" on "(a(b))c" counts 1, 2, 1, 0 and ends at offset 6.
        if (*s == close) {
            if (--depth == 0) return s + 1;
        } else if (*s == open) {
            ++depth;
        }
    }
    return nullptr;
}

// %1 .. %9: the text of an earlier, closed capture again.
const char* sameAsCapture(Match& m, const char* s, int digit) {
    const int index = digit - '1';
    if (index < 0 || index >= m.level || m.capture[index].length == captureOpen)
        luaL_error(m.L, "invalid capture index");
    const std::ptrdiff_t length = m.capture[index].length;
    if (length < 0) return nullptr; // a position capture has no text
    // The comparison costs as much as the capture is long, so its whole length is counted.
    step(m, static_cast<std::size_t>(length));
    if (m.subjectEnd - s >= length && std::memcmp(m.capture[index].start, s, static_cast<std::size_t>(length)) == 0)
        return s + length;
    return nullptr;
}

// Plain items advance s and p in this loop, so a long simple pattern adds no C stack depth.
// Captures and repeats go through match, which counts the nesting.
const char* matchItems(Match& m, const char* s, const char* p) {
    for (;;) {
        step(m);
        if (p == m.patternEnd) return s;
        switch (*p) {
        case '(':
            if (p + 1 < m.patternEnd && p[1] == ')') return startCapture(m, s, p + 2, capturePosition);
            return startCapture(m, s, p + 1, captureOpen);
        case ')':
            return endCapture(m, s, p + 1);
        case '$':
            if (p + 1 == m.patternEnd) return s == m.subjectEnd ? s : nullptr;
            break;
        case escape:
            if (p + 1 == m.patternEnd) break; // classEnd reports it
            if (p[1] == 'b') {
                s = balanced(m, s, p + 2);
                if (!s) return nullptr;
                // Past "%b" and its two delimiters; balanced has checked that both are there.
                p += 4;
                continue;
            }
            if (p[1] == 'f') {
                p += 2;
                if (p == m.patternEnd || *p != '[') luaL_error(m.L, "missing '[' after '%%f' in pattern");
                const char* end = classEnd(m, p);
                // A frontier takes no characters: it needs the previous one outside the set and
                // the next one inside. Both edges of the subject read as 0, so "%f[%a]" matches at
                // the start of "ab" and before the 'a' of "1ab".
                const int before = s == m.subject ? 0 : byte(s[-1]);
                const int at = s < m.subjectEnd ? byte(*s) : 0;
                if (setMatches(before, p, end - 1) || !setMatches(at, p, end - 1)) return nullptr;
                p = end;
                continue;
            }
            if (std::isdigit(byte(p[1]))) {
                s = sameAsCapture(m, s, byte(p[1]));
                if (!s) return nullptr;
                p += 2;
                continue;
            }
            break;
        default:
            break;
        }
        const char* end = classEnd(m, p);
        const bool matches = singleMatches(m, s, p, end);
        if (end < m.patternEnd) {
            switch (*end) {
            case '?':
                // Tried with the character first. If the rest then fails, the loop goes on after
                // the '?' with s unmoved.
                if (matches) {
                    if (const char* rest = match(m, s + 1, end + 1)) return rest;
                }
                p = end + 1;
                continue;
            case '*':
                return longestRepeat(m, s, p, end);
            case '+':
                // One character is required and already matched here, so the repeat starts behind
                // it and may take none.
                return matches ? longestRepeat(m, s + 1, p, end) : nullptr;
            case '-':
                return shortestRepeat(m, s, p, end);
            default:
                break;
            }
        }
        if (!matches) return nullptr;
        ++s;
        p = end;
    }
}

// The end of a match of the pattern from p against the subject from s, or null.
const char* match(Match& m, const char* s, const char* p) {
    // Bounds the recursion, and with it the C stack a script's pattern can use. The error leaves
    // depth raised, which does no harm because the Match is given up with it.
    if (++m.depth > maxDepth) luaL_error(m.L, "pattern too complex");
    const char* end = matchItems(m, s, p);
    --m.depth;
    return end;
}

void pushCapture(Match& m, int i, const char* s, const char* e) {
    if (i >= m.level) {
        // Without captures, index 0 stands for the whole match, so "%1" works in a replacement:
        // gsub("ab", "%w", "%1%1") gives "aabb".
        if (i != 0) luaL_error(m.L, "invalid capture index");
        lua_pushlstring(m.L, s, static_cast<std::size_t>(e - s)); // the whole match
        return;
    }
    const std::ptrdiff_t length = m.capture[i].length;
    if (length == captureOpen) luaL_error(m.L, "unfinished capture");
    if (length == capturePosition)
        lua_pushinteger(m.L, m.capture[i].start - m.subject + 1);
    else
        lua_pushlstring(m.L, m.capture[i].start, static_cast<std::size_t>(length));
}

// The captures, or the whole match when the pattern has none (and s is given).
int pushCaptures(Match& m, const char* s, const char* e) {
    // find passes a null s because it has already pushed the bounds; a pattern without captures
    // then adds nothing.
    const int count = m.level == 0 && s ? 1 : m.level;
    // Up to 32 values may follow, more than the stack room Lua guarantees a C function.
    luaL_checkstack(m.L, count, "too many captures");
    for (int i = 0; i < count; ++i) pushCapture(m, i, s, e);
    return count;
}

// A pattern ends at its first zero byte, as in Lua 5.1 (a plain search looks for the whole text).
void begin(Match& m, lua_State* L, const char* subject, std::size_t length, const char* pattern) {
    m.L = L;
    m.subject = subject;
    m.subjectEnd = subject + length;
    m.patternEnd = pattern + std::strlen(pattern);
}

// The first place of `needle` in `text`, or null; looks at the deadline as it goes.
const char* findPlain(Match& m, const char* text, std::size_t length, const char* needle, std::size_t needleLength) {
    if (needleLength == 0) return text;
    if (needleLength > length) return nullptr;
    // The last place where the needle still fits: offset 3 for 2 bytes in a text of 5. It keeps
    // both memchr and memcmp inside the text.
    const char* last = text + (length - needleLength);
    while (text <= last) {
        const void* found = std::memchr(text, needle[0], static_cast<std::size_t>(last - text) + 1);
        if (!found) return nullptr;
        text = static_cast<const char*>(found);
        step(m, needleLength);
        if (std::memcmp(text + 1, needle + 1, needleLength - 1) == 0) return text;
        ++text;
    }
    return nullptr;
}

bool hasSpecials(const char* pattern) { return std::strpbrk(pattern, "^$*+?.([%-") != nullptr; }

// A start position as Lua counts it (1 the first, negative from the end), as an offset into
// the subject; one past its end starts at the end.
std::size_t startOffset(lua_State* L, int argument, std::size_t length) {
    lua_Integer position = luaL_optinteger(L, argument, 1);
    // With length 5, -2 becomes 4 and gives offset 3; -9 becomes -3 and starts at offset 0; 7
    // starts at offset 5, the end.
    if (position < 0) position += static_cast<lua_Integer>(length) + 1;
    if (position < 1) return 0;
    if (static_cast<std::size_t>(position) > length) return length;
    return static_cast<std::size_t>(position - 1);
}

int findOrMatch(lua_State* L, bool find) {
    std::size_t length = 0, patternLength = 0;
    const char* subject = luaL_checklstring(L, 1, &length);
    const char* pattern = luaL_checklstring(L, 2, &patternLength);
    const std::size_t start = startOffset(L, 3, length);
    Match m;
    begin(m, L, subject, length, pattern);
    // A search without special characters, or with a true fourth argument, needs no matcher and
    // compares bytes.
    if (find && (lua_toboolean(L, 4) || !hasSpecials(pattern))) {
        if (const char* found = findPlain(m, subject + start, length - start, pattern, patternLength)) {
            lua_pushinteger(L, found - subject + 1);
            // The end is 1-based and inclusive, which equals the offset one past the match: "ll"
            // in "hello" is at offset 2 and gives 3 and 4.
            lua_pushinteger(L, static_cast<lua_Integer>(found - subject + patternLength));
            return 2;
        }
        lua_pushnil(L);
        return 1;
    }
    const bool anchored = pattern[0] == '^';
    const char* p = anchored ? pattern + 1 : pattern;
    // The end of the subject is tried as well, since an empty match can succeed there.
    for (const char* s = subject + start;; ++s) {
        m.level = 0;
        m.depth = 0;
        if (const char* end = match(m, s, p)) {
            if (!find) return pushCaptures(m, s, end);
            lua_pushinteger(L, s - subject + 1);
            lua_pushinteger(L, end - subject);
            return pushCaptures(m, nullptr, nullptr) + 2;
        }
        if (anchored || s == m.subjectEnd) break;
        step(m);
    }
    lua_pushnil(L);
    return 1;
}

int patternFind(lua_State* L) { return findOrMatch(L, true); }

int patternMatch(lua_State* L) { return findOrMatch(L, false); }

// The iterator of gmatch: upvalues subject, pattern and the offset to go on from.
int nextMatch(lua_State* L) {
    std::size_t length = 0;
    const char* subject = lua_tolstring(L, lua_upvalueindex(1), &length);
    const char* pattern = lua_tostring(L, lua_upvalueindex(2));
    Match m;
    begin(m, L, subject, length, pattern);
    const lua_Integer from = lua_tointeger(L, lua_upvalueindex(3));
    // An empty match at the end stores length + 1, so the next call stops here and the loop in the
    // script ends.
    if (from < 0 || static_cast<std::size_t>(from) > length) return 0;
    for (const char* s = subject + from;; ++s) {
        m.level = 0;
        m.depth = 0;
        // The pattern goes in whole: a leading '^' is not an anchor here but an ordinary
        // character.
        if (const char* end = match(m, s, pattern)) {
            lua_Integer next = end - subject;
            if (end == s) ++next; // an empty match moves on by one
            lua_pushinteger(L, next);
            // Stored before the captures are pushed, because lua_replace takes the value on top of
            // the stack.
            lua_replace(L, lua_upvalueindex(3));
            return pushCaptures(m, s, end);
        }
        if (s == m.subjectEnd) return 0;
        step(m);
    }
}

int patternGmatch(lua_State* L) {
    luaL_checkstring(L, 1);
    luaL_checkstring(L, 2);
    // The checks above turned numbers into strings in place. Extra arguments are dropped so that
    // exactly subject, pattern and offset become the three upvalues.
    lua_settop(L, 2);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, nextMatch, 3);
    return 1;
}

// The replacement text with %0 .. %9 and %% read; a '%' before any other character stands for
// that character (one at the very end for the string's closing zero byte).
void addReplacementText(Match& m, luaL_Buffer& buffer, const char* s, const char* e) {
    std::size_t length = 0;
    const char* text = lua_tolstring(m.L, 3, &length);
    for (std::size_t i = 0; i < length; ++i) {
        step(m);
        if (text[i] != escape) {
            luaL_addchar(&buffer, text[i]);
            continue;
        }
        const char c = text[++i]; // Lua strings end in a zero byte
        if (!std::isdigit(byte(c))) {
            luaL_addchar(&buffer, c);
        } else if (c == '0') {
            luaL_addlstring(&buffer, s, static_cast<std::size_t>(e - s));
        } else {
            // The buffer may keep pieces on the Lua stack, so nothing else may be left there
            // between its calls; luaL_addvalue takes the pushed capture off again.
            pushCapture(m, c - '1', s, e);
            luaL_addvalue(&buffer);
        }
    }
}

// Adds what replaces the match from s to e, by the type of argument 3. A function gets the
// captures, a table is indexed with the first one (or the whole match), and a string or number is
// read as a template.
void addReplacement(Match& m, luaL_Buffer& buffer, const char* s, const char* e) {
    lua_State* L = m.L;
    switch (lua_type(L, 3)) {
    case LUA_TFUNCTION: {
        lua_pushvalue(L, 3);
        const int count = pushCaptures(m, s, e);
        lua_call(L, count, 1);
        break;
    }
    case LUA_TTABLE:
        pushCapture(m, 0, s, e);
        lua_gettable(L, 3);
        break;
    default:
        addReplacementText(m, buffer, s, e);
        return;
    }
    if (!lua_toboolean(L, -1)) { // nil or false keeps the match as it is
        lua_pop(L, 1);
        lua_pushlstring(L, s, static_cast<std::size_t>(e - s));
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    }
    luaL_addvalue(&buffer);
}

int patternGsub(lua_State* L) {
    std::size_t length = 0;
    const char* subject = luaL_checklstring(L, 1, &length);
    const char* pattern = luaL_checkstring(L, 2);
    const int kind = lua_type(L, 3);
    luaL_argcheck(L, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                  "string/function/table expected");
    // By default no limit: n characters have at most n + 1 matches, an empty one before each
    // character and one at the end. A limit of 0 or less returns the subject unchanged.
    const lua_Integer most = luaL_optinteger(L, 4, static_cast<lua_Integer>(length) + 1);
    const bool anchored = pattern[0] == '^';
    const char* p = anchored ? pattern + 1 : pattern;
    Match m;
    begin(m, L, subject, length, pattern);
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    const char* s = subject;
    lua_Integer replaced = 0;
    while (replaced < most) {
        m.level = 0;
        m.depth = 0;
        const char* end = match(m, s, p);
        if (end) {
            ++replaced;
            addReplacement(m, buffer, s, end);
        }
        // Only a non-empty match moves s by itself; otherwise one character is copied, so the loop
        // always advances. gsub("abc", "", "-") gives "-a-b-c-" and 4.
        if (end && end > s)
            s = end;
        else if (s < m.subjectEnd)
            // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): a checked Lua string is never null.
            luaL_addchar(&buffer, *s++);
        else
            break;
        if (anchored) break;
        step(m);
    }
    // What the loop didn't reach, because of the limit or an anchored pattern, is copied
    // unchanged.
    luaL_addlstring(&buffer, s, static_cast<std::size_t>(m.subjectEnd - s));
    luaL_pushresult(&buffer);
    lua_pushinteger(L, replaced);
    return 2;
}

} // namespace

// Needs the string library opened first; without its table nothing is installed. The entries are
// replaced in the existing table, which stock Lua also uses for method calls, so s:find(...) gets
// them too.
void LuaPatterns::open(lua_State* L) {
    static const luaL_Reg functions[] = {
        {"find", patternFind}, {"match", patternMatch}, {"gmatch", patternGmatch}, {"gsub", patternGsub}};
    lua_getfield(L, LUA_GLOBALSINDEX, LUA_STRLIBNAME);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    for (const luaL_Reg& function : functions) {
        lua_pushcfunction(L, function.func);
        lua_setfield(L, -2, function.name);
    }
    // Assigning nil removes the field.
    lua_pushnil(L);
    lua_setfield(L, -2, "gfind");
    lua_pop(L, 1);
}
