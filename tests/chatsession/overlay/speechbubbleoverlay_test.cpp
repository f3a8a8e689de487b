// The overlay over a test scene: a window with the overlay laid over it,
// fed from a text storage through its render provider and placed by a camera
// the test sets up, at zoom 1 and 2.
#include "chatsession/speechbubbleoverlay.h"
#include "chatsession/textoverlayrenderprovider.h"
#include "chatsession/textstorage.h"

#include "common/testtranslator.h"
#include "renderer/worldmapcamera.h"
#include "support/settableclockservice.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace orvan;
using worldmap::TSpeechBubbleController;
using worldmap::TWorldMapCoordinate;

namespace {

// The view, the overlay and the camera's viewport all take this one size, so a point mapped by the
// camera can be compared directly with a position in the overlay. The screen message checks also
// derive from it: 640 / 2 = 320, 480 / 2 = 240 and 480 / 4 = 120.
constexpr int sceneWidth = 640;
constexpr int sceneHeight = 480;

class OverlayScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pClock->set(0);
        m_View.setResizeMode(QQuickView::SizeRootObjectToView);
        m_View.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick 2.15; Item {}")));
        m_View.resize(sceneWidth, sceneHeight);
        m_View.show();
        // A failed assertion here ends SetUp and keeps the test body from running, so no test
        // meets m_pOverlay while it is still null.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_View));
        m_pOverlay = new worldmap::TSpeechBubbleOvelayQuickItem(m_View.rootObject());
        // An item created from C++ has no QML context of its own; it gets the view's root context
        // before setUp() runs.
        QQmlEngine::setContextForObject(m_pOverlay, m_View.rootContext());
        m_pOverlay->setSize(QSizeF(sceneWidth, sceneHeight));
        m_pOverlay->setUp();
        m_pCamera->setViewportSize(sceneWidth, sceneHeight);
        m_pCamera->setSubfieldPosition(worldmap::TWorldMapSubfieldCoordinate(32 * 100, 32 * 100, 7));
        // Viewport and position are set first, because expectedTopLeft() later reads the matrix
        // that results from this call.
        m_pCamera->updateTransformations();
        m_pOverlay->setSources(m_pProvider, m_pCamera);
    }

    // Updates frame by frame until the controller shows with a measured
    // size, then once more: a frame places a text with the size it had
    // before.
    bool settled(TSpeechBubbleController* pController)
    {
        // qWaitFor handles events between the polls, which lets the scene get on with its layout
        // while each poll drives another update. It gives up after ten seconds.
        const bool measured = QTest::qWaitFor(
            [&] {
                m_pOverlay->triggerUpdate();
                // The item is tested first, so the size is not asked for while there is none.
                return pController->item() != nullptr && pController->isVisible() &&
                       pController->calculatedSize().width() > 0 && pController->calculatedSize().height() > 0;
            },
            10000);
        m_pOverlay->triggerUpdate();
        return measured;
    }

    // Where the text stands, centred above the anchor, from the camera.
    QPoint expectedTopLeft(const TWorldMapCoordinate& field, const QSize& size) const
    {
        const worldmap::TWorldMapSubfieldCoordinate anchor = chat::TTextOverlayRenderProvider::anchorOf(field);
        // Each level shifts the anchor by 32 on both axes before the camera maps it: level 7 adds
        // 7 * 32 = 224 to x and to y.
        const QPoint mapped = m_pCamera->getScaledViewMatrix().map(
            QPoint(anchor.getX() + 32 * anchor.getZ(), anchor.getY() + 32 * anchor.getZ()));
        // Halving an odd width leaves a fraction, and floor also rounds negative values down. With
        // x mapped to 10 and a width of 25, 10 - 12.5 = -2.5 gives -3, where a bare cast would
        // give -2. Pushing between neighbours is not reckoned in, so this fits a bubble standing
        // alone.
        return {static_cast<int>(std::floor(mapped.x() - size.width() / 2.0)),
                static_cast<int>(std::floor(mapped.y() - size.height()))};
    }

    const testsupport::TScopedTranslator m_English{{{{"", "speech_npc_header"}, QStringLiteral("%1 says:")}}};
    QQuickView m_View;
    // Members are initialised in the order of declaration: the storage takes the clock and the
    // provider takes the storage, so these three must keep their order.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>();
    std::shared_ptr<chat::TTextStorage> m_pTexts = std::make_shared<chat::TTextStorage>(m_pClock);
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pProvider =
        std::make_shared<chat::TTextOverlayRenderProvider>(m_pTexts);
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    worldmap::TSpeechBubbleOvelayQuickItem* m_pOverlay = nullptr;
};

} // namespace

TEST_F(OverlayScene, ABubbleStandsCentredAboveItsFieldAtZoomOneAndTwo)
{
    const TWorldMapCoordinate field(::shared::TCoordinate(105, 104, 7));
    m_pTexts->addOnMapText(QStringLiteral("Ann"), chat::ESpeechVolume::SPEECH_BARK, QStringLiteral("<b>hi</b>"),
                           Qt::yellow, field);
    m_pOverlay->triggerUpdate();
    ASSERT_EQ(m_pOverlay->speechBubbleControllers().size(), 1u);
    TSpeechBubbleController* pBubble = m_pOverlay->speechBubbleControllers()[0];
    ASSERT_TRUE(settled(pBubble));
    // Markup typed by a speaker is escaped and appears as plain characters, not as bold text.
    EXPECT_EQ(pBubble->text(), QStringLiteral("&lt;b&gt;hi&lt;/b&gt;"));
    EXPECT_EQ(pBubble->position(), expectedTopLeft(field, pBubble->calculatedSize()));
    EXPECT_EQ(pBubble->item()->position().toPoint(), pBubble->position());

    m_pCamera->setScaleFactor(2);
    m_pCamera->updateTransformations();
    // One update is enough here, since the bubble was already measured at zoom 1; the expected
    // place is worked out afresh from the new matrix.
    m_pOverlay->triggerUpdate();
    EXPECT_EQ(pBubble->position(), expectedTopLeft(field, pBubble->calculatedSize()));

    // Its text gone, the controller stays and hides.
    m_pTexts->update(60000);
    // The storage drops the text first; the controller is only checked after the overlay has
    // updated from it.
    m_pOverlay->triggerUpdate();
    EXPECT_FALSE(pBubble->isVisible());
    EXPECT_EQ(m_pOverlay->speechBubbleControllers().size(), 1u);
}

TEST_F(OverlayScene, TheFourScreenMessagesHaveTheirPlaces)
{
    m_pTexts->setStatusText(QStringLiteral("You are too far away."), Qt::white, false);
    m_pTexts->setInfoText(QStringLiteral("You see a rock."), Qt::green, false);
    m_pTexts->addCentreText(QStringLiteral("Server save in 5 minutes."), Qt::red);
    m_pTexts->addPrivateText(QStringLiteral("Ann"), QStringLiteral("psst"), Qt::cyan);
    const auto& messages = m_pOverlay->screenMessageControllers();
    // All four controllers are expected before this test triggers any update, unlike the bubbles,
    // whose lists are read after one.
    ASSERT_EQ(messages.size(), 4u);
    for (TSpeechBubbleController* pMessage : messages)
        ASSERT_TRUE(settled(pMessage));
    const auto at = [&](std::size_t kind) { return messages[kind]->position(); };
    const auto size = [&](std::size_t kind) { return messages[kind]->calculatedSize(); };
    for (std::size_t kind = 0; kind < 4; ++kind)
        EXPECT_EQ(at(kind).x(), static_cast<int>(std::floor(sceneWidth / 2.0 - size(kind).width() / 2.0))) << kind;
    EXPECT_EQ(at(0).y() + size(0).height(), sceneHeight - 3);
    // Index 1 ends at y = 240, where index 2 begins, so the two meet at the middle line whatever
    // their heights.
    EXPECT_EQ(at(1).y() + size(1).height(), sceneHeight / 2);
    EXPECT_EQ(at(2).y(), sceneHeight / 2);
    EXPECT_EQ(at(3).y() + size(3).height(), sceneHeight / 4);
    EXPECT_EQ(messages[3]->text(), QStringLiteral("Ann:<br>\npsst"));
}

TEST_F(OverlayScene, NeighboursSpeakingAtOnceArePushedApart)
{
    m_pTexts->addOnMapText(QStringLiteral("Ann"), chat::ESpeechVolume::SPEECH_BARK, QStringLiteral("a long greeting"),
                           Qt::yellow, TWorldMapCoordinate(::shared::TCoordinate(105, 104, 7)));
    m_pTexts->addOnMapText(QStringLiteral("Bo"), chat::ESpeechVolume::SPEECH_BARK, QStringLiteral("another greeting"),
                           Qt::yellow, TWorldMapCoordinate(::shared::TCoordinate(106, 104, 7)));
    m_pOverlay->triggerUpdate();
    const auto& bubbles = m_pOverlay->speechBubbleControllers();
    ASSERT_EQ(bubbles.size(), 2u);
    // Both bubbles must be measured before either rectangle is taken, as settling the second runs
    // further updates that can still move the first.
    ASSERT_TRUE(settled(bubbles[0]));
    ASSERT_TRUE(settled(bubbles[1]));
    const QRect first(bubbles[0]->position(), bubbles[0]->calculatedSize());
    const QRect second(bubbles[1]->position(), bubbles[1]->calculatedSize());
    // The controllers are expected in the order the texts were added, so index 0 is the left-hand
    // speaker and gives way to the left.
    EXPECT_LT(first.x(), bubbles[0]->desiredTopLeft().x());
    EXPECT_GT(second.x(), bubbles[1]->desiredTopLeft().x());
    // The push is limited to half the bubble's own width: one 101 wide may move by at most 50.
    EXPECT_LE(bubbles[0]->desiredTopLeft().x() - first.x(), first.width() / 2);
    EXPECT_LE(second.x() - bubbles[1]->desiredTopLeft().x(), second.width() / 2);
}

TEST_F(OverlayScene, AnNpcBubbleShowsItsKeywordAndEscapedName)
{
    m_pTexts->setNpcSpeechBubble(QStringLiteral("<img src=x>"), QColor(0x60, 0xF8, 0xF8),
                                 TWorldMapCoordinate(::shared::TCoordinate(103, 103, 7)));
    // The text is added under the same name as the bubble set before it. That name is itself
    // markup, so the escaping of the header is tested too.
    m_pTexts->addNpcText(QStringLiteral("<img src=x>"), QStringLiteral("Ask for a {job}."));
    m_pOverlay->triggerUpdate();
    ASSERT_EQ(m_pOverlay->npcBubbleControllers().size(), 1u);
    TSpeechBubbleController* pBubble = m_pOverlay->npcBubbleControllers()[0];
    ASSERT_TRUE(settled(pBubble));
    EXPECT_TRUE(pBubble->text().startsWith(QStringLiteral("&lt;img src=x&gt;")));
    // The braces mark the keyword and vanish from the output; the font tag around it must stay
    // unescaped, unlike the markup in the name.
    EXPECT_TRUE(pBubble->text().endsWith(QStringLiteral("Ask for a <font color=\"#20a0ff\">job</font>.")));
}
