// The sweep's last step: every run's findings, and every page of the tree
// opened by some run, each dialog's keys checked.
#include "endtoend/pagesweep.h"

#include <iostream>
#include <map>
#include <set>

namespace orvan::endtoend::test {
namespace {

// Pages nothing in the client shows, each with the code's reason (the
// texture atlas viewer, a debugging item, is loaded by no controller and so
// is no page of the tree).
const std::map<QString, const char*> unreachablePages = {
    {QStringLiteral("ImportantBalancingMessageDialog.qml"),
     "the login shows the balancing notice compiled into the client (ImportantBalancingMessageData.json) only "
     "within 28 days of its changes' date, 2026-01-01: no login after 2026-01-29 shows it, until a release "
     "brings a newer notice"},
};

void expectNone(const char* check, const QStringList& findings)
{
    EXPECT_TRUE(findings.isEmpty()) << check << ": " << findings.size() << " findings\n  "
                                    << findings.join(QStringLiteral("\n  ")).toStdString();
}

TEST_F(EndToEndSweep, EveryPageOfTheTreeWasSweptAndFoundRight)
{
    TPageSweep& sweep = pageSweep();
    const TPageFindings& findings = sweep.findings();
    expectNone("texts", findings.texts);
    expectNone("room", findings.room);
    expectNone("keys", findings.keys);
    expectNone("what is sent", findings.sent);

    // Every page of the tree was opened, by this run or by a journey of
    // another run, which sweeps each page it measures; or nothing in the
    // client reaches it. The other runs' findings count here too.
    std::set<QString> opened = sweep.opened();
    std::set<QString> dialogs = sweep.dialogs();
    std::set<QString> keysChecked = sweep.keysChecked();
    QDir runs = orvan::endtoend::artefactFolder();
    runs.cdUp();
    QStringList otherFindings;
    for (const QString& run : runs.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (run == orvan::endtoend::artefactFolder().dirName())
            continue;
        const TRunSweep other = readRunSweep(run);
        opened.insert(other.opened.begin(), other.opened.end());
        dialogs.insert(other.dialogs.begin(), other.dialogs.end());
        keysChecked.insert(other.keysChecked.begin(), other.keysChecked.end());
        for (const QString& finding : other.findings)
            otherFindings << QStringLiteral("%1 (run \"%2\")").arg(finding, run);
    }
    expectNone("the other runs", otherFindings);
    // Every dialog shown had its Return and Escape checked against its row.
    QStringList keysUnchecked;
    for (const QString& dialog : dialogs) {
        if (keysChecked.count(dialog) == 0)
            keysUnchecked << dialog;
    }
    expectNone("dialogs whose keys nobody checked", keysUnchecked);
    const std::set<QString> tree = pagesOfTheTree();
    QStringList unopened;
    QStringList listedButOpened;
    for (const QString& page : tree) {
        const bool wasOpened = opened.count(page) != 0;
        if (!wasOpened && unreachablePages.count(page) == 0)
            unopened << page;
        if (wasOpened && unreachablePages.count(page) != 0)
            listedButOpened << page;
    }
    const auto count = std::count_if(tree.begin(), tree.end(), [&](const QString& page) { return opened.count(page); });
    qInfo().noquote() << "The sweep opened" << count << "of the" << tree.size() << "pages the tree holds";
    std::cout << "The sweep opened " << count << " of the " << tree.size() << " pages the tree holds\n";
    EXPECT_TRUE(unopened.isEmpty()) << "pages nobody opens: " << unopened.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(listedButOpened.isEmpty())
        << "pages opened yet listed as unreachable: " << listedButOpened.join(QStringLiteral(", ")).toStdString();
}

TEST_F(EndToEndSweep, ClosingTheWindowAndExitEndsTheClient)
{
    closeTheWindowAndExit();
}

} // namespace
} // namespace orvan::endtoend::test
