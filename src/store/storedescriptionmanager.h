// The offer descriptions that arrived during the client's lifetime (the
// server sends one only when asked) and the replacement of their {name} and
// {name|argument} placeholders by translated texts.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"
#include "store/storetypes.h"

#include <QObject>

#include <memory>
#include <optional>
#include <unordered_map>

namespace orvan::game {
class IGameSession;
}

namespace orvan::store {

class TStoreProtocolMessageHandler;

// Each {name} or {name|argument} whose id "store_description_placeholder_"
// + name has a translation is replaced by it (the argument filling its %1);
// unknown placeholders stay. Then every "\n" becomes "<br/>".
QString resolveDescriptionPlaceholders(const QString& text);

class TStoreDescriptionManager : public QObject
{
    Q_OBJECT

public:
    TStoreDescriptionManager();
    ~TStoreDescriptionManager() override;

    // Keeps the cache: descriptions stay valid across sessions.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    [[nodiscard]] std::optional<TStoreOfferDescription> cachedDescription(TOfferID offerId) const;
    // Asks the session's store handler; nothing without a session.
    virtual void requestDescription(TOfferID offerId);
    virtual void clearCache();

signals:
    void offerDescriptionLoaded(orvan::store::TOfferID OfferID);

public slots:
    void onOfferDescriptionReceived(orvan::store::TOfferID OfferID, orvan::store::TStoreOfferDescription Description);

private:
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<game::IGameSession> m_pSession;
    std::unordered_map<TOfferID, TStoreOfferDescription> m_Cache;
};

} // namespace orvan::store
