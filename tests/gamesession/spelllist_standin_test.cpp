// The spell list over a live session against the stand-in: with the
// widget's default filters (only known spells) each played character of the
// demo account lists the spells the server says it knows, all castable.
#include "standinlivesession.h"

#include "game/gamesession.h"
#include "game/playerdata.h"
#include "hotkeysui/spelllistdatamodel.h"
#include "spells/spells.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using P = gamewindow::TSpellListDataModelSortFilterProxy;
using M = gamewindow::TSpellListDataModel;

TEST(SpellListStandinTest, EachPlayedCharacterListsTheSpellsItKnowsAndCanCastThem)
{
    struct TCase
    {
        const char* character;
        quint8 vocation;
        quint16 level;
    };
    for (const TCase& c : {TCase{"Bryn Halloway", 4, 61}, TCase{"Aldo Vance", 1, 9}}) {
        SCOPED_TRACE(c.character);
        test::TStandinLiveSession live("normal");
        live.setCharacter(QString::fromLatin1(c.character));
        ASSERT_TRUE(live.start()) << live.errorText().toStdString();
        // The proxy takes the session's spell storage, so it can only be built after a successful
        // start().
        P proxy(live.session().getSpellInfoStorage());
        proxy.setGameSession(live.sessionPointer());
        // The spy is in place before connecting, so an early world entry is still counted.
        QSignalSpy entered(&live.session(), &IGameSession::worldEntered);
        live.session().connectToGameserver();
        ASSERT_TRUE(live.tickUntil([&] { return entered.count() > 0; }));
        const auto pPlayer = live.session().getPlayerData();
        // The level may arrive some ticks after the entry. The vocation is then checked just once,
        // so it must be there by the time the level is.
        ASSERT_TRUE(live.tickUntil([&] { return pPlayer->getLevel() == c.level; }));
        ASSERT_EQ(pPlayer->getVocation(), c.vocation);

        // The wait ends as soon as there is a row and the full count is compared right after, so
        // the test relies on the rows appearing together.
        ASSERT_TRUE(live.tickUntil([&] { return proxy.rowCount() > 0; }))
            << "the character knows " << pPlayer->getKnownSpells().size() << " spells";
        EXPECT_EQ(static_cast<std::size_t>(proxy.rowCount()), pPlayer->getKnownSpells().size())
            << "every known spell is in the table";
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const auto spell = static_cast<ESpell>(proxy.data(proxy.index(row, 0), M::EnumIdRole).toUInt());
            EXPECT_TRUE(proxy.data(proxy.index(row, 0), M::CastPossibleRole).toBool()) << spell;
            // at() throws for a spell without a definition, which fails the test too.
            EXPECT_EQ(spellDefinitions().at(spell).allowedVocations.count(c.vocation), 1u) << spell;
        }
        // The character's own filters keep them all.
        const int known = proxy.rowCount();
        proxy.setFilter(P::ShowOnlyCurrentVocation, true);
        proxy.setFilter(P::ShowOnlyCurrentLevel, true);
        EXPECT_EQ(proxy.rowCount(), known);
        proxy.setGameSession(nullptr);
    }
}

} // namespace
} // namespace orvan::game
