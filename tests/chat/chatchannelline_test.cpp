/*
 * Checks how a chat entry turns into the text prefix in front of a message and into the HTML
 * paragraph shown for it. The prefix is built as plain text from the time, the speaker, the traded
 * mark and the level; setFromEntry then escapes it, adds the message with the markup its kind
 * allows and wraps both in one coloured paragraph. It also counts the visible characters, which
 * differ from the length of the HTML. Expected strings are compared whole, so a change in spacing,
 * attribute order or colour format shows up here.
 */
#include "chat/chatchannelline.h"

#include "common/testtranslator.h"

#include <QTextDocumentFragment>

#include <gtest/gtest.h>

using namespace orvan::chat;

namespace {

// 09:05:07 local time, so the formatted time does not depend on the zone.
const QDateTime spokenAt(QDate(2026, 3, 14), QTime(9, 5, 7));
const QColor lineColor(0xF0, 0xF0, 0x00);

// Builds the form of entry that carries a level and a traded flag. The speaker entries made with
// four arguments have neither, which is why their prefix omits both.
TChatEntry statement(const QString& speaker, quint16 level, bool traded, const QString& text)
{
    return TChatEntry(spokenAt, lineColor, speaker, level, traded, text, 77);
}

// The returned table has to be held by a living TScopedTranslator while the prefix is built,
// because the mark is translated at that moment.
orvan::testsupport::TScopedTranslator::TTexts tradedMarkInEnglish()
{
    return {{{"", "chat_speaker_recently_traded"}, QStringLiteral("(Traded)")}};
}

struct PrefixCase
{
    const char* why;
    TChatEntry entry;
    bool showTimestamp;
    bool showSeconds;
    bool showLevel;
    QString expected;
};

TEST(ChatEntryPrefixTest, TimeSpeakerAndMarksByKindAndFlags)
{
    const orvan::testsupport::TScopedTranslator english{tradedMarkInEnglish()};
    const TChatEntry plain(EChatEntryKind::ENTRY_PLAIN, spokenAt, lineColor, QStringLiteral("Welcome."));
    const TChatEntry loot(EChatEntryKind::ENTRY_LOOT, spokenAt, lineColor, QStringLiteral("Loot: nothing"));
    const TChatEntry speaker(spokenAt, lineColor, QStringLiteral("Merchant Ilva"), QStringLiteral("Hello."));
    // The parts keep a fixed order: time, speaker, mark, level, then a colon and a space. With
    // level 120, traded and no time, this gives "Aldo (Traded) [120]: ". Asking for seconds has no
    // effect when the time stamp is off.
    const std::vector<PrefixCase> cases{
        {"a plain line shows only the time and a space", plain, true, false, true, QStringLiteral("09:05 ")},
        {"seconds follow the minutes when asked for", plain, true, true, false, QStringLiteral("09:05:07 ")},
        {"without the time stamp a plain line has no prefix", plain, false, true, true, QString()},
        {"loot lines carry no speaker either", loot, true, false, false, QStringLiteral("09:05 ")},
        {"a speaker line has no level and no traded mark even when asked for", speaker, false, false, true,
         QStringLiteral("Merchant Ilva: ")},
        {"a traded statement with its level", statement(QStringLiteral("Aldo"), 120, true, QStringLiteral("hi")), false,
         false, true, QStringLiteral("Aldo (Traded) [120]: ")},
        {"the level only when shown", statement(QStringLiteral("Aldo"), 120, true, QStringLiteral("hi")), true, true,
         false, QStringLiteral("09:05:07 Aldo (Traded): ")},
        {"level 0 is written as such", statement(QStringLiteral("Aldo"), 0, false, QStringLiteral("hi")), false, false,
         true, QStringLiteral("Aldo [0]: ")},
        {"the prefix stays plain text", statement(QStringLiteral("<b>&Co"), 8, false, QStringLiteral("hi")), false,
         false, false, QStringLiteral("<b>&Co: ")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chatEntryPrefix(c.showTimestamp, c.showSeconds, c.showLevel, c.entry), c.expected) << c.why;
    }
}

TEST(ChatEntryPrefixTest, TheTradedMarkIsTranslated)
{
    // Only the mark changes with the language; the space before it and the colon after it stay the
    // same.
    const orvan::testsupport::TScopedTranslator other{
        {{{"", "chat_speaker_recently_traded"}, QStringLiteral("(gehandelt)")}}};
    EXPECT_EQ(chatEntryPrefix(false, false, false, statement(QStringLiteral("Aldo"), 120, true, QStringLiteral("hi"))),
              QStringLiteral("Aldo (gehandelt): "));
}

// The negative indent cancels the margin for the first line, so wrapped lines hang 10 pixels
// further in. The colour is lineColor in lower-case hex, so the two must change together.
QString paragraph(const QString& inner)
{
    return QStringLiteral("<p style=\"margin-left:10px; text-indent:-10px\"><font color=\"#f0f000\">") + inner +
           QStringLiteral("</font></p>");
}

TEST(ChatChannelLineTest, StatementBecomesOneIndentedParagraphInTheEntryColour)
{
    TChatChannelLine line;
    line.entryId = 12;
    // These fields start with values other than the reset ones, so the checks below can tell a
    // reset from a field left alone.
    line.firstPositionMark = 3;
    line.secondPositionMark = 9;
    line.cachedValues = {{4, 5, 6}};

    line.setFromEntry(statement(QStringLiteral("Aldo"), 120, false, QStringLiteral("a < b\nc")), true, false, true);

    // The "<" is escaped, and the line feed stays in the HTML behind the break tag, yet the pair
    // counts as one visible character.
    EXPECT_EQ(line.htmlText, paragraph(QStringLiteral("09:05 Aldo [120]: a &lt; b<br>\nc")));
    // "09:05 Aldo [120]: " is 18 characters, "a < b", the break and "c" 7.
    EXPECT_EQ(line.visibleLength, 18 + 7);
    EXPECT_EQ(line.firstPositionMark, -1);
    EXPECT_EQ(line.secondPositionMark, -1);
    EXPECT_EQ(line.cachedValues, (std::array<qint32, 3>{{0, 0, 0}}));
    EXPECT_EQ(line.entryId, 12) << "the controller's id survives a rebuild";
}

TEST(ChatChannelLineTest, SpeakerNameWithMarkupCharactersIsEscaped)
{
    const orvan::testsupport::TScopedTranslator english{tradedMarkInEnglish()};
    TChatChannelLine line;
    const QString speaker = QStringLiteral("<i>Tom & Jerry</i>");
    line.setFromEntry(statement(speaker, 3, true, QStringLiteral("hi")), false, false, false);

    EXPECT_EQ(line.htmlText, paragraph(QStringLiteral("&lt;i&gt;Tom &amp; Jerry&lt;/i&gt; (Traded): hi")));
    // The name shows as written, and it is counted as the plain prefix.
    const QString shown = QTextDocumentFragment::fromHtml(line.htmlText).toPlainText();
    EXPECT_EQ(shown, QStringLiteral("<i>Tom & Jerry</i> (Traded): hi"));
    // An entity such as "&lt;" counts as one character: the name takes 18, " (Traded): " 11 and
    // "hi" 2, which makes 31.
    EXPECT_EQ(line.visibleLength, shown.length());
}

TEST(ChatChannelLineTest, MarkupByKind)
{
    TChatChannelLine npc;
    npc.setFromEntry(TChatEntry(spokenAt, lineColor, QStringLiteral("Ilva"), QStringLiteral("Want a {trade}?")), false,
                     false, false);
    // In a speaker's line a word in braces becomes a link whose target is the word itself. The
    // braces vanish and are not counted.
    EXPECT_EQ(npc.htmlText, paragraph(QStringLiteral("Ilva: Want a <a href=\"trade\" style=\"color:#20a0ff; "
                                                     "text-decoration:none\">trade</a>?")));
    EXPECT_EQ(npc.visibleLength, QStringLiteral("Ilva: Want a trade?").length());

    TChatChannelLine loot;
    loot.setFromEntry(
        TChatEntry(EChatEntryKind::ENTRY_LOOT, spokenAt, lineColor, QStringLiteral("Loot: {#ff0000|a ruby}")), false,
        false, false);
    // In a loot line the part before the bar is the colour and the part after it the shown text,
    // so only "a ruby" adds to the visible length.
    EXPECT_EQ(loot.htmlText, paragraph(QStringLiteral("Loot: <font color=\"#ff0000\">a ruby</font>")));
    EXPECT_EQ(loot.visibleLength, QStringLiteral("Loot: a ruby").length());

    // Braces in a statement or a plain line are shown as typed.
    TChatChannelLine said;
    // One text holds both brace forms, so applying either kind of markup to a statement would
    // show.
    said.setFromEntry(statement(QStringLiteral("Aldo"), 1, false, QStringLiteral("{trade} {#ff0000|x}")), false, false,
                      false);
    EXPECT_EQ(said.htmlText, paragraph(QStringLiteral("Aldo: {trade} {#ff0000|x}")));
}

} // namespace
