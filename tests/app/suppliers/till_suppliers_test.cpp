// The suppliers added at the till: which tax ids pass, which changes are sent, the reason's
// length, the cards, and the merge dialog's balances with and without the debts' right.
#include "kit_test_theme.h"
#include "ledgers_fixture.h"
#include "test_main.h"

#include "ui/suppliers/till_suppliers_screen.h"

#include <QJsonDocument>

using namespace ledgers;

namespace {
const QString kTill = b + "/suppliers-from-till";
const QString kMerge = QStringLiteral("supplier.merge");

// The values here are the starting point for the change tests: a field equal to its value here
// counts as unchanged. Only the id, the balance and the similar suppliers vary between tests.
Obj tillSupplier(const char* id, const char* balance, Arr similar = {}) {
    return {{"id", id},           {"name", "ИП Касса"},         {"phone", "+77011234567"},
            {"taxId", "990140000123"}, {"addedAt", "2026-03-10T09:00:00Z"}, {"restaurantName", "Достык"},
            {"addedByName", "Смагулов Даулет"}, {"balance", balance}, {"version", 3}, {"similar", similar}};
}

TillSupplier parsed(const Obj& o) {
    return TillSupplier::fromJson(o);
}

struct TillPage : Ledgers {
    // Doesn't own the screen; a `QPointer` turns null by itself when the widget is deleted.
    QPointer<TillSuppliersScreen> screen;
    // The routes are handed to the base class, which is built before the body below creates the
    // screen. The lambda takes `items` by reference, and that lasts no longer than the caller's
    // argument.
    explicit TillPage(const QStringList& rights, const Arr& items)
        : Ledgers(rights, QDate(2026, 3, 20), [&](FakeServer& s) {
              // The list stays the same after a merge or a review, so the tests recognise a reload
              // by the number of requests and not by changed cards.
              s.on("GET", kTill, FakeResponse::json(Obj{{"items", items}}));
              // The balances the merge dialog may draw on: -200 for `t1` and 4500 for `s1`, which
              // make the total of 4300. A test can give the card of `t1` another balance and so
              // tell which source was shown.
              s.on("GET", b + "/supplier-debts",
                   FakeResponse::json(Obj{{"date", "2026-03-20"},
                                          {"totalDebt", "4500.00"},
                                          {"totalAdvance", "200.00"},
                                          {"total", "4300.00"},
                                          {"items", Arr{Obj{{"supplierId", "t1"}, {"name", "ИП Касса"}, {"balance", "-200.00"}},
                                                        Obj{{"supplierId", "s1"}, {"name", "ТОО Алма"}, {"balance", "4500.00"}}}}}));
              s.on("POST", b + "/suppliers/t1/merge", FakeResponse::json(Obj{{"id", "t1"}}));
              s.on("POST", b + "/suppliers/t1/review", FakeResponse::json(Obj{{"id", "t1"}}));
              // The full record has version 7 while the card in the list has 3, and the update
              // answers with 8.
              s.on("GET", b + "/suppliers/t1", FakeResponse::json(Obj{{"id", "t1"}, {"name", "ИП Касса"}, {"version", 7}}));
              s.on("PATCH", b + "/suppliers/t1", FakeResponse::json(Obj{{"id", "t1"}, {"version", 8}}));
          }) {
        screen = add(new TillSuppliersScreen(c()), 1200);
    }
    bool loaded() {
        // Both conditions are needed: the list stays empty until the first answer, and `loading`
        // covers a request still under way.
        return tabroWaitFor([this] { return screen->suppliers().has_value() && !screen->loading(); }, 30000);
    }
    // Looked up by object name on each call and null while there is no such widget, so the tests
    // wait for it before using it.
    SupplierCards* cards() const { return screen->findChild<SupplierCards*>(u"tillSupplierCards"_s); }
};

} // namespace

class TillSuppliersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this once, before the first test.
    void initTestCase() { kitTestTheme(); }

    void theTaxId_data() {
        QTest::addColumn<QString>("taxId");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("11 digits") << u"99014000012"_s << false;
        QTest::newRow("a letter") << u"99014000012A"_s << false;
        // Blanks are removed at the ends only; one inside makes the number wrong although it has
        // 12 digits.
        QTest::newRow("an inner space") << u"990140 000123"_s << false;
        QTest::newRow("13 digits") << u"9901400001234"_s << false;
        QTest::newRow("spaces around") << u"  990140000124 "_s << true;
        // The tax id may be left out, so an empty field doesn't hold the form back.
        QTest::newRow("empty") << QString() << true;
        // These are 12 Arabic-Indic digits with the values of the accepted 990140000124 above.
        // Qt's `isDigit` says yes to them, so the check has to be limited to 0-9.
        QTest::newRow("digits of another script") << u"\u0669\u0669\u0660\u0661\u0664\u0660\u0660\u0660\u0660\u0661\u0662\u0664"_s
                                                  << false;
    }
    void theTaxId() {
        QFETCH(QString, taxId);
        QFETCH(bool, accepted);
        QCOMPARE(TillSuppliersScreen::taxIdAccepted(taxId), accepted);
    }

    void theChanges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("taxId");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("sent");
        // All three fields equal the card's own values, so the update is an empty object.
        QTest::newRow("nothing changed") << u"ИП Касса"_s << u"+77011234567"_s << u"990140000123"_s << QString()
                                         << u"{}"_s;
        // A blank field means "leave as it is", which also means that this form can't clear a
        // value.
        QTest::newRow("emptied fields are kept") << u" "_s << QString() << QString() << QString() << u"{}"_s;
        // Spaces, brackets and hyphens go and the plus stays. The name equals the card's and is
        // left out.
        QTest::newRow("phone stripped") << u"ИП Касса"_s << u"+7 (701) 765-43-21"_s << QString() << QString()
                                        << u"{\"phone\":\"+77017654321\"}"_s;
        // Line breaks are trimmed along with the spaces. The expected keys stand in alphabetical
        // order because `QJsonObject` keeps them sorted, whatever order they were set in.
        QTest::newRow("trimmed") << u" ИП Касса Плюс "_s << QString() << u" 990140000124 "_s << u" KZ01 \n"_s
                                 << u"{\"bankDetails\":\"KZ01\",\"name\":\"ИП Касса Плюс\",\"taxId\":\"990140000124\"}"_s;
    }
    void theChanges() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, taxId);
        QFETCH(QString, bank);
        QFETCH(QString, sent);
        const TillSupplierChanges changes = TillSuppliersScreen::completionChanges(
            parsed(tillSupplier("t1", "0.00")), {.name = name, .phone = phone, .taxId = taxId, .bankDetails = bank});
        // Comparing the whole JSON text also catches a field that should not have been sent.
        QCOMPARE(QString::fromUtf8(QJsonDocument(changes.toJson()).toJson(QJsonDocument::Compact)), sent);
    }

    void theReason() {
        // The length counts after trimming: four characters with the blanks, but two without them,
        // which is too short. Three, as in the last line, is the least that passes.
        QCOMPARE(TillSuppliersScreen::mergeReason(u" ок "_s), std::nullopt);
        QCOMPARE(TillSuppliersScreen::mergeReason(u" дубль "_s), std::optional(u"дубль"_s));
        QCOMPARE(TillSuppliersScreen::mergeReason(u"abc"_s), std::optional(u"abc"_s));
    }

    // "Аванс" for a negative balance, "Долг" for zero; the similar suppliers listed.
    void theCards() {
        TillPage w({kSeeDebts}, {tillSupplier("t1", "-200.00", Arr{Obj{{"id", "s1"}, {"name", "ТОО Алма"}, {"why", "тот же телефон"}}}),
                                 tillSupplier("t2", "0.00")});
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.cards());
        // The cards are read as text lines: a labelled value as `label=value`, a similar supplier
        // as its name, a colon and the reason for the likeness.
        const QStringList t1 = linesOf(cardOf(w.cards(), u"tillSupplier-t1"_s));
        QVERIFY(t1.contains(u"Аванс=-200 ₸"_s));
        QVERIFY(t1.contains(u"ТОО Алма: тот же телефон"_s));
        QVERIFY(linesOf(cardOf(w.cards(), u"tillSupplier-t2"_s)).contains(u"Долг=0 ₸"_s));
    }

    // Each card's two buttons follow the rights, with the reason as their tip; the merge button
    // names the one similar supplier. The menu holds the same two, its merge without a target.
    void theButtons_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<int>("similar");
        QTest::addColumn<QString>("mergeLabel");
        QTest::newRow("both rights, one similar")
            << QStringList{u"supplier.manage"_s, kMerge} << 1 << u"Объединить: ТОО Алма"_s;
        // With two candidates, as with none, there is no single target to name, so the label stays
        // general.
        QTest::newRow("no rights, two similar") << QStringList{kSeeDebts} << 2 << u"Объединить"_s;
        QTest::newRow("merge only, none similar") << QStringList{kMerge} << 0 << u"Объединить"_s;
    }
    void theButtons() {
        QFETCH(QStringList, rights);
        QFETCH(int, similar);
        QFETCH(QString, mergeLabel);
        const Arr alike{Obj{{"id", "s1"}, {"name", "ТОО Алма"}, {"why", "БИН"}},
                        Obj{{"id", "s2"}, {"name", "Алма"}, {"why", "имя"}}};
        // 1 gives the first supplier alone, 2 gives both and 0 gives an empty list.
        TillPage w(rights, {tillSupplier("t1", "0.00", similar == 1 ? Arr{alike[0]} : similar ? alike : Arr{})});
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.cards());
        const bool manage = rights.contains(u"supplier.manage"_s);
        const bool merge = rights.contains(kMerge);
        const std::optional<TabroFoundPart> complete = w.cards()->part(u"complete-t1"_s);
        const std::optional<TabroFoundPart> merging = w.cards()->part(u"merge-t1"_s);
        // A part that isn't on the cards comes back empty, so this has to hold before the two are
        // dereferenced.
        QVERIFY(complete && merging);
        QCOMPARE(complete->enabled, manage);
        QCOMPARE(complete->tooltip, manage ? QString() : u"Нет права менять справочник поставщиков"_s);
        QCOMPARE(merging->enabled, merge);
        QCOMPARE(merging->tooltip, merge ? QString() : u"Нет права объединять поставщиков"_s);
        const SupplierCard* card = cardOf(w.cards(), u"tillSupplier-t1"_s);
        // The merge button is the second of the card's buttons, so their order matters here.
        QCOMPARE(card->buttons.at(1).text, mergeLabel);
        // Opens the menu directly, without a right click; the position has to be in screen
        // coordinates.
        w.screen->menu(w.screen->suppliers()->first(), w.screen->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(visibleNamed(u"menu-merge"_s));
        QCOMPARE(visibleNamed(u"menu-complete"_s)->isEnabled(), manage);
        QCOMPARE(visibleNamed(u"menu-merge"_s)->isEnabled(), merge);
        // Even with one similar supplier the menu has no entry that merges straight into it.
        QVERIFY(!visibleNamed(u"menu-mergeSimilar"_s));
    }

    // One similar supplier: its button skips the picker. The dialog's balances come from the
    // current list only with the debts' right; a reason of 3 characters is sent.
    void mergingIntoTheOneSimilar_data() {
        QTest::addColumn<bool>("seeDebts");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("into");
        // With the right, both amounts come from the debts' answer: -200 and 4500.
        QTest::newRow("with the right") << true << u"-200 ₸"_s << u"4 500 ₸"_s;
        // Without the right, the supplier from the till shows the balance on its own card, -100,
        // and the target shows 0, as no balance is known for it.
        QTest::newRow("without") << false << u"-100 ₸"_s << u"0 ₸"_s;
    }
    void mergingIntoTheOneSimilar() {
        QFETCH(bool, seeDebts);
        QFETCH(QString, from);
        QFETCH(QString, into);
        TillPage w(seeDebts ? QStringList{kSeeDebts, kMerge} : QStringList{kMerge},
                   {tillSupplier("t1", "-100.00", Arr{Obj{{"id", "s1"}, {"name", "ТОО Алма"}, {"why", "БИН"}}})});
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.cards() && w.cards()->part(u"merge-t1"_s));
        // The button is a part of the cards widget, so the click goes to that widget, at the
        // middle of the part's box.
        QTest::mouseClick(w.cards(), Qt::LeftButton, {}, w.cards()->part(u"merge-t1"_s)->box.center());
        QTRY_VERIFY(visibleNamed(u"mergeFrom"_s));
        // Checked after the dialog has appeared; before that, a picker could still be on its way.
        QVERIFY(!visiblePicker());
        QCOMPARE(plain(qobject_cast<SumLine*>(visibleNamed(u"mergeFrom"_s))->sum()->text()), from);
        QCOMPARE(plain(qobject_cast<SumLine*>(visibleNamed(u"mergeInto"_s))->sum()->text()), into);
        auto* reason = qobject_cast<QLineEdit*>(visibleNamed(u"mergeReason"_s));
        reason->insert(u"abc"_s);
        Hosted::pressAnywhere(u"mergeGo"_s);
        // The request leaves after the click has returned, so the test waits for it to arrive.
        QTRY_COMPARE(w.f->server.requests("POST", b + "/suppliers/t1/merge").size(), 1);
        const QJsonObject body =
            QJsonDocument::fromJson(w.f->server.requests("POST", b + "/suppliers/t1/merge").first().body).object();
        QCOMPARE(body.value(u"intoSupplierId").toString(), u"s1"_s);
        QCOMPARE(body.value(u"reason").toString(), u"abc"_s);
        // The first request filled the page when it opened; the second is the reload after the
        // merge.
        QTRY_COMPARE(w.f->server.requests("GET", kTill).size(), 2);
    }

    // Saving without a change reads no record and sends no update, only the review.
    void completingWithoutAChange() {
        TillPage w({kSeeDebts, u"supplier.manage"_s}, {tillSupplier("t1", "0.00")});
        QVERIFY(w.loaded());
        // The form opens with the card's own values, so pressing the button at once leaves nothing
        // to send.
        w.screen->complete(w.screen->suppliers()->first());
        QTRY_VERIFY(visibleNamed(u"completeDone"_s));
        Hosted::pressAnywhere(u"completeDone"_s);
        QTRY_COMPARE(w.f->server.requests("POST", b + "/suppliers/t1/review").size(), 1);
        // The review comes last when a form is saved. Once it has arrived, a read or an update
        // would have been counted already, so these zeros need no waiting.
        QCOMPARE(w.f->server.requests("GET", b + "/suppliers/t1").size(), 0);
        QCOMPARE(w.f->server.requests("PATCH", b + "/suppliers/t1").size(), 0);
        QTRY_COMPARE(w.f->server.requests("GET", kTill).size(), 2);
    }

    // A wrong tax id holds the form back; a right one with blanks around is sent trimmed,
    // against the version of the record read just before.
    void aTaxIdIsCheckedBeforeSending() {
        TillPage w({kSeeDebts, u"supplier.manage"_s}, {tillSupplier("t1", "0.00")});
        QVERIFY(w.loaded());
        w.screen->complete(w.screen->suppliers()->first());
        QTRY_VERIFY(visibleNamed(u"completeTaxId"_s));
        auto* tax = qobject_cast<QLineEdit*>(visibleNamed(u"completeTaxId"_s));
        tax->selectAll();
        // Typed over the selected text, this leaves 11 digits, one too few.
        tax->insert(u"99014000012"_s);
        QTRY_VERIFY(visibleNamed(u"completeTaxIdError"_s));
        QCOMPARE(Hosted::textAnywhere(u"completeTaxIdError"_s), u"БИН: 12 цифр"_s);
        Hosted::pressAnywhere(u"completeDone"_s);
        // Lets the queued work run first; otherwise the missing request could simply be one that
        // has not been sent yet.
        QVERIFY(queuedWorkDone());
        // The refused form stays open, so the number can be corrected in place.
        QVERIFY(visibleNamed(u"completeTaxId"_s));
        QCOMPARE(w.f->server.requests("POST", b + "/suppliers/t1/review").size(), 0);
        tax->selectAll();
        tax->insert(u" 990140000124 "_s);
        Hosted::pressAnywhere(u"completeDone"_s);
        QTRY_COMPARE(w.f->server.requests("POST", b + "/suppliers/t1/review").size(), 1);
        const QList<FakeRequest> patches = w.f->server.requests("PATCH", b + "/suppliers/t1");
        // No waiting here: the update goes out before the review, and the review has already been
        // seen.
        QCOMPARE(patches.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(patches.first().body).object();
        QCOMPARE(body.value(u"taxId").toString(), u"990140000124"_s);
        // One read for both attempts: the refused one stopped before asking for the record.
        QCOMPARE(w.f->server.requests("GET", b + "/suppliers/t1").size(), 1);
    }
};

TABRO_TEST(TillSuppliersTest)
#include "till_suppliers_test.moc"
