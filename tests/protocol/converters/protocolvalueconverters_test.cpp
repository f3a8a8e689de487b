/*
 * Runs plain integers through the value converters and checks what comes back. One table, built
 * once, drives the first two tests: one walks the accepted numbers and expects them unchanged, the
 * other walks the rejected numbers and expects the listed exception type with its exact text. The
 * last test leaves the table aside and checks the helpers that work on strings and whole messages.
 */
#include "protocol/converters/protocolvalueconverters.h"

#include "coordinates/worldmapcoordinate.h"
#include "network/gameservernetworkpacket.h"

#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_gameserver_shared.pb.h"
#include "protobuf/protocol/types_prey.pb.h"
#include "protobuf/protocol/types_social.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pb = orvan::protobuf::protocol;
using namespace orvan::protocol;

namespace {

// The two kinds cannot be mistaken for each other: std::invalid_argument derives from
// std::logic_error, so a handler for std::runtime_error does not catch it.
enum class EFailure {
    RuntimeError,
    InvalidArgument
};

// A converter seen as: number in, number out; with the set it accepts and how
// it fails outside it. Accepted values must come back unchanged.
struct TConverterCase
{
    const char* name;
    std::function<int(int)> convert;
    std::vector<int> accepted;
    std::vector<int> rejected;
    EFailure failure;
    std::string message; // empty: the message holds the value, see below
};

// Gives converters of different enum types one common signature, so they fit in one table. The
// types are deduced from the function pointer. The casts check nothing, so a number without an
// enumerator still reaches the converter, which has to refuse it itself.
template <typename TOut, typename TIn>
std::function<int(int)> numeric(TOut (*converter)(TIn))
{
    return [converter](int value) { return static_cast<int>(converter(static_cast<TIn>(value))); };
}

// Both ends are included: range(-1, 4) gives the six values -1 to 4. If first is greater than
// last, the list is empty.
std::vector<int> range(int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

const std::vector<TConverterCase>& converterCases()
{
    // The two blessing rows accept single bits from 1 to 256. Combinations such as 3 (1 | 2) and
    // 384 (128 | 256) must throw, and so must 512, the next bit up. The highscores filter is the
    // one row that accepts -1.
    static const std::vector<TConverterCase> cases = {
        {"toClientInventorySlot",
         numeric(&toClientInventorySlot),
         range(1, 13),
         {0, 14, -1, 255},
         EFailure::RuntimeError,
         "unhandled enum value"},
        {"toClientVocation",
         numeric(&toClientVocation),
         range(0, 4),
         {5, -1, 10},
         EFailure::RuntimeError,
         "unhandled enum value"},
        {"toClientBuddyStatus", numeric(&toClientBuddyStatus), range(0, 5), {6, -3}, EFailure::RuntimeError, ""},
        {"checkEnumValue0To3",
         numeric(&checkEnumValue0To3),
         range(0, 3),
         {4, 0x7FFFFFFF},
         EFailure::InvalidArgument,
         "Invalid enum value"},
        {"toClientFlag", numeric(&toClientFlag), {0, 1}, {2, 255}, EFailure::InvalidArgument, "Invalid enum value"},
        {"toClientBlessing",
         numeric(&toClientBlessing),
         {1, 2, 4, 8, 16, 32, 64, 128, 256},
         {0, 3, 6, 257, 384, 512, -256},
         EFailure::InvalidArgument,
         "Invalid enum value"},
        {"fromProtobufBlessing",
         numeric(&fromProtobufBlessing),
         {1, 2, 4, 8, 16, 32, 64, 128, 256},
         {0, 3, 257, -1},
         EFailure::InvalidArgument,
         "Invalid enum value"},
        {"toClientWorldType",
         numeric(&toClientWorldType),
         range(0, 4),
         {5, -1},
         EFailure::InvalidArgument,
         "invalid protocol world type enum value"},
        {"toProtobufConnectionType",
         numeric(&toProtobufConnectionType),
         {0, 1},
         {2, 7},
         EFailure::RuntimeError,
         "unhandled enum value"},
        {"toClientHighscoresVocationFilter",
         numeric(&toClientHighscoresVocationFilter),
         range(-1, 4),
         {-2, 5},
         EFailure::RuntimeError,
         "unhandled enum value"},
        {"toProtobufCyclopediaCharacterInfoType",
         numeric(&toProtobufCyclopediaCharacterInfoType),
         range(0, 12),
         {-1, 13},
         EFailure::RuntimeError,
         "unhandled enum value"},
    };
    return cases;
}

} // namespace

TEST(ProtocolValueConverters, AcceptedValuesKeepTheirNumber)
{
    for (const auto& c : converterCases()) {
        for (int value : c.accepted) {
            // The assertion below is the same line for every row, so the trace has to tell which
            // converter and number failed.
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
            EXPECT_EQ(c.convert(value), value);
        }
    }
}

TEST(ProtocolValueConverters, ValuesOutsideTheTableThrowTheirOwnError)
{
    for (const auto& c : converterCases()) {
        for (int value : c.rejected) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(value));
            // An empty message stands for text built from the number: for toClientBuddyStatus and
            // 6 it is "EBuddyStatus 6 couldn't be converted".
            const std::string expected =
                c.message.empty() ? "EBuddyStatus " + std::to_string(value) + " couldn't be converted" : c.message;
            try {
                c.convert(value);
                ADD_FAILURE() << "no exception";
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(c.failure, EFailure::InvalidArgument);
                // expected is a std::string, so this compares the text and not two pointers.
                EXPECT_EQ(e.what(), expected);
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(c.failure, EFailure::RuntimeError);
                EXPECT_EQ(e.what(), expected);
            }
        }
    }
}

TEST(ProtocolValueConverters, DataHelpers)
{
    // C3 BC and C3 9F are the UTF-8 bytes of ü and ß. The literal is split before the e because a
    // hex escape would otherwise take that letter as a further digit.
    google::protobuf::RepeatedPtrField<std::string> texts;
    *texts.Add() = "Gr\xC3\xBC\xC3\x9F"
                   "e";
    *texts.Add() = "";
    *texts.Add() = "second";
    EXPECT_EQ(toQStringList(texts),
              (std::vector<QString>{QStringLiteral("Grüße"), QString(), QStringLiteral("second")}));

    pb::WorldmapObjectPosition position;
    // Set before the call, to show below that setWorldmapPosition fills in the coordinate and
    // leaves the stack position alone.
    position.set_stack_position(2);
    setWorldmapPosition(position, orvan::worldmap::TWorldMapCoordinate(32100, 31900, 6));
    EXPECT_EQ(position.coordinate().x(), 32100u);
    EXPECT_EQ(position.coordinate().y(), 31900u);
    EXPECT_EQ(position.coordinate().z(), 6u);
    EXPECT_EQ(position.stack_position(), 2u);

    pb::WorldmapObjectPosition same = position;
    EXPECT_TRUE(isSameSerializedMessage(position, same));
    same.set_stack_position(3);
    EXPECT_FALSE(isSameSerializedMessage(position, same));
    // An absent field differs from one set to its default.
    pb::WorldmapObjectPosition absent;
    pb::WorldmapObjectPosition zero;
    // Both messages now read 0 as their stack position; just the serialized bytes tell them apart.
    zero.set_stack_position(0);
    EXPECT_FALSE(isSameSerializedMessage(absent, zero));
}
