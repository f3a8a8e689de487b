#include "config/clientoptionsmigration.h"

#include "common/testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace orvan::config;

namespace {

QJsonObject readGolden(const QString& name)
{
    QFile file(orvan::testsupport::testDataPath(QStringLiteral("config/data/migration/") + name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing golden file " << name.toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << name.toStdString();
    return document.object();
}

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// One document per starting version, each brought to the current layout and
// compared with a hand-written expectation.
class MigrationGoldenTest : public testing::TestWithParam<const char*>
{};

TEST_P(MigrationGoldenTest, BringsDocumentToVersion7)
{
    const QString stem = QString::fromLatin1(GetParam());
    const QJsonObject migrated = migrateClientOptionsDocument(readGolden(stem + QStringLiteral(".json")));
    const QJsonObject expected = readGolden(stem + QStringLiteral(".expected.json"));
    EXPECT_EQ(migrated, expected) << "got:\n" << text(migrated) << "expected:\n" << text(expected);
}

// "vnone" has no version member; v0 and vnone run step 1, which puts the
// default global shortcuts in front of each old set's own hotkeys.
INSTANTIATE_TEST_SUITE_P(EveryStartingVersion, MigrationGoldenTest,
                         testing::Values("vnone", "v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8"));

TEST(MigrationTest, VersionsThatRunNoStep)
{
    for (const char* json : {R"({"clientOptionsVersion": -2, "generalOptions": {"autoChase": true}})",
                             R"({"clientOptionsVersion": 7, "options": {"actionBarShowLeft": true}})"}) {
        const QJsonObject document = parse(json);
        EXPECT_EQ(migrateClientOptionsDocument(document), document) << json;
    }
}

TEST(MigrationTest, MissingOrNonIntegralVersionRunsEveryStep)
{
    for (const char* json : {R"({})", R"({"clientOptionsVersion": 3.5})", R"({"clientOptionsVersion": "6"})"}) {
        const QJsonObject migrated = migrateClientOptionsDocument(parse(json));
        EXPECT_EQ(migrated.value(QStringLiteral("clientOptionsVersion")), QJsonValue(7)) << json;
        EXPECT_TRUE(migrated.value(QStringLiteral("options")).isObject()) << json;
        EXPECT_TRUE(
            migrated.value(QStringLiteral("hotkeyOptions")).toObject().value(QStringLiteral("hotkeySets")).isObject())
            << json;
        // The per-area sections that the early steps create are flattened again.
        for (const char* section : {"generalOptions", "statusOptions", "messagesOptions"})
            EXPECT_FALSE(migrated.contains(QLatin1String(section))) << json << " " << section;
    }
}

// The old one-object hotkey sets become per-chat-mode lists whose own
// entries follow the default global shortcuts, and the control scheme
// becomes a number.
TEST(MigrationTest, Step1ListsOldHotkeysAfterDefaultsInBothChatModes)
{
    const QJsonObject defaults = defaultGlobalHotkeyLists();
    ASSERT_EQ(defaults.keys(), (QStringList{QStringLiteral("chatOff"), QStringLiteral("chatOn")}));
    EXPECT_EQ(defaults.value(QStringLiteral("chatOff")).toArray().size(), 61);
    EXPECT_EQ(defaults.value(QStringLiteral("chatOn")).toArray().size(), 52);
    EXPECT_EQ(defaults.value(QStringLiteral("chatOn")).toArray().first().toObject(),
              parse(R"({"keysequence": "Ctrl+A", "actionsetting": {"action": "SelectAll"}})"));
    EXPECT_EQ(defaults.value(QStringLiteral("chatOff")).toArray().last().toObject(),
              parse(R"({"keysequence": "F12", "actionsetting": {"action": "TriggerActionButton_1.12"}})"));

    const QJsonObject document = parse(R"({
        "hotkeyOptions": {"currentHotkeySetName": "Mine",
                          "hotkeySets": {"Mine": {"F1": {"action": "Logout"}, "F2": "not an object"}}},
        "generalOptions": {"classicControl": true}})");
    const QJsonObject migrated = migrateToVersion1(document);
    const QJsonObject hotkeyOptions = migrated.value(QStringLiteral("hotkeyOptions")).toObject();
    EXPECT_EQ(hotkeyOptions.value(QStringLiteral("currentHotkeySetName")).toString(), QStringLiteral("Mine"));
    const QJsonObject set =
        hotkeyOptions.value(QStringLiteral("hotkeySets")).toObject().value(QStringLiteral("Mine")).toObject();
    for (const QString& mode : {QStringLiteral("chatOff"), QStringLiteral("chatOn")}) {
        QJsonArray expected = defaults.value(mode).toArray();
        expected.append(parse(R"({"keysequence": "F1", "actionsetting": {"action": "Logout"}})"));
        expected.append(parse(R"({"keysequence": "F2", "actionsetting": {}})"));
        EXPECT_EQ(set.value(mode).toArray(), expected) << mode.toStdString();
    }

    const auto controlScheme = [](const char* json) {
        return migrateToVersion1(parse(json))
            .value(QStringLiteral("generalOptions"))
            .toObject()
            .value(QStringLiteral("controlScheme"));
    };
    EXPECT_EQ(controlScheme(R"({"generalOptions": {"classicControl": true}})"), QJsonValue(0));
    EXPECT_EQ(controlScheme(R"({"generalOptions": {"classicControl": false}})"), QJsonValue(1));
    EXPECT_EQ(controlScheme(R"({"generalOptions": {"classicControl": "true"}})"), QJsonValue(1));
    EXPECT_TRUE(controlScheme(R"({"generalOptions": {}})").isUndefined());
}

// Each old general member of the creature marks reaches the option of each
// of its new names, with its own truth value, from version 2 to the
// current layout.
TEST(MigrationTest, EachOldCreatureMarkMemberReachesItsNewOptions)
{
    const std::pair<const char*, std::vector<const char*>> rows[] = {
        {"showCreatureFrames", {"combatShowFrames"}},
        {"showCreaturePvpFrames", {"combatShowPvpFrames"}},
        {"showCreatureHealthBars", {"playerShowHealth", "creatureShowHealth"}},
        {"showCreatureManaBars", {"playerShowMana"}},
        {"showCreatureMarks", {"playerShowMarks", "creatureShowMarks"}},
        {"showCreatureNames", {"playerShowName", "creatureShowName"}},
        {"showNpcIcons", {"creatueShowNpcIcon"}},
    };
    for (const auto& [member, targets] : rows) {
        for (const bool value : {true, false}) {
            // Every other member the opposite value, so that a target fed by
            // another member shows.
            QJsonObject general;
            for (const auto& other : rows)
                general.insert(QLatin1String(other.first), !value);
            general.insert(QLatin1String(member), value);
            const QJsonObject document{{QStringLiteral("clientOptionsVersion"), 2},
                                       {QStringLiteral("generalOptions"), general}};
            const QJsonObject options =
                migrateClientOptionsDocument(document).value(QStringLiteral("options")).toObject();
            for (const char* target : targets)
                EXPECT_EQ(options.value(QLatin1String(target)), QJsonValue(value))
                    << member << " " << value << " -> " << target << "\n"
                    << text(options);
        }
    }
}

TEST(MigrationTest, MovesTakeOnlyTheirJsonTypeAndLaterNameWins)
{
    QJsonObject source = parse(R"({"a": 3, "b": 2.5, "c": true, "d": 4294967296})");
    QJsonObject target;
    moveIntOptions(source, target,
                   {{QStringLiteral("a"), QStringLiteral("x")},
                    {QStringLiteral("b"), QStringLiteral("y")},
                    {QStringLiteral("c"), QStringLiteral("z")},
                    {QStringLiteral("d"), QStringLiteral("w")}});
    EXPECT_EQ(target, parse(R"({"x": 3})"));
    EXPECT_EQ(source, parse(R"({"b": 2.5, "c": true, "d": 4294967296})"));

    moveRealOptions(source, target,
                    {{QStringLiteral("b"), QStringLiteral("x")}, {QStringLiteral("d"), QStringLiteral("x")}});
    EXPECT_EQ(target.value(QStringLiteral("x")).toDouble(), 4294967296.0);
    moveBoolOptions(source, target, {{QStringLiteral("c"), QStringLiteral("flag")}});
    EXPECT_EQ(source, QJsonObject());
    EXPECT_EQ(target.value(QStringLiteral("flag")), QJsonValue(true));
}
