// Shared pieces of the sound tests: the null audio driver, the generated
// asset set, hand-made catalogues and an engine over them.
#pragma once

#include "config/clientoptions.h"
#include "protobuf/assets/sounds.pb.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sound/soundconfiguration.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"
#include "sound/soundplayer.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::sound::test {

inline QString assetsDir()
{
    // The build has to define the macro as a string literal, because QStringLiteral works on
    // literals only.
    return QStringLiteral(ORVAN_ASSETS_SMALL_DIR);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a wrong path
// shows up later in the caller's checks.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonObject soundManifest()
{
    return QJsonDocument::fromJson(readFile(assetsDir() + "/assets.json")).object().value("sounds").toObject();
}

inline QByteArray generatedCatalogue()
{
    return ::shared::TLZMACompressedReadOnlyMemoryBlob(readFile(assetsDir() + "/sounds/sounds.dat.lzma")).getData();
}

// The leading :: names the global shared namespace, whatever orvan may declare under that name.
inline std::shared_ptr<::shared::TReadOnlyMemoryBlob> soundFile(const QString& name)
{
    return std::make_shared<::shared::TReadOnlyMemoryBlob>(readFile(assetsDir() + "/sounds/" + name));
}

// A catalogue entry: one sound file.
inline void addSound(protobuf::sound::Sounds& catalogue, quint32 id, const std::string& fileName)
{
    auto* pSound = catalogue.add_sound();
    pSound->set_id(id);
    pSound->set_filename(fileName);
}

inline void addSimpleEffect(protobuf::sound::Sounds& catalogue, quint32 id, quint32 soundId, int type)
{
    auto* pEffect = catalogue.add_numeric_sound_effect();
    pEffect->set_id(id);
    pEffect->set_numeric_sound_type(static_cast<protobuf::sound::ENumericSoundType>(type));
    // Asking for the mutable submessage is what makes this a single-sound effect. Without it the
    // manager would see neither kind.
    pEffect->mutable_simple_sound_effect()->set_sound_id(soundId);
}

inline QByteArray serialized(const protobuf::sound::Sounds& catalogue)
{
    const std::string bytes = catalogue.SerializeAsString();
    // The length is passed because serialized bytes may contain zeros, at which a construction
    // from a C string would stop.
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// The catalogue, manager and pool over the generated set; the files the
// catalogue asks for arrive as the asset loader would hand them over.
struct TEngine
{
    explicit TEngine(std::uint32_t players = 64, const QByteArray& catalogueBytes = generatedCatalogue())
    {
        setSoundEngineInitialized(true);
        pMetadata = std::make_shared<TSoundMetadataManager>(2.0F);
        pManager = std::make_shared<TSoundManager>(pMetadata, nullptr, 60);
        pPool = std::make_shared<TSoundPlayerManager>(players);
        // The connections must stand before readSoundsAsset, which emits both metadata signals
        // while it runs. Otherwise the manager would miss the change and requested would stay
        // empty.
        QObject::connect(pMetadata.get(), &TSoundMetadataManager::metadataChanged, pManager.get(),
                         &TSoundManager::onSoundMetadataChanged);
        QObject::connect(pManager.get(), &TSoundManager::playableSoundsChanged, pPool.get(),
                         &TSoundPlayerManager::onSoundManagerPlayableSoundsChanged);
        // The lambda holds this, so the engine must stay where it was built: a copy would share
        // the manager, while requests still went to the list of the first object.
        QObject::connect(pMetadata.get(), &TSoundMetadataManager::newAssetDataToLoad, pManager.get(),
                         [this](const assets::TAsset& asset, bool) { requested << asset.getFileName(); });
        pMetadata->readSoundsAsset(catalogueBytes);
    }

    // Hands every requested file over and waits until no source is still decoding.
    void deliverAll()
    {
        for (const QString& name : requested)
            pManager->onSoundAssetLoaded(name, soundFile(name));
        waitForDecoding();
    }

    void waitForDecoding()
    {
        // qWaitFor runs the event loop between checks, which lets queued results of decoding jobs
        // come in. It gives up after 20 s.
        const bool decoded = QTest::qWaitFor(
            [this] {
                // Source and playable data are checked separately, since the bytes may have
                // arrived while the buffer is still being made. When the variant holds real data
                // get_if gives null, and a state other than Loading counts as settled, so failed
                // sounds do not block the wait.
                for (const auto id : pMetadata->soundOrder()) {
                    const auto* pEntry = pManager->entry(id);
                    const auto* pState = pEntry ? std::get_if<ESoundDataState>(&pEntry->sourceData) : nullptr;
                    if (pState && *pState == ESoundDataState::Loading)
                        return false;
                    const auto* pPlayable = pEntry ? std::get_if<ESoundDataState>(&pEntry->playableData) : nullptr;
                    if (pPlayable && *pPlayable == ESoundDataState::Loading)
                        return false;
                }
                return true;
            },
            20000);
        // This marks the test as failed but returns, so the caller's own checks still run.
        if (!decoded)
            ADD_FAILURE() << "the sounds were still decoding after 20 s";
    }

    std::shared_ptr<TSoundMetadataManager> pMetadata;
    std::shared_ptr<TSoundManager> pManager;
    std::shared_ptr<TSoundPlayerManager> pPool;
    // Grows in the order of the requests and is not emptied, so deliverAll() hands over everything
    // asked for so far.
    QStringList requested;
};

} // namespace orvan::sound::test
