/*
 * Hands over the noted members by swapping them with an empty list, so a second call returns only
 * newer notes.
 */
#include "config/characterconfigurationbase.h"

namespace orvan::config {

ICharacterConfigurationBase::ICharacterConfigurationBase(QObject* parent)
    : QObject(parent)
{
}

ICharacterConfigurationBase::~ICharacterConfigurationBase() = default;

QStringList ICharacterConfigurationBase::takeUnreadMembers()
{
    QStringList members;
    members.swap(m_UnreadMembers);
    return members;
}

} // namespace orvan::config
