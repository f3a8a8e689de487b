// Which stored members a reader could not have used, told from what it wrote
// back from them.
#include "config/jsonvalues.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace orvan::config {
namespace {

// Text that does not parse, or whose top level is not an object, comes out as an empty object
// without any error, so a case needs valid JSON with an object on top.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

TEST(MistypedMembers, MembersWhoseTypeTheWriterChangedAreNamedByTheirPath)
{
    struct TCase
    {
        const char* what;
        const char* stored;
        const char* written;
        // Compared as a list, so the messages must also come in the expected order.
        QStringList found;
    };
    // The index in a message counts the stored elements: with ["x", 5, null] stored and ["x"]
    // written, the written string sets the expected type, so elements 1 and 2 are named although
    // nothing was written at their positions.
    const TCase cases[] = {
        {"same types",
         R"({"a": 1, "b": {"c": true}, "d": ["x"]})",
         R"({"a": 2, "b": {"c": false}, "d": ["y", "z"]})",
         {}},
        {"a flat member", R"({"a": "one"})", R"({"a": 0})", {"a holds a string where a number belongs"}},
        {"a nested member",
         R"({"b": {"c": 1, "e": 2}})",
         R"({"b": {"c": false, "e": 2}})",
         {"b.c holds a number where a boolean belongs"}},
        {"a section of another type",
         R"({"b": [1]})",
         R"({"b": {"c": false}})",
         {"b holds an array where an object belongs"}},
        {"array elements of another type than the written ones",
         R"({"d": ["x", 5, null]})",
         R"({"d": ["x"]})",
         {"d[1] holds a number where a string belongs", "d[2] holds null where a string belongs"}},
        // Nothing is known of what the writer leaves out or writes empty.
        {"a member not written", R"({"gone": "x"})", R"({})", {}},
        {"a member written as null", R"({"n": 1})", R"({"n": null})", {}},
        {"an array written empty", R"({"d": [1, "x"]})", R"({"d": []})", {}},
        {"an array written with mixed elements", R"({"d": [true]})", R"({"d": [1, "x"]})", {}},
    };
    // The stored object goes first and the written one second; swapped, "holds" and "belongs"
    // would trade types.
    for (const TCase& c : cases)
        EXPECT_EQ(mistypedMembers(object(c.stored), object(c.written)), c.found) << c.what;
}

} // namespace
} // namespace orvan::config
