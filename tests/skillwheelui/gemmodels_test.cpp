// The gem models: a socket's gem and bezel images, the inventory's roles
// against the wheel and the server's sockets, and the atelier's filters.
#include "skillwheelsession.h"

#include "skillwheel/perktexts.h"
#include "skillwheelui/gemmodels.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

using skillwheel::TInventoryGemListModel;
using skillwheel::TInventoryGemSortFilterProxyModel;
using skillwheel::TQmlSocketedGem;

TEST(SkillWheelGemModels, SocketImagesFollowTheGemAndTheVesselLevel)
{
    struct TCase
    {
        int domain;
        int level;
        std::optional<sw::gems::TInventoryGem> gem;
        int gemId;
        QString bezel;
    };
    const auto regular = makeGem(8, 1, 5, 6);
    for (const TCase& c : {
             TCase{2, 0, std::nullopt, -1, QString()},
             // No gem: the vessel shows with the 12 offset.
             TCase{2, 1, std::nullopt, -1, QStringLiteral("image://icons-skillwheel-sockets/19")},
             // A regular gem (two mods) matches a level-2 vessel; in a level-3 one it does not.
             TCase{1, 2, regular, 8, QStringLiteral("image://icons-skillwheel-sockets/5")},
             TCase{1, 3, regular, 8, QStringLiteral("image://icons-skillwheel-sockets/18")},
             // Nor does it match a level-1 vessel, which it outgrows.
             TCase{1, 1, regular, 8, QStringLiteral("image://icons-skillwheel-sockets/16")},
         }) {
        const TQmlSocketedGem socket(c.domain, c.level, 0, c.gem);
        EXPECT_EQ(socket.gemId(), c.gemId);
        EXPECT_EQ(socket.socketBezelSource().toString(), c.bezel) << c.domain << " " << c.level;
        EXPECT_EQ(socket.gemImageSource().isEmpty(), !c.gem);
    }
}

TEST(SkillWheelGemModels, InventoryRolesReadTheWheelAndTheServersSockets)
{
    TInventoryGemListModel model;
    model.setItems(standinGems());
    sw::TSkillWheel wheel = grownWheel(0, 600);
    sw::socketGem(wheel.gems, standinGems()[0]);
    sw::TGemSockets server{};
    sw::socketGem(server, standinGems()[2]);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setContext(wheel, server, {{0, 0, QStringLiteral("lesser gem"), 4711}});
    EXPECT_EQ(changed.count(), 1);
    model.setContext(wheel, server, {{0, 0, QStringLiteral("lesser gem"), 4711}});
    EXPECT_EQ(changed.count(), 1) << "an unchanged context reports nothing";

    const auto role = [&](int row, const char* name) {
        return model.data(model.index(row, 0), model.roleNames().key(name));
    };
    EXPECT_EQ(role(0, "gemId").toInt(), 1);
    EXPECT_TRUE(role(0, "isSocketed").toBool());
    EXPECT_FALSE(role(1, "isSocketed").toBool());
    EXPECT_TRUE(role(0, "canBeDestroyed").toBool());
    EXPECT_FALSE(role(2, "canBeDestroyed").toBool()) << "socketed on the server";
    EXPECT_EQ(role(0, "gemName").toString(), QStringLiteral("Lesser Gem"));
    EXPECT_EQ(role(1, "gemName").toString(), QString()) << "no regular type";
    EXPECT_TRUE(role(1, "isLocked").toBool());
    EXPECT_TRUE(role(1, "mod2ImageSource").toUrl().isValid());
    EXPECT_TRUE(role(0, "mod2ImageSource").toUrl().isEmpty());
    EXPECT_EQ(role(0, "mod1EffectString").toString(), skillwheel::bonusEffectsText(sw::getBasicModEffects(5), 0));
    EXPECT_EQ(role(0, "domainAffinitySource").toUrl().toString(),
              QStringLiteral("image://icons-skillwheel-gem-domainaffinity/0"));
    EXPECT_EQ(role(0, "mod1Active").toBool(), sw::getVesselLevel(wheel, 0) >= 1);
    EXPECT_FALSE(model.data(model.index(9, 0), 257).isValid());
    EXPECT_TRUE(model.rowData(QModelIndex()).isEmpty());
    EXPECT_EQ(model.rowData(model.index(3, 0)).value(QStringLiteral("gemId")).toInt(), 4);

    // The last of its affinity: alone in domain 0; two gems share domain 1.
    model.setItems({makeGem(1, 0, 5), makeGem(2, 1, 5), makeGem(5, 1, 9)});
    EXPECT_TRUE(role(0, "isLastOfDomainAffinity").toBool());
    EXPECT_FALSE(role(1, "isLastOfDomainAffinity").toBool());
    EXPECT_FALSE(role(2, "isLastOfDomainAffinity").toBool());
}

TEST(SkillWheelGemModels, FiltersByModTextDomainQualityAndLock)
{
    TInventoryGemListModel model;
    // A supreme mod whose name has a line of its own, on a greater gem.
    int supreme = 0;
    while (supreme < sw::supremeModCount && !skillwheel::supremeModHasNameLine(supreme))
        ++supreme;
    ASSERT_LT(supreme, sw::supremeModCount);
    model.setItems({makeGem(1, 0, 5), makeGem(2, 1, 5, 6, std::nullopt, true), makeGem(3, 2, 5, 6, supreme),
                    makeGem(4, 3, 9), makeGem(6, 3, 5, std::nullopt, supreme)});
    TInventoryGemSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    QSignalSpy filterChanged(&filter, &TInventoryGemSortFilterProxyModel::filterChanged);
    const auto ids = [&] {
        QList<int> result;
        for (int row = 0; row < filter.rowCount(); ++row)
            result << filter.data(filter.index(row, 0), TInventoryGemListModel::GemIdRole).toInt();
        return result;
    };
    EXPECT_EQ(ids(), QList<int>({1, 2, 3, 4, 6}));

    // A word of the supreme mod's name alone, in upper case.
    const QString name = skillwheel::supremeModName(supreme, false, false);
    const QString word = name.split(QLatin1Char(' ')).last().toUpper();
    filter.setFilterModName(word);
    EXPECT_TRUE(ids().contains(3)) << name.toStdString();
    EXPECT_FALSE(ids().contains(1));
    filter.setFilterModName(QString());

    filter.setFilterGemQuality(0);
    EXPECT_EQ(ids(), QList<int>({1, 4, 6})) << "a supreme mod without a second mod counts as lesser";
    const int before = filterChanged.count();
    filter.setFilterGemQuality(0);
    EXPECT_EQ(filterChanged.count(), before) << "an unchanged filter says nothing";
    filter.setFilterDomainAffinity(3);
    EXPECT_EQ(ids(), QList<int>({4, 6}));
    filter.resetFilters();
    EXPECT_EQ(filterChanged.count(), before + 2);
    filter.setShowLockedOnly(true);
    EXPECT_EQ(ids(), QList<int>({2}));
    EXPECT_EQ(filter.indexOfGem(2).row(), 0);
    EXPECT_FALSE(filter.indexOfGem(1).isValid());
}

// The mod filter reads every text of a gem: both basic mods and the supreme
// mod's description, one by one and joined by blanks, line feeds read as
// blanks and case ignored.
TEST(SkillWheelGemModels, TheModFilterReadsEveryTextOfTheGem)
{
    const auto text = [](int mod) { return skillwheel::bonusEffectsText(sw::getBasicModEffects(mod), 0); };
    // A basic mod of two effects, so two lines, and one sharing no line with it.
    int twoLines = 0;
    while (twoLines < sw::basicModCount && !text(twoLines).contains(QLatin1Char('\n')))
        ++twoLines;
    ASSERT_LT(twoLines, sw::basicModCount);
    const QStringList lines = text(twoLines).split(QLatin1Char('\n'));
    int other = 0;
    while (other < sw::basicModCount && (text(other).contains(lines.first()) || text(other).contains(lines.last()) ||
                                         text(twoLines).contains(text(other))))
        ++other;
    ASSERT_LT(other, sw::basicModCount);
    const int supreme = 4;
    const QString description = skillwheel::supremeModDescription(supreme);
    ASSERT_FALSE(description.isEmpty());

    TInventoryGemListModel model;
    model.setItems({makeGem(1, 0, other), makeGem(2, 0, other, twoLines), makeGem(3, 0, other, twoLines, supreme)});
    TInventoryGemSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    struct TCase
    {
        QString filter;
        QList<int> ids;
    };
    for (const TCase& c :
         {TCase{lines.last(), {2, 3}}, TCase{lines.join(QLatin1Char(' ')).toUpper(), {2, 3}},
          TCase{text(other).split(QLatin1Char('\n')).last() + QLatin1Char(' ') + lines.first(), {2, 3}},
          TCase{description, {3}}}) {
        filter.setFilterModName(c.filter);
        QList<int> ids;
        for (int row = 0; row < filter.rowCount(); ++row)
            ids << filter.data(filter.index(row, 0), TInventoryGemListModel::GemIdRole).toInt();
        EXPECT_EQ(ids, c.ids) << c.filter.toStdString();
    }
}

} // namespace
} // namespace orvan::gamewindow::test
