// An action bar over a live session against the stand-in: an assigned object
// gets its information and its count from the server after the login.
#include "standinlivesession.h"

#include "config/clientoptions.h"
#include "game/gamesession.h"
#include "hotkeysui/actionbarcontroller.h"
#include "hotkeysui/actionbuttoncontroller.h"
#include "spells/spellinfostorage.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

constexpr quint16 lightRuneTypeId = 189;

TEST(ActionBarStandinTest, AnAssignedObjectIsAskedForAfterTheLoginAndShowsTheCountTheServerReports)
{
    test::TStandinLiveSession live("containers-edge");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    // The live session's options, shared with the bar without owning them.
    const std::shared_ptr<config::TClientOptions> pOptions(&live.clientOptions(), [](config::TClientOptions*) {});
    gamewindow::TActionBarController bar(1, false, config::actionBarBottomLocked, pOptions, nullptr, nullptr,
                                         live.session().getSpellInfoStorage(), nullptr, 50, nullptr, nullptr, nullptr);
    bar.setGameSession(live.sessionPointer());
    bar.onRequestAssignObject(2, appearances::TObjectAppearanceInstanceTypeID::plain(lightRuneTypeId),
                              config::EHotkeyUseObjectType::SelectUseTarget, false);
    ASSERT_TRUE(live.tickUntil([&] { return bar.button(2)->type() == gamewindow::TActionButtonController::OBJECT; }));
    EXPECT_EQ(live.requests(QStringLiteral("GetObjectInfo")), 0);

    QSignalSpy entered(&live.session(), &IGameSession::worldEntered);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return entered.count() > 0; }));
    // The information of the assigned object is asked for once the login
    // succeeded, and the count the server reports shows.
    const auto askedForRune = [&] {
        for (const QJsonObject& event : live.events(QStringLiteral("container"))) {
            if (event.value(QLatin1String("request")).toString() != QStringLiteral("GetObjectInfo"))
                continue;
            for (const QJsonValue& object : event.value(QLatin1String("objects")).toArray())
                if (object.toArray().at(0).toInt() == lightRuneTypeId)
                    return true;
        }
        return false;
    };
    ASSERT_TRUE(live.tickUntil(askedForRune)) << live.requestNames().join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(live.tickUntil([&] { return bar.button(2)->objectCount() == 300; }));
    EXPECT_EQ(bar.button(2)->rawText(), QStringLiteral("light rune"));

    bar.setGameSession(nullptr);
}

} // namespace
} // namespace orvan::game
