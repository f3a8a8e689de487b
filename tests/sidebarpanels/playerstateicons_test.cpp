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

// A plain copy of what one icon reports, so that the tests can compare values after the icon
// objects themselves are gone.
struct TIcon
{
    QString image;
    QString tooltip;
};

// Runs buildPlayerStateIcons on a fresh list and returns image and tooltip of each icon in list
// order. The defaults stand for "no extra icon": the flags are off and mark 0 adds nothing, so a
// test names just the inputs it needs. The fixed text "rest here" goes in as the last argument and
// can be recognised in the resting icon's tooltip.
std::vector<TIcon> build(const std::vector<int>& states, bool resting = false, bool bonus = false,
                         bool guildWar = false, bool hungry = false, quint8 mark = 0)
{
    QList<QObject*> icons;
    buildPlayerStateIcons(states, icons, resting, bonus, guildWar, hungry, mark, QStringLiteral("rest here"));
    std::vector<TIcon> result;
    for (QObject* pObject : icons) {
        // The list holds bare QObject pointers, and the static cast does no check: it relies on
        // the builder putting nothing but TStateQMLInfo objects in it.
        const auto* pIcon = static_cast<TStateQMLInfo*>(pObject);
        result.push_back({pIcon->imageSource(), pIcon->tooltip()});
    }
    // The builder leaves the new icons to its caller, so they are freed here; the strings were
    // copied into the result before that.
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
    // The expected lists fix both selection and order. States are sorted by order key and not by
    // number or input order: 0, 15, 1 have the keys 0, 3, 1 and so come out as 0, 1, 15. State 50
    // has no key of its own, gets 9999 and lands behind 27. Resting comes before the states, while
    // the mark, guild war and hunger follow them. A mark selects the cell one below its value, so
    // mark 4 shows cell 3.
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
    // Each entry pairs a text id with the number of arguments it takes. As the expectations show,
    // a listed id comes back with its arguments in brackets, even empty ones for a count of 0,
    // while an id that is not listed comes back bare. That makes both the chosen id and the values
    // passed to it visible in the result.
    orvan::testsupport::TIdTranslator translator({{"playerstatus_hex_intense", 2},
                                                  {"playerstatus_hrspawnoffurthermonsters", 2},
                                                  {"playerstatus_hrmonsterteleport_effect", 1},
                                                  {"playerstatus_hrspawnoffurthermonsters_effect", 1},
                                                  {"playerstatus_hrdamageincrease_effect", 1},
                                                  {"playerstatus_hrmonsterresurrection_effect", 1},
                                                  {"playerstatus_hrhpandmanaloss_effect", 2},
                                                  {"playerstatus_rotten_blood_monster_swap", 1},
                                                  {"playerstatus_pkflag_playerkiller", 0}});
    // The effects of the lower hex are nested as arguments of the higher one, lesser first, so the
    // order of the arguments is checked too.
    EXPECT_EQ(playerStateTooltip(17), "playerstatus_hex_intense(playerstatus_hex_lesser_effect,"
                                      "playerstatus_hex_intense_effect)");
    EXPECT_EQ(playerStateTooltip(22), "playerstatus_hrspawnoffurthermonsters(playerstatus_hrmonsterteleport_effect("
                                      "10),playerstatus_hrspawnoffurthermonsters_effect(0.5))");
    EXPECT_EQ(playerStateTooltip(108), "playerstatus_rotten_blood_intro<br>\nplayerstatus_rotten_blood_intro_final_"
                                       "taint<br>\nplayerstatus_rotten_blood_monster_swap(9)");
    // An unknown state is no error: it gives an empty tooltip and the key 9999, which sorts it
    // behind the known states.
    EXPECT_EQ(playerStateTooltip(50), "");
    EXPECT_EQ(playerStateOrderKey(50), 9999);

    // Resting needs no state in the list; it adds one icon by itself, and its tooltip is the text
    // handed in by the caller.
    const std::vector<TIcon> resting = build({}, true, true);
    ASSERT_EQ(resting.size(), 1u);
    EXPECT_EQ(resting[0].tooltip, "rest here");
    const std::vector<TIcon> marked = build({}, false, false, false, false, 4);
    EXPECT_EQ(marked[0].tooltip, "playerstatus_pkflag_playerkiller()");
    // A mark without a tooltip still gets its icon, again in the cell one below the mark: 7 gives
    // 6.
    const std::vector<TIcon> unknownMark = build({}, false, false, false, false, 7);
    EXPECT_EQ(unknownMark[0].tooltip, "");
    EXPECT_EQ(unknownMark[0].image, "image://playerstate-playerkiller-flags/6");
}

// Every row of the state table: its tooltip (with each effect's own number)
// and its order key, all distinct where the table makes them so.
TEST(PlayerStateIcons, EveryStateHasItsTooltipAndOrderKey)
{
    // The counts must match the number of effects each state passes on: the hexes take 1 to 3 and
    // the five states 21 to 25 take 1 to 5, because each level repeats the effects of the levels
    // below it.
    orvan::testsupport::TIdTranslator translator({{"playerstatus_hex_lesser", 1},
                                                  {"playerstatus_hex_intense", 2},
                                                  {"playerstatus_hex_greater", 3},
                                                  {"playerstatus_hrmonsterteleport", 1},
                                                  {"playerstatus_hrspawnoffurthermonsters", 2},
                                                  {"playerstatus_hrdamageincrease", 3},
                                                  {"playerstatus_hrmonsterresurrection", 4},
                                                  {"playerstatus_hrhpandmanaloss", 5},
                                                  {"playerstatus_hrmonsterteleport_effect", 1},
                                                  {"playerstatus_hrspawnoffurthermonsters_effect", 1},
                                                  {"playerstatus_hrdamageincrease_effect", 1},
                                                  {"playerstatus_hrmonsterresurrection_effect", 1},
                                                  {"playerstatus_hrhpandmanaloss_effect", 2}});
    const QString hexes = "playerstatus_hex_lesser_effect,playerstatus_hex_intense_effect";
    // Each string extends the one before by one effect, mirroring how the tooltips of states 21 to
    // 25 build up. State 23, for example, expects e3, which holds the effects with 10, 0.5 and 15.
    const QString e1 = "playerstatus_hrmonsterteleport_effect(10)";
    const QString e2 = e1 + ",playerstatus_hrspawnoffurthermonsters_effect(0.5)";
    const QString e3 = e2 + ",playerstatus_hrdamageincrease_effect(15)";
    const QString e4 = e3 + ",playerstatus_hrmonsterresurrection_effect(10)";
    const QString e5 = e4 + ",playerstatus_hrhpandmanaloss_effect(10,10)";
    struct TRow
    {
        int state;
        QString tooltip;
        int key;
    };
    // Keys may be shared: 21 to 25 all have 40, and 103 and 111 both have 41. A shared tooltip
    // does not mean a shared key, as 4 and 26 show with 13 and 14. States 28 and 112 lie just past
    // the known ranges and must fall back to 9999.
    const std::vector<TRow> rows = {
        {0, "playerstatus_poisoned", 0},
        {1, "playerstatus_burning", 1},
        {2, "playerstatus_electrified", 2},
        {3, "playerstatus_drunk", 12},
        {4, "playerstatus_manashield", 13},
        {5, "playerstatus_paralysed", 15},
        {6, "playerstatus_hasted", 16},
        {7, "playerstatus_fighting", 17},
        {8, "playerstatus_drowning", 18},
        {9, "playerstatus_freezing", 19},
        {10, "playerstatus_dazzled", 20},
        {11, "playerstatus_cursed", 21},
        {12, "playerstatus_strengthened", 22},
        {13, "playerstatus_pzblock", 30},
        {14, "playerstatus_pz", 31},
        {15, "playerstatus_bleeding", 3},
        {16, "playerstatus_hex_lesser(playerstatus_hex_lesser_effect)", 32},
        {17, "playerstatus_hex_intense(" + hexes + ")", 33},
        {18, "playerstatus_hex_greater(" + hexes + ",playerstatus_hex_greater_effect)", 34},
        {19, "playerstatus_rooted", 10},
        {20, "playerstatus_feared", 11},
        {21, "playerstatus_hrmonsterteleport(" + e1 + ")", 40},
        {22, "playerstatus_hrspawnoffurthermonsters(" + e2 + ")", 40},
        {23, "playerstatus_hrdamageincrease(" + e3 + ")", 40},
        {24, "playerstatus_hrmonsterresurrection(" + e4 + ")", 40},
        {25, "playerstatus_hrhpandmanaloss(" + e5 + ")", 40},
        {26, "playerstatus_manashield", 14},
        {27, "playerstatus_agony", 4},
        {28, "", 9999},
        {99, "", 9999},
        {102, "playerstatus_hungry", 102},
        // The rotten blood stages' lines are checked on their own above.
        {103, QString(), 41},
        {111, QString(), 41},
        {112, "", 9999},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.state);
        // A null QString marks a row whose tooltip is not compared here. The rows written with ""
        // are empty but not null, so for them the tooltip is still checked to be empty.
        if (!row.tooltip.isNull())
            EXPECT_EQ(playerStateTooltip(row.state), row.tooltip);
        EXPECT_EQ(playerStateOrderKey(row.state), row.key);
    }
    // These two share their key with state 14.
    EXPECT_EQ(playerStateOrderKey(100), 31);
    EXPECT_EQ(playerStateOrderKey(101), 31);
}

TEST(PlayerStateIcons, RebuildingDeletesWhatTheListHeld)
{
    QList<QObject*> icons;
    buildPlayerStateIcons({0, 1}, icons, false, false, false, false, 0, QString());
    ASSERT_EQ(icons.size(), 2);
    // QPointer resets itself to null when its object is destroyed, which lets the test observe the
    // deletion without touching freed memory.
    QPointer<QObject> pFirst = icons[0];
    // The second call gets the filled list. It has to delete the two old icons and replace them,
    // not append, hence the size of 1 below.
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
        // A failed creation or a root that is no QQuickItem leaves the pointer null; the assertion
        // then ends the set-up, and googletest skips the test body.
        ASSERT_NE(m_pBar, nullptr) << component.errorString().toStdString();
        m_pBar->setParentItem(root());
        // An offset from the origin makes the checks depend on mapToScene: a point taken in bar
        // coordinates would hit the wrong pixel.
        m_pBar->setPosition(QPointF(20, 30));
    }
    void TearDown() override
    {
        // The bar goes first because its list property still points to the icons. The base class
        // comes last, since the bar was created with its engine. Deleting a null bar after a
        // failed set-up does nothing.
        delete m_pBar;
        qDeleteAll(m_Icons);
        TDialogTest::TearDown();
    }

    // The painted colour of an icon's "image://id/cell".
    static QColor paintedColour(const QString& imageSource)
    {
        // Built on the first call and kept for later ones. The manifest lists colours by strip
        // path, whereas an icon names a provider id, so the registrations are used to join the
        // two.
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
                // Brings a resource path written as ":name" into the form ":/name", so that it can
                // match the manifest's key. Providers whose path is not in the manifest are left
                // out.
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
        // An unknown id yields an invalid colour, which the test below checks for before it
        // compares pixels.
        return found == colours.end() ? QColor() : QColor(found->second.at(cell).toString());
    }

    QQuickItem* m_pBar = nullptr;
    QList<QObject*> m_Icons;
};

TEST_F(StatesBarPage, IconsFillTheGridByRowsOrColumnsAndWhatDoesNotFitIsHidden)
{
    // Nine icons from three strips, in key order; 4 columns and 2 rows fit.
    buildPlayerStateIcons({0, 1, 2, 3, 4, 5, 6}, m_Icons, false, false, true, false, 4, QString());
    // Seven states plus one mark and the guild war icon make nine, one more than the eight cells.
    ASSERT_EQ(m_Icons.size(), 9);
    // Cells are 10 apart after a margin of 2, so four columns end at 42 and two rows at 22. A
    // fifth column or third row would not fit into 43 by 23.
    m_pBar->setSize(QSizeF(43, 23));
    m_pBar->setProperty("playerStatesList", QVariant::fromValue(m_Icons));

    for (const bool fillColumns : {false, true}) {
        SCOPED_TRACE(fillColumns ? "by columns" : "by rows");
        m_pBar->setProperty("fillColumns", fillColumns);
        // Gives the middle of an icon's cell in scene coordinates. By rows, index 5 lies in column
        // 1, row 1; by columns it lies in column 2, row 1. Index 1 has its centre at (16, 6) in
        // the bar by rows and at (6, 16) by columns.
        const auto centreOf = [&](int index) {
            const int column = fillColumns ? index / 2 : index % 4;
            const int row = fillColumns ? index % 2 : index / 4;
            return m_pBar->mapToScene(QPointF(2 + column * 10 + 4, 2 + row * 10 + 4)).toPoint();
        };
        QImage shown;
        // Index 1 moves from the first row to the first column.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Grabs until the new layout is on screen. Index 0 would be no use as a signal, as it
            // keeps its cell in both orders. The last grab stays in "shown", so the checks below
            // all look at the same frame.
            shown = m_pWindow->grabWindow();
            return QColor(shown.pixel(centreOf(1))) == paintedColour(m_Icons[1]->property("imageSource").toString());
        }));
        for (int index = 0; index < m_Icons.size(); ++index) {
            const QString source = m_Icons[index]->property("imageSource").toString();
            const QColor expected = paintedColour(source);
            ASSERT_TRUE(expected.isValid()) << source.toStdString();
            // Just index 8, the guild war icon, gets here. The loops also probe the centres at x
            // 46 and y 26, which lie past the bar's edges, so an icon spilling over into a fifth
            // column or third row is noticed as well.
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
