// The skill wheel dialog over a live login against the stand-in: the button
// bar's request of a low-level character is answered with the preview offer,
// the own wheel opens the dialog, points added and saved reach the stand-in
// and come back, an imported preset survives a relogin in the character's
// "wheelOfDestiny.json", and revealing and locking gems reach the server.
#include "standinlivesession.h"

#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/gameactionrouter.h"
#include "skillwheel/skillwheelhandlers.h"
#include "skillwheel/skillwheelstorage.h"
#include "skillwheelui/gematelierpagecontroller.h"
#include "skillwheelui/skillwheeldialogcontroller.h"
#include "skillwheelui/skillwheelpagecontroller.h"
#include "skillwheelui/skillwheelpresetdialogcontroller.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSignalSpy>

#include <vector>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using gamewindow::TSkillWheelDialogController;
using test::TStandinLiveSession;

constexpr quint32 standinCharacterId = 0x10000001;

// The dialog as the client holds it: joined to the session's router both ways
// and given the session.
struct TDialogOnSession
{
    explicit TDialogOnSession(TStandinLiveSession& live)
        : dialog(QString(), &engine, nullptr)
    {
        // The suite's QML environment has registered the module's types.
        attach(live);
    }
    void attach(TStandinLiveSession& live)
    {
        const std::shared_ptr<IGameSession> pSession = live.sessionPointer();
        dialog.closeDialog();
        dialog.wheelPage()->setGameSession(pSession);
        dialog.gemAtelierPage()->setGameSession(pSession);
        dialog.setGameSession(pSession);
        pRouter = live.session().getGameActionRouter();
        pRouter->connectPublisher(&dialog);
        pRouter->connectReceiver(&dialog);
    }
    void publish(std::shared_ptr<input::IGameAction> pAction)
    {
        pRouter->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }

    QQmlEngine engine;
    TSkillWheelDialogController dialog;
    std::shared_ptr<TGameActionRouter> pRouter;
};

bool enterWorld(TStandinLiveSession& live)
{
    live.session().connectToGameserver();
    return live.tickUntil(
        [&] { return live.session().getPlayerCreature().lock() && live.requests(QStringLiteral("EnterWorld")) >= 1; });
}

QString generatedCode(const QString& name)
{
    QFile listing(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets.json"));
    EXPECT_TRUE(listing.open(QIODevice::ReadOnly));
    const QJsonArray codes = QJsonDocument::fromJson(listing.readAll())
                                 .object()
                                 .value(QLatin1String("userfiles"))
                                 .toObject()
                                 .value(QLatin1String("wheel_codes"))
                                 .toArray();
    for (const QJsonValue& code : codes)
        if (code.toObject().value(QLatin1String("name")).toString() == name)
            return code.toObject().value(QLatin1String("code")).toString();
    return QString();
}

TEST(SkillWheelDialogStandinTest, TheOwnWheelIsEditedSavedAndItsPresetKept)
{
    TStandinLiveSession live("normal");
    live.keepCharacterFiles();
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    std::shared_ptr<config::TCharacterConfigurationManager> pManager =
        live.session().getCharacterConfigurationManager();
    QSignalSpy loaded(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    ASSERT_TRUE(enterWorld(live));
    ASSERT_TRUE(live.tickUntil([&] { return loaded.count() == 1; }));
    // The wheel's answer depends on the vocation, which the player's data
    // brings after the creature itself.
    ASSERT_TRUE(live.tickUntil([&] {
        const std::shared_ptr<game::TPlayerData> pPlayer = live.session().getPlayerData();
        return pPlayer && pPlayer->getVocation() != 0;
    }));
    TDialogOnSession on(live);
    TSkillWheelDialogController& dialog = on.dialog;

    // The button bar's request: below level 51 the preview is offered and
    // nothing is sent.
    on.publish(std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenOwnSkillWheel));
    EXPECT_EQ(dialog.messageDialog()->purpose(), TSkillWheelDialogController::NoWheelPreviewOffered);
    EXPECT_EQ(live.requests(QStringLiteral("RequestSkillWheel")), 0);
    dialog.messageDialog()->close();

    // The own wheel, as a character above level 50 asks for it.
    live.session().getSkillWheelProtocolMessageHandler()->requestSkillWheel(standinCharacterId);
    ASSERT_TRUE(live.tickUntil([&] { return (dialog.dialogItem() != nullptr); }));
    EXPECT_EQ(dialog.dialogTab(), TSkillWheelDialogController::Wheel);
    gamewindow::TSkillWheelPageController& page = *dialog.wheelPage();
    EXPECT_EQ(page.totalSkillPoints(), 42);
    EXPECT_EQ(page.spentSkillPoints(), 8);
    page.questionDialog()->close();

    // Cleared, ten points on the centre tile, applied.
    dialog.onResetClicked();
    page.addToSkill(14, Qt::ShiftModifier);
    ASSERT_EQ(page.spentSkillPoints(), 10);
    dialog.onApplyClicked();
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("ApplySkillWheel")) == 1; }));
    ASSERT_TRUE(live.tickUntil([&] {
        const auto server = page.storage()->getServerSkillWheel();
        return server && ::skillwheel::getTotalPoints(*server) == 10;
    }));
    // The stand-in writes its own line after it has answered: wait for it too.
    const auto wheelEvents = [&](const char* pRequest) {
        std::vector<QJsonObject> found;
        for (const QJsonObject& event : live.events(QStringLiteral("wheel")))
            if (event.value(QLatin1String("request")) == QLatin1String(pRequest))
                found.push_back(event);
        return found;
    };
    ASSERT_TRUE(live.tickUntil([&] { return wheelEvents("ApplySkillWheel").size() == 1; }));
    EXPECT_EQ(wheelEvents("ApplySkillWheel").back().value(QLatin1String("tiles")).toInt(), 10);

    // Closed and asked for again: the stand-in's answer shows.
    dialog.closeDialog();
    live.session().getSkillWheelProtocolMessageHandler()->requestSkillWheel(standinCharacterId);
    ASSERT_TRUE(live.tickUntil([&] { return (dialog.dialogItem() != nullptr) && page.spentSkillPoints() == 10; }));
    page.questionDialog()->close();

    // A preset from a generated code.
    gamewindow::TSkillWheelPresetManagmentDialogController& presets = *page.presetDialog();
    presets.openDialog(page.currentPresetName(), gamewindow::TSkillWheelPresetManagmentDialogController::ImportPreset);
    presets.setNewName(QStringLiteral("Imported"));
    const QString code = generatedCode(QStringLiteral("given-empty-knight"));
    ASSERT_FALSE(code.isEmpty());
    presets.setImportString(code);
    ASSERT_EQ(presets.importStringError(), QString());
    presets.onOkClicked(gamewindow::TSkillWheelPresetManagmentDialogController::ImportPreset);
    ASSERT_TRUE(page.storage()->hasPreset(QStringLiteral("Imported")));
    EXPECT_EQ(page.currentPresetName(), QStringLiteral("Imported"));
    dialog.onOkClicked();

    // Revealing and locking gems.
    gamewindow::TGemAtelierPageController& atelier = *dialog.gemAtelierPage();
    atelier.revealGem(1);
    atelier.toggleGemLock(2);
    ASSERT_TRUE(live.tickUntil([&] { return wheelEvents("GemAtelier").size() == 2; }));
    QList<int> actions;
    for (const QJsonObject& event : wheelEvents("GemAtelier"))
        actions << event.value(QLatin1String("action")).toInt();
    EXPECT_EQ(actions, QList<int>({1, 3}));

    // The relogin reads the preset back from the character's file.
    live.endSession();
    pManager.reset();
    const QDir folder(live.userFolder() + QStringLiteral("/characterdata/") + QString::number(standinCharacterId));
    QFile file(folder.filePath(QStringLiteral("wheelOfDestiny.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(code.toUtf8()));
    file.close();
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    pManager = live.session().getCharacterConfigurationManager();
    QSignalSpy reloaded(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter);
    ASSERT_TRUE(enterWorld(live));
    ASSERT_TRUE(live.tickUntil([&] { return reloaded.count() == 1; }));
    EXPECT_TRUE(live.session().getSkillWheelStorage()->hasPreset(QStringLiteral("Imported")));
    on.attach(live);
}

} // namespace
} // namespace orvan::game
