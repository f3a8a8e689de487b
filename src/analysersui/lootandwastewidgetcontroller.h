// The loot and the waste analyser widgets, one controller class for both
// sides of the session's gain/waste storage: the total value since the last
// reset, the value per hour, the objects of the last hour, a gauge against a
// target and the graph of the last hour (gauge and graph need premium).
#pragma once

#include "analysersui/analyserwidgetcontrollerbase.h"

#include <QAbstractListModel>
#include <QTimer>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::cyclopedia {
class TGainWasteStorage;
}

namespace orvan::gamewindow {

class TGenericEnterTextDialogController;

// The objects a loot or waste widget shows, in ascending object type id.
class TQmlGainWasteModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // The numbers start one above Qt::UserRole, clear of Qt's own roles: ItemNameRole is 257 and
    // ItemHookDirectionRole, the last, is 264. Inserting a role in the middle shifts the ones
    // after it.
    enum ERole {
        ItemNameRole = Qt::UserRole + 1,
        ItemValueStringRole,
        ItemValueForCountStringRole,
        ItemCountStringRole,
        AppearanceIdRole,
        ItemCountRole,
        ItemLiquidTypeRole,
        ItemHookDirectionRole,
    };

    // Every field has a default, so a row that is filled only in part still holds defined values.
    struct TRow
    {
        // The key of a row: merge() expects its input in ascending order of this id.
        std::uint16_t appearanceId = 0;
        QString itemName;
        std::uint32_t itemCount = 0;
        // 64 bits wide where the count has 32, so a value above 4,294,967,295 still fits.
        std::uint64_t itemValue = 0;
        std::uint8_t itemLiquidType = 0;
        int itemHookDirection = 0;
    };

    explicit TQmlGainWasteModel(QObject* pParent = nullptr);
    ~TQmlGainWasteModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // QML delegates reach a role by the name returned here, so a role added to ERole also needs a
    // name here before QML can read it.
    QHash<int, QByteArray> roleNames() const override;

    // Merges the rows (ascending ids) in with the smallest row changes.
    void merge(const std::vector<TRow>& rows);
    // Refers to the model's own rows and is no copy: a merge may change or move them, so copy what
    // has to outlast one.
    const std::vector<TRow>& rows() const { return m_Rows; }

private:
    // Views learn of changes only through the model's row signals. Code that changes this vector
    // has to announce it through them, or the views' rows drift from the model's.
    std::vector<TRow> m_Rows;
};

// The side is chosen once, in the constructor. The changing properties share two signals, one for
// the figures and the history, one for the gauge and graph options, so one emit makes QML read the
// whole group again. Update all values of a group before emitting its signal.
class TLootAndWasteWidgetController : public TAnalyserWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString gainWasteValueString READ gainWasteValueString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString gainWastePerHourString READ gainWastePerHourString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWastePerHour READ gainWastePerHour NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QVariantList gainWasteHistory READ gainWasteHistory NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWasteGraphMaxY READ gainWasteGraphMaxY NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString translationPrefix READ translationPrefix CONSTANT)
    Q_PROPERTY(QString imagePrefix READ imagePrefix CONSTANT)
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(double gaugeTargetValue READ gaugeTargetValue NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(QString gaugeTargetValueString READ gaugeTargetValueString NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGaugeMirrored READ isGaugeMirrored CONSTANT)
    Q_PROPERTY(QObject* displayedItems READ displayedItemsObject CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/LootAndWasteWidget.qml");

    TLootAndWasteWidgetController(bool isWasteAnalyser, QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TLootAndWasteWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;

    QString gainWasteValueString() const;
    QString gainWastePerHourString() const;
    double gainWastePerHour() const;
    QVariantList gainWasteHistory() const { return m_GainWasteHistory; }
    double gainWasteGraphMaxY() const { return m_GainWasteGraphMaxY; }
    QString translationPrefix() const;
    QString imagePrefix() const;
    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double gaugeTargetValue() const;
    QString gaugeTargetValueString() const;
    bool isGaugeMirrored() const { return m_IsWasteAnalyser; }
    // The controller keeps ownership: the QML engine may take over a parentless object returned by
    // an invokable method, but not one read from a property. The property is CONSTANT because the
    // model object stays while its rows change.
    QObject* displayedItemsObject() const { return m_pDisplayedItems.get(); }
    TQmlGainWasteModel& displayedItems() const { return *m_pDisplayedItems; }

    Q_INVOKABLE void requestConfigurationContextMenu();
    Q_INVOKABLE void requestGaugeContextMenu();
    Q_INVOKABLE void requestGraphContextMenu();

signals:
    void gainWasteValueChanged();
    void characterBasedWidgetOptionsChanged();

public slots:
    void saveWidgetOptions() override;
    void onItemsChanged();
    void onItemsMetricsChanged();
    void onGaugeTargetValueChanged(QString TargetValueString);
    void onCharacterBasedLootWasteOptionsChanged();

protected slots:
    void onWidgetOptionsChanged() override;

protected:
    // The two visibility properties notify through characterBasedWidgetOptionsChanged, so a
    // premium change becomes visible in QML only once that signal is emitted.
    void onPremiumStatusChanged() override;

private:
    std::shared_ptr<cyclopedia::TGainWasteStorage> storage() const;
    bool gaugeFlag() const;
    bool graphFlag() const;
    void setGaugeFlag(bool visible);
    void setGraphFlag(bool visible);
    void refreshItems();
    QString prefixed(const char* suffix) const;
    void addTargetEntry();
    // The last parameter is a pointer to a member that takes a bool, the shape of setGaugeFlag()
    // and setGraphFlag(), so one helper can serve both switches.
    void addToggle(const char* suffix, bool checked, bool premiumRule,
                   void (TLootAndWasteWidgetController::*store)(bool));

    // Has no default, so the constructor must set it before isGaugeMirrored() or anything else
    // reads it.
    bool m_IsWasteAnalyser;
    std::shared_ptr<TGenericEnterTextDialogController> m_pGaugeTargetDialog;
    std::unique_ptr<TQmlGainWasteModel> m_pDisplayedItems;
    QVariantList m_GainWasteHistory;
    // Starts at 1.0 and not at 0, which gives the graph a y range that is not empty before there
    // is any history.
    double m_GainWasteGraphMaxY = 1.0;
    // Declared last and therefore destroyed first, so the timer is gone before the model and the
    // history are.
    QTimer m_ItemRefreshTimer;
};

} // namespace orvan::gamewindow
