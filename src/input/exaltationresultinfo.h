// The outcome of one forge fusion or transfer as the result dialog shows it.
// It sits here, low, because the game action that carries it to the dialog
// is one of the input area's; the forge's handler fills it.
#pragma once

#include "qmlservices/orvanenums.h"

#include <QMetaType>

#include <cstdint>

namespace orvan::exaltation {

using EFusionBonusEffect = qmlcomponents::TOrvanEnumsQmlType::EFusionBonusEffect;

struct TExaltationResultInfo
{
    bool isFusion = false;
    bool isConvergence = false;
    bool wasSuccessful = false;
    std::uint16_t inputObjectTypeId = 0;
    std::uint8_t inputObjectUpgradeTier = 0;
    std::uint16_t resultObjectTypeId = 0;
    std::uint8_t resultObjectUpgradeTier = 0;
    EFusionBonusEffect fusionBonus = EFusionBonusEffect::FusionBonusEffectNone;
    std::uint16_t coreCount = 0;
    std::uint16_t bonusObjectTypeId = 0;
    std::uint8_t bonusObjectUpgradeTier = 0;

    bool operator==(const TExaltationResultInfo& other) const
    {
        return isFusion == other.isFusion && isConvergence == other.isConvergence &&
               wasSuccessful == other.wasSuccessful && inputObjectTypeId == other.inputObjectTypeId &&
               inputObjectUpgradeTier == other.inputObjectUpgradeTier &&
               resultObjectTypeId == other.resultObjectTypeId &&
               resultObjectUpgradeTier == other.resultObjectUpgradeTier && fusionBonus == other.fusionBonus &&
               coreCount == other.coreCount && bonusObjectTypeId == other.bonusObjectTypeId &&
               bonusObjectUpgradeTier == other.bonusObjectUpgradeTier;
    }
    bool operator!=(const TExaltationResultInfo& other) const { return !(*this == other); }
};

} // namespace orvan::exaltation

Q_DECLARE_METATYPE(orvan::exaltation::TExaltationResultInfo)
