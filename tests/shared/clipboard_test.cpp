/*
 * Checks the text form in which JSON objects pass through the clipboard, and the filter that Orvan
 * code puts in front of it. The plain helper turns an object into CBOR and then into Base64
 * without padding; decoding runs the steps backwards and answers bad input with an empty object.
 * The URL tools find dotted word chains and put question marks for characters outside a fixed set.
 * The Orvan helper joins the two: setText passes text through the tools, setTrustedText does not.
 */
#include "shared/clipboard/clipboardhelper.h"
#include "shared/clipboard/orvanclipboardhelper.h"
#include "shared/clipboard/orvanurltools.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace {

// An empty CBOR map is the single byte 0xa0. Base64 makes "oA==" of it, and the encoder drops the
// two padding signs.
TEST(ClipboardHelper, EmptyObjectEncodesAsTheOneByteCborMap)
{
    EXPECT_EQ(shared::TClipboardHelper().encodeJsonObject(QJsonObject()), "oA");
}

TEST(ClipboardHelper, JsonObjectsRoundTripThroughTheExchangeText)
{
    shared::TClipboardHelper helper;
    const QJsonObject objects[] = {
        QJsonObject{{"name", "Outfit"}},
        QJsonObject{{"count", 42}, {"ratio", 0.25}, {"negative", -7}, {"flag", true}, {"off", false}},
        QJsonObject{{"nested", QJsonObject{{"colors", QJsonArray{1, 2, 3, 132}}, {"empty", QJsonObject()}}},
                    {"list", QJsonArray{"a", QJsonObject{{"b", 1}}, QJsonArray{}}},
                    {"unicode", QString::fromUtf8("Grüße, 世界")}},
    };
    for (const auto& object : objects) {
        const QString text = helper.encodeJsonObject(object);
        EXPECT_FALSE(text.contains('=')) << text.toStdString();
        EXPECT_FALSE(text.contains('\n'));
        EXPECT_EQ(helper.decodeJsonObject(text), object) << text.toStdString();
    }
}

TEST(ClipboardHelper, AnythingButBase64OfACborMapDecodesAsAnEmptyObject)
{
    shared::TClipboardHelper helper;
    const QString texts[] = {
        "",
        "!!!!",                                                        // no Base64 at all
        QString::fromLatin1(QByteArray("not cbor").toBase64()),        // bytes, but no CBOR
        QString::fromLatin1(QByteArray("\x18\x2a", 2).toBase64()),     // CBOR integer 42
        QString::fromLatin1(QByteArray("\x82\x01\x02", 3).toBase64()), // CBOR array
        QString::fromLatin1(QByteArray("\xa1\x61", 2).toBase64()),     // truncated map
    };
    for (const auto& text : texts)
        EXPECT_TRUE(helper.decodeJsonObject(text).isEmpty()) << text.toStdString();
    // Padding is accepted although encoding leaves it out.
    EXPECT_EQ(helper.decodeJsonObject("oQ=="), QJsonObject()); // 0xa1 alone is truncated
    // The bytes are a1 (a map of one pair), 61 61 (text of length one, "a") and 01. The literal is
    // split because \x61a would be read as one longer hex escape. Four bytes give "oWFhAQ==", so
    // this padded input does decode.
    EXPECT_EQ(helper.decodeJsonObject(QString::fromLatin1(QByteArray("\xa1\x61"
                                                                     "a\x01",
                                                                     4)
                                                              .toBase64())),
              (QJsonObject{{"a", 1}}));
}

TEST(ClipboardHelper, ObjectsTravelThroughTheSystemClipboard)
{
    shared::TClipboardHelper helper;
    const QJsonObject preset{{"preset", "Mage"}, {"points", 12}};
    helper.writeJsonObject(preset);
    EXPECT_EQ(helper.text(), helper.encodeJsonObject(preset));
    EXPECT_EQ(helper.readJsonObject(), preset);

    helper.setText("plain words");
    EXPECT_EQ(helper.text(), "plain words");
    EXPECT_TRUE(helper.readJsonObject().isEmpty());
}

TEST(OrvanUrlTools, InvalidCharacterClassIncludesTheWholePlusToUnderscoreRange)
{
    orvan::shared::TOrvanUrlTools tools;
    for (const char* valid : {"abcXYZ019", "$+-_.;:/?&=", "<>@[]\\^,", ""})
        EXPECT_FALSE(tools.containsInvalidUrlCharacters(valid)) << valid;
    for (const char* invalid : {" ", "a b", "~", "{", "|", "!", "#", "%", "'", "\t"})
        EXPECT_TRUE(tools.containsInvalidUrlCharacters(invalid)) << invalid;
    EXPECT_TRUE(tools.containsInvalidUrlCharacters(QString::fromUtf8("exаmple"))); // Cyrillic a

    QString text = QString::fromUtf8("a b~с");
    // Replacement is one for one: the space, the tilde and the Cyrillic letter each become one
    // question mark, so the length of five stays.
    tools.replaceInvalidUrlCharacters(text);
    EXPECT_EQ(text, "a?b??");
}

// A class that changes the replacement changes what sanitizing does to each
// chain, and only to chains.
TEST(OrvanUrlTools, SanitizingReplacesThroughTheOverridableReplacement)
{
    struct TMarkingUrlTools : orvan::shared::TOrvanUrlTools
    {
        QStringList seen;
        void replaceInvalidUrlCharacters(QString& text) override
        {
            seen.append(text);
            text = QStringLiteral("[") + text + QStringLiteral("]");
        }
    } tools;
    // The chain is worked off link by link: a.b is replaced first, and its result together with .c
    // is the next text handed over. So the first link passes through the replacement twice.
    EXPECT_EQ(tools.sanitizeUrls("go to a.b.c now"), "go to [[a.b].c] now");
    EXPECT_EQ(tools.seen, QStringList({"a.b", "[a.b].c"}));
}

TEST(OrvanUrlTools, UrlTestIgnoresWeights)
{
    orvan::shared::TOrvanUrlTools tools;
    // Weights with two decimals are taken out before the search for a dot inside a word: a12.50
    // oz.b becomes ab, which has none.
    const struct
    {
        const char* text;
        bool url;
    } cases[] = {
        {"no links here", false},
        {"a backpack of 12.50 oz", false},
        {"12.50 oz and 3.00 oz", false},
        {"visit example.com", true},
        {"sentence end. next", false},
        {"weights 1.5 oz", true}, // one decimal is no weight
        {"a.b", true},
        {".", false},
        {"end.", false},
        // A weight is taken out even inside a word, with the dot after it.
        {"a12.50 oz.b", false},
        {"3.00 oz.y", false},
        {"12.50 oz12.50 oz", false},
        {"12.505 oz", true},
        {"night..", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tools.containsUrl(c.text), c.url) << c.text;
}

TEST(OrvanUrlTools, SanitizingTouchesOnlyDottedWordChains)
{
    orvan::shared::TOrvanUrlTools tools;
    // In a.b c~d.e~f the chains are a.b and d.e; the tildes stand outside both and stay, though
    // the tools count them as invalid. The combining mark after fire is replaced, as it belongs to
    // the word but not to the permitted set.
    const struct
    {
        QString text, expected;
    } cases[] = {
        {"hello there, friend!", "hello there, friend!"},
        {QString::fromUtf8("привет мир"), QString::fromUtf8("привет мир")},
        {QString::fromUtf8("go to exаmple.com now!"), QString::fromUtf8("go to ex?mple.com now!")},
        {QString::fromUtf8("see www.pаypal.cоm, ok"), QString::fromUtf8("see www.p?ypal.c?m, ok")},
        {"plain example.com stays", "plain example.com stays"},
        {QString::fromUtf8("ünïcode words and a.b"), QString::fromUtf8("ünïcode words and a.b")},
        // Every link of a longer chain; what lies outside the chain stays.
        {QString::fromUtf8("go to exаmple.cоm.рu!"), QString::fromUtf8("go to ex?mple.c?m.?u!")},
        {"a.b c~d.e~f", "a.b c~d.e~f"},
        // An underscore and a combining mark belong to the word.
        {QString::fromUtf8("sword_of.fire\u0301 ~ok"), QString::fromUtf8("sword_of.fire? ~ok")},
        {QString::fromUtf8("ü.x"), QString::fromUtf8("?.x")},
        // Two dots are no link part: the text stays.
        {"burn all night..", "burn all night.."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tools.sanitizeUrls(c.text), c.expected) << c.text.toStdString();
}

TEST(OrvanClipboardHelper, UntrustedTextIsSanitizedTrustedTextIsNot)
{
    orvan::shared::TOrvanClipboardHelper helper(std::make_shared<shared::TClipboardHelper>(),
                                                std::make_shared<orvan::shared::TOrvanUrlTools>());
    // A plain helper reads the same system clipboard, so it shows what was really stored, without
    // the filter in between.
    shared::TClipboardHelper clipboard;
    const QString text = QString::fromUtf8("buy at shоp.example");
    helper.setText(text);
    EXPECT_EQ(clipboard.text(), QString::fromUtf8("buy at sh?p.example"));
    helper.setTrustedText(text);
    EXPECT_EQ(clipboard.text(), text);
}

} // namespace
