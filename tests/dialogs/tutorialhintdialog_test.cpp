// The tutorial's picture dialog and welcome popup on their real pages: which
// hints show what, a hint while a dialog is open, closing by button and keys,
// and the popup's pages.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "dialogs/tutorialhintdialogcontroller.h"
#include "input/dialoggameactions.h"
#include "qmlservices/imageproviders.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace orvan::gamewindow::test {
namespace {

// The tests drive the controller with game actions or its own setters and then look up the QML
// items by object name below the root item. The pane plays the map window: at (100, 50) with a
// size of 600 x 500 its centre is (100 + 300, 50 + 250) = (400, 300), the point the centring check
// relies on.
class TutorialHintDialog : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // Runs first because the lines below use the engine and the root item.
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        m_pPane = new QQuickItem(root());
        m_pPane->setObjectName(QStringLiteral("mapWindowPane"));
        m_pPane->setPosition(QPointF(100, 50));
        m_pPane->setSize(QSizeF(600, 500));
        // The controller is handed the pane as a raw pointer, so the pane has to outlive it.
        m_pDialog = std::make_unique<TTutorialHintDialogController>(m_pEngine.get(), root(), m_pPane);
    }
    // Goes backwards through SetUp: the controller leaves before the pane it was given. The pane
    // is deleted by hand while its parent still exists; the destructor takes it out of the root's
    // children, so the root does not delete it a second time.
    void TearDown() override
    {
        m_pDialog.reset();
        delete m_pPane;
        TDialogTest::TearDown();
    }

    // Takes the route of a real game action. Only the property test below calls setHint directly.
    void showHint(qint32 hint)
    {
        m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowTutorialHint>(hint));
    }
    // Null means that no such item exists, and the tests use that as proof of a closed dialog.
    // Call settle() before expecting null, as a closed page may still be waiting for its deferred
    // delete.
    QQuickItem* pictureDialog() const { return findItem(root(), QStringLiteral("tutorialHintDialog")); }
    QQuickItem* popup() const { return findItem(root(), QStringLiteral("gullhaveTutorialPopup")); }
    void key(Qt::Key key) { QTest::keyClick(m_pWindow.get(), key); }
    // Delivers the pending deleteLater() calls at once, for all objects of this thread, without
    // running an event loop. Other posted events stay in the queue.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QQuickItem* m_pPane = nullptr;
    std::unique_ptr<TTutorialHintDialogController> m_pDialog;
};

// 0 and 11 are the direct neighbours of the valid range, and -1 stands for the negative ids.
TEST_F(TutorialHintDialog, OnlyHintsOneToTenShowSomething)
{
    // Created before the loop, so the single check for 0 further down covers all three rejected
    // hints.
    QSignalSpy changes(m_pDialog.get(), &TTutorialHintDialogController::displayDataChanged);
    for (const qint32 hint : {0, 11, -1}) {
        showHint(hint);
        EXPECT_FALSE(m_pDialog->isShown()) << "hint " << hint;
        EXPECT_EQ(m_pDialog->dialogItem(), nullptr) << "hint " << hint;
    }
    EXPECT_EQ(changes.count(), 0);
    m_pDialog->handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(true));
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr) << "other actions are ignored";

    showHint(7);
    // The count goes from 0 to 1: caption and picture of a hint change together under one signal,
    // not one each.
    EXPECT_EQ(changes.count(), 1);
    ASSERT_TRUE(m_pDialog->isShown());
    QQuickItem* pDialog = pictureDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(findItem(pDialog, QStringLiteral("tutorialHintCaption"))->property("text").toString(),
              qtTrId("tutorialhintdialog_caption_arrival_main"));
    QQuickItem* pPicture = findItem(pDialog, QStringLiteral("tutorialHintPicture"));
    // The controller keeps the path as "/images/tutorial/..." while the page's source has "qrc:"
    // in front of it, so this also checks the page's part of the work.
    EXPECT_EQ(pPicture->property("source").toUrl(),
              QUrl(QStringLiteral("qrc:/images/tutorial/hint_07_arrivalmainknight.jpg")));
    EXPECT_GT(pPicture->width(), 0) << "the painted picture loads";
    // The dialog's middle is mapped to root coordinates, the ones the pane's position is given in.
    // The tolerance of 1 leaves room for a centre that falls on half a pixel.
    const QPointF centre = pDialog->mapToItem(root(), QPointF(pDialog->width() / 2, pDialog->height() / 2));
    EXPECT_NEAR(centre.x(), 400, 1) << "centred on the map window";
    EXPECT_NEAR(centre.y(), 300, 1);
}

// A hint outside the table after a shown one forgets the old caption and
// picture: nothing shows again, and a later look at the controller finds
// nothing to show.
TEST_F(TutorialHintDialog, AnUnknownHintAfterAKnownOneShowsNothingAgain)
{
    // Both rounds use the same controller, so the second also shows that a known hint works again
    // after an unknown one.
    for (const qint32 unknown : {0, 11}) {
        SCOPED_TRACE(unknown);
        showHint(3);
        ASSERT_TRUE(m_pDialog->isShown());
        m_pDialog->requestClose();
        settle();
        ASSERT_EQ(pictureDialog(), nullptr);

        // The spy starts after hint 3 was shown and closed, so that hint's own announcement is not
        // counted and the 0 below speaks for the unknown hint alone.
        QSignalSpy changes(m_pDialog.get(), &TTutorialHintDialogController::displayDataChanged);
        showHint(unknown);
        settle();
        EXPECT_FALSE(m_pDialog->isShown());
        EXPECT_EQ(pictureDialog(), nullptr);
        EXPECT_EQ(m_pDialog->caption(), QString());
        EXPECT_EQ(m_pDialog->imagePath(), QString());
        EXPECT_EQ(changes.count(), 0);
    }
}

// Writing caption or picture (as the page may) announces a change only when
// the value differs.
TEST_F(TutorialHintDialog, WritingTheShownCaptionOrPictureAgainAnnouncesNothing)
{
    // The first two rows of the table repeat what hint 1 has just set, which is why they expect 0.
    // The rows build on each other: "Another caption" counts 1 when it replaces hint 1's caption
    // and 0 when the next row writes it again. Reordering them changes the expected numbers.
    m_pDialog->setHint(1);
    QSignalSpy changes(m_pDialog.get(), &TTutorialHintDialogController::displayDataChanged);
    const struct
    {
        const char* property;
        QString value;
        int announced;
    } writes[] = {
        {"caption", qtTrId("tutorialhintdialog_caption_alternative_controls"), 0},
        {"imagePath", QStringLiteral("/images/tutorial/hint_01_alternativecontrols.png"), 0},
        {"caption", QStringLiteral("Another caption"), 1},
        {"caption", QStringLiteral("Another caption"), 0},
        {"imagePath", QStringLiteral("/images/tutorial/hint_03_vocationknight.png"), 1},
        {"imagePath", QStringLiteral("/images/tutorial/hint_03_vocationknight.png"), 0},
    };
    for (const auto& write : writes) {
        // Each row is counted alone; without this the counts would add up over the table.
        changes.clear();
        // setProperty returns true only for a declared property. For an unknown name it would add
        // a dynamic property and return false, so a renamed property fails here instead of passing
        // unnoticed.
        ASSERT_TRUE(m_pDialog->setProperty(write.property, write.value)) << write.property;
        EXPECT_EQ(changes.count(), write.announced) << write.property << " := " << write.value.toStdString();
        EXPECT_EQ(m_pDialog->property(write.property).toString(), write.value) << write.property;
    }
}

TEST_F(TutorialHintDialog, AHintWhileOpenReusesTheDialogAndEscapeClosesItLikeOk)
{
    showHint(1);
    QQuickItem* pDialog = pictureDialog();
    ASSERT_NE(pDialog, nullptr);
    showHint(3);
    // Comparing the pointers shows that the page was kept and only its bound caption and picture
    // changed.
    EXPECT_EQ(pictureDialog(), pDialog);
    EXPECT_EQ(findItem(pDialog, QStringLiteral("tutorialHintCaption"))->property("text").toString(),
              qtTrId("tutorialhintdialog_caption_vocation_change"));
    EXPECT_EQ(findItem(pDialog, QStringLiteral("tutorialHintPicture"))->property("source").toUrl(),
              QUrl(QStringLiteral("qrc:/images/tutorial/hint_03_vocationknight.png")));

    // One spy serves all three ways of closing, so the expected counts run on: 1 after Escape, 2
    // after Return, 3 after the OK button.
    QSignalSpy closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
    key(Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(m_pDialog->isShown());

    showHint(4);
    // The new hint arrives before the deferred deletes of the closed dialog have run. Running them
    // now shows that they do not take the dialog of hint 4 with them.
    settle();
    ASSERT_NE(pictureDialog(), nullptr);
    key(Qt::Key_Return);
    EXPECT_EQ(closed.count(), 2);

    showHint(6);
    settle();
    clickItem(findItem(pictureDialog(), QStringLiteral("tutorialHintOkButton")));
    EXPECT_EQ(closed.count(), 3);
    settle();
    EXPECT_EQ(pictureDialog(), nullptr);
}

// Hint 2 has another page URL than the picture hints, so the open page cannot be reused as it is
// between hints 1 and 3.
TEST_F(TutorialHintDialog, TheWelcomeHintReplacesTheOpenPictureDialogWithThePopup)
{
    showHint(1);
    ASSERT_NE(pictureDialog(), nullptr);
    showHint(2);
    settle();
    EXPECT_EQ(pictureDialog(), nullptr);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->dialogUrl(), QUrl(TTutorialHintDialogController::welcomePopupUrl));

    // The two buttons belong to the popup and not to a page, so the pointers stay usable while the
    // pages turn.
    QQuickItem* pNext = findItem(popup(), QStringLiteral("tutorialPopupNextButton"));
    QQuickItem* pBack = findItem(popup(), QStringLiteral("tutorialPopupBackButton"));
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(popup()->property("currentIndex").toInt(), 0);
    EXPECT_FALSE(pBack->isEnabled());
    EXPECT_EQ(pNext->property("label").toString(), qtTrId("next"));
    EXPECT_TRUE(findItem(popup(), QStringLiteral("tutorialPopupPage_0"))->isVisible());

    // Two clicks lead from page 0 to 2, the last one, where the same button changes its label from
    // next to ok.
    clickItem(pNext);
    clickItem(pNext);
    EXPECT_EQ(popup()->property("currentIndex").toInt(), 2);
    EXPECT_TRUE(findItem(popup(), QStringLiteral("tutorialPopupPage_2"))->isVisible());
    EXPECT_EQ(pNext->property("label").toString(), qtTrId("ok"));
    clickItem(pBack);
    EXPECT_EQ(popup()->property("currentIndex").toInt(), 1);
    EXPECT_TRUE(findItem(popup(), QStringLiteral("tutorialPopupPage_1"))->isVisible());

    // The popup also takes a picture hint while open, as it is.
    showHint(5);
    EXPECT_NE(popup(), nullptr);

    // The popup is on page 1 here, so Return closes it from a middle page and does not turn to the
    // next one.
    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(m_pDialog->isShown());

    // The same hint as before the close: then it left the popup standing, now it has to switch the
    // URL back to the picture dialog.
    showHint(5);
    settle();
    EXPECT_EQ(m_pDialog->dialogUrl(), QUrl(TTutorialHintDialogController::hintDialogUrl));
    ASSERT_NE(pictureDialog(), nullptr) << "a fresh picture dialog after the popup closed";
}

// Every text of the popup's mock scenes and captions is a catalogue text,
// its numbers filled in: the looting scene, idle on the vocations page, is
// set to show each of its windows and the experience bar's tooltip.
TEST_F(TutorialHintDialog, ThePopupsMockScenesShowCatalogueTexts)
{
    showHint(2);
    settle();
    ASSERT_NE(popup(), nullptr);
    QQuickItem* pScene = findItem(popup(), QStringLiteral("tutorialScene_looting"));
    ASSERT_NE(pScene, nullptr);
    // These values feed the texts expected below: the helmet and the 30 gold become part of the
    // bag's one line, and the open corpse and the trade window bring their own texts.
    pScene->setProperty("helmetInBag", true);
    pScene->setProperty("gold", 30);
    pScene->setProperty("corpseOpen", true);
    pScene->setProperty("tradeVisible", true);
    // Goes in with its placeholder unfilled. The list below expects it with 15 filled in, so the
    // scene has to do the filling.
    pScene->setProperty("tooltip", qtTrId("exp_to_levelup_tooltip"));

    QStringList shown;
    // A std::function because the lambda calls itself by name. It appends to the captured list and
    // looks at hidden items too; clear the list before collecting from another item.
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* pItem) {
        // A text item extended in QML has a class name with a suffix after "QQuickText", so only
        // the start is compared. QQuickTextEdit and QQuickTextInput match as well and also have a
        // text property.
        if (QString::fromLatin1(pItem->metaObject()->className()).startsWith(QLatin1String("QQuickText")))
            shown << pItem->property("text").toString();
        for (QQuickItem* pChild : pItem->childItems())
            collect(pChild);
    };
    collect(pScene);
    const QString comma = QStringLiteral(", ");
    // The level text with 1 and 80 filled in reads "Level 1 (80 %)". Runes, helmet and gold are
    // expected as one text joined by commas, not as three.
    for (const QString& expected :
         {qtTrId("tutorial_text_mock_spell_mud_attack"), qtTrId("tutorial_text_mock_spell_magic_patch"),
          qtTrId("tutorial_text_mock_small_health_potion"), qtTrId("tutorial_text_mock_level").arg(1).arg(80),
          qtTrId("exp_to_levelup_tooltip").arg(15),
          qtTrId("tutorial_text_mock_blank_runes") + comma + qtTrId("tutorial_text_mock_brass_helmet") + comma +
              qtTrId("tutorial_text_mock_gold_coins").arg(30),
          qtTrId("tutorial_text_mock_insectoid_eggs"), qtTrId("tutorial_text_mock_trade_offer"), qtTrId("ok")})
        EXPECT_TRUE(shown.contains(expected)) << expected.toStdString() << " in " << shown.join('|').toStdString();
    // qtTrId returns the id itself when it finds no translation, and then both sides of the checks
    // above would still agree. The second half of the pattern catches that. The first half finds a
    // leftover such as %2 but not the percent sign in "80 %)", as no digit follows it.
    EXPECT_EQ(shown.filter(QRegularExpression(QStringLiteral("%\\d|tutorial_"))), QStringList())
        << "an unfilled placeholder or a bare id";
    // Literal English text shows that the catalogue is really loaded. arg(1) fills the lowest
    // placeholder only, so %2 stays.
    EXPECT_EQ(qtTrId("tutorial_text_mock_level").arg(1).toStdString() + "|" + qtTrId("ok").toStdString(),
              "Level 1 (%2 %)|OK");

    const QStringList captions{qtTrId("tutorial_popup_caption_vocations"), qtTrId("tutorial_popup_caption_combat"),
                               qtTrId("tutorial_popup_caption_loot_and_gold")};
    const QStringList numbers{QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III")};
    for (int index = 0; index < 3; ++index) {
        QQuickItem* pCaption = findItem(popup(), QStringLiteral("tutorialPopupPageCaption_%1").arg(index));
        ASSERT_NE(pCaption, nullptr) << index;
        // The list still holds the texts of the scene or of the previous caption. Emptied, it must
        // end up with exactly one entry, for index 0 "I  Vocations" with two spaces.
        shown.clear();
        collect(pCaption);
        EXPECT_EQ(shown, QStringList{numbers[index] + QStringLiteral("  ") + captions[index]}) << index;
    }
    EXPECT_EQ(captions.join('|').toStdString(), "Vocations|Combat|Loot and Gold");
}

// The animated cards play their scenes one after another: on the combat
// page the experience card's scene is reached (the level rises to 2), on
// the loot page the bank's (the gold leaves the bag), without a script error.
TEST_F(TutorialHintDialog, TheCardsOfAPagePlayTheirScenesInTurn)
{
    showHint(2);
    settle();
    ASSERT_NE(popup(), nullptr);
    // Set directly, as the popup's page turning by buttons has its own test.
    popup()->setProperty("currentIndex", 1);
    QQuickItem* pExperience = findItem(popup(), QStringLiteral("tutorialScene_experience"));
    ASSERT_NE(pExperience, nullptr);
    // The scenes play one after another, so the wait also covers the cards before this one. The
    // 60000 ms are only an upper limit: qWaitFor returns as soon as the condition holds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pExperience->property("level").toInt() == 2; }, 60000));
    EXPECT_EQ(pExperience->property("pointsToGo").toInt(), 93);

    popup()->setProperty("currentIndex", 2);
    // Read without processing events in between, so the reset has to happen within the page change
    // itself.
    EXPECT_EQ(pExperience->property("level").toInt(), 1) << "a page change resets every card";
    QQuickItem* pSelling = findItem(popup(), QStringLiteral("tutorialScene_selling"));
    QQuickItem* pBank = findItem(popup(), QStringLiteral("tutorialScene_bank"));
    ASSERT_NE(pBank, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pSelling->property("gold").toInt() == 30; }, 60000))
        << "the helmet is sold for 30 gold";
    // The typed answer is awaited before the gold, so the 0 checked next is read after the player
    // has said yes.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return pBank->property("typedText").toString() ==
                   qtTrId("tutorial_text_loot_chat_bank_player_typed_text_yes");
        },
        60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pBank->property("gold").toInt() == 0; }, 60000));
    key(Qt::Key_Return);
}

} // namespace
} // namespace orvan::gamewindow::test
