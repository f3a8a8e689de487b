// A settings backup packs every settings file at the best compression and a
// restore unpacks and checks them all: most of the time should be zlib's.
// Compare export plus import with compress2 at level 9 plus uncompress of
// the same bytes, and measure the file reads and writes alone. What durability
// costs is in the reference of the last benchmark: every file read, deflated
// at level 9 as a ZIP entry is, the archive written through QSaveFile, read
// back, inflated and every file written through QSaveFile again (goal: export
// plus import at most 1.5 times as long).
#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "configbackup/configbackup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstring>

namespace {

using namespace orvan::config;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the benchmark's settings");
}

// A JSON object of roughly the given size, varied like real settings.
QByteArray partDocument(int index, int bytes)
{
    QJsonArray entries;
    for (int entry = 0; entry * 60 < bytes; ++entry)
        entries.append(
            QJsonObject{{QStringLiteral("id"), index * 1000 + entry},
                        {QStringLiteral("name"), QStringLiteral("entry %1 of part %2").arg(entry).arg(index)},
                        {QStringLiteral("visible"), entry % 3 == 0}});
    return QJsonDocument(QJsonObject{{QStringLiteral("entries"), entries}}).toJson();
}

// "conf/clientoptions.json" with 20 hotkey sets and ten characters' fifteen
// part files: about 1 MiB.
class TSettingsFolder
{
public:
    TSettingsFolder()
    {
        TClientOptions options;
        THotkeyOptions hotkeys;
        for (int set = 0; set < 20; ++set) {
            const QString name = QStringLiteral("Set %1").arg(set);
            hotkeys.setBindings(name, defaultHotkeyBindings(QStringLiteral("Knight")));
        }
        hotkeys.currentHotkeySetName = QStringLiteral("Set 0");
        options.setHotkeyOptions(hotkeys);
        writeFile(m_Folder.filePath(QStringLiteral("conf/clientoptions.json")), options.writeToJson().toJson());
        const char* parts[] = {"itemprices",
                               "itemtracking",
                               "questtracking",
                               "gainandwaste",
                               "impactanalyser",
                               "damageinputanalyser",
                               "xpanalyser",
                               "huntingsessionanalyser",
                               "lootBlackWhitelist",
                               "sidebars",
                               "actionbars",
                               "statusBarData",
                               "cyclopediaMapConfiguration",
                               "outfitdialog",
                               "wheelOfDestiny"};
        for (int character = 1; character <= 10; ++character) {
            int index = 0;
            for (const char* part : parts)
                writeFile(
                    m_Folder.filePath(
                        QStringLiteral("characterdata/%1/%2.json").arg(268435456 + character).arg(QLatin1String(part))),
                    partDocument(character * 100 + index++, 3000));
        }
        for (const TBackupFile& file : collectSettingsBackupFiles(QDir(m_Folder.path()))) {
            QFile input(file.path);
            input.open(QIODevice::ReadOnly);
            m_AllBytes += input.readAll();
        }
    }

    QDir folder() const { return QDir(m_Folder.path()); }
    const QByteArray& allBytes() const { return m_AllBytes; }

private:
    QTemporaryDir m_Folder;
    QByteArray m_AllBytes;
};

const TSettingsFolder& settings()
{
    static const TSettingsFolder folder;
    return folder;
}

void BM_ExportThenImportSettings(benchmark::State& state)
{
    const TSettingsFolder& source = settings();
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("backup.zip"));
    const QStringList folders{QStringLiteral("conf"), QStringLiteral("characterdata")};
    for (auto _ : state) {
        TConfigBackupWriter::writeBackup(collectSettingsBackupFiles(source.folder()), archive);
        QTemporaryDir target;
        const TConfigBackupReader reader(archive, folders);
        reader.restore(QDir(target.path()), QDir(target.path()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * source.allBytes().size());
    state.counters["settings_bytes"] = source.allBytes().size();
    state.counters["archive_bytes"] = static_cast<double>(QFileInfo(archive).size());
}
BENCHMARK(BM_ExportThenImportSettings)->Unit(benchmark::kMillisecond);

void BM_ZlibCompressThenUncompressSameBytes(benchmark::State& state)
{
    const QByteArray& bytes = settings().allBytes();
    QByteArray packed(static_cast<int>(compressBound(static_cast<uLong>(bytes.size()))), '\0');
    QByteArray unpacked(bytes.size(), '\0');
    for (auto _ : state) {
        uLongf packedSize = static_cast<uLongf>(packed.size());
        compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uLong>(bytes.size()), 9);
        uLongf unpackedSize = static_cast<uLongf>(unpacked.size());
        uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &unpackedSize,
                   reinterpret_cast<const Bytef*>(packed.constData()), packedSize);
        benchmark::DoNotOptimize(unpacked.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ZlibCompressThenUncompressSameBytes)->Unit(benchmark::kMillisecond);

// The reads and writes alone: every settings file read and written again
// into a fresh folder, as export and import do.
void BM_SettingsFileInputAndOutput(benchmark::State& state)
{
    const TSettingsFolder& source = settings();
    const std::vector<TBackupFile> files = collectSettingsBackupFiles(source.folder());
    for (auto _ : state) {
        QTemporaryDir target;
        for (const TBackupFile& file : files) {
            QFile input(file.path);
            input.open(QIODevice::ReadOnly);
            writeFile(QDir(target.path()).filePath(file.entryName), input.readAll());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * source.allBytes().size());
}
BENCHMARK(BM_SettingsFileInputAndOutput)->Unit(benchmark::kMillisecond);

void saveFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot save the benchmark's settings");
}

// The same work without what the backup adds to it (entry names and dates,
// checks of every entry before anything is written): each file deflated on
// its own at level 9 into one archive saved with QSaveFile, then the archive
// read, every entry inflated and saved with QSaveFile into a fresh folder.
void BM_DurableWritesAndDeflateSameBytes(benchmark::State& state)
{
    const TSettingsFolder& source = settings();
    const std::vector<TBackupFile> files = collectSettingsBackupFiles(source.folder());
    QTemporaryDir work;
    const QString archivePath = work.filePath(QStringLiteral("backup.bin"));
    for (auto _ : state) {
        QByteArray archive;
        for (const TBackupFile& file : files) {
            QFile input(file.path);
            input.open(QIODevice::ReadOnly);
            const QByteArray bytes = input.readAll();
            QByteArray packed(static_cast<int>(compressBound(static_cast<uLong>(bytes.size()))), '\0');
            uLongf packedSize = static_cast<uLongf>(packed.size());
            compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                      reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uLong>(bytes.size()), 9);
            const quint32 sizes[2] = {static_cast<quint32>(bytes.size()), static_cast<quint32>(packedSize)};
            archive.append(reinterpret_cast<const char*>(sizes), sizeof(sizes));
            archive.append(packed.constData(), static_cast<int>(packedSize));
        }
        saveFile(archivePath, archive);

        QTemporaryDir target;
        QFile input(archivePath);
        input.open(QIODevice::ReadOnly);
        const QByteArray stored = input.readAll();
        int position = 0;
        for (const TBackupFile& file : files) {
            quint32 sizes[2];
            std::memcpy(sizes, stored.constData() + position, sizeof(sizes));
            position += static_cast<int>(sizeof(sizes));
            QByteArray unpacked(static_cast<int>(sizes[0]), '\0');
            uLongf unpackedSize = sizes[0];
            uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &unpackedSize,
                       reinterpret_cast<const Bytef*>(stored.constData() + position), sizes[1]);
            position += static_cast<int>(sizes[1]);
            saveFile(QDir(target.path()).filePath(file.entryName), unpacked);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * source.allBytes().size());
}
BENCHMARK(BM_DurableWritesAndDeflateSameBytes)->Unit(benchmark::kMillisecond);

} // namespace
