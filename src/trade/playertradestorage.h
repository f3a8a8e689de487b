// The two sides of a trade between two players as the server reports them:
// each side's name and offered objects in the server's order (the position
// is the slot index). Empty when no trade runs.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::trade {

using TTradeObjects = std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>>;

enum ETradeSide : std::int32_t {
    OWN_OFFER = 0,
    COUNTER_OFFER = 1,
};

class TPlayerTradeStorage : public QObject
{
    Q_OBJECT

public:
    TPlayerTradeStorage();
    ~TPlayerTradeStorage() override;

    // Empties both sides without a signal: the widget closes at that moment.
    virtual void clear();
    virtual QString ownName() const;
    virtual const TTradeObjects& ownOffer() const;
    // A new own offer starts the trade afresh: the partner's side is empty.
    virtual void setOwnOffer(const QString& name, const TTradeObjects& objects);
    virtual QString tradePartnerName() const;
    virtual const TTradeObjects& counterOffer() const;
    virtual void setCounterOffer(const QString& name, const TTradeObjects& objects);

signals:
    void ownOfferChanged();
    void counterOfferChanged();

private:
    QString m_OwnName;
    QString m_TradePartnerName;
    TTradeObjects m_OwnOffer;
    TTradeObjects m_CounterOffer;
};

} // namespace orvan::trade
