// Names the naming rules of .clang-tidy take and names they refuse: each
// refused name carries "refused" and the name in a comment on its line.
// check_naming_rules.py checks that clang-tidy reports exactly those, and
// that the product check's own reading of the rules (libclang_naming.py)
// does too: hence the corners of where a name is declared below.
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

// Where a variable is declared decides its rule: the declarations below
// cover the places clang-tidy tells apart.
template <typename TSignature>
struct TFunction
{
};
using TCallback = void (*)(int callback_arg);    // refused: callback_arg
using TFunctionOf = TFunction<void(int function_arg)>; // refused: function_arg

class TPlaces
{
public:
    static const int CLASS_CONSTANT = 1;         // refused: CLASS_CONSTANT
    static constexpr int classConstant = 1;
    static int STATIC_MEMBER;                    // the rules leave these be
    const int CONST_PUBLIC = 1;                  // refused: CONST_PUBLIC
    template <typename T>
    void generic(T template_arg) {}              // refused: template_arg
    template <typename... TArguments>
    void pack(TArguments... pack_args) {}        // refused: pack_args
    union
    {
        int union_field;                         // refused: union_field
        float m_Float;
    };
    struct
    {
        int anon_field;                          // refused: anon_field
    } m_Anonymous;

private:
    const int CONST_PRIVATE = 1;                 // refused: CONST_PRIVATE
    static const int PRIVATE_CONSTANT = 2;       // refused: PRIVATE_CONSTANT
};
const int TPlaces::CLASS_CONSTANT;              // its declaration is refused
int TPlaces::STATIC_MEMBER = 0;

const int GLOBAL_CONSTANT = 1;                   // refused: GLOBAL_CONSTANT
int GLOBAL_VARIABLE = 1;                         // the rules leave these be
static const int s_fileStatic = 1;               // refused: s_fileStatic
constexpr int MAXIMUM_TABLE[2] = {1, 2};         // refused: MAXIMUM_TABLE
const char* const POINTER_CONSTANT = "x";        // refused: POINTER_CONSTANT
const char* POINTER_VARIABLE = "x";
extern "C" {
const int C_CONSTANT = 1;                        // refused: C_CONSTANT
}
inline namespace v1 {
const int INLINE_CONSTANT = 1;                   // refused: INLINE_CONSTANT
}
template <typename T>
T templateVariable_X = T();

struct TPair
{
    int first;
    int second;
};

// Names a macro writes are left to the macro.
#define FIXTURE_DECLARE_LOCAL(name) int name = 0
#define FIXTURE_BODY_LOCAL int body_local = 0

inline int places(int& ref_param,                // refused: ref_param
                  const int const_param,          // refused: const_param
                  int* ptr_param,                 // refused: ptr_param
                  int = 0)
{
    const int CONST_LOCAL = 1;                   // refused: CONST_LOCAL
    constexpr int CONSTEXPR_LOCAL = 1;           // refused: CONSTEXPR_LOCAL
    static const int STATIC_CONSTANT = 1;        // refused: STATIC_CONSTANT
    static const int staticConstant = 1;
    static int STATIC_VARIABLE = 1;              // refused: STATIC_VARIABLE
    const int& REF_LOCAL = ref_param;            // refused: REF_LOCAL
    int* const POINTER_LOCAL = &ref_param;       // refused: POINTER_LOCAL
    static const int S_TABLE[2] = {1, 2};        // refused: S_TABLE
    const int C_TABLE[2] = {1, 2};               // refused: C_TABLE
    auto lambda = [init_capture = 1,             // refused: init_capture
                   &ref_capture = ref_param](int lambda_param) { // refused: ref_capture lambda_param
        int lambda_local = 0;                    // refused: lambda_local
        return init_capture + ref_capture + lambda_param + lambda_local;
    };
    for (int range_var : C_TABLE) {              // refused: range_var
        (void)range_var;
    }
    try {
        throw 1;
    } catch (int catch_var) {                    // refused: catch_var
        (void)catch_var;
    }
    if (int cond_var = 1) {                      // refused: cond_var
        (void)cond_var;
    }
    auto [bind_first, bind_second] = TPair{1, 2}; // bindings: not checked
    struct TLocal
    {
        int local_field;                         // refused: local_field
        void member(int local_class_param)       // refused: local_class_param
        {
            int local_class_local = 0;           // refused: local_class_local
            (void)local_class_local;
        }
    };
    FIXTURE_DECLARE_LOCAL(macro_arg_local);
    FIXTURE_BODY_LOCAL;
    int _ = 0;                                   // no fix-up: taken
    TCallback callback = nullptr;
    (void)callback;
    (void)_;
    return CONST_LOCAL + CONSTEXPR_LOCAL + STATIC_CONSTANT + staticConstant + STATIC_VARIABLE + REF_LOCAL +
           *POINTER_LOCAL + S_TABLE[0] + lambda(1) + bind_first + bind_second + const_param + *ptr_param +
           macro_arg_local + body_local;
}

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
