#include "config/characterconfigurationplaceholder.h"

namespace orvan::config {

TCharacterConfigurationPlaceholder::TCharacterConfigurationPlaceholder(QString key, QObject* parent)
    : ICharacterConfigurationBase(parent)
    , m_Key(std::move(key))
{
}

TCharacterConfigurationPlaceholder::~TCharacterConfigurationPlaceholder() = default;

} // namespace orvan::config
