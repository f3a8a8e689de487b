// The progress analyser widget: experience gained since the last reset, per
// hour, still needed for the next level and the time to it, the progress in
// the level, a gauge against a target and the graph of the last hour, also
// without bonuses when asked. Gauge and graph need premium status. The
// storage announces a change every frame; the widget throttles texts, gauge
// and graph to once a second, twenty times a second and every ten seconds.
#pragma once

#include "analysersui/analyserwidgetcontrollerbase.h"
#include "shared/timeunits/timeunits.h"

#include <QVariantList>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::cyclopedia {
class TProgressStorage;
}

namespace orvan::game {
class IPlayerDataProvider;
}

namespace orvan::gamewindow {

class TGenericEnterTextDialogController;

class TProgressWidgetController : public TAnalyserWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double xpGaugeTargetValue READ xpGaugeTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString xpGaugeTargetValueString READ xpGaugeTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY optionsChanged)
    Q_PROPERTY(double xpGaugeValue READ xpGaugeValue NOTIFY experienceDataChangedForGauge)
    Q_PROPERTY(QVariantList xpHistory READ xpHistory NOTIFY experienceDataChangedForGraph)
    Q_PROPERTY(double xpGraphMaxY READ xpGraphMaxY NOTIFY experienceDataChangedForGraph)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString experiencePointsNeededForNextLevel READ experiencePointsNeededForNextLevel NOTIFY
                   experienceDataChangedForTexts)
    Q_PROPERTY(double playerLevelProgress READ playerLevelProgress NOTIFY experienceDataChangedForTexts)
    Q_PROPERTY(QString timeToNextLevel READ timeToNextLevel NOTIFY experienceDataChangedForTexts)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ProgressWidget.qml");
    static constexpr ::shared::TMilliseconds textsInterval = 1000;
    static constexpr ::shared::TMilliseconds gaugeInterval = 50;
    static constexpr ::shared::TMilliseconds graphInterval = 10000;

    TProgressWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TProgressWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;

    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double xpGaugeTargetValue() const;
    QString xpGaugeTargetValueString() const;
    bool showBaseXp() const;
    double xpGaugeValue() const;
    QVariantList xpHistory() const { return m_XpHistory; }
    double xpGraphMaxY() const { return m_XpGraphMaxY; }
    QString accumulatedXpString() const;
    QString xpPerHourString() const;
    QString baseAccumulatedXpString() const;
    QString baseXpPerHourString() const;
    QString experiencePointsNeededForNextLevel() const;
    double playerLevelProgress() const;
    QString timeToNextLevel() const;

signals:
    void experienceDataChangedForTexts();
    void experienceDataChangedForGauge();
    void experienceDataChangedForGraph();
    void optionsChanged();

public slots:
    void onShowContextMenu();
    void onShowXPGaugeContextMenu();
    void onShowXPGraphContextMenu();
    void onXPGaugeTargetValueSelected(QString GaugeTargetString);
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

protected:
    void onPremiumStatusChanged() override;

private slots:
    void onExperienceInProgressStorageChanged();
    void updateXPGraphData();

private:
    void appendXPGaugeContextMenuEntries();
    void appendXPGraphContextMenuEntries();
    // A show entry: with premium status it stores the flag, without it opens
    // the store.
    void addPremiumToggle(const char* textId, bool checked, void (TProgressWidgetController::*store)(bool));
    void setGaugeVisible(bool visible);
    void setGraphVisible(bool visible);
    quint64 experienceNeeded() const;

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TGenericEnterTextDialogController> m_pGaugeTargetDialog;
    std::shared_ptr<cyclopedia::TProgressStorage> m_pProgressStorage;
    std::shared_ptr<game::IPlayerDataProvider> m_pPlayerData;
    ::shared::TMilliseconds m_LastTextsUpdateTime = 0;
    ::shared::TMilliseconds m_LastGaugeUpdateTime = 0;
    ::shared::TMilliseconds m_LastGraphUpdateTime = 0;
    QVariantList m_XpHistory;
    double m_XpGraphMaxY = 1.0;
};

} // namespace orvan::gamewindow
