/*
 * Translates between the client's plain highscore values and the protocol's messages.
 * requestHighscores checks its arguments, fills a message and emits it for sending. An answer
 * comes in through handleHighscoresMessage, and storeAnswer writes it into the shared storage,
 * whose own signals then tell whether an error or a new page arrived. Enumeration values outside
 * their range throw, while page numbers and the selected entry are corrected and logged.
 */
#include "highscores/highscoresprotocolmessagehandler.h"

#include "highscores/highscoreslogging.h"
#include "highscores/highscoresstorage.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/arithmetic/saturating.h"
#include "shared/logging/slotborder.h"
#include "shared/text/gamedatanames.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::highscores {
namespace {

namespace pp = orvan::protobuf::protocol;

// The vocation filters' table (-1 to 4) is the converter's, for both
// directions; it throws "unhandled enum value" outside it.
std::int32_t checkedVocationFilter(std::int32_t value)
{
    return static_cast<std::int32_t>(
        orvan::protocol::toClientHighscoresVocationFilter(static_cast<pp::EVocationFilter>(value)));
}

// The last value is allowed too: with 4, the values 0 to 4 come back unchanged, while -1 and 5
// throw.
template <typename T>
std::int32_t checkedRange(T value, int last)
{
    const int raw = static_cast<int>(value);
    if (raw < 0 || raw > last)
        throw std::runtime_error("unhandled enum value");
    return raw;
}

// An enumeration the server left out takes the path of a value outside it.
void requirePresent(bool present, const char* field)
{
    // Protobuf gives a default for an absent field, which the range checks could not tell from a
    // value that was sent.
    if (!present)
        throw std::runtime_error(std::string("missing ") + field + ": unhandled enum value");
}

THighscoreEntry toEntry(const pp::HighscoreEntry& element)
{
    requirePresent(element.has_vocation(), "entry vocation");
    THighscoreEntry entry;
    entry.rank = element.rank();
    entry.characterName = QString::fromStdString(element.character_name());
    entry.loyaltyTitle = QString::fromStdString(element.loyalty_title());
    // Unlike the vocation filters, an entry has no -1. The check also makes the narrowing to
    // quint8 in the next step lossless.
    const std::int32_t vocation = checkedRange(element.vocation(), 4);
    entry.vocation = orvan::shared::vocationName(element.is_promoted(), static_cast<quint8>(vocation));
    entry.worldName = QString::fromStdString(element.world_name());
    // A plain cast would wrap around and show level 65536 as 0.
    entry.level = orvan::shared::saturatingNarrow<std::uint16_t>(element.level());
    entry.isOwnCharacter = element.is_own_character();
    entry.score = element.score();
    return entry;
}

// Pages count from 1 and a list has at least one, empty or not; the
// selected entry is one of the page's or none (-1). Anything else is logged
// and brought within these bounds, so that the dialog's page buttons ask for
// pages that exist.
void keepPageWithinBounds(THighscoresStorage& storage, std::uint32_t page, std::uint32_t totalPages,
                          std::int32_t selectedIndex)
{
    // The total is raised to 1 first because std::clamp needs a lower bound no greater than the
    // upper one. Page 0 of 0 becomes page 1 of 1, and page 7 of 3 becomes page 3 of 3.
    storage.totalPages = std::max<std::uint32_t>(totalPages, 1);
    storage.currentPage = std::clamp<std::uint32_t>(page, 1, storage.totalPages);
    if (storage.totalPages != totalPages || storage.currentPage != page)
        qCWarning(lcHighscores).nospace()
            << "GameserverMessageHighscores: page " << page << " of " << totalPages << " is shown as page "
            << storage.currentPage << " of " << storage.totalPages;
    // Signed, so that the comparison below works for -1; against an unsigned size it would turn
    // into a huge number.
    const auto entryCount = static_cast<std::int64_t>(storage.entries.size());
    storage.selectedIndex = selectedIndex;
    // With 20 entries, -1 to 19 are kept, while 20 or -2 becomes -1. On an empty page only -1
    // passes.
    if (selectedIndex < -1 || selectedIndex >= entryCount) {
        qCWarning(lcHighscores).nospace() << "GameserverMessageHighscores: the selected entry " << selectedIndex
                                          << " is not one of the page's " << entryCount << "; none is selected";
        storage.selectedIndex = -1;
    }
}

} // namespace

THighscoresProtocolMessageHandler::THighscoresProtocolMessageHandler(std::shared_ptr<THighscoresStorage> pStorage,
                                                                     QObject* parent)
    : QObject(parent)
    , m_pStorage(std::move(pStorage))
{
}

THighscoresProtocolMessageHandler::~THighscoresProtocolMessageHandler() = default;

void THighscoresProtocolMessageHandler::requestHighscores(std::int32_t requestType, std::uint32_t page,
                                                          std::int32_t categoryId, const QString& worldName,
                                                          std::int32_t vocationFilter,
                                                          const std::vector<std::int32_t>& worldTypes)
{
    // Any other request type is refused before a message is built, so nothing is sent for it
    // either.
    if (requestType != RequestRegular && requestType != RequestOwnCharacter)
        throw std::runtime_error("unhandled enum value");
    pp::GameclientMessageHighscores message;
    message.set_request_type(static_cast<pp::EHighscoresRequestType>(requestType));
    message.set_page(page);
    message.set_entries_per_page(entriesPerPage);
    message.set_world_name(worldName.toStdString());
    for (const std::int32_t worldType : worldTypes) {
        if (worldType < 0 || worldType > 4)
            throw std::invalid_argument("invalid game world type enum value");
        message.add_world_types(static_cast<pp::EPvpType>(worldType));
    }
    message.set_category_id(categoryId);
    message.set_vocation(static_cast<pp::EVocationFilter>(checkedVocationFilter(vocationFilter)));
    emit sendHighscoresMessage(message);
}

// storeAnswer reports bad values by throwing, and an exception must not leave a slot into Qt's
// event loop, hence the wrapper.
void THighscoresProtocolMessageHandler::handleHighscoresMessage(pp::GameserverMessageHighscores HighscoresMessage)
{
    ::shared::runLoggingExceptions(lcHighscores, "a Highscores message", [&] { storeAnswer(HighscoresMessage); });
}

void THighscoresProtocolMessageHandler::storeAnswer(const pp::GameserverMessageHighscores& message)
{
    requirePresent(message.has_error(), "error");
    const std::int32_t error = checkedRange(message.error(), 2);
    // Stored before the signal, so that a directly connected slot can already read it. A good
    // answer also clears the code of an earlier error here.
    m_pStorage->errorCode = error;
    // The rest of an error answer is not read: the lists and the page of the last good answer stay
    // in the storage.
    if (error != NoError) {
        emit m_pStorage->highScoresError();
        return;
    }
    THighscoresStorage& storage = *m_pStorage;
    storage.worlds.clear();
    for (const std::string& world : message.worlds())
        storage.worlds.push_back(QString::fromStdString(world));
    storage.selectedWorld = QString::fromStdString(message.selected_world());
    // Built aside and moved in when complete, because an option with a missing or unknown filter
    // throws halfway; the storage then keeps its former list rather than part of a new one.
    std::vector<THighscoreFilterOption> vocations;
    for (const pp::HighscoreVocationFilterInfo& info : message.vocation_filters()) {
        requirePresent(info.has_vocation_filter(), "vocation filter");
        vocations.push_back({checkedVocationFilter(info.vocation_filter()), QString::fromStdString(info.name())});
    }
    storage.vocations = std::move(vocations);
    requirePresent(message.has_selected_vocation_filter(), "selected vocation filter");
    storage.selectedVocation = checkedVocationFilter(message.selected_vocation_filter());
    storage.categories.clear();
    for (const pp::HighscoreCategoryInfo& info : message.categories())
        storage.categories.push_back({info.category_id(), QString::fromStdString(info.name())});
    storage.selectedCategory = static_cast<std::int32_t>(message.selected_category());
    // Built aside like the vocations: toEntry throws on a missing or unknown vocation, and one
    // such entry rejects the whole page.
    std::vector<THighscoreEntry> entries;
    entries.reserve(static_cast<std::size_t>(message.entries_size()));
    for (const pp::HighscoreEntry& element : message.entries())
        entries.push_back(toEntry(element));
    storage.entries = std::move(entries);
    std::vector<std::int32_t> worldTypes;
    for (const int worldType : message.world_types())
        worldTypes.push_back(
            static_cast<std::int32_t>(protocol::toClientWorldType(static_cast<pp::EPvpType>(worldType))));
    storage.selectedWorldTypes = std::move(worldTypes);
    // Must come after the new entries are in the storage, since the selected index is checked
    // against their number. Done earlier, it would be measured against the previous page.
    keepPageWithinBounds(storage, message.page(), message.total_pages(), message.selected_index());
    storage.showLoyaltyTitle = message.show_loyalty_title();
    requirePresent(message.has_score_type(), "score type");
    storage.valueType = checkedRange(message.score_type(), 2);
    storage.lastUpdateTime = message.data_age();
    // Emitted last, when every field holds the new answer, so that listeners never read a mix of
    // two pages. A throw in any step above skips it.
    emit storage.highScoresUpdated();
}

} // namespace orvan::highscores
