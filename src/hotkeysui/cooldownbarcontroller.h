// The cooldown bar under the map: a row of spell-group icons and a row of
// the spells cooling down, rebuilt from the session's cooldown storage on
// the first frame after it announced a change.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

namespace orvan::game {
class IGameSession;
class TCooldownStorage;
class TSpellInfoStorage;
} // namespace orvan::game

namespace orvan::gamewindow {

// One icon of the bar.
class TCooldownProgressDataForQML : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sourceURL MEMBER m_SourceUrl CONSTANT)
    Q_PROPERTY(int remainingDurationMilliseconds MEMBER m_Remaining CONSTANT)
    Q_PROPERTY(int totalDurationMilliseconds MEMBER m_Total CONSTANT)
    Q_PROPERTY(QString tooltip MEMBER m_Tooltip CONSTANT)

public:
    TCooldownProgressDataForQML(QString sourceUrl, int remaining, int total, QString tooltip);

    QString m_SourceUrl;
    int m_Remaining;
    int m_Total;
    QString m_Tooltip;
};

class TCooldownBarController : public QObject
{
    Q_OBJECT

public:
    // The spell information must outlive the controller.
    TCooldownBarController(const game::TSpellInfoStorage* pSpellInfo, QObject* pBarItem);
    ~TCooldownBarController() override;

    void setGameSession(const std::shared_ptr<game::IGameSession>& pSession);
    // "" for group 0.
    static QString spellGroupIconUrl(std::uint8_t group);
    QString spellCooldownTooltip(std::int32_t spellId) const;

public slots:
    // With the time of each frame.
    virtual void update(qint64 now);
    virtual void markDirty();

private:
    void resetSpellGroupCooldowns();

    const game::TSpellInfoStorage* m_pSpellInfo;
    QPointer<QObject> m_pBarItem;
    std::shared_ptr<game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<game::IGameSession> m_pSession;
    ::shared::TQtConnectionManager m_Connections;
    bool m_bDirty = false;
};

} // namespace orvan::gamewindow
