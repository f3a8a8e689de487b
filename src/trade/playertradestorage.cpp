/*
 * Keeps both sides of the player trade; an own offer resets the whole trade, while a counter offer
 * replaces the partner's side only.
 */
#include "trade/playertradestorage.h"

namespace orvan::trade {

TPlayerTradeStorage::TPlayerTradeStorage() = default;

TPlayerTradeStorage::~TPlayerTradeStorage() = default;

void TPlayerTradeStorage::clear()
{
    m_OwnName.clear();
    m_TradePartnerName.clear();
    m_OwnOffer.clear();
    m_CounterOffer.clear();
}

QString TPlayerTradeStorage::ownName() const
{
    return m_OwnName;
}

const TTradeObjects& TPlayerTradeStorage::ownOffer() const
{
    return m_OwnOffer;
}

void TPlayerTradeStorage::setOwnOffer(const QString& name, const TTradeObjects& objects)
{
    // Empties the partner's side too, so objects must not refer to this storage's own lists.
    clear();
    m_OwnName = name;
    m_OwnOffer = objects;
    emit ownOfferChanged();
    // The partner's side was emptied silently by clear(), so listeners learn of it here.
    emit counterOfferChanged();
}

QString TPlayerTradeStorage::tradePartnerName() const
{
    return m_TradePartnerName;
}

const TTradeObjects& TPlayerTradeStorage::counterOffer() const
{
    return m_CounterOffer;
}

void TPlayerTradeStorage::setCounterOffer(const QString& name, const TTradeObjects& objects)
{
    m_TradePartnerName = name;
    m_CounterOffer = objects;
    emit counterOfferChanged();
}

} // namespace orvan::trade
