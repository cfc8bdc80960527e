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
    EXPECT_EQ(r.value.get("m").objectData()->at(0).first, "y");
    EXPECT_EQ(r.value.get("big").type(), Dynamic::Type::Float);
    EXPECT_EQ(r.value.get("big").asNumber(), 3000000000.0);
}

TEST(JsonRead, ReportsWhyTextIsUnreadable) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "{\"a\":1} x", "nul"}) {
        const Json::Result r = Json::parse(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
}

TEST(JsonWrite, CompactOrderedWithTheNumberRule) {
    Dynamic v = Dynamic::object();
    v.set("songName", "Dad Battle");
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
    Dynamic alias = list;
    alias.push(1);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(alias.sameAs(list));
    Dynamic copy = list.clone();
    copy.push(2);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(copy.sameAs(list));

    EXPECT_FALSE(Dynamic().asBool(true));
    EXPECT_EQ(Dynamic().asNumber(5), 0);
    EXPECT_EQ(Dynamic("x").asNumber(5), 5);
    EXPECT_EQ(Dynamic(2.9).asInt(), 2);
    EXPECT_EQ(Dynamic(-2.9).asInt(), -2);
    EXPECT_EQ(Dynamic(std::nan("")).asInt(7), 7);
    EXPECT_EQ(Dynamic(1e20).asInt(7), 7);
    EXPECT_TRUE(Dynamic(3) == Dynamic(3.0));
    EXPECT_TRUE(Dynamic(std::size_t(3)).isInt());
    EXPECT_EQ(Dynamic(std::int64_t(5000000000)).type(), Dynamic::Type::Float);
    EXPECT_TRUE(Dynamic().get("x").isNull());
    EXPECT_TRUE(list.at(10).isNull());
}

} // namespace
