// Names the naming rules of .clang-tidy take and names they refuse: each
// refused name carries "refused" and the name in a comment on its line.
// check_naming_rules.py checks that clang-tidy reports exactly those.
// Standalone on purpose: no header, so it parses in a moment.

namespace fixture {

struct TCriterion
{
    TCriterion() = default;
    TCriterion(const TCriterion& Other);
    TCriterion& operator=(const TCriterion& Other);
    int m_Kind = 0;
};

// Assigning an array member of a class with its own assignment: the
// compiler names its loop index __i0 in the implicit assignment, at this
// class.
struct TFilter
{
    TCriterion m_Criteria[3];
};

class TThing
{
public:
    // A parameter: camelCase or CamelCase, pointers with their p.
    void allowed(int raceId, int RaceID, int ErrorMessage, const int* pPlayer, int X, int x1);
    void snakeCase(int race_id);                 // refused: race_id
    void upperSnake(int RACE_ID);                // refused: RACE_ID
    void memberPrefix(int m_Race, int m_race);   // refused: m_Race m_race
    void leadingUnderscore(int _race);           // refused: _race
    void trailingUnderscore(int race_);          // refused: race_

    int publicField = 0;
    int m_PublicMemberForm = 0;
    int PublicCapitalised = 0;                   // refused: PublicCapitalised

private:
    int m_Name = 0;
    int* m_pName = nullptr;
    bool m_bName = false;
    int m_name = 0;                              // refused: m_name
    int name_ = 0;                               // refused: name_
    int Name = 0;                                // refused: Name

protected:
    int m_Protected = 0;
    int m_protected = 0;                         // refused: m_protected
};

constexpr int maximumCount = 3;
constexpr int MAXIMUM_COUNT = 3;                 // refused: MAXIMUM_COUNT

inline int locals(int value)
{
    TFilter first;
    TFilter second = first;
    second = first;
    int camelLocal = value;
    int CapitalLocal = value;                    // refused: CapitalLocal
    int snake_local = value;                     // refused: snake_local
    static int s_pInstance = 0;                  // refused: s_pInstance
    return camelLocal + CapitalLocal + snake_local + s_pInstance + maximumCount + MAXIMUM_COUNT;
}

} // namespace fixture
