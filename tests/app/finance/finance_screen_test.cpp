// The money section: which pages each set of rights lists and under which headings, the page
// opened first on a request, opening a page from inside and outside the section, and the
// groups following a change of rights.
#include "contents_ids.h"
#include "finance_fixture.h"
#include "i18n/common/strings.h"
#include "state/common/recent_places.h"
#include "state/finance/finance_api.h"
#include "test_main.h"
#include "ui/finance/finance_screen.h"

#include <QPointer>
#include <QTest>

namespace {

// Walks groups and items in their order, so a position here matches the same position in ids() for
// the same contents. The check of the labels in two languages relies on that.
QStringList labels(const std::vector<ContentsGroup>& groups) {
    QStringList all;
    for (const ContentsGroup& group : groups)
        for (const ContentsItem& item : group.items)
            all.append(item.label);
    return all;
}

// Flattens the ids the same way; contentsIds gives one list for each group, and the borders
// between groups are lost here.
QStringList ids(const std::vector<ContentsGroup>& groups) {
    QStringList all;
    for (const QStringList& inGroup : contentsIds(groups))
        all += inGroup;
    return all;
}

// A group without a heading gives an empty string, so the result keeps one entry for each group
// and positions do not shift.
QStringList headings(const std::vector<ContentsGroup>& groups) {
    QStringList all;
    for (const ContentsGroup& group : groups)
        all.append(group.heading.value_or(QString()));
    return all;
}

// The money group as it stands in each row below that lists it. Contents are compared as lists, so
// the order of these ids counts as much as their presence.
const QStringList kMoney{"home", "accounts", "transactions", "transfers", "pettyCash", "dailyExpenses",
                         "reconciliation"};

// The user's rights change on the server and the central state reads them again.
void changeRights(ControllerFixture& f, const QStringList& rights) {
    // The new answer has to be in place before the refresh, which would otherwise read the old
    // rights again. Waiting for the refresh means the controller has them when this returns,
    // though widgets may follow a little later.
    f.server.on("GET", "/api/v1/me", FakeResponse::json(sampleMeWith(rights)));
    awaitTask(f.controller->refreshAccess());
}

} // namespace

// These slots work on the contents as plain data and build no screen, so they need no waiting.
class FinanceContentsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row's pages hold six lists, one for each group in the order till, money, reports,
    // suppliers, closing, reference books. A group with nothing to show keeps its place as an
    // empty list, so {"paymentTypes"} in sixth place is a reference page and nothing else.
    void pagesFollowTheRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("networkRights");
        QTest::addColumn<QJsonObject>("modules");
        QTest::addColumn<bool>("sees");
        QTest::addColumn<QList<QStringList>>("pages");
        // The supplier pages without the reconciliation act, whose id turns up in the slot on
        // headings, where supplier.reconciliation.view is held.
        const QStringList suppliersButAct{"supplierInvoices", "paymentOrders", "paymentCheck", "supplierBalance",
                                          "openingDebts", "tillSuppliers"};
        // The till pages listed for dds.view and also for finance.transaction.create. A holder of
        // till.accept alone gets a shorter list, without tillShiftTable and cashBook.
        const QStringList ddsTill{"tillShifts", "tillShiftTable", "tillReports", "custody", "cashJournal", "cashBook"};
        // The supplier pages need no money right, yet these rights alone offer no section.
        QTest::newRow("supplier.debt.view alone")
            << QStringList{"supplier.debt.view"} << QStringList() << QJsonObject() << false
            << QList<QStringList>{{}, {}, {}, suppliersButAct, {}, {}};
        // This row and the next differ in the analytics module alone: with it on, "pivot" joins
        // the reports, with it off the other pages stay as they are.
        QTest::newRow("dds.view and supplier.debt.view, analytics on")
            << QStringList{"dds.view", "supplier.debt.view"} << QStringList()
            << QJsonObject{{"analytics", true}} << true
            << QList<QStringList>{ddsTill,          kMoney, {"cashflow", "payments", "pivot"},
                                  suppliersButAct, {},     {"paymentTypes", "categories"}};
        QTest::newRow("dds.view and supplier.debt.view, analytics off")
            << QStringList{"dds.view", "supplier.debt.view"} << QStringList()
            << QJsonObject{{"analytics", false}} << true
            << QList<QStringList>{ddsTill,          kMoney, {"cashflow", "payments"},
                                  suppliersButAct, {},     {"paymentTypes", "categories"}};
        // The narrowest set that still opens the section: four till pages and five empty groups.
        QTest::newRow("till.accept alone")
            << QStringList{"till.accept"} << QStringList() << QJsonObject() << true
            << QList<QStringList>{{"tillShifts", "tillReports", "custody", "cashJournal"}, {}, {}, {}, {}, {}};
        // Network-wide settings bring the payment types even to a reader of till pages only.
        QTest::newRow("till.accept with network.settings network-wide")
            << QStringList{"till.accept"} << QStringList{"network.settings"} << QJsonObject() << true
            << QList<QStringList>{
                   {"tillShifts", "tillReports", "custody", "cashJournal"}, {}, {}, {}, {}, {"paymentTypes"}};
        // Neither till view holds, so the money pages are read; closing needs pnl.view.
        QTest::newRow("period.close alone")
            << QStringList{"period.close"} << QStringList() << QJsonObject() << true
            << QList<QStringList>{{"cashBook"}, kMoney, {"pivot"}, {}, {}, {"paymentTypes", "categories"}};
        // Creating transactions brings the till and money pages but no reports, and one supplier
        // page, paymentOrders. The reference books differ too: cashTypes stands where the reading
        // rights list categories.
        QTest::newRow("finance.transaction.create alone")
            << QStringList{"finance.transaction.create"} << QStringList() << QJsonObject() << true
            << QList<QStringList>{ddsTill, kMoney, {}, {"paymentOrders"}, {}, {"paymentTypes", "cashTypes"}};
        // The closing page appears for this right, while period.close alone does not list it. The
        // till group shrinks to the cash book. No module is named here, and "pivot" is listed all
        // the same: a missing analytics flag does not hide it as false does.
        QTest::newRow("pnl.view alone")
            << QStringList{"pnl.view"} << QStringList() << QJsonObject() << true
            << QList<QStringList>{{"cashBook"}, kMoney,       {"pnl", "budget", "sales", "pivot"},
                                  {},           {"closing"}, {"paymentTypes", "categories"}};
    }
    // Whether the section is offered and what it would list are two separate answers. The first
    // row needs both, as it has supplier pages and yet no section.
    void pagesFollowTheRights() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, networkRights);
        QFETCH(QJsonObject, modules);
        QFETCH(bool, sees);
        QFETCH(QList<QStringList>, pages);
        // A fresh fixture for each row, so rights and modules of one row do not reach the next.
        auto f = financeFixture(rights, networkRights, modules);
        QCOMPARE(seesFinance(*f->controller), sees);
        QCOMPARE(contentsIds(financeContents(stringsFor(u"ru"_qs), *f->controller)), pages);
    }

    // Headings and labels come from the catalogue given, the supplier ones too.
    void headingsAndLabelsInBothLanguages() {
        // Between them these rights fill all six groups, so each heading has to appear, and they
        // bring in the employee debts and the reconciliation act looked up below.
        auto f = financeFixture({"pnl.view", "dds.view", "supplier.reconciliation.view", "employee.debt.view"});
        const auto ru = financeContents(stringsFor(u"ru"_qs), *f->controller);
        const auto kk = financeContents(stringsFor(u"kk"_qs), *f->controller);
        QCOMPARE(headings(ru),
                 (QStringList{"Касса", "Деньги", "Отчёты", "Поставщики", "Закрытие месяца", "Справочники"}));
        QCOMPARE(headings(kk),
                 (QStringList{"Касса", "Ақша", "Есептер", "Жеткізушілер", "Айды жабу", "Анықтамалықтар"}));
        // The type is spelled out because nested braces alone give the loop nothing to deduce the
        // tuples from.
        for (const auto& [id, russian, kazakh] : std::vector<std::tuple<QString, QString, QString>>{
                 {"tillShiftTable", "Таблица смен", "Ауысымдар кестесі"},
                 {"cashBook", "Кассовая книга", "Касса кітабы"},
                 {"employeeDebts", "Долги сотрудников", "Қызметкерлердің қарыздары"},
                 {"pnl", "ОПиУ", "Пайда мен шығын (ОПиУ)"},
                 {"pivot", "Сводные отчёты по продажам", "Сату бойынша жиынтық есептер"},
                 {"reconciliationAct", "Акт сверки", "Салыстыру актісі"}}) {
            // The position is found once, in the Russian contents, and used for both languages.
            // That holds because both were made from the same controller and so list the same
            // pages in the same order.
            const qsizetype at = ids(ru).indexOf(id);
            // A missing id gives -1, for which value() would return an empty label; stopping here
            // names the page that is absent instead of reporting a wrong label.
            QVERIFY2(at >= 0, qPrintable(id));
            QCOMPARE(labels(ru).value(at), russian);
            QCOMPARE(labels(kk).value(at), kazakh);
        }
    }

    // A label is found from the catalogue and the id alone, without a controller, so no right is
    // needed to name a page.
    void pageLabels() {
        QCOMPARE(financePageLabel(stringsFor(u"ru"_qs).finance(), u"tillShiftTable"_qs), u"Таблица смен"_qs);
        QCOMPARE(financePageLabel(stringsFor(u"kk"_qs).finance(), u"tillShiftTable"_qs), u"Ауысымдар кестесі"_qs);
        QCOMPARE(financePageLabel(stringsFor(u"ru"_qs).finance(), u"supplierBalance"_qs),
                 u"Баланс по поставщикам"_qs);
        // An id without a label comes back unchanged, so there is still something to show.
        QCOMPARE(financePageLabel(stringsFor(u"ru"_qs).finance(), u"noSuchPage"_qs), u"noSuchPage"_qs);
    }
};

class FinanceScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The request is left on the controller's behalf before any screen exists, and the screen
    // picks it up while being made. It also returns the id of the page it asks for.
    void aPnlRequestOpensThePageForAReaderOfIt() {
        auto f = financeFixture({"pnl.view"});
        QCOMPARE(requestFinanceTab(*f->controller), u"pnl"_qs);
        FinanceScreen screen(*f->controller);
        QCOMPARE(screen.contents()->objectName(), u"financeContents"_qs);
        QCOMPARE(screen.contents()->openId(), std::optional<QString>(u"pnl"_qs));
        // The request was read once: the next section made opens on its list.
        FinanceScreen next(*f->controller);
        // Both the request and the open page are empty, so the second screen neither repeats the
        // first one's request nor inherits its page.
        QCOMPARE(next.asked(), std::nullopt);
        QCOMPARE(next.contents()->openId(), std::nullopt);
    }

    // asked() keeps what was requested, while openId() tells what was opened. With dds.view the
    // page pnl is not listed, so the two differ.
    void aPnlRequestWithoutTheRightOpensTheList() {
        auto f = financeFixture({"dds.view"});
        requestFinanceTab(*f->controller);
        FinanceScreen screen(*f->controller);
        QCOMPARE(screen.asked(), std::optional<QString>(u"pnl"_qs));
        QCOMPARE(screen.contents()->openId(), std::nullopt);
    }

    void thePendingTabRequestServesWhenNothingIsPending() {
        auto f = financeFixture({"dds.view"});
        // The tab request is a plain field of the controller, used when no page request is
        // waiting.
        f->controller->tabRequest = u"cashBook"_qs;
        FinanceScreen screen(*f->controller);
        QCOMPARE(screen.contents()->openId(), std::optional<QString>(u"cashBook"_qs));
        // Using the tab request clears it, so a later screen does not open the same page again.
        QCOMPARE(f->controller->tabRequest, std::nullopt);
    }

    // A page request wins over the tab request, which stays; a second request takes the
    // first one's place rather than queueing behind it.
    void aSecondRequestReplacesTheFirst() {
        auto f = financeFixture({"pnl.view"});
        f->controller->tabRequest = u"cashBook"_qs;
        requestFinanceTab(*f->controller);
        // Asked twice on purpose: with a queue, the second screen below would find another "pnl"
        // instead of the tab request.
        requestFinanceTab(*f->controller);
        FinanceScreen first(*f->controller);
        QCOMPARE(first.asked(), std::optional<QString>(u"pnl"_qs));
        // Still set, because the first screen took the page request and had no need of this one.
        QCOMPARE(f->controller->tabRequest, std::optional<QString>(u"cashBook"_qs));
        FinanceScreen second(*f->controller);
        QCOMPARE(second.asked(), std::optional<QString>(u"cashBook"_qs));
    }

    // A request left for a state that is gone is no one's, not even a new state's at the
    // same address.
    void aRequestDoesNotOutliveItsState() {
        {
            // The inner block ends the first fixture before the second one is made. Without it
            // both controllers would live at once and the second could not land on the first one's
            // address.
            auto f = financeFixture({"pnl.view"});
            requestFinanceTab(*f->controller);
        }
        // The same right again, so a request left over from the first controller would show up as
        // "pnl" here.
        auto f = financeFixture({"pnl.view"});
        FinanceScreen screen(*f->controller);
        QCOMPARE(screen.asked(), std::nullopt);
    }

    void openingFromInsideAndOutside() {
        auto f = financeFixture({"dds.view"});
        FinanceScreen screen(*f->controller);
        // The window is given a size and shown because the visibility of a page is checked below,
        // and a child of a hidden window does not count as visible.
        screen.resize(1000, 700);
        screen.show();
        QWidget outside;
        // The widget passed tells which section to use. This one stands in no section, so the call
        // reports failure instead of opening anything.
        QVERIFY(!FinanceScreen::open(&outside, u"transactions"_qs));
        // Visible only with pnl.view.
        QVERIFY(!FinanceScreen::open(screen.contents(), u"pnl"_qs));
        QVERIFY(FinanceScreen::open(screen.contents(), u"transactions"_qs));
        // The page may come up after open() has returned, so this and the checks of the widgets
        // wait with the event loop running.
        QTRY_COMPARE(screen.contents()->openId(), std::optional<QString>(u"transactions"_qs));
        QTRY_VERIFY(screen.findChild<QWidget*>(u"transactionsScreen"_qs));
        // findChild finds hidden widgets too, so being there and being visible are checked one
        // after the other.
        QTRY_VERIFY(screen.findChild<QWidget*>(u"transactionsScreen"_qs)->isVisible());
        const RecentEntry visited{.section = u"money"_qs, .page = u"transactions"_qs};
        // value(0) gives a default entry when nothing was recorded, so an empty list fails the
        // comparison instead of reading out of range.
        QCOMPARE(f->controller->recent().entries().value(0), visited);
        // The pages of other sections stand as links to their place.
        QVERIFY(FinanceScreen::open(screen.contents(), u"pivot"_qs));
        QTRY_VERIFY(screen.findChild<QWidget*>(u"placeLink-pivot"_qs));
    }

    void aRightsChangeKeepsAStillListedPage() {
        auto f = financeFixture({"dds.view", "pnl.view"});
        FinanceScreen screen(*f->controller);
        screen.resize(1000, 700);
        screen.show();
        // Looks the row up anew each time, because the contents are replaced when rights change
        // and a kept pointer would be left dangling. Rows are named by their label, so the names
        // follow the language.
        const auto row = [&screen](const QString& label) {
            return screen.findChild<QWidget*>(u"contents:"_qs + label);
        };
        QTRY_VERIFY(row(u"ОПиУ"_qs));
        changeRights(*f, {"dds.view"});
        // The refresh has finished by now, but the screen may rebuild its list later, hence the
        // wait. The row of a page still allowed is then checked at once.
        QTRY_VERIFY(!row(u"ОПиУ"_qs));
        QVERIFY(row(u"ДДС"_qs));

        QVERIFY(FinanceScreen::open(screen.contents(), u"cashflow"_qs));
        QTRY_COMPARE(screen.contents()->openId(), std::optional<QString>(u"cashflow"_qs));
        // QPointer turns null when the widget is deleted, which is how the replacement of the
        // contents is noticed below; a plain pointer could not tell.
        const QPointer<SectionContents> before = screen.contents();
        changeRights(*f, {"dds.view", "pnl.view"});
        // Waits until the old contents are gone, so the next check reads the new ones and not the
        // old ones still showing cashflow.
        QTRY_VERIFY(!before);
        QCOMPARE(screen.contents()->openId(), std::optional<QString>(u"cashflow"_qs));
        // The open page goes with its right: the section falls back to its list.
        changeRights(*f, {"till.accept"});
        // till.accept lists four till pages and cashflow is not among them, so nothing stays open.
        QTRY_COMPARE(screen.contents()->openId(), std::nullopt);
        QVERIFY(!FinanceScreen::open(screen.contents(), u"cashflow"_qs));
    }
};

// Both classes are registered from this file, and the one moc include below serves the two of
// them.
TABRO_TEST(FinanceContentsTest)
TABRO_TEST(FinanceScreenTest)

#include "finance_screen_test.moc"
