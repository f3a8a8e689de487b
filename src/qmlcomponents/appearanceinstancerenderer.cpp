/*
 * Draws the appearance instances that QML info objects describe. Changes to descriptions, scale or
 * size raise pending flags and call polish(), so many changes in one frame share one
 * updatePolish(). There a refresh first matches the descriptions with native instances in the
 * storage; a layout then collects their draw infos, places them as sprite commands and wraps
 * copies in a camera tree, which buildDrawCommands() hands out. The two renderers share this
 * machinery and differ in where the descriptions come from and how the picture is scaled and
 * placed. Nothing is drawn before componentComplete() has fetched a storage and made the camera.
 */
#include "qmlcomponents/appearanceinstancerenderer.h"

#include "appearances/appearanceinstancedrawinfo.h"
#include "config/clientoption.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/appearanceinstancegenericstorage.h"
#include "instances/effectinstances.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clock/clockservice.h"
#include "shared/names/qmlcontextnames.h"
#include "staticdata/staticdata.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace orvan::qmlcomponents {

using appearances::EAppearanceKind;
using appearances::TAnimationInfo;
using appearances::TAppearanceInstance;
using appearances::TAppearanceInstanceDrawInfo;
using appearances::TAppearanceType;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapSubfieldExtent;

namespace {

// Edge length of a field in unscaled pixels; positions are split into a field and a remainder with
// it.
constexpr int fieldSize = 32;

// Pixel (70, 40) lies on field (2, 1). The division truncates toward zero, so -10 belongs to field
// 0 and -40 to field -1; the % used in the layout leaves -10 and -8, and the two parts add up to
// the position again.
TWorldMapCoordinate fieldOfPosition(const QPoint& position)
{
    return TWorldMapCoordinate(position.x() / fieldSize, position.y() / fieldSize, 0);
}

// The outfit's picture: walking, standing, or the still first phase.
const std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo>&
outfitSpriteInfo(const appearances::TOutfitAppearanceInstance& outfit, bool animated, bool moving)
{
    if (animated && moving)
        return outfit.movingSpriteInfo();
    if (animated)
        return outfit.idleSpriteInfo();
    // Reached whenever animation is off, even for a walking outfit.
    return outfit.firstSpriteInfo();
}

// Looks the manager up by name in the engine's root context. Null comes back when the item has no
// engine, when the property is not set and when it holds another type, so the caller has one case
// to handle.
appearances::TAppearanceInstanceGenericStoragesManager* storagesManagerOf(const QQuickItem& item)
{
    const QQmlEngine* pEngine = qmlEngine(&item);
    if (!pEngine)
        return nullptr;
    return qobject_cast<appearances::TAppearanceInstanceGenericStoragesManager*>(
        qvariant_cast<QObject*>(pEngine->rootContext()->contextProperty(
            QString::fromLatin1(orvan::shared::qmlAppearanceInstanceGenericStorageManager))));
}

// One clock for all renderers. It is returned by reference so that setClock() and
// currentMilliseconds() can replace the pointer itself.
std::shared_ptr<::shared::IClockService>& rendererClock()
{
    static std::shared_ptr<::shared::IClockService> pClock;
    return pClock;
}

} // namespace

TAppearanceInstanceRendererBase::TAppearanceInstanceRendererBase(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
{
}

TAppearanceInstanceRendererBase::~TAppearanceInstanceRendererBase() = default;

// Does no work here: the tree was finished during polish, and it is null as long as no layout has
// produced one.
const renderer::TScenegraphDrawCommandPointer& TAppearanceInstanceRendererBase::buildDrawCommands()
{
    return m_pDrawCommands;
}

bool TAppearanceInstanceRendererBase::rendererSupportsGraphicEffects()
{
    return config::activeRenderer() != config::EQtRenderer::Software;
}

// Takes effect for every renderer at its next reading. With null, currentMilliseconds() makes a
// TClockService again.
void TAppearanceInstanceRendererBase::setClock(std::shared_ptr<::shared::IClockService> pClock)
{
    rendererClock() = std::move(pClock);
}

std::int64_t TAppearanceInstanceRendererBase::currentMilliseconds() const
{
    std::shared_ptr<::shared::IClockService>& pClock = rendererClock();
    if (!pClock)
        pClock = std::make_shared<::shared::TClockService>();
    return pClock->getMilliseconds();
}

// Descriptions and properties may have been set earlier, when there was no storage and a refresh
// did nothing. All flags are therefore raised again here, so that the first polish builds
// everything from the current state.
void TAppearanceInstanceRendererBase::componentComplete()
{
    if (auto* pManager = storagesManagerOf(*this)) {
        // The connections and keys belong to a former storage; its instance IDs would mean nothing
        // in the new one.
        m_Connections.disconnectAll();
        m_pStorage = pManager->createStorage();
        m_InstanceKeys.clear();
        // An update from the storage needs new draw infos but no new instances, so it asks for a
        // layout and not for a refresh.
        m_Connections.add(connect(m_pStorage.get(), &appearances::TAppearanceInstanceGenericStorage::appearancesUpdated,
                                  this, &TAppearanceInstanceRendererBase::requestLayout));
        emit rendererChanged();
    }
    m_RefreshPending = true;
    m_LayoutPending = true;
    m_AnimationFlagPending = true;
    TScenegraphDrawCommandsRendererQuickItem::componentComplete();
    polish();
}

void TAppearanceInstanceRendererBase::setSmoothTextureFiltering(bool smooth)
{
    if (smooth == m_SmoothTextureFiltering)
        return;
    m_SmoothTextureFiltering = smooth;
    update();
    emit rendererChanged();
}

// The switch itself reaches the storage in updatePolish(), after the refresh, so that the rebuilt
// instances are already in place.
void TAppearanceInstanceRendererBase::setAnimated(bool animated)
{
    if (animated == m_Animated)
        return;
    m_Animated = animated;
    m_AnimationFlagPending = true;
    // The animations start again from now.
    m_RebuildAllInstances = true;
    requestRefresh();
    emit rendererChanged();
}

// The scale belongs to the camera and leaves the instances alone, so a layout suffices.
void TAppearanceInstanceRendererBase::setScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_ScaleFactor)
        return;
    m_ScaleFactor = scaleFactor;
    requestLayout();
    emit rendererChanged();
}

// Centring and shrinking depend on the item's size, so a resize needs a new layout even though no
// description changed.
void TAppearanceInstanceRendererBase::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    TScenegraphDrawCommandsRendererQuickItem::geometryChanged(newGeometry, oldGeometry);
    requestLayout();
}

void TAppearanceInstanceRendererBase::requestLayout()
{
    m_LayoutPending = true;
    polish();
}

// The strongest request: it compares all descriptions with their instances, and updatePolish()
// lets a layout follow.
void TAppearanceInstanceRendererBase::requestRefresh()
{
    m_RefreshPending = true;
    polish();
}

// For values that can be written into existing instances; it avoids the rebuild that a changed key
// would cause.
void TAppearanceInstanceRendererBase::requestAttributeUpdate()
{
    m_AttributeUpdatePending = true;
    polish();
}

// Qt Quick calls this before the frame is synchronised with the scene graph. The order counts:
// instances first, then attributes or layout, then effects, and last the animation switch, each
// step working on what the former left. A flag is cleared before its work, so a request made
// during that work is not lost.
void TAppearanceInstanceRendererBase::updatePolish()
{
    bool changed = false;
    if (m_RefreshPending) {
        m_RefreshPending = false;
        refreshAppearanceInstances();
        // New or removed instances make the old commands stale, so a refresh brings a layout with
        // it.
        m_LayoutPending = true;
        changed = true;
    }
    if (m_AttributeUpdatePending) {
        m_AttributeUpdatePending = false;
        updateInstanceAttributes();
        // Cleared after the call, because updateInstanceAttributes() ends in requestLayout() and
        // raises the flag again; the layout it asks for is the one made on the next line.
        m_LayoutPending = false;
        layoutDrawCommands();
        changed = true;
    } else if (m_LayoutPending) {
        m_LayoutPending = false;
        layoutDrawCommands();
        changed = true;
    }
    // While effects run, the item keeps itself going: each pass drops ended effects and, if some
    // remain, queues another layout request. The request goes through the event loop because a
    // direct polish() would schedule the item again within the polish pass still running.
    if (m_EffectsRunning) {
        // updateGraphicalEffects() can only remove instances, so a different count afterwards
        // means that an effect has ended.
        const std::size_t before = m_pStorage ? m_pStorage->instanceCount() : 0;
        updateGraphicalEffects();
        changed = true;
        // An ended effect leaves the picture now, not at some later layout.
        if (m_pStorage && m_pStorage->instanceCount() != before)
            layoutDrawCommands();
        // An effect may end without a change of picture, which asks for no
        // polish: look again at the next frame until all have ended.
        if (m_EffectsRunning)
            QMetaObject::invokeMethod(this, &TAppearanceInstanceRendererBase::requestLayout, Qt::QueuedConnection);
    }
    // Without a storage the flag stays raised, and the switch is made up for once
    // componentComplete() has created one.
    if (m_AnimationFlagPending && m_pStorage) {
        m_AnimationFlagPending = false;
        m_pStorage->setEnabled(m_Animated);
        update();
        return;
    }
    if (changed)
        update();
}

// Brings the storage in line with the descriptions by mark and sweep. If the list was A, B and is
// now A, C, then A keeps its instance and is marked, C gets a new marked one, and B is left
// unmarked and removed at the end. Keeping A matters, as a rebuilt instance would start its
// animation anew.
void TAppearanceInstanceRendererBase::refreshAppearanceInstances()
{
    if (!m_pStorage)
        return;
    // Walks the keys and not the storage, so instances made for descriptions go while running
    // effects, which have no key, stay.
    if (m_RebuildAllInstances) {
        m_RebuildAllInstances = false;
        for (const auto& entry : m_InstanceKeys)
            m_pStorage->removeInstance(m_pStorage->instance(entry.first));
        m_InstanceKeys.clear();
    }
    // Every kept or new instance is marked with this refresh; the unmarked
    // ones belong to no description any more. Running effects stay.
    const std::uint64_t refresh = ++m_RefreshCount;
    appearances::TAppearanceInstanceFactory& factory = *m_pStorage->factory();
    // Read once, and only when an instance is made.
    std::int64_t now = 0;
    TAnimationInfo animation{0};
    // Sharing one reading gives all instances made in this refresh the same animation start.
    bool clockRead = false;
    for (TAppearanceInstanceInfoQmlType* pInfo : getAppearanceInstanceInfos()) {
        if (!pInfo)
            continue;
        const TInstanceKey key = instanceKeyOf(*pInfo);
        // The ID alone is not enough: the description may have changed since its instance was
        // built, and the key tells. A description listed twice shares one instance, since the
        // second round finds the ID and key that the first has just stored.
        const auto kept = m_InstanceKeys.find(pInfo->rendererInstanceID());
        if (kept != m_InstanceKeys.end() && kept->second.m_Key == key) {
            kept->second.m_Refresh = refresh;
            continue;
        }
        if (!clockRead) {
            clockRead = true;
            now = currentMilliseconds();
            animation = TAnimationInfo{now};
        }
        const auto typeID = static_cast<TAppearanceType::ID>(pInfo->typeID());
        const TWorldMapCoordinate field = fieldOfPosition(pInfo->position());
        std::shared_ptr<TAppearanceInstance> pInstance;
        if (pInfo->getInstanceKind() == 1) {
            // An unknown type is skipped, not reported. Its former instance stays unmarked and is
            // removed below, and since no key is stored the next refresh tries again.
            if (!factory.hasAppearanceType(EAppearanceKind::Outfit, typeID))
                continue;
            // The cast is unchecked and rests on getInstanceKind() having returned 1.
            const auto& outfitInfo = static_cast<const TOutfitAppearanceInstanceQmlType&>(*pInfo);
            appearances::TOutfitConfiguration configuration;
            configuration.m_Head = outfitInfo.headColorIndex();
            configuration.m_Torso = outfitInfo.torsoColorIndex();
            configuration.m_Legs = outfitInfo.legsColorIndex();
            configuration.m_Detail = outfitInfo.detailColorIndex();
            configuration.m_FirstAddon = outfitInfo.firstAddOn();
            configuration.m_SecondAddon = outfitInfo.secondAddOn();
            const auto direction = static_cast<creatures::ECreatureLookDirection>(outfitInfo.lookDirection());
            auto pOutfit = factory.createOutfit(typeID, direction, configuration, animation);
            if (!pOutfit)
                continue;
            // Keeps the low eight bits, so an elevation of 300 would become 44.
            pOutfit->setElevation(static_cast<std::uint8_t>(pInfo->currentElevation()));
            pOutfit->setMovement(outfitInfo.movementSpeedInMillisecondsPerField(), now);
            pOutfit->setLook(direction, direction, outfitInfo.mounted() ? 1 : 0, true);
            pInstance = pOutfit;
        } else {
            if (!factory.hasAppearanceType(EAppearanceKind::Object, typeID))
                continue;
            const auto& objectInfo = static_cast<const TObjectAppearanceInstanceInfoQmlType&>(*pInfo);
            const TAppearanceType& type = factory.getAppearanceType(EAppearanceKind::Object, typeID);
            std::shared_ptr<appearances::TObjectAppearanceInstance> pObject;
            // The first matching property decides, so a cumulative type that is also hangable is
            // built as a cumulative one. The count is clamped before it is narrowed: 300 becomes
            // 255 and not 44, and -5 becomes 0.
            if (type.isCumulative()) {
                pObject = factory.createCumulativeObject(
                    typeID, static_cast<std::uint8_t>(std::clamp(objectInfo.cumulativeCount(), 0, 255)), animation);
            } else if (type.isLiquidContainer() || type.isLiquidPool()) {
                pObject = factory.createLiquidObject(
                    typeID, static_cast<appearances::ELiquidType>(objectInfo.liquidType()), animation);
            } else if (type.isHangable()) {
                // Hangables are made like plain objects; the hook direction is set afterwards, and
                // just when the factory did return a hangable instance.
                pObject = factory.createObject(typeID, field, animation);
                if (auto* pHangable = dynamic_cast<appearances::THangableObjectAppearanceInstance*>(pObject.get()))
                    pHangable->setHookDirection(objectInfo.hookDirection());
            } else if (type.isDecoItemKit()) {
                // A chosen deco item takes the place of the kit as the type to build. For kit 100
                // with deco ID 2500 the call gets (2500, 2500), with deco ID 0 it gets (100, 0).
                const auto decoID = static_cast<std::uint16_t>(objectInfo.decoItemObjectID());
                pObject = factory.createDecoItemKitObject(decoID != 0 ? decoID : typeID, decoID, animation);
            } else {
                pObject = factory.createObject(typeID, field, animation);
            }
            if (!pObject)
                continue;
            // The pattern depends on the field, so the same type can look different on two fields;
            // this is why the key contains the field.
            if (auto* pPattern = dynamic_cast<appearances::TPatternObjectAppearanceInstance*>(pObject.get()))
                pPattern->setPatternFromCoordinate(field);
            pObject->setElevation(static_cast<std::uint8_t>(pInfo->currentElevation()));
            pInstance = pObject;
        }
        // Without a current sprite the description keeps the values of its previous picture.
        if (const auto& pSprite = pInstance->currentSpriteInfo()) {
            const TAppearanceType& type = pInstance->appearanceType();
            pInfo->storeShift(QPoint(type.shiftX(), type.shiftY()));
            pInfo->storeElevation(type.elevation());
            pInfo->storeSpriteSize(pSprite->spriteSize(), pSprite->sourceRect());
        }
        // The ID is set before the signal, so a slot that reads it gets the new instance. The
        // signal is sent even when the size is unchanged and so marks every rebuild.
        pInfo->setRendererInstanceID(pInstance->instanceId());
        emit pInfo->spriteSizeChanged();
        m_pStorage->addInstance(pInstance);
        // The new entry carries the current mark, otherwise the sweep below would remove the
        // instance at once.
        m_InstanceKeys[pInstance->instanceId()] = TKeyedInstance{key, refresh};
    }
    // erase() returns the following entry, so the iterator is advanced by hand just for entries
    // that stay. Removal from the storage comes first because it needs the ID held in the entry.
    for (auto entry = m_InstanceKeys.begin(); entry != m_InstanceKeys.end();) {
        if (entry->second.m_Refresh == refresh) {
            ++entry;
            continue;
        }
        m_pStorage->removeInstance(m_pStorage->instance(entry->first));
        entry = m_InstanceKeys.erase(entry);
    }
}

// Collects everything that requires a new native instance when it changes. The position enters as
// a field: moving an outfit from (70, 40) to (80, 40) stays on field (2, 1) and keeps its
// animation running. The moving flag is left out, because the layout merely picks another sprite
// info for it. A new property that is used to build an instance has to be added here, or the old
// instance would be kept.
TAppearanceInstanceRendererBase::TInstanceKey
TAppearanceInstanceRendererBase::instanceKeyOf(const TAppearanceInstanceInfoQmlType& info)
{
    const TWorldMapCoordinate field = fieldOfPosition(info.position());
    TInstanceKey key{info.getInstanceKind(), info.typeID(), field.getX(), field.getY(), info.currentElevation()};
    if (info.getInstanceKind() == 1) {
        // From slot 5 on the meaning depends on the kind. Slot 0 holds the kind, so an object with
        // count 5 cannot equal an outfit with head index 5.
        const auto& outfit = static_cast<const TOutfitAppearanceInstanceQmlType&>(info);
        key[5] = outfit.headColorIndex();
        key[6] = outfit.torsoColorIndex();
        key[7] = outfit.legsColorIndex();
        key[8] = outfit.detailColorIndex();
        key[9] = outfit.firstAddOn() ? 1 : 0;
        key[10] = outfit.secondAddOn() ? 1 : 0;
        key[11] = static_cast<std::int64_t>(outfit.lookDirection());
        key[12] = outfit.mounted() ? 1 : 0;
        key[13] = outfit.movementSpeedInMillisecondsPerField();
    } else {
        const auto& object = static_cast<const TObjectAppearanceInstanceInfoQmlType&>(info);
        key[5] = object.cumulativeCount();
        key[6] = static_cast<std::int64_t>(object.liquidType());
        key[7] = static_cast<std::int64_t>(object.hookDirection());
        key[8] = object.decoItemObjectID();
    }
    return key;
}

// Writes the walking speed into the existing outfits without rebuilding them. Objects have nothing
// to update here and are passed over.
void TAppearanceInstanceRendererBase::updateInstanceAttributes()
{
    if (m_pStorage) {
        const std::int64_t now = currentMilliseconds();
        for (TAppearanceInstanceInfoQmlType* pInfo : getAppearanceInstanceInfos()) {
            if (!pInfo || pInfo->getInstanceKind() != 1)
                continue;
            // The ID may name an instance that is gone; the cast of a null pointer gives null and
            // the description is skipped.
            auto* pOutfit = dynamic_cast<appearances::TOutfitAppearanceInstance*>(
                m_pStorage->instance(pInfo->rendererInstanceID()).get());
            if (pOutfit)
                pOutfit->setMovement(
                    static_cast<const TOutfitAppearanceInstanceQmlType&>(*pInfo).movementSpeedInMillisecondsPerField(),
                    now);
        }
    }
    requestLayout();
}

// The coordinate is in pixels and reduced to its field, so (100, 40) starts the effect on field
// (3, 1). Without a storage the call is dropped and not kept for later. The effect gets no entry
// in m_InstanceKeys, which protects it from the sweep of a refresh.
void TAppearanceInstanceRendererBase::showGraphicalEffect(int AppearanceTypeID, QPoint SubfieldCoordinate)
{
    if (!m_pStorage)
        return;
    const TWorldMapCoordinate field(SubfieldCoordinate.x() / fieldSize, SubfieldCoordinate.y() / fieldSize, 0);
    const auto typeID = static_cast<TAppearanceType::ID>(AppearanceTypeID);
    appearances::TAppearanceInstanceFactory& factory = *m_pStorage->factory();
    if (factory.hasAppearanceType(EAppearanceKind::Effect, typeID)) {
        m_pStorage->addInstance(factory.createFieldEffect(typeID, field, 0, TAnimationInfo{currentMilliseconds()}));
        m_LayoutPending = true;
        // Starts the repeated check in updatePolish() that later removes the effect.
        m_EffectsRunning = true;
    }
    requestLayout();
}

// Works the flag out afresh from what the storage holds, so with two overlapping effects the end
// of the first does not stop the watch over the second.
void TAppearanceInstanceRendererBase::updateGraphicalEffects()
{
    if (!m_pStorage)
        return;
    bool running = false;
    for (const auto& pInstance : m_pStorage->instances()) {
        const auto* pEffect = dynamic_cast<const appearances::TEffectInstance*>(pInstance.get());
        if (!pEffect)
            continue;
        if (pEffect->isFinished())
            m_pStorage->removeInstance(pInstance);
        else
            running = true;
    }
    m_EffectsRunning = running;
}

// Puts one draw info at place index of the command list and returns whether the list changed. The
// index must not exceed the list's size, as a new command is appended at the end whatever the
// index says.
bool TAppearanceInstanceRendererBase::placeSpriteCommand(const TAppearanceInstanceDrawInfo& drawInfo,
                                                         std::int32_t index, QRect& boundingRect,
                                                         TSpriteCommands& commands)
{
    if (!drawInfo.m_pSpriteInfo)
        return false;
    using worldmap::TWorldMapRenderProvider;
    const std::int32_t drawKind =
        TWorldMapRenderProvider::drawKindOf(drawInfo.m_pAppearanceType, drawInfo.m_PartOfCreature != 0);
    const auto [field, offset] = drawInfo.getDrawOffset();
    const worldmap::TFieldObjectDrawEntry entry = TWorldMapRenderProvider::makeEntry(
        drawInfo.m_pSpriteInfo, field, offset.getX(), offset.getY(), index, drawKind, drawInfo.m_DrawnPart);
    // A record's view position is its entry's; the drawing needs nothing else
    // of it.
    const appearances::IAppearanceInstanceSpriteInfo& spriteInfo = *entry.m_pSpriteInfo;
    // Done before the early return below, since an unchanged sprite still counts towards the
    // picture's extent. Sprites of 32x32 at (0, 0) and (16, 8) unite to 48x40; the empty starting
    // rectangle adds nothing.
    boundingRect |= QRect(QPoint(entry.m_ViewX, entry.m_ViewY), spriteInfo.spriteSize());
    const auto position = static_cast<std::size_t>(index);
    // An equal command is left in place, so a still picture reports no change and finishLayout()
    // can keep its tree.
    if (position < commands.size() && commands[position]->drawsSame(spriteInfo, entry.m_ViewX, entry.m_ViewY))
        return false;
    // The command shares the sprite info, which never changes, and so do
    // the tree's copies of it.
    auto pCommand = std::make_unique<renderer::TAppearanceInstanceSpriteScenegraphDrawCommand>(
        std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>(entry.m_pSpriteInfo), entry.m_ViewX,
        entry.m_ViewY);
    if (position < commands.size())
        commands[position] = std::move(pCommand);
    else
        commands.push_back(std::move(pCommand));
    return true;
}

// The camera position that puts the middle of the rectangle in the middle of the item. An item 100
// wide at scale 2 shows 50 pixels; for a rectangle from 0 with width 32 the view starts at 0 - (50
// - 32) / 2 = -9. If the rectangle is wider than the view, the start moves into it and both sides
// are cut alike. The scale must not be 0.
QPoint TAppearanceInstanceRendererBase::centeredPosition(const QRect& boundingRect, float scale) const
{
    const int visibleWidth = static_cast<int>(static_cast<float>(width()) / scale);
    const int visibleHeight = static_cast<int>(static_cast<float>(height()) / scale);
    return QPoint(boundingRect.left() - (visibleWidth - boundingRect.width()) / 2,
                  boundingRect.top() - (visibleHeight - boundingRect.height()) / 2);
}

// Builds the camera tree from the commands, or keeps the present one if commands, position, scale
// and smoothing are all as they were. The bounding rectangle is published on both paths, as it can
// change independently of those.
void TAppearanceInstanceRendererBase::finishLayout(renderer::TWorldMapCamera& camera, const QPoint& position,
                                                   float scale, const TSpriteCommands& commands, bool commandsChanged,
                                                   const QRect& boundingRect)
{
    if (!commandsChanged && m_pDrawCommands && position == m_TreePosition && scale == m_TreeScale &&
        m_SmoothTextureFiltering == m_TreeSmooth) {
        publishBoundingRect(boundingRect);
        return;
    }
    // Remember what the new tree is built from, for the comparison at the next layout.
    m_TreePosition = position;
    m_TreeScale = scale;
    m_TreeSmooth = m_SmoothTextureFiltering;
    // Position and scale must be set before the matrix is read, because the tree takes the matrix
    // as it is at that moment.
    camera.setSubfieldPosition(worldmap::TWorldMapSubfieldCoordinate(position.x(), position.y(), 0));
    camera.setScaleFactor(scale);
    auto pTree = std::make_unique<renderer::TCameraScenegraphDrawCommand>(camera.getScaledViewMatrix());
    pTree->reserveChildren(commands.size());
    for (const auto& pCommand : commands) {
        // The tree owns its children, while the originals stay behind to be compared by the next
        // layout. Smoothing is set on the copy, so changing it does not touch the originals.
        auto pCopy = pCommand->clone();
        static_cast<renderer::TSpriteScenegraphDrawCommand&>(*pCopy).setSmooth(m_SmoothTextureFiltering);
        pTree->addChild(std::move(pCopy));
    }
    m_pDrawCommands = std::move(pTree);
    update();
    publishBoundingRect(boundingRect);
}

void TAppearanceInstanceRendererBase::publishBoundingRect(const QRect& boundingRect)
{
    if (boundingRect != m_CompleteBoundingRect) {
        m_CompleteBoundingRect = boundingRect;
        emit completeBoundingRectChanged();
    }
}

TAppearanceInstanceRenderer::TAppearanceInstanceRenderer(QQuickItem* pParent)
    : TAppearanceInstanceRendererBase(pParent)
{
}

// No info may signal into this object once its members are being destroyed.
TAppearanceInstanceRenderer::~TAppearanceInstanceRenderer()
{
    m_InfoConnections.disconnectAll();
}

// The camera comes first because the base schedules a polish, and a layout without a camera clears
// the picture.
void TAppearanceInstanceRenderer::componentComplete()
{
    m_pCamera = std::make_unique<renderer::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

// The list works on m_Infos through static callbacks; the second this becomes the data pointer
// that each of them casts back to the renderer.
QQmlListProperty<TAppearanceInstanceInfoQmlType> TAppearanceInstanceRenderer::appearanceInstances()
{
    return QQmlListProperty<TAppearanceInstanceInfoQmlType>(this, this, &appendInfo, &countInfos, &infoAt, &clearInfos);
}

void TAppearanceInstanceRenderer::appendInfo(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList,
                                             TAppearanceInstanceInfoQmlType* pInfo)
{
    static_cast<TAppearanceInstanceRenderer*>(pList->data)->appendAppearanceInstance(pInfo);
}

int TAppearanceInstanceRenderer::countInfos(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList)
{
    return static_cast<int>(static_cast<TAppearanceInstanceRenderer*>(pList->data)->m_Infos.size());
}

TAppearanceInstanceInfoQmlType*
TAppearanceInstanceRenderer::infoAt(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList, int index)
{
    const auto& infos = static_cast<TAppearanceInstanceRenderer*>(pList->data)->m_Infos;
    // An index outside the list gives null, and so does an entry whose object has been destroyed.
    return index >= 0 && static_cast<std::size_t>(index) < infos.size() ? infos[static_cast<std::size_t>(index)].data()
                                                                        : nullptr;
}

void TAppearanceInstanceRenderer::clearInfos(QQmlListProperty<TAppearanceInstanceInfoQmlType>* pList)
{
    static_cast<TAppearanceInstanceRenderer*>(pList->data)->clearAppearanceInstances();
}

// Watches the info but does not take ownership: the list holds a guarded pointer, and the
// destroyed signal removes the entry. A null info is ignored.
void TAppearanceInstanceRenderer::appendAppearanceInstance(TAppearanceInstanceInfoQmlType* pInfo)
{
    if (!pInfo)
        return;
    m_InfoConnections.add(connect(pInfo, &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, this,
                                  &TAppearanceInstanceRenderer::requestRefresh));
    m_InfoConnections.add(connect(pInfo, &QObject::destroyed, this, &TAppearanceInstanceRenderer::onInfoDestroyed));
    m_Infos.emplace_back(pInfo);
    emit appearancesChanged(this);
    requestRefresh();
}

// Disconnects first, so infos that live on outside the list no longer cause refreshes. Their
// instances leave the storage at the next refresh, which finds no description for them.
void TAppearanceInstanceRenderer::clearAppearanceInstances()
{
    m_InfoConnections.disconnectAll();
    m_Infos.clear();
    emit appearancesChanged(this);
    requestRefresh();
}

// Goes by the cleared guards and not by the sender, since only the QObject part of the info is
// left at this point and it can no longer be used as one. All entries with a cleared guard go in
// one pass.
void TAppearanceInstanceRenderer::onInfoDestroyed()
{
    // The guard is already cleared when the signal comes.
    m_Infos.erase(std::remove_if(m_Infos.begin(), m_Infos.end(),
                                 [](const QPointer<TAppearanceInstanceInfoQmlType>& pInfo) { return pInfo.isNull(); }),
                  m_Infos.end());
    emit appearancesChanged(this);
    requestRefresh();
}

// Returns raw pointers for immediate use; they are not guarded, so the list must not be kept
// beyond the current call.
TAppearanceInstanceRendererBase::TInfoList TAppearanceInstanceRenderer::getAppearanceInstanceInfos() const
{
    TInfoList infos;
    infos.reserve(m_Infos.size());
    for (const auto& pInfo : m_Infos) {
        if (pInfo)
            infos.push_back(pInfo.data());
    }
    return infos;
}

// Has a visible effect only while centring is off, as the layout otherwise computes the position
// itself.
void TAppearanceInstanceRenderer::setCameraPosition(const QPoint& position)
{
    if (position == m_CameraPosition)
        return;
    m_CameraPosition = position;
    requestLayout();
    emit rendererChanged();
}

void TAppearanceInstanceRenderer::setCenter(bool center)
{
    if (center == m_Center)
        return;
    m_Center = center;
    requestLayout();
    emit rendererChanged();
}

void TAppearanceInstanceRenderer::setShrinkToFit(bool shrinkToFit)
{
    if (shrinkToFit == m_ShrinkToFit)
        return;
    m_ShrinkToFit = shrinkToFit;
    requestLayout();
    emit rendererChanged();
}

// Turns the current instances into commands, reusing those of the last layout by their place in
// the list. Without any description the picture is cleared and running effects are not drawn
// either.
void TAppearanceInstanceRenderer::layoutDrawCommands()
{
    const TInfoList infos = getAppearanceInstanceInfos();
    if (infos.empty() || !storage() || !m_pCamera) {
        m_Commands.clear();
        clearTree();
        update();
        return;
    }
    std::vector<TAppearanceInstanceDrawInfo> drawInfos;
    for (TAppearanceInstanceInfoQmlType* pInfo : infos) {
        // A description whose type was unknown has no instance and is left out without affecting
        // the others.
        const std::shared_ptr<TAppearanceInstance> pInstance = storage()->instance(pInfo->rendererInstanceID());
        if (!pInstance)
            continue;
        // Only outfits use the rest of the pixel position as well; an object is drawn on its
        // field.
        const TWorldMapCoordinate field = fieldOfPosition(pInfo->position());
        const auto* pOutfit = dynamic_cast<const appearances::TOutfitAppearanceInstance*>(pInstance.get());
        if (pOutfit && pInfo->getInstanceKind() == 1) {
            // Outfits get their draw info here because the description decides two parts of it:
            // the sprite for walking or standing, and the offset within the field. Position (70,
            // 40) gives field (2, 1) with offset (6, 8).
            const auto& outfitInfo = static_cast<const TOutfitAppearanceInstanceQmlType&>(*pInfo);
            drawInfos.emplace_back(
                &pOutfit->appearanceType(), outfitSpriteInfo(*pOutfit, animated(), outfitInfo.moving()), field,
                pOutfit->shiftExtent(),
                TWorldMapSubfieldExtent(pInfo->position().x() % fieldSize, pInfo->position().y() % fieldSize, 0), 2, 1);
        } else if (const auto* pWorldMap = pInstance->asWorldMapInstance()) {
            pWorldMap->appendDrawInfos(field, drawInfos);
        }
    }
    // Effects have no description and are found by walking the storage. Coming last, they take the
    // end of the command list.
    for (const auto& pInstance : storage()->instances()) {
        if (const auto* pEffect = dynamic_cast<const appearances::TEffectInstance*>(pInstance.get())) {
            const worldmap::TWorldMapSubfieldCoordinate position = pEffect->subfieldPosition();
            pEffect->appendDrawInfos(
                TWorldMapCoordinate(position.getX() / fieldSize, position.getY() / fieldSize, position.getZ()),
                drawInfos);
        }
    }

    QRect boundingRect;
    std::int32_t index = 0;
    bool changed = false;
    for (const TAppearanceInstanceDrawInfo& drawInfo : drawInfos) {
        if (placeSpriteCommand(drawInfo, index, boundingRect, m_Commands))
            changed = true;
        // Draw infos without a sprite take no place, just as placeSpriteCommand() adds nothing for
        // them; otherwise the index would run ahead of the list.
        if (drawInfo.m_pSpriteInfo)
            ++index;
    }
    // Drops what is left of a longer former layout: with five commands before and three now, the
    // last two go. Nothing else reports this as a change, hence the flag.
    if (m_Commands.size() > static_cast<std::size_t>(index)) {
        m_Commands.erase(m_Commands.begin() + static_cast<std::ptrdiff_t>(index), m_Commands.end());
        changed = true;
    }

    float scale = scaleFactor();
    // Shrinks but never enlarges, because the wanted scale is one of the candidates. Scale 2 with
    // a 64x64 item and a 64x48 rectangle gives min(2, 1, 1.33) = 1. An empty rectangle is excluded
    // to avoid a division by zero.
    if (m_ShrinkToFit && boundingRect.width() > 0 && boundingRect.height() > 0)
        scale = std::min({scale, static_cast<float>(width()) / static_cast<float>(boundingRect.width()),
                          static_cast<float>(height()) / static_cast<float>(boundingRect.height())});
    const QPoint position = m_Center ? centeredPosition(boundingRect, scale) : m_CameraPosition;
    finishLayout(*m_pCamera, position, scale, m_Commands, changed, boundingRect);
}

// Reads a race's native outfit into a new description, which becomes a child of this renderer. It
// is not added to the list, so it is drawn only after it has been appended. Null comes back
// without a storage or when no outfit can be made for the race.
TAppearanceInstanceInfoQmlType* TAppearanceInstanceRenderer::createAppearanceInstanceByRaceID(int RaceID)
{
    if (!storage())
        return nullptr;
    const auto pNative =
        staticdata::createOutfitInstanceForRaceID(static_cast<std::uint16_t>(RaceID), *storage()->factory());
    if (!pNative)
        return nullptr;
    const std::shared_ptr<TAppearanceInstance> pInstance = pNative;
    TAppearanceInstanceInfoQmlType* pResult = nullptr;
    // Some races look like an object; they get an object description so that the refresh builds
    // them as one.
    if (std::dynamic_pointer_cast<appearances::TObjectOutfitAppearanceInstance>(pInstance)) {
        pResult = new TObjectAppearanceInstanceInfoQmlType(this);
    } else {
        auto* pOutfit = new TOutfitAppearanceInstanceQmlType(this);
        // An outfit that is not customizable keeps the default indices of 0 and no add-ons.
        if (const auto* pCustomizable =
                dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pInstance.get())) {
            const appearances::TOutfitConfiguration configuration = pCustomizable->outfitConfiguration();
            pOutfit->storeColorIndices(configuration.m_Head, configuration.m_Torso, configuration.m_Legs,
                                       configuration.m_Detail);
            pOutfit->setFirstAddOn(configuration.m_FirstAddon);
            pOutfit->setSecondAddOn(configuration.m_SecondAddon);
            // Needed because storeColorIndices() is silent and the add-on setters emit nothing
            // when the flag stays false.
            emit pOutfit->outfitConfigurationChanged();
        }
        pResult = pOutfit;
    }
    pResult->setTypeID(TAppearanceInstanceInfoQmlType::getQmlTypeID(pInstance));
    return pResult;
}

// The ID is cut to 16 bits, as in createAppearanceInstanceByRaceID().
QString TAppearanceInstanceRenderer::getRaceName(int RaceID) const
{
    return staticdata::getMonsterName(static_cast<std::uint16_t>(RaceID));
}

// Owns its single description, so the renderer always has exactly one and needs neither a list nor
// guards.
TSingleObjectAppearanceInstanceRenderer::TSingleObjectAppearanceInstanceRenderer(QQuickItem* pParent)
    : TAppearanceInstanceRendererBase(pParent)
    , m_pInfo(std::make_unique<TObjectAppearanceInstanceInfoQmlType>())
{
    // The description belongs to the unique_ptr; without this the QML engine could take it for its
    // own and delete it as well.
    QQmlEngine::setObjectOwnership(m_pInfo.get(), QQmlEngine::CppOwnership);
    m_InfoConnections.add(connect(m_pInfo.get(), &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
                                  &TSingleObjectAppearanceInstanceRenderer::requestRefresh));
    m_InfoConnections.add(connect(m_pInfo.get(), &TAppearanceInstanceInfoQmlType::typeIDChanged, this,
                                  &TSingleObjectAppearanceInstanceRenderer::propertyChanged));
    // One signal covers all changes of the description: it starts the refresh and is passed on to
    // QML as a change of this renderer's properties.
    m_InfoConnections.add(
        connect(m_pInfo.get(), &TAppearanceInstanceInfoQmlType::appearanceInstancePropertyChanged, this, [this] {
            requestRefresh();
            emit propertyChanged();
        }));
    requestRefresh();
    emit propertyChanged();
}

// The description is a member and is destroyed right after this body; none of its signals should
// arrive then.
TSingleObjectAppearanceInstanceRenderer::~TSingleObjectAppearanceInstanceRenderer()
{
    m_InfoConnections.disconnectAll();
}

void TSingleObjectAppearanceInstanceRenderer::componentComplete()
{
    m_pCamera = std::make_unique<renderer::TWorldMapCamera>();
    TAppearanceInstanceRendererBase::componentComplete();
}

TAppearanceInstanceRendererBase::TInfoList TSingleObjectAppearanceInstanceRenderer::getAppearanceInstanceInfos() const
{
    return {m_pInfo.get()};
}

// Draws the first sprite of the one instance, at the origin, then chooses scale and position:
// reduced if it does not fit, otherwise centred unless it is a plain field sprite.
void TSingleObjectAppearanceInstanceRenderer::layoutDrawCommands()
{
    // Without a tree of its own to show, an old picture must not remain; updatePolish() calls
    // update() afterwards.
    const auto clear = [this] {
        m_Commands.clear();
        clearTree();
    };
    if (!storage() || !m_pCamera)
        return clear();
    const std::shared_ptr<TAppearanceInstance> pShared = storage()->instance(m_pInfo->rendererInstanceID());
    // The instance's own answer: a cast to the map's instance class walks the
    // hierarchy on every polish.
    const appearances::TWorldMapAppearanceInstance* pInstance = pShared ? pShared->asWorldMapInstance() : nullptr;
    if (!pInstance)
        return clear();
    // The vector is a member that is emptied and refilled, so its memory is reused from one layout
    // to the next.
    m_DrawInfos.clear();
    pInstance->appendDrawInfos(fieldOfPosition(m_pInfo->position()), m_DrawInfos);
    if (m_DrawInfos.empty())
        return clear();
    TAppearanceInstanceDrawInfo& first = m_DrawInfos.front();
    // The offset of the first extent would shift the sprite within the item, so it is set to zero
    // before placing.
    first.m_FirstExtent = TWorldMapSubfieldExtent(0, 0, 0);
    QRect boundingRect;
    bool changed = placeSpriteCommand(first, 0, boundingRect, m_Commands);
    // Has to be read before the clear below, which ends the life of the entry that first refers
    // to.
    const std::size_t placed = first.m_pSpriteInfo ? 1 : 0;
    m_DrawInfos.clear();
    if (m_Commands.size() > placed) {
        m_Commands.erase(m_Commands.begin() + static_cast<std::ptrdiff_t>(placed), m_Commands.end());
        changed = true;
    }

    // A sprite of exactly one field that fits is treated as the whole field from (0, 0), whatever
    // place its draw info gave it, so that such objects line up alike in their items.
    const bool fieldSprite = m_pInfo->spriteSize() == QSize(fieldSize, fieldSize);
    const bool fits = width() >= boundingRect.width() && height() >= boundingRect.height();
    if (fieldSprite && fits)
        boundingRect = QRect(0, 0, fieldSize, fieldSize);

    const float factor = scaleFactor();
    float scale = factor;
    bool reduced = false;
    // The wanted scale is kept if the scaled picture fits. A 32x32 picture at factor 2 in a 32x32
    // item does not, as 32 < 64, and gets min(2, 1, 1) = 1. An empty rectangle does not pass this
    // test, so the divisions are not reached with 0.
    if (width() < boundingRect.width() * factor || height() < boundingRect.height() * factor) {
        scale = std::min({factor, static_cast<float>(width()) / static_cast<float>(boundingRect.width()),
                          static_cast<float>(height()) / static_cast<float>(boundingRect.height())});
        reduced = scale < factor;
    }
    // A reduced picture is centred because it usually leaves room in one direction. With a 64x64
    // rectangle at (-32, -32) in a 100x100 item at scale 1 the view starts at -32 - (100 - 64) / 2
    // = -50. A field sprite at full scale keeps its corner in the item's corner.
    const bool centred = reduced || (!fieldSprite && fits);
    const QPoint position = centred ? centeredPosition(boundingRect, scale) : QPoint(0, 0);
    finishLayout(*m_pCamera, position, scale, m_Commands, changed, boundingRect);
}

} // namespace orvan::qmlcomponents
