// The store's purchase success notice on its page: the button rattles
// through its idle frames until it is pressed (a click or Return), then plays
// its pressed frames once with the purchase sound and closes; Escape closes
// at once.
#include "graphicsdialogtest.h"

#include "input/dialoggameactions.h"
#include "qmlcomponents/soundhelperservice.h"
#include "qmlservices/imageproviders.h"
#include "storeui/storepurchasedialogcontrollers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include <variant>

namespace orvan::gamewindow::test {
namespace {

using qmlcomponents::TSoundHelperService;

// %1 takes the frame number to give a full address; framesOf() uses the part before the '%' to
// tell the idle frames from the pressed ones.
const QString idleFrame = QStringLiteral("image://purchasecomplete-idle-animation/%1");
const QString pressedFrame = QStringLiteral("image://purchasecomplete-pressed-animation/%1");

// Records what the notice shows and plays: the frames as image addresses, the sounds as numeric
// ids. The sounds are collected from SetUp() on, the frames from show() on, and show() empties
// both records so that one test can show the notice several times.
class StorePurchaseSuccessDialog : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_Dialog = std::make_unique<TStorePurchaseSuccessDialogController>(m_pEngine.get(), root());
        // The lambda captures the fixture and the connection has no receiver object to end it, so
        // the handle is kept for TearDown() to disconnect. Otherwise the service, which is reached
        // through a static instance, could call into a destroyed fixture in a later test.
        m_Sounds = QObject::connect(TSoundHelperService::instance(), &TSoundHelperService::publishGameAction,
                                    [this](std::shared_ptr<input::IGameAction> pAction) {
                                        const auto* pTrigger =
                                            dynamic_cast<input::TGameActionSoundTrigger*>(pAction.get());
                                        // The service publishes game actions in general; those
                                        // that are not sound triggers are passed over.
                                        if (!pTrigger)
                                            return;
                                        const auto data = pTrigger->getData();
                                        // The sound data is a variant, and an alternative other
                                        // than a numeric sound leaves no entry in the record.
                                        if (const auto* pSound = std::get_if<sound::TNumericSound>(&data))
                                            m_SoundIds.push_back(pSound->numericSoundEffectId);
                                    });
    }
    void TearDown() override
    {
        QObject::disconnect(m_Sounds);
        // The spy watches an item of the dialog's page, so it goes before the dialog does.
        m_pFrameChanges.reset();
        m_Dialog.reset();
        TGraphicsDialogTest::TearDown();
    }

    // Shows the notice and records every frame its button shows from then on.
    void show()
    {
        m_Frames.clear();
        // The old spy is dropped before the dialog is shown again, so that changes of source
        // during showing do not count as frames of the new run.
        m_pFrameChanges.reset();
        m_SoundIds.clear();
        m_Dialog->showDialog(QStringLiteral("You bought a gold pouch."));
        ASSERT_NE(m_Dialog->dialogItem(), nullptr);
        m_pFrame = findItem(m_Dialog->dialogItem(), QStringLiteral("animationFrame"));
        ASSERT_NE(m_pFrame, nullptr);
        // The spy sees changes only, so the frame already standing is noted by hand. No events are
        // handled between this line and the spy's start, so no frame slips through.
        m_Frames.push_back(m_pFrame->property("source").toUrl().toString());
        // The item is known here as a plain QQuickItem, which has no sourceChanged in C++; the
        // signal is therefore named as text and looked up at run time.
        m_pFrameChanges = std::make_unique<QSignalSpy>(m_pFrame, SIGNAL(sourceChanged(QUrl)));
    }
    int count(int soundId) const { return int(std::count(m_SoundIds.begin(), m_SoundIds.end(), soundId)); }
    // The frames shown so far whose address begins as the pattern's.
    QStringList framesOf(const QString& pattern) const
    {
        // The noted first frame comes before the spied changes, which keeps the list in the order
        // of showing.
        QStringList all = m_Frames;
        if (m_pFrameChanges)
            for (const QList<QVariant>& change : *m_pFrameChanges)
                all.append(change.value(0).toUrl().toString());
        QStringList frames;
        for (const QString& frame : all)
            if (frame.startsWith(pattern.section(QLatin1Char('%'), 0, 0)))
                frames.append(frame);
        return frames;
    }
    // The idle cycle has come round once and stands past its first frame,
    // where a press must still begin the pressed frames at their first.
    bool idledOnce() const
    {
        // With six idle frames the record runs 0 1 2 3 4 5 0 1: at seven entries the cycle is back
        // on frame 0, and the eighth is the first to satisfy all three conditions. Frame 0 is
        // ruled out so that a pressed animation that carried on from the idle position would be
        // noticed.
        const QStringList idle = framesOf(idleFrame);
        return idle.size() > 7 && idle.contains(idleFrame.arg(5)) && idle.last() != idleFrame.arg(0);
    }

    std::unique_ptr<TStorePurchaseSuccessDialogController> m_Dialog;
    QQuickItem* m_pFrame = nullptr;
    QStringList m_Frames;
    std::unique_ptr<QSignalSpy> m_pFrameChanges;
    std::vector<int> m_SoundIds;
    QMetaObject::Connection m_Sounds;
};

TEST_F(StorePurchaseSuccessDialog, TheButtonRattlesUntilPressedThenPlaysOnceAndCloses)
{
    // Both ways of pressing run on the same controller, so the second round also checks that a
    // closed notice starts again from its first idle frame.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Return" : "a click");
        show();
        EXPECT_EQ(findItem(m_Dialog->dialogItem(), QStringLiteral("successMessage"))->property("text").toString(),
                  QStringLiteral("You bought a gold pouch."));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return idledOnce() && count(TSoundHelperService::STORE_ANIMATION_RATTLING) >= 1; }, 10000));
        QStringList expectedIdle;
        for (int frame = 0; frame < 6; ++frame)
            expectedIdle.append(idleFrame.arg(frame));
        // The idle frames go on repeating for as long as the wait lasts, so the first six alone
        // are compared.
        EXPECT_EQ(framesOf(idleFrame).mid(0, 6), expectedIdle);
        // With no purchase sound before the press, the one counted after it must come from the
        // press.
        EXPECT_EQ(count(TSoundHelperService::STORE_ANIMATION_BUY), 0);

        if (byKey)
            QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        else
            clickItem(findItem(m_Dialog->dialogItem(), QStringLiteral("animatedButton")));
        EXPECT_EQ(count(TSoundHelperService::STORE_ANIMATION_BUY), 1);
        // The notice closes by itself once the pressed frames have run, so the test waits for that
        // instead of asking for it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Dialog->isShown(); }, 10000))
            << framesOf(QString()).join(' ').toStdString();
        QStringList expectedPressed;
        // Frames 0 to 12 make thirteen addresses. Comparing the whole list catches a frame that is
        // missing, repeated or out of order.
        for (int frame = 0; frame <= 12; ++frame)
            expectedPressed.append(pressedFrame.arg(frame));
        EXPECT_EQ(framesOf(pressedFrame).join(' ').toStdString(), expectedPressed.join(' ').toStdString())
            << "the pressed frames once, in order";
        // Counted again after closing, since the animation could have repeated the sound while it
        // ran.
        EXPECT_EQ(count(TSoundHelperService::STORE_ANIMATION_BUY), 1);
    }
    EXPECT_TRUE(noQmlWarnings());
}

// The pressed animation's first frame lasts no time: the press is answered
// by the second frame as soon as the events it caused are handled, without
// waiting a frame's 150 ms.
TEST_F(StorePurchaseSuccessDialog, ThePressedAnimationsFirstFramePassesAtOnce)
{
    show();
    QElapsedTimer sincePress;
    clickItem(findItem(m_Dialog->dialogItem(), QStringLiteral("animatedButton")));
    // The timer starts when the click has returned and serves the failure message alone; the
    // elapsed time is no limit of the test.
    sincePress.start();
    // One pass over the pending events, without waiting for timers still to run out: a first frame
    // that lasted its 150 ms would leave frame 1 out of the list.
    QCoreApplication::processEvents();
    EXPECT_EQ(framesOf(pressedFrame).join(' ').toStdString(),
              (pressedFrame.arg(0) + ' ' + pressedFrame.arg(1)).toStdString())
        << "handled within " << sincePress.elapsed() << " ms of the press";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Dialog->isShown(); }, 10000));
    EXPECT_EQ(framesOf(pressedFrame).size(), 13);
}

// Over the caption stands the dragon header; a message longer than its area
// wraps at the area's width and scrolls with a scroll bar, a short one
// needs none.
TEST_F(StorePurchaseSuccessDialog, TheDragonHeaderAndAMessageThatScrollsWhenLong)
{
    // The scroll bar of the message's area.
    const auto scrollBar = [this]() -> QQuickItem* {
        QQuickItem* pView = findItem(m_Dialog->dialogItem(), QStringLiteral("successMessageView"));
        if (pView == nullptr)
            return nullptr;
        std::vector<QQuickItem*> items{pView};
        while (!items.empty()) {
            QQuickItem* pItem = items.back();
            items.pop_back();
            // inherits() compares the class name at run time, so the scroll bar's C++ type need
            // not be included.
            if (pItem->inherits("QQuickScrollBar") && pItem->property("orientation").toInt() == Qt::Vertical)
                return pItem;
            const auto children = pItem->childItems();
            items.insert(items.end(), children.begin(), children.end());
        }
        return nullptr;
    };
    QStringList lines;
    for (int line = 0; line < 30; ++line)
        lines << QStringLiteral("Line %1 of a long notice that runs on past the width of the area.").arg(line);
    m_Dialog->showDialog(lines.join(QLatin1Char('\n')));
    ASSERT_NE(m_Dialog->dialogItem(), nullptr);
    QQuickItem* pHeader = findItem(m_Dialog->dialogItem(), QStringLiteral("dragonHeader"));
    ASSERT_NE(pHeader, nullptr);
    EXPECT_TRUE(pHeader->isVisible());
    EXPECT_EQ(pHeader->property("source").toUrl(), QUrl(QStringLiteral("image://dragonheader-animation/0")));
    QQuickItem* pCaption = findItem(m_Dialog->dialogItem(), QStringLiteral("caption"));
    ASSERT_NE(pCaption, nullptr);
    // Scene coordinates grow downwards, so the header's bottom edge must not lie below the
    // caption's top edge.
    EXPECT_LE(pHeader->mapToScene(QPointF(0, pHeader->height())).y(), pCaption->mapToScene(QPointF(0, 0)).y());
    EXPECT_GE(pHeader->mapToScene(QPointF(0, 0)).y(), 0.0) << "inside the window";

    QQuickItem* pText = findItem(m_Dialog->dialogItem(), QStringLiteral("successMessage"));
    QQuickItem* pView = findItem(m_Dialog->dialogItem(), QStringLiteral("successMessageView"));
    ASSERT_TRUE(pText != nullptr && pView != nullptr);
    EXPECT_EQ(pView->height(), 108);
    // The bar and the text's height may settle only after some events, hence the wait before they
    // are measured.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar() != nullptr && pText->height() > pView->height(); }));
    // A scroll bar's size is the share of the content in view: text twice as high as the 108 of
    // the view would give 0.5, and text that fits gives 1.0.
    EXPECT_LT(scrollBar()->property("size").toReal(), 1.0) << "the long text scrolls";
    EXPECT_LE(pText->property("contentWidth").toReal(), pView->width()) << "and wraps";
    // Closed first, so that the short message is measured in a notice shown afresh.
    m_Dialog->requestClose();

    m_Dialog->showDialog(QStringLiteral("You bought a gold pouch."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar() != nullptr; }));
    EXPECT_GE(scrollBar()->property("size").toReal(), 1.0) << "a short text has nothing to scroll";
    m_Dialog->requestClose();
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(StorePurchaseSuccessDialog, EscapeClosesAtOnceWithoutThePressedAnimation)
{
    show();
    ASSERT_TRUE(m_Dialog->isShown());
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    // No wait stands between the key and this check, so closing has to happen while the key is
    // handled.
    EXPECT_FALSE(m_Dialog->isShown());
    EXPECT_TRUE(framesOf(pressedFrame).isEmpty());
    EXPECT_EQ(count(TSoundHelperService::STORE_ANIMATION_BUY), 0);
}

// Over the store, the notice is a button that says so; Escape closes the
// notice alone and the store below comes back.
TEST_F(StorePurchaseSuccessDialog, OverAnotherDialogEscapeClosesOnlyTheNotice)
{
    // The stub is shown before the notice and so lies beneath it.
    TStubDialog store(m_pEngine.get(), root());
    store.createQmlObject();
    store.show();
    show();
    ASSERT_TRUE(m_Dialog->isShown());
    EXPECT_FALSE(store.dialogItem()->isVisible()) << "the top dialog alone is visible";
    QQuickItem* pLabel = findItem(m_Dialog->dialogItem(), QStringLiteral("animatedButtonLabel"));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_TRUE(pLabel->isVisible());
    EXPECT_EQ(pLabel->property("text").toString(), shownText(QStringLiteral("ok")));

    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_Dialog->isShown());
    EXPECT_TRUE(store.isShown());
    EXPECT_TRUE(store.dialogItem()->isVisible());
    // Counted once when the stub is first shown and again when the notice above it closes.
    EXPECT_GE(store.topDialogShownCount, 2);
    // The stub is a local object and ends with this test, so it is closed before it is destroyed.
    store.close();
}

} // namespace
} // namespace orvan::gamewindow::test
