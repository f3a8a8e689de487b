/*
 * Converts news between JSON and its objects in both directions, and turns query parameters into
 * the request body. Reading is lenient: missing or mistyped members fall back to defaults, and an
 * entry is dropped only when it has no id. Writing uses the same member names, so its output can
 * be read again. Entries keep their markup as received for writing and filter foreign images only
 * in the text they give out for display.
 */
#include "news/newsdata.h"

#include "news/newslogging.h"
#include "news/webcachestamps.h"
#include "shared/text/gamedatanames.h"
#include "shared/text/textformatting.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

#include <stdexcept>
#include <tuple>

namespace orvan::news {

namespace {

const char* const missingCase = "Implement me: missing case statement!";

// A member read as an int when it is an integral number; 0 otherwise (a
// fractional id reads as 0 too).
qint64 integerMember(const QJsonObject& object, const char* key)
{
    // toInt also falls back to 0 for a whole number beyond the int range, such as 3000000000,
    // despite the wider return type.
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return 0;
    return value.toInt(0);
}

bool boolMember(const QJsonObject& object, const char* key)
{
    // Only a JSON true counts; the number 1 or the string "true" reads as false.
    return object.value(QLatin1String(key)).toBool(false);
}

QString stringMember(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

QString readStylesheet()
{
    QFile file(QStringLiteral(":/css/news.css"));
    QString css;
    // If the resource cannot be opened, the result is an empty style element, which can still be
    // put in front of a text.
    if (file.open(QIODevice::ReadOnly))
        css = QString::fromUtf8(file.readAll());
    return QStringLiteral("<style type=\"text/css\">\n") + css + QStringLiteral("\n</style>\n");
}

} // namespace

TNewsEntry::TNewsEntry(TNewsEntryID id, quint32 index, ENewsCategory category, ENewsType type, QString headline,
                       QString text, QDateTime displayFrom, qint32 campaignId)
    : m_ID(id)
    , m_Index(index)
    , m_Category(category)
    , m_Type(type)
    , m_Headline(std::move(headline))
    , m_Text(std::move(text))
    , m_DisplayFrom(std::move(displayFrom))
    , m_CampaignId(campaignId)
{
}

QString TNewsEntry::stylesheet() const
{
    // The resource is read on the first call only; later calls share the same string.
    static const QString sheet = readStylesheet();
    return sheet;
}

QString TNewsEntry::shownHeadline() const
{
    return withoutForeignImages(m_Headline);
}

QString TNewsEntry::shownText() const
{
    bool refused = false;
    QString shown = withoutForeignImages(m_Text, &refused);
    // The flag limits the warning to one per entry, however often the text is asked for.
    // shownHeadline filters too but does not log.
    if (refused && !m_bForeignImagesLogged) {
        m_bForeignImagesLogged = true;
        qCWarning(lcNews) << "News entry" << m_ID << "names images outside the client; they are not loaded";
    }
    return shown;
}

QString withoutForeignImages(const QString& markup, bool* pRefused)
{
    // The qualification matters: without it the call would find this function itself and recurse.
    return orvan::shared::withoutForeignImages(markup, pRefused);
}

void TNewsEntry::setIsRead(bool isRead)
{
    // Setting the same value again emits nothing, so a handler of changed() that writes the value
    // back does not start a loop.
    if (m_bIsRead == isRead)
        return;
    m_bIsRead = isRead;
    emit changed();
}

void registerNewsMetaTypes()
{
    // The initialiser of a static local runs once, so repeated calls do not register the types
    // again.
    static const bool registered = [] {
        qRegisterMetaType<ENewsType>("orvan::news::ENewsType");
        qRegisterMetaType<ENewsCategory>("orvan::news::ENewsCategory");
        qRegisterMetaType<std::shared_ptr<TNewsData>>("std::shared_ptr<orvan::news::TNewsData>");
        qRegisterMetaType<TNewsEntryID>("orvan::news::TNewsEntryID");
        return true;
    }();
    Q_UNUSED(registered)
}

bool TNewsQueryParameters::operator==(const TNewsQueryParameters& other) const
{
    return offset == other.offset && count == other.count && isReturner == other.isReturner &&
           showRewardNews == other.showRewardNews;
}

bool TNewsQueryParameters::operator<(const TNewsQueryParameters& other) const
{
    // Compares the same four members as operator==, so two queries are equivalent in an ordered
    // container exactly when they are equal. A member added to one operator must be added to the
    // other. The offset weighs most: offset 0 with count 50 sorts before offset 10 with count 5.
    return std::tie(offset, count, isReturner, showRewardNews) <
           std::tie(other.offset, other.count, other.isReturner, other.showRewardNews);
}

QJsonDocument newsQueryToJson(const TNewsQueryParameters& query)
{
    QJsonObject object;
    object.insert(QStringLiteral("type"), QStringLiteral("news"));
    object.insert(QStringLiteral("offset"), static_cast<qint64>(query.offset));
    object.insert(QStringLiteral("count"), static_cast<qint64>(query.count));
    object.insert(QStringLiteral("isreturner"), query.isReturner);
    object.insert(QStringLiteral("showrewardnews"), query.showRewardNews);
    return QJsonDocument(object);
}

ENewsCategory newsCategoryFromText(const QString& text)
{
    if (text == QLatin1String("MAJOR UPDATES"))
        return ENewsCategory::MajorUpdates;
    if (text == QLatin1String("GAME CONTENTS"))
        return ENewsCategory::GameContents;
    if (text == QLatin1String("CLIENT FEATURES"))
        return ENewsCategory::ClientFeatures;
    if (text == QLatin1String("USEFUL INFO"))
        return ENewsCategory::UsefulInfo;
    if (text == QLatin1String("SUPPORT"))
        return ENewsCategory::Support;
    // Unknown text ends here, and so does a known name in other letter case, since the comparisons
    // are exact.
    return ENewsCategory::UsefulInfo;
}

QString newsCategoryText(ENewsCategory category)
{
    // The enumerator's number selects the name, so the enum values must stay in step with that
    // table. A written category is recovered only if the name equals a text newsCategoryFromText
    // compares with; otherwise it reads back as UsefulInfo.
    return orvan::shared::newsCategoryName(static_cast<quint32>(category));
}

QString newsTypeText(ENewsType type)
{
    switch (type) {
    case ENewsType::Regular:
        return QStringLiteral("REGULAR");
    case ENewsType::Tutorial:
        return QStringLiteral("TUTORIAL");
    case ENewsType::NewCustomer:
        return QStringLiteral("NEW CUSTOMER");
    case ENewsType::Returner:
        return QStringLiteral("RETURNER");
    }
    // Reached only by a value outside the four enumerators, for example one cast from a number.
    throw std::invalid_argument(missingCase);
}

ENewsType newsTypeFromText(const QString& text)
{
    if (text == QLatin1String("NEW CUSTOMER"))
        return ENewsType::NewCustomer;
    if (text == QLatin1String("REGULAR"))
        return ENewsType::Regular;
    if (text == QLatin1String("RETURNER"))
        return ENewsType::Returner;
    if (text == QLatin1String("TUTORIAL"))
        return ENewsType::Tutorial;
    // Unknown text becomes Regular, so writing such an entry again stores "REGULAR" instead of the
    // text received.
    return ENewsType::Regular;
}

std::shared_ptr<TNewsEntry> readNewsEntry(const QJsonObject& object)
{
    // Only the presence of the id is required. One that is no whole number still makes an entry,
    // with id 0.
    if (!object.contains(QLatin1String("id")))
        return nullptr;
    const qint64 publishDate = integerMember(object, "publishdate");
    auto pEntry = std::make_shared<TNewsEntry>(
        static_cast<TNewsEntryID>(integerMember(object, "id")), static_cast<quint32>(integerMember(object, "index")),
        newsCategoryFromText(stringMember(object, "category")), newsTypeFromText(stringMember(object, "type")),
        stringMember(object, "headline"), stringMember(object, "message"),
        QDateTime::fromSecsSinceEpoch(publishDate, Qt::UTC), static_cast<qint32>(integerMember(object, "campaignid")));
    return pEntry;
}

// Writes the markup as received, not the filtered versions from shownHeadline and shownText. The
// read state is not among the members, so it does not survive writing and reading back.
QJsonObject writeNewsEntry(const TNewsEntry& entry)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), static_cast<qint64>(entry.id()));
    // A quint32 fits several QJsonValue constructors equally well; the cast picks the 64-bit one,
    // which holds the whole range.
    object.insert(QStringLiteral("index"), static_cast<qint64>(entry.index()));
    object.insert(QStringLiteral("category"), newsCategoryText(entry.category()));
    object.insert(QStringLiteral("type"), newsTypeText(entry.type()));
    object.insert(QStringLiteral("headline"), entry.headline());
    object.insert(QStringLiteral("message"), entry.text());
    object.insert(QStringLiteral("publishdate"), static_cast<qint32>(entry.displayFrom().toSecsSinceEpoch()));
    object.insert(QStringLiteral("campaignid"), entry.campaignId());
    return object;
}

std::shared_ptr<TNewsData> readNewsData(const QJsonDocument& document)
{
    auto pData = std::make_shared<TNewsData>();
    // A document that holds no object gives an empty root, so the result is then an object with
    // zeros, false flags and no entries, not a null pointer.
    const QJsonObject root = document.object();
    pData->maxEditDate = static_cast<qint32>(integerMember(root, "maxeditdate"));
    pData->idOfNewestReadEntry = static_cast<qint32>(integerMember(root, "idOfNewestReadEntry"));
    pData->isReturner = boolMember(root, "isreturner");
    pData->showRewardNews = boolMember(root, "showrewardnews");
    pData->lastUpdateTime = static_cast<qint32>(integerMember(root, lastUpdateTimestampKey));
    // QJsonObject iterates its keys in order; the first key that maps to a
    // category wins.
    const QJsonObject counts = root.value(QLatin1String("categorycounts")).toObject();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        const QJsonValue value = it.value();
        const int count = value.isDouble() ? value.toInt(0) : 0;
        // emplace does not overwrite. With "EVENTS": 4 and "USEFUL INFO": 2 both keys map to
        // UsefulInfo; "EVENTS" comes first, so the count stays 4.
        pData->categoryCounts.emplace(newsCategoryFromText(it.key()), count);
    }
    const QJsonArray entries = root.value(QLatin1String("gamenews")).toArray();
    for (const QJsonValue& value : entries) {
        // An array element that is no object converts to an empty one, has no id and is skipped
        // like any entry without one.
        if (auto pEntry = readNewsEntry(value.toObject()))
            pData->entries.push_back(std::move(pEntry));
    }
    return pData;
}

QJsonDocument writeNewsData(const TNewsData& data)
{
    QJsonObject root;
    QJsonObject counts;
    for (const auto& [category, count] : data.categoryCounts)
        counts.insert(newsCategoryText(category), count);
    root.insert(QStringLiteral("categorycounts"), counts);
    QJsonArray entries;
    for (const auto& pEntry : data.entries) {
        // A null pointer in the list is left out, so it cannot be dereferenced here.
        if (pEntry)
            entries.append(writeNewsEntry(*pEntry));
    }
    root.insert(QStringLiteral("gamenews"), entries);
    root.insert(QStringLiteral("maxeditdate"), data.maxEditDate);
    root.insert(QStringLiteral("idOfNewestReadEntry"), data.idOfNewestReadEntry);
    root.insert(QStringLiteral("isreturner"), data.isReturner);
    root.insert(QStringLiteral("showrewardnews"), data.showRewardNews);
    // A double holds every 32-bit integer exactly, so readNewsData gets the same number back.
    root.insert(QLatin1String(lastUpdateTimestampKey), static_cast<double>(data.lastUpdateTime));
    return QJsonDocument(root);
}

} // namespace orvan::news
