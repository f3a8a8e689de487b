/*
 * Splits protobuf wire bytes into fields without any schema, to print them and to find which body
 * an envelope carries. Both public functions go through parseFields, which handles one nesting
 * level; dump calls it again on each length-delimited payload to go deeper.
 */
#include "translatorfixture.h"

#include <sstream>

namespace orvan::protocol::test {

namespace {

// Seven bits per byte, lowest group first: ac 02 gives 0x2c + (2 << 7) = 300. Fails when the data
// ends, or ten bytes pass, with the continuation bit still set.
bool readVarint(const std::string& bytes, size_t& pos, quint64& value)
{
    value = 0;
    for (int shift = 0; shift < 64 && pos < bytes.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(bytes[pos++]);
        value |= static_cast<quint64>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

// value is filled for wire type 0 only; the other types keep their raw bytes in payload.
struct TField
{
    quint64 number = 0;
    int wireType = 0;
    quint64 value = 0;
    std::string payload;
};

// On failure the fields read so far stay in the list, so damaged bytes still print up to the bad
// field.
bool parseFields(const std::string& bytes, std::vector<TField>& fields)
{
    size_t pos = 0;
    while (pos < bytes.size()) {
        TField field;
        quint64 key = 0;
        if (!readVarint(bytes, pos, key) || (key >> 3) == 0)
            return false;
        field.number = key >> 3;
        field.wireType = static_cast<int>(key & 7);
        switch (field.wireType) {
        case 0:
            if (!readVarint(bytes, pos, field.value))
                return false;
            break;
        case 1:
        case 5: {
            const size_t size = field.wireType == 1 ? 8 : 4;
            if (pos + size > bytes.size())
                return false;
            field.payload = bytes.substr(pos, size);
            pos += size;
            break;
        }
        case 2: {
            quint64 length = 0;
            // Compared with the bytes left, because pos + length could wrap for a huge length.
            if (!readVarint(bytes, pos, length) || length > bytes.size() - pos)
                return false;
            field.payload = bytes.substr(pos, static_cast<size_t>(length));
            pos += static_cast<size_t>(length);
            break;
        }
        default:
            return false;
        }
        fields.push_back(std::move(field));
    }
    return true;
}

void dump(const std::string& bytes, int depth, std::ostringstream& out)
{
    std::vector<TField> fields;
    parseFields(bytes, fields);
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    for (const TField& field : fields) {
        out << indent << field.number << ": ";
        std::vector<TField> nested;
        if (field.wireType == 0) {
            // Negative int32 and int64 values travel as 64-bit two's complement, so the signed
            // cast prints -1 as -1.
            out << static_cast<qint64>(field.value) << '\n';
        } else if (field.wireType == 2 && !field.payload.empty() && parseFields(field.payload, nested)) {
            // A guess: the text "P0" also parses, as field 10 with value 48, and is shown as a
            // tree.
            out << "{\n";
            dump(field.payload, depth + 1, out);
            out << indent << "}\n";
        } else if (field.wireType == 1) {
            double value = 0;
            memcpy(&value, field.payload.data(), 8);
            out << value << '\n';
        } else if (field.wireType == 5) {
            float value = 0;
            memcpy(&value, field.payload.data(), 4);
            out << value << '\n';
        } else {
            out << '"' << field.payload << "\"\n";
        }
    }
}

} // namespace

std::string dumpWireMessage(const std::string& bytes)
{
    std::ostringstream out;
    dump(bytes, 0, out);
    return out.str();
}

int bodyExtensionNumber(const pp::GameserverMessage& message)
{
    std::vector<TField> fields;
    parseFields(message.SerializeAsString(), fields);
    for (const TField& field : fields) {
        // Returning 0 for no body is unambiguous, since parseFields rejects field number 0.
        if (field.number != 1 && field.number != 1000)
            return static_cast<int>(field.number);
    }
    return 0;
}

} // namespace orvan::protocol::test
