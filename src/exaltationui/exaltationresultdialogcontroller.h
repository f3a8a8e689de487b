// The dialog that plays a forge result: from the input object to the result
// object, then, for a fusion with a bonus, the bonus. The forge dialog owns it
// and closes it with itself.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "input/exaltationresultinfo.h"

#include <memory>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::gamewindow {

// Holds a single result and shows it through read-only properties, so QML can display the values
// but change nothing except by the slots.
class TExaltationResultDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(bool isFusion READ isFusion NOTIFY resultChanged)
    Q_PROPERTY(bool isConvergence READ isConvergence NOTIFY resultChanged)
    Q_PROPERTY(bool wasSuccessful READ wasSuccessful NOTIFY resultChanged)
    Q_PROPERTY(ushort inputObjectTypeId READ inputObjectTypeId NOTIFY resultChanged)
    Q_PROPERTY(uchar inputObjectUpgradeTier READ inputObjectUpgradeTier NOTIFY resultChanged)
    Q_PROPERTY(ushort resultObjectTypeId READ resultObjectTypeId NOTIFY resultChanged)
    Q_PROPERTY(uchar resultObjectUpgradeTier READ resultObjectUpgradeTier NOTIFY resultChanged)
    Q_PROPERTY(int fusionBonus READ fusionBonus NOTIFY resultChanged)
    Q_PROPERTY(uchar dustCost READ dustCost NOTIFY resultChanged)
    Q_PROPERTY(ushort coreCount READ coreCount NOTIFY resultChanged)
    Q_PROPERTY(qulonglong goldCost READ goldCost NOTIFY resultChanged)
    Q_PROPERTY(ushort bonusObjectTypeId READ bonusObjectTypeId NOTIFY resultChanged)
    Q_PROPERTY(uchar bonusObjectUpgradeTier READ bonusObjectUpgradeTier NOTIFY resultChanged)

public:
    // The path is converted with fromLatin1, so it has to stay within Latin-1 characters.
    static constexpr const char* qmlUrl = "qrc:/qml/ExaltationResultDialog.qml";

    TExaltationResultDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                      std::shared_ptr<config::TClientOptions> pClientOptions,
                                      QObject* pParent = nullptr);
    ~TExaltationResultDialogController() override;

    void createQmlObject() override;
    // Null is accepted: the prices then become 255 dust and 0 gold.
    void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    // Zeroes the stored result.
    void clearResult();
    // Refers to the stored result itself, whose contents change with the next showDialog or
    // clearResult. Copy it to keep it longer.
    const exaltation::TExaltationResultInfo& result() const { return m_Info; }

    // CONSTANT for QML, so a change of the option reaches only a dialog created afterwards. False
    // without client options.
    bool smoothTextureFiltering() const;
    bool isFusion() const { return m_Info.isFusion; }
    bool isConvergence() const { return m_Info.isConvergence; }
    bool wasSuccessful() const { return m_Info.wasSuccessful; }
    ushort inputObjectTypeId() const { return m_Info.inputObjectTypeId; }
    uchar inputObjectUpgradeTier() const { return m_Info.inputObjectUpgradeTier; }
    ushort resultObjectTypeId() const { return m_Info.resultObjectTypeId; }
    uchar resultObjectUpgradeTier() const { return m_Info.resultObjectUpgradeTier; }
    // Passed to QML as a plain number, so the numbering of the bonus values is part of what the
    // QML side relies on.
    int fusionBonus() const { return static_cast<int>(m_Info.fusionBonus); }
    // The current normal fusion prices of the base data.
    uchar dustCost() const;
    // Comes with the result, unlike the dust and gold prices around it.
    ushort coreCount() const { return m_Info.coreCount; }
    qulonglong goldCost() const;
    ushort bonusObjectTypeId() const { return m_Info.bonusObjectTypeId; }
    uchar bonusObjectUpgradeTier() const { return m_Info.bonusObjectUpgradeTier; }

signals:
    // One signal for the whole result, so QML never has to combine values announced separately.
    void resultChanged();

public slots:
    void requestClose();
    // The argument is spelled with its full namespace because Qt's string-based lookup compares
    // type names as text.
    void showDialog(orvan::exaltation::TExaltationResultInfo ResultInfo);

private:
    // May be null, which smoothTextureFiltering checks for.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pSession;
    exaltation::TExaltationResultInfo m_Info;
};

} // namespace orvan::gamewindow
