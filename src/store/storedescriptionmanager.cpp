/*
 * Keeps offer descriptions in a cache keyed by offer id and passes requests for them to the store
 * handler of the current session. The answer arrives later through a signal, so a caller looks in
 * the cache, requests on a miss and looks again after offerDescriptionLoaded. Texts are cached as
 * they arrived; turning placeholders into translations is a separate free function.
 */
#include "store/storedescriptionmanager.h"

#include "game/gamesession.h"
#include "shared/logging/slotborder.h"
#include "store/storeprotocolmessagehandler.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace orvan::store {

namespace {
Q_LOGGING_CATEGORY(lcStoreDescriptions, "orvan.store.descriptions")
}

namespace {
// The catalogue's texts of the placeholders are this followed by the name.
constexpr char placeholderIdPrefix[] = "store_description_placeholder_";
} // namespace

QString resolveDescriptionPlaceholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\{(\w+?)(\|[^}]+)?\})"));
    QString result = text;
    int position = 0;
    for (;;) {
        const auto match = pattern.match(result, position);
        if (!match.hasMatch())
            break;
        const QByteArray id = QByteArray(placeholderIdPrefix) + match.captured(1).toUtf8();
        QString translation = qtTrId(id.constData());
        // qtTrId gives the id itself back when it has no translation. Moving behind the match lets
        // the loop go on to later placeholders.
        if (translation == QString::fromUtf8(id)) {
            position = match.capturedEnd(0);
            continue;
        }
        // The capture includes the bar, so "{days|30}" yields "|30" and mid(1) passes "30".
        if (!match.captured(2).isNull())
            translation = translation.arg(match.captured(2).mid(1));
        result = result.left(match.capturedStart(0)) + translation + result.mid(match.capturedEnd(0));
        // Going on behind the inserted text keeps braces inside a translation or argument from
        // being expanded again, which could loop forever.
        position = match.capturedStart(0) + translation.size();
    }
    result.replace(QLatin1String("\n"), QLatin1String("<br/>"));
    return result;
}

TStoreDescriptionManager::TStoreDescriptionManager()
{
    m_Cache.reserve(8);
    m_Cache.max_load_factor(1.0F);
}

TStoreDescriptionManager::~TStoreDescriptionManager() = default;

void TStoreDescriptionManager::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // Without this, the previous session's handler could still fill the cache.
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
    if (!m_pSession)
        return;
    if (const auto pHandler = m_pSession->getStoreProtocolMessageHandler())
        m_Connections.add(connect(pHandler.get(), &TStoreProtocolMessageHandler::storeOfferDescriptionReceived, this,
                                  &TStoreDescriptionManager::onOfferDescriptionReceived));
}

std::optional<TStoreOfferDescription> TStoreDescriptionManager::cachedDescription(TOfferID offerId) const
{
    const auto it = m_Cache.find(offerId);
    if (it == m_Cache.end())
        return std::nullopt;
    return it->second;
}

void TStoreDescriptionManager::requestDescription(TOfferID offerId)
{
    if (!m_pSession)
        return;
    if (const auto pHandler = m_pSession->getStoreProtocolMessageHandler())
        pHandler->getOfferDescription(offerId);
}

void TStoreDescriptionManager::clearCache()
{
    m_Cache.clear();
}

void TStoreDescriptionManager::onOfferDescriptionReceived(TOfferID OfferID, TStoreOfferDescription Description)
{
    ::shared::runLoggingExceptions(lcStoreDescriptions, "an offer description", [&] {
        // Stored before the signal, so a receiver already finds it with cachedDescription.
        m_Cache[OfferID] = std::move(Description);
        emit offerDescriptionLoaded(OfferID);
    });
}

} // namespace orvan::store
