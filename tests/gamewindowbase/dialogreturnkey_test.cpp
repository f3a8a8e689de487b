// Return in a dialog after a click inside it: the default button answers
// whatever inner control was clicked last, fields that take Return keep it,
// and dialogs whose keys are their own keep them.
#include "dialogtestfixture.h"

#include "bosstiaryui/creaturepodiumdialogcontroller.h"
#include "config/clientoptions.h"
#include "config/optionpages.h"
#include "game/outfitdialogdata.h"
#include "game/outfitdialogstorage.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/mapgameactions.h"
#include "optionsui/optionsmenudialogcontroller.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "spells/spellinfostorage.h"
#include "storeui/hirelingconfigurationdialogcontroller.h"
#include "support/fakegamesession.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace orvan::gamewindow::test {
namespace {

// Clicks an item where the player would, and waits for the frame.
void clickAt(QQuickItem* pItem, const QPointF& point)
{
    // A failed ASSERT leaves just this helper, not the test that called it; a caller that must
    // stop as well has to wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(pItem, nullptr);
    QQuickWindow* pWindow = pItem->window();
    // The point is given in the item's own coordinates, while mouseClick expects window
    // coordinates, hence the mapping through the scene and the rounding to whole pixels.
    QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier, pItem->mapToScene(point).toPoint());
}

// A combo box's list, open or closed.
QQuickItem* popupOf(QQuickItem* pComboBox)
{
    // The popup of a Qt Quick combo box is a plain QObject and not an item, so it is read as
    // QObject*; the item that holds the rows is its contentItem. Null when there is no popup.
    auto* pPopup = qvariant_cast<QObject*>(pComboBox->property("popup"));
    return pPopup ? qvariant_cast<QQuickItem*>(pPopup->property("contentItem")) : nullptr;
}
bool popupShown(QQuickItem* pComboBox)
{
    auto* pPopup = qvariant_cast<QObject*>(pComboBox->property("popup"));
    return pPopup && pPopup->property("visible").toBool();
}

// Opens a combo box by a click and chooses the row below the current one
// by a click on it, as the player does; the box keeps the keyboard.
void chooseNextInComboBox(QQuickItem* pComboBox)
{
    // The function returns void because the ASSERT macros need that; it reports through test
    // failures and has no result to check.
    ASSERT_NE(pComboBox, nullptr);
    clickItem(pComboBox);
    // The popup may open some time after the click, so the event loop runs until it reports itself
    // visible. The list is fetched after that.
    ASSERT_TRUE(QTest::qWaitFor([pComboBox] { return popupShown(pComboBox); }));
    QQuickItem* pList = popupOf(pComboBox);
    ASSERT_NE(pList, nullptr);
    // Wait until the list has laid out its rows.
    ASSERT_TRUE(QTest::qWaitFor([pList] { return pList->property("count").toInt() > 1 && pList->height() > 0; }));
    // Wraps round at the end: with three rows, row 0 leads to 1 and row 2 leads to (2 + 1) % 3 =
    // 0. The wait above made sure of more than one row, so the result differs from the current row
    // and the modulus is not zero.
    const int next = (pComboBox->property("currentIndex").toInt() + 1) % pList->property("count").toInt();
    QQuickItem* pRow = nullptr;
    // The return value of invokeMethod only tells that the call was made. The list can still give
    // a null item for a row it has not created, so the row is checked separately.
    ASSERT_TRUE(QMetaObject::invokeMethod(pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, pRow), Q_ARG(int, next)));
    ASSERT_NE(pRow, nullptr);
    // The click goes to the middle of the row, worked out from its size, so the row must have a
    // height before the point is computed.
    ASSERT_TRUE(QTest::qWaitFor([pRow] { return pRow->isVisible() && pRow->height() > 0; }));
    clickAt(pRow, QPointF(pRow->width() / 2, pRow->height() / 2));
    // The list has to be closed before the caller sends Return, or the key would go to the open
    // list and not to the dialog.
    ASSERT_TRUE(QTest::qWaitFor([pComboBox] { return !popupShown(pComboBox); }));
    ASSERT_EQ(pComboBox->property("currentIndex").toInt(), next);
    // Without the keyboard on the combo box, a following Return would prove nothing about how that
    // control passes the key on.
    ASSERT_TRUE(pComboBox->hasActiveFocus()) << "the combo box no longer holds the keyboard";
}

// The shared frame over every kind of control a dialog holds.
class DialogFrameReturn : public TDialogTest
{
protected:
    // Builds a fresh frame, so acceptedCount starts at 0 and no focus is left over from an earlier
    // case. The pointer returned is owned by m_pFrame and dangles after the next call, which
    // destroys the frame before it. Returns null when the QML fails to load.
    QQuickItem* createFrame()
    {
        QQmlComponent component(m_pEngine.get());
        component.setData(R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"
OrvanDialogFrame {
    property int acceptedCount: 0
    width: 420
    onAccepted: acceptedCount++
    NoticeButton { objectName: "noticeButton"; label: "Show" }
    NoticeCheckBox { objectName: "noticeCheckBox"; label: "Check" }
    Row {
        spacing: 4
        Button { objectName: "button"; text: "Button" }
        CheckBox { objectName: "checkBox"; text: "Check" }
        RadioButton { objectName: "radioButton"; text: "Radio" }
    }
    Row {
        spacing: 4
        ComboBox { objectName: "comboBox"; model: ["one", "two", "three"] }
        ComboBox { objectName: "editableComboBox"; editable: true; model: ["one", "two"] }
    }
    Row {
        spacing: 4
        Slider { objectName: "slider"; width: 120 }
        SpinBox { objectName: "spinBox" }
    }
    TextField { objectName: "textField"; width: 200 }
    TextArea { objectName: "textArea"; width: 200; height: 60 }
    // A step of the dialog that is left while its text area has the keyboard.
    Item {
        objectName: "step"
        width: 200
        height: 40
        TextArea { objectName: "stepTextArea"; anchors.fill: parent }
    }
    dialogButtons: [ NoticeButton { objectName: "okButton"; label: "OK"; highlighted: true } ]
}
)",
                          QUrl(QStringLiteral("qrc:/returnkeytest/Frame.qml")));
        auto* pFrame = qobject_cast<QQuickItem*>(component.create());
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // macros. The caller has to check for null.
        EXPECT_NE(pFrame, nullptr) << component.errorString().toStdString();
        m_pFrame.reset(pFrame);
        if (pFrame) {
            // This sets the visual parent and gives no ownership, so m_pFrame stays the owner. It
            // has to come before takeFocus, since an item outside a window cannot get the active
            // focus.
            pFrame->setParentItem(root());
            // As a dialog controller shows it.
            QMetaObject::invokeMethod(pFrame, "takeFocus");
        }
        return pFrame;
    }
    void TearDown() override
    {
        // The frame goes before the base fixture is torn down. Left to the member's destructor, it
        // would outlive everything that TearDown releases.
        m_pFrame.reset();
        TDialogTest::TearDown();
    }
    std::unique_ptr<QQuickItem> m_pFrame;
};

// Each row of the table gets its own frame, uses one control as a player would, then sends a
// single Return and compares how often the frame was accepted. The open list of a combo box needs
// two Returns and is played through after the table.
TEST_F(DialogFrameReturn, ReturnPressesTheDefaultButtonAfterAClickOnAnyControlButAFieldThatTakesIt)
{
    struct TCase
    {
        const char* name;
        const char* item;
        std::function<void(QQuickItem*)> use;
        // Whether Return then reaches the default button.
        bool accepts;
    };
    const auto click = [](QQuickItem* pItem) { clickItem(pItem); };
    const TCase cases[] = {
        {"a client button", "noticeButton", click, true},
        {"a client check box", "noticeCheckBox", click, true},
        {"a push button that took the keyboard", "button", click, true},
        {"a check box", "checkBox", click, true},
        {"a radio button", "radioButton", click, true},
        {"a combo box after a choice", "comboBox", chooseNextInComboBox, true},
        {"a slider", "slider", click, true},
        {"a spin box", "spinBox", click, true},
        {"a one-line text field", "textField", click, true},
        {"a text area whose step was left", "stepTextArea",
         [](QQuickItem* pItem) {
             clickItem(pItem);
             // Checked before the step is hidden, so that the case really starts with the keyboard
             // in the text area.
             ASSERT_TRUE(pItem->hasActiveFocus());
             // Hides the parent and not the text area itself, as when a whole step of a dialog is
             // left; the area becomes invisible through its parent.
             pItem->parentItem()->setVisible(false);
         },
         true},
        // These take Return themselves.
        {"a text area starts a new line", "textArea", click, false},
        {"an editable combo box keeps its text", "editableComboBox", click, false},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QQuickItem* pFrame = createFrame();
        ASSERT_NE(pFrame, nullptr);
        QQuickItem* pItem = findItem(pFrame, QString::fromLatin1(testCase.item));
        ASSERT_NE(pItem, nullptr);
        // The use functions contain ASSERTs that leave only themselves. This turns such a failure
        // into the end of the test, so no Return is sent to a control that was never used.
        ASSERT_NO_FATAL_FAILURE(testCase.use(pItem));
        QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        // Compares the exact count, so a Return that accepts the dialog twice fails just like one
        // that does not accept it.
        EXPECT_EQ(pFrame->property("acceptedCount").toInt(), testCase.accepts ? 1 : 0);
        // A count of 0 would also result if the key were lost. The single line break shows that
        // the area received it, once.
        if (QString::fromLatin1(testCase.item) == QLatin1String("textArea"))
            EXPECT_EQ(QQmlProperty::read(pItem, "text").toString(), QStringLiteral("\n"));
        // The other way round: the frame was accepted, and the empty text shows that the same key
        // did not also start a line in the hidden area.
        if (QString::fromLatin1(testCase.item) == QLatin1String("stepTextArea"))
            EXPECT_EQ(QQmlProperty::read(pItem, "text").toString(), QString()) << "the hidden area took Return";
    }
    // Return in an open list chooses the row; only the next one accepts.
    QQuickItem* pFrame = createFrame();
    QQuickItem* pComboBox = findItem(pFrame, QStringLiteral("comboBox"));
    clickItem(pComboBox);
    ASSERT_TRUE(QTest::qWaitFor([pComboBox] { return popupShown(pComboBox); }));
    // The box starts on row 0, so Down moves to row 1 and the first Return takes it: the index
    // becomes 1 and acceptedCount stays 0. The second Return, sent once the list is closed, raises
    // it to 1.
    QTest::keyClick(m_pWindow.get(), Qt::Key_Down);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([pComboBox] { return !popupShown(pComboBox); }));
    EXPECT_EQ(pComboBox->property("currentIndex").toInt(), 1);
    EXPECT_EQ(pFrame->property("acceptedCount").toInt(), 0);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    EXPECT_EQ(pFrame->property("acceptedCount").toInt(), 1);
    EXPECT_TRUE(noQmlWarnings());
}

// The client's dialogs with inner buttons: a click inside, then Return.
class DialogReturnKey : public TDialogTest
{
protected:
    // Options live in a temporary directory of this test, so nothing carries over from one test to
    // the next. The cases within one test share them, and a change made by one case is seen by the
    // later ones.
    void SetUp() override
    {
        TDialogTest::SetUp();
        // A fatal failure here makes the test body be skipped, while TearDown still runs; its
        // resets are harmless on pointers that are still null.
        ASSERT_TRUE(m_Base.isValid());
        m_pHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pOptions = std::make_shared<orvan::config::TClientOptions>(m_pHelper);
        // openPodium stores its data in this object, so it must be on the session before that
        // call.
        m_pSession->outfitDialogStorage = std::make_shared<game::TOutfitDialogStorage>();
    }
    void TearDown() override
    {
        m_pOptionsDialog.reset();
        m_pPodium.reset();
        m_pHireling.reset();
        m_pMessage.reset();
        // Objects given to deleteLater wait for an event loop, and none is running here. Sending
        // their deletions now removes them before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TDialogTest::TearDown();
    }
    // The request number picks the page: the cases use 2 for the button bar and 0 for the basic
    // page. The reference holds until the next call or TearDown, since the controller belongs to
    // m_pOptionsDialog.
    TOptionsMenuDialogController& openOptions(qint32 request)
    {
        TOptionsMenuDialogController::TServices services;
        services.pClientOptions = m_pOptions;
        services.pFileSystemHelper = m_pHelper;
        services.pEventFilterManager = m_pEventFilterManager;
        services.soundEngineFlag = [] { return true; };
        // A raw pointer to a fixture member: m_Spells has to outlive the dialog, which holds
        // because TearDown resets the dialog first.
        services.pSpellInfoStorage = &m_Spells;
        m_pOptionsDialog = std::make_unique<TOptionsMenuDialogController>(std::move(services), m_pEngine.get(), root());
        m_pOptionsDialog->handleGameAction(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(request));
        return *m_pOptionsDialog;
    }
    // Looked up anew on each call, because a Loader replaces its item when it loads another page.
    // Null while nothing is loaded.
    QQuickItem* optionsPage() const
    {
        auto* pLoader = findItem(m_pOptionsDialog->dialogItem(), QStringLiteral("pageLoader"));
        return pLoader ? qvariant_cast<QQuickItem*>(pLoader->property("item")) : nullptr;
    }
    QQuickItem* waitForPageItem(const QString& name) const
    {
        // The result of the wait is dropped on purpose: the lookup below repeats the search and
        // gives null if the item did not appear in time.
        static_cast<void>(QTest::qWaitFor([&] { return optionsPage() && findItem(optionsPage(), name); }));
        return optionsPage() ? findItem(optionsPage(), name) : nullptr;
    }
    TConfigureCreaturePodiumDialogController& openPodium()
    {
        m_pPodium =
            std::make_unique<TConfigureCreaturePodiumDialogController>(nullptr, nullptr, m_pEngine.get(), root());
        // The slot writes to m_Published, which is declared after m_pPodium and so destroyed
        // before it. Resetting the controller in TearDown keeps a late signal from reaching a dead
        // vector.
        QObject::connect(m_pPodium.get(), &TConfigureCreaturePodiumDialogController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
        m_pPodium->setGameSession(m_pSession);
        auto pData = std::make_shared<game::TConfigureCreaturePodiumData>();
        game::TOutfitRecord outfit;
        outfit.m_LookType = 300;
        pData->m_Creatures = {{QStringLiteral("Zealot Skin"), 1234, outfit}};
        pData->m_PodiumOutfit = outfit;
        // The same ID as the single creature in the list above, so the podium starts with a
        // creature that the list contains.
        pData->m_PodiumRaceID = 1234;
        pData->m_ShowOutfit = true;
        pData->m_ShowSocket = true;
        pData->m_ShowOffSocketPosition = worldmap::TWorldMapCoordinate(100, 200, 7);
        pData->m_ShowOffSocketTypeID = 150;
        // The starting point of the podium case: one click on the turn button is to take the
        // direction from 1 to 2, and the check looks for that 2. Another start value needs another
        // expected one.
        pData->m_ShowOffLookDirection = 1;
        m_pSession->outfitDialogStorage->setPodiumDialogData(pData);
        m_pPodium->onShowConfigureCreaturePodiumDialog();
        return *m_pPodium;
    }

    // Members are destroyed in reverse order, so the directory declared first is removed after the
    // helper and the options that work in it.
    QTemporaryDir m_Base;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pHelper;
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions;
    game::TSpellInfoStorage m_Spells;
    std::shared_ptr<testsupport::TFakeGameSession> m_pSession = std::make_shared<testsupport::TFakeGameSession>();
    std::unique_ptr<TOptionsMenuDialogController> m_pOptionsDialog;
    std::unique_ptr<TConfigureCreaturePodiumDialogController> m_pPodium;
    std::unique_ptr<TMessageDialogController> m_pMessage;
    std::unique_ptr<THirelingConfigurationDialogController> m_pHireling;
    std::vector<QString> m_Hirelings;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

// For each dialog the check runs twice: it must be false after the click and true after Return.
// That shows the key caused the action, not the click.
TEST_F(DialogReturnKey, AfterAClickInsideReturnPressesTheDefaultButton)
{
    using orvan::config::TButtonBarQMLOptionsPage;
    struct TCase
    {
        const char* name;
        // Opens the dialog, clicks inside and returns it.
        std::function<TDialogControllerBase*()> openAndClick;
        // Whether the default button's action happened.
        std::function<bool()> defaultActionDone;
    };
    const QString prey = TButtonBarQMLOptionsPage::buttonName(10);
    // Reads the options again on each call and returns a copy, so the checks see the current list
    // and not the one from the start of the test.
    const auto enabledButtons = [this] { return m_pOptions->getControlButtonsOptions().enabledButtons; };
    const auto hasButton = [](const std::vector<qint32>& buttons, qint32 button) {
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
    };
    // Button 10 must start hidden, or finding it enabled later would say nothing about the dialog.
    ASSERT_FALSE(hasButton(enabledButtons(), 10));
    // Taken before any dialog opens. The case only asks that the scheme has changed, so it does
    // not depend on which row was the current one.
    const qint32 schemeBefore = m_pOptions->getControlScheme();
    const TCase cases[] = {
        {"options, button bar: a hidden button shown by its button",
         [&]() -> TDialogControllerBase* {
             auto& dialog = openOptions(2);
             QQuickItem* pHidden = waitForPageItem(QStringLiteral("disabledButtons"));
             // The rows carry their index in their object name: a button found at index 3 is the
             // item "row3". If the name is not in the list, the index is -1 and no such row is
             // looked for by a valid number.
             const int row = pHidden ? pHidden->property("model").toStringList().indexOf(prey) : -1;
             clickItem(findItem(pHidden, QStringLiteral("row%1").arg(row)));
             clickItem(waitForPageItem(QStringLiteral("showButton")));
             return &dialog;
         },
         [&] { return hasButton(enabledButtons(), 10); }},
        {"options, basic page: a choice in a combo box",
         [&]() -> TDialogControllerBase* {
             auto& dialog = openOptions(0);
             QQuickItem* pRow = waitForPageItem(QStringLiteral("option_controlSchemeIndex"));
             // The combo box is taken by its place as the last child of the option's row, so
             // adding an item behind it in the QML breaks this lookup. A missing row gives null,
             // which chooseNextInComboBox reports.
             QQuickItem* pComboBox = pRow ? pRow->childItems().last() : nullptr;
             chooseNextInComboBox(pComboBox);
             return &dialog;
         },
         [&] { return m_pOptions->getControlScheme() != schemeBefore; }},
        {"creature podium: the figure turned by its button",
         [&]() -> TDialogControllerBase* {
             auto& dialog = openPodium();
             clickItem(findItem(dialog.dialogItem(), QStringLiteral("turnButton")));
             return &dialog;
         },
         [&] {
             // The check can run before anything was published, and back() on an empty vector is
             // undefined, hence the test for empty. An action of another type casts to null and
             // counts as not done.
             const auto* pAction =
                 m_Published.empty()
                     ? nullptr
                     : dynamic_cast<const input::TGameActionSetCreaturePodiumConfiguration*>(m_Published.back().get());
             return pAction && pAction->getValueE1() == 2;
         }},
        {"hireling: the sex chosen in its combo box after the name",
         [&]() -> TDialogControllerBase* {
             m_pHireling = std::make_unique<THirelingConfigurationDialogController>(m_pEngine.get(), root());
             QObject::connect(m_pHireling.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone,
                              [this](store::TOfferID, const QString& name, int sex) {
                                  m_Hirelings.push_back(QStringLiteral("%1 %2").arg(name).arg(sex));
                              });
             m_pHireling->showDialog(401);
             QQuickItem* pPage = m_pHireling->dialogItem();
             // The name is written straight to the property, without a click, and the combo box is
             // used last, so the keyboard is there when Return comes.
             QQmlProperty::write(findItem(pPage, QStringLiteral("hirelingName")), QStringLiteral("text"),
                                 QStringLiteral("Tom"));
             chooseNextInComboBox(findItem(pPage, QStringLiteral("hirelingSex")));
             return m_pHireling.get();
         },
         [&] { return m_Hirelings == std::vector<QString>{QStringLiteral("Tom 2")}; }},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TDialogControllerBase* pDialog = testCase.openAndClick();
        // The pointer stays valid through the waits below, because the fixture's members own the
        // controllers until TearDown.
        ASSERT_NE(pDialog, nullptr);
        ASSERT_TRUE(pDialog->isShown());
        ASSERT_FALSE(testCase.defaultActionDone());
        QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
        // The action and the closing may come after the key event returns, so each gets up to two
        // seconds of running event loop.
        EXPECT_TRUE(QTest::qWaitFor(testCase.defaultActionDone, 2000));
        EXPECT_TRUE(QTest::qWaitFor([pDialog] { return !pDialog->isShown(); }, 2000))
            << "the default button closes the dialog";
    }
    EXPECT_TRUE(noQmlWarnings());
}

// A message dialog's keys are its buttons' own: with the exit question's
// buttons, Return after a click on the check box still logs out, and E exits.
TEST_F(DialogReturnKey, AMessageDialogKeepsItsButtonsKeysAfterAClickInside)
{
    struct TCase
    {
        const char* name;
        Qt::Key key;
        TMessageDialogButton::EMessageDialogButtonIdentifier answer;
    };
    // Registered before the spy is made, since QSignalSpy stores the arguments as QVariant and
    // needs to know the enum's type for that.
    qRegisterMetaType<TMessageDialogButton::EMessageDialogButtonIdentifier>();
    // Return and the keypad's Enter are different keys in Qt, so each has its own row although
    // both belong to the Logout button.
    const TCase cases[] = {
        {"Return logs out", Qt::Key_Return, TMessageDialogButton::USER_DEFINED},
        {"Enter logs out", Qt::Key_Enter, TMessageDialogButton::USER_DEFINED},
        {"E exits", Qt::Key_E, TMessageDialogButton::OK},
        {"Escape cancels", Qt::Key_Escape, TMessageDialogButton::CANCEL},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // An answer closes the dialog, so each key gets a new one, with its check box not yet
        // clicked.
        m_pMessage = std::make_unique<TMessageDialogController>(m_pEngine.get(), root());
        m_pMessage->setCloseOnClick(true);
        // Attached before the message is shown, so no answer can be missed.
        QSignalSpy answered(m_pMessage.get(), &TMessageDialogController::buttonClicked);
        m_pMessage->showMessage(
            QStringLiteral("Warning"), QStringLiteral("Exit or log out?"),
            {TMessageDialogButton(TMessageDialogButton::OK, QStringLiteral("Exit"), QKeySequence(Qt::Key_E)),
             TMessageDialogButton(TMessageDialogButton::USER_DEFINED, QStringLiteral("Logout"),
                                  TMessageDialogButton::returnAndEnterKeys),
             TMessageDialogButton(TMessageDialogButton::CANCEL, QStringLiteral("Cancel"),
                                  TMessageDialogButton::escapeKey)});
        ASSERT_NE(m_pMessage->dialogItem(), nullptr);
        m_pMessage->dialogItem()->setProperty("checkBoxText", QStringLiteral("Do not ask again"));
        clickItem(findItem(m_pMessage->dialogItem(), QStringLiteral("checkBox")));
        QTest::keyClick(m_pWindow.get(), testCase.key);
        // Exactly one answer, and fatal otherwise: the lines below read the first entry, which
        // must exist.
        ASSERT_EQ(answered.count(), 1);
        // The signal carries the button's identifier first and the state of the check box second.
        EXPECT_EQ(answered.at(0).at(0).value<TMessageDialogButton::EMessageDialogButtonIdentifier>(), testCase.answer);
        EXPECT_TRUE(answered.at(0).at(1).toBool()) << "the click on the check box counts";
        EXPECT_FALSE(m_pMessage->isShown());
    }
}

} // namespace
} // namespace orvan::gamewindow::test
