// The player state icons: which icons a set of inputs gives, in which
// order, with which image and tooltip; and where the states bar draws them.
#include "sidebarpanels/playerstateicons.h"

#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "qmlservices/imageproviders.h"

#include "common/idtranslator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlComponent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

struct TIcon
{
    QString image;
    QString tooltip;
};

std::vector<TIcon> build(const std::vector<int>& states, bool resting = false, bool bonus = false,
                         bool guildWar = false, bool hungry = false, quint8 mark = 0)
{
    QList<QObject*> icons;
    buildPlayerStateIcons(states, icons, resting, bonus, guildWar, hungry, mark, QStringLiteral("rest here"));
    std::vector<TIcon> result;
    for (QObject* pObject : icons) {
        const auto* pIcon = static_cast<TStateQMLInfo*>(pObject);
        result.push_back({pIcon->imageSource(), pIcon->tooltip()});
    }
    qDeleteAll(icons);
    return result;
}

QStringList images(const std::vector<TIcon>& icons)
{
    QStringList result;
    for (const TIcon& icon : icons)
        result << icon.image.section(QLatin1Char('/'), 2);
    return result;
}

} // namespace

TEST(PlayerStateIcons, OrderAndSelection)
{
    struct TCase
    {
        const char* name;
        std::vector<int> states;
        bool resting, bonus, guildWar, hungry;
        quint8 mark;
        QStringList expected;
    };
    const std::vector<TCase> cases = {
        {"fighting hidden by a block", {7, 13}, false, false, false, false, 0, {"playerstate-flags/13"}},
        {"fighting alone", {7}, false, false, false, false, 0, {"playerstate-flags/7"}},
        {"by key",
         {0, 15, 1},
         false,
         false,
         false,
         false,
         0,
         {"playerstate-flags/0", "playerstate-flags/1", "playerstate-flags/15"}},
        {"unknown last", {50, 27}, false, false, false, false, 0, {"playerstate-flags/27", "playerstate-flags/50"}},
        {"resting with bonus beside the zone",
         {14},
         true,
         true,
         false,
         false,
         0,
         {"playerstate-flags/29", "playerstate-flags/14"}},
        {"marks then hunger",
         {0},
         false,
         false,
         true,
         true,
         4,
         {"playerstate-flags/0", "playerstate-playerkiller-flags/3", "playerstate-guildwar-flag/0",
          "playerstate-flags/30"}},
        {"nothing", {}, false, false, false, false, 0, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(images(build(c.states, c.resting, c.bonus, c.guildWar, c.hungry, c.mark)), c.expected) << c.name;
}

TEST(PlayerStateIcons, Tooltips)
{
    orvan::testsupport::TIdTranslator translator({{"playerstatus_hex_intense", 2},
                                                  {"playerstatus_hrspawnoffurthermonsters", 2},
                                                  {"playerstatus_hrmonsterteleport_effect", 1},
                                                  {"playerstatus_hrspawnoffurthermonsters_effect", 1},
                                                  {"playerstatus_hrdamageincrease_effect", 1},
                                                  {"playerstatus_hrmonsterresurrection_effect", 1},
                                                  {"playerstatus_hrhpandmanaloss_effect", 2},
                                                  {"playerstatus_rotten_blood_monster_swap", 1},
                                                  {"playerstatus_pkflag_playerkiller", 0}});
    EXPECT_EQ(playerStateTooltip(17), "playerstatus_hex_intense(playerstatus_hex_lesser_effect,"
                                      "playerstatus_hex_intense_effect)");
    EXPECT_EQ(playerStateTooltip(22), "playerstatus_hrspawnoffurthermonsters(playerstatus_hrmonsterteleport_effect("
                                      "10),playerstatus_hrspawnoffurthermonsters_effect(0.5))");
    EXPECT_EQ(playerStateTooltip(108), "playerstatus_rotten_blood_intro<br>\nplayerstatus_rotten_blood_intro_final_"
                                       "taint<br>\nplayerstatus_rotten_blood_monster_swap(9)");
    EXPECT_EQ(playerStateTooltip(50), "");
    EXPECT_EQ(playerStateOrderKey(50), 9999);

    const std::vector<TIcon> resting = build({}, true, true);
    ASSERT_EQ(resting.size(), 1u);
    EXPECT_EQ(resting[0].tooltip, "rest here");
    const std::vector<TIcon> marked = build({}, false, false, false, false, 4);
    EXPECT_EQ(marked[0].tooltip, "playerstatus_pkflag_playerkiller()");
    const std::vector<TIcon> unknownMark = build({}, false, false, false, false, 7);
    EXPECT_EQ(unknownMark[0].tooltip, "");
    EXPECT_EQ(unknownMark[0].image, "image://playerstate-playerkiller-flags/6");
}

TEST(PlayerStateIcons, RebuildingDeletesWhatTheListHeld)
{
    QList<QObject*> icons;
    buildPlayerStateIcons({0, 1}, icons, false, false, false, false, 0, QString());
    ASSERT_EQ(icons.size(), 2);
    QPointer<QObject> pFirst = icons[0];
    buildPlayerStateIcons({2}, icons, false, false, false, false, 0, QString());
    EXPECT_TRUE(pFirst.isNull());
    ASSERT_EQ(icons.size(), 1);
    qDeleteAll(icons);
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// The states bar on its page: each icon in the cell the grid rule gives its
// place in the list, drawn in the colour the painter gave its strip cell.
class StatesBarPage : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        QQmlComponent component(m_pEngine.get(), QUrl(QStringLiteral("qrc:/qml/StatesBar.qml")));
        m_pBar = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(m_pBar, nullptr) << component.errorString().toStdString();
        m_pBar->setParentItem(root());
        m_pBar->setPosition(QPointF(20, 30));
    }
    void TearDown() override
    {
        delete m_pBar;
        qDeleteAll(m_Icons);
        TDialogTest::TearDown();
    }

    // The painted colour of an icon's "image://id/cell".
    static QColor paintedColour(const QString& imageSource)
    {
        static const std::map<QString, QJsonArray> colours = [] {
            QFile file(QStringLiteral(ORVAN_GRAPHICS_MANIFEST_FILE));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            std::map<QString, QJsonArray> byPath;
            for (const QJsonValue& value :
                 QJsonDocument::fromJson(file.readAll()).object()[QStringLiteral("strips")].toArray())
                byPath[value.toObject()[QStringLiteral("path")].toString()] =
                    value.toObject()[QStringLiteral("colours")].toArray();
            std::map<QString, QJsonArray> byId;
            for (const auto& registration : orvan::shared::imageProviderRegistrations()) {
                QString path = QString::fromLatin1(registration.m_Path);
                if (path.startsWith(QLatin1Char(':')) && !path.startsWith(QStringLiteral(":/")))
                    path.insert(1, QLatin1Char('/'));
                if (byPath.count(path) != 0)
                    byId[QString::fromLatin1(registration.m_Id)] = byPath.at(path);
            }
            return byId;
        }();
        const QString id = imageSource.section(QLatin1Char('/'), 2, 2);
        const int cell = imageSource.section(QLatin1Char('/'), 3).toInt();
        const auto found = colours.find(id);
        return found == colours.end() ? QColor() : QColor(found->second.at(cell).toString());
    }

    QQuickItem* m_pBar = nullptr;
    QList<QObject*> m_Icons;
};

TEST_F(StatesBarPage, IconsFillTheGridByRowsOrColumnsAndWhatDoesNotFitIsHidden)
{
    // Nine icons from three strips, in key order; 4 columns and 2 rows fit.
    buildPlayerStateIcons({0, 1, 2, 3, 4, 5, 6}, m_Icons, false, false, true, false, 4, QString());
    ASSERT_EQ(m_Icons.size(), 9);
    m_pBar->setSize(QSizeF(43, 23));
    m_pBar->setProperty("playerStatesList", QVariant::fromValue(m_Icons));

    for (const bool fillColumns : {false, true}) {
        SCOPED_TRACE(fillColumns ? "by columns" : "by rows");
        m_pBar->setProperty("fillColumns", fillColumns);
        const auto centreOf = [&](int index) {
            const int column = fillColumns ? index / 2 : index % 4;
            const int row = fillColumns ? index % 2 : index / 4;
            return m_pBar->mapToScene(QPointF(2 + column * 10 + 4, 2 + row * 10 + 4)).toPoint();
        };
        QImage shown;
        // Index 1 moves from the first row to the first column.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            shown = m_pWindow->grabWindow();
            return QColor(shown.pixel(centreOf(1))) == paintedColour(m_Icons[1]->property("imageSource").toString());
        }));
        for (int index = 0; index < m_Icons.size(); ++index) {
            const QString source = m_Icons[index]->property("imageSource").toString();
            const QColor expected = paintedColour(source);
            ASSERT_TRUE(expected.isValid()) << source.toStdString();
            if (index >= 8) {
                // Beyond the grid: drawn nowhere in the bar.
                for (int x = 2; x < 43; x += 10)
                    for (int y = 2; y < 23; y += 10)
                        EXPECT_NE(QColor(shown.pixel(m_pBar->mapToScene(QPointF(x + 4, y + 4)).toPoint())), expected)
                            << index;
                continue;
            }
            EXPECT_EQ(QColor(shown.pixel(centreOf(index))), expected) << index << " " << source.toStdString();
        }
    }
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace orvan::gamewindow::test
