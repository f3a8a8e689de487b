#!/usr/bin/env python3
"""The stand-in's game dialogs: the layouts of the dialogs' requests as the
transcript decodes them, the refusal of malformed ones, and the scenario's
messages and answers."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import dialogs  # noqa: E402
import protocol  # noqa: E402
import servermessages as sm  # noqa: E402
from test_chat import talk_request  # noqa: E402
from test_standin import Running, enter_world, read_until  # noqa: E402


def text(value):
    return sm.text(value)


class RequestLayout(unittest.TestCase):
    def test_each_request_decodes(self):
        cases = [
            (bytes([137]) + struct.pack("<I", 501) + text("Dear diary"),
             {"request": "EditText", "edit_id": 501, "text": "Dear diary"}),
            (bytes([138, 1]) + struct.pack("<I", 601) + text("Ann\nBob"),
             {"request": "EditList", "list_type": 1, "edit_id": 601, "text": "Ann\nBob"}),
            (bytes([156]) + text("dawn"), {"request": "EditGuildMessage", "text": "dawn"}),
            (bytes([157]) + struct.pack("<HHBHB", 0xFFFF, 6, 0, 1021, 0),
             {"request": "GetTextForReport", "position": [0xFFFF, 6, 0], "type_id": 1021, "stack": 0}),
            (bytes([230, 0]) + text("hole") + struct.pack("<HHB", 100, 101, 7),
             {"request": "BugReport", "classification": 0, "comment": "hole", "position": [100, 101, 7]}),
            (bytes([230, 1]) + text("c") + text("Elda") + text("helo"),
             {"request": "BugReport", "classification": 1, "comment": "c", "speaker": "Elda", "typo": "helo"}),
            (bytes([230, 3]) + text("other"), {"request": "BugReport", "classification": 3, "comment": "other"}),
            (bytes([236]) + text("Rex") + struct.pack("<II", 2, 1),
             {"request": "SetHirelingName", "name": "Rex", "object_id": 2, "creature_id": 1}),
            (bytes([242, 2, 13]) + text("Bot") + text("c"),
             {"request": "RuleViolationReport", "report_type": 2, "reason": 13, "name": "Bot", "comment": "c"}),
            (bytes([242, 1, 6]) + text("S") + text("c") + text("t") + struct.pack("<I", 77),
             {"request": "RuleViolationReport", "report_type": 1, "reason": 6, "name": "S", "comment": "c",
              "translation": "t", "statement_id": 77}),
            (bytes([249]) + struct.pack("<IBB", 5151, 1, 255),
             {"request": "AnswerModalDialog", "dialog_id": 5151, "button": 1, "choice": 255}),
        ]
        for message, fields in cases:
            with self.subTest(request=fields["request"]):
                self.assertEqual(dialogs.parse(message), fields)

    def test_malformed_requests_are_refused(self):
        for message in (bytes([137, 1, 0]), bytes([156]) + text("x") + b"\x00", bytes([242, 4, 1]) + text("a"),
                        bytes([249, 1, 2, 3, 4, 5]), bytes([15])):
            with self.subTest(message=message.hex()), self.assertRaises(protocol.ProtocolError):
                dialogs.parse(message)


class ScenarioMessages(unittest.TestCase):
    def test_entry_messages_and_answers(self):
        messages = dialogs.entry_messages()
        self.assertEqual([message[0] for message in messages],
                         [dialogs.OP_EDIT_TEXT, dialogs.OP_EDIT_TEXT, dialogs.OP_EDIT_LIST,
                          dialogs.OP_EDIT_GUILD_MESSAGE, dialogs.OP_BUG_REPORTS_ALLOWED,
                          dialogs.OP_BUG_REPORTS_ALLOWED, dialogs.OP_BUG_REPORTS_ALLOWED,
                          sm.OP_HIRELING_NAME_CHANGE, sm.OP_SHOW_MODAL_DIALOG])
        self.assertEqual([message[1] for message in messages[4:7]], [0, 3, 9])
        self.assertEqual(dialogs.answer(dialogs.REQ_RULE_VIOLATION_REPORT)[:2],
                         bytes([sm.OP_MESSAGE, dialogs.MODE_REPORT]))
        self.assertEqual(dialogs.answer(dialogs.REQ_GET_TEXT_FOR_REPORT)[0], dialogs.OP_TEXT_FOR_REPORT)
        self.assertIsNone(dialogs.answer(dialogs.REQ_EDIT_TEXT))

    def test_lines_said_in_any_scenario_bring_up_the_edit_text_and_the_bug_report_permission(self):
        running = Running("normal", ping_interval=0)
        self.addCleanup(running.close)
        connection, _ = enter_world(self, running)
        connection.send(talk_request(1, "!edit-text"))
        edit = read_until(connection, dialogs.OP_EDIT_TEXT, limit=40)[-1][1]
        self.assertEqual(edit, dialogs.EDIT_TEXT)
        (sent,) = running.wait_for("edit_text_sent")
        self.assertEqual(sent["edit_id"], 501)
        connection.send(talk_request(1, "!bug-reports-allowed"))
        allowed = read_until(connection, dialogs.OP_BUG_REPORTS_ALLOWED, limit=40)[-1][1]
        self.assertEqual(allowed, {"state": 0})
        running.wait_for("bug_reports_allowed")


if __name__ == "__main__":
    unittest.main()
