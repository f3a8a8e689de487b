/*
 * Creates QML items from small QML texts that each test writes to a temporary folder, and checks
 * who owns the result, what is logged and what is thrown. The fixture puts a message handler in
 * place before a test and takes it out afterwards; the handler gathers messages in two shared
 * lists behind a mutex, which tests read as copies. Failure cases compare the exception's text
 * with what the engine itself reports for the same file. The incubator tests set a controller on
 * the engine that works only when told to, so the test decides when an object becomes ready.
 */
#include "qmlservices/qmlcomponentcreation.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using orvan::qmlcomponents::createMouseShield;
using orvan::qmlcomponents::createQuickItemFromUrl;
using orvan::qmlcomponents::createQuickItemFromUrlWithProperties;
using orvan::qmlcomponents::findPlaceholderItem;
using orvan::qmlcomponents::TQmlIncubatorWithCallbackOnReady;

// Critical messages of the creation unit and every warning (QML reports its
// own through them), collected while a test runs.
QMutex g_LogMutex;
// Both lists are written by the message handler, which Qt may call from any thread, so they are
// used under the mutex while the handler is installed.
QStringList g_CriticalMessages;
QStringList g_Warnings;

// Messages are passed on to this handler, so they still reach the usual output while they are
// being collected.
QtMessageHandler g_PreviousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        // The lock ends with this inner block, before the previous handler is called. QMutex is
        // not recursive, so a handler that logged something itself would otherwise block forever.
        QMutexLocker lock(&g_LogMutex);
        if (type == QtWarningMsg)
            g_Warnings << message;
        // qstrcmp accepts a null pointer, which a message's category can be.
        if (type == QtCriticalMsg && qstrcmp(context.category, "orvan.qmlservices.qmlcomponentcreation") == 0)
            g_CriticalMessages << message;
    }
    if (g_PreviousHandler)
        g_PreviousHandler(type, context, message);
}

class QmlComponentCreationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.isValid());
        // Emptied before the handler goes in, so messages from an earlier test do not count in
        // this one.
        g_CriticalMessages.clear();
        g_Warnings.clear();
        g_PreviousHandler = qInstallMessageHandler(&collectMessages);
    }
    // Runs before the fixture's members are destroyed, so whatever the engine says while it goes
    // down is no longer collected.
    void TearDown() override { qInstallMessageHandler(g_PreviousHandler); }

    // A QML file of the given text in the test's folder.
    QUrl writeQml(const QString& name, const QByteArray& text)
    {
        // The file is closed when this object leaves the scope, so the text is on disk by the time
        // the caller loads the returned URL.
        QFile file(m_Folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    }

    // What the engine itself reports for the file.
    QString componentErrorString(const QUrl& url)
    {
        QQmlComponent component(&m_Engine, url);
        // Some errors, such as a required property that was not set, appear only during creation,
        // so a component that loaded well is also created once. The object is dropped at once;
        // only the error text is wanted.
        if (component.isReady()) {
            std::unique_ptr<QObject> object(component.create());
        }
        return component.errorString();
    }

    static QStringList criticalMessages()
    {
        QMutexLocker lock(&g_LogMutex);
        return g_CriticalMessages;
    }
    static QStringList warnings()
    {
        QMutexLocker lock(&g_LogMutex);
        return g_Warnings;
    }

    // Declared ahead of the engine and so destroyed after it: the files stay in place for as long
    // as the engine lives. Each test gets a new folder and engine, so equal file names in
    // different tests do not meet in the engine's component cache.
    QTemporaryDir m_Folder;
    QQmlEngine m_Engine;
};

TEST_F(QmlComponentCreationTest, ItemIsOwnedByTheParentObjectAndShownInTheParentItem)
{
    const QUrl url = writeQml(QStringLiteral("Plain.qml"), "import QtQuick 2.15\nItem { width: 10 }");
    QQuickItem parentItem;
    auto pOwner = std::make_unique<QObject>();

    QQuickItem* pShown = createQuickItemFromUrl(url, &m_Engine, &parentItem, pOwner.get());
    ASSERT_NE(pShown, nullptr);
    // The two parents are separate things: the QObject parent deletes the item, while the parent
    // item decides where it is drawn.
    EXPECT_EQ(pShown->parent(), pOwner.get());
    EXPECT_EQ(pShown->parentItem(), &parentItem);
    EXPECT_EQ(pShown->width(), 10);

    // Without a parent item the item stays outside the visual tree, still
    // owned by its parent object.
    QPointer<QQuickItem> pHidden = createQuickItemFromUrl(url, &m_Engine, nullptr, pOwner.get());
    ASSERT_TRUE(pHidden);
    EXPECT_EQ(pHidden->parentItem(), nullptr);
    EXPECT_EQ(pHidden->parent(), pOwner.get());
    EXPECT_EQ(parentItem.childItems().size(), 1);

    // Deleting the owner deletes both items. The guarded pointer then reads null, and the shown
    // item has left the parent item's list although the parent item was not its owner.
    pOwner.reset();
    EXPECT_TRUE(pHidden.isNull());
    EXPECT_TRUE(parentItem.childItems().isEmpty());
    EXPECT_TRUE(criticalMessages().isEmpty());
}

TEST_F(QmlComponentCreationTest, ItemWithoutParentObjectBelongsToTheCaller)
{
    const QUrl url = writeQml(QStringLiteral("Plain.qml"), "import QtQuick 2.15\nItem {}");
    // Without a parent object nothing else deletes the item, so the test takes it over itself.
    std::unique_ptr<QQuickItem> pItem(createQuickItemFromUrl(url, &m_Engine, nullptr, nullptr));
    ASSERT_TRUE(pItem);
    EXPECT_EQ(pItem->parent(), nullptr);
    // Collected garbage must never take it from its owner.
    m_Engine.collectGarbage();
    // The garbage collector may put off deletions to the event loop, which does not run here.
    // Delivering the pending ones makes a wrongly collected item go now and not unnoticed later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QQmlEngine::objectOwnership(pItem.get()), QQmlEngine::CppOwnership);
}

TEST_F(QmlComponentCreationTest, PropertiesAreSetBeforeCompletion)
{
    const QUrl url =
        writeQml(QStringLiteral("WithProperties.qml"), "import QtQuick 2.15\n"
                                                       "Item {\n"
                                                       "  property int count: 0\n"
                                                       "  property string label: 'default'\n"
                                                       "  readonly property int doubled: count * 2\n"
                                                       "  property string seenAtCompletion\n"
                                                       "  Component.onCompleted: seenAtCompletion = label + count\n"
                                                       "}\n");
    QObject owner;
    // The order shows in the value noted at completion: "set21" means both properties were there
    // in time, while setting them afterwards would have left "default0". The binding follows as
    // well, 21 * 2 = 42.
    QQuickItem* pItem = createQuickItemFromUrlWithProperties(url, &m_Engine, nullptr, &owner,
                                                             {{QStringLiteral("count"), 21},
                                                              {QStringLiteral("label"), QStringLiteral("set")},
                                                              {QStringLiteral("notDeclared"), QStringLiteral("kept")}});
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("seenAtCompletion").toString(), QStringLiteral("set21"));
    EXPECT_EQ(pItem->property("doubled").toInt(), 42);
    // A name the root does not declare becomes a dynamic property.
    EXPECT_TRUE(pItem->dynamicPropertyNames().contains("notDeclared"));
    EXPECT_EQ(pItem->property("notDeclared").toString(), QStringLiteral("kept"));
    EXPECT_TRUE(criticalMessages().isEmpty());
}

// Each way creation fails: the entry logged, the exception's text, and no
// item left with the owner or in the parent item once the event loop ran.
TEST_F(QmlComponentCreationTest, FailuresAreLoggedThrownAndLeaveNoItem)
{
    // The flag is false where the engine has no complaint: a plain QtObject is valid QML and is
    // refused only for not being an item, so there is no engine text to compare with.
    struct TCase
    {
        const char* reason;
        const char* fileName;
        QByteArray text;
        bool engineReportsTheError;
    };
    const TCase cases[] = {
        {"syntax error", "Broken.qml", "import QtQuick 2.15\nItem { width: }\n", true},
        {"unknown type", "Unknown.qml", "import QtQuick 2.15\nItem { NoSuchType {} }\n", true},
        {"missing file", "Missing.qml", {}, true},
        {"root is no item", "NotAnItem.qml", "import QtQml 2.15\nQtObject {}\n", false},
        {"required property not set at completion", "Required.qml",
         "import QtQuick 2.15\nItem { required property int needed }\n", true},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.reason);
        g_CriticalMessages.clear();
        // A null text, as opposed to an empty one, stands for a file that is never written, so
        // only its path is turned into a URL.
        const QUrl url = testCase.text.isNull()
                             ? QUrl::fromLocalFile(m_Folder.filePath(QLatin1String(testCase.fileName)))
                             : writeQml(QLatin1String(testCase.fileName), testCase.text);
        QQuickItem parentItem;
        QObject owner;
        std::string thrown;
        try {
            createQuickItemFromUrl(url, &m_Engine, &parentItem, &owner);
        } catch (const std::runtime_error& error) {
            thrown = error.what();
        }
        // Checked before the text is compared, as an empty string here means that nothing was
        // thrown.
        ASSERT_FALSE(thrown.empty()) << "no exception";
        if (testCase.engineReportsTheError) {
            EXPECT_EQ(thrown, componentErrorString(url).toStdString());
        }
        const QStringList messages = criticalMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().startsWith(QStringLiteral("Component creation error for ") + url.toString() +
                                                QLatin1Char('\n')))
            << messages.front().toStdString();
        // A half-made item may be set to be deleted later. Sending the deferred deletions carries
        // them out here, so the owner is examined in the state it has after the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(owner.children().isEmpty());
        EXPECT_TRUE(parentItem.childItems().isEmpty());
    }
}

TEST_F(QmlComponentCreationTest, RequiredPropertyGivenInTheMapCompletesCreation)
{
    const QUrl url =
        writeQml(QStringLiteral("Required.qml"), "import QtQuick 2.15\nItem { required property int needed }\n");
    QObject owner;
    // The same text fails in the test above when no value is given; passing one in the map is what
    // lets the creation finish.
    QQuickItem* pItem =
        createQuickItemFromUrlWithProperties(url, &m_Engine, nullptr, &owner, {{QStringLiteral("needed"), 7}});
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("needed").toInt(), 7);
}

TEST_F(QmlComponentCreationTest, FindPlaceholderItemSearchesAllDescendants)
{
    const QUrl nested = writeQml(QStringLiteral("Nested.qml"), "import QtQuick 2.15\n"
                                                               "Item { Item { Item { Item { objectName: 'placeholder'\n"
                                                               "  property bool isTheOne: true } } } }\n");
    const QUrl without = writeQml(QStringLiteral("Without.qml"), "import QtQuick 2.15\n"
                                                                 "Item { objectName: 'placeholder'\n"
                                                                 "  Item { objectName: 'other' } Item {} }\n");
    QObject owner;
    QQuickItem* pNested = createQuickItemFromUrl(nested, &m_Engine, nullptr, &owner);
    // The item sits three levels below the root, so looking through the direct children alone
    // would not find it.
    QQuickItem* pFound = findPlaceholderItem(pNested);
    ASSERT_NE(pFound, nullptr);
    EXPECT_TRUE(pFound->property("isTheOne").toBool());
    // The object itself is no descendant of itself.
    EXPECT_EQ(findPlaceholderItem(createQuickItemFromUrl(without, &m_Engine, nullptr, &owner)), nullptr);
    // Null in, null out, so a result can be passed on without a check.
    EXPECT_EQ(findPlaceholderItem(nullptr), nullptr);
}

TEST_F(QmlComponentCreationTest, MouseShieldCoversItsParentAndSwallowsClicks)
{
    // Offscreen there is no OpenGL; the software scene graph draws alike.
    // Asked for once: another test may have asked already.
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(200, 150);
    QQuickItem* pRoot = window.contentItem();
    // Something below the shield that would react to a click.
    const QUrl below = writeQml(QStringLiteral("Below.qml"),
                                "import QtQuick 2.15\nMouseArea { anchors.fill: parent; property int clicks: 0;"
                                " property int wheels: 0; onClicked: clicks += 1;"
                                " onWheel: function(wheel) { wheels += 1 } }\n");
    QObject owner;
    // Siblings with equal z are stacked in the order they were added, so the shield has to be
    // created after the mouse area to lie on top of it.
    QQuickItem* pBelow = createQuickItemFromUrl(below, &m_Engine, pRoot, &owner);
    QQuickItem* pShield = createMouseShield(&m_Engine, pRoot, &owner);
    ASSERT_NE(pShield, nullptr);
    EXPECT_FALSE(pShield->property("mouseShieldVisible").toBool());
    QQuickItem* pPlaceholder = findPlaceholderItem(pShield);
    ASSERT_NE(pPlaceholder, nullptr);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The sizes are compared once the window is exposed, when the items have been laid out to its
    // 200 x 150.
    EXPECT_EQ(pShield->size(), QSizeF(200, 150));
    EXPECT_EQ(pPlaceholder->size(), QSizeF(200, 150));
    // The signal is declared in QML and has no C++ member pointer, so the spy has to find it by
    // its text.
    QSignalSpy anyButtonClicked(pShield, SIGNAL(anyButtonClicked()));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, QPoint(150, 100));
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    // An angle delta of 120 is one notch of an ordinary mouse wheel.
    QWheelEvent wheel(QPointF(70, 70), window.mapToGlobal(QPoint(70, 70)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    // At least the left and the right click must be reported. How many signals the double click
    // adds is left open.
    EXPECT_GE(anyButtonClicked.count(), 2);
    EXPECT_EQ(pBelow->property("clicks").toInt(), 0);
    EXPECT_EQ(pBelow->property("wheels").toInt(), 0);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();

    // The darkening is shown on request and goes with the shield.
    pShield->setProperty("mouseShieldVisible", true);
    EXPECT_TRUE(pShield->property("mouseShieldVisible").toBool());
    // Deleting it directly also removes it from its owner's children, so the owner does not delete
    // it again. The click after that repeats the first one and now arrives, which shows that the
    // shield had held it back.
    delete pShield;
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(pBelow->property("clicks").toInt(), 1);
}

// Drives incubation only when asked, the way a window's frames would.
class TManualIncubationController : public QQmlIncubationController
{
public:
    // Gives the incubation up to 1000 milliseconds, far more than these small items need, so one
    // step brings them to the end.
    void step() { incubateFor(1000); }
};

TEST_F(QmlComponentCreationTest, IncubatorCallsItsCallbackOnceReady)
{
    TManualIncubationController controller;
    m_Engine.setIncubationController(&controller);
    const QUrl url = writeQml(QStringLiteral("Plain.qml"), "import QtQuick 2.15\nItem { width: 3 }");
    QQmlComponent component(&m_Engine, url);
    ASSERT_TRUE(component.isReady());

    auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
    component.create(*pIncubator);
    // The object is still pending because the controller has not been stepped, which leaves time
    // to set the callback.
    ASSERT_TRUE(pIncubator->isLoading());
    std::unique_ptr<QObject> created;
    // The callback captures a raw pointer: a shared one stored inside the incubator would keep the
    // incubator alive by itself. The finished object belongs to the test, which takes it over
    // here.
    pIncubator->setCallback([&created, pRaw = pIncubator.get()] { created.reset(pRaw->object()); });
    EXPECT_FALSE(created);
    controller.step();
    ASSERT_TRUE(pIncubator->isReady());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->property("width").toInt(), 3);
    // The controller ends with this function while the engine lives on in the fixture, so the
    // engine lets go of it first.
    m_Engine.setIncubationController(nullptr);
}

TEST_F(QmlComponentCreationTest, ClearedIncubatorNeverCallsItsCallback)
{
    TManualIncubationController controller;
    m_Engine.setIncubationController(&controller);
    const QUrl url = writeQml(QStringLiteral("Plain.qml"), "import QtQuick 2.15\nItem { Item {} Item {} }");
    QQmlComponent component(&m_Engine, url);
    ASSERT_TRUE(component.isReady());

    int calls = 0;
    auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
    component.create(*pIncubator);
    ASSERT_TRUE(pIncubator->isLoading());
    pIncubator->setCallback([&calls] { ++calls; });
    // The owner goes first: it clears the incubator and lets it go.
    pIncubator->clear();
    pIncubator.reset();
    // The engine gets its chance to finish the work after the incubator is gone; a callback still
    // registered somewhere would run now.
    controller.step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(controller.incubatingObjectCount(), 0);

    // A throwing callback is logged, never let through the engine.
    auto pThrowing = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
    component.create(*pThrowing);
    pThrowing->setCallback([] { throw std::runtime_error("handler failed"); });
    // An exception that got out of the callback would leave through this call and end the test.
    controller.step();
    ASSERT_TRUE(pThrowing->isReady());
    // The callback failed, but the object was created all the same and has to be deleted by the
    // test.
    std::unique_ptr<QObject> created(pThrowing->object());
    ASSERT_EQ(criticalMessages().size(), 1);
    EXPECT_TRUE(criticalMessages().front().contains(QLatin1String("handler failed")));
    m_Engine.setIncubationController(nullptr);
}

} // namespace
