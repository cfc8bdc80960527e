/*
 * Exercises access by name to the fields, methods and statics of display objects, with a small
 * holder class that the tests declare themselves. declareStagehand fills a registry shared by the
 * whole process, and a test that touches Stagehand calls it before the first lookup, so each can
 * run alone and a repeated declaration has to be harmless. Lookups start from the real class of an
 * object and climb through the declared bases.
 */
#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/Sprite.h"
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
struct Record {
    int id = 7;
};

// A holder of references; its subclass is never declared.
class Stagehand : public Basic {
public:
    std::shared_ptr<Sprite> prop;
    std::shared_ptr<Camera> lens;
    std::vector<std::string> lines{"a", "b"};
    static inline std::shared_ptr<Record> record = std::make_shared<Record>();
    static inline int shifts = 2;
};
class NightStagehand : public Stagehand {};

void declareStagehand() {
    // The base name links Stagehand to the members of Basic, which is how "visible" is answered
    // without being declared here. "wave" stands between two fields, so the name lists can show
    // that methods and fields share one order.
    Reflection::declare<Stagehand>("Stagehand", "Basic")
        .field("prop", &Stagehand::prop)
        .field("lens", &Stagehand::lens)
        .method("wave", [](Stagehand&, const Reflection::Args&) { return Value(1); })
        .field("lines", &Stagehand::lines)
        .staticField("record", &Stagehand::record)
        .staticField("shifts", &Stagehand::shifts);
}
} // namespace

TEST(ReflectionObjects, FieldsHoldObjectReferencesOfTheirClassOnly) {
    declareStagehand();
    Stagehand hand;
    auto sprite = std::make_shared<Sprite>(5, 6);
    EXPECT_TRUE(Reflection::set(hand, "prop", Value(sprite)));
    EXPECT_EQ(hand.prop, sprite);
    const Value read = Reflection::get(hand, "prop");
    ASSERT_TRUE(read.isObject());
    EXPECT_EQ(read.asBasic(), sprite);
    EXPECT_DOUBLE_EQ(Reflection::get(*read.asBasic(), "x").asFloat(), 5);

    auto text = std::make_shared<Text>(0, 0, 0, "hi");
    EXPECT_TRUE(Reflection::set(hand, "prop", Value(text))) << "a Text is a Sprite";
    EXPECT_EQ(hand.prop, text);
    // The write still reports success because the field exists and was changed; only the stored
    // pointer ends up null.
    EXPECT_TRUE(Reflection::set(hand, "prop", Value(std::make_shared<Camera>())));
    EXPECT_EQ(hand.prop, nullptr) << "an object of another class is stored as null";

    const Value lines = Reflection::get(hand, "lines");
    ASSERT_TRUE(lines.isList());
    EXPECT_EQ(lines.asList(), (Value::List{Value("a"), Value("b")}));
}

TEST(ReflectionObjects, DisplayClassesAnswerTheirMembersAndOperations) {
    auto text = std::make_shared<Text>(10, 20, 0, "hello");
    // The static type is only Basic, so the name and the members below must come from the object's
    // real class.
    Basic& b = *text;
    EXPECT_EQ(Reflection::classNameOf(b), "Text");
    EXPECT_EQ(Reflection::get(b, "text").asString(), "hello");
    // A dotted path counts as a name too: "scale.x" reaches a part of a member.
    for (const char* name : {"x", "y", "angle", "alpha", "flipX", "flipY", "width", "height", "visible", "scale.x"})
        EXPECT_TRUE(Reflection::has(b, name)) << name;
    Reflection::setField(b, "alpha", Value(1.5));
    EXPECT_DOUBLE_EQ(text->alpha, 1) << "alpha is written through its clamp";
    Reflection::setField(b, "flipX", Value(true));
    EXPECT_TRUE(text->flipX);
    EXPECT_TRUE(Reflection::hasMethod(b, "setGraphicSize"));
    EXPECT_FALSE(Reflection::hasMethod(b, "playAnim"));

    Camera camera;
    Reflection::setField(camera, "zoom", Value(0.5));
    EXPECT_DOUBLE_EQ(camera.zoom, 0.5);

    // A class nobody declared answers as its nearest declared base.
    NightStagehand night;
    declareStagehand();
    EXPECT_EQ(Reflection::classNameOf(night), "Stagehand");
    EXPECT_TRUE(Reflection::get(night, "lens").isNull());
    // Found two steps up: NightStagehand is undeclared, Stagehand does not list "visible", Basic
    // does.
    EXPECT_TRUE(Reflection::get(night, "visible").asBool());
}

TEST(ReflectionObjects, StrictFormsGiveTheScriptErrors) {
    declareStagehand();
    Stagehand hand;
    struct Case {
        std::function<void()> act;
        std::string message;
    };
    // Stagehand extends Basic, not Sprite, so "flipX" is unknown to it. An empty name fails in the
    // same way, with nothing after the colon.
    const std::vector<Case> cases{
        {[&] { Reflection::setField(hand, "flipX", Value(true)); }, "Invalid field:flipX"},
        {[&] { Reflection::setField(hand, "", Value(1)); }, "Invalid field:"},
        {[&] { Reflection::callMethod(hand, "playAnim", {}); }, "Null Function Pointer"},
    };
    for (const Case& c : cases) {
        try {
            c.act();
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test as well.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Reflection::Error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(Reflection::callMethod(hand, "wave").asInt(), 1);
}

TEST(ReflectionObjects, StaticsAnswerByClassAndNamesListInDeclarationOrder) {
    declareStagehand();
    EXPECT_EQ(Reflection::getStatic("Stagehand", "shifts").asInt(), 2);
    EXPECT_TRUE(Reflection::setStatic("Stagehand", "shifts", Value(5)));
    EXPECT_EQ(Stagehand::shifts, 5);
    EXPECT_EQ(Reflection::getStatic("Stagehand", "record").as<Record>()->id, 7);
    // Asking for the wrong type gives null instead of a miscast pointer.
    EXPECT_EQ(Reflection::getStatic("Stagehand", "record").as<Sprite>(), nullptr);
    EXPECT_TRUE(Reflection::getStatic("Stagehand", "nobody").isNull());
    Stagehand hand;
    EXPECT_EQ(Reflection::get(hand, "shifts").asInt(), 5) << "statics answer through an instance too";

    // Statics have a list of their own, and names inherited from Basic do not appear, although an
    // instance answers to them.
    EXPECT_EQ(Reflection::fieldNames("Stagehand"), (std::vector<std::string>{"prop", "lens", "lines"}));
    EXPECT_EQ(Reflection::memberNames("Stagehand"), (std::vector<std::string>{"prop", "lens", "wave", "lines"}));
    EXPECT_EQ(Reflection::staticNames("Stagehand"), (std::vector<std::string>{"record", "shifts"}));
    EXPECT_TRUE(Reflection::fieldNames("Nobody").empty());
}
