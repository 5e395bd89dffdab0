// The second sides: which accounts, categories and suppliers become sides, the sides posted
// last, the picker's chips, search and order, and the readers of an entry's second side.
#include "register_fixture.h"
#include "test_main.h"
#include "widgets/overlay.h"

using namespace reg;

namespace {

// Tests how the second side of a register entry is gathered, recognised, remembered and chosen.
// Fixture accounts, categories and suppliers go through registerSides into one flat list, which
// the lookup tests search, the page tests load over the fake server and the picker shows as rows.
// The helpers here turn sides and picker rows into plain strings, so one comparison checks content
// and order together. Recently used sides are state shared across the whole session, which is why
// it is reset before every test and why a test that needs recents notes them before it opens the
// picker.
QStringList described(const QList<RegisterSide>& sides) {
    QStringList out;
    for (const RegisterSide& side : sides)
        out << side.type + u':' + side.id + u':' + side.name + (side.kind ? u':' + *side.kind : QString());
    return out;
}

// Each object read as the screen reads the answer.
template <typename Record> QList<Record> records(const QJsonArray& array) {
    // Values that are not objects would become empty records here, since toObject() gives an empty
    // object for them; the list keeps the length and order of the array.
    QList<Record> out;
    for (const QJsonValue& v : array)
        out << Record::fromJson(v.toObject());
    return out;
}

// Leaves kind empty, as only the CATEGORY sides in this document's expected lists carry one.
RegisterSide side(const QString& type, const QString& id, const QString& name) {
    return RegisterSide{.type = type, .id = id, .name = name, .kind = {}};
}

// Reads the rows as they stand after chips, search and recents have been applied, so the result is
// what the user sees, in order.
QStringList shownIds(const RegisterSidePicker& picker) {
    QStringList out;
    for (const SideRow& row : picker.list()->rows())
        out << row.id;
    return out;
}

} // namespace

class RegisterSidesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so a side noted in one
    // cannot change the order of rows in the next.
    void init() { resetRecentRegisterSides(); }

    void whatBecomesASide() {
        const QList<RegisterSide> sides = registerSides(moneyAccounts(sideAccounts()),
                                                        quickCategories(records<MoneyCategory>(categories())),
                                                        records<SupplierRecord>(suppliers()), u"b1"_s);
        // The groups come in a fixed order: accounts with petty cash, then categories, then
        // suppliers. No side carries the id b1 that was passed last.
        QCOMPARE(described(sides), (QStringList{u"ACCOUNT:s1:Сейф Достык"_s, u"PETTY:p1:Жанар"_s,
                                                u"PETTY:p2:Подотчёт 2"_s, u"CATEGORY:c1:Комиссии банка:OPEX"_s,
                                                u"CATEGORY:c2:Выручка зала:REVENUE"_s, u"CATEGORY:c7:Эквайринг:OPEX"_s,
                                                u"SUPPLIER:sup1:Алма Фуд"_s, u"SUPPLIER:sup3:Арман"_s}));
        const AccountantTexts& a = stringsFor(u"ru"_qs).accountant();
        QStringList notes;
        // One index for each type in the list above: 0 is s1, 1 is p1, 3 is c1 and 6 is sup1. A
        // side added to the fixture shifts these numbers.
        for (const int i : {0, 1, 3, 6})
            notes << sideNote(a, sides[i]);
        QCOMPARE(notes, (QStringList{u"Счёт"_s, u"Под отчёт"_s, u"Статья"_s, u"Поставщик"_s}));
    }

    void namesAndReferencesOfAnEntry_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("matched");
        QTest::addColumn<QString>("ref");
        const QJsonObject rent{{"entityId", "c1"}, {"name", "Аренда"}};
        const QJsonObject safe{{"entityType", "FINANCIAL_ACCOUNT"}, {"entityId", "s1"}, {"name", "Сейф"}};
        const QJsonObject supplier{{"entityType", "SUPPLIER"}, {"entityId", "sup1"}, {"name", "Алма Фуд"}};
        const QJsonObject guest{{"entityType", "CUSTOMER"}, {"entityId", "g1"}, {"name", "Гость"}};
        QTest::newRow("nothing") << QJsonObject{} << QString() << QString() << QString();
        // Both names are shown, but the account wins over the category for the match and is the
        // one that can be opened.
        QTest::newRow("category and account") << QJsonObject{{"category", rent}, {"counterAccount", safe}}
                                              << u"Аренда, Сейф"_qs << u"s1"_qs << u"s1"_qs;
        // The category c9 and the account s1 share a name, which is shown once instead of as
        // "Сейф, Сейф"; the match still goes by id and finds s1.
        QTest::newRow("the same name twice")
            << QJsonObject{{"category", QJsonObject{{"entityId", "c9"}, {"name", "Сейф"}}}, {"counterAccount", safe}}
            << u"Сейф"_qs << u"s1"_qs << u"s1"_qs;
        // A customer is left out of the name when a category is there. The category gives the
        // match, yet no reference, because a category alone is nothing to open.
        QTest::newRow("a guest beside a category")
            << QJsonObject{{"category", rent}, {"counterparty", guest}} << u"Аренда"_qs << u"c1"_qs << QString();
        // With nothing else to show the customer's name is used, though no side matches it and
        // nothing opens.
        QTest::newRow("a guest alone") << QJsonObject{{"counterparty", guest}} << u"Гость"_qs << QString() << QString();
        // Match and reference part ways here: the category c1 is found as the side, while the
        // reference skips it and leads to the supplier sup1.
        QTest::newRow("a supplier beside a category") << QJsonObject{{"category", rent}, {"counterparty", supplier}}
                                                      << u"Аренда, Алма Фуд"_qs << u"c1"_qs << u"sup1"_qs;
        // The name needs no id, but without one there is neither a side to match nor a record to
        // open.
        QTest::newRow("an account without its id")
            << QJsonObject{{"counterAccount", QJsonObject{{"entityType", "FINANCIAL_ACCOUNT"}, {"name", "Сейф"}}}}
            << u"Сейф"_qs << QString() << QString();
    }
    void namesAndReferencesOfAnEntry() {
        QFETCH(QJsonObject, json);
        const AccountRegisterLine entry = AccountRegisterLine::fromJson(json);
        QFETCH(QString, name);
        QFETCH(QString, matched);
        QFETCH(QString, ref);
        QCOMPARE(sideName(entry), name);
        const QList<RegisterSide> sides{side(u"ACCOUNT"_s, u"s1"_s, u"Сейф"_s), side(u"CATEGORY"_s, u"c1"_s, u"Аренда"_s),
                                        side(u"SUPPLIER"_s, u"sup1"_s, u"Алма Фуд"_s)};
        const std::optional<RegisterSide> found = sideOfEntry(sides, entry);
        // An empty optional becomes an empty string, so the table can say "none" with QString() in
        // the same column as a real id.
        QCOMPARE(found ? found->id : QString(), matched);
        const std::optional<RegisterRef> opened = sideRefOf(entry);
        QCOMPARE(opened ? opened->entityId : QString(), ref);
    }

    void suppliersOnlyForThoseWhoMayListThem_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("asked");
        QTest::newRow("no purchasing right") << kBoth << false;
        QTest::newRow("the profit report's right") << (kBoth + QStringList{u"pnl.view"_s}) << true;
    }
    void suppliersOnlyForThoseWhoMayListThem() {
        QFETCH(QStringList, rights);
        QFETCH(bool, asked);
        // The callback makes the category source fail with a 500 while the other sources keep
        // their normal answers, so one load shows both outcomes.
        RegisterPage page(rights, 1280, [](FakeServer& s) {
            s.on("GET", b + "/management-categories", FakeResponse::error(500, u"INTERNAL"_s));
        });
        QVERIFY(page.sidesLoaded());
        // Without the right the request is not sent at all, rather than sent and refused; with it
        // the list is asked for exactly once.
        QCOMPARE(page.f->server.count("GET", b + "/suppliers"), asked ? 1 : 0);
        // A failed source gives none; the others still load.
        QVERIFY(page.screen->sideCategories().isEmpty());
        QCOMPARE(page.screen->sideAccounts().size(), sideAccounts().size());
        // described() begins each string with the type, so the filter counts supplier sides: sup1
        // and sup3 when asked, none otherwise.
        QCOMPARE(described(*page.screen->sides()).filter(u"SUPPLIER:"_s).size(), asked ? 2 : 0);
        QVERIFY(page.loaded());
        QVERIFY(!page.message());
        // The entry carries only the id p1, no name and no type, so the name can only have come
        // from the loaded sides.
        QCOMPARE(page.screen
                     ->_sideOf(AccountRegisterLine::fromJson(
                         entry(u"e"_s, {{"counterAccount", QJsonObject{{"entityId", "p1"}}}})))
                     ->name,
                 u"Жанар"_s);
    }

    void recentSidesOfTheSession() {
        auto f = accountsFixture(kBoth);
        BusinessController& c = *f->controller;
        // Nine are noted and eight are kept: s1, the oldest, falls off the end, and the newest
        // stands first.
        for (int i = 1; i <= 9; ++i)
            noteRegisterSide(c, u"s"_s + QString::number(i));
        QCOMPARE(recentRegisterSides(c),
                 (QStringList{u"s9"_s, u"s8"_s, u"s7"_s, u"s6"_s, u"s5"_s, u"s4"_s, u"s3"_s, u"s2"_s}));
        // Noting a side again moves it to the front instead of adding it twice, so the list stays
        // at eight and nothing else is lost.
        noteRegisterSide(c, u"s4"_s);
        QCOMPARE(recentRegisterSides(c),
                 (QStringList{u"s4"_s, u"s9"_s, u"s8"_s, u"s7"_s, u"s6"_s, u"s5"_s, u"s3"_s, u"s2"_s}));
        // Logging out empties the list, so the next user does not see the choices of the one
        // before.
        awaitTask(c.logout());
        QVERIFY(recentRegisterSides(c).isEmpty());
    }

    void thePicker() {
        auto f = accountsFixture(kBoth);
        const QList<RegisterSide> sides = registerSides(moneyAccounts(sideAccounts()),
                                                        quickCategories(records<MoneyCategory>(categories())),
                                                        records<SupplierRecord>(suppliers()), u"b1"_s);
        // Declared before the picker because the callback writes to it by reference; it must
        // outlive the picker.
        std::optional<RegisterSide> picked;
        RegisterSidePicker picker(sides, {u"sup3"_s, u"c7"_s, u"gone"_s},
                                  [&picked](const RegisterSide& side) { picked = side; });
        picker.resize(500, 600);
        picker.show();
        // The recents sup3 and c7 move to the top in the given order and are not repeated below,
        // and the id "gone", which matches no side, adds no row.
        QCOMPARE(shownIds(picker), (QStringList{u"sup3"_s, u"c7"_s, u"s1"_s, u"p1"_s, u"p2"_s, u"c1"_s, u"c2"_s,
                                                u"sup1"_s}));
        QCOMPARE(picker.list()->rows()[0].note, u"Поставщик, недавние"_s);
        QCOMPARE(picker.list()->rows()[2].note, u"Счёт"_s);
        QVERIFY(picker.findChild<QScrollArea*>(u"sideScroll"_s)->maximumHeight() <= 380);

        auto* chips = picker.findChild<TabroButton*>(u"sideOnly-ACCOUNT"_s);
        QVERIFY(chips);
        QTest::mouseClick(chips->face(), Qt::LeftButton);
        // The account chip also lets petty cash through: p1 and p2 are of type PETTY.
        QCOMPARE(shownIds(picker), (QStringList{u"s1"_s, u"p1"_s, u"p2"_s}));
        QTest::mouseClick(picker.findChild<TabroButton*>(u"sideOnly-CATEGORY"_s)->face(), Qt::LeftButton);
        // Recents stay first inside a chip's selection too, so c7 comes before c1 and c2.
        QCOMPARE(shownIds(picker), (QStringList{u"c7"_s, u"c1"_s, u"c2"_s}));
        QTest::mouseClick(picker.findChild<TabroButton*>(u"sideOnly-SUPPLIER"_s)->face(), Qt::LeftButton);
        QCOMPARE(shownIds(picker), (QStringList{u"sup3"_s, u"sup1"_s}));
        QTest::mouseClick(picker.findChild<TabroButton*>(u"sideOnly-ALL"_s)->face(), Qt::LeftButton);
        QCOMPARE(picker.filter(), u"ALL"_s);

        auto* search = picker.findChild<QLineEdit*>(u"sideSearch"_s);
        // The name is searched, not the note.
        typeInto(search, u"  АР"_s);
        // The typed text is trimmed and its case ignored: "ар" is found in "Арман" and in "Жанар",
        // and the recent sup3 still leads.
        QCOMPARE(shownIds(picker), (QStringList{u"sup3"_s, u"p1"_s}));
        search->setText(u"Статья"_s);
        QCOMPARE(shownIds(picker), QStringList());
        QVERIFY(picker.findChild<QLabel*>(u"sideNone"_s)->isVisible());
        QCOMPARE(picker.findChild<QLabel*>(u"sideNone"_s)->text(), u"Ничего не нашлось"_s);
        search->setText(u"жанар"_s);
        QCOMPARE(shownIds(picker), QStringList{u"p1"_s});
        SideRows* list = picker.list();
        // The rows are not widgets of their own, so the click goes to the list at the centre of
        // the first row's rectangle, which after the search is p1.
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(0).center());
        QVERIFY(picked);
        QCOMPARE(picked->id, u"p1"_s);
    }

    void pickingInTheDialog() {
        RegisterPage page(kBoth, 1280);
        QApplication::setActiveWindow(page.window.get());
        QVERIFY(page.sidesLoaded());
        noteRegisterSide(page.c(), u"p2"_s);
        // The outer optional tells whether the call has returned, the inner one whether a side was
        // chosen. Escape must fill the first and leave the second empty.
        std::optional<std::optional<RegisterSide>> result;
        // Started without waiting for it, since the call ends only when the dialog closes and the
        // test has to act on the dialog in the meantime.
        spawn([&]() -> QCoro::Task<void> {
            auto pickCall = pickRegisterSide(page.screen, page.c(), *page.screen->sides());
            result = co_await std::move(pickCall);
        });
        QWidget* search = nullptr;
        QTRY_VERIFY((search = visibleNamed(u"sideSearch"_s)));
        QTRY_VERIFY(search->hasFocus());
        auto* picker = qobject_cast<RegisterSidePicker*>(visibleNamed(u"sidePicker"_s));
        QVERIFY(picker);
        // p2 was noted before the dialog opened, so its place at the top shows that the dialog
        // takes the session's recents by itself.
        QCOMPARE(shownIds(*picker).first(), u"p2"_s);
        QWidget* frame = picker->parentWidget();
        // Climbs from the picker to the dialog's frame, whose width is what is limited below; the
        // loop ends with null if there is no such frame.
        while (frame && !qobject_cast<TabroDialogFrame*>(frame))
            frame = frame->parentWidget();
        QVERIFY(frame);
        QVERIFY(frame->width() > 300 && frame->width() <= 520);
        QTest::keyClick(search, Qt::Key_Escape);
        QTRY_VERIFY(result.has_value());
        QVERIFY(!result->has_value());
    }
};

TABRO_TEST(RegisterSidesTest)

#include "register_sides_test.moc"
