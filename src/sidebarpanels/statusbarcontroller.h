// The model of the status bar at one edge of the map window: hit points, mana
// and mana shield from the session's player data, the player state icons,
// the experience with the level and up to eight skills, where the bar sits
// and how it looks (per character), its context menu and the
// experience-boost store link.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QObject>

#include <array>

#include <memory>

namespace orvan::config {
class TClientOptions;
}
namespace orvan::input {
class TMouseInputToGameActionMapper;
}

namespace orvan::game {
class IGameSession;
class TSkillsWidgetEntryData;
} // namespace orvan::game

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TPlayerInventoryAndStatusController;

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

    // The row types of the bar's skill positions 0 to 8, in menu order.
    static const std::array<int, 9>& skillPositionTypes();

    // The mapper serves the item-less state source, which handles no clicks;
    // it may be null.
    TStatusBarController(std::shared_ptr<orvan::config::TClientOptions> clientOptions,
                         std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> pMouseMapper = {},
                         QObject* pParent = nullptr);
    ~TStatusBarController() override;

    // Drops the previous session's connections and follows the new one's
    // player data and status-bar settings; null leaves every number at 0 and
    // the anchor Invalid.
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

private slots:
    void onPlayerDataChanged();
    void onStatusBarConfigurationChanged();

private:
    void refreshFromStorage();
    void applyAnchor(DialogAnchor anchor);
    void applyStyle(DialogStyle style);
    void rebuildSkillEntries();
    void refreshSkillValues();
    bool showsPosition(int index) const;
    void fillSkillEntry(orvan::game::TSkillsWidgetEntryData& entry) const;
    void fillExperienceEntry(bool levelAlways);

    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    DialogAnchor m_DialogAnchor = Invalid;
    DialogStyle m_DialogStyle = Default;
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pStateSource;
    std::unique_ptr<orvan::game::TSkillsWidgetEntryData> m_pExperienceEntry;
    std::unique_ptr<orvan::game::TSkillsWidgetEntryData> m_pRemainingSkillEntry;
    QList<QObject*> m_SkillList;
    ::shared::TQtConnectionManager m_Connections;
    bool m_bHasRemainingSkill = false;
    bool m_bShowManaShield = false;
};

} // namespace orvan::gamewindow
