// The player state icons: which icons a set of inputs gives, in which
// order, with which image and tooltip.
#include "gamewindow/playerstateicons.h"

#include "common/idtranslator.h"

#include <QPointer>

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
