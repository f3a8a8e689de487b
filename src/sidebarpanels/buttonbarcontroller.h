// The button bar panel of the first right sidebar: the store button, a
// drop-down grid of control buttons (which ones, and in which order, the
// player chooses in the options), the options and log-out buttons. Each
// button publishes one game action; widget buttons look pressed while their
// widget is open, and the grid's open state is kept per character.
#pragma once

#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/sidebarpanelcontrollerbase.h"
#include "shared/listmodel/simplevectorabstractlistmodel.h"
#include "sidebarpanels/sidebarbuttoncontrollers.h"

#include <QMetaObject>

#include <array>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::config {
// The config, game and skill wheel classes declared here appear in this header just as shared_ptr
// targets, for which an incomplete type is enough. The source file includes the full definitions.
class TClientOptions;
class TSidebarOptions;
} // namespace orvan::config
namespace orvan::game {
class TPremiumTimeStorage;
}
namespace orvan::skillwheel {
class TSkillWheelStorage;
}

namespace orvan::gamewindow {

// Declared ahead because the two classes need each other: the controller holds the model by
// unique_ptr, while the model's element type is the controller's enum, so the model can only be
// defined after the controller.
class TButtonBarModel;

// QML reads the state through the properties and calls the public slots for clicks. The CONSTANT
// properties point to objects that are created with the controller and not replaced, so they need
// no notify signal; what can change has one.
class TButtonBarController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* buttonsModel READ buttonsModel CONSTANT)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged)
    Q_PROPERTY(bool skillWidgetVisible READ skillWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool battleListVisible READ battleListVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool partyListVisible READ partyListVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool vipWidgetVisible READ vipWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool unjustifiedWidgetVisible READ unjustifiedWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool preyWidgetVisible READ preyWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool spellListWidgetVisible READ spellListWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool questTrackerVisible READ questTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool bestiaryTrackerVisible READ bestiaryTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool bosstiaryTrackerVisible READ bosstiaryTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool analyticsSelectorWidgetVisible READ analyticsSelectorWidgetVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(bool imbuementTrackerVisible READ imbuementTrackerVisible NOTIFY buttonDownChanged)
    Q_PROPERTY(QObject* socialButtonController READ socialButtonController CONSTANT)
    Q_PROPERTY(QObject* newsButtonController READ newsButtonController CONSTANT)
    Q_PROPERTY(QObject* storeButtonController READ storeButtonController CONSTANT)
    Q_PROPERTY(QObject* cyclopediaButtonController READ cyclopediaButtonController CONSTANT)
    Q_PROPERTY(QObject* bosstiaryButtonController READ bosstiaryButtonController CONSTANT)
    Q_PROPERTY(bool controlButtonsVisible READ controlButtonsVisible WRITE setControlButtonsVisible NOTIFY
                   controlButtonsVisibleChanged)
    Q_PROPERTY(bool highlightRewardWallButton READ highlightRewardWallButton NOTIFY highlightRewardWallButtonChanged)
    Q_PROPERTY(bool highlightSkillWheelButton READ highlightSkillWheelButton NOTIFY highlightSkillWheelButtonChanged)
    Q_PROPERTY(bool highlightExaltationForgeDialogButton READ highlightExaltationForgeDialogButton NOTIFY
                   highlightExaltationForgeDialogButtonChanged)

public:
    // The control buttons by identifier, for QML by name; the model's rows
    // hold these numbers.
    enum EButtons : qint32 {
        // These numbers are not the widget types that toggleWidget sends: SPELLS_WIDGET is 4 here,
        // while its click toggles widget type 6. The option list enabledButtons holds the numbers
        // of this enum, so changing one would make a stored list show a different button.
        SKILLS_WIDGET = 0,
        BATTLE_WIDGET = 1,
        PARTY_WIDGET = 2,
        VIP_WIDGET = 3,
        SPELLS_WIDGET = 4,
        SKILL_WHEEL_DIALOG = 5,
        QUEST_DIALOG = 6,
        QUEST_TRACKER_WIDGET = 7,
        UNJUSTIFIED_WIDGET = 8,
        PREY_DIALOG = 9,
        PREY_WIDGET = 10,
        DAILY_REWARD_DIALOG = 11,
        ANALYTICS_WIDGET = 12,
        COMPENDIUM_DIALOG = 13,
        CYCLOPEDIA_DIALOG = 14,
        BOSSTIARY_DIALOG = 15,
        BOSSSLOTS_DIALOG = 16,
        BOSSTIARY_TRACKER_WIDGET = 17,
        BESTIARY_TRACKER_WIDGET = 18,
        IMBUEMENT_TRACKER_WIDGET = 19,
        EXALTATION_FORGE_DIALOG = 20,
        SOCIAL_DIALOG = 21,
        LENSHELP = 22,
        // buttonsFromOptions lets an id through when it is below controlButtonCount, so that
        // constant has to be at least 24 for this button to appear. A further value needs the
        // constant to grow with it.
        HIGHSCORES_DIALOG = 23,
    };
    Q_ENUM(EButtons)

    inline static const QString panelUrl = QStringLiteral("qrc:/qml/ButtonBarPanel.qml");

    // The log-out question shows under the parent item; the social dialog
    // (may be null) tells the social button whether it is open.
    TButtonBarController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent,
                         std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                         std::shared_ptr<TDialogControllerBase> pSocialDialog);
    // Defined in the source file, where TButtonBarModel is complete, because the unique_ptr to the
    // model needs the full type to delete it.
    ~TButtonBarController() override;

    QObject* buttonsModel() const;
    bool hasPremiumStatus() const;
    // The flags are read by position. For the first seven getters the position equals the widget
    // type, 0 to 6.
    bool skillWidgetVisible() const { return m_WidgetVisible[0]; }
    bool battleListVisible() const { return m_WidgetVisible[1]; }
    bool partyListVisible() const { return m_WidgetVisible[2]; }
    bool vipWidgetVisible() const { return m_WidgetVisible[3]; }
    bool unjustifiedWidgetVisible() const { return m_WidgetVisible[4]; }
    bool preyWidgetVisible() const { return m_WidgetVisible[5]; }
    bool spellListWidgetVisible() const { return m_WidgetVisible[6]; }
    // From here on position and widget type differ: position 7 stands for type 10, 8 for 11, 9 for
    // 12, 10 for 21 and 11 for 23.
    bool questTrackerVisible() const { return m_WidgetVisible[7]; }
    bool bestiaryTrackerVisible() const { return m_WidgetVisible[8]; }
    bool bosstiaryTrackerVisible() const { return m_WidgetVisible[9]; }
    bool analyticsSelectorWidgetVisible() const { return m_WidgetVisible[10]; }
    bool imbuementTrackerVisible() const { return m_WidgetVisible[11]; }
    // These five return addresses of members. The controller stays the owner, and the pointers end
    // with it.
    QObject* socialButtonController() { return &m_SocialButton; }
    QObject* newsButtonController() { return &m_NewsButton; }
    QObject* storeButtonController() { return &m_StoreButton; }
    QObject* cyclopediaButtonController() { return &m_CyclopediaButton; }
    QObject* bosstiaryButtonController() { return &m_BosstiaryButton; }
    bool controlButtonsVisible() const { return m_bControlButtonsVisible; }
    // QML writes to the property, the drop-down button and a change of the sidebar options all
    // come through here, so storing and notifying happen in one place.
    void setControlButtonsVisible(bool visible);
    bool highlightRewardWallButton() const { return m_bHighlightRewardWallButton; }
    // Lit while the character has skill points to spend on the wheel.
    bool highlightSkillWheelButton() const;
    // Lit while the forge dust reaches the current dust limit.
    bool highlightExaltationForgeDialogButton() const;
    // The dialog and the model are made in the constructor and not replaced afterwards, so both
    // references hold for the controller's whole life.
    TMessageDialogController& logoutDialog() { return *m_pLogoutDialog; }
    TButtonBarModel& model() { return *m_pModel; }

signals:
    // The way out for the bar's own actions and for those of the nested button controllers.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // One signal serves the twelve widget properties and does not tell which flag changed, so QML
    // reads them all again.
    void buttonDownChanged();
    // Follows the storage's signal and is also emitted when the storage itself is exchanged.
    void premiumTimeChanged();
    void controlButtonsVisibleChanged();
    void highlightRewardWallButtonChanged();
    void highlightSkillWheelButtonChanged();
    void highlightExaltationForgeDialogButtonChanged();

public slots:
    void onDropdownButtonClicked();
    void onSkillButtonClicked();
    void onBattleListButtonClicked();
    void onPartyListButtonClicked();
    void onVipWidgetButtonClicked();
    void onQuestLogButtonClicked();
    void onQuestTrackerButtonClicked();
    void onBestiaryTrackerButtonClicked();
    void onBosstiaryTrackerButtonClicked();
    void onUnjustifiedPointsButtonClicked();
    void onPreyWidgetButtonClicked();
    void onPreyDialogButtonClicked();
    void onSpellListWidgetButtonClicked();
    void onOptionsButtonClicked();
    void onLogoutButtonClicked();
    void onRewardWallButtonClicked();
    void onAnalyticsSelectorWidgetButtonClicked();
    void onLenshelpButtonClicked();
    void onHighscoresDialogButtonClicked();
    void onExaltationForgeDialogButtonClicked();
    void onBossSlotsDialogButtonClicked();
    void onSkillWheelDialogButtonClicked();
    void onImbuementTrackerWidgetClicked();
    void onConfigureButtonsClicked();
    void onShowContextMenu();
    // Both slots take the widget type, not an EButtons value: 10 means the quest tracker here,
    // while EButtons gives 10 to PREY_WIDGET.
    void onWidgetVisible(int WidgetType);
    void onWidgetHidden(int WidgetType);
    void connectToGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    // Does not depend on connectToGameSession; the two can be called in either order, and null
    // removes the storage.
    void connectToPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage);
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private slots:
    void onLogoutRequestConfirmedOrCanceled(
        orvan::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier Identifier);
    void onButtonOptionsChanged();

private:
    void toggleWidget(qint32 widgetType);
    void openButtonBarOptions();
    void setWidgetVisible(int widgetType, bool visible);
    template <typename TAction, typename... TArguments>
    void publish(TArguments&&... arguments);

    // May be null. The constructor then makes no connection to it, and the model has no rows.
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_Connections;
    // connectToGameSession replaces the session, the sidebar options and the wheel storage
    // together. The latter two come from the session's character configuration and are null when
    // it gives none.
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<orvan::config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<orvan::skillwheel::TSkillWheelStorage> m_pSkillWheelStorage;
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // Kept apart from m_Connections, because connectToGameSession empties that collection and the
    // premium link has to outlast a change of session.
    QMetaObject::Connection m_PremiumConnection;
    std::unique_ptr<TMessageDialogController> m_pLogoutDialog;
    TSocialButtonController m_SocialButton;
    TNewsButtonController m_NewsButton;
    TStoreButtonController m_StoreButton;
    TCyclopediaButtonController m_CyclopediaButton;
    TBosstiaryButtonController m_BosstiaryButton;
    std::unique_ptr<TButtonBarModel> m_pModel;
    // By the order of the widget properties.
    std::array<bool, 12> m_WidgetVisible{};
    // The working copy of the stored option. The grid starts closed, and a session with sidebar
    // options brings the character's own value.
    bool m_bControlButtonsVisible = false;
    bool m_bHighlightRewardWallButton = false;
};

using EButtonBarAction = TButtonBarController::EButtons;

// Each row is just a button identifier; the look and the click of a button are left to QML, which
// picks them by that number.
class TButtonBarModel : public ::shared::TSimpleVectorAbstractListModel<EButtonBarAction>
{
    Q_OBJECT

public:
    // Qt keeps the role numbers below Qt::UserRole for itself, so a role of this model has to lie
    // at or above it.
    static constexpr int buttonIdRole = Qt::UserRole + 1;

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;
    QVariant getItemData(const EButtonBarAction& item, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace orvan::gamewindow
