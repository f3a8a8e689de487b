// For the compile-time checks beside an enumeration that mirrors another by
// number (a schema's, or a second one of the domain): the two are cast
// to and fro, so a renumbered or added value must fail the build.
#pragma once

namespace shared {

// Whether two enumerators (of any two enumerations, scoped or not) carry the
// same number.
template <class TLeft, class TRight>
constexpr bool sameNumber(TLeft left, TRight right)
{
    return static_cast<long long>(left) == static_cast<long long>(right);
}

} // namespace shared
