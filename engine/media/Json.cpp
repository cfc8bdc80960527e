/*
 * Converts between JSON text and Dynamic trees. Reading lets simdjson parse the text and then
 * copies its document recursively into Dynamic values, which no longer depend on the parser. If
 * the parser rejects a number, the text is rewritten and parsed once more. Writing walks a tree
 * and appends to one string.
 */
#include "engine/media/Json.h"

#include "engine/core/NumberText.h"

#include <simdjson.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace engine {

namespace {

// Nesting deeper than this is refused: no file the game reads comes near it, and it keeps the
// tree walk, the writer and the tree's destruction well inside the stack.
constexpr std::size_t maxDepth = 256;
// Objects with more members than this find duplicate keys through a hash table.
constexpr std::size_t linearKeySearch = 16;

// Whole numbers become int when they fit and stay floating point otherwise: 2147483647 is an int,
// 2147483648 a float. Passing through double rounds some values beyond 2^53, but those are far
// outside int anyway.
Dynamic wholeNumber(double value) {
    if (value <= std::numeric_limits<int>::max() && value >= std::numeric_limits<int>::min())
        return static_cast<int>(value);
    return value;
}

// Declared ahead because build and buildObject call each other for nested values.
Dynamic build(simdjson::dom::element element);

// Members in the order of their first appearance; a repeated key takes the later value.
Dynamic buildObject(simdjson::dom::object object) {
    Dynamic result = Dynamic::object();
    Dynamic::ObjectData& members = *result.objectData();
    const std::size_t count = object.size();
    members.reserve(count);
    // The keys are views into the parser's own strings, which outlive this call. The values are
    // positions in members.
    std::unordered_map<std::string_view, std::size_t> index;
    if (count > linearKeySearch) index.reserve(count);
    for (const simdjson::dom::key_value_pair field : object) {
        Dynamic value = build(field.value);
        Dynamic* existing = nullptr;
        if (count > linearKeySearch) {
            // members.size() is the position a new key is about to get. For a repeated key nothing
            // is inserted, and the stored position leads to the member to overwrite.
            const auto [it, added] = index.try_emplace(field.key, members.size());
            if (!added) existing = &members[it->second].second;
        } else {
            // In a small object a plain scan does the same: {"a":1,"b":2,"a":3} ends as a = 3, b =
            // 2.
            for (Dynamic::Member& m : members)
                if (m.first == field.key) {
                    existing = &m.second;
                    break;
                }
        }
        if (existing)
            *existing = std::move(value);
        else
            members.emplace_back(std::string(field.key), std::move(value));
    }
    return result;
}

// Each value_unsafe call relies on the case around it having established the type.
Dynamic build(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::ARRAY: {
        Dynamic list = Dynamic::array();
        const simdjson::dom::array items = element.get_array().value_unsafe();
        list.arrayData()->reserve(items.size());
        for (const simdjson::dom::element item : items) list.push(build(item));
        return list;
    }
    case element_type::OBJECT:
        return buildObject(element.get_object().value_unsafe());
    case element_type::INT64:
        return wholeNumber(static_cast<double>(element.get_int64().value_unsafe()));
    case element_type::UINT64:
        return wholeNumber(static_cast<double>(element.get_uint64().value_unsafe()));
    // A number written with a fraction or exponent stays a float even if its value is whole, so
    // 1.0 doesn't become an int.
    case element_type::DOUBLE:
        return element.get_double().value_unsafe();
    case element_type::STRING:
        // Copied, since the view points into the parser, which is gone once parse returns.
        return std::string(element.get_string().value_unsafe());
    case element_type::BOOL:
        return element.get_bool().value_unsafe();
    case element_type::NULL_VALUE:
        return {};
    }
    return {};
}

// The parser takes only whole numbers that fit 64 bits; a longer one (our writer prints floats
// below 1e21 without an exponent) is read as a float by giving it a fraction. Strings are kept.
std::string withLongWholesAsFloats(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            // The character after a backslash is copied along with it, so an escaped quote doesn't
            // end the string.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            ++i;
            continue;
        }
        // The opening quote isn't consumed here; it is copied at the end of the loop like other
        // characters.
        if (c == '"') inString = true;
        if ((c >= '0' && c <= '9') || c == '-') {
            const auto digits = [&](std::size_t at) {
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
                return at;
            };
            // Skips the minus sign so that only digits are counted: -12345678901234567890 has 20
            // and gets ".0".
            const std::size_t first = i + (c == '-');
            const std::size_t wholeEnd = digits(first);
            std::size_t end = wholeEnd;
            if (end < text.size() && text[end] == '.') end = digits(end + 1);
            if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
                ++end;
                if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
                end = digits(end);
            }
            out.append(text.substr(i, end - i));
            // Any 18-digit number fits 64 bits, but not every 19-digit one does. Those that would
            // fit lose nothing by the suffix, as wholeNumber turns them into floats too. A
            // fraction or exponent moves end past wholeEnd, and the number is left alone.
            if (end == wholeEnd && wholeEnd - first > 18) out += ".0";
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

void writeString(const std::string& s, std::string& out) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    // Unsigned matters: where char is signed, UTF-8 bytes from 0x80 up would be negative and pass
    // the test for control characters below.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

} // namespace

Json::Result Json::parse(std::string_view text) {
    Result result;
    // Editors may start a file with a byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Owns the document that root refers to, so it has to live until build has copied everything.
    simdjson::dom::parser parser;
    // The extra level is there because simdjson refuses on reaching its limit: 256 nested levels
    // pass, 257 fail.
    simdjson::error_code error = parser.allocate(text.size(), maxDepth + 1);
    simdjson::dom::element root;
    if (!error) error = parser.parse(text.data(), text.size()).get(root);
    std::string rewritten;
    // Only a rejected number costs the rewrite and second parse. Text that is malformed in another
    // way, or still is after the rewrite, ends in the error below.
    if (error == simdjson::NUMBER_ERROR) {
        rewritten = withLongWholesAsFloats(text);
        error = parser.parse(rewritten.data(), rewritten.size()).get(root);
    }
    if (error) {
        result.error = error == simdjson::DEPTH_ERROR ? "nested deeper than " + std::to_string(maxDepth) + " levels"
                                                      : simdjson::error_message(error);
        return result;
    }
    result.ok = true;
    result.value = build(root);
    return result;
}

// Appends to out without clearing it, which lets the recursive calls build one string.
void Json::write(const Dynamic& value, std::string& out, bool keepFloatType) {
    switch (value.type()) {
    case Dynamic::Type::Null:
        out += "null";
        break;
    case Dynamic::Type::Bool:
        out += value.asBool() ? "true" : "false";
        break;
    case Dynamic::Type::Int:
        out += std::to_string(value.asInt());
        break;
    case Dynamic::Type::Float: {
        const double d = value.asNumber();
        // JSON has no notation for NaN or infinity.
        if (!std::isfinite(d)) {
            out += "null";
            break;
        }
        const std::string text = numberToText(d);
        out += text;
        // A float printed as "5" would be read back as an int; "5.0" stays a float. Text with a
        // point or an exponent already does.
        if (keepFloatType && text.find_first_of(".e") == std::string::npos) out += ".0";
        break;
    }
    case Dynamic::Type::String:
        writeString(value.asString(), out);
        break;
    case Dynamic::Type::Array: {
        out += '[';
        bool first = true;
        for (const Dynamic& item : *value.arrayData()) {
            if (!first) out += ',';
            first = false;
            write(item, out, keepFloatType);
        }
        out += ']';
        break;
    }
    case Dynamic::Type::Object: {
        out += '{';
        bool first = true;
        // Members are written in stored order, so a parsed object keeps the order of its text.
        for (const Dynamic::Member& m : *value.objectData()) {
            if (!first) out += ',';
            first = false;
            writeString(m.first, out);
            out += ':';
            write(m.second, out, keepFloatType);
        }
        out += '}';
        break;
    }
    }
}

std::string Json::stringify(const Dynamic& value) {
    std::string out;
    write(value, out);
    return out;
}

} // namespace engine
