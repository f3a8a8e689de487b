#include "shared/orvanfilesystemhelper/guardedinisettings.h"

#include <QFile>
#include <QIODevice>
#include <QSettings>
#include <QTemporaryDir>

#include <new>

namespace orvan::shared {

namespace {

// The value part of a key line as Qt's reader sees its start: blanks and
// an opening quote do not keep it from being decoded.
bool isSerialisedValue(QByteArray value)
{
    value = value.trimmed();
    if (value.startsWith('"'))
        value.remove(0, 1);
    return value.startsWith("@Variant(") || value.startsWith("@DateTime(");
}

QString sectionOf(const QByteArray& trimmedLine)
{
    const int close = trimmedLine.indexOf(']');
    const QString section = QString::fromUtf8(trimmedLine.mid(1, close < 0 ? -1 : close - 1)).trimmed();
    return section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0 ? QString() : section;
}

// Qt's own reader and writer, over a file of a folder of their own: it has
// no public reader of bytes.
class TScratchIniFile
{
public:
    bool isValid() const { return m_Folder.isValid(); }
    QString path() const { return m_Folder.filePath(QStringLiteral("settings.ini")); }

private:
    QTemporaryDir m_Folder;
};

bool readGuardedIni(QIODevice& device, QSettings::SettingsMap& map)
{
    TScratchIniFile scratch;
    if (!scratch.isValid())
        return false;
    {
        QFile file(scratch.path());
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(withoutSerialisedValues(device.readAll()).m_Bytes);
    }
    QSettings ini(scratch.path(), QSettings::IniFormat);
    try {
        for (const QString& key : ini.allKeys())
            map.insert(key, ini.value(key));
    } catch (const std::bad_alloc&) {
        // An escaped "@" can still spell a serialised value.
        return false;
    }
    return ini.status() == QSettings::NoError;
}

bool writeGuardedIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    TScratchIniFile scratch;
    if (!scratch.isValid())
        return false;
    {
        QSettings ini(scratch.path(), QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    QFile file(scratch.path());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return device.write(file.readAll()) >= 0;
}

} // namespace

TGuardedIniText withoutSerialisedValues(const QByteArray& bytes)
{
    TGuardedIniText result;
    result.m_Bytes.reserve(bytes.size());
    QString section;
    int start = 0;
    while (start < bytes.size()) {
        int end = start;
        while (end < bytes.size() && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        int next = end;
        while (next < bytes.size() && (bytes.at(next) == '\n' || bytes.at(next) == '\r'))
            ++next;
        const QByteArray line = bytes.mid(start, end - start);
        const QByteArray trimmed = line.trimmed();
        bool refused = false;
        if (trimmed.startsWith('[')) {
            section = sectionOf(trimmed);
        } else if (!trimmed.startsWith(';')) {
            const int equals = line.indexOf('=');
            if (equals > 0 && isSerialisedValue(line.mid(equals + 1))) {
                refused = true;
                const QString key = QString::fromUtf8(line.left(equals)).trimmed();
                result.m_RefusedKeys << (section.isEmpty() ? key : section + QLatin1Char('/') + key);
            }
        }
        if (!refused)
            result.m_Bytes += bytes.mid(start, next - start);
        start = next;
    }
    return result;
}

std::shared_ptr<QSettings> openGuardedIniSettings(const QString& path)
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), &readGuardedIni, &writeGuardedIni);
    return std::make_shared<QSettings>(path, format);
}

} // namespace orvan::shared
