// Screenshots of the money accounts page wide with a clearing account's card and its arrivals,
// narrow with a card, the petty-cash page, and the safe deposit dialog, light and dark
// (build/<preset>/screenshots/accounts_*.png).
#include "accounts_fixture.h"
#include "async/shared_task.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/finance/till/safe_deposit_dialog.h"

using namespace acc;

namespace {
using Obj = QJsonObject;

// Extra keys replace the defaults of account(), so "name" here overrides the upper-cased id. The
// clearing account must stay first: the wide shot selects nothing and relies on the first pick to
// open a card with arrivals. The debts account passes no balance, so its object has no "balance"
// key at all.
QJsonArray sampleAccounts() {
    return {account("fa-acq", "ACQUIRING_CLEARING", "312840.00", {{"name", "Эквайринг в пути"}}),
            account("fa-bank", "BANK", "4827310.75", {{"name", "Расчётный счёт"}}),
            account("fa-kaspi", "BANK", "-1250.50", {{"name", "Kaspi Pay"}, {"displayName", "Kaspi Pay (продажи)"}}),
            account("fa-cash", "CASH_REGISTER", "96120.50", {{"name", "Касса Достык 91"}}),
            account("fa-safe", "SAFE", "310000.00", {{"name", "Сейф Достык 91"}}),
            account("fa-petty", "PETTY_CASH", "15000.00", {{"name", "Подотчёт: Жанар Тулегенова"}, {"holderName", "Жанар Тулегенова"}}),
            account("fa-debts", "EMPLOYEE_RECEIVABLE", std::nullopt, {{"name", "Долги сотрудников"}})};
}

// Runs inside AccountsPage after standardRoutes and before the screen is built, so the first load
// already gets these answers. Reads not named here, such as the categories and the company
// settings, keep their standard answers.
void galleryRoutes(FakeServer& s) {
    s.on("GET", b + "/money-dashboard", FakeResponse::json(dashboard(sampleAccounts(), "5559020.75")));
    s.on("GET", b + "/financial-accounts", items(sampleAccounts()));
    // The wildcard gives the same three operations to whichever account is opened, one of them
    // pending and two negative.
    s.on("GET", b + "/financial-accounts/*/entries",
         items({Obj{{"type", "REVENUE_RECEIPT"}, {"status", "POSTED"}, {"postedAt", "2026-03-14T04:30:00Z"},
                    {"sourceType", "PAYMENT"}, {"amount", "86400.00"}},
                Obj{{"type", "INTERNAL_TRANSFER"}, {"status", "PENDING"}, {"postedAt", "2026-03-14T09:10:00Z"},
                    {"sourceType", "SETTLEMENT"}, {"amount", "-120000.00"}},
                Obj{{"type", "EXPENSE"}, {"status", "POSTED"}, {"postedAt", "2026-03-15T03:00:00Z"},
                    {"reason", "Комиссия банка"}, {"amount", "-1450.00"}}}));
    // The difference is counted less system: 310000.00 - 310500.00 = -500.00.
    s.on("GET", b + "/financial-accounts/*/counts",
         items({Obj{{"id", "n1"}, {"systemAmount", "310500.00"}, {"countedAmount", "310000.00"}, {"difference", "-500.00"},
                    {"createdByName", "Сарсенова Айгерим"}, {"createdAt", "2026-03-14T15:00:00Z"}, {"reason", "закрытие"}}}));
    s.on("GET", b + "/till-payment-checks",
         items({Obj{{"id", "k1"}, {"tillSessionId", "ts1"}, {"sessionNumber", 115}, {"paymentTypeName", "Банковская карта"},
                    {"businessDate", "2026-03-14"}, {"confirmedByName", "Бухгалтер Н."}, {"confirmedAt", "2026-03-15T04:00:00Z"},
                    {"allocations", QJsonArray{Obj{{"accountId", "fa-acq"}, {"amount", "86400.00"}}}}}}));
    // In each day "left" is the amount less what is settled, and null settled leaves the whole
    // amount. The suggestion adds what is left: 98300.00 + 121450.00 = 219750.00. Against the
    // fixed day of 15 March, only the 13 March money is late: it was expected on the 14th and
    // nothing of it has come.
    s.on("GET", b + "/financial-accounts/*/arrivals",
         FakeResponse::json(Obj{{"days", QJsonArray{Obj{{"day", "2026-03-12"}, {"amount", "154200.00"}, {"settled", "154200.00"},
                                                        {"left", "0.00"}, {"expectedOn", "2026-03-14"}, {"late", false}},
                                                    Obj{{"day", "2026-03-13"}, {"amount", "98300.00"}, {"settled", "0.00"},
                                                        {"left", "98300.00"}, {"expectedOn", "2026-03-14"}, {"late", true}},
                                                    Obj{{"day", "2026-03-14"}, {"amount", "121450.00"}, {"settled", QJsonValue()},
                                                        {"left", "121450.00"}, {"expectedOn", "2026-03-16"}, {"late", false}}}},
                                {"suggested", "219750.00"}, {"late", "98300.00"}}));
}
} // namespace

class AccountsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        // Declared before the pages, so it outlives each of them and the fixed time and zone are
        // restored only after the last one closes.
        FixedFinanceDay day(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        {
            // Each page lives in its own block, so its window is gone before the next opens and
            // the lookups by name can't find a widget of an earlier page.
            AccountsPage page(accountsFixture(kBoth), false, 1280, galleryRoutes);
            QVERIFY(page.loaded());
            // No select() call: at this width the page picks fa-acq by itself. The waits go from
            // the card to its panel and then to the data of both, since a shot taken earlier could
            // show them still loading.
            QTRY_VERIFY(page.screen->card());
            QTRY_VERIFY(page.screen->card()->arrivals());
            QTRY_VERIFY(page.screen->card()->arrivals()->data().has_value());
            QTRY_VERIFY(page.screen->card()->checks().has_value());
            page.window->resize(1280, 1100);
            QVERIFY(gallery.shoot(page.window.get(), u"accounts_wide"_s));
        }
        {
            // At 560 the page picks nothing, so the list is shot first and the card only after an
            // explicit select().
            AccountsPage page(accountsFixture(kBoth), false, 560, galleryRoutes);
            QVERIFY(page.loaded());
            QVERIFY(gallery.shoot(page.window.get(), u"accounts_narrow_list"_s));
            page.screen->select(u"fa-safe"_s);
            QTRY_VERIFY(page.screen->card() && page.screen->card()->counts().has_value());
            QVERIFY(gallery.shoot(page.window.get(), u"accounts_narrow_card"_s));
        }
        {
            // The petty-cash page leaves one account of the sample, fa-petty, and the first pick
            // opens it.
            AccountsPage page(accountsFixture(kBoth), true, 1100, galleryRoutes);
            QVERIFY(page.loaded());
            QTRY_VERIFY(page.screen->card() && page.screen->card()->entries().has_value());
            QVERIFY(gallery.shoot(page.window.get(), u"accounts_petty"_s));
        }
        {
            AccountsPage page(accountsFixture(kBoth), false, 1000, galleryRoutes);
            QVERIFY(page.loaded());
            // The dialog's task is kept while the dialog is open, so that its end can be awaited
            // below.
            TabroSharedTask<bool> open(safeDepositDialog(page.screen, page.c()));
            QTRY_VERIFY(visibleNamed("safeDepositSave"));
            qobject_cast<QLineEdit*>(visibleNamed("safeDepositAmount"))->setText(u"1 500,5"_s);
            QVERIFY(gallery.shoot(page.window.get(), u"accounts_safe_deposit"_s));
            Hosted::pressAnywhere("formCancel");
            // The dialog was given the screen and the controller, so it has to finish before the
            // block destroys the page.
            QTRY_VERIFY(open.isDone());
        }
    }
};

TABRO_TEST(AccountsGalleryTest)
#include "accounts_gallery_test.moc"
