// The model of the status bar at one edge of the map window: hit points, mana
// and mana shield from the session's player data, where the bar sits and how
// it looks, and the experience-boost store link. The percentages, state
// icons, skills and context menu come with the status bar itself; until then
// they read neutral values.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QObject>

#include <memory>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TStatusBarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DialogAnchor dialogAnchor READ dialogAnchor NOTIFY dialogAnchorChanged)
    Q_PROPERTY(DialogStyle dialogStyle READ dialogStyle NOTIFY dialogStyleChanged)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float hitpointsPercent READ hitpointsPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaPercent READ manaPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int manaShield READ manaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(int maxManaShield READ maxManaShield NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(float manaShieldPercent READ manaShieldPercent NOTIFY hitpiontManaValuesChanged)
    Q_PROPERTY(bool showManaShield READ showManaShield NOTIFY showManaShieldChanged)
    Q_PROPERTY(QList<QObject*> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(QObject* xpSkill READ xpSkill NOTIFY skillsChanged)
    Q_PROPERTY(QList<QObject*> skillList READ skillList NOTIFY skillsChanged)
    Q_PROPERTY(QObject* remainingSkill READ remainingSkill NOTIFY skillsChanged)

public:
    enum DialogAnchor {
        Invalid = 0,
        Top = 1,
        Bottom = 2,
        Left = 3,
        Right = 4
    };
    Q_ENUM(DialogAnchor)

    enum DialogStyle {
        Default = 0,
        Compact = 1,
        Large = 2,
        Parallel = 3
    };
    Q_ENUM(DialogStyle)

    explicit TStatusBarController(std::shared_ptr<orvan::config::TClientOptions> clientOptions,
                                  QObject* pParent = nullptr);
    ~TStatusBarController() override;

    // Drops the previous session's connections and follows the new one's
    // player data; null leaves every number at 0.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> gameSession);

    DialogAnchor dialogAnchor() const { return m_DialogAnchor; }
    DialogStyle dialogStyle() const { return m_DialogStyle; }
    int maxHitpoints() const;
    int currentHitpoints() const;
    float hitpointsPercent() const;
    int maxMana() const;
    int currentMana() const;
    float manaPercent() const;
    int manaShield() const;
    int maxManaShield() const;
    float manaShieldPercent() const;
    bool showManaShield() const { return m_bShowManaShield; }
    QList<QObject*> playerStates() const;
    QObject* xpSkill() const;
    QList<QObject*> skillList() const { return m_SkillList; }
    QObject* remainingSkill() const;

    Q_INVOKABLE void requestContextMenu();
    Q_INVOKABLE void onClickedOpenStoreXPBoost();

signals:
    void dialogAnchorChanged();
    void dialogStyleChanged();
    void playerStatesChanged();
    void onRestingAreaChanged(bool InRestingArea, bool HasBonus, QString BonusText);
    void hitpiontManaValuesChanged();
    void showManaShieldChanged();
    void skillsChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    DialogAnchor m_DialogAnchor = Invalid;
    DialogStyle m_DialogStyle = Default;
    // The state icons, the experience and remaining-skill entries come with
    // the status bar's own logic; the list stays empty until then.
    QList<QObject*> m_SkillList;
    ::shared::TQtConnectionManager m_Connections;
    bool m_bRemainingSkillShown = false;
    bool m_bShowManaShield = false;
};

} // namespace orvan::gamewindow
