/*
 * Checks the validators that walk through a JSON document and the readJson functions that fetch
 * single members with a fallback. A validator carries a value and a validity flag, and its calls
 * chain, each result taking over an invalid state. What differs, and what the tests pin down, is
 * whether a failure also marks the parent: a missing key spoils an object validator but not a
 * value validator. The readers keep no such state and answer a wrong type with a default or an
 * empty value.
 */
#include "shared/json/jsonvalidator.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty object here, so a
// typing error in a test shows up as missing keys.
QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(JsonValidator, MissingKeyInvalidatesTheObjectForEveryLaterMember)
{
    shared::TJsonObjectValidator validator(parse(R"({"a": 1, "b": "x"})"));
    EXPECT_TRUE(validator.member("a").isInt().isValid());
    EXPECT_FALSE(validator.member("missing").isValid());
    EXPECT_FALSE(validator.isValid());
    // Present and well-typed, yet still invalid: the document is rejected.
    EXPECT_FALSE(validator.member("b").isType(QJsonValue::String).isValid());
    // The member is a number, not an array, so this would be refused even by a validator that is
    // still valid.
    EXPECT_FALSE(validator.arrayMember("a").isValid());
}

TEST(JsonValidator, IntegerCheck)
{
    struct TCase
    {
        QJsonValue value;
        bool valid;
    };
    // The whole numbers at both ends of the int range pass and the next one below the range fails.
    // Text, booleans and null are not converted.
    const TCase cases[] = {
        {QJsonValue(3), true},
        {QJsonValue(-2147483648.0), true},
        {QJsonValue(2147483647.0), true},
        {QJsonValue(3.5), false},
        {QJsonValue(QStringLiteral("3")), false},
        {QJsonValue(3000000000.0), false},
        {QJsonValue(-2147483649.0), false},
        {QJsonValue(true), false},
        {QJsonValue(QJsonValue::Null), false},
    };
    for (const auto& c : cases) {
        // Starts out valid, so the outcome is decided by isInt alone.
        shared::TJsonValueValidator validator(c.value, true);
        // A JSON document can hold an array or an object but no bare value, hence the array around
        // it for the message.
        EXPECT_EQ(validator.isInt().isValid(), c.valid) << QJsonDocument(QJsonArray{c.value}).toJson().constData();
    }
}

TEST(JsonValidator, InvalidValueStaysInvalidThroughMemberAndTypeChecks)
{
    const QJsonObject inner = parse(R"({"n": 3})");
    shared::TJsonValueValidator invalid(QJsonValue(inner), false);
    auto member = invalid.member("n");
    EXPECT_FALSE(member.isValid());
    // The key "n" exists, but an invalid parent does not hand out its value.
    EXPECT_TRUE(member.value().isUndefined());
    EXPECT_FALSE(member.isInt().isValid());
    // The type does match; a passing check must not turn an invalid validator valid again.
    EXPECT_FALSE(invalid.isType(QJsonValue::Object).isValid());
    EXPECT_FALSE(invalid.isValid());
}

TEST(JsonValidator, MemberOfNonObjectInvalidatesTheParent)
{
    shared::TJsonValueValidator number(QJsonValue(5), true);
    EXPECT_FALSE(number.member("x").isValid());
    // Asking a number for a member marks the number itself invalid, not only the result.
    EXPECT_FALSE(number.isValid());

    // On an object the key's presence is left to the type check.
    shared::TJsonValueValidator object(QJsonValue(parse(R"({"x": {"y": true}})")), true);
    EXPECT_TRUE(object.member("x").member("y").isType(QJsonValue::Bool).isValid());
    auto missing = object.member("nope");
    // Still valid at this point, so a caller that needs the key has to follow with a type check.
    // That failure stays in the member and does not reach the object.
    EXPECT_TRUE(missing.isValid());
    EXPECT_FALSE(missing.isType(QJsonValue::Object).isValid());
    EXPECT_TRUE(object.isValid());
}

TEST(JsonValidator, ArrayMemberAndFirst)
{
    shared::TJsonObjectValidator validator(parse(R"({"list": [7, 8], "empty": [], "notList": 1})"));
    auto list = validator.arrayMember("list");
    EXPECT_TRUE(list.isValid());
    // first can be called repeatedly: it returns the element at the front and does not advance.
    EXPECT_TRUE(list.first().isInt().isValid());
    EXPECT_EQ(list.first().value().toInt(), 7);

    auto empty = validator.arrayMember("empty");
    // An empty list has no first element, but it is a proper list, so the list and the document
    // stay valid.
    EXPECT_FALSE(empty.first().isValid());
    EXPECT_TRUE(empty.isValid());
    EXPECT_TRUE(validator.isValid());

    // Kept last because it invalidates the shared validator, after which the earlier checks could
    // not pass.
    auto notList = validator.arrayMember("notList");
    EXPECT_FALSE(notList.isValid());
    // A member that is no array yields an empty one, so looping over it is harmless.
    EXPECT_TRUE(notList.array().isEmpty());
    EXPECT_FALSE(validator.isValid());
}

TEST(JsonValidator, ObjectValidatorStartingInvalid)
{
    shared::TJsonObjectValidator validator(parse(R"({"a": 1})"), false);
    EXPECT_FALSE(validator.member("a").isValid());
    EXPECT_FALSE(validator.isValid());
}

TEST(JsonReaders, TypeChecksFallbacksAndClamping)
{
    const QJsonObject object = parse(R"({"flag": true, "n": 42, "frac": 2.5, "text": "hi", "numText": "7",
                                        "obj": {"k": 1}, "arr": [1, 2], "big": 1e12})");
    EXPECT_TRUE(shared::readJsonBool(object, "flag", false));
    EXPECT_TRUE(shared::readJsonBool(object, "n", true)); // wrong type: default

    EXPECT_EQ(shared::readJsonInt(object, "n", 0, 100, 5), 42);
    EXPECT_EQ(shared::readJsonInt(object, "n", 0, 10, 5), 10);
    EXPECT_EQ(shared::readJsonInt(object, "n", 50, 100, 5), 50);
    EXPECT_EQ(shared::readJsonInt(object, "missing", 10, 20, 5), 10);   // default, clamped
    EXPECT_EQ(shared::readJsonInt(object, "numText", 0, 100, 5), 5);    // string member
    EXPECT_EQ(shared::readJsonInt(object, "frac", -10, 100, 5), 0);     // library's fallback 0
    // The range is crossed, and the order of clamping decides: 42 is first raised to 60 and then
    // lowered to 30. Applying the minimum last would give 60.
    EXPECT_EQ(shared::readJsonInt(object, "n", 60, 30, 5), 30);         // crossed range: maximum wins
    EXPECT_EQ(shared::readJsonInt(object, "big", 0, 2147483647, 5), 0); // out of int range: fallback 0

    EXPECT_DOUBLE_EQ(shared::readJsonDouble(object, "frac", 0.0, 10.0, 1.0), 2.5);
    EXPECT_DOUBLE_EQ(shared::readJsonDouble(object, "frac", 3.0, 10.0, 1.0), 3.0);
    // The member is text, so the default 11.0 is used, and it is clamped to 10.0 like a value that
    // was read.
    EXPECT_DOUBLE_EQ(shared::readJsonDouble(object, "text", 0.0, 10.0, 11.0), 10.0);

    EXPECT_EQ(shared::readJsonString(object, "text"), "hi");
    // A number is not converted to text; the result is empty.
    EXPECT_TRUE(shared::readJsonString(object, "n").isEmpty());
    EXPECT_EQ(shared::readJsonObject(object, "obj").value("k").toInt(), 1);
    EXPECT_TRUE(shared::readJsonObject(object, "arr").isEmpty());
    EXPECT_EQ(shared::readJsonArray(object, "arr").size(), 2);
    EXPECT_TRUE(shared::readJsonArray(object, "obj").isEmpty());
}

} // namespace
