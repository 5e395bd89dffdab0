// The money section in the home screen: its page is the finance section, made anew for another
// branch, and its pages are what the search lists and what recent places read.
#include "home_fixture.h"

#include "i18n/common/strings.h"
#include "machine_zone.h"
#include "state/common/recent_places.h"
#include "test_main.h"
#include "ui/finance/till/cash_screens.h"
#include "ui/finance/finance_screen.h"
#include "ui/common/place_rules.h"
#include "ui/shell/workplace.h"

#include <QPointer>

namespace {

FinanceScreen* shownFinance(const Home& h) {
    for (FinanceScreen* screen : h.root->findChildren<FinanceScreen*>())
        if (screen->isVisible())
            return screen;
    return nullptr;
}

} // namespace

class FinanceSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aBranchChangeBuildsTheSectionAnew() {
        Home h;
        h.start();
        awaitTask(h.home()->open(u"money"_qs));
        QTRY_VERIFY(shownFinance(h));
        const QPointer<FinanceScreen> first = shownFinance(h);
        QCOMPARE(first->contents()->openId(), std::nullopt);
        // A request while the section is shown waits for the next build.
        requestFinanceTab(h.controller());
        std::optional<Branch> other;
        for (const Branch& branch : h.controller().branches())
            if (branch.id != h.controller().currentBranch()->id)
                other = branch;
        QVERIFY(other);
        awaitTask(h.controller().selectBranch(*other));
        QTRY_VERIFY(!first);
        QTRY_VERIFY(shownFinance(h));
        QCOMPARE(shownFinance(h)->contents()->openId(), std::optional<QString>(u"pnl"_qs));
    }

    // The stand-in server's sample day, as make run shows it: a page opened by its place.
    void theDailyExpensesPageOverTheSampleDay() {
        // The computer at the branch: the page's day is the sample's, at any hour.
        const MachineZone zone("Asia/Almaty");
        Home h;
        h.start();
        awaitTask(h.home()->open(u"money/dailyExpenses"_qs));
        QTRY_VERIFY(shownFinance(h));
        QTRY_VERIFY(shownFinance(h)->findChild<DailyExpensesScreen*>());
        auto* page = shownFinance(h)->findChild<DailyExpensesScreen*>();
        QTRY_VERIFY(page->groups().has_value());
        const DailyExpenseRows* rows = page->rows();
        QVERIFY(rows->indexOf(u"expense-co-abay-2"_qs) >= 0);
        QVERIFY(rows->indexOf(u"expense-tx-company-ads"_qs) >= 0);
        QVERIFY(rows->indexOf(u"expense-tx-dostyk-cancelled"_qs) < 0);
        int shared = 0;
        for (const DailyExpenseRows::Row& row : rows->rows())
            shared += row.key == u"expense-tx-dostyk-shared" ? 1 : 0;
        QCOMPARE(shared, 1);
        QCOMPARE(h.controller().recent().entries().value(0),
                 (RecentEntry{.section = u"money"_qs, .page = u"dailyExpenses"_qs}));
    }

    void theSearchAndRecentPlacesReadTheFinancePages() {
        Home h;
        h.start();
        const Strings& s = Strings::of();
        QStringList expected;
        for (const ContentsGroup& group : financeContents(s, h.controller()))
            for (const ContentsItem& item : group.items)
                expected.append(item.id);
        QVERIFY(expected.contains(u"dailyExpenses"_qs));
        bool found = false;
        for (const BusinessSection& section : businessSections(h.controller())) {
            if (section.id != u"money")
                continue;
            found = true;
            QStringList pages;
            for (const auto& [page, label] : section.contents(s))
                pages.append(page);
            QCOMPARE(pages, expected);
        }
        QVERIFY(found);
        const QString money = s.sectionName(u"money"_qs);
        QCOMPARE(recentPlaceLabel(s, RecentEntry{.section = u"money"_qs, .page = u"tillShiftTable"_qs}),
                 money + u" › Таблица смен"_qs);
        // An old place of the reports section reads as the money page it moved to.
        QCOMPARE(recentPlaceLabel(s, RecentEntry{.section = u"reports"_qs, .page = u"pnl"_qs}),
                 money + u" › ОПиУ"_qs);
    }
};

TABRO_TEST(FinanceSectionTest)

#include "finance_section_test.moc"
