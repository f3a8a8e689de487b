/*
 * Runs dialog tests against a real QML engine and window, and turns what the QML complains about
 * into test failures. A message handler, installed once for the run, gathers matching warnings in
 * a list shared by the whole process; SetUp empties that list at its end and TearDown fails the
 * test if anything is left in it. Between the two, the free helpers walk the item tree to find
 * items, compare shown texts with the catalogue, measure overlaps and click. SetUp has to finish
 * before a test uses the window, the engine or the dialog stack.
 */
#include "dialogtestfixture.h"

#include "gamewindowbase/dialogstackcontroller.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"
#include "qmlregistration/registerqmltypes.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTest>

namespace orvan::gamewindow::test {

namespace {

// Guards g_Warnings, because Qt calls a message handler on whichever thread logs the message.
QMutex g_WarningsMutex;
QStringList g_Warnings;
// The handler that was active before ours, null until the environment is set up. Messages are
// passed on to it, so collecting them hides nothing from the log.
QtMessageHandler g_PreviousHandler = nullptr;

void collectQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug, info and fatal messages are not collected, but they still reach the previous handler
    // below.
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        const QString file = QString::fromUtf8(context.file != nullptr ? context.file : "");
        // One sign is enough: a .qml name in the text, a .qml source file, the "qml" category, or
        // the complaint of QString::arg about a missing placeholder. The last comes from C++ and
        // names no QML file, so it is matched by how it starts.
        if (message.contains(QLatin1String(".qml")) || file.endsWith(QLatin1String(".qml")) ||
            QLatin1String(context.category != nullptr ? context.category : "") == QLatin1String("qml") ||
            message.startsWith(QLatin1String("QString::arg: Argument missing"))) {
            QMutexLocker locker(&g_WarningsMutex);
            g_Warnings << message;
        }
    }
    // The locker's scope has ended by now, so the mutex is not held while the previous handler
    // runs.
    if (g_PreviousHandler != nullptr)
        g_PreviousHandler(type, context, message);
}

class TQmlEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Installed before the types are registered, so that warnings raised by the registration
        // are collected too.
        g_PreviousHandler = qInstallMessageHandler(&collectQmlWarnings);
        orvan::qmlcomponents::registerQmlTypes();
    }
};

// Initialising this variable is what registers the environment, before main() runs. Google Test
// takes ownership of the object, so nothing here deletes it.
const auto* g_pEnvironment = ::testing::AddGlobalTestEnvironment(new TQmlEnvironment);

} // namespace

QStringList takeQmlWarnings()
{
    QMutexLocker locker(&g_WarningsMutex);
    QStringList warnings;
    // Swapping with an empty list hands over the warnings and clears the shared list under one
    // lock, so no message is lost or reported twice.
    warnings.swap(g_Warnings);
    return warnings;
}

::testing::AssertionResult noQmlWarnings(const QString& part)
{
    // The list is emptied before the filter is applied: warnings without the part are dropped here
    // and no later check sees them.
    QStringList warnings = takeQmlWarnings();
    if (!part.isEmpty())
        warnings = warnings.filter(part);
    if (warnings.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the QML warned " << warnings.size() << " time(s):\n"
                                         << warnings.join(QLatin1Char('\n')).toStdString();
}

QString shownText(const QString& idOrText)
{
    // qtTrId returns the id itself when no installed translator knows it, which is why plain text
    // comes through unchanged.
    return qtTrId(idOrText.toUtf8().constData());
}

::testing::AssertionResult showsText(QQuickItem* pRoot, const QString& objectName, const char* property,
                                     const QString& id, const QStringList& args)
{
    // Asked directly, since a text may equal its id ("all").
    static const auto pCatalogue = [] {
        // Loaded once for the process and never installed. A failed load is not reported here; it
        // shows as a missing text for whichever id is asked.
        auto pTranslator = std::make_unique<QTranslator>();
        (void)pTranslator->load(QStringLiteral(ORVAN_TRANSLATION_FILE));
        return pTranslator;
    }();
    if (pCatalogue->translate("", id.toUtf8().constData()).isEmpty())
        return ::testing::AssertionFailure() << "the catalogue has no text for " << id.toStdString();
    QString expected = shownText(id);
    // Each arg() fills the lowest numbered placeholder left, so the order of args matters: "%1 of
    // %2" with 3 and 5 becomes "3 of 5".
    for (const QString& arg : args)
        expected = expected.arg(arg);
    const QQuickItem* pItem = findItem(pRoot, objectName);
    if (pItem == nullptr)
        return ::testing::AssertionFailure() << "no item " << objectName.toStdString();
    // A property the item lacks reads as an empty string, so a misspelt name ends as a mismatch
    // below.
    const QString shown = pItem->property(property).toString();
    if (shown != expected)
        return ::testing::AssertionFailure()
               << objectName.toStdString() << "." << property << " shows \"" << shown.toStdString() << "\", not \""
               << expected.toStdString() << "\" (" << id.toStdString() << ")";
    return ::testing::AssertionSuccess();
}

QQuickItem* findItem(QQuickItem* pRoot, const QString& objectName)
{
    if (pRoot == nullptr)
        return nullptr;
    // The root itself counts as a match. The search goes depth first, so with duplicate names the
    // first one in child order wins.
    if (pRoot->objectName() == objectName)
        return pRoot;
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (QQuickItem* pFound = findItem(pChild, objectName))
            return pFound;
    }
    return nullptr;
}

std::vector<QQuickItem*> shownControls(QQuickItem* pRoot)
{
    std::vector<QQuickItem*> controls;
    // An item under a hidden parent is not visible either, so the whole branch can be skipped.
    if (pRoot == nullptr || !pRoot->isVisible())
        return controls;
    const QMetaObject* pMeta = pRoot->metaObject();
    const bool control = pMeta->indexOfProperty("label") >= 0 || pMeta->indexOfProperty("placeholderText") >= 0;
    // An item without size is left out, yet its children are still searched, since they may have a
    // size of their own.
    if (control && pRoot->width() > 0 && pRoot->height() > 0)
        controls.push_back(pRoot);
    for (QQuickItem* pChild : pRoot->childItems()) {
        const std::vector<QQuickItem*> inner = shownControls(pChild);
        controls.insert(controls.end(), inner.begin(), inner.end());
    }
    return controls;
}

QRectF sceneRect(const QQuickItem* pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

QStringList overlappingPairs(const std::vector<QQuickItem*>& items)
{
    const auto name = [](const QQuickItem* pItem) {
        const QString label = pItem->property("label").toString();
        const QRectF shown = sceneRect(pItem);
        return QStringLiteral("%1 (%2,%3 %4x%5)")
            .arg(pItem->objectName().isEmpty() ? label : pItem->objectName())
            .arg(shown.x())
            .arg(shown.y())
            .arg(shown.width())
            .arg(shown.height());
    };
    QStringList pairs;
    for (std::size_t first = 0; first < items.size(); ++first) {
        // Starting after the first index compares each pair once: three items give 0/1, 0/2 and
        // 1/2.
        for (std::size_t second = first + 1; second < items.size(); ++second) {
            // A control inside another (a field in a box) is no overlap.
            if (items[first]->isAncestorOf(items[second]) || items[second]->isAncestorOf(items[first]))
                continue;
            const QRectF common = sceneRect(items[first]).intersected(sceneRect(items[second]));
            // Half a pixel of tolerance absorbs fractional layout. Boxes spanning 0 to 100 and
            // 99.7 to 200 share 0.3 and pass; from 99 on they share 1 and are reported if they
            // also overlap vertically.
            if (common.width() > 0.5 && common.height() > 0.5)
                pairs.append(name(items[first]) + QLatin1Char('/') + name(items[second]));
        }
    }
    return pairs;
}

void clickItem(QQuickItem* pItem, Qt::MouseButton button)
{
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
    // failure.
    ASSERT_NE(pItem, nullptr);
    QQuickWindow* pWindow = pItem->window();
    ASSERT_NE(pWindow, nullptr);
    // Clicked as a player would: once it is laid out and a frame showing it
    // has been drawn, however slowly a loaded machine gets there. Tests that
    // click what is hidden on purpose go on after the short wait.
    static_cast<void>(
        QTest::qWaitFor([pItem] { return pItem->isVisible() && pItem->width() > 0 && pItem->height() > 0; }, 1000));
    bool swapped = false;
    const QMetaObject::Connection connection =
        QObject::connect(pWindow, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
    // Asks for a new frame, since an idle window may draw none and the wait would then run out.
    pWindow->update();
    static_cast<void>(QTest::qWaitFor([&swapped] { return swapped; }, 1000));
    // The lambda refers to a local variable, so the connection must be gone before this function
    // returns.
    QObject::disconnect(connection);
    // Worked out after the waits, because layout may have moved the item. An 80 by 20 item is
    // clicked at its own point (40, 10).
    const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
    QTest::mouseClick(pWindow, button, Qt::NoModifier, centre.toPoint());
}

void TStubDialog::createQmlObject()
{
    createQmlObjectFromUrl(QUrl::fromLocalFile(QStringLiteral(ORVAN_SOURCE_DIR "/tests/support/StubDialog.qml")));
}

bool TDialogTest::resizeWindow(int width, int height)
{
    m_pWindow->resize(width, height);
    return QTest::qWaitFor([&] { return root()->width() == width && root()->height() == height; });
}

void TDialogTest::SetUp()
{
    m_pCatalogue = std::make_unique<QTranslator>();
    ASSERT_TRUE(m_pCatalogue->load(QStringLiteral(ORVAN_TRANSLATION_FILE))) << ORVAN_TRANSLATION_FILE;
    // Installed before any page is created, so that ids are already resolved when the first texts
    // are evaluated.
    QCoreApplication::installTranslator(m_pCatalogue.get());
    m_pEngine = std::make_unique<QQmlEngine>();
    orvan::qmlcomponents::prepareQmlEngine(*m_pEngine);
    m_pWindow = std::make_unique<QQuickWindow>();
    m_pWindow->resize(800, 600);
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    m_pWindow->requestActivate();
    // Keys need the focus; a window manager may refuse it, clicks do not.
    static_cast<void>(QTest::qWaitForWindowActive(m_pWindow.get()));
    m_pShortcutSource = std::make_shared<TShortcutSourceStub>();
    m_pEventFilterManager = std::make_shared<orvan::input::TEventFilterManager>(
        m_pShortcutSource,
        std::make_shared<orvan::input::TKeyEventHandler>(std::make_shared<orvan::input::TKeyboardStatusStorage>()),
        std::make_shared<orvan::input::TShortcutRecorderBase>());
    m_pDialogStack = std::make_shared<TDialogStackController>(m_pEventFilterManager);
    setGlobalDialogStack(m_pDialogStack);
    // Drops what was logged during the set-up or left by an earlier test, so that TearDown judges
    // this test alone.
    takeQmlWarnings();
}

void TDialogTest::TearDown()
{
    // The dialogs' session is the process's: no test leaves one running.
    endDialogSession();
    setGlobalDialogStack(nullptr);
    setGlobalContextMenu(nullptr);
    // Carries out pending deleteLater() calls while the engine and window still exist, so that
    // warnings raised by the destruction are counted by the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(noQmlWarnings());
    // TearDown also runs after a SetUp that stopped early, hence the check. The application holds
    // a bare pointer, so the translator is taken out before the fixture frees it.
    if (m_pCatalogue)
        QCoreApplication::removeTranslator(m_pCatalogue.get());
}

void TDialogTest::dropDialogStack()
{
    setGlobalDialogStack(nullptr);
}

} // namespace orvan::gamewindow::test
