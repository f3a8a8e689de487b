/*
 * Holds the values of one row and signals their changes to QML; no parent is passed to QObject, so
 * whoever creates a row must delete it.
 */
#include "chatui/whiteblacklistqmlentry.h"

namespace orvan::gamewindow {

// Sets the members directly, so building a row emits no signal.
TWhiteBlacklistQmlEntry::TWhiteBlacklistQmlEntry(QString name, bool permanently, bool editmodeEnabled)
    : m_Name(std::move(name))
    , m_bPermanently(permanently)
    , m_bEditmodeEnabled(editmodeEnabled)
{
}

void TWhiteBlacklistQmlEntry::setName(const QString& name)
{
    if (name == m_Name)
        return;
    m_Name = name;
    emit nameChanged();
}

void TWhiteBlacklistQmlEntry::setPermanently(bool permanently)
{
    if (permanently == m_bPermanently)
        return;
    m_bPermanently = permanently;
    emit permanentlyChanged();
}

void TWhiteBlacklistQmlEntry::setEditmodeEnabled(bool enabled)
{
    if (enabled == m_bEditmodeEnabled)
        return;
    m_bEditmodeEnabled = enabled;
    emit edditmodeEnabledChanged();
}

} // namespace orvan::gamewindow
