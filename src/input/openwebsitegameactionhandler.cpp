/*
 * Turns open-page actions into web addresses and hands them to the desktop's browser.
 * handleGameAction drops types outside the open-page range, sends two types through their typed
 * slots and the rest straight on. These ways meet in openPageOf, which has addressFor build the
 * address and openLater schedule the opening. An empty QUrl is the common sign for nothing to
 * open, also when the handler holds no configuration.
 */
#include "input/openwebsitegameactionhandler.h"

#include "config/orvanconfig.h"
#include "input/dialoggameactions.h"
#include "input/gameactiontype.h"
#include "input/inputlogging.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrlQuery>

#include <exception>

namespace orvan::input {

namespace {

// The configuration key of each page that is read as it is.
const char* pageKey(qint32 type)
{
    // A number that matches no case yields nullptr, which sends addressFor on to the addresses it
    // must build.
    switch (static_cast<EGameActionType>(type)) {
    case EGameActionType::OpenStoreGetCoinsUrl:
        return "orvanStoreGetCoinsUrl";
    case EGameActionType::OpenProductPageUrl:
        return "orvanPageUrl";
    case EGameActionType::OpenCreateAccountUrl:
        return "createAccountUrl";
    case EGameActionType::OpenAccessAccountUrl:
        return "accessAccountUrl";
    case EGameActionType::OpenManualUrl:
        return "manualUrl";
    case EGameActionType::OpenFaqUrl:
        return "faqUrl";
    case EGameActionType::OpenLostAccountUrl:
        return "lostAccountUrl";
    case EGameActionType::OpenPremiumFeaturesUrl:
        return "premiumFeaturesUrl";
    case EGameActionType::OpenStreamingChannelUrl:
        return "twitchOrvanUrl";
    case EGameActionType::OpenVideoChannelUrl:
        return "youTubeOrvanUrl";
    default:
        return nullptr;
    }
}

// A page address from outside the configuration: only the web's own schemes
// with a host, never a local file, a script or another program's scheme.
bool isSafeWebAddress(const QUrl& address)
{
    // Text without a scheme parses as a relative path with neither scheme nor host, so it is
    // refused too.
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !address.host().isEmpty();
}

} // namespace

TOpenWebsiteGameActionHandler::TOpenWebsiteGameActionHandler(std::shared_ptr<orvan::config::TOrvanConfig> pConfig,
                                                             QObject* pParent)
    : QObject(pParent)
    , m_pConfig(std::move(pConfig))
{
}

TOpenWebsiteGameActionHandler::~TOpenWebsiteGameActionHandler() = default;

// Opens nothing itself. The reference casts throw std::bad_cast when an action's type number and
// its class disagree; openPageOf catches that, a direct caller has to.
QUrl TOpenWebsiteGameActionHandler::addressFor(const orvan::input::IGameAction& gameAction) const
{
    if (!m_pConfig)
        return {};
    const qint32 type = gameAction.type();
    if (const char* pKey = pageKey(type))
        return m_pConfig->pageUrl(QLatin1String(pKey));
    switch (static_cast<EGameActionType>(type)) {
    case EGameActionType::OpenGetPremiumUrl: {
        const auto& action = dynamic_cast<const TGameActionOpenGetPremiumUrl&>(gameAction);
        // The number is appended to the end of the text, so the configured address must stop where
        // it belongs: one ending in "=" with value 30 ends in "=30".
        const QString text =
            m_pConfig->pageUrl(QStringLiteral("getPremiumUrl")).toString() + QString::number(action.getValue());
        return QUrl(text, QUrl::TolerantMode);
    }
    case EGameActionType::OpenMakerPageUrl:
        return m_pConfig->makerPageUrl();
    case EGameActionType::OpenSurveyUrl: {
        const auto& action = dynamic_cast<const TGameActionOpenSurveyUrl&>(gameAction);
        // The unsigned cast keeps a minus sign out of the path: -1 becomes 4294967295.
        QUrl address(m_pConfig->pageUrl(QStringLiteral("limesurveyUrl")).toString() +
                         QString::number(static_cast<quint32>(action.getValue())) + QStringLiteral("/lang-en"),
                     QUrl::TolerantMode);
        // The token is one encoded query value: whatever it holds, it cannot
        // change the address.
        QUrlQuery query;
        // toPercentEncoding turns the & of a&b into %26, and its output is plain ASCII, so
        // fromLatin1 loses nothing.
        query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(QUrl::toPercentEncoding(action.getText())));
        address.setQuery(query);
        return address;
    }
    case EGameActionType::OpenUrl: {
        const auto& action = dynamic_cast<const TGameActionOpenUrl&>(gameAction);
        const QUrl address(action.getValue(), QUrl::TolerantMode);
        if (!isSafeWebAddress(address)) {
            qCWarning(lcInputRouter) << "Open page: refused an address that is no web page:" << action.getValue();
            return {};
        }
        return address;
    }
    default:
        return {};
    }
}

void TOpenWebsiteGameActionHandler::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const qint32 type = pGameAction->type();
    // The check relies on the open-page types being numbered without foreign ones between these
    // two. A type added outside them is dropped here without a log line.
    if (type < toNumber(EGameActionType::OpenGetPremiumUrl) || type > toNumber(EGameActionType::OpenUrl))
        return;
    // The two pages built from the action's own values have typed slots.
    if (type == toNumber(EGameActionType::OpenGetPremiumUrl)) {
        // A wrong class gives a null pointer here, which the slot ignores without a log line.
        handleOpenGetPremiumUrlGameAction(
            std::dynamic_pointer_cast<orvan::input::TGameActionOpenGetPremiumUrl>(pGameAction));
        return;
    }
    if (type == toNumber(EGameActionType::OpenSurveyUrl)) {
        handleOpenSurveyUrlGameAction(std::dynamic_pointer_cast<orvan::input::TGameActionOpenSurveyUrl>(pGameAction));
        return;
    }
    openPageOf(*pGameAction);
}

void TOpenWebsiteGameActionHandler::handleOpenGetPremiumUrlGameAction(
    std::shared_ptr<orvan::input::TGameActionOpenGetPremiumUrl> pGameAction)
{
    if (pGameAction)
        openPageOf(*pGameAction);
}

void TOpenWebsiteGameActionHandler::handleOpenSurveyUrlGameAction(
    std::shared_ptr<orvan::input::TGameActionOpenSurveyUrl> pGameAction)
{
    if (pGameAction)
        openPageOf(*pGameAction);
}

void TOpenWebsiteGameActionHandler::openPageOf(const orvan::input::IGameAction& gameAction) const
{
    // Keeps standard exceptions from leaving a slot. The opening itself runs later, outside this
    // try.
    try {
        openLater(addressFor(gameAction));
    } catch (const std::exception& exception) {
        qCCritical(lcInputRouter) << "Open page: failed to handle game action" << gameAction.type() << "-"
                                  << exception.what();
    }
}

void TOpenWebsiteGameActionHandler::openLater(const QUrl& address) const
{
    if (address.isEmpty()) {
        qCInfo(lcInputRouter) << "Open page: no address to open";
        return;
    }
    // The lambda copies the address, since the reference may be gone when the timer fires. It runs
    // in the calling thread's event loop, and without a context object it fires even after the
    // handler is destroyed.
    QTimer::singleShot(0, [address] { QDesktopServices::openUrl(address); });
}

} // namespace orvan::input
