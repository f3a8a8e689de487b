// The hints document of a tutorial replay: the outfits the recorded
// character wears and the hints that apply at given replay times (jumps,
// channel switches, progress reports, conditions the player must fulfil).
#pragma once

#include "input/gameaction.h"
#include "shared/timeunits/timeunits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace orvan::appearances {
class TOutfitAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace orvan::appearances

namespace orvan::tutorial {

using TGameActionList = std::vector<std::shared_ptr<input::IGameAction>>;

class TSessiondumpHintBase
{
public:
    enum EKind : quint32 {
        Condition = 1,
        SkipTo = 2,
        SwitchChannel = 3,
        TutorialProgress = 4,
    };

    virtual ~TSessiondumpHintBase();
    virtual quint32 type() const { return m_Type; }
    virtual ::shared::TMilliseconds timestamp() const { return m_Timestamp; }
    virtual void setTimestamp(::shared::TMilliseconds timestamp) { m_Timestamp = timestamp; }
    virtual bool isProcessed() const { return m_bProcessed; }
    virtual void markProcessed() { m_bProcessed = true; }
    // The game actions to publish now.
    virtual TGameActionList process() = 0;

    // An empty pointer for a kind this client does not know; throws
    // std::invalid_argument for a malformed object.
    static std::shared_ptr<TSessiondumpHintBase> createHintFromJsonObject(const QJsonObject& object,
                                                                          ::shared::TMilliseconds timestamp);

protected:
    explicit TSessiondumpHintBase(quint32 type)
        : m_Type(type)
    {
    }

private:
    ::shared::TMilliseconds m_Timestamp = 0;
    quint32 m_Type;
    bool m_bProcessed = false;
};

// A hint that publishes one game action, once.
class TSessiondumpHintPublishGameAction : public TSessiondumpHintBase
{
public:
    TGameActionList process() override;

protected:
    TSessiondumpHintPublishGameAction(quint32 type, std::shared_ptr<input::IGameAction> pGameAction)
        : TSessiondumpHintBase(type)
        , m_pGameAction(std::move(pGameAction))
    {
    }

private:
    std::shared_ptr<input::IGameAction> m_pGameAction;
};

class TSessiondumpHintSkipTo : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintSkipTo(::shared::TMilliseconds target);
    static std::shared_ptr<TSessiondumpHintBase> createSkipToHintFromJsonObject(const QJsonObject& object);
};

class TSessiondumpHintSwitchChannel : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintSwitchChannel(qint32 channelId);
    static std::shared_ptr<TSessiondumpHintBase> createSwitchChannelHintFromJsonObject(const QJsonObject& object);
};

class TSessiondumpHintTutorialProgress : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintTutorialProgress(const QString& milestone);
    static std::shared_ptr<TSessiondumpHintBase> createTutorialProgressHintFromJsonObject(const QJsonObject& object);
};

struct TSessiondumpHintsOutfit
{
    quint16 m_Id = 0;
    quint8 m_Head = 0;
    quint8 m_Torso = 0;
    quint8 m_Legs = 0;
    quint8 m_Detail = 0;
    bool m_FirstAddon = false;
    bool m_SecondAddon = false;
};

class TSessiondumpHints
{
public:
    // Reads and validates the whole document; throws std::invalid_argument
    // on the first error.
    explicit TSessiondumpHints(const QJsonDocument& document);
    virtual ~TSessiondumpHints();

    virtual std::shared_ptr<appearances::TOutfitAppearanceInstance>
    outfitInstance(bool male, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory) const;
    virtual std::vector<std::shared_ptr<TSessiondumpHintBase>> hints() const { return m_Hints; }
    // Appends and keeps the hints in ascending time order; equal times keep
    // the order of adding.
    virtual void addHint(std::shared_ptr<TSessiondumpHintBase> pHint);
    virtual std::shared_ptr<TSessiondumpHintBase> nextPendingHint() const;
    // A jump forwards drops the hints it passes: marks every pending hint
    // before the time processed, from the front.
    virtual void markProcessedBefore(::shared::TMilliseconds time);

    const TSessiondumpHintsOutfit& maleOutfit() const { return m_MaleOutfit; }
    const TSessiondumpHintsOutfit& femaleOutfit() const { return m_FemaleOutfit; }

private:
    TSessiondumpHintsOutfit m_MaleOutfit;
    TSessiondumpHintsOutfit m_FemaleOutfit;
    std::vector<std::shared_ptr<TSessiondumpHintBase>> m_Hints;
};

} // namespace orvan::tutorial
