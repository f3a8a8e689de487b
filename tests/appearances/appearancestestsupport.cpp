/*
 * Builds the small protobuf appearances and the spritesheet metadata that the tests feed to the
 * code under test, and diverts matching log messages into a global list. The capture's constructor
 * empties the list and installs the handler, which appends under a mutex; lines() copies the list
 * under that mutex, and the destructor puts the earlier handler back. List and saved handler are
 * globals, so only one capture may be alive at a time.
 */
#include "appearancestestsupport.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace orvan::appearances::test {

namespace {

QMutex g_LogMutex;
QStringList g_LogLines;
QtMessageHandler g_PreviousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // 17 is the length of the literal, so this is a prefix match that also accepts subcategories.
    // Other messages, and those without a category, go on to the previous handler.
    if (context.category && std::strncmp(context.category, "orvan.appearances", 17) == 0) {
        // Indexed by QtMsgType, so the order must follow its values: info is 4 and comes after
        // fatal.
        static const char* const names[] = {"debug", "warning", "critical", "fatal", "info"};
        QMutexLocker lock(&g_LogMutex);
        g_LogLines.append(QString::fromLatin1(names[type]) + QStringLiteral(": ") + message);
        return;
    }
    if (g_PreviousHandler)
        g_PreviousHandler(type, context, message);
}

} // namespace

std::shared_ptr<sprites::TSpritesheetsMetadataManager> makeMetadata()
{
    auto pMetadata = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    pMetadata->addSpritesheet({QStringLiteral("sheet-a"), 1000, 1143, 0});
    pMetadata->addSpritesheet({QStringLiteral("sheet-b"), 2000, 2035, 3});
    pMetadata->addSpritesheet({QStringLiteral("sheet-c"), 3000, 3071, 1});
    pMetadata->addSpritesheet({QStringLiteral("sheet-d"), 4000, 4071, 2});
    pMetadata->addSpritesheet({QStringLiteral("sheet-x"), 5000, 5099, 7});
    return pMetadata;
}

pa::FrameGroup* addFrameGroup(pa::Appearance& appearance, pa::FIXED_FRAME_GROUP group, std::uint32_t width,
                              std::uint32_t height, std::uint32_t depth, std::uint32_t layers,
                              const std::vector<std::uint32_t>& spriteIDs)
{
    // The appearance owns the group, so the returned pointer lives only as long as the appearance.
    pa::FrameGroup* pGroup = appearance.add_frame_group();
    pGroup->set_fixed_frame_group(group);
    pa::SpriteInfo* pInfo = pGroup->mutable_sprite_info();
    pInfo->set_pattern_width(width);
    pInfo->set_pattern_height(height);
    pInfo->set_pattern_depth(depth);
    pInfo->set_layers(layers);
    for (const std::uint32_t id : spriteIDs)
        pInfo->add_sprite_id(id);
    return pGroup;
}

pa::Appearance simpleAppearance(std::uint32_t id)
{
    pa::Appearance appearance;
    appearance.set_id(id);
    addFrameGroup(appearance, pa::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, 1, {1000});
    return appearance;
}

TAppearancesLogCapture::TAppearancesLogCapture()
{
    QMutexLocker lock(&g_LogMutex);
    g_LogLines.clear();
    g_PreviousHandler = qInstallMessageHandler(captureMessage);
}

TAppearancesLogCapture::~TAppearancesLogCapture()
{
    qInstallMessageHandler(g_PreviousHandler);
}

QStringList TAppearancesLogCapture::lines() const
{
    QMutexLocker lock(&g_LogMutex);
    return g_LogLines;
}

} // namespace orvan::appearances::test
