// Screenshots of the transactions page wide and narrow, a form, the edit dialog and the postings
// window, light and dark (build/<preset>/screenshots/transactions_*.png).
#include "async/shared_task.h"
#include "kit_test_theme.h"
#include "state/common/record_answers.h"
#include "state/finance/posting_records.h"
#include "test_main.h"
#include "transactions_fixture.h"
#include "ui/finance/accounts/bank_statements_screen.h"

using namespace tx;

// Each shot has a page of its own in its own scope, so one window and its fixture are gone before
// the next is built. The checks before a shot make sure the wanted state is on screen, otherwise
// the picture would show a page still loading.
class TransactionsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Supplies the "dark" column that pages() fetches, so the whole set is shot once per row.
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        {
            TxPage page(kBoth, false, 1280);
            QVERIFY(page.loaded());
            QVERIFY(gallery.shoot(page.window.get(), u"transactions_wide"_qs));
        }
        {
            // The transfers preset only changes the request; the answer here is the full sample,
            // so the narrow picture still holds rows of varied types and statuses.
            TxPage page(kBoth, true, 480, [](FakeServer& server) {
                server.on("GET", b + "/financial-transactions", items(transactions()));
            });
            QVERIFY(page.loaded());
            // Confirms that 480 px gave cards, or the picture would not show the narrow form.
            QVERIFY(page.list()->cards());
            QVERIFY(gallery.shoot(page.window.get(), u"transactions_narrow"_qs));
        }
        {
            TxPage page(kBoth, false, 1000);
            QVERIFY(page.loaded());
            // Opens the form directly, without going through the chooser.
            page.screen->_expense();
            QTRY_VERIFY(page.find("saveExpense"));
            page.type("expenseAmount", u"1 500,5"_qs);
            QVERIFY(gallery.shoot(page.window.get(), u"transactions_expense"_qs));
        }
        {
            TxPage page(kBoth, false, 1000);
            QVERIFY(page.loaded());
            // t2 is posted, reversible and at version 2, and the page has both rights, so its row
            // has an edit part to press.
            page.pressPart(u"edit-t2"_qs);
            QTRY_VERIFY(page.find("saveRevision"));
            page.type("reviseReason", u"ab"_qs);
            QVERIFY(gallery.shoot(page.window.get(), u"transactions_revision"_qs));
        }
        {
            TxPage page(kBoth, false, 900);
            QVERIFY(page.loaded());
            // The second posting has neither amount nor comment, so the picture also covers empty
            // cells.
            const QList<Posting> postings = recordsOf<Posting>({QJsonObject{{"transactionId", "t1"},
                                                                            {"relation", "SELF"},
                                                                            {"typeName", "Расход"},
                                                                            {"day", "2024-03-10"},
                                                                            {"amount", "1500.50"},
                                                                            {"debit", "Аренда"},
                                                                            {"credit", "Касса Достык"},
                                                                            {"comment", "за март"}},
                                                                QJsonObject{{"transactionId", "t2"},
                                                                            {"relation", "REVERSAL"},
                                                                            {"typeName", "Отмена операции"},
                                                                            {"day", "2024-03-11"},
                                                                            {"debit", "Касса Достык"},
                                                                            {"credit", "Аренда"}}});
            // Holds the running dialog while it is shot; the task ends only when the window
            // closes.
            TabroSharedTask<void> open(showPostingsDialog(page.screen, postings));
            QTRY_VERIFY(page.find("postings"));
            QVERIFY(gallery.shoot(page.window.get(), u"transactions_postings"_qs));
            page.press("closeWindow");
            // Waits for the dialog's task to finish before the page under it is destroyed.
            QTRY_VERIFY(open.isDone());
        }
    }
};

TABRO_TEST(TransactionsGalleryTest)
#include "transactions_gallery_test.moc"
