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
  - the client translator's test of request extensions in the table's order;
  - the session's routing rows, one connecting function per handler group,
    checked against the handler classes' declarations, and its request rows
    from the handlers' request signals to the queue's send slots, one
    connecting function per emitting group; a request signal that no send
    line names fails the build.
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
    def __init__(self, name, cls, number, extension, proto, handler, emitters=(), where=None):
        self.name = name  # signal or slot, None for a request the queue does not send
        self.cls = cls
        self.number = number
        self.extension = extension
        self.proto = proto
        self.handler = handler  # the reader or writer column
        self.emitters = list(emitters)  # a request's '<group>[:<signal>]' columns
        self.where = where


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
        if parts[0] in ("handler", "route"):
            continue
        if parts[0] not in ("received", "send") or len(parts) < 5 or (parts[0] == "received" and len(parts) != 5):
            fail(f"{where}: cannot read '{line}'")
        direction, name, cls, number_text, handler = parts[:5]
        emitters = parts[5:]
        if emitters and name == "-":
            fail(f"{where}: {cls} has emitters, but the queue has no send slot for it")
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
            sent.append(Kind(None if name == "-" else name, cls, number, extension, proto, handler, emitters, where))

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


class Group:
    def __init__(self, name, cls, header, where):
        self.name = name
        self.cls = cls
        self.header = header
        self.where = where
        self.routes = []  # (kind, slot, where)
        self.requests = []  # (kind, signal, where)

    def short_class(self):
        return self.cls.rsplit("::", 1)[-1]

    def function(self, what="Routes"):
        return "connect" + self.name[0].upper() + self.name[1:] + what


SLOT_DECLARATION_RE = re.compile(r"\b(\w+)\s*\(")
CLASS_RE = re.compile(r"\bclass\s+(?:\w+\s+)?(T\w+)\b[^;{]*\{")
# The signal sections of a class body, up to the next access specifier.
SIGNALS_RE = re.compile(r"\b(?:signals|Q_SIGNALS)\s*:(.*?)(?=\b(?:public|private|protected)\b[^:;{]*:|\Z)", re.S)
REQUEST_SIGNAL_RE = re.compile(r"\bvoid\s+(\w+)\s*\(\s*(?:const\s+)?(?:[\w:]*::)?(GameclientMessage\w+)\b")
HANDLER_CLASS_RE = re.compile(r"\bclass\s+(?:\w+\s+)?(T\w*ProtocolMessageHandler)\b[^;{]*\{")
HANDLE_SLOT_RE = re.compile(r"\bhandle(\w+)Message\s*\(")


def read_routes(path, received):
    """The handler groups and their routes, in table order."""
    by_signal = {k.name: k for k in received}
    groups = {}
    for line_number, line in enumerate(pathlib.Path(path).read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        parts = line.split()
        if not parts or parts[0] not in ("handler", "route"):
            continue
        where = f"{path}:{line_number}"
        if parts[0] == "handler":
            if len(parts) != 4:
                fail(f"{where}: cannot read '{line}'")
            if parts[1] in groups:
                fail(f"{where}: the handler group {parts[1]} is listed twice")
            groups[parts[1]] = Group(parts[1], parts[2], parts[3], where)
            continue
        if len(parts) not in (3, 4):
            fail(f"{where}: cannot read '{line}'")
        group = groups.get(parts[1])
        if group is None:
            fail(f"{where}: the route names the handler group {parts[1]}, which no handler line before it gives")
        kind = by_signal.get(parts[2])
        if kind is None:
            fail(f"{where}: {parts[2]} is no typed signal of the queue")
        slot = parts[3] if len(parts) == 4 else "handle" + kind.cls[len(SERVER_PREFIX):] + "Message"
        if any(k is kind for k, _, _ in group.routes):
            fail(f"{where}: {kind.name} is routed to {group.cls} twice")
        group.routes.append((kind, slot, where))
    return list(groups.values())


def read_requests(groups, sent):
    """The send lines' emitters, added to their groups in table order."""
    by_name = {g.name: g for g in groups}
    for kind in sent:
        for emitter in kind.emitters:
            group_name, _, signal = emitter.partition(":")
            group = by_name.get(group_name)
            if group is None:
                fail(f"{kind.where}: {kind.name} names the handler group {group_name}, which no handler line gives")
            signal = signal or kind.name
            if any(s == signal for _, s, _ in group.requests):
                fail(f"{kind.where}: {group.short_class()}::{signal} is connected by {group.name} twice")
            group.requests.append((kind, signal, kind.where))


def check_requests(groups, sent, source_root):
    """Every request signal a group names is declared by its class, and every
    request signal that a class under the source root declares (a signal
    that takes a request class the queue sends) is named by a send line."""
    queued = {k.cls for k in sent if k.name}
    emitted = set()
    for group in groups:
        if not group.requests:
            continue
        body = group_class_body(group, source_root)
        declared = {name for section in SIGNALS_RE.findall(body) for name, _ in REQUEST_SIGNAL_RE.findall(section)}
        for kind, signal, where in group.requests:
            if signal not in declared:
                fail(f"{where}: {group.cls} declares no request signal {signal} for {kind.name}")
            emitted.add((group.short_class(), signal))
    for header in sorted(pathlib.Path(source_root).rglob("*.h")):
        text = header.read_text(encoding="utf-8", errors="replace")
        if "GameclientMessage" not in text:
            continue
        text = re.sub(r"//[^\n]*", "", text)
        for short in sorted(set(CLASS_RE.findall(text))):
            body = class_body(text, short) or ""
            for section in SIGNALS_RE.findall(body):
                for signal, cls in REQUEST_SIGNAL_RE.findall(section):
                    if cls in queued and (short, signal) not in emitted:
                        fail(f"{short}::{signal} ({header.relative_to(source_root)}) requests {cls}, "
                             f"but no send line names it as an emitter")


def group_class_body(group, source_root):
    """The declaration body of a group's class, comments removed."""
    header = pathlib.Path(source_root) / group.header
    if not header.exists():
        fail(f"{group.where}: {group.header} does not exist under {source_root}")
    body = class_body(header.read_text(), group.short_class())
    if body is None:
        fail(f"{group.where}: {group.header} declares no class {group.short_class()}")
    return re.sub(r"//[^\n]*", "", body)


def class_body(text, short_class):
    """The declaration body of a class in a header's text, braces matched."""
    match = re.search(r"\bclass\s+(?:\w+\s+)?" + short_class + r"\b[^;{]*\{", text)
    if not match:
        return None
    depth, index = 1, match.end()
    while depth and index < len(text):
        depth += {"{": 1, "}": -1}.get(text[index], 0)
        index += 1
    return text[match.end():index]


def check_routes(groups, received, source_root):
    """Every routed slot is declared by its class, and every handle<Name>Message
    of a routed class that names a server kind has a route."""
    kind_names = {k.cls[len(SERVER_PREFIX):]: k for k in received}
    by_class = {}
    for group in groups:
        body = group_class_body(group, source_root)
        declared = set(SLOT_DECLARATION_RE.findall(body))
        for kind, slot, where in group.routes:
            if slot not in declared:
                fail(f"{where}: {group.cls} declares no slot {slot} for {kind.name}")
        routed, _ = by_class.setdefault(group.cls, (set(), body))
        routed.update(kind.name for kind, _, _ in group.routes)
    # A handler class that the table does not name at all.
    routed_short = {cls.rsplit("::", 1)[-1] for cls in by_class}
    for header in sorted(pathlib.Path(source_root).rglob("*.h")):
        text = header.read_text(encoding="utf-8", errors="replace")
        for short in sorted(set(HANDLER_CLASS_RE.findall(text)) - routed_short):
            body = re.sub(r"//[^\n]*", "", class_body(text, short) or "")
            names = sorted(n for n in set(HANDLE_SLOT_RE.findall(body)) if n in kind_names)
            if names:
                fail(f"{short} ({header.relative_to(source_root)}) declares handle{names[0]}Message, "
                     f"but no handler line of the table names it")
    for cls, (routed, body) in sorted(by_class.items()):
        for name in sorted(set(HANDLE_SLOT_RE.findall(body))):
            kind = kind_names.get(name)
            if kind is not None and kind.name not in routed:
                fail(f"{cls} declares handle{name}Message, but no route line joins {kind.name} to it")


def routes_header(groups):
    """One connecting function per handler group; a handler's routes in table
    order. The handler's class is a template parameter checked against the
    table's, so this layer includes no handler."""
    out = [generated_notice(), "#pragma once", "", '#include "protocol/messagequeue/protocolmessagequeue.h"', "",
           "#include <QObject>", "", "#include <type_traits>", ""]
    namespaces = {}
    for group in groups:
        namespace, short = group.cls.rsplit("::", 1)
        namespaces.setdefault(namespace, set()).add(short)
    for namespace in sorted(namespaces):
        out.append(f"namespace {namespace} {{")
        out += [f"class {short};" for short in sorted(namespaces[namespace])]
        out.append("}")
    out += ["", "namespace orvan::protocol::routes {", "", "namespace detail {", "",
            "// The overload of a slot shared by several kinds that takes this kind's message.",
            "template <class TMessage, class THandler>",
            "constexpr auto slotOf(void (THandler::*pSlot)(TMessage))", "{", "    return pSlot;", "}",
            "template <class TMessage, class THandler>",
            "constexpr auto slotOf(void (THandler::*pSlot)(const TMessage&))", "{", "    return pSlot;", "}", "",
            "} // namespace detail", ""]
    for group in groups:
        if not group.routes:
            continue
        slot_uses = {}
        for _, slot, _ in group.routes:
            slot_uses[slot] = slot_uses.get(slot, 0) + 1
        out.append(f"// The rows to {group.short_class()}: each row's label goes to record once it is")
        out.append("// connected. Without a handler there are none, and the result is false.")
        out.append(f"template <class THandler, class TRecord>")
        out.append(f"bool {group.function()}(TProtocolMessageQueue& queue, THandler* pHandler, TRecord&& record)")
        out.append("{")
        out.append(f"    static_assert(std::is_same_v<THandler, {group.cls}>, \"the table routes these kinds to {group.short_class()}\");")
        out.append("    if (!pHandler)")
        out.append("        return false;")
        for kind, slot, _ in group.routes:
            if slot_uses[slot] > 1:
                target = f"detail::slotOf<{NAMESPACE}::{kind.cls}, THandler>(&THandler::{slot})"
            else:
                target = f"&THandler::{slot}"
            out.append(f"    QObject::connect(&queue, &TProtocolMessageQueue::{kind.name}, pHandler, {target});")
            out.append(f'    record("{kind.name} \u2192 {group.short_class()}::{slot}");')
        out.append("    return true;")
        out.append("}")
        out.append("")
    for group in groups:
        if not group.requests:
            continue
        out.append(f"// The request rows from {group.short_class()}: each request signal to the queue's")
        out.append("// send slot of its kind, and each row's label to record once it is connected.")
        out.append("// Without a handler there are none, and the result is false.")
        out.append(f"template <class THandler, class TRecord>")
        out.append(f"bool {group.function('Requests')}(TProtocolMessageQueue& queue, THandler* pHandler, TRecord&& record)")
        out.append("{")
        out.append(f"    static_assert(std::is_same_v<THandler, {group.cls}>, \"the table names {group.short_class()} as these requests' emitter\");")
        out.append("    if (!pHandler)")
        out.append("        return false;")
        for kind, signal, _ in group.requests:
            out.append(f"    QObject::connect(pHandler, &THandler::{signal}, &queue, &TProtocolMessageQueue::{kind.name});")
            out.append(f'    record("{group.short_class()}::{signal} \u2192 {kind.name}");')
        out.append("    return true;")
        out.append("}")
        out.append("")
    out.append("} // namespace orvan::protocol::routes")
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    path = pathlib.Path(path)
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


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
    parser.add_argument("--routes-header", required=True, help="path of the session routes header to write")
    parser.add_argument("--source-root", required=True, help="the src/ folder the handler headers are under")
    args = parser.parse_args()

    extensions, enums = read_schema(args.proto_dir)
    readers = read_declarations(args.body_reader_header, READER_DECLARATION_RE)
    writers = read_declarations(args.request_bodies_header, WRITER_DECLARATION_RE)
    received, sent = read_table(args.table, extensions, enums, readers, writers)
    # Checked before anything is written, like the kinds.
    groups = read_routes(args.table, received)
    check_routes(groups, received, args.source_root)
    read_requests(groups, sent)
    check_requests(groups, sent, args.source_root)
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
    write_if_changed(args.routes_header, routes_header(groups))


if __name__ == "__main__":
    main()
