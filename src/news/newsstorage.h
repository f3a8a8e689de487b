// The client's model of the news: the entries received so far, the counts
// per category the server holds, the publication date under which each
// entry was last seen, the newest read id and the two account flags that
// travel with every query. It merges server pages and the compendium read
// from disk and hands snapshots to the disk cache. One per client.
#pragma once

#include "news/newsdata.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::news {

class TNewsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TNewsStorage(std::shared_ptr<::shared::IClockService> pClock);
    ~TNewsStorage() override;

    void setAccountFlags(bool isReturner, bool showRewardNews);
    int categoryCount(ENewsCategory category) const;
    // True when entries of the category were dropped for the new count.
    bool setCategoryCount(ENewsCategory category, int count);
    // In ascending id order.
    QList<std::shared_ptr<TNewsEntry>> entriesInIndexRange(ENewsCategory category, quint32 first, quint32 count) const;
    std::shared_ptr<TNewsEntry> findEntryOfType(ENewsType type) const;
    std::shared_ptr<TNewsEntry> entryById(TNewsEntryID id) const;
    ENewsCategory categoryOfNewestUnreadOrNewestEntry() const;
    void markAllEntriesRead();
    void saveToDisk();
    void setLoginNewsValue(quint32 value) { m_LoginNewsValue = value; }

    bool isReturner() const { return m_bIsReturner; }
    bool showRewardNews() const { return m_bShowRewardNews; }
    qint32 maxEditDate() const { return m_MaxEditDate; }
    quint32 newestReadId() const { return m_NewestReadId; }
    quint32 loginNewsValue() const { return m_LoginNewsValue; }
    bool accountFlagsKnown() const { return m_bAccountFlagsKnown; }
    const std::map<TNewsEntryID, QDateTime>& knownPublishDates() const { return m_KnownPublishDates; }
    bool hasEntries() const { return !m_Entries.empty(); }
    // The news benchmark checks that a load arrived whole.
    std::size_t entryCount() const { return m_Entries.size(); }

signals:
    void contentsChanged();
    void startSavingNewsDataToDisk(std::shared_ptr<orvan::news::TNewsData> pFileContent, QDateTime CurrentDateTime);

public slots:
    void mergeServerNewsData(std::shared_ptr<orvan::news::TNewsData> pData);
    void mergeDiskNewsData(std::shared_ptr<orvan::news::TNewsData> pData);

private:
    void clearContents();

    std::shared_ptr<::shared::IClockService> m_pClock;
    qint32 m_MaxEditDate = 0;
    qint64 m_LastUpdateTime = 0;
    bool m_bAccountFlagsKnown = false;
    bool m_bIsReturner = false;
    bool m_bShowRewardNews = false;
    quint32 m_NewestReadId = 0;
    std::map<TNewsEntryID, std::shared_ptr<TNewsEntry>> m_Entries;
    std::map<ENewsCategory, int> m_CategoryCounts;
    quint32 m_LoginNewsValue = 0;
    std::map<TNewsEntryID, QDateTime> m_KnownPublishDates;
};

} // namespace orvan::news
