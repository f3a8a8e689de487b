// The per-character action-bar options: for every action bar the first
// button it shows (a bar without an entry shows from button 0). Stored under
// "actionbars". Also the naming rule of the hotkey actions that trigger an
// action-bar button, which the hotkey action registry and the action bars
// share.
#pragma once

#include "config/characterconfigurationbase.h"

#include <QString>
#include <QtGlobal>

#include <map>

namespace orvan::config {

class TActionBarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TActionBarOptions(QObject* parent = nullptr);
    ~TActionBarOptions() override;

    // "TriggerActionButton_<bar>.<button>", both in decimal.
    static QString triggerActionButtonHotkeyName(quint8 actionBar, quint32 actionButton);

    QString configurationKey() const override;
    QJsonObject toJson() const override;
    // Without a "firstVisibleButtons" object nothing changes; with one, its
    // members replace every entry. Emits nothing.
    void fromJson(const QJsonObject& object) override;

    virtual qint32 firstVisibleButton(quint8 actionBar) const;
    virtual void setFirstVisibleButton(quint8 actionBar, qint32 button);

private:
    std::map<quint8, qint32> m_FirstVisibleButtons;
};

} // namespace orvan::config
