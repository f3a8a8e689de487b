// Turns the markup that the game server writes into its texts into rich text
// (Qt's HTML subset): object codings "{<type>|<name>}", colour codings
// "{#rrggbb|<text>}" and braced keywords in NPC speech. Nothing here escapes
// HTML: callers escape the plain text first where it is shown as rich text.
#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace orvan::chat {

class THtmlFormattingHelper
{
public:
    using TObjectCodingReplacer = std::function<QString(quint16 objectType, const QString& name)>;
    using TColorCodingReplacer = std::function<QString(const QColor& color, const QString& text)>;

    // %1: the colour's name.
    static const QString colorTagStart;
    static const QString colorTagEnd;
    // %1: the colour's name; \1 stands for the keyword.
    static const QString keywordLinkStart;
    static const QString keywordLinkEnd;
    static const QString lineBreak;
    // %1: the item's text.
    static const QString bulletListItem;
    static const QString braceOpen;
    static const QString braceClose;

    // Each replacement is inserted as it is and never searched again. The
    // object type number is taken modulo 65536. When the replacer throws, the
    // text is left unchanged.
    static void replaceObjectCodings(QString& text, const TObjectCodingReplacer& replacer);
    static void replaceColorCodings(QString& text, const TColorCodingReplacer& replacer);
    static void replaceColorCodingsWithHtmlTags(QString& text);
    static void wrapInFontColor(QString& text, const QColor& color);
    static void replaceNewlinesWithBreaks(QString& text);
    // Neighbouring braced words (only white space between them) become one
    // keyword; each keyword becomes a link whose target is the keyword.
    static void makeKeywordLinks(QString& text, const QColor& color);
    static QString makeBulletListItem(const QString& text);
};

} // namespace orvan::chat
