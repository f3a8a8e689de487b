// A widget file dialog over a Qt Quick window, closed each way a person
// closes it: what it leaves on the screen and where the keyboard goes.
#include "uihelpers/widgetdialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace shared::test {
namespace {

constexpr int timeoutMilliseconds = 10000;

QFileDialog* shownFileDialog()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pDialog = qobject_cast<QFileDialog*>(pWidget); pDialog != nullptr && pDialog->isVisible())
            return pDialog;
    }
    return nullptr;
}

QAbstractItemView* shownFileList(QFileDialog& dialog)
{
    for (auto* pView : dialog.findChildren<QAbstractItemView*>()) {
        if (pView->isVisible() && qobject_cast<QFileSystemModel*>(pView->model()) != nullptr)
            return pView;
    }
    return nullptr;
}

// The client's window with the dialog that opened the file dialog, and the
// notice that an accepted file brings up.
class WidgetDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.isValid());
        QFile backup(m_Folder.filePath(QStringLiteral("backup.zip")));
        ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
        backup.write("PK");
        backup.close();

        m_Window.resize(640, 480);
        m_pOptions = makeItem("options");
        m_pNotice = makeItem("notice");
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_Window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window, timeoutMilliseconds));
        m_pOptions->forceActiveFocus();
        ASSERT_EQ(m_Window.activeFocusItem(), m_pOptions);

        // As the platform file dialog falls back to Qt Widgets' one: over
        // the client's window.
        m_Dialog.setOption(QFileDialog::DontUseNativeDialog);
        m_Dialog.setFileMode(QFileDialog::ExistingFile);
        m_Dialog.setDirectory(QDir::homePath());
        m_Dialog.winId();
        m_Dialog.windowHandle()->setTransientParent(&m_Window);
        QObject::connect(&m_Dialog, &QDialog::accepted, [this] {
            returnKeyboardAfterWidgetDialog(&m_Window);
            m_pNotice->forceActiveFocus();
        });
        QObject::connect(&m_Dialog, &QDialog::rejected, [this] { returnKeyboardAfterWidgetDialog(&m_Window); });
    }
    void TearDown() override { m_Dialog.hide(); }

    QQuickItem* makeItem(const char* name)
    {
        auto* pItem = new QQuickItem(m_Window.contentItem());
        pItem->setObjectName(QString::fromLatin1(name));
        pItem->setFlag(QQuickItem::ItemIsFocusScope);
        return pItem;
    }
    void openDialog()
    {
        m_Dialog.show();
        m_Dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Dialog, timeoutMilliseconds));
        m_pName = m_Dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(m_pName, nullptr);
        m_pName->setFocus();
    }

    // The platform file dialog as the client makes it, within the options
    // dialog's item: it takes the item's window as its own parent once
    // complete. Opens in the backup's folder.
    std::unique_ptr<QObject> makePlatformFileDialog(QQmlEngine& engine)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport Qt.labs.platform 1.1 as Platform\n"
                          "Platform.FileDialog { fileMode: Platform.FileDialog.OpenFile\n"
                          "  nameFilters: ['Archives (*.zip)', 'All files (*)'] }",
                          QUrl());
        std::unique_ptr<QObject> pFileDialog(component.beginCreate(engine.rootContext()));
        EXPECT_NE(pFileDialog, nullptr) << component.errorString().toStdString();
        if (pFileDialog == nullptr)
            return nullptr;
        pFileDialog->setParent(m_pOptions);
        component.completeCreate();
        pFileDialog->setProperty("folder", QUrl::fromLocalFile(m_Folder.path()));
        return pFileDialog;
    }

    // Shows the backup's folder and waits until its file is listed.
    QRect showBackup(QAbstractItemView*& pList)
    {
        m_Dialog.setDirectory(m_Folder.path());
        const QString backup = m_Folder.filePath(QStringLiteral("backup.zip"));
        QRect shown;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                pList = shownFileList(m_Dialog);
                if (pList == nullptr)
                    return false;
                shown = pList->visualRect(static_cast<QFileSystemModel*>(pList->model())->index(backup));
                return shown.isValid();
            },
            timeoutMilliseconds));
        return shown;
    }

    QTemporaryDir m_Folder;
    QQuickWindow m_Window;
    QQuickItem* m_pOptions = nullptr;
    QQuickItem* m_pNotice = nullptr;
    QFileDialog m_Dialog;
    QLineEdit* m_pName = nullptr;
};

// However the dialog goes, nothing of it stays on the screen, and the
// client's window has the keyboard with the item that should take the keys:
// the notice after a chosen file, the dialog that opened it otherwise.
TEST_F(WidgetDialogs, EveryWayOfClosingTheFileDialogGivesTheKeyboardBack)
{
    const QString backup = m_Folder.filePath(QStringLiteral("backup.zip"));
    struct TCase
    {
        const char* name;
        std::function<void()> close;
        bool chosen;
    };
    const TCase cases[] = {
        {"the whole path typed, then Return while the name completer's list shows",
         [&] {
             // The folder read, as the completer reads the folders of a path
             // typed key by key.
             QAbstractItemView* pList = nullptr;
             ASSERT_TRUE(showBackup(pList).isValid()) << "the folder's file never showed";
             // Typed quicker than the dialog reads the folders on the way,
             // it would choose one of them: the path stands in the field at
             // once but for its last key.
             m_pName->setText(backup.chopped(1));
             QTest::keyClicks(m_pName, backup.right(1));
             QCompleter* pCompleter = m_pName->completer();
             ASSERT_NE(pCompleter, nullptr);
             ASSERT_TRUE(QTest::qWaitFor([&] { return pCompleter->popup()->isVisible(); }, timeoutMilliseconds))
                 << "the completer's list never showed";
             // Return reaches the name field, whose dialog takes it.
             QTest::keyClick(m_pName, Qt::Key_Return);
         },
         true},
        {"a double click on the file",
         [&] {
             QAbstractItemView* pList = nullptr;
             const QRect file = showBackup(pList);
             ASSERT_TRUE(file.isValid()) << "the folder's file never showed";
             // A person's double click: a click, then the second press.
             QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, file.center());
             QTest::mouseDClick(pList->viewport(), Qt::LeftButton, {}, file.center());
         },
         true},
        {"Escape", [&] { QTest::keyClick(m_pName, Qt::Key_Escape); }, false},
        {"the Cancel button",
         [&] {
             auto* pButtons = m_Dialog.findChild<QDialogButtonBox*>();
             ASSERT_NE(pButtons, nullptr);
             QTest::mouseClick(pButtons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_pOptions->forceActiveFocus();
        ASSERT_NO_FATAL_FAILURE(openDialog());
        ASSERT_NO_FATAL_FAILURE(c.close());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_Dialog.isVisible(); }, timeoutMilliseconds))
            << "the dialog stayed open in " << m_Dialog.directory().path().toStdString() << " with \""
            << m_pName->text().toStdString() << "\"";
        EXPECT_EQ(m_Dialog.result() == QDialog::Accepted, c.chosen);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a popup of the dialog stays open and grabs the keys";
        EXPECT_FALSE(m_pName->completer()->popup()->isVisible()) << "the completer's list stays on the screen";
        QQuickItem* pExpected = c.chosen ? m_pNotice : m_pOptions;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == &m_Window && m_Window.activeFocusItem() == pExpected; },
            timeoutMilliseconds))
            << "keyboard in "
            << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->objectName().toStdString()
                                               : "no window")
            << ", window " << (QGuiApplication::focusWindow() == &m_Window) << ", item "
            << (m_Window.activeFocusItem() ? m_Window.activeFocusItem()->objectName().toStdString() : "none");
        // The popup may hold on until a click: leave none for the next case.
        if (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->hide();
    }
}

// The options' file dialog as the client makes it: the platform's file
// dialog over the client's window, made once and shown again each time; the
// client selects its name as it shows and takes the keyboard back once it
// goes. After a path was typed and accepted, the next showing holds that
// path: what the user types replaces it.
TEST_F(WidgetDialogs, TypingReplacesTheNameTheFileDialogKeptFromItsLastUse)
{
    QQmlEngine engine;
    const std::unique_ptr<QObject> pFileDialog = makePlatformFileDialog(engine);
    ASSERT_NE(pFileDialog, nullptr);
    const auto isShown = [&] { return pFileDialog->property("visible").toBool(); };

    // Returns the name field once the dialog has the keyboard.
    const auto show = [&]() -> QLineEdit* {
        EXPECT_TRUE(QMetaObject::invokeMethod(pFileDialog.get(), "open"));
        selectNameInWidgetFileDialog(&m_Window);
        QFileDialog* pShown = shownFileDialog();
        EXPECT_NE(pShown, nullptr);
        if (pShown == nullptr)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == pShown->windowHandle(); },
                                    timeoutMilliseconds))
            << "the file dialog never got the keyboard";
        return pShown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    };
    // A person's keys go to the window that has the keyboard.
    const auto press = [](Qt::Key key) { QTest::keyClick(QGuiApplication::focusWindow(), key); };
    const auto closed = [&] {
        if (!QTest::qWaitFor([&] { return !isShown(); }, timeoutMilliseconds))
            return false;
        returnKeyboardAfterWidgetDialog(&m_Window);
        return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &m_Window; }, timeoutMilliseconds);
    };

    const QString backup = m_Folder.filePath(QStringLiteral("backup.zip"));
    QLineEdit* pName = show();
    ASSERT_NE(pName, nullptr);
    // Typed to its last key, which shows the name completer's list; Return
    // then takes the file.
    pName->setText(backup.chopped(1));
    QTest::keyClick(QGuiApplication::focusWindow(), backup.back().toLatin1());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pName->completer()->popup()->isVisible(); }, timeoutMilliseconds))
        << "the completer's list never showed";
    press(Qt::Key_Return);
    ASSERT_TRUE(closed()) << "the file dialog did not take its file";

    for (const char* showing : {"second", "third"}) {
        SCOPED_TRACE(showing);
        pName = show();
        ASSERT_NE(pName, nullptr);
        ASSERT_EQ(pName->text().toStdString(), backup.toStdString()) << "the dialog no longer keeps the name";
        for (const char key : {'o', 't', 'h', 'e', 'r'})
            QTest::keyClick(QGuiApplication::focusWindow(), key);
        EXPECT_EQ(pName->text().toStdString(), "other");
        // The first Escape may only close the name completer's list.
        press(Qt::Key_Escape);
        if (isShown())
            press(Qt::Key_Escape);
        ASSERT_TRUE(closed());
        pName->setText(backup);
    }
}

// The dialog's own notice of a name it cannot open ("File not found")
// takes the keyboard while it shows; once it is answered, the keys go to
// the name again, selected, without a click.
TEST_F(WidgetDialogs, AfterItsNoticeOfAMissingFileTheDialogTakesKeysAgain)
{
    QQmlEngine engine;
    const std::unique_ptr<QObject> pFileDialog = makePlatformFileDialog(engine);
    ASSERT_NE(pFileDialog, nullptr);

    ASSERT_TRUE(QMetaObject::invokeMethod(pFileDialog.get(), "open"));
    selectNameInWidgetFileDialog(&m_Window);
    QFileDialog* pShown = shownFileDialog();
    ASSERT_NE(pShown, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == pShown->windowHandle(); }, timeoutMilliseconds));
    auto* pName = pShown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(pName, nullptr);
    const QString missing = m_Folder.filePath(QStringLiteral("missing.zip"));
    pName->setText(missing);
    // The notice runs its own event loop inside the dialog's Return: it is
    // answered from a timer, once it shows with the keyboard.
    bool answered = false;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* pNotice = QApplication::activeModalWidget();
        if (answered || pNotice == nullptr || pNotice == pShown || !pNotice->isVisible() ||
            QGuiApplication::focusWindow() != pNotice->windowHandle())
            return;
        answered = true;
        QTest::keyClick(pNotice->windowHandle(), Qt::Key_Return);
    });
    answer.start();
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, timeoutMilliseconds)) << "no notice of the missing file";
    answer.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == pShown; }, timeoutMilliseconds));

    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == pShown->windowHandle(); }, timeoutMilliseconds))
        << "the file dialog never got the keyboard back";
    for (const char key : {'o', 't', 'h', 'e', 'r'})
        if (QWindow* pFocus = QGuiApplication::focusWindow())
            QTest::keyClick(pFocus, key);
    EXPECT_EQ(pName->text().toStdString(), "other");
    QTest::keyClick(pShown, Qt::Key_Escape);
    if (pShown->isVisible())
        QTest::keyClick(pShown, Qt::Key_Escape);
}

} // namespace
} // namespace shared::test
