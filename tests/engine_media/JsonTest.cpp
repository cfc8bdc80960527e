/*
 * Pins down how JSON text becomes Dynamic values and back: member order, the choice between Int
 * and Float, refusal of malformed text, and the compact form the writer prints. Json::parse
 * reports through ok and error, so the tests look at ok before they read value. The last test
 * covers Dynamic itself, whose arrays are shared on assignment and whose reads fall back instead
 * of failing.
 */
#include "engine/media/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

TEST(JsonRead, KeepsOrderAndTypes) {
    const Json::Result r = Json::parse(R"({"z":1,"a":[true,null,"s",1.5,-3],"m":{"y":2,"b":3},"big":3000000000})");
    ASSERT_TRUE(r.ok) << r.error;
    const auto& members = *r.value.objectData();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0].first, "z");
    EXPECT_EQ(members[1].first, "a");
    EXPECT_TRUE(r.value.get("z").isInt());
    const Dynamic a = r.value.get("a");
    EXPECT_TRUE(a.at(0).asBool());
    EXPECT_TRUE(a.at(1).isNull());
    EXPECT_EQ(a.at(2).asString(), "s");
    EXPECT_EQ(a.at(3).type(), Dynamic::Type::Float);
    EXPECT_EQ(a.at(4).asInt(), -3);
    // The nested object lists y before b, so members keep the order of the text and are not
    // sorted.
    EXPECT_EQ(r.value.get("m").objectData()->at(0).first, "y");
    // 3000000000 is above 2147483647, the largest 32-bit integer, so it is held as a Float
    // although it has no fraction.
    EXPECT_EQ(r.value.get("big").type(), Dynamic::Type::Float);
    EXPECT_EQ(r.value.get("big").asNumber(), 3000000000.0);
}

TEST(JsonRead, ReportsWhyTextIsUnreadable) {
    // In order: no value, an unclosed object, a missing member value, a trailing comma, text after
    // a complete value, and a literal cut short.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "{\"a\":1} x", "nul"}) {
        const Json::Result r = Json::parse(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
}

TEST(JsonRead, RefusesNestingBeyondTheLimitWithoutRecursingIntoIt) {
    // Builds depth openings, the inner text and depth closings. With an empty close the brackets
    // stay open, so that text is wrong in two ways and must still be refused cleanly.
    const auto nested = [](std::size_t depth, char open, const char* inner, const char* close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open == '{' ? "{\"a\":" : "[";
        text += inner;
        for (std::size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    // 256 levels are the deepest accepted, for arrays and objects alike; 257 is the first depth
    // refused. The 50000 levels would strain the call stack if the parser went down into them
    // before it counted.
    EXPECT_TRUE(Json::parse(nested(256, '[', "1", "]")).ok);
    EXPECT_TRUE(Json::parse(nested(256, '{', "1", "}")).ok);
    for (const std::string& text : {nested(257, '[', "1", "]"), nested(50000, '[', "1", "]"),
                                    nested(50000, '{', "1", "}"), nested(50000, '[', "", "")}) {
        const Json::Result r = Json::parse(text);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(JsonRead, NumbersReadExactly) {
    // The type follows the spelling as well as the size: a fraction or an exponent gives a Float
    // even when the value is whole, as in 0e308. Without them, -2147483648 is still an Int, and
    // 2147483648, one past the upper end, is a Float. A value too small for a double, such as
    // 1.1e-331, becomes 0 and is no error.
    const struct {
        const char* text;
        Dynamic::Type type;
        double value;
    } cases[] = {
        {"1.1111111111111111111e-331", Dynamic::Type::Float, 0},
        {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         Dynamic::Type::Float, 0},
        {"0.0000000000000000000000001", Dynamic::Type::Float, 1e-25},
        {"0e308", Dynamic::Type::Float, 0},
        {"1.7976931348623157e308", Dynamic::Type::Float, 1.7976931348623157e308},
        {"4.9e-324", Dynamic::Type::Float, 4.9e-324},
        {"97.12", Dynamic::Type::Float, 97.12},
        {"-2147483648", Dynamic::Type::Int, -2147483648.0},
        {"2147483648", Dynamic::Type::Float, 2147483648.0},
        // Longer than 64 bits: our writer prints floats below 1e21 this way.
        {"100000000000000000000", Dynamic::Type::Float, 1e20},
        {"-18446744073709551616", Dynamic::Type::Float, -18446744073709551616.0},
    };
    for (const auto& c : cases) {
        const Json::Result r = Json::parse(std::string("[") + c.text + "]");
        ASSERT_TRUE(r.ok) << c.text << ": " << r.error;
        EXPECT_EQ(r.value.at(0).type(), c.type) << c.text;
        // Compared without tolerance, so a result that is off by the last bit fails.
        EXPECT_EQ(r.value.at(0).asNumber(), c.value) << c.text;
    }
    // A long fraction beside a long whole number stays one number.
    const Json::Result mixed =
        Json::parse("[123456789012345678901234, 1.12345678901234567890123, \"99999999999999999999\"]");
    ASSERT_TRUE(mixed.ok) << mixed.error;
    EXPECT_DOUBLE_EQ(mixed.value.at(1).asNumber(), 1.12345678901234567890123);
    // Digits inside quotes stay a string, however much they look like a number.
    EXPECT_EQ(mixed.value.at(2).asString(), "99999999999999999999");
    // The first two are too large for a double and are refused, unlike the tiny value above that
    // becomes 0. The others break the JSON grammar: a leading zero, no digit after or before the
    // point, and a bare NaN.
    for (const char* text : {"[1e400]", "[-1e400]", "[01]", "[1.]", "[.5]", "[NaN]"})
        EXPECT_FALSE(Json::parse(text).ok) << text;
}

TEST(JsonRead, RepeatedKeysKeepTheirFirstPlaceAndTheLastValue) {
    // Runs the same check on a small and a large object. With no filler, k0 is new at the end and
    // there are 3 members; with 100 fillers, k0 already exists and there are 102. That is 2 +
    // max(filler, 1) in both cases.
    for (std::size_t filler : {0, 100}) {
        std::string text = R"({"a":1,"b":2)";
        for (std::size_t i = 0; i < filler; ++i) text += ",\"k" + std::to_string(i) + "\":0";
        text += R"(,"a":3,"k0":4})";
        const Json::Result r = Json::parse(text);
        ASSERT_TRUE(r.ok) << r.error;
        const auto& members = *r.value.objectData();
        ASSERT_EQ(members.size(), 2 + std::max<std::size_t>(filler, 1));
        EXPECT_EQ(members[0].first, "a");
        EXPECT_EQ(members[0].second.asInt(), 3);
        EXPECT_EQ(members[1].first, "b");
        EXPECT_EQ(r.value.get("k0").asInt(), 4);
    }
}

TEST(JsonRead, SkipsAByteOrderMarkAndRefusesBrokenUtf8) {
    const Json::Result marked = Json::parse("\xEF\xBB\xBF{\"a\":1}");
    ASSERT_TRUE(marked.ok) << marked.error;
    EXPECT_EQ(marked.value.get("a").asInt(), 1);
    // A byte that UTF-8 does not use, a lead byte without its second byte, an encoded surrogate
    // half, and a byte order mark cut after two bytes.
    for (const char* text : {"[\"\xff\"]", "[\"\xc3\"]", "[\"\xed\xa0\x80\"]", "\xEF\xBB{}"})
        EXPECT_FALSE(Json::parse(text).ok) << text;
    // The same letter once as raw bytes and once as an escape: both must end as the same two UTF-8
    // bytes.
    EXPECT_EQ(Json::parse("[\"\xc3\xa9\\u00e9\"]").value.at(0).asString(), "\xc3\xa9\xc3\xa9");
}

TEST(JsonWrite, CompactOrderedWithTheNumberRule) {
    Dynamic v = Dynamic::object();
    v.set("songName", "Dad Battle");
    // This literal and 1.1 are the same double, and the writer prints the shorter form. A whole
    // 1.0 loses its fraction, and NaN, which JSON cannot express, becomes null.
    v.set("noteSpeed", 1.1000000000000001);
    v.set("whole", 1.0);
    v.set("tiny", 0.1);
    v.set("neg", -1.5);
    v.set("int", 7);
    v.set("nan", std::numeric_limits<double>::quiet_NaN());
    v.set("esc", "a\"b\\c\n\x01");
    Dynamic list = Dynamic::array();
    list.push(97.12);
    list.push(Dynamic::object());
    v.set("list", list);
    EXPECT_EQ(Json::stringify(v),
              R"({"songName":"Dad Battle","noteSpeed":1.1,"whole":1,"tiny":0.1,"neg":-1.5,"int":7,"nan":null,)"
              R"("esc":"a\"b\\c\n\u0001","list":[97.12,{}]})");
    const Json::Result back = Json::parse(Json::stringify(v));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.value.get("esc").asString(), "a\"b\\c\n\x01");
}

TEST(DynamicValues, SharedReferencesAndForgivingReads) {
    Dynamic list = Dynamic::array();
    // Assignment shares the array, so the push through alias shows in list. The clone below has
    // its own storage and leaves list at one element.
    Dynamic alias = list;
    alias.push(1);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(alias.sameAs(list));
    Dynamic copy = list.clone();
    copy.push(2);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(copy.sameAs(list));

    // Null has readings of its own, false and 0, so the fallback is not used for it. A string read
    // as a number does take the fallback.
    EXPECT_FALSE(Dynamic().asBool(true));
    EXPECT_EQ(Dynamic().asNumber(5), 0);
    EXPECT_EQ(Dynamic("x").asNumber(5), 5);
    // Fractions are cut towards zero, so -2.9 gives -2 and not -3. NaN and 1e20 have no Int value
    // and give the fallback 7.
    EXPECT_EQ(Dynamic(2.9).asInt(), 2);
    EXPECT_EQ(Dynamic(-2.9).asInt(), -2);
    EXPECT_EQ(Dynamic(std::nan("")).asInt(7), 7);
    EXPECT_EQ(Dynamic(1e20).asInt(7), 7);
    EXPECT_TRUE(Dynamic(3) == Dynamic(3.0));
    EXPECT_TRUE(Dynamic(std::size_t(3)).isInt());
    EXPECT_EQ(Dynamic(std::int64_t(5000000000)).type(), Dynamic::Type::Float);
    // Reading a member of null or an index past the end gives null, so chained reads need no
    // checks between them.
    EXPECT_TRUE(Dynamic().get("x").isNull());
    EXPECT_TRUE(list.at(10).isNull());
}

} // namespace
