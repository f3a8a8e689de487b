// The damage-input analyser widget: the damage the own character received
// as a total and the largest per second, a smoothed graph, the damage per
// type, the five largest sources and, on request, the types of one source.
// The storage is fetched through the session on every access.
#pragma once

#include "analysersui/typeddamagemodel.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"

#include <QSortFilterProxyModel>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::cyclopedia {
class TDamageInputStorage;
struct TDamageSourceTotals;
} // namespace orvan::cyclopedia

namespace orvan::gamewindow {

// Only declared here, so the code that destroys it has to see the full type. That is why the
// sorted model below declares its destructor and leaves the body to a source file: a unique_ptr
// cannot delete an incomplete type.
class TDamageSourceModel;

// The damage-input widget's names of the shared model and its item.
using TDamageWithType = TTypedDamage;
using TSortedDamageTypedModel = TSortedTypedDamageModel;

// One row of the source list. The name is its identity, while equality also covers damage and
// fraction. A row whose damage stayed at 300 but whose fraction moved from 0.5 to 0.4 is therefore
// the same source with changed contents.
struct TDamageWithSource
{
    QString sourceName;
    std::uint32_t damage = 0;
    double fraction = 0.0;

    QString getIdentifier() const { return sourceName; }
    bool operator==(const TDamageWithSource& other) const
    {
        // The fractions are compared exactly, without a tolerance, so the smallest change makes
        // two rows unequal.
        return sourceName == other.sourceName && damage == other.damage && fraction == other.fraction;
    }
};

// The sources, the largest damage first, equal damage by the smaller name.
class TSortedDamageSourceModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The numbers run on from the first one above Qt::UserRole, the range Qt leaves to
    // applications. A role inserted in the middle shifts the numbers of those after it.
    enum ERole {
        SourceNameRole = Qt::UserRole + 1,
        DamageValueRole,
        DamageValueStringRole,
        PercentageFromTotalStringRole,
        TypeIdentifierRole,
    };

    explicit TSortedDamageSourceModel(QObject* pParent = nullptr);
    ~TSortedDamageSourceModel() override;

    // Hands out the owned model itself, writable even through a const proxy. The reference is
    // valid only as long as this object lives.
    TDamageSourceModel& sources() const { return *m_pSource; }

protected:
    // Qt passes indexes of the source model here, not of the sorted proxy, so rows must be looked
    // up in the source model.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::unique_ptr<TDamageSourceModel> m_pSource;
};

// QML reads this controller through its properties. The three model pointers are CONSTANT: the
// objects stay the same and report changes of their rows themselves, while the strings, the graph
// and the options rely on the notify signals below.
class TDamageInputWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showDamageGraph READ showDamageGraph NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showDamageTypeList READ showDamageTypeList NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showDamageSourceList READ showDamageSourceList NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY widgetConfigurationChanged)
    Q_PROPERTY(QString totalDamageString READ totalDamageString NOTIFY damageTakenValuesChanged)
    Q_PROPERTY(QString maxDpsTakenString READ maxDpsTakenString NOTIFY damageTakenValuesChanged)
    Q_PROPERTY(QObject* damageSourcesModel READ damageSourcesModelObject CONSTANT)
    Q_PROPERTY(QObject* damageTypesModel READ damageTypesModelObject CONSTANT)
    Q_PROPERTY(QObject* damageTypesFromSourceModel READ damageTypesFromSourceModelObject CONSTANT)
    Q_PROPERTY(QVariantList damageGraphModel READ damageGraphModel NOTIFY damageTakenGraphChanged)
    Q_PROPERTY(double damageTakenGraphMaxY READ damageTakenGraphMaxY NOTIFY damageTakenGraphChanged)
    Q_PROPERTY(QString detailedDamageSource READ detailedDamageSource NOTIFY detailedDamageSourceChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/DamageInputWidget.qml");

    TDamageInputWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TDamageInputWidgetController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;

    bool showDamageGraph() const;
    bool showDamageTypeList() const;
    bool showDamageSourceList() const;
    bool showSessionValues() const;
    QString totalDamageString() const;
    QString maxDpsTakenString() const;
    // The QObject getters serve the QML properties and the typed ones below serve C++ callers;
    // both give the same objects, which stay owned by this controller.
    QObject* damageSourcesModelObject() const { return m_pSources.get(); }
    QObject* damageTypesModelObject() const { return m_pTypes.get(); }
    QObject* damageTypesFromSourceModelObject() const { return m_pTypesFromSource.get(); }
    TSortedDamageSourceModel& damageSourcesModel() const { return *m_pSources; }
    TSortedDamageTypedModel& damageTypesModel() const { return *m_pTypes; }
    TSortedDamageTypedModel& damageTypesFromSourceModel() const { return *m_pTypesFromSource; }
    QVariantList damageGraphModel() const { return m_GraphPoints; }
    double damageTakenGraphMaxY() const { return m_GraphMaxY; }
    QString detailedDamageSource() const { return m_DetailedSource; }
    QString clipboardSummaryText() const;

    Q_INVOKABLE void onShowContextMenu();
    Q_INVOKABLE void onDamageSourceDetailsRequested(QString DamageSourceName);

signals:
    void widgetConfigurationChanged();
    void damageTakenValuesChanged();
    void damageTakenGraphChanged();
    void detailedDamageSourceChanged();

public slots:
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void refreshDamageValues();
    void refreshDamageGraph();

private:
    // Returned as a shared pointer, so a caller that keeps it holds the storage alive while
    // reading, even if the session is replaced meanwhile.
    std::shared_ptr<cyclopedia::TDamageInputStorage> storage() const;
    // The result is a reference, so whatever holds the vector has to outlive its use.
    const std::vector<cyclopedia::TDamageSourceTotals>&
    topSources(const cyclopedia::TDamageInputStorage& storage) const;
    void updateDetailedSource(const std::vector<cyclopedia::TDamageSourceTotals>& sources);

    std::unique_ptr<TSortedDamageTypedModel> m_pTypes;
    std::unique_ptr<TSortedDamageSourceModel> m_pSources;
    std::unique_ptr<TSortedDamageTypedModel> m_pTypesFromSource;
    // The points and the maximum share one notify signal, so both must be up to date before it is
    // emitted; otherwise QML would draw new points on the old scale.
    QVariantList m_GraphPoints;
    // Starts at 1.0 rather than zero, so an axis starting at zero has a height before the first
    // graph is there.
    double m_GraphMaxY = 1.0;
    QString m_DetailedSource;
};

} // namespace orvan::gamewindow
