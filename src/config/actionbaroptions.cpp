#include "config/actionbaroptions.h"

#include <QJsonValue>

namespace orvan::config {

TActionBarOptions::TActionBarOptions(QObject* parent)
    : ICharacterConfigurationBase(parent)
{
}

TActionBarOptions::~TActionBarOptions() = default;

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
    QJsonObject buttons;
    for (const auto& [bar, button] : m_FirstVisibleButtons)
        buttons.insert(QStringLiteral("%1").arg(static_cast<uint>(bar)), button);
    return {{QStringLiteral("firstVisibleButtons"), buttons}};
}

void TActionBarOptions::fromJson(const QJsonObject& object)
{
    const QJsonValue value = object.value(QStringLiteral("firstVisibleButtons"));
    if (!value.isObject())
        return;
    m_FirstVisibleButtons.clear();
    const QJsonObject buttons = value.toObject();
    for (auto it = buttons.begin(); it != buttons.end(); ++it) {
        // A name that is no number reads as bar 0; bars are cut to 8 bits.
        const auto bar = static_cast<quint8>(it.key().toInt() & 0xFF);
        m_FirstVisibleButtons[bar] = it.value().toInt(0);
    }
}

qint32 TActionBarOptions::firstVisibleButton(quint8 actionBar) const
{
    const auto it = m_FirstVisibleButtons.find(actionBar);
    return it == m_FirstVisibleButtons.end() ? 0 : it->second;
}

void TActionBarOptions::setFirstVisibleButton(quint8 actionBar, qint32 button)
{
    const auto it = m_FirstVisibleButtons.find(actionBar);
    if (it != m_FirstVisibleButtons.end() && it->second == button)
        return;
    m_FirstVisibleButtons[actionBar] = button;
    emit configurationChangedFromUserInput();
}

} // namespace orvan::config
