// The budget page against the fake server: the reads of the versions and the grid, who may
// enter a plan and where, the version actions, and what the plan and new-version dialogs take
// and send.
#include "plan_fixture.h"
#include "stand_in_sample.h"
#include "app_language.h"
#include "test_main.h"
#include "i18n/tabro_strings.h"
#include "i18n/tabro_strings_kk.h"
#include "state/common/money.h"
#include "ui/finance/planning/budget_screen.h"
#include "ui/common/form_dialog.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
const QString kVersions = kApi + u"/budget-versions"_s;
const QString kBudget = kApi + u"/budget"_s;

Obj version(const char* id, const char* name, const char* status, const char* scenario = "BASE") {
    return Obj{{"id", id}, {"name", name}, {"scenario", scenario}, {"status", status}};
}

// The plan is a QJsonValue so that a caller can choose its JSON type. No variancePct is set here;
// grid() adds one to March alone.
Obj cell(const char* month, QJsonValue plan, const char* fact = "1000.00") {
    return Obj{{"month", month}, {"plan", plan}, {"fact", fact}, {"varianceAmount", "-500.00"}};
}

// The grid answer with one category and three months. A null for shown means that the server has
// no version to show. The plan argument changes March only; the total is fixed at 150000.00, the
// sum for the default plan (0 + 0 + 150000), and its fact 3000.00 is three months of 1000.00.
Obj grid(QJsonValue shown, QJsonValue plan = "150000.00") {
    Obj march = cell("2026-03", plan);
    march.insert("variancePct", -33.3);
    return Obj{{"version", shown},
               {"rows", Arr{Obj{{"code", "RENT"},
                                {"name", "Аренда"},
                                {"categoryId", "mc-rent"},
                                {"months", Arr{cell("2026-01", "0.00"), cell("2026-02", "0"), march}},
                                {"total", cell("", "150000.00", "3000.00")}}}}};
}

// The member order matters. The fixed day comes first, so it is in force before the sign-in and
// until the page is gone, and the harness follows the fixture whose window it takes. The screen is
// a child of that window, which deletes it.
struct Page {
    FixedFinanceDay day;
    PageFixture x;
    ScreenHarness h{x.window.get()};
    BudgetScreen* screen = nullptr;

    // The extra routes run after the two standard reads are set and still before the sign-in, so
    // they are in place when the page first loads.
    Page(const Arr& versions, const Obj& answer, const QStringList& rights = {u"pnl.view"_s, u"budget.manage"_s},
         const std::function<void(FakeServer&)>& routes = {})
        : x(rights, [&](FakeServer& s) {
              s.on("GET", kVersions, FakeResponse::json(Obj{{"items", versions}}));
              s.on("GET", kBudget, FakeResponse::json(answer));
              if (routes)
                  routes(s);
          }) {
        screen = x.open<BudgetScreen>();
    }
    // Names of the month cells that can be pressed to enter a plan. The dash in the prefix keeps
    // the dialog's planAmount field out, and sorting frees the comparison from the order in which
    // the widgets were made.
    QStringList planCells() const {
        QStringList out;
        for (QWidget* w : x.window->findChildren<QWidget*>())
            if (w->objectName().startsWith(u"plan-"_s) && w->isVisibleTo(x.window.get()))
                out << w->objectName();
        out.sort();
        return out;
    }
    // Needs at least one grid request in the log, since last() may not be called on an empty list;
    // the tests therefore wait for the grid first.
    QString lastGridQuery() {
        return x.server().requests("GET", kBudget).last().query.toString(QUrl::FullyDecoded);
    }
    QLineEdit* field(const QString& key) const { return x.find<QLineEdit>(key); }
};
} // namespace

class BudgetScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With no versions and a null one in the grid, the request carries no versionId and the page
    // still shows its facts. The picker stays on the page with no entries, and a manager can still
    // create the first version.
    void withoutVersionsFactsOnly() {
        Page p(Arr{}, grid(QJsonValue()));
        QTRY_VERIFY(p.screen->grid());
        QCOMPARE(p.lastGridQuery(), u"restaurantId=r2&from=2026-01&to=2026-03"_s);
        QCOMPARE(p.h.text(u"budgetNote"_s),
                 u"Плана ещё нет: факт показан без плана. Создайте версию и заполните план по месяцам."_s);
        QVERIFY(p.planCells().isEmpty());
        QCOMPARE(p.x.find<TabroSelect>(u"versionPicker"_s)->combo()->count(), 0);
        QVERIFY(!p.screen->versionId());
        QVERIFY(p.x.find(u"newVersion"_s));
    }

    // The last three columns say what the page must offer. A plan can be entered in a draft or
    // active version of one restaurant, but not in an archived one or for the whole network. Only
    // a draft can be activated, and without budget.manage nothing is offered.
    void whoMayEnterThePlan_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("network");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("cells");
        QTest::addColumn<bool>("activate");
        QTest::addColumn<bool>("create");
        const QStringList manager{u"pnl.view"_s, u"budget.manage"_s};
        QTest::newRow("draft") << u"DRAFT"_s << false << manager << true << true << true;
        QTest::newRow("active") << u"ACTIVE"_s << false << manager << true << false << true;
        QTest::newRow("archived") << u"ARCHIVED"_s << false << manager << false << false << true;
        QTest::newRow("whole network") << u"ACTIVE"_s << true << manager << false << false << true;
        QTest::newRow("reader") << u"DRAFT"_s << false << QStringList{u"pnl.view"_s} << false << false << false;
    }
    void whoMayEnterThePlan() {
        QFETCH(QString, status);
        QFETCH(bool, network);
        QFETCH(QStringList, rights);
        QFETCH(bool, cells);
        QFETCH(bool, activate);
        QFETCH(bool, create);
        // The status under test goes into the grid's version, while the list below says DRAFT in
        // every row. The page has to follow the grid: in the archived row, the list alone would
        // open the cells.
        const Obj shown{{"id", "v1"}, {"status", status}};
        Page p(Arr{version("v1", "План", "DRAFT")}, grid(shown), rights);
        QTRY_VERIFY(p.screen->grid());
        if (network) {
            p.x.button(u"scope-true"_s)->click();
            // For one restaurant the query begins with restaurantId; for the network that part is
            // gone and from comes first.
            QTRY_VERIFY(p.lastGridQuery().startsWith(u"from="_s));
            QTRY_VERIFY(p.screen->network());
        }
        // Retried because, after the change of scope, the old cells may stay until the new answer
        // is drawn.
        QTRY_COMPARE(p.planCells().isEmpty(), !cells);
        if (cells)
            QCOMPARE(p.planCells(), (QStringList{u"plan-RENT-2026-01"_s, u"plan-RENT-2026-02"_s, u"plan-RENT-2026-03"_s}));
        const QString first = u"В ячейке: план / факт, ниже отклонение (факт − план). "_s;
        // The invitation to press a month is added only where cells can be pressed; other users
        // get just the explanation of the figures.
        QCOMPARE(p.h.text(u"budgetNote"_s), cells ? first + u"Нажмите ячейку месяца, чтобы задать план филиала."_s : first);
        QCOMPARE(bool(p.x.find(u"activateVersion"_s)), activate);
        QCOMPARE(bool(p.x.find(u"newVersion"_s)), create);
        // Nothing was picked in this test, so the id is the one the page settled on by itself
        // after loading.
        QCOMPARE(p.screen->versionId(), std::optional<QString>(u"v1"_s));
    }

    void activateSendsAndReloads() {
        Page p(Arr{version("v1", "План", "DRAFT")}, grid(Obj{{"id", "v1"}, {"status", "DRAFT"}}));
        QTRY_VERIFY(p.x.find(u"activateVersion"_s));
        // The answer is changed after the first load and before the press, so the button can
        // vanish only if the page reads the grid again and finds the version active.
        p.x.server().on("GET", kBudget, FakeResponse::json(grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}})));
        QVERIFY(p.x.press(u"activateVersion"_s));
        QTRY_VERIFY(!p.x.find(u"activateVersion"_s));
        // One press must send exactly one write, with the version's id in its path.
        QCOMPARE(requestlog::writes(p.x.server()).size(), 1);
        QCOMPARE(requestlog::writes(p.x.server()).first().path, kVersions + u"/v1/activate"_s);
    }

    // The stand-in's versions hold a scenario the program has no words for: the picker names it
    // by the set's fallback, in either language, and never by its code.
    void anUnknownScenarioOfTheStandInReadsAsAnotherOne() {
        const Arr versions = standInSample(u"budget-versions.json"_s)[u"items"_s].toArray();
        // Guards the checks below that something is absent: with an empty sample they would pass
        // without testing anything.
        QVERIFY(!versions.isEmpty());
        Page p(versions, grid(Obj{{"id", "bv-2026-base"}, {"status", "ACTIVE"}}));
        QTRY_VERIFY(p.screen->grid());
        const QComboBox* combo = p.x.find<TabroSelect>(u"versionPicker"_s)->combo();
        // Reads the entries afresh at each call, so the same lambda serves before and after the
        // language change. It holds the combo box itself, which therefore has to survive the
        // change.
        const auto items = [combo] {
            QStringList out;
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
            return out;
        };
        QVERIFY2(items().contains(u"Стресс-тест 2026 · другой · Черновик"_s), qPrintable(items().join(u" | ")));
        QVERIFY(items().filter(u"STRESS"_s).isEmpty());
        const auto kazakh = switchAppLanguage(u"kk"_s);
        // The Kazakh text is awaited first; otherwise the next check for the code could pass on
        // the Russian entries still in place.
        QTRY_VERIFY2(!items().filter(u"Стресс-тест 2026 · басқа"_s).isEmpty(), qPrintable(items().join(u" | ")));
        QVERIFY(items().filter(u"STRESS"_s).isEmpty());
    }

    // The fake server answers with version v1 whatever is asked, so the test follows the requests:
    // the picked v2 must stay in each later query even though the grid names another version.
    void versionStaysAcrossPeriodAndScope() {
        Page p(Arr{version("v1", "План", "ACTIVE"), version("v2", "Рост", "DRAFT", "WILD")},
               grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}}));
        QTRY_VERIFY(p.screen->grid());
        auto* picker = p.x.find<TabroSelect>(u"versionPicker"_s);
        QCOMPARE(picker->combo()->itemText(1), u"Рост · другой · Черновик"_s);
        // QComboBox sends activated only for a choice by the user, not for an index set in code,
        // so the test emits it in the user's place.
        Q_EMIT picker->combo()->activated(1);
        QTRY_VERIFY(p.lastGridQuery().endsWith(u"versionId=v2"_s));
        // Days are dropped and both ends move to the first of their month: 20 April becomes
        // 2026-04-01 and 3 June becomes 2026-06-01, sent as 2026-04 and 2026-06.
        p.screen->_pickPeriod(QDateTime(QDate(2026, 4, 20), QTime()), QDateTime(QDate(2026, 6, 3), QTime()));
        QTRY_COMPARE(p.lastGridQuery(), u"restaurantId=r2&from=2026-04&to=2026-06&versionId=v2"_s);
        QCOMPARE(p.screen->from().date(), QDate(2026, 4, 1));
        QCOMPARE(p.screen->to().date(), QDate(2026, 6, 1));
        // Going to the whole network removes restaurantId alone; the period and the version stay
        // in the query.
        p.x.button(u"scope-true"_s)->click();
        QTRY_COMPARE(p.lastGridQuery(), u"from=2026-04&to=2026-06&versionId=v2"_s);
    }

    void languageChangeReloads() {
        Page p(Arr{version("v1", "План", "ACTIVE")}, grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}}));
        QTRY_VERIFY(p.screen->grid());
        // Only the signal is sent, the language itself stays the same. That is enough to make the
        // page repeat both reads, one each for the versions and the grid.
        Q_EMIT p.x.controller().language().changed();
        QTRY_COMPARE(p.x.server().count("GET", kBudget), 2);
        QCOMPARE(p.x.server().count("GET", kVersions), 2);
    }

    // A re-read in a new language that brings the same plan keeps the page in place: its bar,
    // list, grid and note stay, with the focus in the version choice, in the new words.
    void aLanguageChangeKeepsThePage() {
        // Declared before the page, so it runs after the page is destroyed, and also when a failed
        // check returns early. Without it, later tests would meet Kazakh words where they expect
        // Russian ones.
        const auto russianAgain = qScopeGuard([] {
            setAppStrings(stringsFor(u"ru"_s));
            tabroAnnounceLanguage();
        });
        Page p(Arr{version("v1", "План", "ACTIVE")}, grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}}));
        QTRY_VERIFY(p.screen->grid());
        QTRY_VERIFY(p.x.find(u"budgetGrid"_s));
        // Noted before the switch, because the wording of the note at the end depends on whether
        // the cells can be pressed.
        const bool editable = !p.planCells().isEmpty();
        // The helper returns what did not survive the switch, so an empty list is success and any
        // names go into the failure message.
        const QStringList lost = lostThroughKazakh(
            p.x, u"budgetList"_s,
            {u"periodBar"_s, u"budgetList"_s, u"versionPicker"_s, u"budgetGrid"_s, u"budgetNote"_s},
            u"versionPicker"_s, false);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", "_s)));
        // Exactly two: the first load and one re-read for the new language.
        QCOMPARE(p.x.server().count("GET", kBudget), 2);
        // The expected words come straight from the Kazakh set, not from whatever language the
        // application holds at this moment, so a switch that failed cannot pass.
        const FinanceTexts& kk = stringsFor(u"kk"_s).finance();
        const QStringList words = wordsIn(p.x.find(u"budgetGrid"_s));
        QVERIFY2(words.contains(kk.category()) && words.contains(kk.total()), qPrintable(words.join(u", "_s)));
        QCOMPARE(p.x.find<QLabel>(u"budgetNote"_s)->text(), kk.cellNote(editable));
    }

    // A new theme re-colours the page in place: its bar, list, grid and cells stay, with the
    // focus in the version choice and the chosen period; the texts take its colours.
    void aThemeChangeKeepsThePage() {
        // Set before the page is built, so that the page starts in light colours and the dark
        // theme is a real change.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Page p(Arr{version("v1", "План", "ACTIVE")}, grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}}));
        QTRY_VERIFY(p.screen->grid());
        // Choosing a period causes the second grid read. The count is awaited here so that the
        // same count after the theme change proves that re-colouring asks the server for nothing.
        p.screen->_pickPeriod(QDateTime(QDate(2026, 1, 1), QTime()), QDateTime(QDate(2026, 3, 1), QTime()));
        QTRY_COMPARE(p.x.server().count("GET", kBudget), 2);
        QTRY_VERIFY(p.x.find(u"plan-RENT-2026-03"_s));
        const QStringList lost = lostThroughDarkTheme(
            p.x, scope, u"budgetList"_s,
            {u"periodBar"_s, u"budgetList"_s, u"versionPicker"_s, u"budgetGrid"_s, u"budgetNote"_s,
             u"plan-RENT-2026-03"_s},
            u"versionPicker"_s, false);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", "_s)));
        QCOMPARE(p.screen->from().date(), QDate(2026, 1, 1));
        QCOMPARE(p.screen->to().date(), QDate(2026, 3, 1));
        QCOMPARE(p.x.server().count("GET", kBudget), 2);
        // Fetched after the switch, so these are the new theme's colours; a label still holding
        // its light colour would differ.
        const TabroTheme& dark = TabroTheme::of();
        QCOMPARE(p.x.find<QLabel>(u"budgetNote"_s)->palette().color(QPalette::WindowText), dark.neutrals.muted);
        QCOMPARE(p.x.find<QLabel>(u"plan-RENT-2026-03"_s)->palette().color(QPalette::WindowText), dark.palette.color);
    }

    // A zero plan opens an empty field, whether sent as "0.00" or "0", so there is no zero to
    // erase first. Another plan appears just as the server wrote it, with its decimals and without
    // grouping.
    void planDialogStartsWithThePlan_data() {
        QTest::addColumn<QString>("cellKey");
        QTest::addColumn<QString>("prefill");
        QTest::newRow("zero text") << u"plan-RENT-2026-01"_s << QString();
        QTest::newRow("zero number") << u"plan-RENT-2026-02"_s << QString();
        QTest::newRow("as sent") << u"plan-RENT-2026-03"_s << u"150000.00"_s;
    }
    void planDialogStartsWithThePlan() {
        QFETCH(QString, cellKey);
        QFETCH(QString, prefill);
        Page p(Arr{version("v1", "План", "ACTIVE")}, grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}}));
        QTRY_VERIFY(p.x.find(cellKey));
        p.h.press(cellKey);
        QTRY_VERIFY(p.field(u"planAmount"_s));
        QCOMPARE(p.field(u"planAmount"_s)->text(), prefill);
        // The fact is formatted for reading, 1000.00 as 1 000 ₸, and is a plain text, not a field.
        QCOMPARE(p.h.text(u"planFact"_s), u"Факт: 1 000 ₸, считается из операций, не меняется"_s);
    }

    void planAmountsTakenAndRefused() {
        Page p(Arr{version("v1", "План", "ACTIVE")}, grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}}));
        QTRY_VERIFY(p.x.find(u"plan-RENT-2026-03"_s));
        p.h.press(u"plan-RENT-2026-03"_s);
        QTRY_VERIFY(p.field(u"planAmount"_s));
        // Three decimals, a letter after digits, a word and nothing at all. The field opened with
        // a valid 150000.00, so the button has to react to each text typed.
        for (const QString& refused : {u"12.345"_s, u"12a"_s, u"сто"_s, QString()}) {
            p.h.type(u"planAmount"_s, refused);
            QVERIFY2(!p.x.button(u"savePlan"_s)->isEnabled(), qPrintable(refused));
        }
        // A minus sign is allowed: a plan may be below zero.
        p.h.type(u"planAmount"_s, u"-300"_s);
        QVERIFY(p.x.button(u"savePlan"_s)->isEnabled());
        // Grouping spaces and a decimal comma are accepted as typed; the request must carry the
        // value 1500.5.
        p.h.type(u"planAmount"_s, u"1 500,5"_s);
        QVERIFY(p.x.press(u"savePlan"_s));
        // The dialog closes only once the save has succeeded, so after this wait the request is in
        // the log.
        QTRY_VERIFY(!p.field(u"planAmount"_s));
        const QList<QJsonObject> sent = p.x.bodies("PUT", u"/budget-versions/v1/lines"_s);
        QCOMPARE(sent.size(), 1);
        const QJsonObject line = sent.first().value("lines").toArray().first().toObject();
        QCOMPARE(line.value("restaurantId").toString(), u"r2"_s);
        QCOMPARE(line.value("categoryId").toString(), u"mc-rent"_s);
        QCOMPARE(line.value("month").toString(), u"2026-03"_s);
        // Compared as a decimal, not as text, so 1500.5 and 1500.50 would both pass.
        QCOMPARE(compareDecimal(line.value("amount").toString(), u"1500.5"_s), 0);
        // Saved: the page reads the grid again.
        QTRY_COMPARE(p.x.server().count("GET", kBudget), 2);
    }

    // A 422 answer leaves the dialog open with the server's reason in it. The error names the
    // field "lines", which is the request's word and not the key of the input, and it must still
    // be shown.
    void refusedPlanKeepsTheFieldError() {
        Page p(Arr{version("v1", "План", "ACTIVE")}, grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}}), {u"pnl.view"_s, u"budget.manage"_s},
               [](FakeServer& s) {
                   s.on("PUT", kVersions + u"/v1/lines"_s,
                        FakeResponse::json(validationOf("lines", "Период закрыт для плана"), 422));
               });
        QTRY_VERIFY(p.x.find(u"plan-RENT-2026-03"_s));
        p.h.press(u"plan-RENT-2026-03"_s);
        QTRY_VERIFY(p.field(u"planAmount"_s));
        p.h.type(u"planAmount"_s, u"2000"_s);
        QVERIFY(p.x.press(u"savePlan"_s));
        // Looked up once, straight after the press, so the error widget has to exist before the
        // answer comes; the wait is only for it to become visible.
        auto* error = p.x.find<FormFieldError>();
        QTRY_VERIFY(error && error->isVisibleTo(p.x.window.get()));
        QVERIFY(error->findChild<QLabel*>()->text().contains(u"Период закрыт для плана"_s));
        QCOMPARE(p.field(u"planAmount"_s)->text(), u"2000"_s);
        // Still the first load alone: a refused save changes nothing, so the grid is not read
        // again.
        QCOMPARE(p.x.server().count("GET", kBudget), 1);
    }

    // The length is counted after trimming: "  Я  " is five characters typed but one left, so the
    // button stays off, while " Я2 " leaves two and turns it on.
    void newVersionNeedsTwoCharacters() {
        Page p(Arr{version("v1", "План", "ACTIVE")}, grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}}), {u"pnl.view"_s, u"budget.manage"_s},
               [](FakeServer& s) {
                   s.on("POST", kVersions, FakeResponse::json(version("v9", "Новый", "DRAFT"), 201));
               });
        QTRY_VERIFY(p.screen->grid());
        QVERIFY(p.x.press(u"newVersion"_s));
        QTRY_VERIFY(p.field(u"versionName"_s));
        QVERIFY(p.x.find(u"versionCopyFrom"_s));
        p.h.type(u"versionName"_s, u"  Я  "_s);
        QVERIFY(!p.x.button(u"createVersion"_s)->isEnabled());
        p.h.type(u"versionName"_s, u" Я2 "_s);
        QVERIFY(p.x.button(u"createVersion"_s)->isEnabled());
        QVERIFY(p.x.press(u"createVersion"_s));
        // The id v9 exists only in the answer to the POST, so this shows that the page moves to
        // the version just created.
        QTRY_VERIFY(p.lastGridQuery().endsWith(u"versionId=v9"_s));
        const QJsonObject sent = p.x.bodies("POST", u"/budget-versions"_s).first();
        // The trimmed name is what gets sent, and the scenario nobody touched goes out as BASE.
        QCOMPARE(sent.value("name").toString(), u"Я2"_s);
        QCOMPARE(sent.value("scenario").toString(), u"BASE"_s);
    }

    // Only a well-formed month gets a title, with the year first in Kazakh. Month 13, a bare year
    // and a year with a letter come back unchanged rather than as a wrong or empty title.
    void monthTitles_data() {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::newRow("March") << u"2025-03"_s << u"Март 2025"_s << u"2025 ж. наурыз"_s;
        QTest::newRow("month 13") << u"2025-13"_s << u"2025-13"_s << u"2025-13"_s;
        QTest::newRow("no month") << u"2025"_s << u"2025"_s << u"2025"_s;
        QTest::newRow("letters") << u"20x5-03"_s << u"20x5-03"_s << u"20x5-03"_s;
    }
    void monthTitles() {
        QFETCH(QString, month);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        // Both string sets are built here, so the result does not depend on the application's
        // current language.
        QCOMPARE(budgetMonth(month, TabroStrings()), ru);
        QCOMPARE(budgetMonth(month, TabroStringsKk()), kk);
    }

    // Deletes the page twice while an answer is pending: first during the read of the versions,
    // then while a plan is being saved.
    void closedMidLoadAndMidSave() {
        {
            // Declared ahead of the fixture, so the hold outlives the server whose answer waits on
            // it.
            FakeHold hold;
            FixedFinanceDay day;
            PageFixture x({u"pnl.view"_s}, [&](FakeServer& s) {
                s.on("GET", kVersions, FakeResponse::json(Obj{{"items", Arr{}}}).held(hold));
            });
            auto* screen = x.open<BudgetScreen>();
            QVERIFY(closedWhileHeld(screen, hold));
        }
        // Must come before the page as well: the route below takes it by reference while the page
        // is being built.
        FakeHold save;
        Page p(Arr{version("v1", "План", "ACTIVE")}, grid(Obj{{"id", "v1"}, {"status", "ACTIVE"}}), {u"pnl.view"_s, u"budget.manage"_s},
               [&](FakeServer& s) { s.on("PUT", kVersions + u"/v1/lines"_s, FakeResponse::json(Obj{}).held(save)); });
        QTRY_VERIFY(p.x.find(u"plan-RENT-2026-03"_s));
        p.h.press(u"plan-RENT-2026-03"_s);
        QTRY_VERIFY(p.field(u"planAmount"_s));
        p.h.type(u"planAmount"_s, u"10"_s);
        QVERIFY(p.x.press(u"savePlan"_s));
        // This deletes the screen, so p.screen must not be used afterwards. The window forgets a
        // deleted child, so the fixture does not free it a second time.
        QVERIFY(closedWhileHeld(p.screen, save));
    }
};

TABRO_TEST(BudgetScreenTest)
#include "budget_screen_test.moc"
