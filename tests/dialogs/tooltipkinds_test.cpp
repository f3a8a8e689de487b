// Every kind of tooltip the pages use, shown with a long text in the client's
// engine: each wraps at the style's reading width inside the window, on the
// client's dark tooltip ground in its light text, readable on a picture of
// the window. The shared attached tooltip kept the Controls' default white
// box as wide as its text, across the map and the chat.
#include "dialogtestfixture.h"
#include "readability.h"

#include "qmlcomponents/tooltipquickitems.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orvan::gamewindow::test {
namespace {

constexpr double minimumTextContrast = 4.5;

// Long enough to run far past the window's width on one line.
const char* const longText =
    "Experience per hour counts the points of the last fifteen minutes of hunting, raised to an hour; "
    "the time to the next level assumes the character goes on at that pace without a pause, "
    "and the value resets when the analyser is reset or the character logs out.";

// The first shown item of the class below pRoot, depth first.
QQuickItem* shownUnder(QQuickItem* pRoot, const char* pClass)
{
    if (!pRoot || !pRoot->isVisible() || pRoot->opacity() <= 0)
        return nullptr;
    if (pRoot->inherits(pClass))
        return pRoot;
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (QQuickItem* pFound = shownUnder(pChild, pClass))
            return pFound;
    }
    return nullptr;
}

class TooltipKinds : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        QQmlComponent style(m_pEngine.get());
        style.setData("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\n"
                      "QtObject { property int readingWidth: OrvanStyle.tooltipReadingWidth\n"
                      "  property int margin: OrvanStyle.tooltipMargin\n"
                      "  property color ground: OrvanStyle.tooltipBackgroundColor\n"
                      "  property color text: OrvanStyle.tooltipTextColor }",
                      QUrl());
        std::unique_ptr<QObject> pStyle(style.create());
        ASSERT_NE(pStyle, nullptr) << style.errorString().toStdString();
        m_ReadingWidth = pStyle->property("readingWidth").toInt();
        m_Margin = pStyle->property("margin").toInt();
        m_Ground = pStyle->property("ground").value<QColor>();
        m_TextColour = pStyle->property("text").value<QColor>();
        takeQmlWarnings();
    }
    void TearDown() override
    {
        m_pScene.reset();
        TDialogTest::TearDown();
    }

    // A page near the window's right edge holding the kind; null on error.
    QQuickItem* load(const QString& body)
    {
        QQmlComponent component(m_pEngine.get());
        component.setData(("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                           "import com.quenmar.qmlcomponents 1.0\nimport \"qrc:/qmlcomponents\"\nimport \"qrc:/qml\"\n"
                           "Item { id: scene; anchors.fill: parent; property bool shown: false\n"
                           "  property string longText: \"" +
                           QString::fromLatin1(longText) +
                           "\"\n  Rectangle { id: hoverTarget; objectName: \"target\"; x: 600; y: 300;"
                           " width: 40; height: 20; color: \"grey\"\n" +
                           body + "\n  } }")
                              .toUtf8(),
                          QUrl());
        m_pScene.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(m_pScene, nullptr) << component.errorString().toStdString();
        if (m_pScene)
            m_pScene->setParentItem(root());
        return m_pScene.get();
    }

    std::unique_ptr<QQuickItem> m_pScene;
    int m_ReadingWidth = 0;
    int m_Margin = 0;
    QColor m_Ground;
    QColor m_TextColour;
};

TEST_F(TooltipKinds, EachWrapsAtTheReadingWidthInTheClientsColoursAndReads)
{
    // How each kind is shown, and which item is its box.
    using TShow = std::function<QQuickItem*(QQuickItem * pScene, QQuickWindow & window)>;
    const TShow setShown = [](QQuickItem* pScene, QQuickWindow& window) -> QQuickItem* {
        pScene->setProperty("shown", true);
        QQuickItem* pBox = nullptr;
        static_cast<void>(
            QTest::qWaitFor([&] { return (pBox = shownUnder(window.contentItem(), "QQuickPopupItem")) != nullptr; }));
        return pBox;
    };
    const TShow hover = [](QQuickItem* pScene, QQuickWindow& window) -> QQuickItem* {
        QQuickItem* pTarget = findItem(pScene, QStringLiteral("target"));
        QTest::mouseMove(&window, pTarget->mapToScene(QPointF(20, 40)).toPoint());
        QTest::mouseMove(&window, pTarget->mapToScene(QPointF(20, 10)).toPoint());
        // A box of its own moved to the window's top item, or a popup.
        QQuickItem* pBox = nullptr;
        static_cast<void>(QTest::qWaitFor([&] {
            pBox = findItem(window.contentItem(), QStringLiteral("toolTip"));
            if (!pBox || !pBox->isVisible())
                pBox = shownUnder(window.contentItem(), "QQuickPopupItem");
            return pBox && pBox->isVisible();
        }));
        return pBox && pBox->isVisible() ? pBox : nullptr;
    };
    const TShow showArea = [](QQuickItem* pScene, QQuickWindow&) -> QQuickItem* {
        auto* pArea = pScene->findChild<qmlcomponents::TManualTooltipAreaQuickItem*>();
        if (!pArea)
            return nullptr;
        pArea->showTooltip();
        return pArea->tooltipItem();
    };
    struct TKind
    {
        const char* m_Name;
        const char* m_Qml;
        TShow m_Show;
    };
    const TKind kinds[] = {
        {"the attached tooltip, shown by binding", "ToolTip.visible: shown; ToolTip.text: longText", setShown},
        {"the attached tooltip, shown by a call",
         "Connections { target: scene; function onShownChanged() { hoverTarget.ToolTip.show(longText) } }", setShown},
        {"a tooltip of its own", "OrvanToolTip { visible: shown; text: longText }", setShown},
        {"a tooltip of its own in plain text",
         "OrvanToolTip { visible: shown; text: longText; textFormat: Text.PlainText }", setShown},
        {"the help button's hover area", "OrvanHelpButton { text: longText }", showArea},
        {"a help marker's hover text", "ToolTipArea { text: longText }", hover},
        {"a map caption's hover text", "CaptionHoverText { text: longText }", hover},
    };
    for (const TKind& kind : kinds) {
        SCOPED_TRACE(kind.m_Name);
        QQuickItem* pScene = load(QString::fromLatin1(kind.m_Qml));
        ASSERT_NE(pScene, nullptr);
        QQuickItem* pBox = kind.m_Show(pScene, *m_pWindow);
        ASSERT_NE(pBox, nullptr) << "never showed";
        // Popups fade in: the picture is taken once the box is opaque.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pBox->opacity() >= 1; })) << "still fading in";
        QImage picture;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            picture = m_pWindow->grabWindow();
            return !picture.isNull();
        }));
        const QRectF box = pBox->mapRectToScene(QRectF(0, 0, pBox->width(), pBox->height()));
        EXPECT_LE(box.width(), m_ReadingWidth + 2 * m_Margin) << "as wide as " << box.width();
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.right(), m_pWindow->width());

        const QQuickItem* pText = shownUnder(pBox, "QQuickText");
        ASSERT_NE(pText, nullptr);
        EXPECT_GT(pText->property("lineCount").toInt(), 1) << "not wrapped";
        EXPECT_LE(pText->property("contentWidth").toReal(), pText->width() + 1) << "lines run past the box";
        EXPECT_GE(box.height() + 1, pText->property("contentHeight").toReal()) << "lines cut off below";
        EXPECT_EQ(pText->property("color").value<QColor>(), m_TextColour);

        const qreal ratio = picture.devicePixelRatio();
        const QPoint ground(static_cast<int>((box.left() + 2) * ratio), static_cast<int>((box.bottom() - 2) * ratio));
        EXPECT_EQ(picture.pixelColor(ground).rgb(), m_Ground.rgb())
            << "ground " << picture.pixelColor(ground).name().toStdString();
        const QStringList unreadable = endtoend::unreadableTexts(pBox, picture, minimumTextContrast);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join('\n').toStdString();

        m_pScene.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownUnder(root(), "QQuickPopupItem") == nullptr; }));
    }
    EXPECT_TRUE(noQmlWarnings());
}

// The block of a QML object that opens at the brace at open, braces counted.
QString objectBlock(const QString& text, int open)
{
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        if (text.at(i) == '{')
            ++depth;
        else if (text.at(i) == '}' && --depth == 0)
            return text.mid(open, i - open + 1);
    }
    return text.mid(open);
}

// Pages keep to the kinds above: a "Tooltip" names its width (its template
// leaves a width of 0 unlimited), a Controls tooltip of its own is the
// client's OrvanToolTip, and the template is never placed inside a page,
// where it wraps at whatever holds it and lies under what follows.
TEST(TooltipUses, EveryPageTooltipIsOfAKindThatKeepsTheReadingWidth)
{
    const QRegularExpression tooltipArea(QStringLiteral("\\bTooltip\\s*\\{"));
    const QRegularExpression controlsTooltip(QStringLiteral("(^|[^.\\w])ToolTip\\s*\\{"));
    const QRegularExpression templateInPage(QStringLiteral("\\bTooltipTemplate\\s*\\{"));
    QStringList faults;
    int files = 0;
    int areas = 0;
    for (const QString& folder : {QStringLiteral(":/qml"), QStringLiteral(":/qmlcomponents")}) {
        QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = tooltipArea.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                ++areas;
                if (!objectBlock(text, found.capturedEnd() - 1).contains(QStringLiteral("maxWidth:")))
                    faults << path + QStringLiteral(": a Tooltip without maxWidth at ") +
                                  QString::number(text.left(found.capturedStart()).count('\n') + 1);
            }
            if (!path.endsWith(QStringLiteral("/OrvanToolTip.qml")) && controlsTooltip.match(text).hasMatch())
                faults << path + QStringLiteral(": a Controls ToolTip of its own instead of OrvanToolTip");
            if (templateInPage.match(text).hasMatch())
                faults << path + QStringLiteral(": TooltipTemplate placed in a page");
        }
    }
    EXPECT_GT(files, 100) << "the client's QML is not in the resources";
    EXPECT_GT(areas, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
} // namespace orvan::gamewindow::test
