// The edit-text dialog on its real page: what a book, letter, list or guild
// message shows, its limits, and what confirming sends in each mode.
#include "dialogsession.h"
#include "dialogtestfixture.h"

#include "appearances/appearancetype.h"
#include "dialogs/edittextcontroller.h"
#include "input/socialgameactions.h"
#include "instances/appearanceinstance.h"
#include "instances/objectappearanceinstances.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "support/appearancetypebuilder.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <vector>

namespace orvan::gamewindow::test {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using appearances::EAppearanceKind;

// Bit values, so that one int can carry several: Writable | Reportable is 5. object() tests each
// bit on its own, and 0 builds a plain object that can be neither written nor reported.
enum ETypeFlags {
    Writable = 1,
    WriteOnce = 2,
    Reportable = 4,
};

class EditTextDialog : public TDialogTest
{
protected:
    // The base set-up runs first, since the controller is built on the fixture's engine and root
    // item.
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pSession = std::make_shared<TDialogSession>();
        // The send signals of the session's own handler are copied into vectors, so a test can
        // still read what a confirm sent after the dialog has closed.
        const auto pHandler = m_pSession->editTextProtocolMessageHandler;
        QObject::connect(pHandler.get(), &orvan::game::TEditTextProtocolMessageHandler::sendEditText,
                         [this](const pp::GameclientMessageEditText& m) { m_Texts.push_back(m); });
        QObject::connect(pHandler.get(), &orvan::game::TEditTextProtocolMessageHandler::sendEditList,
                         [this](const pp::GameclientMessageEditList& m) { m_Lists.push_back(m); });
        QObject::connect(pHandler.get(), &orvan::game::TEditTextProtocolMessageHandler::sendEditGuildMessage,
                         [this](const pp::GameclientMessageEditGuildMessage& m) { m_GuildMessages.push_back(m); });
        // The session is set only after the recorders are connected, so nothing the dialog sends
        // through this handler can be missed.
        m_pDialog = std::make_unique<TEditTextController>(m_pEngine.get(), root());
        m_pDialog->setGameSession(m_pSession);
        // The special IDs are shared by the whole process. They are saved here and put back in
        // TearDown(), or the 3505 set by one test would reach the tests after it.
        m_SavedSpecialIDs = appearances::specialMeaningAppearanceIDs();
    }
    void TearDown() override
    {
        // The controller goes before the engine and root it was built on. Left to the member
        // destructors it would also outlive m_Types, which is declared later and therefore
        // destroyed earlier.
        m_pDialog.reset();
        appearances::setSpecialMeaningAppearanceIDs(m_SavedSpecialIDs);
        TDialogTest::TearDown();
    }

    // Builds a type with just the wanted flags and an instance made from a reference to it. The
    // type is kept in m_Types for the rest of the test. Because the vector holds pointers, a
    // type's address stays the same when later calls make the vector grow.
    std::shared_ptr<appearances::TObjectAppearanceInstance> object(std::uint16_t id, int typeFlags)
    {
        orvan::test::TAppearanceTypeBuilder builder(EAppearanceKind::Object, id);
        // The 100 here belongs to the type. The limit a dialog is opened with is a separate
        // argument of showEditTextDialog(), so a test can pass another one, as the 50 for the
        // diary text.
        if (typeFlags & Writable)
            builder.flags().mutable_write()->set_max_text_length(100);
        if (typeFlags & WriteOnce)
            builder.flags().mutable_write_once()->set_max_text_length_once(100);
        if (typeFlags & Reportable)
            builder.flags().set_reportable(true);
        m_Types.push_back(std::make_unique<appearances::TAppearanceType>(builder.build()));
        return std::make_shared<appearances::TObjectAppearanceInstance>(*m_Types.back(), appearances::TAnimationInfo());
    }

    // Searches the page the dialog holds at the moment of the call, so no item found for an
    // earlier show is used again.
    QQuickItem* item(const char* pName) const { return findItem(m_pDialog->dialogItem(), QLatin1String(pName)); }
    // Clicks a button once its row is laid out: the first frame swapped may
    // have been under way before the page changed, so the second counts.
    void clickButton(const char* pName) const
    {
        // The spy exists before the first update(), so it counts only frames swapped from here on.
        QSignalSpy frames(m_pWindow.get(), &QQuickWindow::frameSwapped);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Each poll asks for a new frame. An idle window need not draw at all, and the count
            // would then stay below two until the wait times out. A time-out ends only this
            // helper: the click is skipped, the failure is recorded and the calling test goes on.
            m_pWindow->update();
            return frames.count() > 1;
        }));
        clickItem(item(pName));
    }
    QString areaText() const { return QQmlProperty::read(item("textArea"), "text").toString(); }
    // The text area wraps an inner edit item. Text is read and written on the area, while focus,
    // cursor position and text format belong to the inner item.
    QQuickItem* edit() const { return QQmlProperty::read(item("textArea"), "edit").value<QQuickItem*>(); }
    QString label(const char* pName) const { return QQmlProperty::read(item(pName), "label").toString(); }

    std::shared_ptr<TDialogSession> m_pSession;
    std::unique_ptr<TEditTextController> m_pDialog;
    std::vector<std::unique_ptr<appearances::TAppearanceType>> m_Types;
    appearances::TSpecialMeaningAppearanceIDs m_SavedSpecialIDs;
    // One vector for each kind of message, in the order sent. Their sizes also show that
    // confirming in one mode sent nothing in another.
    std::vector<pp::GameclientMessageEditText> m_Texts;
    std::vector<pp::GameclientMessageEditList> m_Lists;
    std::vector<pp::GameclientMessageEditGuildMessage> m_GuildMessages;
};

// The rows reuse one dialog without closing it in between, so each also checks that nothing of the
// row before is left on the page, such as a warning or a confirm button.
TEST_F(EditTextDialog, WhatEachObjectAndTextShows)
{
    appearances::TSpecialMeaningAppearanceIDs ids;
    // Only object 3505 counts as the stamped letter; the other IDs keep the defaults of the
    // struct.
    ids.m_StampedLetterID = 3505;
    appearances::setSpecialMeaningAppearanceIDs(ids);
    // Editable rows expect this prompt on a second line, after the sentence about the author or
    // the empty page. Read-only rows expect the sentence alone.
    const QString enterNew = QLatin1Char('\n') + shownText(QStringLiteral("edit_text_enter_new_text"));
    // m_Editable stands for four things on the page: the confirm button, the caption, the label of
    // the cancel button and the flag in the data.
    struct TCase
    {
        const char* m_pName;
        std::uint16_t m_Id;
        int m_Flags;
        QString m_Text;
        QString m_Author;
        QString m_Date;
        bool m_Editable;
        QString m_Description;
        bool m_Phishing;
        bool m_Report;
    };
    // Neighbouring rows differ in one respect. Object 3002 is read-only once it holds "abc" but
    // editable while empty, which is the write-once rule. Object 3003 with text stays editable
    // when it is Writable. Object 3505 warns of phishing only when an author is given, and an
    // object without the Reportable flag has no report button.
    const TCase cases[] = {
        {"empty writable",
         3000,
         Writable,
         {},
         {},
         {},
         true,
         shownText(QStringLiteral("edit_text_writable")) + enterNew,
         false,
         false},
        {"empty unwritable",
         3001,
         0,
         {},
         {},
         {},
         false,
         shownText(QStringLiteral("edit_text_unwritable")),
         false,
         false},
        {"written once",
         3002,
         WriteOnce,
         QStringLiteral("abc"),
         {},
         {},
         false,
         shownText(QStringLiteral("edit_text_no_author")),
         false,
         false},
        {"empty write-once",
         3002,
         WriteOnce,
         {},
         {},
         {},
         true,
         shownText(QStringLiteral("edit_text_writable")) + enterNew,
         false,
         false},
        {"author without date",
         3003,
         Reportable,
         QStringLiteral("t"),
         QStringLiteral("<b>x</b>"),
         {},
         false,
         shownText(QStringLiteral("edit_text_name_only")).arg(QStringLiteral("<b>x</b>")),
         false,
         true},
        {"author and date", 3003, Writable | Reportable, QStringLiteral("t"), QStringLiteral("Ann"),
         QStringLiteral("1.2."), true,
         shownText(QStringLiteral("edit_text_name_plus_date")).arg(QStringLiteral("Ann"), QStringLiteral("1.2.")) +
             enterNew,
         false, true},
        {"stamped letter without author",
         3505,
         0,
         QStringLiteral("t"),
         {},
         {},
         false,
         shownText(QStringLiteral("edit_text_no_author")),
         false,
         false},
        {"stamped letter with author",
         3505,
         0,
         QStringLiteral("t"),
         QStringLiteral("Ann"),
         {},
         false,
         shownText(QStringLiteral("edit_text_name_only")).arg(QStringLiteral("Ann")),
         true,
         false},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_pName);
        // The 9 is the edit identifier a confirm would send back, 100 the length limit, and false
        // says the object was not recently traded.
        m_pDialog->showEditTextDialog(9, testCase.m_Text, 100, object(testCase.m_Id, testCase.m_Flags),
                                      testCase.m_Author, false, testCase.m_Date);
        // Stops the test before uiData() is dereferenced for a dialog that did not open.
        ASSERT_TRUE(m_pDialog->isShown());
        const TEditTextUIData& data = *m_pDialog->uiData();
        EXPECT_EQ(data.m_TextIsEditable, testCase.m_Editable);
        EXPECT_EQ(data.m_EditDescription, testCase.m_Description);
        EXPECT_EQ(data.m_ShowPhishingWarning, testCase.m_Phishing);
        // The flag in the data was checked above; this checks that the page really follows it.
        EXPECT_EQ(item("phishingWarning")->isVisible(), testCase.m_Phishing);
        EXPECT_EQ(item("reportButton")->isVisible(), testCase.m_Report);
        EXPECT_EQ(item("confirmButton")->isVisible(), testCase.m_Editable);
        EXPECT_EQ(QQmlProperty::read(m_pDialog->dialogItem(), "caption").toString(),
                  shownText(QLatin1String(testCase.m_Editable ? "edit_text_caption" : "edit_text_show_text")));
        // Read-only, the one button reads "ok".
        EXPECT_EQ(label("cancelButton"), shownText(QLatin1String(testCase.m_Editable ? "cancel" : "ok")));
        // Texts from the server show as they are, markup included.
        EXPECT_EQ(QQmlProperty::read(item("description"), "text").toString(), testCase.m_Description);
        // 0 is Qt::PlainText. The text property reads the same in any format, so only this check
        // tells that the author "<b>x</b>" appears with its tags and not as a bold x.
        EXPECT_EQ(QQmlProperty::read(item("description"), "textFormat").toInt(), 0);
        // The picture draws the shown object.
        EXPECT_EQ(QQmlProperty::read(item("objectRenderer"), "typeid").toInt(), testCase.m_Id);
    }
}

// The object beside the text is drawn as it lies: a liquid container with
// its liquid, a hanging object with its hook direction; a liquid outside
// the drawing's table draws as none.
TEST_F(EditTextDialog, TheObjectIsDrawnWithItsLiquidAndHookDirection)
{
    // All rows share this one type, so any difference in what is drawn comes from the instance
    // alone.
    orvan::test::TAppearanceTypeBuilder builder(EAppearanceKind::Object, 3010);
    builder.flags().mutable_write()->set_max_text_length(100);
    m_Types.push_back(std::make_unique<appearances::TAppearanceType>(builder.build()));
    const appearances::TAppearanceType& type = *m_Types.back();
    // The return type is spelled out so that the pointer converts to the base class the table
    // holds. The cast lets a number through that the drawing does not know, such as 40.
    const auto liquid = [&type](int value) -> std::shared_ptr<appearances::TObjectAppearanceInstance> {
        return std::make_shared<appearances::TLiquidObjectAppearanceInstance>(
            type, static_cast<appearances::ELiquidType>(value), appearances::TAnimationInfo());
    };
    const auto hanging = [&type](std::int32_t direction) -> std::shared_ptr<appearances::TObjectAppearanceInstance> {
        auto pObject =
            std::make_shared<appearances::THangableObjectAppearanceInstance>(type, appearances::TAnimationInfo());
        pObject->setHookDirection(direction);
        return pObject;
    };
    struct TCase
    {
        const char* name;
        std::shared_ptr<appearances::TObjectAppearanceInstance> pObject;
        int liquidType;
        int hookDirection;
    };
    // Each row also expects 0 for the value it does not set: the liquid has no hook direction, the
    // hanging object no liquid. The plain object comes last and must show neither value of the
    // rows before it.
    const TCase cases[] = {
        {"blood in a vial", liquid(5), 5, 0},
        {"a liquid outside the table", liquid(40), 0, 0},
        {"hanging east", hanging(2), 0, 2},
        {"plain", std::make_shared<appearances::TObjectAppearanceInstance>(type, appearances::TAnimationInfo()), 0, 0},
    };
    for (const TCase& objectCase : cases) {
        SCOPED_TRACE(objectCase.name);
        m_pDialog->showEditTextDialog(9, QStringLiteral("text"), 100, objectCase.pObject, QString(), false, QString());
        // The values are read by property name. A name that does not exist would read as 0 as
        // well, so the rows expecting 5 and 2 are the ones that prove the properties are there.
        EXPECT_EQ(m_pDialog->uiData()->property("liquidType").toInt(), objectCase.liquidType);
        EXPECT_EQ(m_pDialog->uiData()->property("hookDirection").toInt(), objectCase.hookDirection);
    }
}

TEST_F(EditTextDialog, ListsGuildMessagesAndReadOnlyTextsHaveTheirLimits)
{
    struct TCase
    {
        const char* m_pName;
        // Opening the dialog is a function, so both modes run through the same typing steps.
        // Neither call passes a limit: 1999 and 255 come from the dialog itself.
        std::function<void()> m_Show;
        int m_Limit;
    };
    const TCase cases[] = {
        {"list", [this] { m_pDialog->showEditListDialog(4, QString(), orvan::game::LIST_TYPE_HOUSE_GUESTS); }, 1999},
        {"guild message", [this] { m_pDialog->showEditGuildMessageDialog(QString()); }, 255},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_pName);
        testCase.m_Show();
        EXPECT_EQ(m_pDialog->uiData()->m_MaximumEditTextLength, testCase.m_Limit);
        // Fills the text exactly to its limit. For the guild message that is 255 characters, and
        // the key pressed below would make it 256.
        QQmlProperty::write(item("textArea"), "text", QString(testCase.m_Limit, QLatin1Char('a')));
        // The key goes to the window and from there to the focused item. Without focus the text
        // would also stay unchanged, and the check would pass for the wrong reason.
        edit()->forceActiveFocus();
        QQmlProperty::write(edit(), "cursorPosition", testCase.m_Limit);
        QTest::keyClick(m_pWindow.get(), Qt::Key_B);
        EXPECT_EQ(areaText(), QString(testCase.m_Limit, QLatin1Char('a')));
    }
    m_pDialog->showReadOnlyText(QStringLiteral("Licences"), QStringLiteral("<b>x</b> and more"));
    // A read-only text is its own limit: "<b>x</b>" has 8 characters and " and more" has 9, which
    // makes 17. The tags count because they are shown as text.
    EXPECT_EQ(m_pDialog->uiData()->m_MaximumEditTextLength, 17);
    EXPECT_FALSE(item("confirmButton")->isVisible());
    EXPECT_EQ(areaText(), QStringLiteral("<b>x</b> and more"));
    EXPECT_EQ(QQmlProperty::read(edit(), "textFormat").toInt(), 0);
}

TEST_F(EditTextDialog, ConfirmSendsTheRequestOfItsModeAndAbortSendsNothing)
{
    // The list type is given as the game's enumeration and must arrive as the protocol's value of
    // the same name; the 4 must come back as the edit identifier.
    m_pDialog->showEditListDialog(4, QStringLiteral("Ann"), orvan::game::LIST_TYPE_NAME_DOOR);
    QQmlProperty::write(item("textArea"), "text", QStringLiteral("Ann\nBob"));
    clickButton("confirmButton");
    ASSERT_EQ(m_Lists.size(), 1u);
    EXPECT_EQ(m_Lists[0].list_type(), pp::LIST_TYPE_NAME_DOOR);
    EXPECT_EQ(m_Lists[0].edit_identifier(), 4u);
    EXPECT_EQ(m_Lists[0].text(), "Ann\nBob");
    EXPECT_FALSE(m_pDialog->isShown());

    m_pDialog->showEditTextDialog(12, QString(), 50, object(3000, Writable), QString(), false, QString());
    QQmlProperty::write(item("textArea"), "text", QStringLiteral("Dear diary"));
    // Return in the text starts a new line; the confirm button sends.
    edit()->forceActiveFocus();
    // "Dear diary" has 10 characters, so the cursor stands at its end and the new line is expected
    // after the last letter.
    QQmlProperty::write(edit(), "cursorPosition", 10);
    QTest::keyClick(m_pWindow.get(), Qt::Key_Return);
    // Checked before the click, so that a Return taken as a confirm is not mistaken for the
    // button's request.
    EXPECT_TRUE(m_Texts.empty());
    clickButton("confirmButton");
    ASSERT_EQ(m_Texts.size(), 1u);
    EXPECT_EQ(m_Texts[0].edit_identifier(), 12u);
    EXPECT_EQ(m_Texts[0].text(), "Dear diary\n");

    m_pDialog->showEditGuildMessageDialog(QStringLiteral("old"));
    clickButton("cancelButton");
    EXPECT_FALSE(m_pDialog->isShown());
    m_pDialog->showEditGuildMessageDialog(QStringLiteral("old"));
    // Focus is moved to the page itself, so Escape is tried on the dialog rather than typed into
    // the text.
    m_pDialog->dialogItem()->forceActiveFocus();
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_TRUE(m_GuildMessages.empty());
    // Confirmed without any change: the text is sent even when it equals the one the dialog was
    // opened with.
    m_pDialog->showEditGuildMessageDialog(QStringLiteral("new"));
    clickButton("confirmButton");
    ASSERT_EQ(m_GuildMessages.size(), 1u);
    EXPECT_EQ(m_GuildMessages[0].text(), "new");
    // The counts of the earlier modes have not moved, so the guild message went out as its own
    // request only.
    EXPECT_EQ(m_Texts.size(), 1u);
    EXPECT_EQ(m_Lists.size(), 1u);

    // Without a session confirming closes and sends nothing.
    m_pDialog->showEditGuildMessageDialog(QStringLiteral("x"));
    m_pDialog->setGameSession(nullptr);
    // Shown again after the session is gone, so that a dialog is open when submitNewText() runs,
    // whatever the change of session did to the one before.
    m_pDialog->showEditGuildMessageDialog(QStringLiteral("x"));
    m_pDialog->submitNewText(QStringLiteral("x"));
    EXPECT_FALSE(m_pDialog->isShown());
    EXPECT_EQ(m_GuildMessages.size(), 1u);
}

TEST_F(EditTextDialog, TheReportButtonPublishesTheTextAndTheDialogStays)
{
    // Shares ownership of the action, so it can be examined after the signal has returned.
    std::shared_ptr<input::IGameAction> pPublished;
    QObject::connect(m_pDialog.get(), &TEditTextController::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { pPublished = std::move(pAction); });
    // The true marks the object as recently traded, which is what makes the warning checked next
    // visible.
    m_pDialog->showEditTextDialog(31, QStringLiteral("rude words"), 100, object(3003, Reportable),
                                  QStringLiteral("Ann"), true, QString());
    EXPECT_TRUE(item("recentlyTradedWarning")->isVisible());
    clickButton("reportButton");
    // The cast gives null both when nothing was published and when another kind of action was, so
    // the one assertion covers both.
    const auto* pReport = dynamic_cast<const input::TGameActionReportText*>(pPublished.get());
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->getPlayerName(), QStringLiteral("Ann"));
    // The action's value carries the edit identifier given at opening, 31.
    EXPECT_EQ(pReport->getValue(), 31);
    EXPECT_EQ(pReport->getText(), QStringLiteral("rude words"));
    EXPECT_TRUE(m_pDialog->isShown());
}

TEST_F(EditTextDialog, TheHandlerOpensNoListOfAnUnknownType)
{
    const auto pHandler = m_pSession->editTextProtocolMessageHandler;
    QSignalSpy lists(pHandler.get(), &orvan::game::TEditTextProtocolMessageHandler::requestEditListDialog);
    // A type beyond the enumeration arrives unset.
    std::string wire = {0x08, 0x07, 0x10, 0x05};
    pp::GameserverMessageEditList unknown;
    // Parsing has to succeed, so that the refusal below is the handler's doing and not that of a
    // message that was never read.
    ASSERT_TRUE(unknown.ParseFromString(wire));
    EXPECT_FALSE(unknown.has_list_type());
    pHandler->handleEditListMessage(unknown);
    EXPECT_EQ(lists.count(), 0);
    EXPECT_FALSE(m_pDialog->isShown());

    pp::GameserverMessageEditList guests;
    guests.set_list_type(pp::LIST_TYPE_HOUSE_GUESTS);
    guests.set_edit_identifier(5);
    // The counterpart with a known type: it proves that the spy and the dialog are connected,
    // without which the zero above would mean nothing.
    pHandler->handleEditListMessage(guests);
    EXPECT_EQ(lists.count(), 1);
    EXPECT_TRUE(m_pDialog->isShown());
    EXPECT_EQ(m_pDialog->editListType(), orvan::game::LIST_TYPE_HOUSE_GUESTS);
    // In the sending direction the handler does not drop an unknown type silently: the value 4 has
    // no protocol counterpart and throws.
    EXPECT_THROW(pHandler->emitSendEditList(5, QString(), static_cast<orvan::game::EEditListType>(4)),
                 std::invalid_argument);
}

} // namespace
} // namespace orvan::gamewindow::test
