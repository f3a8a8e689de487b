// Every row of the spell and rune tables against a copy written down apart
// from the code (tables.txt): the hand-picked rows of the other tests catch
// a slip only where they look.
#include "spells/runes.h"
#include "spells/spells.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

using namespace orvan::game;

namespace {

// Parses the text table into rows of raw strings keyed by number, then compares each row field by
// field with the spell and rune definitions of the program. Both tests read the file afresh and
// stop at once if reading left an error, since the row maps are then incomplete. The small helpers
// turn one text field into the typed value or the group of checks that both kinds of row share.
// Counts are compared before the rows, so an entry that exists on one side only is noticed too.
struct TRows
{
    // The key is the row's second field; the value keeps the whole split row, so index 0 is the
    // word "spell" or "rune" and the data proper starts at index 2.
    std::map<int, QStringList> spells;
    std::map<int, QStringList> runes;
    // Empty after a clean read; otherwise the file error or the last line that could not be used.
    QString error;
};

TRows readRows()
{
    TRows rows;
    QFile file(QStringLiteral(ORVAN_SOURCE_DIR "/tests/spells/tables.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        rows.error = file.errorString();
        return rows;
    }
    // Dropping empty parts lets the file end in a newline or hold blank lines without an error.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // Empty fields are kept here, so a blank column still counts towards the 13 or 10 fields
        // required below.
        const QStringList fields = line.split(QLatin1Char('|'));
        // value(0) is safe for any field count. emplace keeps the first row of a repeated number
        // and ignores later ones.
        if (fields.value(0) == QLatin1String("spell") && fields.size() == 13)
            rows.spells.emplace(fields[1].toInt(), fields);
        else if (fields.value(0) == QLatin1String("rune") && fields.size() == 10)
            rows.runes.emplace(fields[1].toInt(), fields);
        else
            rows.error = QStringLiteral("unreadable line: ") + line;
    }
    return rows;
}

TVocationSet vocations(const QString& text)
{
    if (text == QLatin1String("all"))
        return {1, 2, 3, 4};
    TVocationSet set;
    if (text == QLatin1String("none"))
        return set;
    // The position in "KPSD" plus one is the vocation number, so "KD" gives {1, 4}. A letter
    // outside the four gives -1 + 1 = 0, which is none of the numbers that "all" stands for.
    for (const QChar initial : text)
        set.insert(static_cast<std::uint8_t>(QStringLiteral("KPSD").indexOf(initial) + 1));
    return set;
}

std::optional<std::int32_t> damageType(const QString& text)
{
    if (text == QLatin1String("-"))
        return std::nullopt;
    static const QStringList names{QStringLiteral("physical"), QStringLiteral("fire"),   QStringLiteral("earth"),
                                   QStringLiteral("energy"),   QStringLiteral("ice"),    QStringLiteral("holy"),
                                   QStringLiteral("death"),    QStringLiteral("healing")};
    // The position in the list is the expected number, so the order of the names matters: "fire"
    // gives 1. An unknown name gives -1, not an empty optional.
    return names.indexOf(text);
}

// "own/primary/secondary" in seconds.
void expectCooldowns(const TCastableInfo& info, const QString& text)
{
    const QStringList seconds = text.split(QLatin1Char('/'));
    // A failed ASSERT leaves only this helper, so the caller goes on with its remaining fields; it
    // also guards the three indexes below.
    ASSERT_EQ(seconds.size(), 3);
    // The table holds seconds and the counts are milliseconds: "2" must match 2000.
    EXPECT_EQ(info.cooldown.count(), seconds[0].toLongLong() * 1000);
    EXPECT_EQ(info.cooldownPrimaryGroup.count(), seconds[1].toLongLong() * 1000);
    EXPECT_EQ(info.cooldownSecondaryGroup.count(), seconds[2].toLongLong() * 1000);
}

void expectGroups(const TCastableInfo& info, const QString& text)
{
    const QStringList groups = text.split(QLatin1Char('/'));
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(info.groupPrimary, groups[0].toInt());
    EXPECT_EQ(info.groupSecondary, groups[1].toInt());
}

} // namespace

TEST(SpellTables, EverySpellRowMatchesTheWrittenDownTable)
{
    const TRows rows = readRows();
    ASSERT_TRUE(rows.error.isEmpty()) << rows.error.toStdString();
    // With equal sizes and unique keys, finding every row's id below also proves that the program
    // has no spell beyond the table.
    ASSERT_EQ(rows.spells.size(), spellDefinitions().size());
    for (const auto& [id, row] : rows.spells) {
        SCOPED_TRACE("spell " + std::to_string(id));
        const auto found = spellDefinitions().find(static_cast<ESpell>(id));
        ASSERT_NE(found, spellDefinitions().end());
        const TSpellInfo& info = found->second;
        EXPECT_EQ(info.formulaRaw, row[2]);
        expectGroups(info, row[3]);
        EXPECT_EQ(info.minimumCasterLevel, row[4].toInt());
        EXPECT_EQ(info.manaCost, row[5].toInt());
        EXPECT_EQ(info.goldPrice, row[6].toInt());
        // One field carries two facts: a leading R makes the spell a rune, a trailing p makes it
        // premium, so "Rp" is both.
        EXPECT_EQ(info.type, row[7].startsWith(QLatin1Char('R')) ? ESpellType::Rune : ESpellType::Instant);
        EXPECT_EQ(info.premiumOnly, row[7].endsWith(QLatin1Char('p')));
        EXPECT_EQ(info.soulPointsCost, row[8].toInt());
        EXPECT_EQ(info.allowedVocations, vocations(row[9]));
        expectCooldowns(info, row[10]);
        EXPECT_EQ(info.damagetype, damageType(row[11]));
        EXPECT_EQ(info.iconIndex, row[12].toInt());
    }
}

TEST(SpellTables, EveryRuneRowMatchesTheWrittenDownTable)
{
    const TRows rows = readRows();
    ASSERT_TRUE(rows.error.isEmpty()) << rows.error.toStdString();
    ASSERT_EQ(rows.runes.size(), runeDefinitions().size());
    for (const auto& [objectType, row] : rows.runes) {
        SCOPED_TRACE("rune " + std::to_string(objectType));
        const auto found = runeDefinitions().find(static_cast<std::uint16_t>(objectType));
        ASSERT_NE(found, runeDefinitions().end());
        const TRuneInfo& info = found->second;
        EXPECT_EQ(info.spellId, row[2].toInt());
        expectGroups(info, row[3]);
        EXPECT_EQ(info.minimumCasterLevel, row[4].toInt());
        // Parsed from decimal text, so the comparison allows the tiny rounding differences of
        // doubles.
        EXPECT_DOUBLE_EQ(info.minimumMagicLevel, row[5].toDouble());
        EXPECT_EQ(info.manaCost, row[6].toInt());
        EXPECT_EQ(info.allowedVocations, vocations(row[7]));
        expectCooldowns(info, row[8]);
        EXPECT_EQ(info.damagetype, damageType(row[9]));
    }
}
