#include "shared/orvanfilesystemhelper/guardedinisettings.h"

#include <QFile>
#include <QIODevice>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <new>

namespace orvan::shared {

namespace {

// The bytes Qt's INI reader treats specially: the blanks it skips between
// lines and at the start of a value, and the bytes that end a run of plain
// ones on a line.
bool isIniSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

bool isIniSpecial(char byte)
{
    return byte == '\n' || byte == '\r' || byte == '"' || byte == ';' || byte == '=' || byte == '\\';
}

// The next line as Qt's reader finds it: comments skipped, a quoted text
// and an escaped line break running on to the next line, ";" outside quotes
// ending it. Returns false at the end.
bool nextIniLine(const QByteArray& data, int& dataPos, int& lineStart, int& lineLen, int& equalsPos)
{
    const int dataLen = data.size();
    bool inQuotes = false;
    equalsPos = -1;
    lineStart = dataPos;
    while (lineStart < dataLen && isIniSpace(data.at(lineStart)))
        ++lineStart;
    int i = lineStart;
    while (i < dataLen) {
        const char ch = data.at(i++);
        if (!isIniSpecial(ch))
            continue;
        if (ch == '=') {
            if (!inQuotes && equalsPos == -1)
                equalsPos = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == lineStart + 1) {
                ++lineStart;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < dataLen) {
                const char escaped = data.at(i++);
                if (i < dataLen) {
                    const char after = data.at(i);
                    if ((escaped == '\n' && after == '\r') || (escaped == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (i == lineStart + 1) { // a comment
            while (i < dataLen && data.at(i) != '\n' && data.at(i) != '\r')
                ++i;
            while (i < dataLen && isIniSpace(data.at(i)))
                ++i;
            lineStart = i;
        } else if (!inQuotes) {
            --i;
            break;
        }
    }
    dataPos = i;
    lineLen = i - lineStart;
    return lineLen > 0;
}

// A key or section name with Qt's escapes undone ("%XX", "%UXXXX", "\" for
// "/"), for the warning that names it.
QString unescapedIniKey(const QByteArray& key)
{
    QString result;
    int i = 0;
    while (i < key.size()) {
        const char ch = key.at(i);
        if (ch == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != '%' || i == key.size() - 1) {
            result += QLatin1Char(ch);
            ++i;
            continue;
        }
        const int digits = key.at(i + 1) == 'U' ? 4 : 2;
        const int first = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = false;
        const int code = first + digits <= key.size() ? key.mid(first, digits).toInt(&ok, 16) : 0;
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(static_cast<ushort>(code));
        i = first + digits;
    }
    return result;
}

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// The texts Qt's reader makes of a value's bytes before it looks for a
// serialised form: escapes, quotes and line continuations undone, split at
// commas outside quotes. Only the characters matter here, so the bytes of a
// run are taken one for one.
QStringList unescapedIniTexts(const QByteArray& str, int i, int to)
{
    static const char escapeCodes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                          {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList texts;
    QString text;
    bool inQuotes = false;
    const auto skipSpaces = [&] {
        while (i < to && (str.at(i) == ' ' || str.at(i) == '\t'))
            ++i;
    };
    skipSpaces();
    while (i < to) {
        const char ch = str.at(i);
        if (ch == '\\') {
            if (++i >= to)
                break;
            const char code = str.at(i++);
            const auto known = std::find_if(std::begin(escapeCodes), std::end(escapeCodes),
                                            [code](const char* entry) { return entry[0] == code; });
            if (known != std::end(escapeCodes)) {
                text += QLatin1Char((*known)[1]);
            } else if (code == 'x' && i < to && hexDigit(str.at(i)) >= 0) {
                uint value = 0;
                while (i < to && hexDigit(str.at(i)) >= 0)
                    value = (value << 4) + uint(hexDigit(str.at(i++)));
                text += QChar(static_cast<ushort>(value));
            } else if (code >= '0' && code <= '7') {
                uint value = uint(code - '0');
                while (i < to && str.at(i) >= '0' && str.at(i) <= '7')
                    value = (value << 3) + uint(str.at(i++) - '0');
                text += QChar(static_cast<ushort>(value));
            } else if ((code == '\n' || code == '\r') && i < to) {
                const char after = str.at(i);
                if ((after == '\n' || after == '\r') && after != code)
                    ++i;
            }
            // Any other escaped character is dropped, as Qt drops it.
        } else if (ch == '"') {
            ++i;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipSpaces();
        } else if (ch == ',' && !inQuotes) {
            texts << text;
            text.clear();
            ++i;
            skipSpaces();
        } else {
            text += QLatin1Char(ch);
            ++i;
        }
    }
    texts << text;
    return texts;
}

// What Qt's reader would turn into another type than text: a serialised
// value, a geometry, a byte array or string in Qt's wrapping, an invalid
// value. "@@" is how Qt writes a text that starts with "@", and stays text.
bool decodesToAnotherType(const QString& text)
{
    static const char* const forms[] = {"@ByteArray(", "@String(", "@Variant(", "@DateTime(",
                                        "@Rect(",      "@Size(",   "@Point("};
    if (!text.startsWith(QLatin1Char('@')) || !text.endsWith(QLatin1Char(')')))
        return false;
    if (text == QLatin1String("@Invalid()"))
        return true;
    return std::any_of(std::begin(forms), std::end(forms),
                       [&text](const char* form) { return text.startsWith(QLatin1String(form)); });
}

// A control byte other than the blanks and line breaks a text file holds.
bool isControlByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return (value < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') || value == 0x7f;
}

QString sectionOf(const QByteArray& data, int lineStart, int lineLen)
{
    const int close = data.indexOf(']', lineStart);
    const QByteArray name = (close < 0 || close >= lineStart + lineLen)
                                ? data.mid(lineStart + 1, lineLen - 1)
                                : data.mid(lineStart + 1, close - lineStart - 1);
    const QByteArray trimmed = name.trimmed();
    if (trimmed.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (trimmed.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(trimmed.mid(1));
    return unescapedIniKey(trimmed);
}

int lineNumberAt(const QByteArray& data, int position)
{
    int line = 1;
    for (int i = 0; i < position; ++i) {
        if (data.at(i) == '\n' || (data.at(i) == '\r' && (i + 1 >= data.size() || data.at(i + 1) != '\n')))
            ++line;
    }
    return line;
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
        // Whatever still decodes to another type than text is left out too.
        for (const QString& key : ini.allKeys()) {
            const QVariant value = ini.value(key);
            if (value.type() == QVariant::String || value.type() == QVariant::StringList)
                map.insert(key, value);
        }
    } catch (const std::bad_alloc&) {
        // An escaped "@" can still spell a serialised value.
        return false;
    }
    // As Qt's own reader, keep what could be read beside lines that could
    // not: only a file of which nothing was read is a format error.
    return ini.status() == QSettings::NoError || !map.isEmpty();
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
    int copied = 0;
    int dataPos = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    int lineStart = 0;
    int lineLen = 0;
    int equalsPos = -1;
    while (nextIniLine(bytes, dataPos, lineStart, lineLen, equalsPos)) {
        const QByteArray line = bytes.mid(lineStart, lineLen);
        if (line.startsWith('[')) {
            section = sectionOf(bytes, lineStart, lineLen);
            continue;
        }
        if (equalsPos < 0)
            continue;
        const QString key = unescapedIniKey(bytes.mid(lineStart, equalsPos - lineStart).trimmed());
        const QString name = section.isEmpty() ? key : section + QLatin1Char('/') + key;
        const QStringList texts = unescapedIniTexts(bytes, equalsPos + 1, lineStart + lineLen);
        bool leftOut = true;
        if (std::any_of(line.cbegin(), line.cend(), isControlByte))
            result.m_ControlByteLines << lineNumberAt(bytes, lineStart);
        else if (std::any_of(texts.cbegin(), texts.cend(), decodesToAnotherType))
            result.m_RefusedKeys << name;
        else
            leftOut = false;
        if (!leftOut) {
            result.m_HoldsReadableLine = true;
            continue;
        }
        result.m_Bytes += bytes.mid(copied, lineStart - copied);
        copied = lineStart + lineLen;
    }
    result.m_Bytes += bytes.mid(copied);
    return result;
}

std::shared_ptr<QSettings> openGuardedIniSettings(const QString& path)
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), &readGuardedIni, &writeGuardedIni);
    return std::make_shared<QSettings>(path, format);
}

} // namespace orvan::shared
