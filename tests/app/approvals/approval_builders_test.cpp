// The item builders and their texts: branch names in till and transfer titles, the recipe's
// gaps, the signed percentage, problem shifts as an obstacle, the payroll right, and texts that
// follow the language given at display time.
#include "approvals_fixture.h"
#include "format/display_forms.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/finance/finance_texts_kk.h"
#include "state/delivery/dispatch_records.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/payroll_records.h"
#include "state/finance/till_shift_records.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {
// A closed shift whose cash count matched, the difference being "0.00". The tests vary only the
// branch.
Obj shiftOf(const char* branch) {
    return Obj{{"id", "ts1"},
               {"restaurantId", branch},
               {"status", "CLOSED"},
               {"cashierName", "Ким"},
               {"closingDifference", "0.00"}};
}

// Carries no branch of its own, so a branch in the title can come only from the name handed to the
// builder. The time is in UTC, and the amount has a fraction to show that it is displayed in whole
// tenge.
CourierSettlement settlement() {
    return CourierSettlement::fromJson(Obj{{"id", "cs1"},
                                           {"courierName", "Асет"},
                                           {"method", "KASPI_GOLD_TRANSFER"},
                                           {"amount", "4150.50"},
                                           {"reference", "Перевод 88213"},
                                           {"createdAt", "2026-03-15T06:05:00Z"}});
}

// A fixture signed in with the given rights, for builders that need a controller. No window page
// is opened; the tests only read the items built.
struct Signed {
    PageFixture x;
    // oneBranch: the user works in Достык alone.
    Signed(const QStringList& rights, bool oneBranch = false)
        : x(rights, [&](FakeServer& s) {
              // The same list goes to the fixture and into the answer about the user, so the two
              // cannot disagree.
              s.on("GET", kApi + u"/me"_s, FakeResponse::json(meWithPayroll(rights)));
              // Replaces the fixture's branches with a single one, the case in which titles leave
              // the branch name out.
              if (oneBranch)
                  s.on("GET", kApi + u"/restaurants"_s,
                       FakeResponse::json(items(Arr{branchJson("r2", "Достык", "c1", "Asia/Almaty")})));
          }) {}
    BusinessController& c() { return x.controller(); }
};
} // namespace

class ApprovalBuildersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tillAndTransferTitles_data() {
        QTest::addColumn<bool>("oneBranch");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("till");
        QTest::addColumn<QString>("transfer");
        QTest::newRow("one branch") << true << u"r2"_s << u"Ким"_s << u"Перевод Kaspi Gold · Асет"_s;
        QTest::newRow("three branches")
            << false << u"r1"_s << u"Ким · Абая"_s << u"Перевод Kaspi Gold · Асет · Абая"_s;
        // A branch id that is not among the user's gives an empty name, and the separator stays.
        // The transfer title is unaffected, because its branch name is passed in directly and not
        // looked up.
        QTest::newRow("unknown branch")
            << false << u"r9"_s << u"Ким · "_s << u"Перевод Kaspi Gold · Асет · Абая"_s;
    }
    void tillAndTransferTitles() {
        QFETCH(bool, oneBranch);
        QFETCH(QString, branch);
        QFETCH(QString, till);
        QFETCH(QString, transfer);
        Signed s({u"till.accept"_s}, oneBranch);
        const FinanceTexts t;
        const Approval shift =
            tillApproval(s.c(), TillShift::fromJson(shiftOf(branch.toLatin1().constData())));
        // The key joins the kind and the record's id, which keeps items of different kinds apart
        // even when their ids match.
        QCOMPARE(shift.key, u"till-ts1"_s);
        QCOMPARE(shift.title(t), till);
        // The source names the branch only for a user of several.
        const Approval paid =
            transferApproval(s.c(), settlement(), oneBranch ? std::nullopt : std::optional(u"Абая"_s));
        QCOMPARE(paid.title(t), transfer);
    }

    void texts() {
        Signed s({u"till.accept"_s});
        const FinanceTexts t;
        // A shift in review with a shortage. The minus belongs to the caption and is the
        // typographic one, while the money is formatted from the absolute value: -4500.00 is shown
        // as "−" and then 4500.00.
        const Approval review =
            tillApproval(s.c(), TillShift::fromJson(Obj{{"id", "ts2"},
                                                        {"status", "NEEDS_REVIEW"},
                                                        {"cashierName", "Ли"},
                                                        {"closingDifference", "-4500.00"}}));
        QCOMPARE(review.amount(t), u"Расхождение −"_s + tenge(u"4500.00"_s));
        QCOMPARE(review.details(t), u"Расхождение больше допустимого"_s);
        QCOMPARE(tillApproval(s.c(), TillShift::fromJson(shiftOf("r1"))).details(t), u"Пересчёт совпал"_s);
        // The label is an optional function of the texts, so it is dereferenced first and then
        // called.
        QCOMPARE((*review.approveLabel)(t), u"Проверить и принять"_s);
        QVERIFY(!review.reject);

        // Almaty is UTC+5: 06:05 UTC is 11:05 there.
        const Approval paid = transferApproval(s.c(), settlement());
        QCOMPARE(paid.amount(t), tengeWhole(u"4150.50"_s));
        QCOMPARE(paid.details(t), u"Перевод 88213 · 11:05"_s);

        // The details are joined from the kind's name, the counterparty and the due date, in that
        // order.
        const Approval payment =
            paymentApproval(s.c(), PaymentObligation::fromJson(Obj{{"id", "po1"},
                                                                   {"title", "НДС"},
                                                                   {"amount", "250000.40"},
                                                                   {"kind", "TAX"},
                                                                   {"counterparty", "КГД"},
                                                                   {"dueDate", "2026-03-25"}}));
        QCOMPARE(payment.amount(t), tengeWhole(u"250000.40"_s));
        QCOMPARE(payment.details(t), u"Налог · КГД · срок 25.03.2026"_s);
        // A kind the texts do not know is dropped and not shown raw, and so is a missing
        // counterparty. The due date then stands alone with no separator before it.
        QCOMPARE(paymentApproval(s.c(), PaymentObligation::fromJson(
                                            Obj{{"id", "po2"}, {"kind", "ODD"}, {"dueDate", "2026-03-25"}}))
                     .details(t),
                 u"срок 25.03.2026"_s);

        // The amount comes as a JSON number here, unlike the strings used elsewhere.
        const Approval expense =
            expenseApproval(s.c(), MoneyTransaction::fromJson(Obj{{"id", "tx1"},
                                                                  {"amount", 12500},
                                                                  {"documentRef", "№ 15"},
                                                                  {"categoryName", "Хозтовары"},
                                                                  {"accountName", "Касса"},
                                                                  {"description", "Мыло"}}));
        // The category name follows the document number, so its first letter is lowered.
        QCOMPARE(expense.title(t), u"№ 15 · хозтовары"_s);
        QCOMPARE(expense.details(t), u"Касса · Мыло"_s);
        QCOMPARE((*expense.approveLabel)(t), u"Провести"_s);
        // A missing amount reads as a word for none, never as zero.
        QCOMPARE(expenseApproval(s.c(), MoneyTransaction::fromJson(Obj{{"id", "tx2"}})).amount(t), u"нет"_s);

        // No dish name is given, so the title falls back to the general word for a dish. The
        // percentage "-3.0" loses its trailing zero and gets the typographic minus.
        const Approval recipe =
            recipeApproval(s.c(), u"rv2"_s, 4, std::nullopt, u"Больше мяса"_s, u"1449.80"_s, u"-3.0"_s);
        QCOMPARE(recipe.key, u"recipe-rv2"_s);
        QCOMPARE(recipe.title(t), u"Блюдо · версия 4"_s);
        QCOMPARE(recipe.details(t), u"Больше мяса · −3 % к действующей"_s);
        QCOMPARE((*recipe.rejectLabel)(t), u"Вернуть"_s);
        // A recipe carries no approve action even for a valid version; the loader settles by the
        // right alone whether it can be approved.
        QVERIFY(!recipe.approve);

        // The texts are read in the language given at each redraw.
        const FinanceTextsKk kk;
        // Both items were built before these texts existed. They answer in the other language
        // because an item keeps functions of the texts and not finished strings.
        QVERIFY(review.details(kk) != review.details(t));
        QVERIFY(paid.title(kk) != paid.title(t));
    }

    // The sign is always written, and zero counts as positive. The decimal point becomes a comma
    // and trailing zeros go: "-2.50" is shown as "−2,5 %". Spaces around the value are ignored.
    void signedPercentages_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << u"0"_s << u"+0 %"_s;
        QTest::newRow("-2.50") << u"-2.50"_s << u"−2,5 %"_s;
        QTest::newRow("12.50") << u"12.50"_s << u"+12,5 %"_s;
        QTest::newRow("-3.0") << u"-3.0"_s << u"−3 %"_s;
        QTest::newRow("7.8 with spaces") << u" 7.8 "_s << u"+7,8 %"_s;
    }
    void signedPercentages() {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(signedPct(value), shown);
    }

    void problemShifts_data() {
        QTest::addColumn<QJsonArray>("warnings");
        QTest::addColumn<QString>("obstacle");
        // Puts another warning in front, so the shifts have to be found by code and not by taking
        // the first entry.
        const auto listed = [](int n) {
            Arr ids;
            for (int i = 0; i < n; ++i)
                ids.append(QString::number(i));
            return Arr{Obj{{"code", "MISSING_KPI"}},
                       Obj{{"code", "PROBLEM_SHIFTS"}, {"details", Obj{{"shiftIds", ids}}}}};
        };
        // An empty expected string stands for no obstacle at all.
        QTest::newRow("none") << Arr{Obj{{"code", "MISSING_KPI"}}} << QString();
        // The warning alone means at least one shift, so an empty list still counts as 1, as does
        // a warning without details further down.
        QTest::newRow("0 listed") << listed(0) << u"1 смена с проблемой"_s;
        QTest::newRow("3") << listed(3) << u"3 смены с проблемой"_s;
        // The plural follows the Russian rule: 3 takes "смены", and 11 takes "смен" although it
        // ends in 1.
        QTest::newRow("11") << listed(11) << u"11 смен с проблемой"_s;
        QTest::newRow("without ids") << Arr{Obj{{"code", "PROBLEM_SHIFTS"}}} << u"1 смена с проблемой"_s;
    }
    void problemShifts() {
        QFETCH(QJsonArray, warnings);
        QFETCH(QString, obstacle);
        Signed s({u"payroll.view"_s, u"payroll.manage"_s});
        const FinanceTexts t;
        const Obj period{
            {"id", "pp1"}, {"status", "CALCULATED"}, {"startDate", "2026-03-01"}, {"endDate", "2026-03-15"}};
        // The totals and the warnings come from the detail, while the title and the status come
        // from the period itself.
        const Obj detail{{"totals", Obj{{"payable", "504149.10"}, {"employees", 21}}},
                         {"warnings", warnings}};
        const PayrollPeriod read = PayrollPeriod::fromJson(period, false);
        const Approval item = payrollApproval(s.c(), read, PayrollTotals::ofDetail(detail),
                                              problemShiftsIn(PayrollWarning::listOf(detail)));
        // The obstacle is optional; its absence is turned into an empty string so that one
        // comparison serves all rows.
        QCOMPARE(item.obstacle ? (*item.obstacle)(t) : QString(), obstacle);
        QCOMPARE(item.title(t), periodTitle(read, t));
        QCOMPARE(item.amount(t), tengeWhole(u"504149.10"_s));
        // 21 takes the singular "сотрудник", because it ends in 1 and is not 11.
        QCOMPARE(item.details(t), u"21 сотрудник · рассчитан"_s);
        // An obstacle does not remove the approve action: it is there in every row, with problem
        // shifts or without.
        QVERIFY(item.approve);
    }

    // With the right to view only, the payroll item is still built but has neither action, and so
    // the loader does not let it be approved.
    void payrollNeedsItsRight() {
        Signed s({u"payroll.view"_s});
        const Approval item =
            payrollApproval(s.c(), PayrollPeriod{.id = u"pp1"_s, .name = u"Март"_s}, std::nullopt, 0);
        QVERIFY(!item.approve);
        QVERIFY(!item.reject);
        const ApprovalsLoader loader(nullptr, s.c(), {});
        QVERIFY(!loader.canApproveItem(item));
        // Recipes are approved by the right alone, without an approve action of their own.
        const Approval recipe = recipeApproval(s.c(), u"rv1"_s, {}, {}, {}, {}, {});
        QVERIFY(!loader.canApproveItem(recipe));
        // The same recipe item, built for the first user, is now judged by a loader of a user who
        // has the right. The answer depends on the loader's controller and not on the one the item
        // was built with.
        Signed approver({u"recipe.approve"_s});
        QVERIFY(ApprovalsLoader(nullptr, approver.c(), {}).canApproveItem(recipe));
    }
};

TABRO_TEST(ApprovalBuildersTest)
#include "approval_builders_test.moc"
