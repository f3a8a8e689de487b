/*
 * Serves the default hotkey sets from one static record that is filled from the embedded JSON
 * document on the first request. Filling it also copies the global shortcuts into the vocations'
 * sets, so a caller gets a set that is already merged. Callers receive copies, so their edits do
 * not reach the record.
 */
#include "config/defaulthotkeysets.h"

#include "config/configkeys.h"
#include "config/configlogging.h"
#include "config/hotkeyoptionsjson.h"
#include "config/orvanconfig.h"

#include <QFile>
#include <QJsonDocument>

#include <atomic>
#include <stdexcept>

namespace orvan::config {

namespace {

std::atomic<int> parseCount{0};

QByteArray embeddedDocument()
{
    registerEmbeddedConfiguration();
    QFile file(QStringLiteral(":/config/defaulthotkeys.json"));
    // The empty result does not parse as JSON, so a document that cannot be opened ends in the
    // same exception as a broken one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void readDefaultDocument(THotkeyOptions& record)
{
    // Counted before parsing, so a failed attempt counts too.
    ++parseCount;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(embeddedDocument(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw std::runtime_error("Json parse error for global shortcuts");
    THotkeyOptions read = hotkeyOptionsFromJson(document.object());

    const QString global = QString::fromLatin1(hotkeySetGlobalShortcuts);
    const THotkeyTables globalTables = read.bindings(global);
    for (const char* vocation : {hotkeySetKnight, hotkeySetPaladin, hotkeySetSorcerer, hotkeySetDruid}) {
        const QString name = QString::fromLatin1(vocation);
        // Each global binding is set into the vocation's tables: on a key
        // both bind, the global entry replaces the vocation's.
        read.hotkeySets.try_emplace(name);
        for (const quint8 chatMode : {hotkeyChatModeOff, hotkeyChatModeOn}) {
            const auto tableIt = globalTables.find(chatMode);
            if (tableIt == globalTables.end())
                continue;
            // setBinding moves a replaced key to the end: own keys F1, F2 and a global F1 give F2,
            // then the global F1.
            for (const auto& [keySequence, setting] : tableIt->second)
                read.setBinding(name, chatMode, keySequence, setting);
        }
    }
    // Assigned last, so an exception above leaves the record empty. Afterwards it holds at least
    // the four vocations, which is how defaultRecord knows it is filled.
    record = std::move(read);
    qCDebug(lcDefaultHotkeySets) << "Read the default hotkey document:" << record.hotkeySets.size() << "sets";
}

const THotkeyOptions& defaultRecord()
{
    // Filled on first use and never changed afterwards; a failed read leaves
    // it empty, so the next call tries again.
    static THotkeyOptions record;
    if (record.hotkeySets.empty())
        readDefaultDocument(record);
    return record;
}

} // namespace

THotkeySet defaultHotkeySet(const QString& setName)
{
    return defaultRecord().hotkeySet(setName);
}

THotkeyTables defaultHotkeyBindings(const QString& setName)
{
    // Going through the set gives an unknown name two empty tables, where THotkeyOptions::bindings
    // would give none.
    return defaultHotkeySet(setName).tables;
}

int defaultHotkeyDocumentParseCount()
{
    return parseCount.load();
}

} // namespace orvan::config
