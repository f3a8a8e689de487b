#!/usr/bin/env python3
"""Writes the protocol layer's code that follows from its kind table.

Reads messagekinds.table (names, numbers, readers, writers and their order),
the protocol schema (extension names and numbers) and the declarations of the
body readers and request body writers, checks that they agree, and writes
  - the message queue's header, from its template, with one typed signal per
    server kind and one send slot per request kind (message classes
    forward-declared);
  - the queue's source with the kind lists and the entries of the typed
    dispatch and the meta-type registration, and its pieces, which share the
    dispatch, the send slots and the registration kind by kind, so that no
    one source includes every message class;
  - the server translator's opcode dispatch and kind names;
  - the client translator's test of request extensions in the table's order.
Any disagreement fails the build with a message naming the kind. Outputs are
rewritten only when their text changes, so an unchanged table rebuilds nothing.
"""

import argparse
import pathlib
import re
import sys

NAMESPACE = "orvan::protobuf::protocol"

EXTEND_RE = re.compile(r"^extend\s+(GameserverMessage|GameclientMessage)\s*\{(.*?)^\}", re.M | re.S)
FIELD_RE = re.compile(r"^\s*optional\s+(\w+)\s+(\w+)\s*=\s*(\d+)\s*;", re.M)
ENUM_RE = re.compile(r"^enum\s+(EGameserverMessageType|EGameclientMessageType)\s*\{(.*?)^\}", re.M | re.S)
VALUE_RE = re.compile(r"^\s*(\w+)\s*=\s*(\d+)\s*;", re.M)


SERVER_PREFIX = "GameserverMessage"
READERS = ("read", "-")
WRITERS = ("login", "body", "type")
# The declarations that the table's reader and writer columns are checked against.
READER_DECLARATION_RE = re.compile(r"\bvoid\s+read\s*\(\s*(?:[\w:]*::)?(\w+)\s*\*")
WRITER_DECLARATION_RE = re.compile(r"\bvoid\s+writeBody\s*\(\s*TRequestBodyWriter\s*&\s*\w+\s*,\s*"
                                   r"const\s+(?:[\w:]*::)?(\w+)\s*&")


class Kind:
    def __init__(self, name, cls, number, extension, proto, handler):
        self.name = name  # signal or slot, None for a request the queue does not send
        self.cls = cls
        self.number = number
        self.extension = extension
        self.proto = proto
        self.handler = handler  # the reader or writer column


def fail(message):
    sys.stderr.write("generate_messagequeue: " + message + "\n")
    sys.exit(1)


def read_schema(proto_dir):
    extensions = {"GameserverMessage": {}, "GameclientMessage": {}}
    enums = {"EGameserverMessageType": set(), "EGameclientMessageType": set()}
    for proto in sorted(pathlib.Path(proto_dir).glob("*.proto")):
        text = proto.read_text()
        for envelope, body in EXTEND_RE.findall(text):
            for cls, name, number in FIELD_RE.findall(body):
                if cls in extensions[envelope]:
                    fail(f"{cls} extends {envelope} twice")
                extensions[envelope][cls] = (int(number), name, proto.stem)
        for enum, body in ENUM_RE.findall(text):
            enums[enum].update(int(number) for _, number in VALUE_RE.findall(body))
    return extensions, enums


def read_declarations(path, pattern):
    return set(pattern.findall(pathlib.Path(path).read_text()))


def read_table(path, extensions, enums, readers, writers):
    received, sent, unused = [], [], set()
    seen_names = set()
    for line_number, line in enumerate(pathlib.Path(path).read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.split()
        where = f"{path}:{line_number}"
        if parts[0] == "none" and len(parts) == 2:
            unused.add(parts[1])
            continue
        if parts[0] not in ("received", "send") or len(parts) != 5:
            fail(f"{where}: cannot read '{line}'")
        direction, name, cls, number_text, handler = parts
        if name != "-":
            if name in seen_names:
                fail(f"{where}: {name} is listed twice")
            seen_names.add(name)
        envelope, enum = (("GameserverMessage", "EGameserverMessageType") if direction == "received"
                          else ("GameclientMessage", "EGameclientMessageType"))
        if cls not in extensions[envelope]:
            fail(f"{where}: {cls} is no extension of {envelope}")
        number, extension, proto = extensions[envelope][cls]
        if number_text != str(number):
            fail(f"{where}: {cls} is listed with number {number_text}, but the schema gives it {number}")
        # The number becomes the envelope's type wherever the client sets it;
        # a request that the queue never sends gets its type from elsewhere.
        if number not in enums[enum] and name != "-":
            fail(f"{where}: {cls} has number {number}, which {enum} does not hold")
        if direction == "received":
            if name == "-":
                fail(f"{where}: {cls} needs a typed signal")
            if not cls.startswith(SERVER_PREFIX) or cls == SERVER_PREFIX:
                fail(f"{where}: {cls} does not start with {SERVER_PREFIX}, so it gives no kind name")
            if handler not in READERS:
                fail(f"{where}: {cls} has reader '{handler}', not one of {', '.join(READERS)}")
            if (handler == "read") != (cls in readers):
                fail(f"{where}: {cls} is listed with reader '{handler}', but TServerMessageBodyReader "
                     + ("declares no read for it" if handler == "read" else "declares a read for it"))
            received.append(Kind(name, cls, number, extension, proto, handler))
        else:
            if handler not in WRITERS:
                fail(f"{where}: {cls} has writer '{handler}', not one of {', '.join(WRITERS)}")
            if (handler == "body") != (cls in writers):
                fail(f"{where}: {cls} is listed with writer '{handler}', but requestbodies.h "
                     + ("declares no writeBody for it" if handler == "body" else "declares a writeBody for it"))
            if handler == "login" and any(k.handler != "login" for k in sent):
                fail(f"{where}: {cls} is a login, which the translator tests before every other request")
            sent.append(Kind(None if name == "-" else name, cls, number, extension, proto, handler))

    for envelope, listed in (("GameserverMessage", received), ("GameclientMessage", sent)):
        classes = [k.cls for k in listed]
        duplicates = sorted({c for c in classes if classes.count(c) > 1} | (set(classes) & unused))
        if duplicates:
            fail(f"listed more than once: {', '.join(duplicates)}")
        missing = sorted(set(extensions[envelope]) - set(classes) - unused)
        if missing:
            fail(f"kinds of {envelope} missing from the table: {', '.join(missing)}")
        numbers = [k.number for k in listed]
        shared = sorted({n for n in numbers if numbers.count(n) > 1})
        if shared:
            fail(f"kinds of {envelope} share the number {', '.join(map(str, shared))}")
    return received, sent


def forward_declarations(kinds):
    return "\n".join(f"class {cls};" for cls in sorted({k.cls for k in kinds}))


def header(template, received, sent):
    signals = "\n".join(f"    void {k.name}(const {NAMESPACE}::{k.cls}& message);" for k in received)
    slots = "\n".join(f"    void {k.name}(const {NAMESPACE}::{k.cls}& request);" for k in sent)
    text = template
    for key, value in (("@FORWARD_DECLARATIONS@", forward_declarations(received + sent)),
                       ("@RECEIVED_SIGNALS@", signals), ("@SEND_SLOTS@", slots)):
        if key not in text:
            fail(f"the header template has no {key}")
        text = text.replace(key, value)
    return text


def kind_list(name, kinds):
    rows = "\n".join(f'        {{{k.number}, "{k.name}", "{k.cls}"}},' for k in kinds)
    return (f"const std::vector<TProtocolMessageKind>& {name}()\n{{\n"
            f"    static const std::vector<TProtocolMessageKind> kinds = {{\n{rows}\n    }};\n"
            f"    return kinds;\n}}\n")


def assign_pieces(kinds, count):
    """Spreads the kinds over count pieces, a schema file's kinds together, so
    that each piece includes only the generated headers it needs and the
    pieces compile in parallel at about equal cost."""
    by_proto = {}
    for k in kinds:
        by_proto.setdefault(k.proto, []).append(k)
    pieces = [[] for _ in range(count)]
    for proto in sorted(by_proto, key=lambda p: (-len(by_proto[p]), p)):
        smallest = min(range(count), key=lambda i: (len(pieces[i]), i))
        pieces[smallest].extend(by_proto[proto])
    return pieces


def piece_path(source_path, index):
    path = pathlib.Path(source_path)
    return path.with_name(f"{path.stem}_{index}{path.suffix}")


def source_includes(header_name, kinds, extra=()):
    protos = sorted({k.proto for k in kinds} | set(extra))
    out = [generated_notice(), f'#include "{header_name}"', '#include "protocol/messagequeue/protocolmessagekinds.h"', ""]
    out += [f'#include "protobuf/protocol/{p}.pb.h"' for p in protos]
    return out


def piece_source(header_name, index, kinds, received_set):
    """One piece of the queue's source: the typed dispatch, the send slots and
    the meta-type registration of its share of the kinds."""
    received = [k for k in kinds if id(k) in received_set]
    sent = [k for k in kinds if id(k) not in received_set]
    out = source_includes(header_name, kinds, ("gameserver", "gameclient"))
    out += ["", "#include <QMetaType>", "", "#include <memory>", "", "namespace orvan::protocol {", "",
            f"namespace pp = {NAMESPACE};", ""]
    if sent:
        out.append("namespace {")
        out.append("")
        out.append("// One allocation for the envelope and its control block; the request is copied")
        out.append("// once, into the extension, unknown fields included.")
        out.append("template <typename TIdentifier, typename TRequest>")
        out.append("std::shared_ptr<pp::GameclientMessage> wrapRequest(const TIdentifier& identifier, const TRequest& request)")
        out.append("{")
        out.append("    auto pEnvelope = std::make_shared<pp::GameclientMessage>();")
        out.append("    pEnvelope->MutableExtension(identifier)->CopyFrom(request);")
        out.append("    return pEnvelope;")
        out.append("}")
        out.append("")
        out.append("} // namespace")
        out.append("")
    out.append("namespace messagequeuepieces {")
    out.append("")
    out.append(f"bool emitTypedSignal{index}(TProtocolMessageQueue& queue, int kind, const pp::GameserverMessage& message)")
    out.append("{")
    out.append("    switch (kind) {")
    for k in received:
        out.append(f"    case {k.number}:")
        out.append(f"        if (!message.HasExtension(pp::{k.extension}))")
        out.append("            return false;")
        out.append(f"        emit queue.{k.name}(message.GetExtension(pp::{k.extension}));")
        out.append("        return true;")
    out.append("    default:")
    out.append("        return false;")
    out.append("    }")
    out.append("}")
    out.append("")
    out.append(f"void registerMetaTypes{index}()")
    out.append("{")
    for k in kinds:
        out.append(f'    qRegisterMetaType<pp::{k.cls}>("{NAMESPACE}::{k.cls}");')
    out.append("}")
    out.append("")
    out.append("} // namespace messagequeuepieces")
    out.append("")
    for k in sent:
        out.append(f"void TProtocolMessageQueue::{k.name}(const pp::{k.cls}& request)")
        out.append("{")
        out.append(f"    prepareAndEnqueueGameclientMessage(wrapRequest(pp::{k.extension}, request),")
        out.append(f"                                       static_cast<pp::EGameclientMessageType>({k.number}));")
        out.append("}")
        out.append("")
    out.append("} // namespace orvan::protocol")
    return "\n".join(out) + "\n"


def source(header_name, received, sent, pieces):
    """The queue's main source: the kind lists, and the entries that hand a
    kind to the piece that holds it."""
    out = source_includes(header_name, [], ("gameserver", "gameclient"))
    out += ["", "#include <QMetaType>", "", "#include <memory>", "", "namespace orvan::protocol {", "",
            f"namespace pp = {NAMESPACE};", "", "namespace messagequeuepieces {"]
    for index in range(len(pieces)):
        out.append(f"bool emitTypedSignal{index}(TProtocolMessageQueue& queue, int kind, "
                   "const pp::GameserverMessage& message);")
        out.append(f"void registerMetaTypes{index}();")
    out += ["} // namespace messagequeuepieces", ""]

    received_ids = {id(k) for k in received}
    out.append("bool TProtocolMessageQueue::emitTypedSignalOfKind(int kind, const pp::GameserverMessage& message)")
    out.append("{")
    out.append("    switch (kind) {")
    for index, piece in enumerate(pieces):
        numbers = [k.number for k in piece if id(k) in received_ids]
        if not numbers:
            continue
        for number in numbers:
            out.append(f"    case {number}:")
        out.append(f"        return messagequeuepieces::emitTypedSignal{index}(*this, kind, message);")
    out.append("    default:")
    out.append("        return false;")
    out.append("    }")
    out.append("}")
    out.append("")

    out.append("void registerProtocolMessageMetaTypes()")
    out.append("{")
    # The envelope pointers under their alias and their full name, so that
    # queued connections find them whichever spelling a receiver declares.
    for envelope in ("GameserverMessage", "GameclientMessage"):
        pointer = f"std::shared_ptr<pp::{envelope}>"
        out.append(f'    qRegisterMetaType<{pointer}>("orvan::protobuf::T{envelope}Pointer");')
        out.append(f'    qRegisterMetaType<{pointer}>("std::shared_ptr<{NAMESPACE}::{envelope}>");')
    out.append(f'    qRegisterMetaType<pp::GameclientMessage>("{NAMESPACE}::GameclientMessage");')
    out.append(f'    qRegisterMetaType<pp::EGameclientMessageType>("{NAMESPACE}::EGameclientMessageType");')
    for index in range(len(pieces)):
        out.append(f"    messagequeuepieces::registerMetaTypes{index}();")
    out.append("}")
    out.append("")
    out.append(kind_list("gameserverMessageKinds", received))
    out.append(kind_list("gameclientMessageKinds", sent))
    out.append("} // namespace orvan::protocol")
    return "\n".join(out) + "\n"


def generated_notice():
    return "// Generated by generate_messagequeue.py from messagekinds.table; do not edit."


def proto_includes(kinds, envelope_proto):
    protos = sorted({k.proto for k in kinds} | {envelope_proto})
    return [f'#include "protobuf/protocol/{p}.pb.h"' for p in protos]


def server_dispatch(received):
    """The opcode switch of the server translator and its kind names."""
    kinds = sorted(received, key=lambda k: k.number)
    out = [generated_notice(), '#include "protocol/servertranslator/servermessagedispatch.h"', "",
           '#include "protocol/servertranslator/servermessagebodyreader.h"', ""]
    out += proto_includes(kinds, "gameserver")
    out += ["", "namespace orvan::protocol {", "", f"namespace pp = {NAMESPACE};", ""]
    out.append("const char* serverMessageKindName(quint8 opcode)")
    out.append("{")
    out.append("    switch (opcode) {")
    for k in kinds:
        out.append(f"    case {k.number}:")
        out.append(f'        return "{k.cls[len(SERVER_PREFIX):]}";')
    out.append("    default:")
    out.append("        return nullptr;")
    out.append("    }")
    out.append("}")
    out.append("")
    out.append("bool readServerMessageBody(TServerMessageBodyReader& reader, pp::GameserverMessage& message, "
               "quint8 opcode)")
    out.append("{")
    out.append("    switch (opcode) {")
    for k in kinds:
        out.append(f"    case {k.number}:")
        if k.handler == "read":
            out.append(f"        reader.read(message.MutableExtension(pp::{k.extension}));")
        else:
            out.append("        // No body on the wire: the extension alone tells the kind.")
            out.append(f"        message.MutableExtension(pp::{k.extension});")
        out.append("        return true;")
    out.append("    default:")
    out.append("        return false;")
    out.append("    }")
    out.append("}")
    out.append("")
    out.append("} // namespace orvan::protocol")
    return "\n".join(out) + "\n"


def request_dispatch(sent):
    """The client translator's test of request extensions, in table order."""
    out = [generated_notice(), '#include "protocol/clienttranslator/requestbodydispatch.h"', "",
           '#include "protocol/clienttranslator/requestbodies.h"', ""]
    out += proto_includes(sent, "gameclient")
    out += ["", "namespace orvan::protocol {", "", f"namespace pp = {NAMESPACE};", ""]
    out.append("bool writeRequestBody(const pp::GameclientMessage& message, TRequestBodyWriter& out)")
    out.append("{")
    for k in sent:
        if k.handler == "login":
            continue
        if k.handler == "type":
            out.append(f"    if (message.HasExtension(pp::{k.extension}))")
            out.append("        return true;")
        else:
            out.append(f"    if (message.HasExtension(pp::{k.extension})) {{")
            out.append(f"        requestbodies::writeBody(out, message.GetExtension(pp::{k.extension}));")
            out.append("        return true;")
            out.append("    }")
    out.append("    return false;")
    out.append("}")
    out.append("")
    out.append("} // namespace orvan::protocol")
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    path = pathlib.Path(path)
    if path.exists() and path.read_text() == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True)
    parser.add_argument("--proto-dir", required=True)
    parser.add_argument("--body-reader-header", required=True,
                        help="the header that declares TServerMessageBodyReader's read overloads")
    parser.add_argument("--request-bodies-header", required=True,
                        help="the header that declares the writeBody overloads")
    parser.add_argument("--header-template", required=True)
    parser.add_argument("--header", required=True, help="path of the queue header to write")
    parser.add_argument("--header-include", required=True, help="how the queue source includes the header")
    parser.add_argument("--source", required=True, help="path of the queue source to write")
    parser.add_argument("--source-pieces", type=int, default=1,
                        help="how many further sources (<source stem>_<i>.cpp) share the typed dispatch, "
                             "the send slots and the meta-type registration")
    parser.add_argument("--server-dispatch", required=True, help="path of the server dispatch source to write")
    parser.add_argument("--request-dispatch", required=True, help="path of the request dispatch source to write")
    args = parser.parse_args()

    extensions, enums = read_schema(args.proto_dir)
    readers = read_declarations(args.body_reader_header, READER_DECLARATION_RE)
    writers = read_declarations(args.request_bodies_header, WRITER_DECLARATION_RE)
    received, sent = read_table(args.table, extensions, enums, readers, writers)
    # The queue's send slots and kind list go in type-number order.
    queued = sorted((k for k in sent if k.name), key=lambda k: k.number)
    template = pathlib.Path(args.header_template).read_text()
    write_if_changed(args.header, header(template, received, queued))
    if args.source_pieces < 1:
        fail("--source-pieces must be at least 1")
    pieces = assign_pieces(received + queued, args.source_pieces)
    write_if_changed(args.source, source(args.header_include, received, queued, pieces))
    received_ids = {id(k) for k in received}
    for index, piece in enumerate(pieces):
        write_if_changed(piece_path(args.source, index),
                         piece_source(args.header_include, index, piece, received_ids))
    write_if_changed(args.server_dispatch, server_dispatch(received))
    write_if_changed(args.request_dispatch, request_dispatch(sent))


if __name__ == "__main__":
    main()
