// The highscores of one game session: the last good page the server sent,
// with the lists of worlds, vocations and categories to choose from.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace orvan::highscores {

// The server's answers, by their protocol numbers.
enum EHighscoresError : std::int32_t {
    NoError = 0,
    ConnectionOrDatabaseError = 1,
    OwnCharacterNotInSelectedHighscore = 2
};

enum EHighscoresRequestType : std::int32_t {
    RequestRegular = 0,
    RequestOwnCharacter = 1
};

// Entries per page of every request.
constexpr std::uint32_t entriesPerPage = 20;

struct THighscoreEntry
{
    std::uint32_t rank = 0;
    QString characterName;
    QString loyaltyTitle;
    QString vocation;
    QString worldName;
    std::uint16_t level = 0;
    bool isOwnCharacter = false;
    std::int64_t score = 0;

    bool operator==(const THighscoreEntry& other) const;
};

struct THighscoreFilterOption
{
    std::int32_t id = 0;
    QString name;

    bool operator==(const THighscoreFilterOption& other) const { return id == other.id && name == other.name; }
};

class THighscoresStorage : public QObject
{
    Q_OBJECT

public:
    explicit THighscoresStorage(QObject* parent = nullptr);
    ~THighscoresStorage() override;

    std::int32_t errorCode = NoError;
    std::vector<QString> worlds;
    QString selectedWorld;
    std::vector<std::int32_t> selectedWorldTypes;
    std::vector<THighscoreFilterOption> vocations;
    std::int32_t selectedVocation = -1;
    std::vector<THighscoreFilterOption> categories;
    std::int32_t selectedCategory = 0;
    std::vector<THighscoreEntry> entries;
    std::uint32_t currentPage = 0;
    std::uint32_t totalPages = 0;
    std::int32_t selectedIndex = 0;
    bool showLoyaltyTitle = false;
    std::int32_t valueType = 0;
    std::uint32_t lastUpdateTime = 0;

signals:
    void highScoresError();
    void highScoresUpdated();
};

} // namespace orvan::highscores
