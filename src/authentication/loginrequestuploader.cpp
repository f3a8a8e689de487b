/*
 * Posts request documents to the login service and sorts the outcome. Each document passes the
 * address check in upload; a real reply and the queued report of a refused address both come back
 * through the base class into onFinished. That method empties the previous lists, then hands an
 * error to handleFailure or fills characters, worlds, session and notices before it emits
 * loginSuccessful. The filled members outlive the signal: the login flow reads them through the
 * accessors, and refreshCharacterFromGameSession later updates the played character in the same
 * list.
 */
#include "authentication/loginrequestuploader.h"

#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/authenticationlogging.h"
#include "authentication/logincredentials.h"
#include "authentication/protectedaddress.h"
#include "config/clientoptions.h"
#include "config/jsonvalues.h"
#include "creatures/creature.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "instances/outfitappearanceinstance.h"
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/logging/secretredaction.h"
#include "shared/text/gamedatanames.h"

#include <algorithm>

#include <QFile>
#include <QHostAddress>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkReply>

// Resources of a static library are registered by name, outside any namespace.
static void initAuthenticationResources()
{
    // A linker may leave out an object file of a static library that nothing refers to. This call
    // keeps the resources linked, so the ":/" path read by isBalancingNoticeDue can be opened.
    Q_INIT_RESOURCE(authentication);
}

namespace orvan::authentication {

namespace {

// Error codes that handleFailure answers with a signal of their own. They are compared with the
// code of the last reply, so the numbers must stay as the service sends them.
enum ELoginErrorCode : int {
    MissingTwoFactorToken = 6,
    MissingEMailLoginCode = 8,
    TooManyEMailCodeRequests = 9,
    EMailCodeRequestedRecently = 10,
};

// Why a reply that would log in cannot, as a log text naming the member;
// empty when its session key is a text that is not empty. Without the key
// the game login could only fail later, as an expired session.
QString sessionKeyProblem(const QJsonObject& reply)
{
    QStringList problems;
    const orvan::config::TReadTrail trail(&problems, QStringLiteral("session.sessionkey"));
    // A missing or wrongly typed "session" becomes an empty object here and the key an undefined
    // value, so one type check covers both levels.
    const QJsonValue key = reply.value(QLatin1String("session")).toObject().value(QLatin1String("sessionkey"));
    if (trail.require(key, QJsonValue::String, nullptr) && key.toString().isEmpty())
        trail.note(trail.path() + QStringLiteral(" is empty"));
    return problems.join(QStringLiteral("; "));
}

} // namespace

TLoginRequestUploader::TLoginRequestUploader(QUrl loginAddress,
                                             std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                             std::shared_ptr<TAuthenticationJsonDocumentHelper> pDocumentHelper,
                                             std::shared_ptr<::shared::IClockService> pClock,
                                             std::shared_ptr<orvan::config::TClientOptions> pClientOptions)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_LoginAddress(std::move(loginAddress))
    , m_pDocumentHelper(std::move(pDocumentHelper))
    , m_pClock(std::move(pClock))
    , m_pClientOptions(std::move(pClientOptions))
{
    initAuthenticationResources();
    // The queued refusal from upload takes this way too, so onFinished is the single place where
    // an exchange ends.
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLoginRequestUploader::onFinished);
}

TLoginRequestUploader::~TLoginRequestUploader() = default;

QString TLoginRequestUploader::loginServiceAddressProblem(const QUrl& address)
{
    return passwordAddressProblemText(passwordAddressProblem(address), QStringLiteral("loginWebService"));
}

// Login and e-mail code requests both go through here, so no credentials are posted before the
// address has been checked. The check looks at the url argument, not at m_LoginAddress, and so
// covers callers that pass another address.
void TLoginRequestUploader::upload(const QUrl& url, const QJsonDocument& document)
{
    const QString problem = loginServiceAddressProblem(url);
    if (problem.isEmpty()) {
        TJsonDocumentUploaderBase::upload(url, document);
        return;
    }
    // The address without user information: nothing secret reaches the log.
    qCCritical(lcLoginRequestUploader).noquote()
        << "Login request not sent to" << ::shared::addressForLog(url) << "-" << problem;
    // Reported like a failed transfer, and as late as a reply would come, so
    // the login flow sees the same order of events either way.
    QMetaObject::invokeMethod(
        this,
        [this, problem, abandoned = m_AbandonedRequests] {
            // The lambda holds the count from the moment of queueing. Queued at 0 and followed by
            // one abandonRequests, it finds 1 and stays silent; otherwise the old refusal could be
            // taken for the answer to the next login. The base class is named because the
            // two-argument onFinished of this class hides its overload.
            if (abandoned == m_AbandonedRequests)
                TJsonDocumentUploaderBase::onFinished(QNetworkReply::ProtocolInvalidOperationError, problem,
                                                      QByteArray());
        },
        Qt::QueuedConnection);
}

void TLoginRequestUploader::abandonRequests()
{
    ++m_AbandonedRequests;
    TJsonDocumentUploaderBase::abandonRequests();
}

void TLoginRequestUploader::uploadLoginRequest(const TLoginCredentials& credentials)
{
    upload(m_LoginAddress, m_pDocumentHelper->createLoginRequest(credentials));
}

void TLoginRequestUploader::uploadEMailCodeRequest(const TLoginCredentials& credentials)
{
    upload(m_LoginAddress, m_pDocumentHelper->createEMailCodeRequest(credentials));
}

// Character selection is refilled from this list whenever it comes back, so a flag left set here
// would return with it. More than one entry of the same name would all be cleared.
void TLoginRequestUploader::clearTutorialFlag(const QString& characterName)
{
    for (TCharacterListEntry& entry : m_Characters) {
        if (entry.m_Name == characterName)
            entry.m_Tutorial = false;
    }
}

void TLoginRequestUploader::setGameSession(const std::shared_ptr<orvan::game::IGameSession>& pGameSession)
{
    // The refresh has to come before the assignment below: it reads m_pGameSession, which at this
    // point is still the session that ends.
    if (!pGameSession)
        refreshCharacterFromGameSession();
    m_pGameSession = pGameSession;
}

void TLoginRequestUploader::refreshCharacterFromGameSession()
{
    if (!m_pGameSession)
        return;
    // The creature is only held weakly, so lock() gives null once it is gone, and the entry then
    // keeps its last known values.
    const auto pCreature = m_pGameSession->getPlayerCreature().lock();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    if (!pCreature || !pPlayerData)
        return;
    const QString name = pCreature->displayName();
    // The display name is the only link between the creature and the list. A name that is not in
    // the list, for example after a failed login emptied it, changes nothing.
    const auto entry = std::find_if(m_Characters.begin(), m_Characters.end(),
                                    [&name](const TCharacterListEntry& candidate) { return candidate.m_Name == name; });
    if (entry == m_Characters.end())
        return;
    // Colours and add-ons exist only for a customizable outfit. With any other appearance the
    // entry keeps its last look, while level and vocation below are still updated.
    if (const auto pOutfit = std::dynamic_pointer_cast<orvan::appearances::TCustomizableOutfitAppearanceInstance>(
            pCreature->outfitInstance())) {
        const orvan::appearances::TOutfitConfiguration configuration = pOutfit->outfitConfiguration();
        entry->m_OutfitId = static_cast<quint16>(pOutfit->typeId());
        entry->m_HeadColor = configuration.m_Head;
        entry->m_TorsoColor = configuration.m_Torso;
        entry->m_LegsColor = configuration.m_Legs;
        entry->m_DetailColor = configuration.m_Detail;
        entry->m_FirstAddOn = configuration.m_FirstAddon;
        entry->m_SecondAddOn = configuration.m_SecondAddon;
    }
    entry->m_Level = static_cast<qint32>(pPlayerData->getLevel());
    entry->m_Vocation = orvan::shared::vocationName(pPlayerData->isPromoted(), pPlayerData->getVocation());
    // A character without daily rewards keeps saying so; the others show
    // whether the session left a reward to pick up.
    const auto pDailyRewards = m_pGameSession->getDailyRewardStorage();
    if (pDailyRewards && entry->m_DailyRewardState != DailyRewardStateNotAvailable)
        entry->m_DailyRewardState =
            pDailyRewards->isDailyRewardReadyToPickUp() ? DailyRewardStateNotCollected : DailyRewardStateCollected;
}

// The lists and the session are emptied before anything is examined, so a failed exchange leaves
// no characters of an earlier login behind. Survey, payments and notice flags are replaced only by
// a reply that logs in. The order of the checks matters: an answer to an e-mail code request must
// leave before the code that treats the reply as a login.
void TLoginRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument replyDocument)
{
    m_Characters.clear();
    m_Worlds.clear();
    m_PlaySessionData = TPlaySessionData();

    const QJsonObject reply = replyDocument.object();
    if (!UploadSuccessful) {
        handleFailure(reply);
        return;
    }
    bool emailCodeRequestVerdict = false;
    // The return value tells whether the reply answers a code request at all; the verdict is a
    // separate result, and a false one is passed on as well.
    if (m_pDocumentHelper->parseEMailCodeRequestSuccessful(reply, emailCodeRequestVerdict)) {
        emit emailCodeRequestSuccessful(emailCodeRequestVerdict);
        return;
    }
    // The one member a reply that lists characters cannot do without.
    m_pDocumentHelper->parsePlayData(reply, m_Characters, m_Worlds);
    // An empty character list passes without a session key, as there is nobody to enter the game
    // with. One character is enough to make the key mandatory.
    if (const QString problem = m_Characters.empty() ? QString() : sessionKeyProblem(reply); !problem.isEmpty()) {
        // The accessors must offer nothing from a refused reply. The session needs no reset,
        // because parseSession has not run yet and the record still holds its defaults.
        m_Characters.clear();
        m_Worlds.clear();
        qCWarning(lcLoginRequestUploader).noquote() << "The login reply is refused:" << problem;
        refuseReply(QStringLiteral("The reply does not fit: %1").arg(problem));
        emit loginFailedDueToInvalidServerResponse();
        return;
    }
    // Must precede the signal, which carries the session, and whose receivers fetch the survey,
    // payments and notice flags through the accessors.
    readSessionAndNotices(reply);
    emit loginSuccessful(m_Characters, m_Worlds, m_PlaySessionData);
}

void TLoginRequestUploader::handleFailure(const QJsonObject& reply)
{
    switch (getLastErrorCode()) {
    case MissingTwoFactorToken:
        emit loginFailedDueToMissingTwoFactorToken();
        break;
    case MissingEMailLoginCode:
        // Read before the signal, because the code prompt asks showResendButton() when it opens.
        m_pDocumentHelper->parseShowResendButton(reply, m_ShowResendButton);
        emit loginFailedDueToMissingEMailLoginCode();
        break;
    case TooManyEMailCodeRequests:
        emit tooManyEmailCodeRequests();
        break;
    case EMailCodeRequestedRecently:
        emit alreadyRequestedEMailCodeRecently();
        break;
    case kInvalidJsonErrorCode:
        emit loginFailedDueToInvalidServerResponse();
        break;
    default:
        emit loginFailed(getLastErrorText());
        break;
    }
}

// Replaces or resets each notice value, so that a survey or payment of an account used earlier
// does not show up after this login.
void TLoginRequestUploader::readSessionAndNotices(const QJsonObject& reply)
{
    m_pDocumentHelper->parseSession(reply, m_PlaySessionData);
    TSurveyInvitationData survey;
    if (m_pDocumentHelper->parseSurvey(reply, survey))
        m_Survey = survey;
    else
        m_Survey.reset();
    m_TradePayments.clear();
    m_pDocumentHelper->parseCharacterTradePayments(reply, m_TradePayments);
    m_ReturnerNotification = m_pDocumentHelper->parseReturnerNotification(reply);
    m_ShowBalancingNotice = false;
    if (m_pClientOptions)
        m_ShowBalancingNotice = isBalancingNoticeDue();
}

// The notice is due when it is recent enough and its id is above the version stored in the
// options. A file that cannot be opened or parsed gives an empty object and so id 0; no unsigned
// version is below 0, and the notice stays away.
bool TLoginRequestUploader::isBalancingNoticeDue() const
{
    QFile file(QString::fromLatin1(balancingNoticeFile));
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    const QJsonObject notice = QJsonDocument::fromJson(text.toUtf8()).object();
    const qint64 noticeId = notice.value(QLatin1String("id")).toVariant().toLongLong();
    const qint64 dateOfChanges = notice.value(QLatin1String("dateOfCurrentChanges")).toVariant().toLongLong();

    const qint64 now = m_pClock ? m_pClock->getCurrentDateTime().toMSecsSinceEpoch() / 1000 : 0;
    // The cast also deals with changes dated in the future: a difference of -1 wraps to
    // 4294967295, far above the period, so the notice is not due yet.
    const auto age = static_cast<quint32>(now - dateOfChanges);
    const auto seenVersion =
        static_cast<quint32>(m_pClientOptions->getIntOption(orvan::config::emergencyDialogVersion));
    // The period is 28 days of 86400 seconds, and its last second still counts. With notice id 5,
    // a stored version of 4 shows the notice and 5 hides it.
    return age <= balancingNoticePeriodSeconds && seenVersion < static_cast<quint32>(noticeId);
}

} // namespace orvan::authentication
