// A window with the client's QML module, a QML engine, the client's English
// texts and the process-wide dialog stack, and what the dialogs' QML warned
// about meanwhile.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "input/eventfiltermanager.h"

namespace orvan::gamewindow::test {

// The QML warnings, and the texts filled with more values than they have
// placeholders, since the last take; installed for the whole run.
QStringList takeQmlWarnings();
// Takes them and passes when there were none; a failure lists them. With a
// part given, only the warnings that hold it count.
::testing::AssertionResult noQmlWarnings(const QString& part = {});

// What a page shows for a translation id of the catalogue; any other text
// (a server's message, a text already filled) stays as it is.
QString shownText(const QString& idOrText);

// Whether the item found by its object name under pRoot shows, in the named
// property, the catalogue's text of the id (filled with args): fails when the
// catalogue lacks the id, so that a page showing a bare id is noticed.
::testing::AssertionResult showsText(QQuickItem* pRoot, const QString& objectName, const char* property,
                                     const QString& id, const QStringList& args = {});

// Finds a descendant item by its object name.
QQuickItem* findItem(QQuickItem* pRoot, const QString& objectName);
// Clicks the middle of an item.
void clickItem(QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton);

// The shown controls under pRoot: the visible items of some size with a
// "label" (buttons, check boxes) or a "placeholderText" (text fields).
std::vector<QQuickItem*> shownControls(QQuickItem* pRoot);
// An item's rectangle in the scene.
QRectF sceneRect(const QQuickItem* pItem);
// The pairs of the given items whose rectangles overlap by more than half a
// pixel each way, as "a/b" by their object names (or labels) and places.
QStringList overlappingPairs(const std::vector<QQuickItem*>& items);

// A dialog with the smallest page: an item whose "controller" is set.
class TStubDialog : public TDialogControllerBase
{
    Q_OBJECT
public:
    using TDialogControllerBase::TDialogControllerBase;
    void createQmlObject() override;
    void onTopDialogShown() override { ++topDialogShownCount; }
    int topDialogShownCount = 0;
};

// Stands for the hotkey handler: the manager hands it its dialog-focus flag.
class TShortcutSourceStub : public orvan::input::IKeyboardShortcutFilterSource
{
public:
    QObject* shortcutEventFilter() override { return &m_Filter; }
    void setDialogHasFocus(bool dialogHasFocus) override { m_bDialogHasFocus = dialogHasFocus; }
    bool dialogHasFocus() const { return m_bDialogHasFocus; }

private:
    QObject m_Filter;
    bool m_bDialogHasFocus = false;
};

class TDialogTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Without the process-wide stack, dialogs show on their own.
    void dropDialogStack();

    // Resizes the window and waits until its content has that size: the
    // window system applies a size later, and items laid out before then
    // move by half the difference once it lands. False when it never does.
    [[nodiscard]] bool resizeWindow(int width, int height);

    // The compiled catalogue, as the client loads it: pages show the texts
    // the player sees, so a placeholder missing from a text is noticed.
    std::unique_ptr<QTranslator> m_pCatalogue;
    std::unique_ptr<QQmlEngine> m_pEngine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    std::shared_ptr<TShortcutSourceStub> m_pShortcutSource;
    std::shared_ptr<orvan::input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<TDialogStackController> m_pDialogStack;

    QQuickItem* root() const { return m_pWindow->contentItem(); }
};

} // namespace orvan::gamewindow::test
