// A two-way table between a protocol enumeration and the client's own,
// filled once from (protocol, client) pairs. A value the table does not hold
// throws std::runtime_error "unhandled enum value"; nothing is clamped.
#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>

namespace orvan::protocol {

template <typename TProtocol, typename TClient>
class TEnumConversionTable
{
public:
    TEnumConversionTable(std::initializer_list<std::pair<TProtocol, TClient>> pairs)
    {
        for (const auto& [protocolValue, clientValue] : pairs)
            add(protocolValue, clientValue);
    }

    // Pairs every number of [first, last] with itself.
    static TEnumConversionTable identity(int first, int last)
    {
        TEnumConversionTable table({});
        for (int value = first; value <= last; ++value)
            table.add(static_cast<TProtocol>(value), static_cast<TClient>(value));
        return table;
    }

    TClient toClient(TProtocol value) const { return lookUp(m_ToClient, value); }
    TProtocol toProtocol(TClient value) const { return lookUp(m_ToProtocol, value); }

private:
    void add(TProtocol protocolValue, TClient clientValue)
    {
        m_ToClient.emplace(protocolValue, clientValue);
        m_ToProtocol.emplace(clientValue, protocolValue);
    }

    template <typename TMap, typename TKey>
    static typename TMap::mapped_type lookUp(const TMap& map, TKey key)
    {
        const auto it = map.find(key);
        if (it == map.end())
            throw std::runtime_error("unhandled enum value");
        return it->second;
    }

    std::map<TProtocol, TClient> m_ToClient;
    std::map<TClient, TProtocol> m_ToProtocol;
};

} // namespace orvan::protocol
