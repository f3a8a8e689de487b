// The skills widget: the own character's level, experience, vitals, skills,
// critical-hit, leech and combat-bonus values as rows with optional progress
// bars. The player hides bars one by one (saved per character), resets the
// experience-per-hour counter and opens the store at the experience boost.
// The sidebar widgets manager creates it for widget type 0 (see
// createSkillsWidget) and hands it the session and the premium-time storage.
#pragma once

#include "config/sidebaroptionrecords.h"
#include "game/skillswidgetentry.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <QList>
#include <QMetaObject>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace orvan::game {
class TPremiumTimeStorage;
}

namespace orvan::cyclopedia {
class TProgressStorage;
}

namespace orvan::gamewindow {

class TSkillsWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> skillsModel READ skillsModel NOTIFY skillsModelChanged)

public:
    inline static const QString widgetUrl = QStringLiteral("qrc:/qml/skillswidget.qml");
    using TRowLayout = std::vector<std::pair<int, orvan::game::TSkillsWidgetEntryData::ESeparatorType>>;

    // Throws std::runtime_error when the widget's QML cannot be created.
    TSkillsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine);
    ~TSkillsWidgetController() override;

    static const TRowLayout& rowLayout();

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage);

    QList<QObject*> skillsModel() const { return m_SkillsModel; }
    // The plain row of a type; null for one the layout lacks.
    orvan::game::TSkillsWidgetEntryData* row(int type) const;
    const orvan::config::TSkillsWidgetOptions& options() const { return m_Options; }

    void refresh();
    void setProgressBarShown(int type, bool shown);
    void setAllProgressBarsShown(bool shown);

signals:
    void skillsModelChanged();

public slots:
    void saveWidgetOptions() override;

private slots:
    void onPlayerDataChanged();
    // The progress analyser moves every frame: the rows follow when the
    // shown experience per hour changes.
    void onExperienceDataChanged();
    void onBeforeTooltipShow();
    void onRequestContextMenu();
    void onStoreXpBoostButtonClicked();
    void onWidgetOptionsChanged() override;

private:
    void buildModel();
    // The plain rows with a progress bar, in layout order.
    std::vector<int> progressBarTypes() const;

    ::shared::TQtConnectionManager m_ItemConnections;
    QList<QObject*> m_SkillsModel;
    std::map<int, std::shared_ptr<orvan::game::TSkillsWidgetEntryData>> m_RowsByType;
    std::vector<std::shared_ptr<orvan::game::TSkillsWidgetEntryData>> m_SeparatorRows;
    orvan::config::TSkillsWidgetOptions m_Options;
    std::shared_ptr<orvan::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumConnection;
    orvan::game::TSkillsWidgetEntryUpdater m_Updater;
    std::shared_ptr<orvan::cyclopedia::TProgressStorage> m_pProgressStorage;
    qint64 m_ShownExperiencePerHour = 0;
};

// The one place where the skills widget (widget type 0) is made.
std::unique_ptr<TSkillsWidgetController> createSkillsWidget(QQuickItem* pGameWindowQuickItem, QQmlEngine* pEngine);

} // namespace orvan::gamewindow
