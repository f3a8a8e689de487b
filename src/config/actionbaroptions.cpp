/*
 * Keeps a sparse map from action bar to first visible button and converts it to and from JSON;
 * setters announce changes, loading does not.
 */
#include "config/actionbaroptions.h"

#include "config/jsonvalues.h"

#include <QJsonValue>

namespace orvan::config {

TActionBarOptions::TActionBarOptions(QObject* parent)
    : ICharacterConfigurationBase(parent)
{
}

TActionBarOptions::~TActionBarOptions() = default;

// Bar 2 and button 15 give "TriggerActionButton_2.15".
QString TActionBarOptions::triggerActionButtonHotkeyName(quint8 actionBar, quint32 actionButton)
{
    return QStringLiteral("TriggerActionButton_%1.%2").arg(static_cast<uint>(actionBar)).arg(actionButton);
}

QString TActionBarOptions::configurationKey() const
{
    return QStringLiteral("actionbars");
}

QJsonObject TActionBarOptions::toJson() const
{
    return {{QStringLiteral("firstVisibleButtons"),
             mapToJsonObject(m_FirstVisibleButtons, [](qint32 button) { return button; })}};
}

void TActionBarOptions::fromJson(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("firstVisibleButtons"));
    // Returning before the assignment keeps the current entries when the member is absent or
    // mistyped.
    if (!value.isObject())
        return;
    // A name that is no number reads as bar 0; bars are cut to 8 bits.
    m_FirstVisibleButtons = mapFromJsonObject<decltype(m_FirstVisibleButtons)>(
        value.toObject(), [](const QJsonValue& button) { return button.toInt(0); });
}

qint32 TActionBarOptions::firstVisibleButton(quint8 actionBar) const
{
    // A lookup with find adds no entry, so reading a bar does not change what toJson writes.
    const auto it = m_FirstVisibleButtons.find(actionBar);
    return it == m_FirstVisibleButtons.end() ? 0 : it->second;
}

void TActionBarOptions::setFirstVisibleButton(quint8 actionBar, qint32 button)
{
    const auto it = m_FirstVisibleButtons.find(actionBar);
    // An equal stored value emits nothing, but setting 0 for a bar without an entry stores it and
    // emits.
    if (it != m_FirstVisibleButtons.end() && it->second == button)
        return;
    m_FirstVisibleButtons[actionBar] = button;
    emit configurationChangedFromUserInput();
}

} // namespace orvan::config
