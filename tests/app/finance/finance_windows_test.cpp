// The finance window kinds: titles, place notes and references as built and as rebuilt from a
// stored reference, titles that follow the language, and the order window's buttons.
#include "finance_fixture.h"
#include "i18n/common/strings.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/common/area_registry.h"
#include "ui/finance/till/finance_windows.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Builds finance windows directly and again by kind from a saved reference, then compares titles,
// place notes, references and page buttons. Each test makes its own fixture with the rights it
// needs and hands the fixture's controller to the window builders; a built WindowSpec carries
// plain values plus a page function that creates the widgets. The interface strings are shared by
// the whole process, so the test that switches to Kazakh holds a guard whose destructor puts
// Russian back, even when a failed comparison returns early.
struct RussianAgain {
    ~RussianAgain() { setAppStrings(stringsFor(u"ru"_qs)); }
};

} // namespace

class FinanceWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The stored column is what a saved window hands in and the ref column is what it writes back.
    // They differ where reading normalises the data: id 31 comes back as the text "31", and an
    // account comes back with five members, those it lacked being null.
    void restoredFromTheStoredReference_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QJsonObject>("ref");
        // The name stays in the reference as null.
        QTest::newRow("register without a name")
            << u"ACCOUNT_REGISTER"_qs << QJsonObject{{"account", QJsonObject{{"id", "acc1"}, {"type", "CASH"}}}}
            << u"Реестр счёта"_qs
            << QJsonObject{{"account", QJsonObject{{"id", "acc1"},
                                                   {"name", QJsonValue()},
                                                   {"displayName", QJsonValue()},
                                                   {"type", "CASH"},
                                                   {"status", QJsonValue()}}}};
        // The unreadable start is left out of the rewritten reference, while the valid end
        // survives with the same text. The account's name also reaches the title, after the colon.
        QTest::newRow("register with a start that is no date")
            << u"ACCOUNT_REGISTER"_qs
            << QJsonObject{{"account", QJsonObject{{"id", "acc1"}, {"name", "Касса"}}},
                           {"from", "вчера"},
                           {"to", "2026-03-05T18:00:00.000Z"}}
            << u"Реестр счёта: Касса"_qs
            << QJsonObject{{"account", QJsonObject{{"id", "acc1"},
                                                   {"name", "Касса"},
                                                   {"displayName", QJsonValue()},
                                                   {"type", QJsonValue()},
                                                   {"status", QJsonValue()}}},
                           {"to", "2026-03-05T18:00:00.000Z"}};
        QTest::newRow("journal over numbered shifts")
            << u"TILL_JOURNAL"_qs << QJsonObject{{"ids", QJsonArray{12, "s7"}}} << u"Отчёт по чекам"_qs
            << QJsonObject{{"ids", QJsonArray{"12", "s7"}}};
        // An empty reference is still written back with an empty list and an empty text here,
        // unlike the order rows, where an absent number stays absent.
        QTest::newRow("consumption without its shifts text")
            << u"TILL_CONSUMPTION"_qs << QJsonObject{} << u"Расход продуктов"_qs
            << QJsonObject{{"ids", QJsonArray{}}, {"shifts", ""}};
        QTest::newRow("receipts of a numbered shift")
            << u"TILL_RECEIPTS"_qs << QJsonObject{{"id", 31}} << u"Полный отчёт"_qs << QJsonObject{{"id", "31"}};
        QTest::newRow("order without a number")
            << u"ORDER"_qs << QJsonObject{{"id", "o7"}} << u"Заказ"_qs << QJsonObject{{"id", "o7"}};
        // The number keeps its JSON type, 1042 in and 1042 out, whereas a numeric id is turned
        // into text.
        QTest::newRow("order with a number")
            << u"ORDER"_qs << QJsonObject{{"id", "o7"}, {"number", 1042}} << u"Заказ № 1042"_qs
            << QJsonObject{{"id", "o7"}, {"number", 1042}};
    }
    void restoredFromTheStoredReference() {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, stored);
        QFETCH(QString, title);
        QFETCH(QJsonObject, ref);
        auto f = financeFixture({"order.history.view"});
        const WindowKinds kinds = windowKinds(*f->controller);
        // Checked before the lookup below, since value() on a missing kind would yield a default
        // entry instead of a builder to call.
        QVERIFY(kinds.contains(kind));
        // The raw JSON is only wrapped here; the builder of the kind reads it, and saved() further
        // down gives the form that would be stored again.
        const WindowSpec made = kinds.value(kind)(WindowRef::ofSaved(stored));
        QCOMPARE(made.kind, kind);
        QCOMPARE(made.title, title);
        QCOMPARE(made.ref.saved(), ref);
        QCOMPARE(made.place, std::nullopt);
        QCOMPARE(made.heightShare, std::nullopt);
        // Only the presence of the page function is checked; it is not called, so no widgets are
        // built for these rows.
        QVERIFY(made.page);
    }

    // Opened with its branch the window names it; pinned and restored it cannot.
    void aRestoredTillShiftHasNoPlaceNote() {
        auto f = financeFixture({"till.accept"});
        // The branch name is passed as an argument and ends up in the place note; the call without
        // it, a few lines below, has no note.
        const WindowSpec opened = tillSessionWindow(*f->controller, u"s1"_qs, u"Абая 52"_qs, [] {});
        QCOMPARE(opened.title, u"Смена кассы"_qs);
        QCOMPARE(opened.place, std::optional<QString>(u"Абая 52"_qs));
        QCOMPARE(tillSessionWindow(*f->controller, u"s1"_qs).place, std::nullopt);
        // The opened window's own reference goes straight into the builder registered for its
        // kind. The shift comes back from it, but the branch name does not.
        const WindowSpec restored = financeWindowKinds(*f->controller).value(u"TILL_SESSION"_qs)(opened.ref);
        QCOMPARE(restored.title, u"Смена кассы"_qs);
        QCOMPARE(restored.place, std::nullopt);
        // Equal references mean that a restored window can be saved and restored again without
        // losing anything the first one held.
        QCOMPARE(restored.ref, opened.ref);
    }

    // A spec has two titles: title is text fixed when the window is built, and liveTitle is worked
    // out from the current strings at each call. All three windows are built in Russian, so after
    // the switch to Kazakh only liveTitle may change.
    void liveTitlesFollowTheLanguage() {
        auto f = financeFixture({});
        const RussianAgain again;
        const WindowSpec order = orderWindow(*f->controller, u"o7"_qs, QJsonValue(u"A-15"_qs));
        const WindowSpec account =
            accountRegisterWindow(*f->controller, MoneyAccount{.id = "acc1", .name = "Касса"});
        const WindowSpec shift = tillSessionWindow(*f->controller, u"s1"_qs);
        QWidget context;
        // Asked before the switch, so that the later difference can only come from the change of
        // strings.
        QCOMPARE(order.liveTitle(&context), std::optional<QString>(u"Заказ № A-15"_qs));
        setAppStrings(stringsFor(u"kk"_qs));
        QCOMPARE(order.title, u"Заказ № A-15"_qs);
        QCOMPARE(order.liveTitle(&context), std::optional<QString>(u"Тапсырыс № A-15"_qs));
        QCOMPARE(account.liveTitle(&context), std::optional<QString>(u"Шот тізілімі: Касса"_qs));
        QCOMPARE(shift.liveTitle(&context), std::optional<QString>(u"Касса ауысымы"_qs));
    }

    // The history button needs both the right and a number. Each of the last two rows takes one of
    // them away, and the button must be gone in both.
    void orderButtonsByRightAndNumber_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<bool>("history");
        QTest::newRow("right and number") << QStringList{"order.history.view"} << true << true;
        QTest::newRow("number without the right") << QStringList{"pnl.view"} << true << false;
        QTest::newRow("right without a number") << QStringList{"order.history.view"} << false << false;
    }
    void orderButtonsByRightAndNumber() {
        QFETCH(QStringList, rights);
        QFETCH(bool, numbered);
        QFETCH(bool, history);
        auto f = financeFixture(rights);
        // A missing number is passed as nullopt, which differs from a number that is present but
        // null in JSON.
        const WindowSpec made = orderWindow(*f->controller, u"o7"_qs,
                                            numbered ? std::optional(QJsonValue(1042)) : std::nullopt);
        QWidget window;
        window.resize(700, 700);
        // The window is never shown, so the checks below look for the child widgets by name and
        // not for their visibility. The button for the full order must be there in all three rows,
        // whatever the rights.
        QWidget* page = made.page(&window);
        QCOMPARE(page->objectName(), u"orderWindow-o7"_qs);
        QVERIFY(page->findChild<QWidget*>(u"orderOpenFull"_qs));
        QCOMPARE(page->findChild<QWidget*>(u"jrOrderHistory"_qs) != nullptr, history);
    }

    void theOrderButtonsOpenTheCardAndTheHistory() {
        auto f = financeFixture({"order.history.view"});
        // The order itself is answered with 404. That is enough here, because the test waits for
        // the card to appear under its name and does not look at its content.
        f->server.on("GET", "/api/v1/orders/o7", FakeResponse::error(404, "NOT_FOUND"));
        QWidget window;
        window.resize(900, 700);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(orderWindow(*f->controller, u"o7"_qs, QJsonValue(1042)).page(&window));
        window.show();
        // The clicks below are real mouse events, so the window has to be on screen and laid out
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* history = window.findChild<TabroButton*>(u"jrOrderHistory"_qs);
        QTest::mouseClick(history->face(), Qt::LeftButton);
        QTRY_VERIFY(visibleNamed(u"orderHistory-o7"_qs));
        // The number given to orderWindow must reach the history view: 1042 in, "№ 1042" on its
        // label.
        QCOMPARE(visibleNamed(u"orderHistory-o7"_qs)->findChild<QLabel*>(u"historyNumber"_qs)->text(), u"№ 1042"_qs);
        // The history is not closed first; the click is delivered to the named widget itself, and
        // the card must open all the same.
        QTest::mouseClick(window.findChild<QWidget*>(u"orderOpenFull"_qs), Qt::LeftButton);
        QTRY_VERIFY(visibleNamed(u"orderCard-o7"_qs));
    }
};

TABRO_TEST(FinanceWindowsTest)

#include "finance_windows_test.moc"
