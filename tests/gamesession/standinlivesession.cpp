#include "standinlivesession.h"

#include "config/clientoptions.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "shared/clock/clockservice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace orvan::test {

namespace {
constexpr int standinWaitMilliseconds = 20000;
}

using testsupport::TStandinProcess;

// m_Folder is declared before m_Standin, so its path exists when the arguments are put together.
// The file name must match the one events() opens.
TStandinLiveSession::TStandinLiveSession(const char* scenario, bool secondLink,
                                         std::shared_ptr<sound::TSoundController> pSoundController,
                                         const QStringList& extraArguments)
    : m_Standin(QLatin1String(scenario),
                QStringList{QStringLiteral("--transcript"), m_Folder.filePath(QStringLiteral("transcript.json"))} +
                    extraArguments)
    , m_pClientOptions(std::make_shared<config::TClientOptions>())
    , m_pSoundController(std::move(pSoundController))
{
    // Only with the stability option does the session open the second
    // link the server offers.
    m_pClientOptions->setBoolOption(config::connectionStabilityOptimizationEnabled, secondLink);
}

bool TStandinLiveSession::start()
{
    // The handlers' signal types, for the spies.
    qRegisterMetaType<game::EDeathType>("orvan::game::EDeathType");
    qRegisterMetaType<game::TFairFightFactor>("orvan::game::TFairFightFactor");
    qRegisterMetaType<game::TServerModalDialogData>("orvan::game::TServerModalDialogData");
    qRegisterMetaType<std::vector<game::EPremiumFeature>>("std::vector<orvan::game::EPremiumFeature>");
    // On this early return m_pSession stays null, so session() must not be used after a false
    // result.
    if (!m_Standin.isRunning())
        return false;
    game::TGameSessionServices services = m_Services.gameSessionServices();
    if (!m_bKeepCharacterFiles)
        services.pFileSystemHelper = nullptr;
    services.pClientOptions = m_pClientOptions;
    services.pClock = std::make_shared<::shared::TClockService>();
    services.pSoundController = m_pSoundController;
    m_pSession = std::make_shared<game::TGameserverGameSession>(services);
    auto pMetaInfo = std::make_shared<game::TGameserverGameSessionMetaInfo>();
    pMetaInfo->maximumNumberOfEffects = 100;
    pMetaInfo->millisecondsForAmbientLightChange = 1000;
    // This is a plain pointer: m_CrashHandler is declared before m_pSession and so is destroyed
    // after that member lets go of the session.
    pMetaInfo->pCrashHandler = &m_CrashHandler;
    auto& request = pMetaInfo->loginRequestData;
    request.m_Credentials.m_EMailAddress = TStandinProcess::demoEMail();
    request.m_Credentials.m_Password = TStandinProcess::demoPassword();
    request.m_Credentials.m_SessionKey = m_Standin.sessionKey();
    request.m_Character.m_CharacterName = m_Character;
    request.m_Character.m_WorldName = TStandinProcess::demoWorld();
    request.m_Character.m_ProtectedAddress = QStringLiteral("127.0.0.1");
    request.m_Character.m_ProtectedPort = m_Standin.protectedPort();
    request.m_Character.m_UnprotectedAddress = QStringLiteral("127.0.0.1");
    request.m_Character.m_UnprotectedPort = m_Standin.unprotectedPort();
    m_pSession->initialize(pMetaInfo);
    return true;
}

bool TStandinLiveSession::connectUntilCharacterLoaded()
{
    const auto pManager = m_pSession->getCharacterConfigurationManager();
    if (!pManager)
        return false;
    bool loaded = false;
    // Connected before the login, so the signal can't be missed. The lambda refers to the local
    // flag, so the connection must be cut before returning, also after a timeout.
    const QMetaObject::Connection connection =
        QObject::connect(pManager.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                         [&] { loaded = true; });
    m_pSession->connectToGameserver();
    const bool done = tickUntil([&] { return loaded; });
    QObject::disconnect(connection);
    return done;
}

bool TStandinLiveSession::tickUntil(const std::function<bool()>& condition)
{
    // qWaitFor handles Qt events between the calls, which the network sockets need. The condition
    // is tested after each tick, and the result is false once 20000 ms pass without it.
    return QTest::qWaitFor(
        [&] {
            m_pSession->tick();
            return condition();
        },
        standinWaitMilliseconds);
}

bool TStandinLiveSession::frameUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(
        [&] {
            m_pSession->tick();
            m_pSession->onFrameHook();
            return condition();
        },
        standinWaitMilliseconds);
}

void TStandinLiveSession::endSession()
{
    if (!m_pSession)
        return;
    // Another copy of sessionPointer() may keep the object alive after reset(), so the shutdown is
    // explicit. A second endSession() finds null and returns above.
    m_pSession->shutdown();
    m_pSession.reset();
}

std::vector<QJsonObject> TStandinLiveSession::events(const QString& kind) const
{
    std::vector<QJsonObject> found;
    QFile file(m_Folder.filePath(QStringLiteral("transcript.json")));
    if (!file.open(QIODevice::ReadOnly))
        return found;
    // The file is read afresh on each call. Incomplete JSON parses to a null document with an
    // empty array, so a read in the middle of a write finds nothing and a polling caller tries
    // again.
    for (const QJsonValue& event : QJsonDocument::fromJson(file.readAll()).array()) {
        if (event.toObject().value(QLatin1String("kind")).toString() == kind)
            found.push_back(event.toObject());
    }
    return found;
}

QStringList TStandinLiveSession::requestNames() const
{
    QStringList names;
    for (const QJsonObject& event : events(QStringLiteral("request")))
        names << event.value(QLatin1String("name")).toString();
    return names;
}

int TStandinLiveSession::requests(const QString& name) const
{
    return static_cast<int>(requestNames().count(name));
}

} // namespace orvan::test
