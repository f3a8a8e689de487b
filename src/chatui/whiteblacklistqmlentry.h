// One editable row of the players' white or black list in the white/black
// list dialog: the name, whether the entry is permanent, and whether the
// row shows its text editor.
#pragma once

#include <QObject>
#include <QString>

namespace orvan::gamewindow {

class TWhiteBlacklistQmlEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool permanently READ permanently WRITE setPermanently NOTIFY permanentlyChanged)
    Q_PROPERTY(bool editmodeEnabled READ editmodeEnabled WRITE setEditmodeEnabled NOTIFY edditmodeEnabledChanged)

public:
    TWhiteBlacklistQmlEntry(QString name, bool permanently, bool editmodeEnabled);

    QString name() const { return m_Name; }
    bool permanently() const { return m_bPermanently; }
    bool editmodeEnabled() const { return m_bEditmodeEnabled; }
    // Each setter compares first and signals only a change, each value with
    // its own signal: a binding on one never re-reads the other (ticking
    // "permanently" would otherwise reset a name being typed).
    void setName(const QString& name);
    void setPermanently(bool permanently);
    void setEditmodeEnabled(bool enabled);

signals:
    void nameChanged();
    void permanentlyChanged();
    void edditmodeEnabledChanged();

private:
    QString m_Name;
    bool m_bPermanently = false;
    bool m_bEditmodeEnabled = false;
};

} // namespace orvan::gamewindow
