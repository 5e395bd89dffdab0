// A change of language re-texts every screen in place: per area, each screen keeps what was
// typed into it, the focus and every widget it shows, shows its texts in the new language, and
// sends nothing but the reloads of answers that are themselves in the language. A change of
// theme keeps them alike. A section loads the tab shown and the others when first opened; a
// screen loads once on its first show.
#include "language_walk.h"
#include "tab_strip_check.h"
#include "test_main.h"

#include "ui/common/page.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

int requestsTo(const FakeServer& server, const QString& path) {
    int count = 0;
    for (const FakeRequest& r : server.requests())
        if (r.path == LanguageWalk::api + path)
            ++count;
    return count;
}

// One row per area of the program: its sections, each of their screens in turn.
void areaRows() {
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
    QTest::newRow("guests") << QStringList{u"customers"_s, u"messages"_s, u"ratings"_s, u"promo"_s, u"banners"_s};
    QTest::newRow("branch") << QStringList{u"branch"_s};
    QTest::newRow("settings") << QStringList{u"settings"_s, u"integrations"_s};
}

// Walks the sections with one kind of switch at each place and says what it found.
void walkArea(LanguageWalk::Switch kind, const QStringList& sections) {
    LanguageWalk walk(kind);
    QVERIFY(walk.start());
    for (const QString& section : sections)
        walk.walkSection(section);
    qInfo("typed into: %s", qPrintable(walk.typed.join(u", ")));
    if (!walk.stillRemade.isEmpty())
        qInfo("still drawn anew: %s", qPrintable(walk.stillRemade.join(u", ")));
    if (!walk.stillRemadeWidgets.isEmpty())
        qInfo("widgets still made anew: %s", qPrintable(walk.stillRemadeWidgets.join(u"; ")));
    for (const QString& problem : std::as_const(walk.problems))
        qWarning("%s", qPrintable(problem));
    QVERIFY2(walk.problems.isEmpty(), "a switch broke a screen (the warnings above say where)");
}

} // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachScreenOfAnAreaKeepsInputAndFocus_data() { areaRows(); }
    void eachScreenOfAnAreaKeepsInputAndFocus() {
        QFETCH(QStringList, sections);
        walkArea(LanguageWalk::Switch::language, sections);
    }

    // Light to dark or back at each place: the same widgets, input and focus stay.
    void aThemeSwitchKeepsEachScreensWidgets_data() { areaRows(); }
    void aThemeSwitchKeepsEachScreensWidgets() {
        QFETCH(QStringList, sections);
        walkArea(LanguageWalk::Switch::theme, sections);
    }

    // A section's tab names read in the new language; the strip, its pages and the chosen tab
    // stay: the first one, or one the user chose, whose page still shows and which the strip marks.
    void tabNamesFollowTheSwitch_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("chosen");
        const std::pair<const char*, QString> sections[] = {
            {"branch", u"branch"_s}, {"staff", u"staff"_s}, {"guests", u"customers"_s}, {"journal", u"journal"_s}};
        for (const auto& [row, section] : sections) {
            QTest::newRow(row) << section << 0;
            QTest::addRow("%s, its second tab chosen", row) << section << 1;
        }
    }
    void tabNamesFollowTheSwitch() {
        QFETCH(QString, section);
        QFETCH(int, chosen);
        LanguageWalk walk;
        QVERIFY(walk.start());
        awaitTask(walk.home()->open(section));
        walk.settle();
        QWidget* page = walk.home()->tabPage(section);
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<SectionTabs*>());
        const QPointer<SectionTabs> tabs = page->findChild<SectionTabs*>();
        QVERIFY(tabs->strip());
        if (chosen > 0) {
            QTest::mouseClick(shownStrip(tabs), Qt::LeftButton, {},
                              shownStrip(tabs)->labelRect(chosen).center().toPoint());
            QTRY_COMPARE(tabs->current(), chosen);
            walk.settle();
        }
        const QPointer<QWidget> first = tabs->pageAt(0);
        const QStringList before = tabs->labels();
        QVERIFY(before.size() > 1);
        walk.switchLanguage();
        QVERIFY(tabs && tabs->pageAt(0) == first);
        // Some names read the same in both languages ("Филиал", "Табель").
        const QStringList after = tabs->labels();
        QCOMPARE(after.size(), before.size());
        QVERIFY2(after != before, qPrintable(before.join(u", ")));
        QCOMPARE(tabs->current(), chosen);
        QVERIFY(tabs->pageAt(chosen)->isVisible());
        QVERIFY(!tabs->pageAt(1 - chosen)->isVisible());
        QVERIFY(marksTab(shownStrip(tabs), chosen) && !marksTab(shownStrip(tabs), 1 - chosen));
    }

    // The program's tab strip names its open tabs in the new language on the faces it has: a
    // face never goes from under the focus or the pointer.
    void theTabStripKeepsItsFaces() {
        LanguageWalk walk;
        QVERIFY(walk.start());
        awaitTask(walk.home()->open(u"staff"_s));
        walk.settle();
        const QPointer<QWidget> face = walk.root()->findChild<QWidget*>(u"classicTab-staff"_s);
        QVERIFY(face);
        const QString before = face->findChild<QLabel*>(u"classicTabLabel"_s)->text();
        walk.switchLanguage();
        QVERIFY(face);
        QCOMPARE(walk.root()->findChild<QWidget*>(u"classicTab-staff"_s), face.data());
        QVERIFY(face->findChild<QLabel*>(u"classicTabLabel"_s)->text() != before);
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
