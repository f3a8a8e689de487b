// Ctrl+C and Ctrl+X in the client's text components, with real key events:
// what is published, what is removed, and that the components never write
// to the clipboard themselves.
#include "dialogtestfixture.h"

#include "gamewindow/textcopycontroller.h"
#include "input/chatgameactions.h"
#include "input/gameaction.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {

namespace {

// Builds text components from short QML snippets, presses real keys or calls the copy controller
// directly, and compares what was published, what text is left and whether a selection remains.
// The components find the controller through a context property, which the fixture leaves unset
// until a test publishes it, so that its absence can be tested too. Published copies gather in
// m_Copies. The clipboard is preset to this known sentence, so a write by a component shows as a
// changed text.
const QString untouchedClipboard = QStringLiteral("left on the clipboard before");

} // namespace

class TextCopy : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pController = std::make_shared<TTextCopyController>();
        QObject::connect(m_pController.get(), &TTextCopyController::publishGameAction,
                         [this](const std::shared_ptr<orvan::input::IGameAction>& pAction) {
                             // A failing ASSERT returns from the lambda, so the unchecked cast
                             // below is reached only by an action of the copy type.
                             ASSERT_EQ(pAction->type(), 141);
                             m_Copies << static_cast<orvan::input::TGameActionCopyTextToClipboard&>(*pAction).getText();
                         });
        QGuiApplication::clipboard()->setText(untouchedClipboard);
    }

    void TearDown() override
    {
        // The item was created by the fixture's engine and hangs below root(), so it goes before
        // the base class takes its own setup down.
        m_pField.reset();
        TDialogTest::TearDown();
    }

    void publishController()
    {
        // The QML context does not own an object set this way. The shared pointer in the fixture
        // has to keep the controller alive for as long as fields may call it.
        m_pEngine->rootContext()->setContextProperty(TTextCopyController::rootContextName, m_pController.get());
    }

    // A focused component made from the imports plus body, with
    // [start, end) selected.
    void createField(const QString& body, int selectionStart, int selectionEnd)
    {
        QQmlComponent component(m_pEngine.get());
        component.setData((QStringLiteral("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\n") + body).toUtf8(),
                          QUrl());
        // Replaces the field of the previous row, so one field at a time is left in the window.
        // The cast yields null both when the snippet fails to compile and when its root is not a
        // visual item, and the next line reports either.
        m_pField.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_pField, nullptr) << component.errorString().toStdString();
        m_pField->setParentItem(root());
        m_pField->forceActiveFocus();
        // Key events sent to the window go to the item with active focus, so pressing keys before
        // this holds would test nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pField->hasActiveFocus(); }));
        // Selected after the focus, as a player would.
        if (selectionStart != selectionEnd) {
            // Called by name because the components share no C++ type here. The end is exclusive:
            // 6 to 11 in "hello world" selects "world". Equal bounds stand for no selection and
            // skip the call.
            ASSERT_TRUE(QMetaObject::invokeMethod(m_pField.get(), "select", Q_ARG(int, selectionStart),
                                                  Q_ARG(int, selectionEnd)));
        }
    }

    QString text() const { return m_pField->property("text").toString(); }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    std::shared_ptr<TTextCopyController> m_pController;
    std::unique_ptr<QQuickItem> m_pField;
    QStringList m_Copies;
};

TEST_F(TextCopy, ControlCAndControlXFollowTheFieldsState)
{
    const struct
    {
        const char* name;
        const char* body;
        int selectionStart;
        int selectionEnd;
        Qt::Key key;
        // An empty list means nothing may be published. That covers a missing selection and
        // password fields for both keys, and a read-only area for cut, though copy still works
        // there.
        QStringList copies;
        QString textAfter;
        // A copy and a refused cut leave the selection as it was, while a cut that succeeds
        // removes it with its text. Cutting 1 to 4 from "abcdef" publishes "bcd" and leaves "aef"
        // with nothing selected.
        bool selectionAfter;
    } cases[] = {
        {"copy from a field",
         R"(OrvanTextField { text: "hello world" })",
         6,
         11,
         Qt::Key_C,
         {QStringLiteral("world")},
         QStringLiteral("hello world"),
         true},
        {"copy from a read-only area",
         R"(OrvanTextArea { readOnly: true; text: "alpha beta gamma" })",
         6,
         10,
         Qt::Key_C,
         {QStringLiteral("beta")},
         QStringLiteral("alpha beta gamma"),
         true},
        {"copy from a password field",
         R"(OrvanTextField { echoMode: TextInput.Password; text: "secret" })",
         0,
         6,
         Qt::Key_C,
         {},
         QStringLiteral("secret"),
         true},
        {"cut from a password field",
         R"(OrvanTextInput { echoMode: TextInput.Password; text: "secret" })",
         0,
         6,
         Qt::Key_X,
         {},
         QStringLiteral("secret"),
         true},
        {"cut from a read-only area",
         R"(OrvanTextArea { readOnly: true; text: "alpha beta gamma" })",
         6,
         10,
         Qt::Key_X,
         {},
         QStringLiteral("alpha beta gamma"),
         true},
        {"copy without a selection",
         R"(OrvanTextInput { text: "abcdef" })",
         0,
         0,
         Qt::Key_C,
         {},
         QStringLiteral("abcdef"),
         false},
        {"cut without a selection",
         R"(OrvanTextInput { text: "abcdef" })",
         0,
         0,
         Qt::Key_X,
         {},
         QStringLiteral("abcdef"),
         false},
        {"cut from an input",
         R"(OrvanTextInput { text: "abcdef" })",
         1,
         4,
         Qt::Key_X,
         {QStringLiteral("bcd")},
         QStringLiteral("aef"),
         false},
        {"cut from an area",
         R"(OrvanTextArea { text: "alpha beta gamma" })",
         6,
         11,
         Qt::Key_X,
         {QStringLiteral("beta ")},
         QStringLiteral("alpha gamma"),
         false},
        {"cut from a field",
         R"(OrvanTextField { text: "hello world" })",
         0,
         6,
         Qt::Key_X,
         {QStringLiteral("hello ")},
         QStringLiteral("world"),
         false},
    };
    publishController();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_Copies.clear();
        // Set again for each row, so a write in one row is not reported against the rows after it.
        QGuiApplication::clipboard()->setText(untouchedClipboard);
        createField(QString::fromUtf8(testCase.body), testCase.selectionStart, testCase.selectionEnd);

        QTest::keyClick(m_pWindow.get(), testCase.key, Qt::ControlModifier);

        EXPECT_EQ(m_Copies, testCase.copies);
        EXPECT_EQ(text(), testCase.textAfter);
        EXPECT_EQ(m_pField->property("hasSelection").toBool(), testCase.selectionAfter);
        EXPECT_EQ(clipboard(), untouchedClipboard) << "the component wrote to the clipboard itself";
    }
}

TEST_F(TextCopy, WithoutAControllerTheKeysDoNothing)
{
    // The order matters: the property cannot be absent any more once the second round has set it
    // to null, so the round without it comes first.
    for (const bool nullController : {false, true}) {
        SCOPED_TRACE(nullController ? "null controller" : "no context property");
        if (nullController)
            m_pEngine->rootContext()->setContextProperty(TTextCopyController::rootContextName, nullptr);
        createField(QStringLiteral(R"(OrvanTextField { text: "hello world" })"), 0, 5);

        // Cut comes first because it would leave a trace: with 0 to 5 selected, a working cut
        // would turn the text into " world".
        QTest::keyClick(m_pWindow.get(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(m_pWindow.get(), Qt::Key_C, Qt::ControlModifier);

        EXPECT_EQ(text(), QStringLiteral("hello world"));
        EXPECT_EQ(clipboard(), untouchedClipboard);
        // Doing nothing is not enough. The components must also cope with a missing or null
        // controller without a QML warning.
        EXPECT_TRUE(noQmlWarnings());
    }
    EXPECT_TRUE(m_Copies.isEmpty());
}

TEST_F(TextCopy, ABareQtTextItemIsJudgedByItsSelectionBounds)
{
    // Qt's own items lack "hasSelection"; their selection still counts.
    QQmlComponent component(m_pEngine.get());
    component.setData("import QtQuick 2.15\nTextInput { text: \"abcdef\" }", QUrl());
    std::unique_ptr<QObject> pInput(component.create());
    ASSERT_NE(pInput, nullptr) << component.errorString().toStdString();

    // Called with nothing selected yet, this must neither publish nor remove anything. The single
    // "cd" expected below comes from the second call, after 2 to 4 was selected.
    m_pController->cutFromTextInputQmlItemIfPossible(pInput.get());
    ASSERT_TRUE(QMetaObject::invokeMethod(pInput.get(), "select", Q_ARG(int, 2), Q_ARG(int, 4)));
    m_pController->cutFromTextInputQmlItemIfPossible(pInput.get());

    EXPECT_EQ(m_Copies, QStringList({QStringLiteral("cd")}));
    EXPECT_EQ(pInput->property("text").toString(), QStringLiteral("abef"));
    EXPECT_EQ(pInput->property("selectedText").toString(), QString());
}

TEST_F(TextCopy, AnItemWithoutTheTextPropertiesIsLeftAlone)
{
    // A plain QObject has no text or selection properties. Both calls must notice that, and accept
    // null as well, without publishing.
    QObject plain;
    m_pController->copyFromTextInputQmlItemIfPossible(&plain);
    m_pController->cutFromTextInputQmlItemIfPossible(&plain);
    m_pController->copyFromTextInputQmlItemIfPossible(nullptr);
    m_pController->cutFromTextInputQmlItemIfPossible(nullptr);
    EXPECT_TRUE(m_Copies.isEmpty());
}

TEST_F(TextCopy, TheProcessWideInstanceIsWhatWasSet)
{
    EXPECT_EQ(TTextCopyController::instance(), nullptr);
    TTextCopyController::setInstance(m_pController);
    EXPECT_EQ(TTextCopyController::instance(), m_pController);
    // The instance is shared by the whole process and the test begins by expecting none, so it is
    // cleared again here and does not leak into other tests.
    TTextCopyController::setInstance(nullptr);
    EXPECT_EQ(TTextCopyController::instance(), nullptr);
}

} // namespace orvan::gamewindow::test
