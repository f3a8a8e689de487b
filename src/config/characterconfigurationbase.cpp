#include "config/characterconfigurationbase.h"

namespace orvan::config {

ICharacterConfigurationBase::ICharacterConfigurationBase(QObject* parent)
    : QObject(parent)
{
}

ICharacterConfigurationBase::~ICharacterConfigurationBase() = default;

} // namespace orvan::config
