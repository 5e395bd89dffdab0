// The six sources against the fake server: which rights send which reads, each source alone,
// the quiet failures and their fallbacks to the chosen branch, and the order of the kinds.
#include "approvals_fixture.h"
#include "await_task.h"
#include "format/display_forms.h"
#include "i18n/finance/finance_texts.h"
#include "test_main.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {
// The order of this list is the order in which readPaths reports, so the expected reads in the
// data rows must follow it and not the order of sending. A path missing here would go unnoticed by
// those checks.
const QStringList kSourcePaths{u"/payroll-periods"_s,
                               u"/payroll-periods/pp1"_s,
                               u"/financial-transactions"_s,
                               u"/payment-obligations"_s,
                               u"/recipes"_s,
                               u"/recipes/rc1/versions"_s,
                               u"/recipe-versions/rv2/cost"_s,
                               u"/recipe-versions/rv2/compare"_s,
                               u"/products"_s,
                               u"/courier-cash-settlements"_s,
                               u"/till-sessions"_s};

// Waits for the whole load to end, so the request log is complete once this returns.
QList<Approval> loadAs(PageFixture& x) {
    return awaitTask(loadApprovalsOf(x.controller()));
}

// Keeps order and repeats, so comparing the result checks both.
QStringList keysOf(const QList<Approval>& items) {
    QStringList out;
    for (const Approval& item : items)
        out << item.key;
    return out;
}

// The source reads sent, each path once however often it was read.
QStringList readPaths(PageFixture& x) {
    QStringList out;
    for (const QString& path : kSourcePaths)
        if (x.gets(path) > 0)
            out << path;
    return out;
}

// A read that names a restaurant is for one branch; one without it is for the whole network. The
// fallback tests tell the two apart by this.
bool byBranch(const FakeRequest& request) {
    return QUrlQuery(request.query).hasQueryItem(u"restaurantId"_s);
}

// The routes are set in a fixed order: the user, the sample answers, then the test's own. The
// tests rely on the last answer set for a path being the one that holds, so moving their routes
// before the samples would undo them.
struct Fixture {
    PageFixture x;
    Fixture(const QStringList& rights, const std::function<void(FakeServer&)>& routes = {})
        : x(rights, [&](FakeServer& s) {
              s.on("GET", kApi + u"/me"_s, FakeResponse::json(meWithPayroll(rights)));
              approvalSamples(s);
              if (routes)
                  routes(s);
          }) {}
};
} // namespace

class ApprovalSourcesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each source alone: its right sends its reads and gives its items, nothing else is read.
    void rightsToRequests_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QStringList>("keys");
        // A right that none of the sources asks for leads to no reads and no items.
        QTest::newRow("none") << QStringList{u"pnl.view"_s} << QStringList{} << QStringList{};
        // The list of periods comes first, and then the detail of each waiting one, here pp1.
        QTest::newRow("payroll") << QStringList{u"payroll.view"_s}
                                 << QStringList{u"/payroll-periods"_s, u"/payroll-periods/pp1"_s}
                                 << QStringList{u"payroll-pp1"_s};
        // Creating transactions also confirms courier transfers.
        QTest::newRow("expenses") << QStringList{u"finance.transaction.create"_s}
                                  << QStringList{u"/financial-transactions"_s, u"/courier-cash-settlements"_s}
                                  << QStringList{u"expense-tx1"_s, u"transfer-cs1"_s, u"transfer-cs1"_s,
                                                 u"transfer-cs1"_s};
        // The right to view payments is not enough by itself; the payments are read only together
        // with the right to create transactions.
        QTest::newRow("payments without transactions")
            << QStringList{u"dds.view"_s} << QStringList{} << QStringList{};
        // The reads go from the recipe to its versions and then to the cost and the comparison of
        // the version in review. The products are read as well, for the name of the dish.
        QTest::newRow("recipes") << QStringList{u"recipe.approve"_s}
                                 << QStringList{u"/recipes"_s, u"/recipes/rc1/versions"_s,
                                                u"/recipe-versions/rv2/cost"_s,
                                                u"/recipe-versions/rv2/compare"_s, u"/products"_s}
                                 << QStringList{u"recipe-rv2"_s};
        QTest::newRow("transfers") << QStringList{u"cash.operation"_s}
                                   << QStringList{u"/courier-cash-settlements"_s}
                                   << QStringList{u"transfer-cs1"_s, u"transfer-cs1"_s, u"transfer-cs1"_s};
        QTest::newRow("tills") << QStringList{u"till.accept"_s} << QStringList{u"/till-sessions"_s}
                               << QStringList{u"till-ts1"_s};
    }
    void rightsToRequests() {
        QFETCH(QStringList, rights);
        QFETCH(QStringList, reads);
        QFETCH(QStringList, keys);
        // A new fixture for each row, so the request log holds only the reads of these rights.
        Fixture f(rights);
        // The load has to come before the check of the paths, since it is what fills the log.
        QCOMPARE(keysOf(loadAs(f.x)), keys);
        QCOMPARE(readPaths(f.x), reads);
    }

    void readsAndOrder() {
        // The expenses are sent as tx2, tx1 to show that the server's order is kept and the ids
        // are not sorted.
        Fixture f(kAllRights + QStringList{u"cash.operation"_s}, [](FakeServer& s) {
            s.on("GET", kApi + u"/financial-transactions"_s,
                 FakeResponse::json(items(
                     Arr{Obj{{"id", "tx2"}, {"amount", "1.00"}}, Obj{{"id", "tx1"}, {"amount", "2.00"}}})));
            // Branch by branch: Абая two settlements of which one by transfer, Достык one, Мангилик Ел
            // fails and gives nothing.
            s.on("GET", kApi + u"/courier-cash-settlements"_s, [](const FakeRequest& r) {
                // The answer depends on the branch asked for, so each key shows which read it came
                // from: cs1 from r1 and cs3 from r2.
                const QString branch = QUrlQuery(r.query).queryItemValue(u"restaurantId"_s);
                if (branch == u"r3"_s)
                    return FakeResponse::error(500, u"INTERNAL"_s);
                const QString id = branch == u"r1"_s ? u"cs1"_s : u"cs3"_s;
                // Each answering branch sends one transfer and one cash settlement. The cash one
                // is dropped, so cs1-cash and cs3-cash must not be among the keys.
                return FakeResponse::json(items(Arr{Obj{{"id", id},
                                                        {"courierName", "Асет"},
                                                        {"method", "KASPI_GOLD_TRANSFER"},
                                                        {"amount", "10"},
                                                        {"createdAt", "2026-03-15T06:05:00Z"}},
                                                    Obj{{"id", QString(id + u"-cash"_s)},
                                                        {"courierName", "Тимур"},
                                                        {"method", "CASH_TO_TILL"},
                                                        {"amount", "10"},
                                                        {"createdAt", "2026-03-15T06:05:00Z"}}}));
            });
        });
        // The order of kinds is fixed: payroll, expenses, payments, recipes, transfers, tills. The
        // failed branch leaves no gap and does not stop the tills that come after the transfers.
        QCOMPARE(keysOf(loadAs(f.x)),
                 (QStringList{u"payroll-pp1"_s, u"expense-tx2"_s, u"expense-tx1"_s, u"payment-po1"_s,
                              u"recipe-rv2"_s, u"transfer-cs1"_s, u"transfer-cs3"_s, u"till-ts1"_s}));
        // Takes the first request for a path, which must exist, as first() may not be called on an
        // empty list. The comparison of keys above has already shown that these sources were read.
        const auto query = [&](const QString& path) {
            return f.x.server().requests("GET", kApi + path).first().query.toString(QUrl::FullyDecoded);
        };
        // Expenses and payments are narrowed by the server through the query, whereas the till
        // sessions are asked for without a filter and sorted out after the answer.
        QCOMPARE(query(u"/financial-transactions"_s), u"type=EXPENSE&status=PENDING"_s);
        QCOMPARE(query(u"/payment-obligations"_s), u"status=PLANNED"_s);
        // An empty query means the detail was first asked for the whole network, with no branch
        // named.
        QCOMPARE(query(u"/payroll-periods/pp1"_s), QString());
        QCOMPARE(query(u"/till-sessions"_s), QString());
        // The version in review is compared with the active one, rv1.
        QCOMPARE(query(u"/recipe-versions/rv2/compare"_s), u"with=rv1"_s);
        QStringList settled;
        for (const FakeRequest& r : f.x.server().requests("GET", kApi + u"/courier-cash-settlements"_s))
            settled << r.query.toString(QUrl::FullyDecoded);
        // One request for each branch in the order of the branches, the failing r3 included.
        QCOMPARE(settled,
                 (QStringList{u"restaurantId=r1&status=PENDING"_s, u"restaurantId=r2&status=PENDING"_s,
                              u"restaurantId=r3&status=PENDING"_s}));
    }

    // A network read refused or unreachable, the chosen branch's answered: the branch's items.
    // Both failing: nothing, and no message.
    void fallbacks_data() {
        // The dropped flag chooses how the network read fails, by a lost connection or by a 403.
        // An empty key stands for no item expected.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("branchAnswers");
        QTest::addColumn<QString>("key");
        const QStringList expenses{u"finance.transaction.create"_s};
        // Payments need both rights, so these rows load the expenses too.
        const QStringList payments{u"finance.transaction.create"_s, u"dds.view"_s};
        QTest::newRow("expenses refused")
            << u"/financial-transactions"_s << expenses << false << true << u"expense-b"_s;
        QTest::newRow("expenses unreachable")
            << u"/financial-transactions"_s << expenses << true << true << u"expense-b"_s;
        QTest::newRow("expenses both fail")
            << u"/financial-transactions"_s << expenses << false << false << QString();
        QTest::newRow("payments refused")
            << u"/payment-obligations"_s << payments << false << true << u"payment-b"_s;
        QTest::newRow("payments both fail")
            << u"/payment-obligations"_s << payments << true << false << QString();
    }
    void fallbacks() {
        QFETCH(QString, path);
        QFETCH(QStringList, rights);
        QFETCH(bool, dropped);
        QFETCH(bool, branchAnswers);
        QFETCH(QString, key);
        Fixture f(rights, [&](FakeServer& s) {
            s.on("GET", kApi + path, [=](const FakeRequest& r) {
                // The read for the whole network fails in every row; only the manner of it
                // differs.
                if (!byBranch(r))
                    return dropped ? FakeResponse::dropped() : FakeResponse::error(403, u"FORBIDDEN"_s);
                // The chosen branch only.
                if (!branchAnswers || QUrlQuery(r.query).queryItemValue(u"restaurantId"_s) != u"r2"_s)
                    return FakeResponse::error(403, u"FORBIDDEN"_s);
                // One record serves both kinds: the amount suits an expense and a payment, and the
                // title is for the payment. Its key becomes expense-b or payment-b, depending on
                // the path.
                return FakeResponse::json(items(Arr{Obj{{"id", "b"}, {"amount", "1"}, {"title", "b"}}}));
            });
            // The right to create transactions also reads the transfers, which are emptied here so
            // that they do not mix with the kind under test.
            s.on("GET", kApi + u"/courier-cash-settlements"_s, FakeResponse::json(items(Arr{})));
        });
        QStringList keys;
        // The payment rows bring the sample expenses along, so only the keys of the kind under
        // test are kept.
        for (const QString& shown : keysOf(loadAs(f.x)))
            if (shown.startsWith(path == u"/payment-obligations"_s ? u"payment-"_s : u"expense-"_s))
                keys << shown;
        QCOMPARE(keys, key.isEmpty() ? QStringList{} : QStringList{key});
        // The network read (retried by the client itself after a dropped connection), then the
        // branch's.
        QVERIFY(f.x.gets(path) >= 2);
        // The branch is asked last, after the network read has failed.
        QVERIFY(f.x.server().requests("GET", kApi + path).last().query.hasQueryItem(u"restaurantId"_s));
        // The failures stay quiet: even with both reads refused the user gets no message.
        QCOMPARE(f.x.message(), QString());
    }

    // The detail read network-wide, then for the chosen branch; with neither the period still
    // waits, without a figure and without an obstacle.
    void payrollDetailFallback() {
        for (const bool branchAnswers : {true, false}) {
            Fixture f({u"payroll.view"_s}, [&](FakeServer& s) {
                // The network read always gets a 404, so any figures shown can come only from the
                // branch's answer.
                s.on("GET", kApi + u"/payroll-periods/pp1"_s, [=](const FakeRequest& r) {
                    if (!byBranch(r) || !branchAnswers)
                        return FakeResponse::error(404, u"NOT_FOUND"_s);
                    return FakeResponse::json(Obj{
                        {"totals", Obj{{"payable", "1000"}, {"employees", 2}}},
                        {"warnings",
                         Arr{Obj{{"code", "PROBLEM_SHIFTS"}, {"details", Obj{{"shiftIds", Arr{"a"}}}}}}}});
                });
            });
            const QList<Approval> items = loadAs(f.x);
            QCOMPARE(items.size(), 1);
            const FinanceTexts t;
            // Exactly two reads, one for the network and one for the branch. The 404 is not
            // retried, unlike a dropped connection.
            QCOMPARE(f.x.gets(u"/payroll-periods/pp1"_s), 2);
            if (branchAnswers) {
                QCOMPARE(items[0].amount(t), tengeWhole(u"1000"_s));
                QCOMPARE(items[0].details(t), u"2 сотрудника · рассчитан"_s);
                QCOMPARE((*items[0].obstacle)(t), u"1 смена с проблемой"_s);
            } else {
                // Without a detail there are no totals: the amount reads as none and the employees
                // as 0. No warnings were read either, so there is no obstacle.
                QCOMPARE(items[0].amount(t), u"нет"_s);
                QCOMPARE(items[0].details(t), u"0 сотрудников · рассчитан"_s);
                QVERIFY(!items[0].obstacle);
            }
        }
    }

    // Only calculated periods wait; only closed shifts and shifts in review whose cash is
    // required; only transfers by Kaspi Gold.
    void filters() {
        Fixture f({u"payroll.view"_s, u"till.accept"_s}, [](FakeServer& s) {
            Arr periods;
            // Each period's id is its status in small letters, so the key that is left names the
            // status that passed the filter.
            for (const char* status : {"DRAFT", "CALCULATED", "APPROVED", "CLOSED"})
                periods.append(Obj{{"id", QString::fromLatin1(status).toLower()}, {"status", status}});
            s.on("GET", kApi + u"/payroll-periods"_s, FakeResponse::json(items(periods)));
            // The detail is an empty object, without totals or warnings, and the period still has
            // to be listed.
            s.on("GET", kApi + u"/payroll-periods/calculated"_s, FakeResponse::json(Obj{}));
            // The shift "closed" does not say whether cash is required and passes, while "noCash"
            // says false and is left out: only an explicit false excludes a shift. The open and
            // the accepted ones fall out by status.
            s.on("GET", kApi + u"/till-sessions"_s,
                 FakeResponse::json(
                     items(Arr{Obj{{"id", "closed"}, {"status", "CLOSED"}},
                               Obj{{"id", "review"}, {"status", "NEEDS_REVIEW"}, {"cashRequired", true}},
                               Obj{{"id", "noCash"}, {"status", "CLOSED"}, {"cashRequired", false}},
                               Obj{{"id", "open"}, {"status", "OPEN"}},
                               Obj{{"id", "accepted"}, {"status", "ACCEPTED"}}})));
        });
        QCOMPARE(keysOf(loadAs(f.x)),
                 (QStringList{u"payroll-calculated"_s, u"till-closed"_s, u"till-review"_s}));
    }

    // A recipe without a dish size, one without an active version (no comparison read) and a
    // cost that failed.
    void recipeGaps() {
        // The first recipe has no variant and takes its versions from the samples. The second has
        // a variant, and its only version is in review, so there is no active one to compare it
        // with.
        Fixture f({u"recipe.approve"_s}, [](FakeServer& s) {
            s.on("GET", kApi + u"/recipes"_s,
                 FakeResponse::json(
                     items(Arr{Obj{{"id", "rc1"}}, Obj{{"id", "rc2"}, {"productVariantId", "v1"}}})));
            s.on("GET", kApi + u"/recipes/rc2/versions"_s,
                 FakeResponse::json(
                     items(Arr{Obj{{"id", "rv9"}, {"status", "ON_REVIEW"}, {"versionNo", 3}}})));
            // Only the cost of rv2 fails; its comparison is still answered by the samples.
            s.on("GET", kApi + u"/recipe-versions/rv2/cost"_s, FakeResponse::error(500, u"INTERNAL"_s));
            s.on("GET", kApi + u"/recipe-versions/rv9/cost"_s,
                 FakeResponse::json(Obj{{"unitCost", "99.60"}}));
        });
        const QList<Approval> items = loadAs(f.x);
        QCOMPARE(keysOf(items), (QStringList{u"recipe-rv2"_s, u"recipe-rv9"_s}));
        const FinanceTexts t;
        QCOMPARE(items[0].title(t), u"Блюдо · версия 2"_s);
        // The failed cost reads as none, and the item stays in the list.
        QCOMPARE(items[0].amount(t), u"нет за порцию"_s);
        // The cost and the comparison are independent reads, so the percentage is shown although
        // the cost is not known.
        QCOMPARE(items[0].details(t), u"Больше мяса · +7,8 % к действующей"_s);
        // The dish and its size are found through the variant v1 in the products read.
        QCOMPARE(items[1].title(t), u"Плов, 300 г · версия 3"_s);
        QCOMPARE(items[1].amount(t), tengeWhole(u"99.60"_s) + u" за порцию"_s);
        // With neither a note nor a comparison the details are empty, with no stray separator.
        QCOMPARE(items[1].details(t), QString());
        // With no active version the comparison is not asked for at all, which an empty text alone
        // would not prove.
        QCOMPARE(f.x.gets(u"/recipe-versions/rv9/compare"_s), 0);
    }
};

TABRO_TEST(ApprovalSourcesTest)
#include "approval_sources_test.moc"
