/*
 * Checks the static helpers that turn coded chat text into HTML: object codings such as {3031|gold
 * coins}, colour codings such as {#ff0000|red} and keywords in plain braces. replaceObjectCodings
 * and replaceColorCodings change the QString passed in and ask a callback for each replacement.
 * The three forms share their braces, so some cases check that one helper leaves the coding of
 * another alone. Inserted text is taken as it stands, with percent signs and backslashes kept.
 */
#include "chat/htmlformattinghelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using orvan::chat::THtmlFormattingHelper;

namespace {

// One row of a table test; why names the rule and appears in the trace when the row fails.
struct TTextCase
{
    const char* why;
    QString input;
    QString expected;
};

// Takes the text by value because the helper works in place. The replacement "[type:name]" shows
// both values as the callback received them, so the cut of the number to 16 bits is visible in the
// result.
QString objectCodingsReplaced(QString text)
{
    THtmlFormattingHelper::replaceObjectCodings(
        text, [](quint16 type, const QString& name) { return QStringLiteral("[%1:%2]").arg(type).arg(name); });
    return text;
}

TEST(HtmlFormattingHelperTest, ObjectCodings)
{
    // 65537 is 65536 + 1, so its low 16 bits give type 1. 2^64 + 1 also gives 1: a number too long
    // for 64 bits wraps around and is not refused. Text that does not fit the form, such as 12a or
    // a missing brace, stays as it was.
    const std::vector<TTextCase> cases = {
        {"no coding", QStringLiteral("a plain {text}"), QStringLiteral("a plain {text}")},
        {"one coding", QStringLiteral("You see {3031|gold coins}."), QStringLiteral("You see [3031:gold coins].")},
        {"two in a row", QStringLiteral("{1|a}{2|b}"), QStringLiteral("[1:a][2:b]")},
        {"empty name", QStringLiteral("{5|}"), QStringLiteral("[5:]")},
        {"number cut to 16 bits", QStringLiteral("{65537|x}"), QStringLiteral("[1:x]")},
        {"number past 64 bits (2^64 + 1)", QStringLiteral("{18446744073709551617|x}"), QStringLiteral("[1:x]")},
        {"not a number", QStringLiteral("{12a|x}"), QStringLiteral("{12a|x}")},
        {"no closing brace", QStringLiteral("{12|x"), QStringLiteral("{12|x")},
        {"colour coding is not an object coding", QStringLiteral("{#ff0000|x}"), QStringLiteral("{#ff0000|x}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(objectCodingsReplaced(c.input), c.expected);
    }
}

TEST(HtmlFormattingHelperTest, ReplacementsAreNotSearchedAgain)
{
    QString text = QStringLiteral("{1|a} and {2|b}");
    std::vector<quint16> seen;
    THtmlFormattingHelper::replaceObjectCodings(text, [&seen](quint16 type, const QString& name) {
        // Were the search to go on inside a replacement, 101 and 102 would turn up in this list as
        // well.
        seen.push_back(type);
        // A replacement that is itself an object coding.
        return QStringLiteral("{%1|%2}").arg(type + 100).arg(name);
    });
    EXPECT_EQ(text, QStringLiteral("{101|a} and {102|b}"));
    EXPECT_EQ(seen, (std::vector<quint16>{1, 2}));
}

TEST(HtmlFormattingHelperTest, AThrowingReplacerLeavesTheTextUnchanged)
{
    QString text = QStringLiteral("{1|a} {2|b}");
    // The first coding already has its replacement "x" when the second call throws. The text must
    // still be whole afterwards, so a result may be stored only once all callbacks have returned.
    int calls = 0;
    EXPECT_THROW(THtmlFormattingHelper::replaceObjectCodings(text,
                                                             [&calls](quint16, const QString&) -> QString {
                                                                 if (++calls == 2)
                                                                     throw std::runtime_error("no price");
                                                                 return QStringLiteral("x");
                                                             }),
                 std::runtime_error);
    EXPECT_EQ(text, QStringLiteral("{1|a} {2|b}"));
}

TEST(HtmlFormattingHelperTest, ColorCodingsBecomeFontTags)
{
    // A colour takes exactly six hex digits in either case, and the tag writes them in lower case,
    // so 00Ff00 becomes 00ff00. The first bar ends the colour; a later one belongs to the text.
    const std::vector<TTextCase> cases = {
        {"no coding", QStringLiteral("plain"), QStringLiteral("plain")},
        {"grey text", QStringLiteral("{#F0F0F0|a sword}"), QStringLiteral("<font color=\"#f0f0f0\">a sword</font>")},
        {"two side by side, in order", QStringLiteral("{#ff0000|red}{#00Ff00|green}"),
         QStringLiteral("<font color=\"#ff0000\">red</font><font color=\"#00ff00\">green</font>")},
        {"five digits is no coding", QStringLiteral("{#fffff|x}"), QStringLiteral("{#fffff|x}")},
        {"seven digits is no coding", QStringLiteral("{#fffffff|x}"), QStringLiteral("{#fffffff|x}")},
        {"bar inside the text", QStringLiteral("{#000000|a|b}"), QStringLiteral("<font color=\"#000000\">a|b</font>")},
        {"object coding untouched", QStringLiteral("{12|x}"), QStringLiteral("{12|x}")},
        {"percent signs pass", QStringLiteral("{#102030|%1 %2}"),
         QStringLiteral("<font color=\"#102030\">%1 %2</font>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QString text = c.input;
        THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(text);
        EXPECT_EQ(text, c.expected);
    }

    // The general form inserts whatever the callback returns, so a caller can also drop the colour
    // and keep only the text. The digits 0A0b0C arrive as the channels 10, 11 and 12.
    QString text = QStringLiteral("{#0A0b0C|t}");
    QColor seen;
    THtmlFormattingHelper::replaceColorCodings(text, [&seen](const QColor& color, const QString& codedText) {
        seen = color;
        return codedText;
    });
    EXPECT_EQ(seen, QColor(0x0A, 0x0B, 0x0C));
    EXPECT_EQ(text, QStringLiteral("t"));
}

TEST(HtmlFormattingHelperTest, KeywordLinks)
{
    const QString start = QStringLiteral("<a href=\"%1\" style=\"color:#20a0ff; text-decoration:none\">");
    // The keyword stands twice in a link, as its href and as the visible text.
    const auto link = [&start](const QString& keyword) {
        return start.arg(keyword) + keyword + QStringLiteral("</a>");
    };
    // Keywords with nothing or only white space between them become one link, and the white space
    // stays inside it: "{magic} {shop}" links "magic shop". Other text such as " or " keeps them
    // apart. The backslash case makes sure that \1 in a keyword is not read as a group reference
    // of a regular expression.
    const std::vector<TTextCase> cases = {
        {"no keyword", QStringLiteral("Hello there."), QStringLiteral("Hello there.")},
        {"one keyword", QStringLiteral("Ask me for a {trade}."),
         QStringLiteral("Ask me for a ") + link(QStringLiteral("trade")) + QStringLiteral(".")},
        {"blank-separated words join", QStringLiteral("{magic} {shop}"), link(QStringLiteral("magic shop"))},
        {"adjacent words join", QStringLiteral("{a}{b}"), link(QStringLiteral("ab"))},
        {"a line break joins too", QStringLiteral("{a}\n{b}"), link(QStringLiteral("a\nb"))},
        {"words apart stay apart", QStringLiteral("{a} or {b}"),
         link(QStringLiteral("a")) + QStringLiteral(" or ") + link(QStringLiteral("b"))},
        {"backslashes in a keyword are text", QStringLiteral("{a\\1b}"), link(QStringLiteral("a\\1b"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QString text = c.input;
        THtmlFormattingHelper::makeKeywordLinks(text, QColor(0x20, 0xA0, 0xFF));
        EXPECT_EQ(text, c.expected);
    }
}

TEST(HtmlFormattingHelperTest, WrappersBreaksAndBullets)
{
    // The break tag goes in front of each newline and the newline itself stays, also at the end of
    // the text.
    QString text = QStringLiteral("a\nb\n");
    THtmlFormattingHelper::replaceNewlinesWithBreaks(text);
    EXPECT_EQ(text, QStringLiteral("a<br>\nb<br>\n"));

    // A %1 in the text must survive: with chained arg calls it could be taken for a place marker
    // and filled with the next argument.
    text = QStringLiteral("50%1 off");
    THtmlFormattingHelper::wrapInFontColor(text, QColor(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(text, QStringLiteral("<font color=\"#abcdef\">50%1 off</font>"));

    // The ampersand comes out as it went in: the helper does no HTML escaping of its own.
    EXPECT_EQ(THtmlFormattingHelper::makeBulletListItem(QStringLiteral("%1 & more")),
              QStringLiteral("&bull; %1 & more<br>"));
    EXPECT_EQ(THtmlFormattingHelper::braceOpen + THtmlFormattingHelper::braceClose, QStringLiteral("{}"));
}

} // namespace
