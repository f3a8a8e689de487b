/*
 * Builds the actions whose constructors are kept out of the header and hands out tutorial marker
 * numbers. The sprite actions pass their identifier by unique_ptr to one shared base, which owns
 * it and clones it on request. The marker action draws its number while it is being constructed,
 * so it has its id before it can be published.
 */
#include "input/dialoggameactions.h"

#include "sprites/sprite.h"
#include "sprites/spriteidentifier.h"

#include <atomic>

namespace orvan::input {

TGameActionBuyHirelingNameOrSexChange::TGameActionBuyHirelingNameOrSexChange(const QString& firstText,
                                                                             const QString& secondText)
    : TGameActionSimple(EGameActionType::BuyHirelingNameOrSexChange)
    , m_Parameters(0, 7)
{
    m_Parameters.firstText = firstText;
    m_Parameters.secondText = secondText;
}

TGameActionWithSpriteIdentifier::TGameActionWithSpriteIdentifier(
    EGameActionType type, std::unique_ptr<sprites::ISpriteIdentifier> pSpriteIdentifier)
    : TGameActionSimple(type)
    , m_pSpriteIdentifier(std::move(pSpriteIdentifier))
{
    // Tests the member, since the parameter is empty after the move. Q_ASSERT is compiled out of
    // ordinary release builds, so callers must pass a non-null identifier.
    Q_ASSERT(m_pSpriteIdentifier);
}

TGameActionWithSpriteIdentifier::~TGameActionWithSpriteIdentifier() = default;

std::unique_ptr<sprites::ISpriteIdentifier> TGameActionWithSpriteIdentifier::cloneSpriteIdentifier() const
{
    return m_pSpriteIdentifier->clone();
}

TGameActionRemoveSpriteIdentifierFromCache::TGameActionRemoveSpriteIdentifierFromCache(
    std::unique_ptr<sprites::ISpriteIdentifier> pSpriteIdentifier)
    : TGameActionWithSpriteIdentifier(EGameActionType::RemoveSpriteIdentifierFromCache, std::move(pSpriteIdentifier))
{
}

TGameActionResolveSprite::TGameActionResolveSprite(std::unique_ptr<sprites::ISpriteIdentifier> pSpriteIdentifier)
    : TGameActionWithSpriteIdentifier(EGameActionType::ResolveSprite, std::move(pSpriteIdentifier))
{
}

TGameActionSpriteResolved::TGameActionSpriteResolved(std::unique_ptr<sprites::ISpriteIdentifier> pSpriteIdentifier,
                                                     std::shared_ptr<sprites::TSprite> pSprite)
    : TGameActionWithSpriteIdentifier(EGameActionType::SpriteResolved, std::move(pSpriteIdentifier))
    , m_pSprite(std::move(pSprite))
{
}

TGameActionSpriteResolved::~TGameActionSpriteResolved() = default;

qint32 nextTutorialMarkerId()
{
    static std::atomic<qint32> counter{0};
    // The pre-increment yields the new value in one atomic step, so two threads calling at once
    // get different ids: from 0 the first call returns 1, the next 2.
    return ++counter;
}

TGameActionAddGUITutorialMarker::TGameActionAddGUITutorialMarker(TGameActionContextPtr pLocation,
                                                                 TGameActionContextPtr pObject)
    : TGameActionSimple(EGameActionType::AddGUITutorialMarker)
    , m_pLocation(std::move(pLocation))
    , m_pObject(std::move(pObject))
    , m_MarkerId(nextTutorialMarkerId())
{
}

} // namespace orvan::input
