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

    def test_a_complete_catalogue_passes_and_notes_variables(self):
        self.write("src/a/a.cpp", 'qtTrId("first");\nqtTrId(idOfTable);\n')
        self.write("qml/Page.qml", 'Text { text: qsTrId("second").arg(1) }\n')
        self.catalogue("a", [("first", "First")])
        self.catalogue("qml", [("second", "Second %1"), ("spare", "Spare")])
        faults, notes = check_translations.check(self.root)
        self.assertEqual(faults, [])
        self.assertIn("an id held in a variable at src/a/a.cpp:2", notes)
        self.assertTrue(any("spare" in n for n in notes))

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


if __name__ == "__main__":
    unittest.main()
