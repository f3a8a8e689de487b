/*
 * Shows a QML item with name, bars and icons above each creature that the render provider reports.
 * On every update the overlay controller collects the records, finds or creates one controller per
 * creature id, passes it the projected field rectangle, the record and the camera scale, and drops
 * the controllers whose creature has no record. A controller waits for its asynchronously created
 * item, then forwards the record to a render info object, which the item reads and which signals
 * just what changed. A session must be set first; without one the update removes all HUDs.
 */
#include "worldmapoverlays/creaturehuditems.h"

#include "creatures/creatureothericon.h"
#include "game/gamesession.h"
#include "qmlservices/colorhelperqmlservice.h"
#include "qmlservices/imageproviders.h"
#include "renderer/worldmapcamera.h"
#include "worldmapoverlays/incubateditem.h"
#include "worldmapoverlays/worldmapoverlayslogging.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orvan::worldmap {

namespace {

const QUrl creatureHUDUrl(QStringLiteral("qrc:/qmlcomponents/CreatureHUD.qml"));

// These five values share the signal showArcsChanged(), so a value missing from this comparison
// would change without being announced.
bool arcsDiffer(const TCreatureHUDRecord& a, const TCreatureHUDRecord& b)
{
    return a.m_ShowArcs != b.m_ShowArcs || a.m_ArcOpacity != b.m_ArcOpacity || a.m_ArcDistance != b.m_ArcDistance ||
           a.m_ArcHeight != b.m_ArcHeight || a.m_ArcWidth != b.m_ArcWidth;
}

} // namespace

TCreatureOtherIconModel::TCreatureOtherIconModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

QVariant TCreatureOtherIconModel::getItemData(const TCreatureOtherIconItem& item, int role) const
{
    // A role outside these three yields an invalid QVariant.
    switch (role) {
    case ImageRole:
        return item.m_Image;
    case ValueRole:
        return static_cast<int>(item.m_Value);
    case ShowValueRole:
        return item.m_ShowValue;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TCreatureOtherIconModel::roleNames() const
{
    // These strings are the names under which QML delegates reach the roles, so renaming one means
    // changing the QML as well.
    return {{ImageRole, "image"}, {ValueRole, "value"}, {ShowValueRole, "showValue"}};
}

// Sorting by image makes the list independent of the order in which different icons arrive. Icons
// with the same image keep their order, because the sort is stable.
void TCreatureOtherIconModel::setItems(const TItems& items)
{
    TItems sorted = items;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const TCreatureOtherIconItem& a, const TCreatureOtherIconItem& b) { return a.m_Image < b.m_Image; });
    TPartialUpdateVectorAbstractListModel::setItems(sorted);
}

TCreatureHUDQmlRenderInfo::TCreatureHUDQmlRenderInfo(QObject* pParent)
    : QObject(pParent)
    , m_pIconModel(new TCreatureOtherIconModel(this))
{
}

TCreatureHUDQmlRenderInfo::~TCreatureHUDQmlRenderInfo() = default;

void TCreatureHUDQmlRenderInfo::setRecord(const TCreatureHUDRecord& record)
{
    // Compared before the copy, which then reuses the icons' storage: the
    // HUDs are set every frame.
    const TCreatureHUDRecord& old = m_Record;
    const TCreatureHUDRecord& n = record;
    const bool name = n.m_Name != old.m_Name;
    const bool health = n.m_Health != old.m_Health;
    const bool mana = n.m_Mana != old.m_Mana;
    const bool manaShield = n.m_ManaShield != old.m_ManaShield;
    // The colour also depends on whether the health bar is shown; that case is announced further
    // down together with the bar.
    const bool healthColor =
        n.m_Health != old.m_Health || n.m_Dimmed != old.m_Dimmed || n.m_Brightness != old.m_Brightness;
    const bool showName = n.m_ShowName != old.m_ShowName;
    const bool showHealthBar = n.m_ShowHealthBar != old.m_ShowHealthBar;
    const bool showManaBar = n.m_ShowManaBar != old.m_ShowManaBar;
    const bool showManaShieldBar = n.m_ShowManaShieldBar != old.m_ShowManaShieldBar;
    const bool showBars = n.m_ShowBars != old.m_ShowBars;
    const bool arcs = arcsDiffer(n, old);
    const bool scale = n.m_Scale != old.m_Scale;
    const bool marks = !marksEqual(n, old);
    // The old reference points at m_Record, so every comparison has to be finished before this
    // copy. The signals follow it, so that a handler calling a getter reads the new values.
    if (&record != &m_Record)
        m_Record = record;
    if (name)
        emit nameChanged();
    if (health)
        emit healthPercentChanged();
    if (mana)
        emit manaPercentChanged();
    if (manaShield)
        emit manaShieldPercentChanged();
    if (healthColor)
        emit healthColorChanged();
    if (showName)
        emit showCreatureNameChanged();
    // A hidden bar makes healthColor() use full health, so switching the bar changes the colour
    // even when the health stays the same. If the health changed too, its signals are emitted
    // twice, which costs only a second evaluation.
    if (showHealthBar) {
        emit healthPercentChanged();
        emit healthColorChanged();
        emit showHealthBarChanged();
    }
    if (showManaBar) {
        emit manaPercentChanged();
        emit showManaBarChanged();
    }
    if (showManaShieldBar)
        emit showManaShieldBarChanged();
    if (showBars)
        emit showBarsChanged();
    if (arcs)
        emit showArcsChanged();
    if (scale)
        emit scaleFactorChanged();
    // The model is rebuilt before the signals, so handlers find the icons already in place.
    if (marks) {
        rebuildIconModel();
        emit horizontalCreatureIconsChanged();
        emit verticalCreatureIconsChanged();
        emit fiendishMonsterChanged();
    }
}

void TCreatureHUDQmlRenderInfo::rebuildIconModel()
{
    TCreatureOtherIconModel::TItems items;
    for (const creatures::TCreatureOtherIcon& icon : m_Record.m_Icons) {
        if (!shared::hasOtherIcon(icon))
            continue;
        // Player icons show their value even when it is 0; other icons show it only when it is not
        // 0.
        const bool showValue = shared::isOtherPlayerIcon(icon) || icon.m_Value != 0;
        items.push_back({iconImageUrl(icon), icon.m_Value, showValue});
    }
    m_pIconModel->setItems(items);
}

QString TCreatureHUDQmlRenderInfo::name() const
{
    return m_Record.m_Name;
}

double TCreatureHUDQmlRenderInfo::healthPercent() const
{
    // The record holds hundredths while the property is a fraction: 75 becomes 0.75.
    return m_Record.m_Health / 100.0;
}

double TCreatureHUDQmlRenderInfo::manaPercent() const
{
    return m_Record.m_Mana / 100.0;
}

double TCreatureHUDQmlRenderInfo::manaShieldPercent() const
{
    return m_Record.m_ManaShield / 100.0;
}

// A dimmed creature is grey whatever its health. Otherwise the colour follows the health, taken as
// full when the bar is hidden. Brightness then scales each channel, 255 leaving it unchanged: the
// grey 192 at brightness 128 gives 192 * 128 / 255 = 96. The result is always opaque.
QColor TCreatureHUDQmlRenderInfo::healthColor() const
{
    QColor base(192, 192, 192);
    if (!m_Record.m_Dimmed) {
        const float health = m_Record.m_ShowHealthBar ? static_cast<float>(m_Record.m_Health) / 100.0f : 1.0f;
        base = qmlcomponents::TColorHelperQmlService::createColorForHealthPercent(health);
    }
    const int brightness = m_Record.m_Brightness;
    return QColor(base.red() * brightness / 255, base.green() * brightness / 255, base.blue() * brightness / 255, 255);
}

bool TCreatureHUDQmlRenderInfo::showCreatureName() const
{
    return m_Record.m_ShowName;
}

bool TCreatureHUDQmlRenderInfo::showHealthBar() const
{
    return m_Record.m_ShowHealthBar;
}

bool TCreatureHUDQmlRenderInfo::showManaBar() const
{
    return m_Record.m_ShowManaBar;
}

bool TCreatureHUDQmlRenderInfo::showManaShieldBar() const
{
    return m_Record.m_ShowManaShieldBar;
}

bool TCreatureHUDQmlRenderInfo::showBars() const
{
    return m_Record.m_ShowBars;
}

bool TCreatureHUDQmlRenderInfo::showArcs() const
{
    return m_Record.m_ShowArcs;
}

double TCreatureHUDQmlRenderInfo::arcDistance() const
{
    return m_Record.m_ArcDistance;
}

double TCreatureHUDQmlRenderInfo::arcOpacity() const
{
    return m_Record.m_ArcOpacity;
}

uint TCreatureHUDQmlRenderInfo::arcWidth() const
{
    return m_Record.m_ArcWidth;
}

double TCreatureHUDQmlRenderInfo::arcHeight() const
{
    return m_Record.m_ArcHeight;
}

float TCreatureHUDQmlRenderInfo::scaleFactor() const
{
    return m_Record.m_Scale;
}

QStringList TCreatureHUDQmlRenderInfo::horizontalCreatureIcons() const
{
    // A speech flag replaces all the other horizontal icons. The flags use 0 for none, while this
    // image index starts at 0, so flag 1 asks for image 0.
    if (m_Record.m_SpeechFlag != 0)
        return {shared::imageProviderUrl(QStringLiteral("creaturestateflags-speech"),
                                         static_cast<std::uint8_t>(m_Record.m_SpeechFlag - 1U))};
    QStringList icons;
    if (m_Record.m_PartyFlag != 0)
        icons << shared::creaturePartyFlagImageUrl(m_Record.m_PartyFlag);
    if (m_Record.m_PlayerKillerFlag != 0)
        icons << shared::imagestripImageUrl(QStringLiteral("creaturestateflags-playerkiller"),
                                            m_Record.m_PlayerKillerFlag);
    if (m_Record.m_SummonFlag != 0)
        icons << shared::creatureSummonFlagImageUrl(m_Record.m_SummonFlag);
    return icons;
}

QStringList TCreatureHUDQmlRenderInfo::verticalCreatureIcons() const
{
    if (m_Record.m_GuildFlag == 0)
        return {};
    return {shared::creatureGuildFlagImageUrl(m_Record.m_GuildFlag)};
}

QObject* TCreatureHUDQmlRenderInfo::creatureOtherIcons() const
{
    return m_pIconModel;
}

bool TCreatureHUDQmlRenderInfo::isFiendishMonster() const
{
    // Looks at the record's own icons, not at the filtered and sorted model.
    return std::any_of(m_Record.m_Icons.begin(), m_Record.m_Icons.end(), creatures::isFiendishMonsterIcon);
}

TCreatureHUDController::TCreatureHUDController(std::shared_ptr<QQmlIncubator> pIncubator, QQuickItem* pParentItem)
    : m_pIncubator(std::move(pIncubator))
    , m_pParentItem(pParentItem)
    , m_pRenderInfo(std::make_shared<TCreatureHUDQmlRenderInfo>())
{
    if (m_pIncubator && m_pIncubator->isReady())
        refresh();
}

TCreatureHUDController::~TCreatureHUDController()
{
    // Runs while m_pRenderInfo still exists, since members are destroyed after the destructor's
    // body; the item holds a pointer to that object.
    releaseIncubatedItem(m_pIncubator, m_pItem);
}

// Called on every update and also serves as the poll for the item: until the incubator is ready it
// returns early, and the record stays in m_Record for a later call.
void TCreatureHUDController::refresh()
{
    if (!m_pItem) {
        if (m_pIncubator && m_pIncubator->isReady()) {
            m_pItem = qobject_cast<QQuickItem*>(m_pIncubator->object());
            // Dropping a finished incubator does not delete the object it created; dropping one
            // still at work would abort the creation.
            m_pIncubator.reset();
            if (m_pItem) {
                // The item gets its data source before its parent, so it does not enter the scene
                // without one.
                m_pItem->setProperty("creatureHUDInfo",
                                     QVariant::fromValue(static_cast<QObject*>(m_pRenderInfo.get())));
                m_pItem->setParentItem(m_pParentItem);
            }
        }
        if (!m_pItem)
            return;
    }
    m_pRenderInfo->setRecord(m_Record);
    // m_OnTop remembers what was last written, so the property is set only on a change. 9999 lifts
    // the item above siblings that have z 0.
    if (m_Record.m_OnTop != m_OnTop) {
        m_OnTop = m_Record.m_OnTop;
        m_pItem->setProperty("z", m_OnTop ? 9999 : 0);
    }
    // Both coordinates become whole numbers: x is the middle of the field less 16, rounded to the
    // nearest, and y is rounded down. A field at x 100.3 with width 64 gives floor(100.3 + 32 - 16
    // + 0.5) = 116.
    const QPointF position(std::floor(m_FieldRect.x() + m_FieldRect.width() * 0.5 - 16 + 0.5),
                           std::floor(m_FieldRect.y()));
    if (m_pItem->position() != position)
        m_pItem->setPosition(position);
}

// 64-bit FNV-1a over the four bytes of the id, lowest byte first. Taking the bytes by shifting
// makes the result independent of the machine's byte order.
std::size_t TCreatureIdHash::operator()(std::uint32_t id) const
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (int i = 0; i < 4; ++i) {
        hash ^= (id >> (8 * i)) & 0xFFU;
        hash *= 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

TCreatureHUDOverlayController::TCreatureHUDOverlayController(QQuickItem* pOverlayItem)
    : m_pOverlayItem(pOverlayItem)
    , m_Controllers(8)
{
    m_Controllers.max_load_factor(1.0f);
}

TCreatureHUDOverlayController::~TCreatureHUDOverlayController()
{
    // Releases the items while the other members, such as the component, still exist.
    m_Controllers.clear();
}

void TCreatureHUDOverlayController::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    // Without a session the update finds no provider and clears every HUD. The component is kept
    // and serves the next session.
    if (!pSession) {
        m_pRenderProvider.reset();
        m_pViewport.reset();
        m_pCamera.reset();
        update();
        return;
    }
    m_pRenderProvider = pSession->getCreatureHUDRenderProvider();
    m_pViewport = pSession->getWorldMapViewport();
    m_pCamera = pSession->getWorldMapCamera();
    if (m_pComponent)
        return;
    QQmlEngine* pEngine = m_pOverlayItem ? qmlEngine(m_pOverlayItem) : nullptr;
    if (!pEngine)
        throw std::runtime_error("the creature HUD overlay has no QML engine");
    // The component becomes a member only after the error check, so after an exception
    // m_pComponent stays empty and the next session tries again. Until then the updates show no
    // HUDs.
    auto pComponent = std::make_shared<QQmlComponent>(pEngine, creatureHUDUrl, QQmlComponent::PreferSynchronous);
    if (pComponent->isError())
        throw std::runtime_error(pComponent->errorString().toStdString());
    m_pComponent = std::move(pComponent);
}

void TCreatureHUDOverlayController::refreshCreatureHUDs()
{
    updateHUDs();
}

void TCreatureHUDOverlayController::update()
{
    updateHUDs();
}

void TCreatureHUDOverlayController::updateHUDs()
{
    try {
        if (!m_pRenderProvider || !m_pViewport || !m_pCamera || !m_pComponent) {
            m_Controllers.clear();
            return;
        }
        std::vector<TCreatureHUDRecord>& records = m_Records;
        // m_Records and m_ShownIds are members so that their storage is reused from one update to
        // the next.
        m_pRenderProvider->collectHUDRecords(records);
        m_ShownIds.clear();
        const float scale = m_pCamera->getScaleFactor();
        const double fieldSize = static_cast<double>(scale) * 32.0;
        const QMatrix4x4& view = m_pCamera->getScaledViewMatrix();
        for (const TCreatureHUDRecord& record : records) {
            m_ShownIds.push_back(record.m_CreatureId);
            auto found = m_Controllers.find(record.m_CreatureId);
            if (found == m_Controllers.end()) {
                // The item may become ready only in a later update. The controller shares the
                // incubator, which has to live until then.
                auto pIncubator = std::make_shared<QQmlIncubator>(QQmlIncubator::Asynchronous);
                m_pComponent->create(*pIncubator);
                found = m_Controllers
                            .emplace(record.m_CreatureId,
                                     std::make_shared<TCreatureHUDController>(pIncubator, m_pOverlayItem))
                            .first;
            }
            TCreatureHUDController& controller = *found->second;
            // Each floor shifts the picture by one whole field on both axes, so a creature on
            // floor 2 is drawn two fields further right and down than its coordinates say. The
            // view matrix then maps this to the overlay.
            const QPointF projected(record.m_Position.getX() + subfieldsPerField * record.m_Position.getZ(),
                                    record.m_Position.getY() + subfieldsPerField * record.m_Position.getZ());
            controller.setFieldRect(QRectF(view.map(projected), QSizeF(fieldSize, fieldSize)));
            controller.setRecord(record);
            // The scale comes from the camera, so it is written after the record is handed over
            // and before refresh() compares it with the previous one.
            controller.record().m_Scale = scale;
            controller.refresh();
        }
        // The items of creatures without a record go.
        std::sort(m_ShownIds.begin(), m_ShownIds.end());
        // The binary search relies on the sorting just above. erase() returns the next iterator,
        // so the loop advances in just one of the two branches.
        for (auto it = m_Controllers.begin(); it != m_Controllers.end();)
            it = std::binary_search(m_ShownIds.begin(), m_ShownIds.end(), it->first) ? std::next(it)
                                                                                     : m_Controllers.erase(it);
    } catch (const std::exception& exception) {
        // An exception ends this update early, so controllers without a record may stay until the
        // next successful one.
        qCCritical(lcCreatureHUDOverlay) << "Failed to update the creature HUDs:" << exception.what();
    }
}

} // namespace orvan::worldmap
