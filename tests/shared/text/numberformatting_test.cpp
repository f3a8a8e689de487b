/*
 * Checks digit grouping and the lists of ever shorter variants that are joined into one string for
 * a number. The separator is tested on its own first, because the expected lists of the later
 * tests are built with it. The signed and unsigned forms are each taken to the ends of their
 * 64-bit range, where a negation or a signed conversion would overflow.
 */
#include "shared/text/numberformatting.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Variants as the tests write them: separated by ';'.
QString variants(const char* text)
{
    // The separator is an unprintable character, so the tables use a semicolon in its place. An
    // expected text can therefore not contain a semicolon of its own.
    return QString::fromUtf8(text).replace(QLatin1Char(';'), orvan::shared::multiStringSeparator());
}

TEST(MultiStringSeparator, IsTheOneStringTerminatorCharacter)
{
    // This is an ASSERT because the next line reads the character at index 0, which must exist.
    ASSERT_EQ(orvan::shared::multiStringSeparator().size(), 1);
    EXPECT_EQ(orvan::shared::multiStringSeparator().at(0).unicode(), 0x9C);
    // An empty entry keeps its place between two separators, so the number of variants survives
    // joining.
    EXPECT_EQ(orvan::shared::joinStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}), variants("a;;b"));
}

TEST(FormatInt64WithDigitGrouping, GroupsInEnglishWhateverTheSystemLocale)
{
    // A German default locale would group with "." if it leaked through.
    const QLocale previous;
    // The default locale is shared by the whole process, so it must be put back at the end. The
    // checks in between are EXPECTs, which carry on after a failure, so the restoring line is
    // still reached.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct
    {
        qint64 number;
        const char* text;
    } const cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1234567, "-1,234,567"},
        {std::numeric_limits<qint64>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<qint64>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::formatInt64WithDigitGrouping(c.number), QString::fromUtf8(c.text)) << c.number;
    QLocale::setDefault(previous);
}

TEST(AbbreviatedTextsForInt64, AddsTwoVariantsForEveryPowerOfAThousandReached)
{
    // The full number comes first, then each power of a thousand adds one variant with a space
    // before the suffix and one without. For 1234567 the quotients are 1234 and 1, which give
    // 1,234 k and 1 kk. The quotients are grouped as well, and 999 reaches no power and stays
    // alone.
    struct
    {
        qint64 number;
        bool withPlusSign;
        const char* expected;
    } const cases[] = {
        {999, false, "999"},
        {1000, false, "1,000;1 k;1k"},
        {1234567, false, "1,234,567;1,234 k;1,234k;1 kk;1kk"},
        // Quotients cut toward zero.
        {-1500, false, "-1,500;-1 k;-1k"},
        {-999, false, "-999"},
        {-1000, false, "-1,000;-1 k;-1k"},
        {2000, true, "+2,000;+2 k;+2k"},
        // The plus sign only for positive amounts.
        {-1500, true, "-1,500;-1 k;-1k"},
        {0, true, "0"},
        {0, false, "0"},
        {Q_INT64_C(999999999999), false,
         "999,999,999,999;999,999,999 k;999,999,999k;999,999 kk;999,999kk;999 kkk;"
         "999kkk"},
        {std::numeric_limits<qint64>::max(), false,
         "9,223,372,036,854,775,807;9,223,372,036,854,775 k;9,223,372,036,854,775k;9,223,372,036,854 kk;"
         "9,223,372,036,854kk;9,223,372,036 kkk;9,223,372,036kkk;9,223,372 kkkk;9,223,372kkkk;9,223 kkkkk;"
         "9,223kkkkk;9 kkkkkk;9kkkkkk"},
        // Its magnitude does not fit 64 bits; every row is still reached.
        {std::numeric_limits<qint64>::min(), true,
         "-9,223,372,036,854,775,808;-9,223,372,036,854,775 k;-9,223,372,036,854,775k;-9,223,372,036,854 kk;"
         "-9,223,372,036,854kk;-9,223,372,036 kkk;-9,223,372,036kkk;-9,223,372 kkkk;-9,223,372kkkk;-9,223 kkkkk;"
         "-9,223kkkkk;-9 kkkkkk;-9kkkkkk"},
    };
    for (const auto& c : cases) {
        // The plus sign belongs to every variant of a positive amount, not just to the full
        // number, as 2000 shows.
        EXPECT_EQ(shared::abbreviatedTextsForInt64(c.number, c.withPlusSign), variants(c.expected))
            << c.number << (c.withPlusSign ? " with plus" : "");
    }
}

// Gold and loot amounts are unsigned: the top half of the range keeps its
// own digits, and each step starts once the amount exceeds 999, 999,999, ...
TEST(AbbreviatedTextsForUInt64, StepsAtEachPowerOfAThousandUpToTheTopOfTheRange)
{
    // 999999 divided by 1000 is cut to 999, so it shows 999 k and not 1,000 k; the kk pair starts
    // one higher, at 1000000. The largest value is above the signed range and must still start
    // with 18 and carry no minus sign.
    struct
    {
        quint64 amount;
        const char* expected;
    } const cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000;1 k;1k"},
        {999999, "999,999;999 k;999k"},
        {1000000, "1,000,000;1,000 k;1,000k;1 kk;1kk"},
        {Q_UINT64_C(1000000000000000000),
         "1,000,000,000,000,000,000;1,000,000,000,000,000 k;1,000,000,000,000,000k;1,000,000,000,000 kk;"
         "1,000,000,000,000kk;1,000,000,000 kkk;1,000,000,000kkk;1,000,000 kkkk;1,000,000kkkk;1,000 kkkkk;"
         "1,000kkkkk;1 kkkkkk;1kkkkkk"},
        {std::numeric_limits<quint64>::max(),
         "18,446,744,073,709,551,615;18,446,744,073,709,551 k;18,446,744,073,709,551k;18,446,744,073,709 kk;"
         "18,446,744,073,709kk;18,446,744,073 kkk;18,446,744,073kkk;18,446,744 kkkk;18,446,744kkkk;18,446 kkkkk;"
         "18,446kkkkk;18 kkkkkk;18kkkkkk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::abbreviatedTextsForUInt64(c.amount), variants(c.expected)) << c.amount;
}

} // namespace
