"""Self-test of the translation check on small trees made here."""

import pathlib
import tempfile
import unittest

import check_translations

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en_US">\n<context>\n<name></name>\n'
FOOTER = "</context>\n</TS>\n"


class CheckTranslationsTest(unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self._folder.name)

    def tearDown(self):
        self._folder.cleanup()

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def catalogue(self, name, messages):
        body = "".join(f'<message id="{i}"><translation>{t}</translation></message>\n' for i, t in messages)
        self.write(f"translations/{name}.ts", HEADER + body + FOOTER)

    def test_ids_of_every_form_and_folder_are_found(self):
        self.write("src/a/a.cpp", 'qtTrId("cpp_id");\nconst char* x = QT_TRID_NOOP( "marked_id" );\n')
        self.write("qml/Page.qml", "Text { text: qsTrId('qml_single') + qsTrId(\"qml_double\") }\n")
        self.write("qmlcomponents/Item.qml", 'Text { text: qsTrId("component_id") }\n')
        self.write("tests/a/a_test.cpp", 'qtTrId("only_in_a_test");\n')
        faults, _ = check_translations.check(self.root)
        missing = sorted(f.split('"')[1] for f in faults)
        self.assertEqual(missing, ["component_id", "cpp_id", "marked_id", "qml_double", "qml_single"])
        self.assertIn("src/a/a.cpp:2", " ".join(faults))

    def unused_list(self, *identifiers):
        self.write(check_translations.UNUSED_LIST, "# waiting for their screens\n" + "".join(f"{i}\n" for i in identifiers))

    def test_a_complete_catalogue_passes_and_notes_variables(self):
        self.write("src/a/a.cpp", 'qtTrId("first");\nqtTrId(idOfTable);\n')
        self.write("qml/Page.qml", 'Text { text: qsTrId("second").arg(1) }\n')
        self.catalogue("a", [("first", "First")])
        self.catalogue("qml", [("second", "Second %1"), ("spare", "Spare")])
        self.unused_list("spare")
        faults, notes = check_translations.check(self.root)
        self.assertEqual(faults, [])
        self.assertIn("an id held in a variable at src/a/a.cpp:2", notes)

    def test_ids_formed_at_run_time_and_kept_in_tables_count_as_used(self):
        self.write(
            "src/a/a.cpp",
            'qtTrId(on ? "toggle_on" : "toggle_off");\n'
            'qtTrId(QStringLiteral("strength_level_%1").arg(n).toLatin1());\n'
            'qtTrId(qPrintable(QStringLiteral("sorted_by_") + key));\n'
            'constexpr char actionLabelTextIdPrefix[] = "action_label_";\n'
            'constexpr std::array<const char*, 2> buttonTextIds{"button_ok", "button_no"};\n'
            'const Row rows[] = {{"lens_door_title", 1}};\n'
            'QString T::translationPrefix() const { return gain ? QStringLiteral("gain_") : QStringLiteral("loss_"); }\n'
            'qtTrId(qPrintable(prefixed("reset")));\n',
        )
        self.write(
            "src/b/b.cpp",
            'const Reason reasons[] = {{"spam"}, {"insult"}};\n'
            'translated(stem + "_reason_caption");\n',
        )
        self.write(
            "qml/Page.qml",
            'Item { readonly property string prefix: ctrl ? ctrl.prefix : "panel_"\n'
            '  Text { text: qsTrId(prefix + "caption") }\n'
            '  Repeater { model: [{ label: "page_first" }]; Text { text: qsTrId(modelData.label) } }\n'
            '  Card { textId: "tutorial_text_vocation_" + modelData }\n'
            '  Text { text: (n === 1 ? qsTrId(id) : qsTrId(id + "_plural")) }\n'
            '  property string id: "kills_tooltip" }\n',
        )
        self.write("tools/standin/web.py", 'reply = {"error": "create_name_taken"}\n')
        self.write("tools/standin/test_web.py", 'self.assertEqual(reply, "only_in_a_standin_test")\n')
        self.write("tools/assetgen/tutorialhints.py", 'hint = _text_hint("tutorial_hint_walk")\n')
        self.write("tools/assetgen/other.py", 'name = "only_in_another_generator"\n')
        used = ["toggle_on", "toggle_off", "strength_level_1", "strength_level_4", "sorted_by_name", "action_label_GoNorth",
                "button_ok", "button_no", "lens_door_title", "gain_reset", "loss_reset", "spam_reason_caption",
                "insult_reason_caption", "panel_caption", "page_first", "tutorial_text_vocation_knight",
                "kills_tooltip", "kills_tooltip_plural", "create_name_taken", "tutorial_hint_walk"]
        unused = ["only_in_a_standin_test", "only_in_another_generator", "panel_footer_more", "spam_statement", "toggle", "reason_caption"]
        self.catalogue("a", [(i, "Text") for i in used + unused])
        report = {}
        faults, _ = check_translations.check(self.root, report)
        self.assertEqual(report["unused"], sorted(unused))
        self.assertEqual(report["without_text"], [])
        for identifier in unused:
            self.assertIn(f'"{identifier}" has a text in translations/a.ts but nothing', "\n".join(faults))

    def test_ids_held_where_ids_are_kept_need_a_text_and_other_literals_do_not(self):
        self.write(
            "src/a/a.cpp",
            'qtTrId(on ? "has_text" : "branch_without_text");\n'
            'constexpr std::array<const char*, 2> menuTextIds{"has_text", "table_without_text"};\n'
            'const char* const logFileLoggerId = "file_logger";\n'
            'const QString objectTypeId = "some_object";\n'
            'reply.value(QLatin1String("json_key"));\n'
            'qtTrId(QStringLiteral("strength_%1").arg(reply.value(QLatin1String("Strength")).toInt()).toLatin1());\n',
        )
        self.write(
            "qml/Page.qml",
            'Item { Repeater { model: [{ label: "property_without_text", icon: "icon_name" }]\n'
            '  Text { text: qsTrId(modelData.label) } }\n'
            '  Text { text: qsTrId(modelData === "mode_value" ? "has_text" : "other_without_text") } }\n',
        )
        self.catalogue("a", [("has_text", "Text"), ("strength_1", "Weak")])
        report = {}
        faults, _ = check_translations.check(self.root, report)
        self.assertEqual(report["without_text"],
                         ["branch_without_text", "other_without_text", "property_without_text", "table_without_text"])
        self.assertIn('"table_without_text" has no text (used at src/a/a.cpp:2)', faults)

    def test_a_table_of_ids_with_texts_flags_its_rows_without_one(self):
        self.write(
            "src/a/a.cpp",
            'const std::map<int, std::pair<const char*, const char*>>& kinds() {\n'
            '    static const std::map<int, std::pair<const char*, const char*>> table{\n'
            '        {1, {"help_door_title", "help_door_text"}},\n'
            '        {2, {"help_sign_title", "help_sign_text"}},\n'
            '    };\n'
            '    return table; }\n'
            'const Key keys[] = {{"option_key_one", 1}, {"option_key_two", 2}, {"option_key_three", 3}};\n',
        )
        self.catalogue("a", [("help_door_title", "Door"), ("help_door_text", "A door"), ("help_sign_title", "Sign"),
                             ("option_key_one", "One")])
        report = {}
        faults, _ = check_translations.check(self.root, report)
        self.assertEqual(report["without_text"], ["help_sign_text"])
        self.assertIn('"help_sign_text" has no text (used at src/a/a.cpp:4)', faults)

    def test_a_prefix_that_forms_no_id_with_a_text_fails(self):
        self.write(
            "src/a/a.cpp",
            'qtTrId(qPrintable(QStringLiteral("sorted_by_") + key));\n'
            'qtTrId(QStringLiteral("strength_level_%1").arg(n).toLatin1());\n',
        )
        self.catalogue("a", [("sorted_by_name", "By name")])
        faults, _ = check_translations.check(self.root)
        self.assertEqual(faults, ['the ids formed from the prefix "strength_level_" have no text '
                                  "(formed at src/a/a.cpp:2)"])
        self.catalogue("b", [("strength_level_1", "Weak")])
        faults, _ = check_translations.check(self.root)
        self.assertEqual(faults, [])

    def test_the_list_of_unused_ids_can_only_shrink(self):
        self.write("src/a/a.cpp", 'qtTrId("now_used");\n')
        self.catalogue("a", [("now_used", "Used"), ("waiting", "Waiting"), ("forgotten", "Forgotten")])
        self.unused_list("lost_its_text", "now_used", "waiting")
        faults, _ = check_translations.check(self.root)
        self.assertEqual(sorted(faults), sorted([
            '"forgotten" has a text in translations/a.ts but nothing in src/, qml/ or qmlcomponents/ uses it; '
            "show it where its screen needs it, or remove its text",
            f'"lost_its_text" is listed in {check_translations.UNUSED_LIST}:2 but has no text any more; '
            "remove it from the list",
            f'"now_used" is listed in {check_translations.UNUSED_LIST}:3 but is now used (called); remove it from the list',
        ]))
        self.unused_list("waiting", "forgotten")
        faults, _ = check_translations.check(self.root)
        self.assertEqual(faults, [f"{check_translations.UNUSED_LIST} is not sorted"])
        self.unused_list("forgotten", "waiting")
        self.assertEqual(check_translations.check(self.root)[0], [])

    def test_faults_of_the_catalogue_are_named(self):
        self.write("src/a/a.cpp", 'qtTrId("twice"); qtTrId("empty"); qtTrId("gap"); qtTrId("unfinished");\n')
        self.catalogue("a", [("twice", "Once"), ("empty", ""), ("gap", "%1 and %3")])
        self.catalogue("b", [("twice", "Again")])
        self.write(
            "translations/c.ts",
            HEADER + '<message id="unfinished"><translation type="unfinished">Later</translation></message>\n'
            "<message><translation>No id</translation></message>\n" + FOOTER,
        )
        faults, _ = check_translations.check(self.root)
        text = "\n".join(faults)
        self.assertIn('"twice" has a text in more than one place: translations/a.ts, translations/b.ts', text)
        self.assertIn('"empty" has an empty text', text)
        self.assertIn('"gap" in translations/a.ts: placeholders %1, %3 skip a number', text)
        self.assertIn('"unfinished" has an empty text', text)
        self.assertIn("translations/c.ts: a message without an id", text)

    def test_a_broken_source_file_fails(self):
        self.write("translations/broken.ts", HEADER + "<message id='x'>")
        faults, _ = check_translations.check(self.root)
        self.assertEqual(len(faults), 1)
        self.assertIn("translations/broken.ts: not a readable translation source", faults[0])

    def literal_faults(self):
        faults, _ = check_translations.check(self.root)
        return sorted(f.split('the literal text "', 1)[1].split('"', 1)[0] for f in faults if "shown as written" in f)

    def test_literal_words_that_the_player_reads_fail(self):
        self.catalogue("qml", [("level_caption", "Level %1"), ("ok", "OK")])
        self.write(
            "qml/Scene.qml",
            'Item {\n'
            '  Text { text: "Level " + scene.level + " (" + percent + " %)" }\n'
            '  Text { text: scene.shown ? scene.points\n'
            '               + " to the next level" : "" }\n'
            '  FakeButton { label: "mud attack"; cooldown: 1 }\n'
            '  Repeater { model: [{ number: "I", caption: "Loot and Gold" }] }\n'
            '  function heal() { scene.message = "Aaahh..." }\n'
            '  property string tooltip: "XP"\n'
            '  Text { text: qsTrId("level_caption").arg(x ? "Chat On" : "Chat Off") }\n'
            '}\n',
        )
        self.assertEqual(self.literal_faults(), sorted(["Aaahh...", "Chat Off", "Chat On", "Level ", "Loot and Gold",
                                                        "XP", "mud attack", " to the next level"]))

    def test_keys_symbols_addresses_and_ids_are_no_shown_texts(self):
        self.catalogue("qml", [("ok", "OK"), ("yell", "Yell"), ("first_page", "First")])
        self.write(
            "qml/Page.qml",
            'Item {\n'
            '  objectName: "Page Root"\n'
            '  Text { text: qsTrId("ok") + " \\u25BE" + "+" + "-" + 42 }\n'
            '  Button { label: state === "YELL_MODE" ? qsTrId("yell") : "ok" }\n'
            '  Text { text: page.selected[prefix + "EffectString"] }\n'
            '  Text { text: Qt.formatDate(day, "yyyy-MM-dd") + "<br><br>" + "&amp;" }\n'
            '  Image { source: "qrc:/images/Some Picture.png" }\n'
            '  Text { text: { switch (kind) { case "Slivers": return qsTrId("ok") } return "" } }\n'
            '  Repeater { model: [{ label: "first_page" }]; Text { text: qsTrId(modelData.label) } }\n'
            '  Link { label: "https://www.example.invalid/a page" }\n'
            '}\n',
        )
        self.assertEqual(self.literal_faults(), [])

    def test_a_fixed_text_is_listed_by_file_and_the_list_is_kept_current(self):
        self.write("qml/Widget.qml", 'Item { property string caption: "Sidebar Element" }\n')
        self.write("qml/Other.qml", 'Item { Text { text: "Sidebar Element" } }\n')
        self.write(check_translations.FIXED_TEXTS,
                   '# untranslated on purpose\nqml/Widget.qml "Sidebar Element"\nqml/Gone.qml "Old Caption"\n')
        faults, _ = check_translations.check(self.root)
        self.assertEqual(len(faults), 2, faults)
        self.assertIn('qml/Other.qml:1: the literal text "Sidebar Element" is shown as written', faults[0])
        self.assertIn('lists "Old Caption" of qml/Gone.qml, which no shown binding there holds', faults[1])


    def test_words_made_from_a_name_come_out_whole(self):
        cases = [
            ("options_death_pve_enabled", "Death PvEenabled", '"PvEenabled" glues two words'),
            ("options_pvp_attack_enabled", "Pv pattack enabled", "split unlike those of its id"),
            ("options_vip_enabled", "Vip enabled", '"Vip" is written "VIP"'),
            ("options_rotate_with_ctrl", "Rotate with ctrl", '"ctrl" is written "Ctrl"'),
            ("death_text", "Simply click on <b>Ok</b>", '"Ok" is written "OK"'),
            ("list_npcs", "Npcs", '"Npcs" is written "NPC"'),
            # Sound forms: added breaks, a whole id word, the listed words.
            ("options_pvp_attack_enabled", "PvP attack enabled", None),
            ("sortby_name", "Sort by name", None),
            ("map_subarea", "Sub-area", None),
            ("hide_vips", "Hide offline VIPs and NPCs", None),
            ("live_numbers", "%1 streams on YouTube, OK?", None),
        ]
        for identifier, text, fault in cases:
            with self.subTest(text=text):
                faults = check_translations.word_faults(identifier, text)
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertIn(fault, faults[0])

    def test_a_count_needs_plural_forms(self):
        self.write("src/a/a.cpp", 'qtTrId("groups_left", n).arg(n);\nqtTrId("items_left", n);\nqtTrId("plain");\n')
        self.write("qml/Page.qml", 'Text { text: qsTrId("days_left", count) + qsTrId("stray_count") }\n')
        body = (
            '<message id="groups_left"><translation>%1 left</translation></message>\n'
            '<message id="items_left" numerus="yes"><translation><numerusform>%n item</numerusform>'
            '<numerusform>%n items</numerusform></translation></message>\n'
            '<message id="plain"><translation>Plain</translation></message>\n'
            '<message id="days_left"><translation>%1 days</translation></message>\n'
            '<message id="stray_count"><translation>%n days</translation></message>\n'
        )
        self.write("translations/a.ts", HEADER + body + FOOTER)
        faults, _ = check_translations.check(self.root)
        self.assertEqual(len(faults), 3, faults)
        self.assertIn('"days_left" is translated with a count (at qml/Page.qml:1)', " ".join(faults))
        self.assertIn('"groups_left" is translated with a count (at src/a/a.cpp:1)', " ".join(faults))
        self.assertIn('"stray_count" in translations/a.ts holds %n but has no plural forms', " ".join(faults))


if __name__ == "__main__":
    unittest.main()
