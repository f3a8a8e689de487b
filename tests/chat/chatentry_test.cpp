/*
 * Builds chat entries through the constructors for plain and loot lines, speaker lines and full
 * statements, and checks which fields are filled and which keep their defaults. The second test
 * changes one field at a time on a copy to show that equality looks at it, then passes an entry
 * through QVariant. A field added to TChatEntry needs its own row in that list, because nothing
 * here would notice its absence.
 */
#include "chat/chatentry.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace orvan::chat;

namespace {

// A fixed instant in UTC keeps the entries independent of the clock and time zone of the machine.
const QDateTime receivedAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
const QColor lineColor(0xF0, 0xF0, 0x00);

TEST(ChatEntryTest, EachKindFillsOnlyItsFields)
{
    const TChatEntry plain(EChatEntryKind::ENTRY_PLAIN, receivedAt, lineColor, QStringLiteral("Welcome."));
    EXPECT_EQ(plain.kind, EChatEntryKind::ENTRY_PLAIN);
    EXPECT_EQ(plain.timestamp, receivedAt);
    EXPECT_EQ(plain.text, QStringLiteral("Welcome."));
    EXPECT_EQ(plain.color, lineColor);
    EXPECT_TRUE(plain.speakerName.isEmpty());

    // The entry stores the colour coding as it was written and does not resolve it.
    const TChatEntry loot(EChatEntryKind::ENTRY_LOOT, receivedAt, lineColor, QStringLiteral("{#ff0000|gold}"));
    EXPECT_EQ(loot.kind, EChatEntryKind::ENTRY_LOOT);
    EXPECT_EQ(loot.text, QStringLiteral("{#ff0000|gold}"));

    // A speaker line keeps no statement id, level or traded flag.
    const TChatEntry speaker(receivedAt, lineColor, QStringLiteral("Oren"), QStringLiteral("hi"));
    EXPECT_EQ(speaker.kind, EChatEntryKind::ENTRY_SPEAKER);
    EXPECT_EQ(speaker.speakerName, QStringLiteral("Oren"));
    EXPECT_EQ(speaker.text, QStringLiteral("hi"));
    EXPECT_EQ(speaker.statementId, 0u);
    EXPECT_EQ(speaker.speakerLevel, 0);
    EXPECT_EQ(speaker.recentlyTraded, 0);

    const TChatEntry statement(receivedAt, lineColor, QStringLiteral("Oren"), 512, true, QStringLiteral("hi"), 77);
    EXPECT_EQ(statement.kind, EChatEntryKind::ENTRY_STATEMENT);
    EXPECT_EQ(statement.speakerLevel, 512);
    // The flag goes in as a bool and is read back as a number, 0 or 1.
    EXPECT_EQ(statement.recentlyTraded, 1);
    EXPECT_EQ(statement.statementId, 77u);
    EXPECT_EQ(statement.text, QStringLiteral("hi"));
    EXPECT_NE(statement, speaker);
}

// Equality covers every field: a change to any one of them tells the entries apart.
TEST(ChatEntryTest, EqualityComparesEveryField)
{
    const TChatEntry original(receivedAt, lineColor, QStringLiteral("Oren"), 8, false, QStringLiteral("hi"), 3);
    // Text and name change only in case, so a comparison that ignored case would fail here as
    // well.
    const std::vector<std::pair<const char*, std::function<void(TChatEntry&)>>> changes = {
        {"kind", [](TChatEntry& e) { e.kind = EChatEntryKind::ENTRY_SPEAKER; }},
        {"timestamp", [](TChatEntry& e) { e.timestamp = e.timestamp.addMSecs(1); }},
        {"text", [](TChatEntry& e) { e.text = QStringLiteral("Hi"); }},
        {"statementId", [](TChatEntry& e) { e.statementId = 4; }},
        {"speakerName", [](TChatEntry& e) { e.speakerName = QStringLiteral("oren"); }},
        {"speakerLevel", [](TChatEntry& e) { e.speakerLevel = 9; }},
        {"recentlyTraded", [](TChatEntry& e) { e.recentlyTraded = 1; }},
        {"color", [](TChatEntry& e) { e.color = QColor(0xF0, 0xF0, 0x01); }},
    };
    for (const auto& [field, change] : changes) {
        SCOPED_TRACE(field);
        TChatEntry changed = original;
        // The copy has to equal the original first, or the inequality after the change would prove
        // nothing.
        EXPECT_EQ(changed, original);
        change(changed);
        EXPECT_NE(changed, original);
    }
    // Entries travel through queued signals as QVariant.
    EXPECT_EQ(QVariant::fromValue(original).value<TChatEntry>(), original);
}

} // namespace
