// The retained draw-command tree that every drawing item builds: groups,
// camera transforms, opacity layers, sprites and coloured rectangles. The
// commands know nothing of scene-graph nodes or textures; a sprite names its
// image by a sprite identifier, and the node mirror turns the tree into nodes.
#pragma once

#include <QColor>
#include <QMatrix4x4>
#include <QRect>
#include <QRectF>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::sprites {
class ISpriteIdentifier;
}

namespace orvan::appearances {
class IAppearanceInstanceSpriteInfo;
}

namespace orvan::renderer {

class IScenegraphDrawCommand;
using TScenegraphDrawCommandPointer = std::unique_ptr<IScenegraphDrawCommand>;

class IScenegraphDrawCommand
{
public:
    // The type numbers the node mirror switches on.
    enum EType : int {
        TypeBase = 0,
        TypeGroup = 1,
        TypeCamera = 2,
        TypeOpacity = 3,
        TypeSprite = 4,
        TypeColoredRectangle = 5,
    };

    virtual ~IScenegraphDrawCommand();
    virtual int getType() const = 0;
    virtual bool equals(const IScenegraphDrawCommand& other) const = 0;
    virtual int getID() const = 0;
    virtual bool hasChildren() const = 0;
    virtual TScenegraphDrawCommandPointer clone() const = 0;
    virtual bool isIncomplete() const = 0;
};

class TScenegraphDrawCommandBase : public IScenegraphDrawCommand
{
public:
    int getType() const override { return TypeBase; }
    // Leaves are equal when type and id are: nothing else is compared.
    bool equals(const IScenegraphDrawCommand& other) const override;
    int getID() const override { return static_cast<int>(m_ID); }
    bool hasChildren() const override { return false; }
    bool isIncomplete() const override { return m_Incomplete; }
    void setIncomplete(bool incomplete) { m_Incomplete = incomplete; }

    // The value the next constructed command takes as its id.
    static std::uint32_t peekNextID();

protected:
    // Takes a new id.
    TScenegraphDrawCommandBase();
    // Keeps the id and flag of the command copied.
    TScenegraphDrawCommandBase(const TScenegraphDrawCommandBase& other) = default;
    TScenegraphDrawCommandBase& operator=(const TScenegraphDrawCommandBase&) = delete;

private:
    // Unsigned, so that the process-wide counter wraps without undefined
    // behaviour; getID gives the value as the signed id.
    std::uint32_t m_ID;
    bool m_Incomplete = false;
};

class TScenegraphDrawCommandWithChilds : public TScenegraphDrawCommandBase
{
public:
    TScenegraphDrawCommandWithChilds() = default;
    ~TScenegraphDrawCommandWithChilds() override;

    int getType() const override { return TypeGroup; }
    // Same type, as many children, and the children pairwise equal.
    bool equals(const IScenegraphDrawCommand& other) const override;
    bool hasChildren() const override { return !m_Children.empty(); }
    TScenegraphDrawCommandPointer clone() const override;

    virtual const std::vector<TScenegraphDrawCommandPointer>& getChildren() const { return m_Children; }
    virtual void addChild(TScenegraphDrawCommandPointer pChild);
    // For an owner that updates its tree in place from frame to frame, so
    // that the children's storage is reused.
    std::vector<TScenegraphDrawCommandPointer>& mutableChildren() { return m_Children; }

    void reserveChildren(std::size_t count) { m_Children.reserve(count); }

protected:
    // A copy with the id and flag of other and clones of its children.
    void cloneChildrenFrom(const TScenegraphDrawCommandWithChilds& other);
    TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& other);

private:
    std::vector<TScenegraphDrawCommandPointer> m_Children;
};

class TCameraScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds
{
public:
    explicit TCameraScenegraphDrawCommand(const QMatrix4x4& transform);

    int getType() const override { return TypeCamera; }
    TScenegraphDrawCommandPointer clone() const override;
    const QMatrix4x4& getTransform() const { return m_Transform; }
    void setTransform(const QMatrix4x4& transform) { m_Transform = transform; }

private:
    TCameraScenegraphDrawCommand(const TCameraScenegraphDrawCommand& other);

    QMatrix4x4 m_Transform;
};

class TOpacityScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds
{
public:
    explicit TOpacityScenegraphDrawCommand(float opacity);

    int getType() const override { return TypeOpacity; }
    TScenegraphDrawCommandPointer clone() const override;
    float getOpacity() const { return m_Opacity; }

private:
    TOpacityScenegraphDrawCommand(const TOpacityScenegraphDrawCommand& other);

    float m_Opacity;
};

class TSpriteScenegraphDrawCommand : public TScenegraphDrawCommandBase
{
public:
    // The kinds of highlight the mirror draws with the highlight material.
    enum EHighlightKind : std::int32_t {
        HighlightNone = 0,
        HighlightYellow = 1,
        HighlightRed = 2,
        HighlightGreen = 3,
    };

    // Keeps its own clone of the identifier.
    TSpriteScenegraphDrawCommand(const sprites::ISpriteIdentifier& identifier, const QRect& targetRect);
    // Copies every field, the id included, and clones the identifier.
    TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& other);
    ~TSpriteScenegraphDrawCommand() override;

    int getType() const override { return TypeSprite; }
    TScenegraphDrawCommandPointer clone() const override;

    const sprites::ISpriteIdentifier& getSpriteIdentifier() const
    {
        if (m_pSpriteIdentifier)
            return *m_pSpriteIdentifier;
        return *m_pSharedIdentifier;
    }
    const QRect& getTargetRect() const { return m_TargetRect; }
    std::int32_t getHighlightKind() const { return m_HighlightKind; }
    void setHighlightKind(std::int32_t kind) { m_HighlightKind = kind; }
    bool isSmooth() const { return m_Smooth; }
    void setSmooth(bool smooth) { m_Smooth = smooth; }

    // The colour of a highlight kind 1..3; an invalid colour otherwise.
    static QColor highlightColor(std::int32_t kind);

protected:
    TSpriteScenegraphDrawCommand(std::unique_ptr<sprites::ISpriteIdentifier> pIdentifier, const QRect& targetRect);
    // Takes over identifier and rectangle with a new id and default flags.
    struct TMoveTag
    {};
    TSpriteScenegraphDrawCommand(TMoveTag, TSpriteScenegraphDrawCommand&& other);
    // Shares an identifier that never changes instead of cloning it.
    TSpriteScenegraphDrawCommand(std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier,
                                 const QRect& targetRect);
    void setSharedIdentifier(std::shared_ptr<const sprites::ISpriteIdentifier> pIdentifier, const QRect& targetRect);

private:
    // One of the two is set.
    std::unique_ptr<sprites::ISpriteIdentifier> m_pSpriteIdentifier;
    std::shared_ptr<const sprites::ISpriteIdentifier> m_pSharedIdentifier;
    QRect m_TargetRect;
    std::int32_t m_HighlightKind = HighlightNone;
    bool m_Smooth = false;
};

// A sprite command of an appearance instance's current sprite; mirrored and
// cloned exactly like a sprite command.
class TAppearanceInstanceSpriteScenegraphDrawCommand : public TSpriteScenegraphDrawCommand
{
public:
    // The sprite's rectangle size with its top-left corner at (x, y).
    TAppearanceInstanceSpriteScenegraphDrawCommand(const appearances::IAppearanceInstanceSpriteInfo& spriteInfo, int x,
                                                   int y);
    // Takes over the other's identifier and rectangle under a new id.
    explicit TAppearanceInstanceSpriteScenegraphDrawCommand(TSpriteScenegraphDrawCommand&& other);
    // Shares the sprite info, which never changes once made, rather than
    // cloning it.
    TAppearanceInstanceSpriteScenegraphDrawCommand(
        std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo, int x, int y);
    // Draws the shared sprite info at (x, y) from now on, under the same id:
    // an owner that keeps its tree from frame to frame moves its commands
    // rather than making new ones.
    void redirect(std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo, int x, int y);

    // True when a command made of the sprite info at (x, y) would draw what
    // this one draws: the same sprite, part of it and rectangle.
    bool drawsSame(const appearances::IAppearanceInstanceSpriteInfo& spriteInfo, int x, int y) const;
};

class TColoredRectangleScenegraphDrawCommand : public TScenegraphDrawCommandBase
{
public:
    TColoredRectangleScenegraphDrawCommand(const QColor& color, const QRectF& rect);

    int getType() const override { return TypeColoredRectangle; }
    TScenegraphDrawCommandPointer clone() const override;
    const QColor& getColor() const { return m_Color; }
    const QRectF& getRect() const { return m_Rect; }

private:
    TColoredRectangleScenegraphDrawCommand(const TColoredRectangleScenegraphDrawCommand& other) = default;

    QColor m_Color;
    QRectF m_Rect;
};

// An object that keeps a draw-command tree for an item; the item only reads it.
class IScenegraphDrawCommandProvider
{
public:
    virtual ~IScenegraphDrawCommandProvider();
    virtual const TScenegraphDrawCommandPointer& getDrawCommands() const = 0;
};

} // namespace orvan::renderer
