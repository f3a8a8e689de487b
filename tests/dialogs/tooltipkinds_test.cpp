// Every kind of tooltip the pages use, shown with a long text in the client's
// engine: each wraps at the style's reading width inside the window, on the
// client's dark tooltip ground in its light text, readable on a picture of
// the window. The shared attached tooltip kept the Controls' default white
// box as wide as its text, across the map and the chat.
#include "dialogtestfixture.h"
#include "readability.h"
#include "tooltipprobe.h"

#include "qmlcomponents/tooltipquickitems.h"

#include <QDirIterator>
#include <QFile>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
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

    // The pointer comes to rest on the scene's target from below, as a
    // player's would; a scene without one is left as it is.
    void hoverTarget(QQuickItem* pScene) const
    {
        if (QQuickItem* pTarget = findItem(pScene, QStringLiteral("target"))) {
            QTest::mouseMove(m_pWindow.get(), pTarget->mapToScene(QPointF(20, 40)).toPoint());
            QTest::mouseMove(m_pWindow.get(), pTarget->mapToScene(QPointF(20, 10)).toPoint());
        }
    }

    // The scene goes, and with it every tooltip it showed.
    void closeScene()
    {
        m_pScene.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownUnder(root(), "QQuickPopupItem") == nullptr; }));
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
        {"a \"Tooltip\" that names no width", "Tooltip { anchors.fill: parent; text: longText }", showArea},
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

        closeScene();
    }
    EXPECT_TRUE(noQmlWarnings());
}

// A tooltip text that the client builds as a table (the action buttons'
// rows: a title, then a label and a value on each row) is drawn as rows in
// every kind that reads the client's markup. Detection alone picked styled
// text, which draws no tables: the rows ran together into one paragraph.
// Plain kinds and a player's text in a kind that reads markup show the
// brackets as written.
TEST_F(TooltipKinds, MarkupIsDrawnAsItsPageBuiltIt)
{
    const char* const table = "Bottom Bar 1, Button 3<br>\n<table>\n"
                              "<tr>\n  <td style=\\\"text-align:right; padding-right:5px\\\">Action:</td>\n"
                              "  <td >Cast Light Healing</td>\n</tr>\n"
                              "<tr><td>Formula:</td><td>heal me</td></tr>\n"
                              "<tr><td>Cooldown:</td><td>1s</td></tr>\n"
                              "<tr><td>Mana:</td><td>10</td></tr>\n"
                              "<tr><td>Hotkeys:</td><td>F3</td></tr>\n</table>\n";
    const int rows = 6;
    const char* const written = "<b>boss</b> & <i>co</i> <table>";
    const auto shownText = [this]() -> const QQuickItem* {
        QQuickItem* pBox = nullptr;
        static_cast<void>(QTest::qWaitFor([&] {
            if (auto* pArea = m_pScene->findChild<qmlcomponents::TManualTooltipAreaQuickItem*>())
                return (pBox = pArea->tooltipItem()) != nullptr;
            pBox = findItem(m_pWindow->contentItem(), QStringLiteral("toolTip"));
            if (!pBox || !pBox->isVisible())
                pBox = shownUnder(m_pWindow->contentItem(), "QQuickPopupItem");
            return pBox && pBox->isVisible();
        }));
        return pBox && pBox->isVisible() ? shownUnder(pBox, "QQuickText") : nullptr;
    };
    const auto lineHeight = [](const QQuickItem* pText) {
        return QFontMetricsF(pText->property("font").value<QFont>()).height();
    };
    struct TCase
    {
        const char* m_Name;
        const char* m_Qml;
    };
    const TCase tables[] = {
        {"the attached tooltip", "ToolTip.visible: shown; ToolTip.text: hoverTarget.tableText"},
        {"a tooltip of its own", "OrvanToolTip { visible: shown; text: hoverTarget.tableText }"},
        {"a Tooltip area", "Tooltip { id: area; maxWidth: 320; anchors.fill: parent; text: hoverTarget.tableText }\n"
                           "  Connections { target: scene; function onShownChanged() { area.showTooltip() } }"},
        {"a help marker reading markup",
         "ToolTipArea { id: marker; textFormat: Text.AutoText; text: hoverTarget.tableText; visible: shown }"},
    };
    for (const TCase& kind : tables) {
        SCOPED_TRACE(kind.m_Name);
        QQuickItem* pScene = load(
            QStringLiteral("property string tableText: \"%1\"\n%2")
                .arg(QString::fromLatin1(table).replace('\n', QStringLiteral("\\n")), QString::fromLatin1(kind.m_Qml)));
        ASSERT_NE(pScene, nullptr);
        pScene->setProperty("shown", true);
        hoverTarget(pScene);
        const QQuickItem* pText = shownText();
        ASSERT_NE(pText, nullptr) << "never showed";
        EXPECT_GE(pText->property("contentHeight").toReal(), (rows - 0.5) * lineHeight(pText))
            << "rows run together: " << pText->property("contentHeight").toReal() << " high, format "
            << pText->property("textFormat").toInt() << ": " << pText->property("text").toString().toStdString();
        closeScene();
        QTest::mouseMove(m_pWindow.get(), QPoint(5, 5));
    }

    const TCase asWritten[] = {
        {"a player's text in the attached tooltip",
         "ToolTip.visible: shown; ToolTip.text: TextHelper.escapedForMarkup(hoverTarget.writtenText)"},
        {"a tooltip of its own in plain text",
         "OrvanToolTip { visible: shown; text: hoverTarget.writtenText; textFormat: Text.PlainText }"},
        {"a help marker", "ToolTipArea { text: hoverTarget.writtenText; visible: shown }"},
    };
    for (const TCase& kind : asWritten) {
        SCOPED_TRACE(kind.m_Name);
        QQuickItem* pScene = load(
            QStringLiteral("property string writtenText: \"%1\"\n%2").arg(written, QString::fromLatin1(kind.m_Qml)));
        ASSERT_NE(pScene, nullptr);
        pScene->setProperty("shown", true);
        hoverTarget(pScene);
        const QQuickItem* pText = shownText();
        ASSERT_NE(pText, nullptr) << "never showed";
        // Drawn as written, the brackets take their room on one line.
        const qreal writtenWidth =
            QFontMetricsF(pText->property("font").value<QFont>()).horizontalAdvance(QString::fromLatin1(written));
        EXPECT_NEAR(pText->property("contentWidth").toReal(), writtenWidth, 3);
        EXPECT_LT(pText->property("contentHeight").toReal(), 1.5 * lineHeight(pText));
        closeScene();
        QTest::mouseMove(m_pWindow.get(), QPoint(5, 5));
    }
    EXPECT_TRUE(noQmlWarnings());
}

// The page's own tooltip binding, from the key after the anchor to
// the end of its continued lines; empty when the page has none there.
QString tooltipBinding(const QString& page, const QString& anchor, const QString& key)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const int at = text.indexOf(anchor);
    const int start = at < 0 ? -1 : text.indexOf(key, at);
    if (start < 0)
        return {};
    const int lineStart = text.lastIndexOf('\n', start) + 1;
    const int indent = start - lineStart;
    QStringList lines = text.mid(start + key.size()).split('\n');
    QString binding = lines.takeFirst();
    for (const QString& line : lines) {
        const int lead = static_cast<int>(line.size() - line.trimmed().size());
        if (line.trimmed().isEmpty() || !line.startsWith(QString(indent + 1, ' ')) || lead <= indent)
            break;
        binding += '\n' + line;
    }
    return binding.trimmed();
}

// Each tooltip of a page that shows a server's or another player's text
// (a name, a reason), its binding taken from the page itself, draws a name
// with brackets or placeholders as written. The shared tooltip detects
// markup, so the bare text was drawn bold; a chain of arg calls read the
// name as a format, so its "%2" took the next value.
TEST_F(TooltipKinds, AServersOrAPlayersTextIsDrawnAsWritten)
{
    for (const QString name : {QStringLiteral("<b>Ann</b>"), QStringLiteral("Ann %2 %1")}) {
        SCOPED_TRACE(name.toStdString());
        struct TCase
        {
            const char* m_Page;
            const char* m_Anchor;
            // What the binding reads, declared in the scene, which is both the
            // hovered item's parent and the scope of its bare names.
            const char* m_Scope;
            // The attached tooltip, or a Tooltip area's text.
            bool m_Area = false;
        };
        const TCase cases[] = {
            {":/qml/SkillWheelGemAtelierPage.qml", "source: gemImageSource", "property string gemName: scene.name"},
            {":/qml/HousesInfoDialog.qml", "ToolTip.visible: reason", "property string reason: scene.name"},
            {":/qml/vipwidget.qml", "font.bold: model.vipHighlighted",
             "property var model: ({ vipName: scene.name, vipState: 1 })\n"
             "  QtObject { id: vipWidget; function stateText(state) { return \"online\" } }"},
            {":/qmlcomponents/ImbuementInfoLayout.qml", "ToolTip.visible: hover.pointerOver",
             "QtObject { id: cell; property bool inUse: true; property string name: scene.name;"
             " property string shownTime: \"1:00h\" }"},
            {":/qmlcomponents/SingleHuntingTaskView.qml", "id: cellArea", "property string raceName: scene.name"},
            {":/qml/battlelist.qml", "tutorialMarkerId: model.tutorialMarkerID",
             "property string creatureName: scene.name"},
            {":/qml/questtrackerwidget.qml", "ToolTip.visible: rowArea.pointerOver",
             "property var modelData: ({ tooltip: scene.name + \" / Part\" })"},
            {":/qml/FriendsAccountSearchPage.qml", "source: model.badgeIcon",
             "property var model: ({ badgeName: scene.name })"},
            {":/qml/CyclopediaMapCreatures.qml", "isUnknown: modelData.isUnknown",
             "property var modelData: ({ raceName: scene.name })", true},
        };
        for (const TCase& page : cases) {
            SCOPED_TRACE(page.m_Page);
            const QString binding =
                tooltipBinding(QString::fromLatin1(page.m_Page), QString::fromLatin1(page.m_Anchor),
                               page.m_Area ? QStringLiteral("text:") : QStringLiteral("ToolTip.text:"));
            ASSERT_FALSE(binding.isEmpty()) << "no tooltip after " << page.m_Anchor;
            const QString tooltip =
                (page.m_Area ? QStringLiteral("    Tooltip { maxWidth: 320; anchors.fill: parent; text: (%1) }")
                             : QStringLiteral("    ToolTip.visible: scene.shown\n    ToolTip.text: (%1)"))
                    .arg(binding);
            QQmlComponent component(m_pEngine.get());
            component.setData(
                QStringLiteral("import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                               "import com.quenmar.qmlcomponents 1.0\nimport \"qrc:/qmlcomponents\"\n"
                               "Item { id: scene; anchors.fill: parent; property bool shown: false\n"
                               "  property string name: \"%1\"\n  %2\n"
                               "  Rectangle { x: 600; y: 300; width: 40; height: 20\n"
                               "%3 } }")
                    .arg(QString(name).replace('"', QStringLiteral("\\\"")), QString::fromLatin1(page.m_Scope), tooltip)
                    .toUtf8(),
                QUrl());
            m_pScene.reset(qobject_cast<QQuickItem*>(component.create()));
            ASSERT_NE(m_pScene, nullptr) << component.errorString().toStdString() << binding.toStdString();
            m_pScene->setParentItem(root());
            m_pScene->setProperty("shown", true);
            QQuickItem* pBox = nullptr;
            if (auto* pArea = m_pScene->findChild<qmlcomponents::TManualTooltipAreaQuickItem*>()) {
                pArea->showTooltip();
                pBox = pArea->tooltipItem();
            }
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return pBox || (pBox = shownUnder(m_pWindow->contentItem(), "QQuickPopupItem")) != nullptr;
            })) << "never showed";
            const QQuickItem* pText = shownUnder(pBox, "QQuickText");
            ASSERT_NE(pText, nullptr);
            const QString text = pText->property("text").toString();
            const int format = pText->property("textFormat").toInt();
            // Text.PlainText 0, Text.AutoText 2: what the item draws.
            const bool readAsMarkup = format != 0 && (format != 2 || Qt::mightBeRichText(text));
            QTextDocument drawn;
            if (readAsMarkup)
                drawn.setHtml(text);
            else
                drawn.setPlainText(text);
            EXPECT_TRUE(drawn.toPlainText().contains(name))
                << "drawn as \"" << drawn.toPlainText().toStdString() << "\" from \"" << text.toStdString() << "\"";
            closeScene();
        }
    }
    EXPECT_TRUE(noQmlWarnings());
}

// A tooltip shown under a resting pointer goes when its item goes: closed
// (destroyed), hidden with what holds it, or moved away from under the
// pointer, with no further mouse move. The holder stands for a sidebar
// widget closed for room or a button bar laid out again at login.
TEST_F(TooltipKinds, EachGoesWhenItsItemGoesUnderARestingPointer)
{
    struct TKind
    {
        const char* m_Name;
        const char* m_Qml;
    };
    const TKind kinds[] = {
        {"the attached tooltip", "MouseArea { id: hover; anchors.fill: parent; hoverEnabled: true;"
                                 " ToolTip.visible: containsMouse; ToolTip.text: \"Cyclopedia\" }"},
        {"a tooltip of its own", "MouseArea { id: hover; anchors.fill: parent; hoverEnabled: true;"
                                 " OrvanToolTip { visible: hover.containsMouse; text: \"Cyclopedia\" } }"},
        {"a Tooltip area", "Tooltip { maxWidth: 320; delayInMs: 0; anchors.fill: parent; text: \"Cyclopedia\" }"},
        {"a help marker's hover text", "ToolTipArea { text: \"Cyclopedia\" }"},
        {"a map caption's hover text", "CaptionHoverText { text: \"Cyclopedia\" }"},
        {"a widget header button", "SidebarWidgetHeaderButton { anchors.fill: parent; tooltip: \"Cyclopedia\" }"},
    };
    enum class EGoes {
        Destroyed,
        TakenOut,
        HolderHidden,
        Moved
    };
    const std::pair<EGoes, const char*> ways[] = {{EGoes::Destroyed, "destroyed"},
                                                  {EGoes::TakenOut, "taken out of the window"},
                                                  {EGoes::HolderHidden, "its holder hidden"},
                                                  {EGoes::Moved, "moved away"}};
    const auto shownBox = [this]() -> QQuickItem* {
        if (m_pScene)
            if (auto* pArea = m_pScene->findChild<qmlcomponents::TManualTooltipAreaQuickItem*>())
                if (QQuickItem* pItem = pArea->tooltipItem())
                    return pItem->isVisible() ? pItem : nullptr;
        QQuickItem* pBox = findItem(m_pWindow->contentItem(), QStringLiteral("toolTip"));
        if (pBox && pBox->isVisible() && pBox->inherits("QQuickRectangle"))
            return pBox;
        return shownUnder(m_pWindow->contentItem(), "QQuickPopupItem");
    };
    for (const TKind& kind : kinds) {
        for (const auto& [way, wayName] : ways) {
            SCOPED_TRACE(std::string(kind.m_Name) + ", " + wayName);
            QTest::mouseMove(m_pWindow.get(), QPoint(5, 5));
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownBox() == nullptr; }));
            QQuickItem* pScene = load(QStringLiteral("Item { id: holder; objectName: \"holder\"; anchors.fill: parent\n"
                                                     "    Item { objectName: \"item\"; width: 40; height: 20\n%1 } }")
                                          .arg(QString::fromLatin1(kind.m_Qml)));
            ASSERT_NE(pScene, nullptr);
            QQuickItem* pTarget = findItem(pScene, QStringLiteral("target"));
            QTest::mouseMove(m_pWindow.get(), pTarget->mapToScene(QPointF(20, 40)).toPoint());
            QTest::mouseMove(m_pWindow.get(), pTarget->mapToScene(QPointF(20, 10)).toPoint());
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownBox() != nullptr; })) << "never showed";
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownBox() && shownBox()->opacity() >= 1; }));

            QQuickItem* pItem = findItem(pScene, QStringLiteral("item"));
            switch (way) {
            case EGoes::Destroyed:
                delete pItem;
                break;
            case EGoes::TakenOut:
                pItem->setParentItem(nullptr);
                pItem->setParent(pScene);
                break;
            case EGoes::HolderHidden:
                findItem(pScene, QStringLiteral("holder"))->setVisible(false);
                break;
            case EGoes::Moved:
                pItem->setY(200);
                break;
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownBox() == nullptr; })) << "left behind";
            m_pScene.reset();
        }
    }
    EXPECT_TRUE(noQmlWarnings());
}

// A tooltip stands at its pointer on a large item (the status bar's hit
// points and mana, one hover area over the whole bar): the help marker's text
// stood beside the bar's far edge, the popups above its middle, hundreds of
// pixels from the pointer.
TEST_F(TooltipKinds, EachStandsAtThePointerOnALargeItem)
{
    struct TKind
    {
        const char* m_Name;
        const char* m_Qml;
    };
    const TKind kinds[] = {
        {"a help marker's hover text", "ToolTipArea { text: \"Hit points and mana\" }"},
        {"the attached tooltip", "MouseArea { anchors.fill: parent; hoverEnabled: true;"
                                 " ToolTip.visible: containsMouse; ToolTip.text: \"Hit points and mana\" }"},
        {"a tooltip of its own", "MouseArea { id: hover; anchors.fill: parent; hoverEnabled: true;"
                                 " OrvanToolTip { visible: hover.containsMouse; text: \"Hit points and mana\" } }"},
    };
    const auto shownBox = [this]() -> QQuickItem* {
        QQuickItem* pBox = findItem(m_pWindow->contentItem(), QStringLiteral("toolTip"));
        if (pBox && pBox->isVisible() && pBox->inherits("QQuickRectangle"))
            return pBox;
        return shownUnder(m_pWindow->contentItem(), "QQuickPopupItem");
    };
    // The box's distance from the point, 0 inside it.
    const auto distance = [](const QRectF& box, const QPointF& point) {
        const qreal dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
        const qreal dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
        return std::max(dx, dy);
    };
    for (const TKind& kind : kinds) {
        for (const int pointerX : {150, 400, 650}) {
            SCOPED_TRACE(std::string(kind.m_Name) + ", pointer at " + std::to_string(pointerX));
            QTest::mouseMove(m_pWindow.get(), QPoint(5, 5));
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownBox() == nullptr; }));
            QQmlComponent component(m_pEngine.get());
            component.setData(
                ("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport \"qrc:/qmlcomponents\"\n"
                 "import \"qrc:/qml\"\nItem { anchors.fill: parent\n"
                 "  Rectangle { objectName: \"bar\"; x: 50; y: 300; width: 700; height: 14; color: \"grey\"\n" +
                 QString::fromLatin1(kind.m_Qml) + " } }")
                    .toUtf8(),
                QUrl());
            m_pScene.reset(qobject_cast<QQuickItem*>(component.create()));
            ASSERT_NE(m_pScene, nullptr) << component.errorString().toStdString();
            m_pScene->setParentItem(root());
            const QPoint pointer(pointerX, 307);
            QTest::mouseMove(m_pWindow.get(), pointer + QPoint(0, 30));
            QTest::mouseMove(m_pWindow.get(), pointer);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownBox() && shownBox()->opacity() >= 1; })) << "never showed";
            QQuickItem* pBox = shownBox();
            const QRectF box = pBox->mapRectToScene(QRectF(0, 0, pBox->width(), pBox->height()));
            EXPECT_LE(distance(box, pointer), 24) << "the box stands at " << box.x() << ", " << box.y();
            EXPECT_GE(box.left(), 0);
            EXPECT_LE(box.right(), m_pWindow->width());
            m_pScene.reset();
        }
    }
    EXPECT_TRUE(noQmlWarnings());
}

// A control held for its tooltip shows it when hovered whether it is enabled
// or not, for each kind of control the pages hold: a disabled item and all
// inside it take no hover, so the texts that say why a control is greyed
// out never showed. A disabled control still takes no click, and nothing
// behind it does; an enabled one takes its own.
TEST_F(TooltipKinds, AHeldControlSaysWhatItIsWhenHoveredEnabledOrNot)
{
    struct TKind
    {
        const char* m_Name;
        // A control with objectName "control" that counts its clicks.
        const char* m_Qml;
    };
    const TKind kinds[] = {
        {"a notice button", "NoticeButton { objectName: \"control\"; label: \"Invite\"; enabled: scene.on;"
                            " onClicked: ++scene.clicks }"},
        {"a Controls button", "Button { objectName: \"control\"; text: \"Apply\"; enabled: scene.on;"
                              " onClicked: ++scene.clicks }"},
        {"a check box", "CheckBox { objectName: \"control\"; text: \"Charm\"; enabled: scene.on;"
                        " onClicked: ++scene.clicks }"},
        {"a drawn button", "Rectangle { objectName: \"control\"; width: 24; height: 24; enabled: scene.on\n"
                           "  MouseArea { anchors.fill: parent; onClicked: ++scene.clicks } }"},
    };
    for (const TKind& kind : kinds) {
        for (const bool on : {false, true}) {
            SCOPED_TRACE(std::string(kind.m_Name) + (on ? ", enabled" : ", disabled"));
            QTest::mouseMove(m_pWindow.get(), QPoint(1, 1));
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownUnder(root(), "QQuickPopupItem") == nullptr; }));
            QQmlComponent component(m_pEngine.get());
            component.setData(("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport \"qrc:/qmlcomponents\"\n"
                               "import \"qrc:/qml\"\nItem { id: scene; anchors.fill: parent\n"
                               "  property bool on: " +
                               QString::fromLatin1(on ? "true" : "false") +
                               "\n  property int clicks: 0\n  property int behind: 0\n"
                               "  MouseArea { anchors.fill: parent; onClicked: ++scene.behind }\n"
                               "  Row { x: 300; y: 300\n"
                               "    ControlHoverHolder { objectName: \"holder\"; tooltip: \"Why not\"\n" +
                               QString::fromLatin1(kind.m_Qml) + " } } }")
                                  .toUtf8(),
                              QUrl());
            m_pScene.reset(qobject_cast<QQuickItem*>(component.create()));
            ASSERT_NE(m_pScene, nullptr) << component.errorString().toStdString();
            m_pScene->setParentItem(root());
            QQuickItem* pControl = findItem(m_pScene.get(), QStringLiteral("control"));
            ASSERT_NE(pControl, nullptr);
            ASSERT_EQ(pControl->isEnabled(), on);
            EXPECT_GT(findItem(m_pScene.get(), QStringLiteral("holder"))->width(), 0) << "takes no room in its row";
            EXPECT_TRUE(hoverUntilToolTipShows(pControl));
            QQuickItem* pBox = shownUnder(root(), "QQuickPopupItem");
            ASSERT_NE(pBox, nullptr);
            EXPECT_EQ(shownUnder(pBox, "QQuickText")->property("text").toString(), QStringLiteral("Why not"));
            clickItem(pControl);
            EXPECT_EQ(m_pScene->property("clicks").toInt(), on ? 1 : 0);
            EXPECT_EQ(m_pScene->property("behind").toInt(), 0) << "the click went through to what lies behind";
            m_pScene.reset();
        }
    }
    EXPECT_TRUE(noQmlWarnings());
}

// Pages keep to the kinds above: a Controls tooltip of its own is the
// client's OrvanToolTip, and the template is never placed inside a page,
// where it wraps at whatever holds it and lies under what follows.
TEST(TooltipUses, EveryPageTooltipIsOfAKindThatKeepsTheReadingWidth)
{
    const QRegularExpression controlsTooltip(QStringLiteral("(^|[^.\\w])ToolTip\\s*\\{"));
    const QRegularExpression templateInPage(QStringLiteral("\\bTooltipTemplate\\s*\\{"));
    QStringList faults;
    int files = 0;
    for (const QString& folder : {QStringLiteral(":/qml"), QStringLiteral(":/qmlcomponents")}) {
        QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ++files;
            const QString text = QString::fromUtf8(file.readAll());
            if (!path.endsWith(QStringLiteral("/OrvanToolTip.qml")) && controlsTooltip.match(text).hasMatch())
                faults << path + QStringLiteral(": a Controls ToolTip of its own instead of OrvanToolTip");
            if (templateInPage.match(text).hasMatch())
                faults << path + QStringLiteral(": TooltipTemplate placed in a page");
        }
    }
    EXPECT_GT(files, 100) << "the client's QML is not in the resources";
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
} // namespace orvan::gamewindow::test
