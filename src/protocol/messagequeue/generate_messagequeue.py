#!/usr/bin/env python3
"""Writes the typed half of the protocol message queue from its kind table.

Reads messagekinds.table (the names and their order) and the protocol schema
(extension names and numbers), checks that the two agree, and writes
  - the queue's header, from its template, with one typed signal per server
    kind and one send slot per request kind (message classes forward-declared);
  - a source file with the dispatch, the send slots, the meta-type
    registration and the kind lists.
Any disagreement fails the build with a message naming the kind.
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


class Kind:
    def __init__(self, name, cls, number, extension, proto):
        self.name = name  # signal or slot
        self.cls = cls
        self.number = number
        self.extension = extension
        self.proto = proto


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


def read_table(path, extensions, enums):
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
        if parts[0] not in ("received", "send") or len(parts) != 3:
            fail(f"{where}: cannot read '{line}'")
        direction, name, cls = parts
        if name in seen_names:
            fail(f"{where}: {name} is listed twice")
        seen_names.add(name)
        envelope, enum = (("GameserverMessage", "EGameserverMessageType") if direction == "received"
                          else ("GameclientMessage", "EGameclientMessageType"))
        if cls not in extensions[envelope]:
            fail(f"{where}: {cls} is no extension of {envelope}")
        number, extension, proto = extensions[envelope][cls]
        if number not in enums[enum]:
            fail(f"{where}: {cls} has number {number}, which {enum} does not hold")
        (received if direction == "received" else sent).append(Kind(name, cls, number, extension, proto))

    for envelope, listed in (("GameserverMessage", received), ("GameclientMessage", sent)):
        classes = [k.cls for k in listed]
        duplicates = sorted({c for c in classes if classes.count(c) > 1})
        if duplicates:
            fail(f"listed more than once: {', '.join(duplicates)}")
        missing = sorted(set(extensions[envelope]) - set(classes) - unused)
        if missing:
            fail(f"kinds of {envelope} missing from the table: {', '.join(missing)}")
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


def source(header_name, received, sent):
    protos = sorted({k.proto for k in received + sent} | {"gameserver", "gameclient"})
    out = ["// Generated by generate_messagequeue.py from messagekinds.table; do not edit.",
           f'#include "{header_name}"', '#include "protocol/messagequeue/protocolmessagekinds.h"', ""]
    out += [f'#include "protobuf/protocol/{p}.pb.h"' for p in protos]
    out += ["", "#include <QMetaType>", "", "#include <memory>", "", "namespace orvan::protocol {", "",
            f"namespace pb = {NAMESPACE};", ""]

    out.append("bool TProtocolMessageQueue::emitTypedSignalOfKind(int kind, const pb::GameserverMessage& message)")
    out.append("{")
    out.append("    switch (kind) {")
    for k in received:
        out.append(f"    case {k.number}:")
        out.append(f"        if (!message.HasExtension(pb::{k.extension}))")
        out.append("            return false;")
        out.append(f"        emit {k.name}(message.GetExtension(pb::{k.extension}));")
        out.append("        return true;")
    out.append("    default:")
    out.append("        return false;")
    out.append("    }")
    out.append("}")
    out.append("")

    out.append("namespace {")
    out.append("")
    out.append("// One allocation for the envelope and its control block; the request is copied")
    out.append("// once, into the extension, unknown fields included.")
    out.append("template <typename TIdentifier, typename TRequest>")
    out.append("std::shared_ptr<pb::GameclientMessage> wrapRequest(const TIdentifier& identifier, const TRequest& request)")
    out.append("{")
    out.append("    auto pEnvelope = std::make_shared<pb::GameclientMessage>();")
    out.append("    pEnvelope->MutableExtension(identifier)->CopyFrom(request);")
    out.append("    return pEnvelope;")
    out.append("}")
    out.append("")
    out.append("} // namespace")
    out.append("")
    for k in sent:
        out.append(f"void TProtocolMessageQueue::{k.name}(const pb::{k.cls}& request)")
        out.append("{")
        out.append(f"    prepareAndEnqueueGameclientMessage(wrapRequest(pb::{k.extension}, request),")
        out.append(f"                                       static_cast<pb::EGameclientMessageType>({k.number}));")
        out.append("}")
        out.append("")

    out.append("void registerProtocolMessageMetaTypes()")
    out.append("{")
    # The envelope pointers under their alias and their full name, so that
    # queued connections find them whichever spelling a receiver declares.
    for envelope in ("GameserverMessage", "GameclientMessage"):
        pointer = f"std::shared_ptr<pb::{envelope}>"
        out.append(f'    qRegisterMetaType<{pointer}>("orvan::protobuf::T{envelope}Pointer");')
        out.append(f'    qRegisterMetaType<{pointer}>("std::shared_ptr<{NAMESPACE}::{envelope}>");')
    out.append(f'    qRegisterMetaType<pb::GameclientMessage>("{NAMESPACE}::GameclientMessage");')
    out.append(f'    qRegisterMetaType<pb::EGameclientMessageType>("{NAMESPACE}::EGameclientMessageType");')
    for k in received + sent:
        out.append(f'    qRegisterMetaType<pb::{k.cls}>("{NAMESPACE}::{k.cls}");')
    out.append("}")
    out.append("")
    out.append(kind_list("gameserverMessageKinds", received))
    out.append(kind_list("gameclientMessageKinds", sent))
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
    parser.add_argument("--header-template", required=True)
    parser.add_argument("--header", required=True, help="path of the header to write")
    parser.add_argument("--header-include", required=True, help="how the source includes the header")
    parser.add_argument("--source", required=True)
    args = parser.parse_args()

    extensions, enums = read_schema(args.proto_dir)
    received, sent = read_table(args.table, extensions, enums)
    template = pathlib.Path(args.header_template).read_text()
    write_if_changed(args.header, header(template, received, sent))
    write_if_changed(args.source, source(args.header_include, received, sent))


if __name__ == "__main__":
    main()
