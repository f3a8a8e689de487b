// The message dialog on its real page: keys and clicks reach the buttons as
// the ready-made lists say, a slot that replaces the buttons ends the key
// walk, and only web links leave the client.
#include "dialogtestfixture.h"

#include "gamewindowbase/dialogstackcontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"

#include <QDesktopServices>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace orvan::gamewindow::test {
namespace {

using TButton = TMessageDialogButton;
using TButtons = std::vector<TMessageDialogButton>;

// Gives each test one dialog controller on the base fixture's engine and root item. Tests that
// need a second controller build it locally on the same pair, so both share one window and one
// dialog stack.
class MessageDialog : public TDialogTest
{
protected:
    void SetUp() override
    {
        // The engine and root() handed to the dialog come from the base fixture, so its set-up has
        // to run first.
        TDialogTest::SetUp();
        m_pDialog = std::make_unique<TMessageDialogController>(m_pEngine.get(), root());
    }
    void TearDown() override
    {
        // The dialog was given a raw engine pointer, so it goes before the base fixture takes its
        // own members down.
        m_pDialog.reset();
        TDialogTest::TearDown();
    }

    // Searches from the current dialog item at every call, so tests need not keep pointers across
    // a showMessage() that replaces buttons. A null result means that no such item exists, which
    // the button tests rely on.
    QQuickItem* item(const QString& objectName) const { return findItem(m_pDialog->dialogItem(), objectName); }

    std::unique_ptr<TMessageDialogController> m_pDialog;
};

// Records what a key reported.
struct TReport
{
    // Kept in the order of arrival, so comparisons also check which button fired first.
    std::vector<int> clicked;
    int accepted = 0;
    int discarded = 0;
};

// Hooks the three click signals up to the report. The report is captured by reference, so no
// button may fire once it has gone out of scope. The dialog is its own context object, so the
// connections end with it.
void record(TMessageDialogController& dialog, TReport& report)
{
    // The bool is dropped here; the check box test reads the state from acceptClicked instead.
    QObject::connect(&dialog, &TMessageDialogController::buttonClicked, &dialog,
                     [&report](TButton::EMessageDialogButtonIdentifier id, bool) { report.clicked.push_back(id); });
    QObject::connect(&dialog, &TMessageDialogController::acceptClicked, &dialog, [&report] { ++report.accepted; });
    QObject::connect(&dialog, &TMessageDialogController::discardClicked, &dialog, [&report] { ++report.discarded; });
}

TEST_F(MessageDialog, KeysPressTheButtonsOfTheReadyMadeLists)
{
    // "Edit" is bound to the bare E key, while "Plain" has 0 in place of keys. Return therefore
    // presses nothing in the last row, although that button's identifier is OK.
    const TButtons userDefined{
        TButton(TButton::USER_DEFINED, QStringLiteral("Edit"), QKeySequence(QStringLiteral("E"))),
        TButton(TButton::OK, QStringLiteral("Plain"), 0)};
    // One row: the buttons shown and the key sent, then what the report must hold afterwards.
    struct TCase
    {
        const char* name;
        TButtons buttons;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> clicked;
        int accepted;
        int discarded;
    };
    // The accepted and discarded counts follow the reported identifier, not the key. Esc on the OK
    // list reports OK and counts as accepted, and Return on the list reporting cancel counts as
    // discarded. USER_DEFINED raises neither count. Shift does not stop Enter, but Ctrl stops a
    // button bound to plain E.
    const std::vector<TCase> cases{
        {"ok/cancel Return", TButton::okCancelButtons(), Qt::Key_Return, Qt::NoModifier, {TButton::OK}, 1, 0},
        {"ok/cancel Enter with Shift",
         TButton::okCancelButtons(),
         Qt::Key_Enter,
         Qt::ShiftModifier,
         {TButton::OK},
         1,
         0},
        {"ok/cancel Esc", TButton::okCancelButtons(), Qt::Key_Escape, Qt::NoModifier, {TButton::CANCEL}, 0, 1},
        {"ok Esc reports OK", TButton::okButtons(), Qt::Key_Escape, Qt::NoModifier, {TButton::OK}, 1, 0},
        {"ok reporting cancel",
         TButton::okButtonsReportingCancel(),
         Qt::Key_Return,
         Qt::NoModifier,
         {TButton::CANCEL},
         0,
         1},
        {"yes/no Return", TButton::yesNoButtons(), Qt::Key_Return, Qt::NoModifier, {TButton::YES}, 1, 0},
        {"yes/no Esc", TButton::yesNoButtons(), Qt::Key_Escape, Qt::NoModifier, {TButton::NO}, 0, 1},
        {"cancel Return", TButton::cancelButtons(), Qt::Key_Return, Qt::NoModifier, {TButton::CANCEL}, 0, 1},
        {"unbound letter", TButton::okCancelButtons(), Qt::Key_X, Qt::NoModifier, {}, 0, 0},
        {"bound letter", userDefined, Qt::Key_E, Qt::NoModifier, {TButton::USER_DEFINED}, 0, 0},
        {"bound letter with Ctrl", userDefined, Qt::Key_E, Qt::ControlModifier, {}, 0, 0},
        {"a button without keys", userDefined, Qt::Key_Return, Qt::NoModifier, {}, 0, 0},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A fresh dialog and report for each row, so neither counts nor buttons carry over to the
        // next one.
        TMessageDialogController dialog(m_pEngine.get(), root());
        TReport report;
        record(dialog, report);
        dialog.showMessage(QStringLiteral("Caption"), QStringLiteral("Message"), testCase.buttons);
        // The key is sent to the window, which hands it to the item with focus. Sent any earlier,
        // it would miss the dialog.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.dialogItem()->hasActiveFocus(); }));
        QTest::keyClick(m_pWindow.get(), static_cast<Qt::Key>(testCase.key), testCase.modifiers);
        EXPECT_EQ(report.clicked, testCase.clicked);
        EXPECT_EQ(report.accepted, testCase.accepted);
        EXPECT_EQ(report.discarded, testCase.discarded);
        EXPECT_TRUE(dialog.isShown()) << "without close-on-click the owner closes it";
    }
}

TEST_F(MessageDialog, AClickReportsItsButtonAndClosesWhenAsked)
{
    TReport report;
    record(*m_pDialog, report);
    QSignalSpy closed(m_pDialog.get(), &TDialogControllerBase::dialogClosed);
    // The key test leaves this off and finds the dialog still shown after a press; here the same
    // kind of report must also close it.
    m_pDialog->setCloseOnClick(true);
    m_pDialog->showMessage(QStringLiteral("Caption"), QStringLiteral("Message"), TButton::okCancelButtons());
    // The button items may appear only after events have been processed, so the test polls for
    // them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("button_1")) != nullptr; }));

    // Buttons are named by their position in the list, counted from zero: in OK/Cancel, button_0
    // is OK and button_1 is Cancel.
    clickItem(item(QStringLiteral("button_1")));
    EXPECT_EQ(report.clicked, std::vector<int>{TButton::CANCEL});
    EXPECT_EQ(report.discarded, 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(m_pDialog->isShown());
    // A closed dialog has no item, so nothing on the page can be looked up from here on.
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
}

TEST_F(MessageDialog, ShowingAgainReplacesTheContentAndStaysOnTop)
{
    // A second dialog that gets between the two messages. The stack goes from [message] to
    // [message, other] and then to [other, message], so a size of 2 shows that the second
    // showMessage() moved the entry instead of adding another.
    TStubDialog other(m_pEngine.get(), root());
    other.createQmlObject();
    m_pDialog->showMessage(QStringLiteral("First"), QStringLiteral("one"), TButton::okCancelButtons());
    other.show();
    m_pDialog->showMessage(QStringLiteral("Second"), QStringLiteral("two"), TButton::okButtons());

    EXPECT_EQ(m_pDialogStack->dialogs().back(), m_pDialog.get());
    EXPECT_EQ(m_pDialogStack->dialogs().size(), 2U);
    EXPECT_EQ(item(QStringLiteral("caption"))->property("text").toString(), QStringLiteral("Second"));
    EXPECT_EQ(item(QStringLiteral("message"))->property("text").toString(), QStringLiteral("two"));
    ASSERT_EQ(m_pDialog->buttons().size(), 1U);
    // The list shrinks from two buttons to one. The old second item may last until events have
    // run, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("button_1")) == nullptr; }));
    EXPECT_NE(item(QStringLiteral("button_0")), nullptr);
}

TEST_F(MessageDialog, TheCheckBoxStateTravelsWithTheClick)
{
    // Creates the page item without showing it, because the check box properties can only be set
    // on an existing item. The test counts on showMessage() keeping that item and its check box.
    m_pDialog->createQmlObject();
    m_pDialog->dialogItem()->setProperty("checkBoxText", QStringLiteral("Do not ask again"));
    m_pDialog->dialogItem()->setProperty("checkBoxIsChecked", false);
    m_pDialog->showMessage(QStringLiteral("Caption"), QStringLiteral("Message"), TButton::okButtons());
    QSignalSpy accepted(m_pDialog.get(), &TMessageDialogController::acceptClicked);

    EXPECT_FALSE(m_pDialog->isCheckBoxChecked());
    clickItem(item(QStringLiteral("checkBox")));
    EXPECT_TRUE(m_pDialog->isCheckBoxChecked());
    clickItem(item(QStringLiteral("button_0")));
    ASSERT_EQ(accepted.count(), 1);
    // The first index picks the emission, the second its argument, which is the state of the box
    // at the moment of the click.
    EXPECT_TRUE(accepted.at(0).at(0).toBool());

    // The box was checked until now, so the false that follows shows that the state does not
    // outlive the item.
    m_pDialog->close();
    EXPECT_FALSE(m_pDialog->isCheckBoxChecked()) << "no item, no check";
}

TEST_F(MessageDialog, WidthGrowsWithTheLongestLineWithinItsBounds)
{
    m_pDialog->showMessage(QStringLiteral("C"), QStringLiteral("x"), TButton::okButtons());
    // One letter needs far less than the lower bound, so the width stops at 300.
    EXPECT_EQ(m_pDialog->dialogItem()->width(), 300);
    m_pDialog->showMessage(QStringLiteral("C"), QString(400, QLatin1Char('m')), TButton::okButtons());
    // The 400 letters would need more than the upper bound. 600 is three quarters of 800.
    EXPECT_EQ(m_pDialog->dialogItem()->width(), 600) << "three quarters of the minimum window width";
    m_pDialog->showMessage(QStringLiteral("C"), QStringLiteral("a medium line of text that is wider than the least"),
                           TButton::okButtons());
    // The same dialog was 600 wide a moment ago, so the width must shrink again with a shorter
    // text, not only grow.
    EXPECT_GT(m_pDialog->dialogItem()->width(), 300);
    EXPECT_LT(m_pDialog->dialogItem()->width(), 600);
}

TEST_F(MessageDialog, AnIdentifierThatIsNoNumberCountsAsOk)
{
    TReport report;
    record(*m_pDialog, report);
    // Calls the slot directly, with no message shown. Text that does not convert is reported as OK
    // and so raises the accepted count; the USER_DEFINED that follows passes through unchanged and
    // raises neither count.
    m_pDialog->onDialogButtonClicked(QStringLiteral("not a number"), false);
    m_pDialog->onDialogButtonClicked(TButton::USER_DEFINED, false);
    EXPECT_EQ(report.clicked, (std::vector<int>{TButton::OK, TButton::USER_DEFINED}));
    EXPECT_EQ(report.accepted, 1);
    EXPECT_EQ(report.discarded, 0);
}

TEST_F(MessageDialog, TheKeyWalkEndsWhenAFiredSlotReplacesTheButtons)
{
    // Two buttons that both carry Return: the first one's owner shows a new
    // message, which deletes the buttons under the walk.
    const TButtons buttons{TButton(TButton::YES, QStringLiteral("Yes"), TButton::returnAndEnterKeys),
                           TButton(TButton::NO, QStringLiteral("No"), TButton::returnAndEnterKeys)};
    std::vector<int> clicked;
    // Sender and receiver live in one thread, so the slot runs inside the emission, while the key
    // walk is still at its first button.
    QObject::connect(m_pDialog.get(), &TMessageDialogController::buttonClicked, m_pDialog.get(),
                     [&](TButton::EMessageDialogButtonIdentifier id, bool) {
                         clicked.push_back(id);
                         m_pDialog->showMessage(QStringLiteral("Next"), QStringLiteral("question"),
                                                TButton::okButtons());
                     });
    m_pDialog->showMessage(QStringLiteral("Caption"), QStringLiteral("Message"), buttons);
    // Calling the slot needs no keyboard focus. YES fires and its slot swaps the list, so the walk
    // must stop there. Going on would touch deleted buttons or hand the same key press to the new
    // OK button, and either would add a second entry to clicked.
    m_pDialog->onDialogReturnKeyPressed();
    EXPECT_EQ(clicked, std::vector<int>{TButton::YES});

    // Without a replacement every matching key fires.
    TMessageDialogController plain(m_pEngine.get(), root());
    TReport report;
    record(plain, report);
    plain.showMessage(QStringLiteral("Caption"), QStringLiteral("Message"), buttons);
    plain.onDialogReturnKeyPressed();
    EXPECT_EQ(report.clicked, (std::vector<int>{TButton::YES, TButton::NO}));
}

// Receives the addresses that would otherwise go to the system. QDesktopServices calls its handler
// through the meta-object system, which is why this is a QObject with a slot and the file includes
// its own moc output.
class TUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The handlers are registered with this name as a string, so a rename here is not caught by
    // the compiler.
    void open(const QUrl& url) { opened << url; }
};

TEST_F(MessageDialog, OnlyWebLinksOpen)
{
    TUrlRecorder recorder;
    // The unwanted schemes get a handler too. If the controller let one through, it would show up
    // in the record instead of starting a program on the test machine.
    for (const char* scheme : {"http", "https", "file", "ftp", "javascript", "mailto", "data"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");

    for (const char* link :
         {"http://example.org/a", "HTTPS://example.org/b", "file:///etc/passwd", "ftp://example.org/c",
          "javascript:alert(1)", "mailto:someone@example.org", "data:text/plain,hi", "no scheme at all"})
        m_pDialog->onDialogLinkActivated(QString::fromLatin1(link));

    // Handlers are registered for the whole process and point at the local recorder, so they must
    // be removed before it goes out of scope.
    for (const char* scheme : {"http", "https", "file", "ftp", "javascript", "mailto", "data"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // QUrl turns schemes into lower case, so the HTTPS link compares equal to its parsed form. The
    // list also fixes the order of opening.
    EXPECT_EQ(recorder.opened, (QList<QUrl>{QUrl(QStringLiteral("http://example.org/a")),
                                            QUrl(QStringLiteral("HTTPS://example.org/b"))}));
}

TEST_F(MessageDialog, ALinkClickedInARichMessageReachesTheController)
{
    TUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // In rich text the anchor tag becomes a link that can be clicked.
    m_pDialog->setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);
    m_pDialog->showMessage(QStringLiteral("Caption"),
                           QStringLiteral("<a href=\"https://example.org/x\">XXXXXXXXXXXXXXXXXXXX</a>"),
                           TButton::okButtons());
    QQuickItem* pMessage = item(QStringLiteral("message"));
    ASSERT_NE(pMessage, nullptr);
    // The point lies 10 pixels in from the left edge at half height, and the long link text is
    // there so that it falls on the link. The mouse event takes window coordinates, hence the
    // mapping.
    const QPointF link = pMessage->mapToScene(QPointF(10, pMessage->height() / 2));
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, link.toPoint());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/x"))});
}

TEST_F(MessageDialog, TheTextFormatPropertyEmitsOnlyOnChangeUnlikeItsSetter)
{
    QSignalSpy changed(m_pDialog.get(), &TMessageDialogController::messageDialogTextFormatChanged);
    // A new controller already holds PLAIN_TEXT, so writing it through the property changes
    // nothing and stays silent.
    m_pDialog->setProperty("messageDialogTextFormat", TMessageDialogController::PLAIN_TEXT);
    EXPECT_EQ(changed.count(), 0);
    m_pDialog->setProperty("messageDialogTextFormat", TMessageDialogController::MARKDOWN_TEXT);
    EXPECT_EQ(changed.count(), 1);
    // The direct setter emits even for the value already held, so whoever listens to the signal
    // must cope with repeats.
    m_pDialog->setMessageDialogTextFormat(TMessageDialogController::MARKDOWN_TEXT);
    EXPECT_EQ(changed.count(), 2);
    // The value of a controller that was never given a purpose.
    EXPECT_EQ(m_pDialog->purpose(), -1);
}

TEST_F(MessageDialog, TheDarkenedShieldShowsInTheWindow)
{
    // White gives the pixel a grey of 255 before the shield is drawn. Half of that is 127.5, hence
    // the expected 128, and the limit of 200 in the wait lies between the two.
    m_pWindow->setColor(Qt::white);
    m_pDialog->showMessage(QStringLiteral("Caption"), QStringLiteral("Message"), TButton::okButtons());
    m_pDialog->setMouseShieldVisible(true);
    QImage image;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // A grab can come back null, so that is checked before a pixel is read. The last grab is
        // kept for the comparison after the wait.
        image = m_pWindow->grabWindow();
        return !image.isNull() && qGray(image.pixel(5, 5)) < 200;
    }));
    // Black at half opacity over white, away from the dialog.
    EXPECT_NEAR(qGray(image.pixel(5, 5)), 128, 8);
}

} // namespace
} // namespace orvan::gamewindow::test

#include "messagedialog_test.moc"
