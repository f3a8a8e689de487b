// Whether the account has premium status and until when, with the premium
// questions the user interface asks. Controllers that only need the yes/no
// answer see it through IPremiumStatusProvider.
#pragma once

#include <QObject>

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::game {

class IPremiumStatusProvider
{
public:
    virtual ~IPremiumStatusProvider() = default;
    virtual bool isPremium() const = 0;
};

} // namespace orvan::game

Q_DECLARE_INTERFACE(orvan::game::IPremiumStatusProvider, "IPremiumStatusProvider")

namespace orvan::game {

class TPremiumTimeStorage : public QObject, public IPremiumStatusProvider
{
    Q_OBJECT
    Q_INTERFACES(orvan::game::IPremiumStatusProvider)

public:
    explicit TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TPremiumTimeStorage() override;

    bool isPremium() const override;

    virtual bool isPremiumWithoutEndTime() const;
    virtual bool isPremiumOrHasEndTime() const;
    virtual bool isFreeAccount() const;
    // Whole days from the last update to the end time; it does not count
    // down between updates.
    virtual std::uint32_t remainingPremiumDays() const;
    // 2 premium without end, 1 premium, 0 free.
    virtual std::int32_t premiumStatus() const;
    // Stores the values, takes the update time from the clock and always
    // emits premiumTimeChanged.
    virtual void setPremiumTime(bool premium, std::uint32_t endTime);
    virtual void reset();

signals:
    void premiumTimeChanged();

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::uint32_t m_EndTime = 0;
    bool m_Premium = false;
    std::uint32_t m_LastUpdateTime = 0;
};

} // namespace orvan::game
