#!/usr/bin/env python3
"""The stand-in's game dialogs (scenario "dialogs"): after the world entry it
sends the edit-text messages, the bug-report permission three times, a
hireling rename offer and a modal dialog; it answers GetTextForReport with
the text of a report and RuleViolationReport with a Message of mode 38. It
decodes the dialogs' requests for the transcript. Written from the documented
byte layouts. Standard library only.
"""

import protocol
import servermessages as sm

OP_BUG_REPORTS_ALLOWED = 26
OP_TEXT_FOR_REPORT = 129
OP_EDIT_TEXT = 150
OP_EDIT_LIST = 151
OP_EDIT_GUILD_MESSAGE = 174
MODE_REPORT = 38

REQ_EDIT_TEXT = 137
REQ_EDIT_LIST = 138
REQ_EDIT_GUILD_MESSAGE = 156
REQ_GET_TEXT_FOR_REPORT = 157
REQ_BUG_REPORT = 230
REQ_SET_HIRELING_NAME = 236
REQ_RULE_VIOLATION_REPORT = 242
REQ_ANSWER_MODAL_DIALOG = 249

REQUEST_NAMES = {
    REQ_EDIT_TEXT: "EditText",
    REQ_EDIT_LIST: "EditList",
    REQ_EDIT_GUILD_MESSAGE: "EditGuildMessage",
    REQ_GET_TEXT_FOR_REPORT: "GetTextForReport",
    REQ_BUG_REPORT: "BugReport",
    REQ_SET_HIRELING_NAME: "SetHirelingName",
    REQ_RULE_VIOLATION_REPORT: "RuleViolationReport",
    REQ_ANSWER_MODAL_DIALOG: "AnswerModalDialog",
}
DIALOG_REQUESTS = frozenset(REQUEST_NAMES)

# The type ids of the generated small asset set (seed 1): a writable,
# reportable object and the stamped letter (written once).
WRITABLE_OBJECT = 1021
STAMPED_LETTER = 1005
EDIT_TEXT = {"edit_id": 501, "object_id": WRITABLE_OBJECT, "maximum": 255, "text": "", "author": "", "date": "",
             "recently_traded": False}
STAMPED_TEXT = {"edit_id": 502, "object_id": STAMPED_LETTER, "maximum": 2000, "text": "<b>Your account</b> is at risk",
                "author": "Tricky Tom", "date": "14.12.2026", "recently_traded": True}
EDIT_LIST = {"list_type": 1, "edit_id": 601, "text": "Aldo Vance\nBria Stone"}
GUILD_MESSAGE = "Meet at the harbour"
# 0 allowed, 3 too many reports, then a value outside the enumeration.
BUG_REPORTS_ALLOWED = (0, 3, 9)
HIRELING_NAME_CHANGE = (0x40000011, 0x50000022)
TEXT_FOR_REPORT = {"text_id": 777, "text": "rude words", "author": "Grim Scribe"}
# The default buttons are positions in the button list ("Go" and the second).
MODAL_DIALOG = {
    "dialog_id": 5151, "title": "Ferry", "message": "Where to?",
    "buttons": (("Go", 1), ("Stay", 2)), "choices": (("North", 10), ("South", 11)),
    "escape_button": 1, "enter_button": 0, "flag": False,
}

# Scenario "two-modal-dialogs": two dialogs in one packet. The default
# buttons are positions in the button list, and the values differ from the
# positions, so that an answer tells which reading the client made: Return
# on the first answers 7 (position 0), Escape 9 (position 2); on the second
# Return answers 21 (position 1), Escape 20 (position 0).
BACK_TO_BACK_DIALOGS = (
    {"dialog_id": 6161, "title": "Toll", "message": "Pay the toll?",
     "buttons": (("Pay", 7), ("Haggle", 8), ("Refuse", 9)), "choices": (),
     "escape_button": 2, "enter_button": 0, "flag": False},
    {"dialog_id": 6162, "title": "Gate", "message": "Which gate?",
     "buttons": (("West", 20), ("East", 21)), "choices": (),
     "escape_button": 0, "enter_button": 1, "flag": False},
)


def edit_text(edit_id, object_id, maximum, text, author, date, recently_traded):
    return (sm.u8(OP_EDIT_TEXT) + sm.u32(edit_id) + sm.u16(object_id) + sm.u16(maximum) + sm.text(text)
            + sm.text(author) + sm.boolean(recently_traded) + sm.text(date))


def edit_list(list_type, edit_id, text):
    return sm.u8(OP_EDIT_LIST) + sm.u8(list_type) + sm.u32(edit_id) + sm.text(text)


def edit_guild_message(text):
    return sm.u8(OP_EDIT_GUILD_MESSAGE) + sm.text(text)


def bug_reports_allowed(state):
    return sm.u8(OP_BUG_REPORTS_ALLOWED) + sm.u8(state)


def text_for_report(text_id, text, author):
    return sm.u8(OP_TEXT_FOR_REPORT) + sm.u32(text_id) + sm.text(text) + sm.text(author)


def entry_messages():
    """The scenario's messages after the world entry, one bytes object each."""
    return ([edit_text(**EDIT_TEXT), edit_text(**STAMPED_TEXT), edit_list(**EDIT_LIST),
             edit_guild_message(GUILD_MESSAGE)]
            + [bug_reports_allowed(state) for state in BUG_REPORTS_ALLOWED]
            + [sm.hireling_name_change(*HIRELING_NAME_CHANGE), sm.show_modal_dialog(**MODAL_DIALOG)])


def answer(request):
    """The stand-in's answer to a dialog request of the scenario, or None."""
    if request == REQ_GET_TEXT_FOR_REPORT:
        return text_for_report(**TEXT_FOR_REPORT)
    if request == REQ_RULE_VIOLATION_REPORT:
        return sm.message(MODE_REPORT, "Your report has been received.")
    return None


def _position(reader):
    return [reader.u16(), reader.u16(), reader.u8()]


def parse(message):
    """A dialog request from its type byte on -> its fields; raises
    ProtocolError on anything else or trailing bytes."""
    reader = protocol.Reader(message)
    request = reader.u8()
    if request not in DIALOG_REQUESTS:
        raise protocol.ProtocolError("request %d is no dialog request" % request)
    fields = {"request": REQUEST_NAMES[request]}
    if request == REQ_EDIT_TEXT:
        fields["edit_id"], fields["text"] = reader.u32(), reader.text()
    elif request == REQ_EDIT_LIST:
        fields["list_type"], fields["edit_id"], fields["text"] = reader.u8(), reader.u32(), reader.text()
    elif request == REQ_EDIT_GUILD_MESSAGE:
        fields["text"] = reader.text()
    elif request == REQ_GET_TEXT_FOR_REPORT:
        fields["position"] = _position(reader)
        fields["type_id"], fields["stack"] = reader.u16(), reader.u8()
    elif request == REQ_BUG_REPORT:
        fields["classification"], fields["comment"] = reader.u8(), reader.text()
        if fields["classification"] == 0:
            fields["position"] = _position(reader)
        elif fields["classification"] == 1:
            fields["speaker"], fields["typo"] = reader.text(), reader.text()
    elif request == REQ_SET_HIRELING_NAME:
        # The object id comes before the creature id.
        fields["name"], fields["object_id"], fields["creature_id"] = reader.text(), reader.u32(), reader.u32()
    elif request == REQ_RULE_VIOLATION_REPORT:
        kind = reader.u8()
        fields["report_type"], fields["reason"] = kind, reader.u8()
        fields["name"], fields["comment"] = reader.text(), reader.text()
        if kind != 2:
            fields["translation"] = reader.text()
        if kind == 1:
            fields["statement_id"] = reader.u32()
        elif kind == 3:
            fields["hireling_id"] = reader.u32()
        elif kind == 4:
            fields["text_id"] = reader.u32()
    elif request == REQ_ANSWER_MODAL_DIALOG:
        fields["dialog_id"], fields["button"], fields["choice"] = reader.u32(), reader.u8(), reader.u8()
    if reader.remaining():
        raise protocol.ProtocolError("%d bytes after the %s request" % (reader.remaining(), fields["request"]))
    return fields
