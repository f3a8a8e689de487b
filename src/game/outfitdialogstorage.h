// The character's saved looks of the outfit dialog (customise-character page
// and show-off socket page), kept as a per-character settings part under
// "outfitdialog", and the outfit and creature-podium offers the server made
// last. The dialog's controller edits the preset lists in place and emits the
// matching change signal itself; the presets are opaque JSON objects here.
#pragma once

#include "config/characterconfigurationbase.h"

#include <QJsonObject>
#include <QVector>

#include <memory>

namespace orvan::game {

struct TSelectOutfitDialogData;
struct TConfigureCreaturePodiumData;

class TOutfitDialogStorage : public config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TOutfitDialogStorage(QObject* parent = nullptr);
    ~TOutfitDialogStorage() override;

    QString configurationKey() const override;
    // Both preset lists as arrays; the dialog offers are not stored.
    QJsonObject toJson() const override;
    // Replaces both lists completely: a missing or non-array key leaves its
    // list empty, and array elements that are not objects are dropped. Emits
    // both change signals, always.
    void fromJson(const QJsonObject& object) override;

    QVector<QJsonObject>& customiseCharacterPresets() { return m_CustomiseCharacterPresets; }
    QVector<QJsonObject>& configureShowOffSocketPresets() { return m_ConfigureShowOffSocketPresets; }

    // The last offers; empty until the first one, replaced by each new one.
    std::shared_ptr<TSelectOutfitDialogData> outfitDialogData() const { return m_pOutfitDialogData; }
    void setOutfitDialogData(std::shared_ptr<TSelectOutfitDialogData> data);
    std::shared_ptr<TConfigureCreaturePodiumData> podiumDialogData() const { return m_pPodiumDialogData; }
    void setPodiumDialogData(std::shared_ptr<TConfigureCreaturePodiumData> data);

signals:
    void customizeCharacterPresetsChanged();
    void configureShowOffSocketPresetsChanged();

private:
    std::shared_ptr<TSelectOutfitDialogData> m_pOutfitDialogData;
    std::shared_ptr<TConfigureCreaturePodiumData> m_pPodiumDialogData;
    QVector<QJsonObject> m_CustomiseCharacterPresets;
    QVector<QJsonObject> m_ConfigureShowOffSocketPresets;
};

} // namespace orvan::game
