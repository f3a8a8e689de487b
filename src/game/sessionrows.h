// A session is built as ordered lists of labelled rows: each row makes one
// component, one connection or one per-frame step. The lists are the
// session's table of contents; a session records the labels of the rows it
// made, so a test (or a log) can read what a session is made of and in
// which order, and an area adds its rows at its place in a list.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace orvan::game {

enum class ESessionRowList : std::size_t {
    Constructor,
    Storages,
    ProtocolMessageHandlers,
    RenderProviders,
    SoundProviders,
    GameActionHandlers,
    SignalConnections,
    GameActionRouting,
    Frame,
};

constexpr std::size_t sessionRowListCount = static_cast<std::size_t>(ESessionRowList::Frame) + 1;

// The name of a list, for logs and test output.
const char* sessionRowListName(ESessionRowList list);

// The labels of the rows a session made, list by list, in order.
class TSessionRowLog
{
public:
    void record(ESessionRowList list, const char* label) { m_Made[static_cast<std::size_t>(list)].push_back(label); }
    const std::vector<const char*>& made(ESessionRowList list) const { return m_Made[static_cast<std::size_t>(list)]; }

    // Records into one list: what the generated routing functions take.
    auto recorder(ESessionRowList list)
    {
        return [this, list](const char* label) { record(list, label); };
    }

    // Runs rows that take an owner (the session's parts, or a session) in
    // order and records those that made something.
    template <class TOwner, class TRow, std::size_t Count>
    void make(ESessionRowList list, TOwner& owner, const TRow (&rows)[Count])
    {
        makeRows(list, rows, owner);
    }

    // Runs an area's rows, which take the common parts and the area's
    // bundles, in order and records those that made something.
    template <class TRow, std::size_t Count, class... TParts>
    void makeRows(ESessionRowList list, const TRow (&rows)[Count], TParts&... parts)
    {
        for (const TRow& row : rows) {
            if (row.m_Make(parts...))
                record(list, row.m_Label);
        }
    }

private:
    std::array<std::vector<const char*>, sessionRowListCount> m_Made;
};

} // namespace orvan::game
