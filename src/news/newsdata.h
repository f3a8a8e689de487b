// The news records: categories and types with their JSON texts, one entry as
// QML reads it, a whole news document (the web reply to a news query and the
// cache file "compendium.json" share one format) and the news query.
#pragma once

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace orvan::news {

Q_NAMESPACE

enum class ENewsCategory : int {
    ClientFeatures = 0,
    UsefulInfo = 1,
    GameContents = 2,
    MajorUpdates = 3,
    Support = 4,
};
Q_ENUM_NS(ENewsCategory)

enum class ENewsType : int {
    Regular = 0,
    Tutorial = 1,
    NewCustomer = 2,
    Returner = 3,
};
Q_ENUM_NS(ENewsType)

using TNewsEntryID = quint32;

class TNewsEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint id READ id CONSTANT)
    Q_PROPERTY(uint index READ index CONSTANT)
    Q_PROPERTY(orvan::news::ENewsCategory category READ category CONSTANT)
    Q_PROPERTY(orvan::news::ENewsType type READ type CONSTANT)
    // Shown as rich text: images other than "qrc:" are taken out.
    Q_PROPERTY(QString headline READ shownHeadline CONSTANT)
    Q_PROPERTY(QString text READ shownText CONSTANT)
    Q_PROPERTY(QString stylesheet READ stylesheet CONSTANT)
    Q_PROPERTY(QDateTime displayFrom READ displayFrom NOTIFY changed)
    Q_PROPERTY(bool isRead READ isRead NOTIFY changed)

public:
    TNewsEntry(TNewsEntryID id, quint32 index, ENewsCategory category, ENewsType type, QString headline, QString text,
               QDateTime displayFrom, qint32 campaignId);

    TNewsEntryID id() const { return m_ID; }
    quint32 index() const { return m_Index; }
    ENewsCategory category() const { return m_Category; }
    ENewsType type() const { return m_Type; }
    QString headline() const { return m_Headline; }
    QString text() const { return m_Text; }
    QString shownHeadline() const;
    QString shownText() const;
    // One style element around ":/css/news.css", built once per process.
    QString stylesheet() const;
    QDateTime displayFrom() const { return m_DisplayFrom; }
    qint32 campaignId() const { return m_CampaignId; }
    bool isRead() const { return m_bIsRead; }
    void setIsRead(bool isRead);

signals:
    void changed();

private:
    const TNewsEntryID m_ID;
    const quint32 m_Index;
    const ENewsCategory m_Category;
    const ENewsType m_Type;
    const QString m_Headline;
    const QString m_Text;
    const QDateTime m_DisplayFrom;
    const qint32 m_CampaignId;
    bool m_bIsRead = false;
    mutable bool m_bForeignImagesLogged = false;
};

struct TNewsData
{
    qint32 maxEditDate = 0;
    qint32 idOfNewestReadEntry = 0;
    bool isReturner = false;
    bool showRewardNews = false;
    std::map<ENewsCategory, int> categoryCounts;
    std::vector<std::shared_ptr<TNewsEntry>> entries;
    qint64 lastUpdateTime = 0;
};

struct TNewsQueryParameters
{
    quint32 offset = 0;
    quint32 count = 0;
    bool isReturner = false;
    bool showRewardNews = false;

    bool operator==(const TNewsQueryParameters& other) const;
    bool operator<(const TNewsQueryParameters& other) const;
};

QJsonDocument newsQueryToJson(const TNewsQueryParameters& query);
// Never null; malformed members take their defaults.
std::shared_ptr<TNewsData> readNewsData(const QJsonDocument& document);
QJsonDocument writeNewsData(const TNewsData& data);
// Null when the object has no "id".
std::shared_ptr<TNewsEntry> readNewsEntry(const QJsonObject& object);
// Throws std::invalid_argument for a type or category outside its table.
QJsonObject writeNewsEntry(const TNewsEntry& entry);
// Any text outside the five gives UsefulInfo.
ENewsCategory newsCategoryFromText(const QString& text);
QString newsCategoryText(ENewsCategory category);
QString newsTypeText(ENewsType type);
// The markup with every image that does not load from "qrc:" left without
// its address; sets *pRefused when one was.
QString withoutForeignImages(const QString& markup, bool* pRefused = nullptr);
// The area's types in signals; every object of the area calls it.
void registerNewsMetaTypes();
ENewsType newsTypeFromText(const QString& text);

} // namespace orvan::news

Q_DECLARE_METATYPE(std::shared_ptr<orvan::news::TNewsData>)
