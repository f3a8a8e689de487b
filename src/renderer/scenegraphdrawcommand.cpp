#include "renderer/scenegraphdrawcommand.h"

#include "appearances/appearanceinstancespriteinfo.h"
#include "sprites/spriteidentifier.h"

namespace orvan::renderer {

namespace {

// Process-wide and never reset; commands are built on one thread at a time.
std::uint32_t g_NextDrawCommandID = 0;

} // namespace

IScenegraphDrawCommand::~IScenegraphDrawCommand() = default;
IScenegraphDrawCommandProvider::~IScenegraphDrawCommandProvider() = default;

TScenegraphDrawCommandBase::TScenegraphDrawCommandBase()
    : m_ID(g_NextDrawCommandID++)
{
}

std::uint32_t TScenegraphDrawCommandBase::peekNextID()
{
    return g_NextDrawCommandID;
}

bool TScenegraphDrawCommandBase::equals(const IScenegraphDrawCommand& other) const
{
    return other.getType() == getType() && other.getID() == getID();
}

TScenegraphDrawCommandWithChilds::~TScenegraphDrawCommandWithChilds() = default;

TScenegraphDrawCommandWithChilds::TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& other)
    : TScenegraphDrawCommandBase(other)
{
    cloneChildrenFrom(other);
}

void TScenegraphDrawCommandWithChilds::cloneChildrenFrom(const TScenegraphDrawCommandWithChilds& other)
{
    m_Children.reserve(other.m_Children.size());
    for (const auto& pChild : other.m_Children)
        m_Children.push_back(pChild->clone());
}

bool TScenegraphDrawCommandWithChilds::equals(const IScenegraphDrawCommand& other) const
{
    if (other.getType() != getType())
        return false;
    // Every type number from 1 to 3 is a group.
    const auto& otherGroup = static_cast<const TScenegraphDrawCommandWithChilds&>(other);
    const auto& otherChildren = otherGroup.getChildren();
    const auto& children = getChildren();
    if (otherChildren.size() != children.size())
        return false;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->equals(*otherChildren[i]))
            return false;
    }
    return true;
}

TScenegraphDrawCommandPointer TScenegraphDrawCommandWithChilds::clone() const
{
    return TScenegraphDrawCommandPointer(new TScenegraphDrawCommandWithChilds(*this));
}

void TScenegraphDrawCommandWithChilds::addChild(TScenegraphDrawCommandPointer pChild)
{
    if (pChild)
        m_Children.push_back(std::move(pChild));
}

TCameraScenegraphDrawCommand::TCameraScenegraphDrawCommand(const QMatrix4x4& transform)
    : m_Transform(transform)
{
}

TCameraScenegraphDrawCommand::TCameraScenegraphDrawCommand(const TCameraScenegraphDrawCommand& other) = default;

TScenegraphDrawCommandPointer TCameraScenegraphDrawCommand::clone() const
{
    return TScenegraphDrawCommandPointer(new TCameraScenegraphDrawCommand(*this));
}

TOpacityScenegraphDrawCommand::TOpacityScenegraphDrawCommand(float opacity)
    : m_Opacity(opacity)
{
}

TOpacityScenegraphDrawCommand::TOpacityScenegraphDrawCommand(const TOpacityScenegraphDrawCommand& other) = default;

TScenegraphDrawCommandPointer TOpacityScenegraphDrawCommand::clone() const
{
    return TScenegraphDrawCommandPointer(new TOpacityScenegraphDrawCommand(*this));
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(const sprites::ISpriteIdentifier& identifier,
                                                           const QRect& targetRect)
    : m_pSpriteIdentifier(identifier.clone())
    , m_TargetRect(targetRect)
{
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier,
                                                           const QRect& targetRect)
    : m_pSpriteIdentifier(std::move(pIdentifier))
    , m_TargetRect(targetRect)
{
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(
    std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier, const QRect& targetRect)
    : m_pSharedIdentifier(std::move(pIdentifier))
    , m_TargetRect(targetRect)
{
}

void TSpriteScenegraphDrawCommand::setSharedIdentifier(std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier,
                                                       const QRect& targetRect)
{
    m_pSpriteIdentifier.reset();
    m_pSharedIdentifier = std::move(pIdentifier);
    m_TargetRect = targetRect;
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& other)
    : TScenegraphDrawCommandBase(other)
    , m_pSpriteIdentifier(other.m_pSpriteIdentifier ? other.m_pSpriteIdentifier->clone() : nullptr)
    , m_pSharedIdentifier(other.m_pSharedIdentifier)
    , m_TargetRect(other.m_TargetRect)
    , m_HighlightKind(other.m_HighlightKind)
    , m_Smooth(other.m_Smooth)
{
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(TMoveTag, TSpriteScenegraphDrawCommand&& other)
    : m_pSpriteIdentifier(std::move(other.m_pSpriteIdentifier))
    , m_pSharedIdentifier(std::move(other.m_pSharedIdentifier))
    , m_TargetRect(other.m_TargetRect)
{
}

TSpriteScenegraphDrawCommand::~TSpriteScenegraphDrawCommand() = default;

TScenegraphDrawCommandPointer TSpriteScenegraphDrawCommand::clone() const
{
    return TScenegraphDrawCommandPointer(new TSpriteScenegraphDrawCommand(*this));
}

QColor TSpriteScenegraphDrawCommand::highlightColor(std::int32_t kind)
{
    switch (kind) {
    case HighlightYellow:
        return QColor(0xFF, 0xE1, 0x37);
    case HighlightRed:
        return QColor(0xFF, 0x00, 0x00);
    case HighlightGreen:
        return QColor(0x00, 0xFF, 0x00);
    default:
        return QColor();
    }
}

namespace {

QRect spriteRectAt(const appearances::IAppearanceInstanceSpriteInfo& spriteInfo, int x, int y)
{
    const QRect source = spriteInfo.sourceRect();
    return QRect(QPoint(x, y), QPoint(x + (source.right() - source.left()), y + (source.bottom() - source.top())));
}

} // namespace

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    const appearances::IAppearanceInstanceSpriteInfo& spriteInfo, int x, int y)
    : TSpriteScenegraphDrawCommand(spriteInfo.clone(), spriteRectAt(spriteInfo, x, y))
{
}

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    TSpriteScenegraphDrawCommand&& other)
    : TSpriteScenegraphDrawCommand(TMoveTag{}, std::move(other))
{
}

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo, int x, int y)
    : TSpriteScenegraphDrawCommand(std::shared_ptr<const sprites::ISpriteIdentifier>(pSpriteInfo),
                                   spriteRectAt(*pSpriteInfo, x, y))
{
}

void TAppearanceInstanceSpriteScenegraphDrawCommand::redirect(
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo, int x, int y)
{
    const QRect rect = spriteRectAt(*pSpriteInfo, x, y);
    setSharedIdentifier(std::move(pSpriteInfo), rect);
}

bool TAppearanceInstanceSpriteScenegraphDrawCommand::drawsSame(
    const appearances::IAppearanceInstanceSpriteInfo& spriteInfo, int x, int y) const
{
    if (getTargetRect() != spriteRectAt(spriteInfo, x, y) ||
        !sprites::isEqualSpriteIdentifier(getSpriteIdentifier(), spriteInfo))
        return false;
    // Equal identifiers of the sprite-info kind are sprite infos of one class.
    return static_cast<const appearances::IAppearanceInstanceSpriteInfo&>(getSpriteIdentifier()).sourceRect() ==
           spriteInfo.sourceRect();
}

TColoredRectangleScenegraphDrawCommand::TColoredRectangleScenegraphDrawCommand(const QColor& color, const QRectF& rect)
    : m_Color(color)
    , m_Rect(rect)
{
}

TScenegraphDrawCommandPointer TColoredRectangleScenegraphDrawCommand::clone() const
{
    return TScenegraphDrawCommandPointer(new TColoredRectangleScenegraphDrawCommand(*this));
}

} // namespace orvan::renderer
