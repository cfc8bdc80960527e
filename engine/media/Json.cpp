#include "engine/media/Json.h"

#include "engine/core/NumberText.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Builds a Dynamic tree from the reader's events.
class Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Dynamic root;

    bool Null() { return add({}); }
    bool Bool(bool b) { return add(b); }
    bool Int(int i) { return add(i); }
    bool Uint(unsigned u) { return addWhole(static_cast<double>(u)); }
    bool Int64(int64_t i) { return addWhole(static_cast<double>(i)); }
    bool Uint64(uint64_t u) { return addWhole(static_cast<double>(u)); }
    bool Double(double d) { return add(d); }
    bool String(const char* s, rapidjson::SizeType length, bool) { return add(std::string(s, length)); }
    bool StartObject() { return open(Dynamic::object()); }
    bool Key(const char* s, rapidjson::SizeType length, bool) {
        key_.assign(s, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Dynamic::array()); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    std::vector<Dynamic> stack_;
    std::vector<std::string> keys_;
    std::string key_;

    bool addWhole(double value) {
        if (value <= std::numeric_limits<int>::max() && value >= std::numeric_limits<int>::min())
            return add(static_cast<int>(value));
        return add(value);
    }
    bool add(Dynamic value) {
        if (stack_.empty()) root = std::move(value);
        else if (stack_.back().isArray()) stack_.back().push(std::move(value));
        else stack_.back().set(key_, std::move(value));
        return true;
    }
    bool open(Dynamic container) {
        add(container);
        keys_.push_back(key_);
        stack_.push_back(std::move(container));
        return true;
    }
    bool close() {
        stack_.pop_back();
        key_ = keys_.back();
        keys_.pop_back();
        return true;
    }
};

void writeString(const std::string& s, std::string& out) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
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
    Builder builder;
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(text.data(), text.size());
    const rapidjson::ParseResult ok =
        reader.Parse<rapidjson::kParseFullPrecisionFlag>(stream, builder);
    if (!ok) {
        result.error = "offset " + std::to_string(ok.Offset()) + ": " + rapidjson::GetParseError_En(ok.Code());
        return result;
    }
    result.ok = true;
    result.value = std::move(builder.root);
    return result;
}

void Json::write(const Dynamic& value, std::string& out, bool keepFloatType) {
    switch (value.type()) {
    case Dynamic::Type::Null: out += "null"; break;
    case Dynamic::Type::Bool: out += value.asBool() ? "true" : "false"; break;
    case Dynamic::Type::Int: out += std::to_string(value.asInt()); break;
    case Dynamic::Type::Float: {
        const double d = value.asNumber();
        if (!std::isfinite(d)) {
            out += "null";
            break;
        }
        const std::string text = numberToText(d);
        out += text;
        if (keepFloatType && text.find_first_of(".e") == std::string::npos) out += ".0";
        break;
    }
    case Dynamic::Type::String: writeString(value.asString(), out); break;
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
