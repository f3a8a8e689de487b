// The impact analyser widget: for damage and healing the session sum, the
// amount per second and its largest value, the all-time largest impact, a
// gauge against a target and the graph of the last hour or four minutes, and
// the damage by type. Gauges and graphs need premium status.
#pragma once

#include "analysersui/analyserwidgetcontrollerbase.h"
#include "analysersui/typeddamagemodel.h"

#include <QTimer>
#include <QVariantList>

#include <cstdint>
#include <memory>

namespace orvan::cyclopedia {
// Naming the class is enough here: a shared_ptr member and the setter pointer taken by
// setPremiumOption do not need the full type, which the .cpp includes.
class TImpactStorage;
}

namespace orvan::gamewindow {

class TGenericEnterTextDialogController;

// Each property names the signal after which QML reads its getter again. A new property therefore
// needs a signal that goes out at each change of its source, and a getter that copes with a null
// storage.
class TImpactWidgetController : public TAnalyserWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString damageSumString READ damageSumString NOTIFY damageValuesChanged)
    Q_PROPERTY(QString maxDpsString READ maxDpsString NOTIFY damageValuesChanged)
    Q_PROPERTY(double damagePerSecond READ damagePerSecond NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString dpsString READ dpsString NOTIFY sessionLengthChanged)
    Q_PROPERTY(bool isDpsGaugeVisible READ isDpsGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(double dpsTargetValue READ dpsTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString dpsTargetValueString READ dpsTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool isDpsGraphVisible READ isDpsGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double dpsGraphMaxY READ dpsGraphMaxY NOTIFY graphValuesChanged)
    Q_PROPERTY(QVariantList dpsGraphData READ dpsGraphData NOTIFY graphValuesChanged)
    Q_PROPERTY(QString damageAllTimeMaxString READ damageAllTimeMaxString NOTIFY allTimeValuesChanged)
    Q_PROPERTY(bool isDamageTypesVisible READ isDamageTypesVisible NOTIFY optionsChanged)
    Q_PROPERTY(QString healingSumString READ healingSumString NOTIFY healingValuesChanged)
    Q_PROPERTY(QString maxHpsString READ maxHpsString NOTIFY healingValuesChanged)
    Q_PROPERTY(double healingPerSecond READ healingPerSecond NOTIFY sessionLengthChanged)
    Q_PROPERTY(QString hpsString READ hpsString NOTIFY sessionLengthChanged)
    Q_PROPERTY(bool isHpsGaugeVisible READ isHpsGaugeVisible NOTIFY optionsChanged)
    Q_PROPERTY(double hpsTargetValue READ hpsTargetValue NOTIFY optionsChanged)
    Q_PROPERTY(QString hpsTargetValueString READ hpsTargetValueString NOTIFY optionsChanged)
    Q_PROPERTY(bool isHpsGraphVisible READ isHpsGraphVisible NOTIFY optionsChanged)
    Q_PROPERTY(double hpsGraphMaxY READ hpsGraphMaxY NOTIFY graphValuesChanged)
    Q_PROPERTY(QVariantList hpsGraphData READ hpsGraphData NOTIFY graphValuesChanged)
    Q_PROPERTY(QString healingAllTimeMaxString READ healingAllTimeMaxString NOTIFY allTimeValuesChanged)
    Q_PROPERTY(QObject* typedDamageModel READ typedDamageModelObject CONSTANT)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY optionsChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/ImpactWidget.qml");

    TImpactWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TImpactWidgetController() override;

    // May be called repeatedly and with null. Each call drops the connections and storage pointers
    // of the session before it.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession) override;

    QString damageSumString() const;
    QString maxDpsString() const;
    double damagePerSecond() const;
    QString dpsString() const;
    bool isDpsGaugeVisible() const;
    double dpsTargetValue() const;
    QString dpsTargetValueString() const;
    bool isDpsGraphVisible() const;
    // Kept in a field instead of computed on demand, since the next maximum depends on the
    // previous one.
    double dpsGraphMaxY() const { return m_DpsGraphMaxY; }
    // Returned by value, which implicit sharing makes cheap: the elements are copied only when one
    // of the two lists is modified.
    QVariantList dpsGraphData() const { return m_DpsGraphData; }
    QString damageAllTimeMaxString() const;
    bool isDamageTypesVisible() const;
    QString healingSumString() const;
    QString maxHpsString() const;
    double healingPerSecond() const;
    QString hpsString() const;
    bool isHpsGaugeVisible() const;
    double hpsTargetValue() const;
    QString hpsTargetValueString() const;
    bool isHpsGraphVisible() const;
    double hpsGraphMaxY() const { return m_HpsGraphMaxY; }
    QVariantList hpsGraphData() const { return m_HpsGraphData; }
    QString healingAllTimeMaxString() const;
    // The property is CONSTANT, so QML may read the pointer once and keep it. The model is
    // therefore refilled in place and must not be replaced while the controller lives.
    QObject* typedDamageModelObject() const { return m_pTypedDamage.get(); }
    TSortedTypedDamageModel& typedDamageModel() const { return *m_pTypedDamage; }
    bool showSessionValues() const;

    // A rate as the widget shows it: rounded up to a whole number.
    static QString rateText(double perSecond);

signals:
    // Covers the damage sum and the largest rate, but not the current rate, which waits for
    // sessionLengthChanged.
    void damageValuesChanged();
    void healingValuesChanged();
    void allTimeValuesChanged();
    void graphValuesChanged();
    // Also refreshes damagePerSecond, healingPerSecond and their texts, because passing time
    // changes a rate even when no new hit arrives.
    void sessionLengthChanged();
    // Covers the targets, the visibility flags and the choice between session and recent values.
    // It also goes out when the premium status changes.
    void optionsChanged();

public slots:
    void onShowContextMenu();
    void onShowDpsGaugeContextMenu();
    void setDesiredIsDpsGaugeVisible(bool Visible);
    // Takes the raw text of the dialog, which is parsed here and ignored when it is no whole
    // number.
    void onDpsTargetValueSelected(QString DpsTargetString);
    void showDpsTargetSelectionDialog();
    void onShowHpsGaugeContextMenu();
    void setDesiredIsHpsGaugeVisible(bool Visible);
    void onHpsTargetValueSelected(QString HpsTargetString);
    void showHpsTargetSelectionDialog();
    void onShowDpsGraphContextMenu();
    void setDesiredIsDpsGraphVisible(bool Visible);
    void onShowHpsGraphContextMenu();
    void setDesiredIsHpsGraphVisible(bool Visible);
    void saveWidgetOptions() override;

protected slots:
    void onWidgetOptionsChanged() override;

protected:
    void onPremiumStatusChanged() override;

private slots:
    void onDamageValuesChanged();
    void onGraphValuesChanged();

private:
    void appendGaugeEntries(bool damage);
    void appendGraphEntry(bool damage);
    // The parameter set names the storage setter to call, for example setDesiredDpsGraphVisible.
    // It is not called without premium status or without a storage.
    void setPremiumOption(void (cyclopedia::TImpactStorage::*set)(bool), bool Visible);
    void showMenu(const std::function<void()>& fill);
    // The parameter maximum carries the old axis limit in and the new one out; points is emptied
    // and filled again.
    void buildGraphPoints(const std::array<double, 60>& values, QVariantList& points, double& maximum) const;
    // Unreadable text also returns 0, so ok is the only way to tell it from a target of 0.
    std::int64_t targetOfText(const QString& text, bool& ok) const;

    // Gathers bursts of damage signals into one call of onDamageValuesChanged.
    QTimer m_RefreshTimer;
    std::shared_ptr<TGenericEnterTextDialogController> m_pDpsTargetDialog;
    std::shared_ptr<TGenericEnterTextDialogController> m_pHpsTargetDialog;
    // Null unless a session with a configuration manager is set, so each use is guarded by a test.
    std::shared_ptr<cyclopedia::TImpactStorage> m_pImpactStorage;
    // Starts at 1.0, which gives the axis a height above zero before the first values arrive, and
    // returns there when the session is reset from the menu.
    double m_DpsGraphMaxY = 1.0;
    QVariantList m_DpsGraphData;
    double m_HpsGraphMaxY = 1.0;
    QVariantList m_HpsGraphData;
    // Owned by the controller alone; the plain pointer and the reference handed out above are
    // valid only as long as it lives.
    std::unique_ptr<TSortedTypedDamageModel> m_pTypedDamage;
};

} // namespace orvan::gamewindow
