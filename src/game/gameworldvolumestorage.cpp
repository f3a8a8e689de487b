/*
 * Keeps a miniature map world for one house area and renders it apart from any other map. The
 * constructor wires a viewport and storages into a render-volume provider, and these into the
 * render provider. A fill replaces the stored volume, decodes the run-length field list into map
 * fields and fits the viewport to the area. refreshView then turns the camera's current state into
 * a render volume and has the frame rebuilt. Filling does not touch the camera, so whoever holds
 * it through getCameraViewport sets its size, scale, centre and layers before refreshing.
 */
#include "game/gameworldvolumestorage.h"

#include "animation/animationinfo.h"
#include "animation/creaturemovementspeedcalculator.h"
#include "creatures/appearanceinstancefactory.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "game/gamelogging.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmapcameraviewport.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/clock/clockservice.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <QString>

#include <stdexcept>

namespace orvan::game {

namespace pp = orvan::protobuf::protocol;
using worldmap::subfieldsPerField;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

namespace {

// The preview's viewport spans 100 × 100 fields until the first house.
constexpr quint32 initialViewSize = 100 * subfieldsPerField;

} // namespace

TGameWorldVolumeStorage::TGameWorldVolumeStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                                                 std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                                 std::shared_ptr<config::TClientOptions> pOptions,
                                                 std::shared_ptr<::shared::IClockService> pClock)
    : m_pAppearances(std::move(pAppearances))
    , m_pFactory(std::move(pFactory))
    , m_pOptions(std::move(pOptions))
    , m_pClock(std::move(pClock))
    , m_pViewport(std::make_shared<worldmap::TWorldMapViewport>())
    , m_pCamera(std::make_shared<renderer::TWorldMapCameraViewport>())
{
    m_pViewport->setHorizontalMargins(1, 2);
    m_pViewport->setVerticalMargins(1, 2);
    m_pViewport->setViewSizeInPixels(initialViewSize, initialViewSize);
    m_pWorldMapStorage = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), m_pClock);
    m_pWorldMapStorage->setHorizontalMargins(0, 0);
    m_pWorldMapStorage->setVerticalMargins(0, 0);
    m_pRenderVolumeProvider = std::make_shared<renderer::TRenderVolumeProvider>(m_pViewport, m_pWorldMapStorage);
    m_pEffectStorage = std::make_shared<effects::TEffectStorage>(0U);
    m_pAmbientLightStorage = std::make_shared<worldmap::TAmbientLightStorage>(0);
    m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>();
    // Comes last because it takes the five objects made above. The factory may be null: the
    // provider then gets a null tracker, and a fill creates no objects.
    m_pRenderProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(
        m_pRenderVolumeProvider, m_pWorldMapStorage, m_pCreatureStorage, m_pAmbientLightStorage, m_pEffectStorage,
        m_pOptions, m_pFactory ? m_pFactory->tracker() : nullptr);
}

TGameWorldVolumeStorage::~TGameWorldVolumeStorage() = default;

std::shared_ptr<worldmap::TWorldMapRenderProvider> TGameWorldVolumeStorage::getWorldMapRenderProvider() const
{
    return m_pRenderProvider;
}

std::shared_ptr<renderer::TWorldMapCameraViewport> TGameWorldVolumeStorage::getCameraViewport() const
{
    return m_pCamera;
}

void TGameWorldVolumeStorage::fillFromHouseArea(const TWorldMapCuboid& area, const pp::MapFields& fields)
{
    // Runs before the validity check, so an invalid area still takes the previous house's volume
    // away. In that case the call returns without looking at the fields and without the count
    // check at the end.
    m_pWorldMapStorage->setStoredVolume(TWorldMapCuboid());
    if (!area.isValid())
        return;
    const TWorldMapCoordinate& origin = area.highestTopLeftCoordinate;
    const TWorldMapCoordinate& end = area.lowestBottomRightCoordinate;
    const qint32 floors = end.getZ() - origin.getZ();
    const qint32 w = area.extent.getX();
    const qint32 h = area.extent.getY();
    const qint32 d = area.extent.getZ();
    // Room for the perspective shift of the deeper floors.
    const TWorldMapCoordinate grownOrigin(origin.getX() - floors, origin.getY() - floors, origin.getZ());
    // The margin is one field per floor of difference on each side. With floors = 3, a house of 10
    // × 8 fields gets an origin moved by 3 to the left and up and an extent of 16 × 14.
    const TWorldMapExtent grownExtent(w + 2 * floors, h + 2 * floors, floors);
    m_pWorldMapStorage->setStoredVolume(TWorldMapCuboid(grownOrigin, grownExtent));
    m_pViewport->setViewSizeInPixels(static_cast<quint32>(grownExtent.getX() * subfieldsPerField),
                                     static_cast<quint32>(grownExtent.getY() * subfieldsPerField));
    m_pViewport->setCenterCoordinate(grownOrigin);

    // Casting the first factor makes the whole product 64 bits wide, the same width as index,
    // which it is compared with.
    const qint64 expected = static_cast<qint64>(w) * h * d;
    // 64 bits: skip counts of up to 2^32 - 1 cannot wrap.
    qint64 index = 0;
    // Read once, so that the objects of one fill share the same time stamp; it is 0 without a
    // clock.
    const appearances::TAnimationInfo animation{m_pClock ? m_pClock->getMilliseconds() : 0};
    for (const pp::MapField& entry : fields.fields()) {
        // Entries beyond the area are not placed but still counted, so the error below can name
        // the full count the data describes.
        if (index < expected) {
            // Undoes the running order. For w = 2, h = 3, d = 2, index 7 gives y = 7 % 3 = 1, x =
            // (7 / 3) % 2 = 0 and floor (7 / 6) % 2 = 1. Dividing by w where h belongs would go
            // unnoticed in square houses only.
            const TWorldMapCoordinate coordinate(
                origin.getX() + static_cast<qint32>((index / h) % w), origin.getY() + static_cast<qint32>(index % h),
                origin.getZ() + static_cast<qint32>((index / (static_cast<qint64>(h) * w)) % d));
            if (const worldmap::TWorldMapFieldPointer pField = m_pWorldMapStorage->getOrCreateField(coordinate)) {
                worldmap::TAppearanceInstances instances;
                instances.reserve(static_cast<std::size_t>(entry.appearances_size()));
                for (const pp::AppearanceInstance& appearance : entry.appearances()) {
                    if (appearance.HasExtension(pp::creature_data) || !m_pFactory)
                        continue;
                    // The factory can return null for an appearance; it is dropped here so that
                    // the field's list holds created instances only.
                    if (auto pInstance = m_pFactory->createObjectFromMessage(appearance, coordinate, animation))
                        instances.push_back(std::move(pInstance));
                }
                // Also runs with an empty list, so a field that has an entry but no usable
                // appearance is set to hold nothing.
                pField->setAppearanceInstances(instances);
            }
        }
        // An entry stands for its own field plus the skipped ones after it: at index 10 a skip
        // count of 4 leads to index 15. Skipped positions get no field from this loop.
        index += static_cast<qint64>(entry.skip_count()) + 1;
    }
    // The last entry's skip count has to reach the end exactly. In an area of 12 fields, a last
    // entry at index 9 needs a skip count of 2. An empty list for a valid area with fields in it
    // fails here too.
    if (index != expected)
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(index)
                .arg(expected)
                .toStdString());
}

void TGameWorldVolumeStorage::fillFromHouseArea(const TWorldMapCuboid& area, const QByteArray& packedFields)
{
    pp::MapFields fields;
    if (!fields.ParseFromArray(packedFields.constData(), packedFields.size())) {
        const TWorldMapCoordinate& origin = area.highestTopLeftCoordinate;
        qCWarning(lcHousePreview).noquote()
            << QStringLiteral("The packed fields of the house area at %1,%2,%3 do not decode; the preview shows what "
                              "decoded")
                   .arg(origin.getX())
                   .arg(origin.getY())
                   .arg(origin.getZ());
    }
    // Also reached after a failed decode. A message cut short usually covers too few fields, so
    // for a valid area the warning can be followed by the exception of the overload above.
    fillFromHouseArea(area, fields);
}

void TGameWorldVolumeStorage::refreshView()
{
    // A copy of the shown camera, so that the extra columns and rows widen only the volume to be
    // rendered and the camera handed out to others keeps its own view.
    renderer::TWorldMapCameraViewport camera;
    const QSize size = m_pCamera->size();
    camera.setSize(size.width(), size.height());
    camera.setScaleFactor(m_pCamera->scaleFactor());
    camera.setLayers(m_pCamera->center().getZ(), m_pCamera->bottomLayer());
    camera.setAdditionalColumnsAndRows(1, 2, 1, 2);
    camera.setCenter(m_pCamera->center());
    // Has to precede updateFrame, which would otherwise work with the volume of the previous
    // refresh.
    m_pRenderVolumeProvider->setRenderVolume(camera.visibleVolume());
    m_pRenderProvider->updateFrame();
}

} // namespace orvan::game
