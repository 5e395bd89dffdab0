// A change of language re-texts every screen in place: per area, each screen keeps what was
// typed into it and the focus, shows its texts in the new language, and sends nothing but the
// reloads of answers that are themselves in the language. A section loads the tab shown and
// the others when first opened; a screen loads once on its first show.
#include "language_walk.h"
#include "test_main.h"

#include "ui/common/page.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Places still to be mended, each with the fault the walk finds there today. A place listed here
// that no longer shows its fault fails the test, so the list only shrinks.
const QStringList kNotYetMended{
    // A screen shows its loading state over the field while it reloads in the new language.
    u"money/cashJournal: the field lost the focus"_s,
    u"stock: the field lost the focus"_s,
    u"stock/items: the field lost the focus"_s,
    u"stock/receipts: the field lost the focus"_s,
    u"stock/writeOffs: the field lost the focus"_s,
    u"stock/processing: the field lost the focus"_s,
    u"stock/transfers: the field lost the focus"_s,
    u"stock/returns: the field lost the focus"_s,
    u"stock/inventory: the field lost the focus"_s,
    u"stock/movement: the field lost the focus"_s,
    u"settings: the field lost the focus"_s,
    u"settings/brand: the field lost the focus"_s,
    u"settings/till: the field lost the focus"_s,
    u"settings/thresholds: the field lost the focus"_s,
    u"settings/siteContacts: the field lost the focus"_s,
    // The page is built again with its fields.
    u"stock/balances: the field typed into"_s,
    u"stock/usage: the field typed into"_s,
    u"menu: the field typed into"_s,
    // Stand-in pages and pages whose texts are all painted or from the server.
    u"money/sales: no text changed"_s,
    u"money/pivot: no text changed"_s,
    u"money/paymentOrders: no text changed"_s,
    u"purchase: no text changed"_s,
    u"reports/pnl: no text changed"_s,
    u"reports/turnover: no text changed"_s,
    u"reports/guests: no text changed"_s,
    u"customers/tab3: no text changed"_s,
    u"customers/tab4: no text changed"_s,
    u"customers/tab5: no text changed"_s,
    u"messages: no text changed"_s,
    u"ratings: no text changed"_s,
    u"promo: no text changed"_s,
    u"banners: no text changed"_s,
    u"settings/branches: no text changed"_s,
    u"settings/modules: no text changed"_s,
    u"settings/whatsapp: no text changed"_s,
    u"settings/roles: no text changed"_s,
    u"settings/rules: no text changed"_s,
    u"settings/import: no text changed"_s,
    u"integrations: no text changed"_s,
};

int requestsTo(const FakeServer& server, const QString& path) {
    int count = 0;
    for (const FakeRequest& r : server.requests())
        if (r.path == LanguageWalk::api + path)
            ++count;
    return count;
}

} // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per area of the program: its sections, each of their screens in turn.
    void eachScreenOfAnAreaKeepsInputAndFocus_data() {
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("finance") << QStringList{u"money"_s, u"approvals"_s, u"till-approvals"_s};
        QTest::newRow("staff") << QStringList{u"staff"_s, u"payroll"_s};
        QTest::newRow("stock") << QStringList{u"stock"_s, u"purchase"_s};
        QTest::newRow("menu") << QStringList{u"menu"_s};
        QTest::newRow("journal") << QStringList{u"journal"_s};
        QTest::newRow("reports") << QStringList{u"reports"_s};
        QTest::newRow("delivery") << QStringList{u"delivery"_s, u"couriers"_s};
        QTest::newRow("orders") << QStringList{u"orders"_s, u"preorders"_s};
        QTest::newRow("control") << QStringList{u"overview"_s, u"problems"_s};
        QTest::newRow("guests") << QStringList{u"customers"_s, u"messages"_s, u"ratings"_s, u"promo"_s,
                                               u"banners"_s};
        QTest::newRow("branch") << QStringList{u"branch"_s};
        QTest::newRow("settings") << QStringList{u"settings"_s, u"integrations"_s};
    }
    void eachScreenOfAnAreaKeepsInputAndFocus() {
        QFETCH(QStringList, sections);
        LanguageWalk walk;
        QVERIFY(walk.start());
        for (const QString& section : sections)
            walk.walkSection(section);
        qInfo("typed into: %s", qPrintable(walk.typed.join(u", ")));
        QStringList faults;
        QSet<QString> known;
        for (const QString& problem : std::as_const(walk.problems)) {
            const auto listed = std::find_if(kNotYetMended.begin(), kNotYetMended.end(),
                                             [&problem](const QString& k) { return problem.startsWith(k); });
            if (listed == kNotYetMended.end()) {
                qWarning("%s", qPrintable(problem));
                faults << problem;
            } else {
                known.insert(*listed);
            }
        }
        for (const QString& section : std::as_const(sections))
            for (const QString& listed : kNotYetMended)
                if ((listed.startsWith(section + u'/') || listed.startsWith(section + u':')) && !known.contains(listed)) {
                    qWarning("mended now, take it off the list: %s", qPrintable(listed));
                    faults << listed;
                }
        QVERIFY2(faults.isEmpty(), "a language switch broke a screen (the warnings above say where)");
    }

    void aSectionLoadsAHiddenTabWhenFirstShown() {
        LanguageWalk walk;
        QVERIFY(walk.start());
        awaitTask(walk.home()->open(u"journal"_s));
        walk.settle();
        QWidget* page = walk.home()->tabPage(u"journal"_s);
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<SectionTabs*>());
        QVERIFY(requestsTo(walk.server(), u"/journal"_s) > 0);
        // Activity, integrity and importance: nothing until their tab is opened.
        QCOMPARE(requestsTo(walk.server(), u"/journal/activity"_s), 0);
        QCOMPARE(requestsTo(walk.server(), u"/journal/integrity"_s), 0);
        QCOMPARE(requestsTo(walk.server(), u"/journal/importance"_s), 0);
        auto* tabs = page->findChild<SectionTabs*>();
        auto* bar = tabs->findChild<TabroPageTabs*>();
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect(1).center().toPoint());
        QTRY_VERIFY(requestsTo(walk.server(), u"/journal/activity"_s) > 0);
        walk.settle();
        QCOMPARE(requestsTo(walk.server(), u"/journal/integrity"_s), 0);
    }

    void aScreenLoadsOnceOnItsFirstShow() {
        LanguageWalk walk;
        QVERIFY(walk.start());
        awaitTask(walk.home()->open(u"staff"_s));
        walk.settle();
        QWidget* page = walk.home()->tabPage(u"staff"_s);
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<SectionTabs*>());
        QCOMPARE(requestsTo(walk.server(), u"/employees"_s), 1);
        // The checklists tab is hidden: it loads when first opened, once.
        auto* tabs = page->findChild<SectionTabs*>();
        QCOMPARE(requestsTo(walk.server(), u"/checklist-templates"_s), 0);
        int index = -1;
        for (int i = 0; tabs->pageAt(i); ++i)
            if (tabs->pageAt(i)->objectName() == u"staffTab-checklists")
                index = i;
        QVERIFY(index > 0);
        auto* bar = tabs->findChild<TabroPageTabs*>();
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->labelRect(index).center().toPoint());
        QTRY_VERIFY(requestsTo(walk.server(), u"/checklist-templates"_s) > 0);
        walk.settle();
        QCOMPARE(requestsTo(walk.server(), u"/checklist-templates"_s), 1);
        QCOMPARE(requestsTo(walk.server(), u"/employees"_s), 1);
    }
};

TABRO_TEST(LanguageSwitchTest)
#include "language_switch_test.moc"
