// What fuzz targets share: quiet logging (readers log every damage they
// meet, which would drown the run) and JSON parsing that passes over Qt's
// own leak. Included by a path relative to the target's source, as fuzz
// targets have no include folders of the test tree.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

// Clang says so through __has_feature, GCC through __SANITIZE_ADDRESS__.
#if defined(__SANITIZE_ADDRESS__)
#define ORVAN_FUZZ_WITH_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVAN_FUZZ_WITH_LSAN 1
#endif
#endif
#ifdef ORVAN_FUZZ_WITH_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace orvan::fuzz {

inline void quietLogging()
{
    static const bool installed = [] {
        // Categories switched off are not even formatted; the handler takes
        // what is logged without one.
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    Q_UNUSED(installed)
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

// Qt 5.15's JSON parser leaks the earlier value of a duplicated key; that is
// the library's, not ours.
inline QJsonDocument parseJson(const QByteArray& bytes)
{
#ifdef ORVAN_FUZZ_WITH_LSAN
    __lsan::ScopedDisabler disabler;
#endif
    return QJsonDocument::fromJson(bytes);
}

// Runs a reader that parses the bytes itself. Bytes that are a JSON document
// reach it as the document's own text, in which no key repeats, so that
// Qt's leak of a duplicated key cannot be taken for the reader's; bytes
// that are not reach it as they are, with leak detection off while the
// parser refuses them and the reader takes the refusal.
template <typename TRead>
void runJsonReader(const QByteArray& bytes, TRead read)
{
    QJsonParseError error{};
    QJsonDocument document;
    {
#ifdef ORVAN_FUZZ_WITH_LSAN
        __lsan::ScopedDisabler disabler;
#endif
        document = QJsonDocument::fromJson(bytes, &error);
    }
    if (error.error == QJsonParseError::NoError) {
        read(document.toJson(QJsonDocument::Compact));
        return;
    }
#ifdef ORVAN_FUZZ_WITH_LSAN
    __lsan::ScopedDisabler disabler;
#endif
    read(bytes);
}

} // namespace orvan::fuzz
