#!/usr/bin/env python3
"""The unreached-function report over a tiny tree: a used function, an unused
one, QML bindings, virtual overrides and the entry-point list; and the naming
rules checked in the same parse (--naming)."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Run as a module from the repository's root, as the test command does.
TOOL = ["-m", "tools.unreached.unreached"]
QT_INCLUDE = "/usr/include/x86_64-linux-gnu/qt5"


def python_with_libclang():
    """The interpreter that has libclang's module: this one, or Debian's."""
    for candidate in (sys.executable, "/usr/bin/python3"):
        if candidate and os.path.exists(candidate) and subprocess.run(
                [candidate, "-c", "import clang.cindex"], capture_output=True).returncode == 0:
            return candidate
    return None


HEADER = r"""
#pragma once
#include <QObject>
#include <QVariant>

namespace demo {

int usedHelper();
int unusedHelper();

class IListener {
public:
    virtual ~IListener() = default;
    virtual void heard() = 0;
    virtual void neverCalled() = 0;
};

class TListener : public IListener {
public:
    void heard() override;
    void neverCalled() override;
};

class TModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int score READ score NOTIFY scoreChanged)
    Q_PROPERTY(int hidden READ hidden NOTIFY hiddenChanged)
public:
    int score() const;
    int hidden() const;
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void notFromQml();
    bool event(QEvent* event) override;
public slots:
    void onQmlSlot();
    void connectedSlot();
    void lonelySlot();
signals:
    void scoreChanged();
    void hiddenChanged();
    void emittedOnly();
    void heardByQml(int value);
};

void listenTo(IListener& listener);
void allowedEntry();

// A template base calls its pure virtual; the override of the specialization
// is reached through it.
template <typename T>
class TBaseModel {
public:
    virtual ~TBaseModel() = default;
    int value(const T& item) const { return itemValue(item); }
    virtual int itemValue(const T& item) const = 0;
    virtual int unusedHook(const T& item) const = 0;
};

class TIntModel : public TBaseModel<int> {
public:
    int itemValue(const int& item) const override;
    int unusedHook(const int& item) const override;
};

class IProvider {
public:
    virtual ~IProvider() = default;
    virtual int provided() const = 0;
};

// Named as text in C++ (setProperty), and by an old-style QML handler.
class TNamed : public QObject {
    Q_OBJECT
    Q_PROPERTY(int named READ named WRITE setNamed NOTIFY namedChanged)
    Q_PROPERTY(int member MEMBER m_Member NOTIFY memberChanged)
    Q_PROPERTY(int unnamed READ unnamed NOTIFY unnamedChanged)
public:
    int named() const;
    void setNamed(int value);
    int unnamed() const;
signals:
    void namedChanged();
    void memberChanged();
    void unnamedChanged();
    void oldStyle();
private:
    int m_Member = 0;
    int m_badField = 0;
};

// Its slots and signals the message queue's generated routes connect.
class THandler : public QObject {
    Q_OBJECT
public slots:
    void handlePingMessage();
    void handleLonelyMessage();
signals:
    void pingRequested();
    void neverRequested();
};

template <typename T>
T twice(T value) { return value + value; }
template <typename T>
T neverTwice(T value) { return value + value; }

}

Q_DECLARE_INTERFACE(demo::IProvider, "IProvider")
"""

SOURCE = r"""
#include "demo.h"

namespace demo {

int usedHelper() { return 1; }
int unusedHelper() { return 2; }
void TListener::heard() {}
void TListener::neverCalled() {}
int TModel::score() const { return usedHelper(); }
int TModel::hidden() const { return 0; }
void TModel::refresh() { emit emittedOnly(); }
void TModel::notFromQml() { int bad_local = 0; (void)bad_local; }
bool TModel::event(QEvent* event) { return QObject::event(event); }
void TModel::onQmlSlot() {}
void TModel::connectedSlot() {}
void TModel::lonelySlot() {}
void listenTo(IListener& listener) { listener.heard(); }
void allowedEntry() {}
int TIntModel::itemValue(const int& item) const { return item; }
int TIntModel::unusedHook(const int& item) const { return item; }
int TNamed::named() const { return 0; }
void TNamed::setNamed(int) {}
int TNamed::unnamed() const { return 0; }
void THandler::handlePingMessage() {}
void THandler::handleLonelyMessage() {}

}

int main()
{
    demo::TModel model;
    QObject::connect(&model, &demo::TModel::scoreChanged, &model, &demo::TModel::connectedSlot);
    demo::TListener listener;
    demo::listenTo(listener);
    demo::TIntModel intModel;
    demo::TNamed named;
    named.setProperty("named", 1);
    named.setProperty("member", 1);
    demo::IProvider* pProvider = nullptr;
    return demo::twice(0) + intModel.value(1) + (pProvider ? pProvider->provided() : 0);
}
"""

TEST = r"""
#include "demo.h"

void testSeam()
{
    int test_local = 0;
    (void)test_local;
    demo::TModel model;
    model.notFromQml();
}
"""

QML = r"""
import QtQuick 2.15
Item {
    property var model
    Text { text: model.score }
    Component.onCompleted: { model.refresh(); model.onQmlSlot() }
    Connections { target: model; function onHeardByQml(value) {} }
    Connections { target: model; onOldStyle: {} }
}
"""

TABLE = r"""
# handler <group> <class> <header>; route <group> <signal>; send <slot> <class> <type> <writer> <emitters>
received receivedPingMessage GameserverMessagePing 29 -
send sendPing GameclientMessagePing 7 type demo:pingRequested
handler demo demo::THandler demo/demo.h
route demo receivedPingMessage
"""


EXPECTED_ROWS = {
    "demo::unusedHelper": "function",
    "demo::neverTwice": "function",
    "demo::TModel::notFromQml": "invokable",
    "demo::TModel::lonelySlot": "slot",
    "demo::TModel::emittedOnly": "signal",
    "demo::TModel::hidden": "method",
    "demo::TModel::hiddenChanged": "signal",
    "demo::IListener::neverCalled": "virtual",
    "demo::TListener::neverCalled": "virtual",
    "demo::TBaseModel::unusedHook": "virtual",
    "demo::TIntModel::unusedHook": "virtual",
    "demo::TNamed::unnamed": "method",
    "demo::TNamed::unnamedChanged": "signal",
    "demo::THandler::handleLonelyMessage": "slot",
    "demo::THandler::neverRequested": "signal",
}


class UnreachedReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.python = python_with_libclang()
        if cls.python is None:
            raise unittest.SkipTest("needs python3-clang-14")
        if not os.path.exists(os.path.join(QT_INCLUDE, "QtCore", "QObject")):
            raise unittest.SkipTest("needs Qt's headers")
        cls.root = tempfile.mkdtemp(prefix="unreached-")
        for path, text in (("src/demo/demo.h", HEADER), ("src/demo/demo.cpp", SOURCE), ("qml/Main.qml", QML),
                           ("tests/demo/demo_test.cpp", TEST),
                           ("src/protocol/messagequeue/messagekinds.table", TABLE)):
            os.makedirs(os.path.dirname(os.path.join(cls.root, path)), exist_ok=True)
            with open(os.path.join(cls.root, path), "w") as stream:
                stream.write(text)
        shutil.copy(os.path.join(REPOSITORY, ".clang-tidy"), cls.root)
        build = os.path.join(cls.root, "build")
        os.makedirs(build)
        units = [os.path.join(cls.root, "src/demo/demo.cpp"), os.path.join(cls.root, "tests/demo/demo_test.cpp")]
        with open(os.path.join(build, "compile_commands.json"), "w") as stream:
            json.dump([{"directory": build, "file": source,
                        "arguments": ["c++", "-std=c++17", "-fPIC", "-I" + os.path.join(cls.root, "src/demo"),
                                      "-I" + QT_INCLUDE, "-I" + os.path.join(QT_INCLUDE, "QtCore"),
                                      "-c", source, "-o", os.path.basename(source) + ".o"]} for source in units],
                      stream)
        entry_points = os.path.join(cls.root, "entry-points.txt")
        with open(entry_points, "w") as stream:
            stream.write("# name reason\ndemo::allowedEntry called by the platform\n")
        command = [cls.python, "-B"] + TOOL + ["--build", build, "--source", cls.root, "--jobs", "1",
                                              "--entry-points", entry_points]
        run = subprocess.run(command, capture_output=True, text=True, cwd=REPOSITORY)
        cls.output = run.stdout + run.stderr
        cls.returncode = run.returncode
        cls.rows = {line.split()[1]: line.split()[2] for line in run.stdout.splitlines()
                    if line.startswith("src/")}
        with_tests = subprocess.run(command + ["--tests"], capture_output=True, text=True, cwd=REPOSITORY)
        cls.test_output = with_tests.stdout + with_tests.stderr
        cls.test_rows = {line.split()[1]: line.split(" ", 2)[2] for line in with_tests.stdout.splitlines()
                         if line.startswith("src/")}
        # Again with Ninja's record of what each object includes, so that the
        # header is walked in one unit only, and with --check.
        cls.ninja = shutil.which("ninja")
        if cls.ninja:
            with open(os.path.join(build, "build.ninja"), "w") as stream:
                stream.write("rule record\n  command = printf '%s: %s\\n' $out $header > $out.d && touch $out\n"
                             "  depfile = $out.d\n  deps = gcc\n")
                for source in units:
                    stream.write("build %s.o: record\n  header = ../src/demo/demo.h\n" % os.path.basename(source))
            subprocess.run([cls.ninja, "-C", build], capture_output=True, check=True)
            checked = subprocess.run(command + ["--tests", "--check"], capture_output=True, text=True,
                                     cwd=REPOSITORY)
            cls.checked_output = checked.stdout + checked.stderr
            cls.checked_returncode = checked.returncode
            cls.checked_rows = {line.split()[1]: line.split(" ", 2)[2] for line in checked.stdout.splitlines()
                                if line.startswith("src/")}
        cls.clang_tidy = shutil.which("clang-tidy")
        if cls.clang_tidy:
            # Every unreached function listed as an entry point, so that only
            # the refused names can fail the check.
            every_entry = os.path.join(cls.root, "every-entry.txt")
            with open(every_entry, "w") as stream:
                stream.write("".join("%s listed\n" % name for name in EXPECTED_ROWS))
                stream.write("demo::allowedEntry listed\n")
            named = subprocess.run(command + ["--tests", "--check", "--naming", "--clang-tidy", cls.clang_tidy,
                                              "--entry-points", every_entry], capture_output=True, text=True,
                                   cwd=REPOSITORY)
            cls.named_output = named.stdout + named.stderr
            cls.named_returncode = named.returncode
            cls.refused = [line for line in named.stdout.splitlines() if "invalid case style" in line]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def test_runs_and_counts(self):
        self.assertEqual(self.returncode, 0, self.output)
        self.assertNotIn("parsed with errors", self.output)
        self.assertIn("1 left out as entry points", self.output)

    def test_reported_rows_and_their_kinds(self):
        self.assertEqual(self.rows, EXPECTED_ROWS, self.output)

    def test_what_only_a_test_reaches_is_listed_apart(self):
        expected = {name: kind for name, kind in self.rows.items() if name != "demo::TModel::notFromQml"}
        expected["demo::TModel::notFromQml"] = "invokable (tests only)"
        self.assertEqual(self.test_rows, expected, self.test_output)

    def test_a_header_walked_once_gives_the_same_rows_and_check_fails_on_them(self):
        if not self.ninja:
            self.skipTest("needs ninja")
        self.assertEqual(self.checked_rows, self.test_rows, self.checked_output)
        self.assertEqual(self.checked_returncode, 1, self.checked_output)

    def test_the_same_parse_checks_the_names_under_src_once_each(self):
        if not self.clang_tidy:
            self.skipTest("needs clang-tidy, which reads the rules")

        def place(path, text):
            with open(os.path.join(self.root, path)) as stream:
                for number, line in enumerate(stream, start=1):
                    if text in line:
                        return "%s:%d:%d" % (path, number, line.index(text) + 1)
            raise AssertionError(text)

        # Not the test's local, nor Qt's names: only what is declared under
        # src/; the header's member once, though two units include it.
        self.assertEqual(self.refused, [
            place("src/demo/demo.cpp", "bad_local") + ": invalid case style for local variable 'bad_local'",
            place("src/demo/demo.h", "m_badField") + ": invalid case style for private member 'm_badField'",
        ], self.named_output)
        self.assertIn("naming: 2 names refused under src/", self.named_output)
        # No function is left unreached there: the names alone fail it.
        self.assertIn(", 0 unreached, ", self.named_output)
        self.assertEqual(self.named_returncode, 1, self.named_output)
        self.assertNotIn("invalid case style", self.output)

    def test_reached_ones_are_left_out(self):
        for name in ("::usedHelper", "::twice", "TListener::heard", "IListener::heard", "TModel::score", "scoreChanged",
                     "TModel::refresh", "onQmlSlot", "connectedSlot", "heardByQml", "TModel::event",
                     "allowedEntry", "main", "staticMetaObject", "qt_metacall",
                     # a template base's call reaches the specialization's override
                     "TIntModel::itemValue", "TBaseModel::itemValue", "TBaseModel::value",
                     # Q_DECLARE_INTERFACE's own functions
                     "qobject_cast", "qobject_interface_iid", "IProvider::provided",
                     # properties named as text in C++, a signal heard by an old-style handler
                     "TNamed::named", "TNamed::setNamed", "::namedChanged", "memberChanged", "oldStyle",
                     # the generated routes' slot and the request's emitter
                     "handlePingMessage", "pingRequested"):
            self.assertFalse([row for row in self.rows if row.endswith(name)], name)


class NeverRunCounts(unittest.TestCase):
    def test_a_failed_step_shows_its_output_and_stops(self):
        import contextlib
        import io
        from tools.unreached.never_run import run_quietly
        shown = io.StringIO()
        with contextlib.redirect_stderr(shown):
            self.assertEqual(run_quietly([sys.executable, "-c", "print('built')"]).returncode, 0)
            with self.assertRaises(subprocess.CalledProcessError):
                run_quietly([sys.executable, "-c", "print('FAILED: unit.o'); raise SystemExit(1)"])
        self.assertNotIn("built\n", shown.getvalue())
        self.assertIn("FAILED: unit.o", shown.getvalue())

    def test_a_test_objects_copy_counts_but_adds_no_function(self):
        from tools.unreached.never_run import merge_runs
        product = [({"inlineGetter", "neverRun"}, {"inlineGetter": False, "neverRun": False}),
                   ({"inlineGetter", "ranHere"}, {"inlineGetter": False, "ranHere": True}),
                   # moc's unit: its copies have no lines, whether they ran or not
                   (set(), {"ranInMoc": True, "idleInMoc": False})]
        tests = [({"inlineGetter", "testHelper"}, {"inlineGetter": True, "neverRun": False, "testHelper": True})]
        self.assertEqual(merge_runs(product, tests),
                         {"inlineGetter": (True, True), "neverRun": (False, True), "ranHere": (True, True),
                          "ranInMoc": (True, False), "idleInMoc": (False, False)})

    def test_constructors_are_told_by_their_last_two_names(self):
        from tools.unreached.never_run import is_constructor
        for name, expected in (("orvan::a::T::T", True), ("shared::TModel<orvan::a::E>::TModel", True),
                               ("orvan::a::T::TItem::TItem", True), ("orvan::a::T::clear", False),
                               ("shared::TBase<std::pair<int, int> >::getItems", False), ("T", False)):
            self.assertEqual(is_constructor(name), expected, name)

    def test_only_functions_with_lines_count(self):
        from tools.unreached.never_run import with_lines
        text = "\n".join(("Function '_ZN1A1fEv'", "Lines executed:0.00% of 2", "",
                          "Function '_ZN1AC2Ev'", "Lines executed:-nan% of 0", "",
                          "Function '_ZN1A1gEv'", "Lines executed:inf% of 0", "",
                          "Function '_ZN1A1hEv'", "Lines executed:100.00% of 3"))
        self.assertEqual(with_lines(text), {"_ZN1A1fEv", "_ZN1A1hEv"})

    def test_a_function_runs_by_its_entry_count_not_its_line_summary(self):
        from tools.unreached.never_run import entry_counts
        # moc's compilation unit: a template member with no lines of its own
        # in the summary ran all the same; an uncalled one did not.
        text = "\n".join(("file:../../src/shared/listmodel/vectorabstractlistmodelbase.h",
                          "function:33,640,_ZNK6shared5TBaseIiE8rowCountERK11QModelIndex",
                          "function:29,0,_ZNK6shared5TBaseIiE14getDefaultDataEi",
                          "lcount:33,640",
                          "file:../../src/other.h",
                          "function:29,3,_ZNK6shared5TBaseIiE14getDefaultDataEi"))
        self.assertEqual(entry_counts(text), {"_ZNK6shared5TBaseIiE8rowCountERK11QModelIndex": True,
                                              "_ZNK6shared5TBaseIiE14getDefaultDataEi": True})
        self.assertEqual(entry_counts("function:26,0,_ZN6shared5TBaseIiE5clearEv"),
                         {"_ZN6shared5TBaseIiE5clearEv": False})

    def test_both_reports_read_the_entry_point_file_by_one_reader(self):
        from tools.unreached import entrypoints, never_run
        self.assertIs(never_run.read_entry_points, entrypoints.read_entry_points)
        self.assertIs(never_run.is_listed, entrypoints.is_listed)
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "unreached.py")) as stream:
            self.assertIn("from tools.unreached.entrypoints import is_listed, read_entry_points", stream.read())
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "entry-points.txt")
            with open(path, "w") as stream:
                stream.write("# a comment\n"
                             "  # an indented comment\n"
                             "\n"
                             "orvan::a::T::f the reason\n"
                             "shared::TModel<std::shared_ptr<orvan::I> >::data overridden by the model\n"
                             "orvan::a::g<QColor, void (orvan::a::T::*)()> a reason\n"
                             "  orvan::a::h\n"
                             "TOuter::k named without its namespace\n")
            entries = entrypoints.read_entry_points(path)
        self.assertEqual(entries, {
            "orvan::a::T::f": "the reason",
            "shared::TModel<std::shared_ptr<orvan::I> >::data": "overridden by the model",
            "orvan::a::g<QColor, void (orvan::a::T::*)()>": "a reason",
            "orvan::a::h": "",
            "TOuter::k": "named without its namespace"})
        for name, listed in (("orvan::a::T::f", True), ("orvan::ui::TOuter::k", True), ("TOuter::k", True),
                             ("orvan::a::T::ff", False), ("orvan::a::XTOuter::k", False),
                             ("shared::TModel<std::shared_ptr<orvan::I> >::data", True),
                             ("shared::TModel<std::shared_ptr<orvan::I>", False)):
            self.assertEqual(entrypoints.is_listed(name, entries), listed, name)

    def test_names_lose_parameters_return_types_and_the_anonymous_namespace(self):
        from tools.unreached.never_run import function_name
        for demangled, name in (
                ("orvan::a::T::f(int, std::pair<int, int>) const", "orvan::a::T::f"),
                ("orvan::a::(anonymous namespace)::g(QString const&)", "orvan::a::g"),
                ("orvan::a::E orvan::a::(anonymous namespace)::h<orvan::a::E>(QJsonValue const&)",
                 "orvan::a::h<orvan::a::E>"),
                ("orvan::T* qobject_cast<orvan::T*>(QObject*)", "qobject_cast<orvan::T*>"),
                ("shared::TModel<std::pair<int, int> >::data(QModelIndex const&, int) const",
                 "shared::TModel<std::pair<int, int> >::data"),
                # a standard template over a function's local type is not that function
                ("orvan::a::T::f() const::TPlaced* std::forward<orvan::a::T::f() const::TPlaced*>"
                 "(std::remove_reference<orvan::a::T::f() const::TPlaced*>::type&)",
                 "std::forward<orvan::a::T::f() const::TPlaced*>"),
                ("orvan::a::T::f() const::TPlaced&& std::move<orvan::a::T::f() const::TPlaced&>"
                 "(orvan::a::T::f() const::TPlaced&)",
                 "std::move<orvan::a::T::f() const::TPlaced&>"),
                ("orvan::a::g(int)::TRow::TRow(orvan::a::g(int)::TRow&&)", "orvan::a::g(int)::TRow::TRow"),
                ("orvan::a::T::f() const", "orvan::a::T::f")):
            self.assertEqual(function_name(demangled), name)

    def test_a_function_that_ran_a_line_ran_whatever_its_entry_count(self):
        from tools.unreached.never_run import executed
        text = "\n".join(("Function '_ZN1A3runEv'", "Lines executed:66.67% of 18", "",
                          "Function '_ZN1A4idleEv'", "Lines executed:0.00% of 4", "",
                          "Function '_ZN1AC2Ev'", "Lines executed:-nan% of 0"))
        self.assertEqual(executed(text), {"_ZN1A3runEv"})


if __name__ == "__main__":
    unittest.main()
