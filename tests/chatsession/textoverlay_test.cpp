/*
 * Checks how text over the game view is placed, dressed and collected. Overlapping rectangles are
 * pushed apart in place, within a window of 640 by 480. The bubble controller turns a record into
 * escaped rich text and signals a text once. The render provider reads a text storage and hands
 * out records; screen messages come as differences from the previous look, so the order of the
 * calls matters.
 */
#include "chatsession/speechbubbleoverlay.h"
#include "chatsession/textoverlayrenderprovider.h"
#include "chatsession/textstorage.h"

#include "common/testtranslator.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

using namespace orvan::chat;
using orvan::worldmap::separateRectangles;
using orvan::worldmap::TSpeechBubbleController;
using orvan::worldmap::TWorldMapCoordinate;

TEST(SeparateRectanglesTest, EqualRectanglesPartEarlierRightAndDown)
{
    // With equal positions there is no direction to part in, so the index decides: the first goes
    // right and down, the second left and up.
    std::vector<QRectF> rectangles{QRectF(100, 100, 40, 20), QRectF(100, 100, 40, 20)};
    separateRectangles(rectangles, 640, 480);
    EXPECT_GT(rectangles[0].x(), 100);
    EXPECT_GT(rectangles[0].y(), 100);
    EXPECT_LT(rectangles[1].x(), 100);
    EXPECT_LT(rectangles[1].y(), 100);
}

TEST(SeparateRectanglesTest, NeighboursMoveSidewaysAtMostHalfTheirWidth)
{
    // The two overlap from x 130 to 160. Half of the width 60 is 30, which gives the bounds 100 -
    // 30 = 70 and 130 + 30 = 160 below.
    std::vector<QRectF> rectangles{QRectF(100, 100, 60, 20), QRectF(130, 100, 60, 20)};
    separateRectangles(rectangles, 640, 480);
    EXPECT_FALSE(rectangles[0].intersects(rectangles[1]));
    EXPECT_LT(rectangles[0].x(), 100);
    EXPECT_GE(rectangles[0].x(), 70);
    EXPECT_GT(rectangles[1].x(), 130);
    EXPECT_LE(rectangles[1].x(), 160);
    EXPECT_EQ(rectangles[0].y(), 100);
}

// The right one cannot move; the left one gives way by half its width at
// most, even while they still overlap.
TEST(SeparateRectanglesTest, AtTheEdgeAMoveStopsAtHalfTheWidth)
{
    // The right one already ends at 600 + 40 = 640, the window's edge. The left one may go 40 / 2
    // = 20 to 575, where it ends at 615 and still covers 15 of its neighbour.
    std::vector<QRectF> rectangles{QRectF(595, 100, 40, 20), QRectF(600, 100, 40, 20)};
    separateRectangles(rectangles, 640, 480);
    EXPECT_EQ(rectangles[1].x(), 600);
    EXPECT_EQ(rectangles[0].x(), 575);
}

TEST(SeparateRectanglesTest, RectanglesOutsideAreHeldInsideTheWindow)
{
    // Held inside means x at most 640 - 40 = 600 and y at most 480 - 20 = 460, and neither below
    // 0.
    std::vector<QRectF> rectangles{QRectF(620, -5, 40, 20), QRectF(-30, 470, 40, 20)};
    separateRectangles(rectangles, 640, 480);
    EXPECT_EQ(rectangles[0].topLeft(), QPointF(600, 0));
    EXPECT_EQ(rectangles[1].topLeft(), QPointF(0, 460));
}

TEST(SpeechBubbleControllerTest, PlainTextIsEscapedLineBreaksKeptAndWidthBounded)
{
    TSpeechBubbleController controller(nullptr, nullptr);
    controller.setMaximumWidth(288);
    QSignalSpy texts(&controller, &TSpeechBubbleController::textChanged);
    TTextOverlayRecord record;
    record.visible = true;
    record.text = QStringLiteral("Ann says:\n<img src=x> & <b>");
    record.color = Qt::yellow;
    controller.apply(record);
    // The break tag is markup while the speaker's own tags are not, so escaping has to come before
    // the tag is put in.
    EXPECT_EQ(controller.text(), QStringLiteral("Ann says:<br>\n&lt;img src=x&gt; &amp; &lt;b&gt;"));
    EXPECT_EQ(controller.textColor(), QColor(Qt::yellow));
    controller.apply(record);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_FALSE(controller.isHiddenThisFrame());

    // Hiding leaves the text as it was, so the count of text changes stays at 1.
    record.visible = false;
    controller.apply(record);
    EXPECT_TRUE(controller.isHiddenThisFrame());
    EXPECT_EQ(texts.count(), 1);

    // Only the width is cut, from 400 to the maximum of 288; the height passes unchanged.
    controller.setCalculatedSize(QSize(400, 30));
    EXPECT_EQ(controller.calculatedSize(), QSize(288, 30));
}

TEST(TextOverlayRenderProviderTest, RecordsOfScreenMessagesAndBubbles)
{
    const orvan::testsupport::TScopedTranslator english{
        {{{"", "speech_bubble_volume_say"}, QStringLiteral("%1 says:")}}};
    auto pClock = std::make_shared<orvan::testsupport::TSettableClockService>();
    pClock->set(0);
    auto pTexts = std::make_shared<TTextStorage>(pClock);
    TTextOverlayRenderProvider provider(pTexts);
    // The first look reports the four messages, all hidden.
    const TTextOverlayRecords initial = provider.changedScreenMessages();
    ASSERT_EQ(initial.size(), 4u);
    EXPECT_TRUE(std::none_of(initial.begin(), initial.end(), [](const auto& record) { return record.visible; }));
    EXPECT_TRUE(provider.changedScreenMessages().empty());

    pTexts->setStatusText(QStringLiteral("status"), Qt::white, false);
    pTexts->addPrivateText(QStringLiteral("Ann"), QStringLiteral("psst"), Qt::cyan);
    const TTextOverlayRecords changed = provider.changedScreenMessages();
    ASSERT_EQ(changed.size(), 2u);
    // Kind 0 is the status text and kind 3 the private one; the two messages nobody touched are
    // not reported.
    EXPECT_EQ(changed[0].kind, 0);
    EXPECT_EQ(changed[1].kind, 3);
    EXPECT_EQ(changed[1].text, QStringLiteral("Ann:\npsst"));
    EXPECT_TRUE(provider.changedScreenMessages().empty());

    // Same speaker, volume, colour and field: the second line joins the first bubble under one
    // header.
    pTexts->addOnMapText(QStringLiteral("Ann"), ESpeechVolume::SPEECH_SAY, QStringLiteral("one"), Qt::yellow,
                         TWorldMapCoordinate(::shared::TCoordinate(10, 20, 7)));
    pTexts->addOnMapText(QStringLiteral("Ann"), ESpeechVolume::SPEECH_SAY, QStringLiteral("two"), Qt::yellow,
                         TWorldMapCoordinate(::shared::TCoordinate(10, 20, 7)));
    const TTextOverlayRecords bubbles = provider.speechBubbles();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0].text, QStringLiteral("Ann says:\none\ntwo"));
    // With 32 subfields to a field, x is 10 * 32 + 16 = 336, the middle of the field, and y is 20
    // * 32 = 640, its start.
    EXPECT_EQ(bubbles[0].anchor, orvan::worldmap::TWorldMapSubfieldCoordinate(336, 640, 7));
    EXPECT_FALSE(bubbles[0].richText);

    // Ended lines leave no bubble.
    pTexts->update(60000);
    EXPECT_TRUE(provider.speechBubbles().empty());
    EXPECT_TRUE(provider.npcSpeechBubbles().empty());
}
