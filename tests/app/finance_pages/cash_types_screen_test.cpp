// The cash operation types page against the fake server: which categories a type may point
// to, the bodies its dialog sends, the save rule, the dialog's choices as the user changes
// them, the table and the cards, the right, the category changes block, and the page closed
// while its calls run.
#include "app_language.h"
#include "pages_fixture.h"
#include "test_main.h"
#include "ui/finance/settings/cash_type_changes.h"
#include "ui/finance/settings/cash_types_screen.h"
#include "ui/finance/finance_common.h"
#include "i18n/finance/cash_desk_texts.h"
#include "i18n/finance/finance_texts.h"
#include "ui/common/branch_clock.h"
#include "widgets/components.h"
#include "widgets/table.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Kept without kApi, because gets() and bodies() of the fixture are given the bare path, while
// calls on the server itself add the prefix.
const QString kTypes = u"/cash-operation-types"_s;
const QString kChanges = u"/cash-operation-types/category-changes"_s;
const QStringList kRight{u"finance.transaction.create"_s};

QJsonObject category(const char* id, const char* name, const char* kind, bool active = true) {
    return {{"id", id}, {"name", name}, {"kind", kind}, {"active", active}};
}

// One category for each kind the rules treat differently, and one that is switched off. The tests
// compare lists of ids in exactly this order, so a category added here changes several expected
// lists.
QJsonArray categories() {
    return {category("rev", "Выручка", "REVENUE"),  category("disc", "Скидки", "CONTRA_REVENUE"),
            category("ref", "Возвраты", "REFUND"),  category("cogs", "Зелень", "COGS"),
            category("rent", "Аренда", "RENT"),     category("old", "Листовки", "MARKETING", false)};
}

// Three of the five may be chosen in the dialog: bank, petty and transit. The till is left out for
// its type and closed for its status, each being wrong in one respect only, so each rule is tested
// by itself.
QJsonArray accounts() {
    const auto account = [](const char* id, const char* type, const char* status) {
        return QJsonObject{{"id", id}, {"name", id}, {"type", type}, {"status", status}};
    };
    return {account("bank", "BANK", "ACTIVE"),       account("petty", "PETTY_CASH", "ACTIVE"),
            account("transit", "MONEY_IN_TRANSIT", "ACTIVE"), account("till", "CASH_REGISTER", "ACTIVE"),
            account("closed", "BANK", "CLOSED")};
}

// Builds a type from common defaults, an active withdrawal with an expense effect, and lets extra
// win: insert replaces the value of a key that is already there. The deposit thus becomes IN and
// inactive without a second set of defaults.
QJsonObject type(const char* id, const QJsonObject& extra) {
    QJsonObject out{{"id", id},          {"name", QString::fromUtf8(id)}, {"direction", "OUT"}, {"effect", "EXPENSE"},
                    {"counterpartyKind", "NONE"}, {"active", true}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// The order is the order of the table's rows, and tests refer to rows by number: openType(1) is
// toSafe, openType(3) is offCategory, and tableCells reads row 4 as the deposit. Add new types at
// the end, and adjust the row counts of 5.
QJsonArray types() {
    return {type("toCategory", {{"categoryId", "rent"}, {"categoryName", "Аренда"}, {"amountLimit", "5000.00"}}),
            type("toSafe", {{"branchSafe", true}, {"effect", "TRANSFER"}}),
            type("toAccount", {{"accountId", "bank"}, {"accountName", "Банк"}, {"effect", "TRANSFER"}}),
            type("offCategory", {{"categoryId", "old"}, {"categoryName", "Листовки"}, {"restaurantIds", QJsonArray{"r1", "r2"}}}),
            type("deposit", {{"direction", "IN"}, {"effect", "INCOME"}, {"branchSafe", true}, {"sourceChoice", true},
                             {"active", false}})};
}

// The four reads of the page, with an empty list of category changes. Tests that need another
// answer register it after this call, so that theirs replaces the one set here.
void routes(FakeServer& s, const QJsonArray& list = types()) {
    s.on("GET", kApi + kTypes, FakeResponse::json(items(list)));
    s.on("GET", kApi + u"/management-categories"_s, FakeResponse::json(items(categories())));
    s.on("GET", kApi + u"/financial-accounts"_s, FakeResponse::json(items(accounts())));
    s.on("GET", kApi + kChanges, FakeResponse::json(items({})));
}

// Turns the server's objects into records through the record's own fromJson, so the tests feed the
// rules what the app itself would read.
template <typename Record> QList<Record> records(const QJsonArray& list) {
    QList<Record> out;
    for (const QJsonValue& v : list)
        out << Record::fromJson(v.toObject());
    return out;
}

template <typename Record> QStringList ids(const QList<Record>& list) {
    QStringList out;
    for (const Record& o : list)
        out << o.id;
    return out;
}

// Gives an empty object for an id that is not in types(), so a mistyped id shows up later, as an
// unexpected body or answer, and not here.
QJsonObject typeNamed(const char* id) {
    for (const QJsonValue& v : types())
        if (v["id"].toString() == QLatin1String(id))
            return v.toObject();
    return {};
}

// One opened page with helpers that act on its dialog as a user would. The default width of 1280
// shows the types as a table, which openType depends on.
struct Page {
    PageFixture x;
    CashTypesScreen* screen;
    explicit Page(const QStringList& rights = kRight, int width = 1280,
                  const std::function<void(FakeServer&)>& more = {})
        : x(rights, [more](FakeServer& s) {
              routes(s);
              if (more)
                  more(s);
          }) {
        screen = x.open<CashTypesScreen>(width);
        // The accounts are the signal that the dialog can be used: categories and accounts are
        // kept together or not at all, so once accounts are there the categories are too. The
        // macro sits in a lambda of its own, so on a timeout only the lambda is left and the
        // constructor runs to its end.
        [&] { QTRY_VERIFY(!screen->accounts().isEmpty()); }();
    }
    TabroSelect* select(const QString& key) const { return x.find<TabroSelect>(key); }
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand after the index is set. Without it, code that listens to
    // activated would not notice the choice. A text that is not offered fails the test with the
    // key and the text.
    void choose(const QString& key, const QString& text) const {
        QComboBox* combo = select(key)->combo();
        const int at = combo->findText(text);
        [&] { QVERIFY2(at >= 0, qPrintable(key + u": "_s + text)); }();
        combo->setCurrentIndex(at);
        Q_EMIT combo->activated(at);
    }
    QStringList options(const QString& key) const {
        QStringList out;
        QComboBox* combo = select(key)->combo();
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    void toggle(const QString& key) const { QTest::mouseClick(x.find(key), Qt::LeftButton); }
    bool saveEnabled() const { return x.button(u"saveCashType"_s)->isEnabled(); }
    // True only for a widget that exists and is shown together with its parents. A negated check
    // therefore passes both for a hidden control and for one that was never made.
    bool visible(const QString& key) const {
        QWidget* w = x.find(key);
        return w && w->isVisible();
    }
    void openNew() {
        [&] { QVERIFY(x.press(u"newCashType"_s)); }();
        [&] { QTRY_VERIFY(x.find(u"cashTypeName"_s)); }();
    }
    // Clicks the middle of the row in the table's viewport, the coordinates lineRect is used in
    // here, then waits for the name field as the sign that the dialog is open. The row counts from
    // zero.
    void openType(int row) {
        auto* table = x.find<TabroTable>(u"cashTypesTable"_s);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->lineRect(row).center());
        [&] { QTRY_VERIFY(x.find(u"cashTypeName"_s)); }();
    }
};
} // namespace

class CashTypesScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once before the first test, so the theme is in place for every page that
    // is built.
    void initTestCase() { kitTestTheme(); }

    // A withdrawal is not offered the revenue kinds, and gets COGS only as a small purchase. A
    // deposit gets REVENUE and never COGS, even with the small purchase flag left on. Discounts
    // and refunds appear in no row. The switched off "old" is offered throughout, because this
    // function does not look at active; the page removes such categories when it loads them.
    void categoriesForAType_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("smallPurchase");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("withdrawal") << u"OUT"_s << false << QStringList{"rent", "old"};
        QTest::newRow("small purchase") << u"OUT"_s << true << QStringList{"cogs", "rent", "old"};
        QTest::newRow("deposit") << u"IN"_s << false << QStringList{"rev", "rent", "old"};
        QTest::newRow("deposit, flag left on") << u"IN"_s << true << QStringList{"rev", "rent", "old"};
    }
    void categoriesForAType() {
        QFETCH(QString, direction);
        QFETCH(bool, smallPurchase);
        QFETCH(QStringList, offered);
        QCOMPARE(ids(cashTypeCategories(records<MoneyCategory>(categories()), direction, smallPurchase)),
                 offered);
    }

    // Each refused row has one thing wrong. The blank name goes with SAFE, which needs no category
    // or account, so only the name can be the cause. "1 500,50" shows that a typed limit may have
    // a space between thousands and a comma before the decimals; an empty limit means none and is
    // allowed, while zero is refused.
    void savable_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("savable");
        QTest::newRow("no limit") << u"CATEGORY"_s << u"Аренда"_s << QString() << true << true;
        QTest::newRow("a limit") << u"CATEGORY"_s << u"Аренда"_s << u"1 500,50"_s << true << true;
        QTest::newRow("zero") << u"CATEGORY"_s << u"Аренда"_s << u"0"_s << true << false;
        QTest::newRow("negative") << u"CATEGORY"_s << u"Аренда"_s << u"-5"_s << true << false;
        QTest::newRow("letters") << u"CATEGORY"_s << u"Аренда"_s << u"сто"_s << true << false;
        QTest::newRow("blank name") << u"SAFE"_s << u"  "_s << QString() << false << false;
        QTest::newRow("no category") << u"CATEGORY"_s << u"Аренда"_s << QString() << false << false;
        QTest::newRow("no account") << u"ACCOUNT"_s << u"Банк"_s << QString() << false << false;
        QTest::newRow("safe") << u"SAFE"_s << u"Сейф"_s << QString() << false << true;
    }
    void savable() {
        QFETCH(QString, target);
        QFETCH(QString, name);
        QFETCH(QString, limit);
        QFETCH(bool, chosen);
        QFETCH(bool, savable);
        CashTypeForm form{.target = target, .name = name, .limit = limit};
        // Fills both ids at once, so the same column serves the category and the account target.
        // Rows without a choice leave both empty.
        if (chosen)
            form.categoryId = form.accountId = u"x"_s;
        QCOMPARE(cashTypeSavable(form), savable);
    }

    // Each row is a type to edit, or none for a new one, then a change to the form, then the whole
    // body expected. The body is compared in full, so a member sent without need fails as surely
    // as a missing one.
    void bodies_data() {
        QTest::addColumn<std::optional<QJsonObject>>("type");
        QTest::addColumn<std::function<void(CashTypeForm&)>>("edit");
        QTest::addColumn<QJsonObject>("body");
        const QJsonObject flagsOff{{"commentRequired", false}, {"photoRequired", false}, {"approvalRequired", false},
                                   {"smallPurchase", false},   {"sourceChoice", false}};
        // Every expected body carries all five flags, so they start as false here and a row names
        // only the flags that must be true.
        const auto with = [flagsOff](const QJsonObject& own) {
            QJsonObject out = flagsOff;
            for (auto it = own.begin(); it != own.end(); ++it)
                out.insert(it.key(), it.value());
            return out;
        };
        // The name loses its outer spaces, and "15 000" is sent as "15000.00". What was not given
        // is left out rather than sent as null: the description made of spaces, the branches, and
        // the active state.
        QTest::newRow("new: only what is given")
            << std::optional<QJsonObject>() << std::function<void(CashTypeForm&)>([](CashTypeForm& f) {
                   f.name = u" Зелень "_s;
                   f.categoryId = u"cogs"_s;
                   f.smallPurchase = true;
                   f.limit = u"15 000"_s;
                   f.description = u"  "_s;
               })
            << with({{"name", "Зелень"}, {"direction", "OUT"}, {"counterpartyKind", "NONE"}, {"categoryId", "cogs"},
                     {"amountLimit", "15000.00"}, {"smallPurchase", true}});
        // Both flags are set in the form, but for a deposit only the source choice may go out as
        // true. The small purchase flag belongs to withdrawals, so it is sent as false although
        // the form still holds true.
        QTest::newRow("new: flags of the other direction go as false")
            << std::optional<QJsonObject>() << std::function<void(CashTypeForm&)>([](CashTypeForm& f) {
                   f.name = u"Размен"_s;
                   f.direction = u"IN"_s;
                   f.target = u"SAFE"_s;
                   f.smallPurchase = true;
                   f.sourceChoice = true;
                   f.branches = {u"r1"_s};
               })
            << with({{"name", "Размен"}, {"direction", "IN"}, {"counterpartyKind", "NONE"}, {"branchSafe", true},
                     {"sourceChoice", true}, {"restaurantIds", QJsonArray{"r1"}}});
        // A withdrawal into the safe keeps neither flag: the source choice belongs to deposits,
        // and with the safe as target the small purchase goes as false as well.
        QTest::newRow("new withdrawal: source choice goes as false")
            << std::optional<QJsonObject>() << std::function<void(CashTypeForm&)>([](CashTypeForm& f) {
                   f.name = u"Сейф"_s;
                   f.target = u"SAFE"_s;
                   f.smallPurchase = true;
                   f.sourceChoice = true;
               })
            << with({{"name", "Сейф"}, {"direction", "OUT"}, {"counterpartyKind", "NONE"}, {"branchSafe", true}});
        // An update differs from a creation in two ways. Direction and counterparty are not sent,
        // and cleared values are sent outright: null for the limit and description, an empty array
        // for all branches. Leaving them out as in a creation would not tell the server to clear
        // anything.
        QTest::newRow("update: cleared limit, all branches, no description")
            << std::optional(typeNamed("offCategory")) << std::function<void(CashTypeForm&)>([](CashTypeForm& f) {
                   f.limit.clear();
                   f.branches.clear();
               })
            << with({{"name", "offCategory"}, {"categoryId", "old"}, {"amountLimit", QJsonValue::Null},
                     {"active", true}, {"description", QJsonValue::Null}, {"restaurantIds", QJsonArray{}}});
        // Moving to another target has to undo the old one in the same body: branchSafe goes as
        // false next to the new categoryId.
        QTest::newRow("update: from the safe to a category")
            << std::optional(typeNamed("toSafe")) << std::function<void(CashTypeForm&)>([](CashTypeForm& f) {
                   f.target = u"CATEGORY"_s;
                   f.categoryId = u"rent"_s;
               })
            << with({{"name", "toSafe"}, {"categoryId", "rent"}, {"branchSafe", false}, {"amountLimit", QJsonValue::Null},
                     {"active", true}, {"description", QJsonValue::Null}, {"restaurantIds", QJsonArray{}}});
        // The same rule the other way: the account that was set is cleared with null while
        // branchSafe becomes true. No categoryId is sent, as the type had none.
        QTest::newRow("update: from an account to the safe")
            << std::optional(typeNamed("toAccount")) << std::function<void(CashTypeForm&)>([](CashTypeForm& f) {
                   f.target = u"SAFE"_s;
               })
            << with({{"name", "toAccount"}, {"branchSafe", true}, {"accountId", QJsonValue::Null},
                     {"amountLimit", QJsonValue::Null}, {"active", true}, {"description", QJsonValue::Null},
                     {"restaurantIds", QJsonArray{}}});
        // The form is changed directly here, so the COGS category stays although small purchase is
        // off. In the dialog the same step clears the category, which
        // smallPurchaseOffClearsACostCategory covers.
        QTest::newRow("update: small purchase switched off, turned off")
            << std::optional(type("cogsType", {{"categoryId", "cogs"}, {"smallPurchase", true}, {"amountLimit", "100.00"}}))
            << std::function<void(CashTypeForm&)>([](CashTypeForm& f) {
                   f.smallPurchase = false;
                   f.active = false;
               })
            << with({{"name", "cogsType"}, {"categoryId", "cogs"}, {"amountLimit", "100.00"}, {"active", false},
                     {"description", QJsonValue::Null}, {"restaurantIds", QJsonArray{}}});
    }
    // Follows the path of a save without the dialog: the form is filled from the type, then
    // edited, then turned into the change and its JSON. With no type the form starts from its
    // defaults, which is why rows for new types set no direction for a withdrawal.
    void bodies() {
        QFETCH(std::optional<QJsonObject>, type);
        QFETCH(std::function<void(CashTypeForm&)>, edit);
        QFETCH(QJsonObject, body);
        CashTypeForm form = cashTypeForm(
            type ? std::optional(CashOperationType::fromJson(*type)) : std::nullopt, std::nullopt);
        edit(form);
        QCOMPARE(cashTypeChange(form).toJson(), body);
    }

    // The types are asked for with the inactive ones, since the list shows them too. Of the
    // choices, "old" is dropped for being inactive, while discounts and refunds are kept here and
    // left out only when the dialog picks categories for a direction.
    void loadKeepsWhatMayBeChosen() {
        Page p;
        QCOMPARE(p.x.server().requests("GET", kApi + kTypes).first().query.toString(), u"includeInactive=true"_s);
        QCOMPARE(ids(p.screen->categories()), (QStringList{"rev", "disc", "ref", "cogs", "rent"}));
        QCOMPARE(ids(p.screen->accounts()), (QStringList{"bank", "petty", "transit"}));
        // The accounts are read for the whole network.
        QVERIFY(!p.x.server().requests("GET", kApi + u"/financial-accounts"_s).first().query.hasQueryItem("restaurantId"));
    }

    // One quiet step: with the accounts refused, the categories that did come are not kept either.
    void failedAccountsKeepNoChoices() {
        PageFixture x(kRight, [](FakeServer& s) {
            routes(s);
            s.on("GET", kApi + u"/financial-accounts"_s, FakeResponse::error(500, u"BOOM"_s));
        });
        auto* screen = x.open<CashTypesScreen>();
        // The lists are empty before anything is read, so checking them early would prove nothing.
        // The test first sees the accounts request arrive, then waits until no call is in flight,
        // then lets queued work finish. The types come from another step and must still be there.
        QVERIFY(x.server().waitForRequest("GET", kApi + u"/financial-accounts"_s));
        QTRY_COMPARE(x.controller().api().client()->inFlight(), 0);
        QVERIFY(queuedWorkDone());
        QVERIFY(screen->types().has_value());
        QVERIFY(screen->categories().isEmpty());
        QVERIFY(screen->accounts().isEmpty());
        QVERIFY(x.messageKey() != u"errorText"_s);
    }

    // The two widths lie on both sides of the border, which shows that kWideWidthFrom itself
    // already gives the table.
    void tableFromTheWideWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("table");
        QTest::newRow("below wide") << kWideWidthFrom - 1 << false;
        QTest::newRow("wide") << kWideWidthFrom << true;
    }
    void tableFromTheWideWidth() {
        QFETCH(int, width);
        QFETCH(bool, table);
        PageFixture x(kRight, [](FakeServer& s) { routes(s); });
        auto* screen = x.open<CashTypesScreen>(width);
        QTRY_VERIFY(screen->types().has_value());
        QCOMPARE(screen->showsTable(), table);
        QCOMPARE(x.find(u"cashTypesTable"_s) != nullptr, table);
        QCOMPARE(x.find(u"cashTypesCards"_s) != nullptr, !table);
        QVERIFY(x.find(u"cashType-toSafe"_s) || table);
    }

    void tableCells() {
        Page p;
        auto* table = p.x.find<TabroTable>(u"cashTypesTable"_s);
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->row(0).cells,
                 (QStringList{"toCategory", "Изъятие, расход", "", "статья «Аренда»", "5\u00a0000\u00a0₸", "",
                              "Вся сеть", "на кассе"}));
        QCOMPARE(table->row(1).cells[1], u"Изъятие выручки"_s);
        QCOMPARE(table->row(1).cells[3], u"сейф филиала"_s);
        QCOMPARE(table->row(2).cells[1], u"Изъятие выручки"_s);
        QCOMPARE(table->row(3).cells[6], u"филиалов: 2"_s);
        QCOMPARE(table->row(4).cells[1], u"Внесение, доход"_s);
        QCOMPARE(table->row(4).cells[5], u"источник на выбор"_s);
        QCOMPARE(table->row(4).cells[7], u"отключён"_s);
        QVERIFY(table->row(0).onTap);
        QVERIFY(p.x.find(u"cashTypeChanges"_s));
    }

    // A new language words the list where it stands, as a table or as cards: the same parts,
    // heads, cells, facts and status in the new words, nothing asked again.
    void aLanguageSwitchKeepsTheList_data() { tableFromTheWideWidth_data(); }
    // Runs once at each side of the width border. The deposit card exists only among the cards, so
    // with the table its pointer is null and depositFacts gives an empty text that is not used.
    void aLanguageSwitchKeepsTheList() {
        QFETCH(int, width);
        QFETCH(bool, table);
        PageFixture x(kRight, [](FakeServer& s) { routes(s); });
        auto* screen = x.open<CashTypesScreen>(width);
        QTRY_VERIFY(!screen->accounts().isEmpty());
        const QString listKey = table ? u"cashTypesTable"_s : u"cashTypesCards"_s;
        const QPointer<QWidget> list = x.find(listKey);
        QVERIFY(list);
        const QPointer<QWidget> deposit = table ? nullptr : x.find(u"cashType-deposit"_s);
        // Reads the second label of the card, the one with the facts. It depends on the order of
        // labels inside the card, so a label added before it moves the index.
        const auto depositFacts = [&] {
            return deposit ? deposit->findChildren<QLabel*>().value(1)->text() : QString();
        };
        const QString factsBefore = depositFacts();
        const qsizetype sent = x.server().requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const FinanceTexts& kk = appStrings().finance();
        // The expected words are built by the same cashTypeTexts the app offers, from the Kazakh
        // texts, so the test follows a change of wording and checks only that the page has taken
        // the new language.
        const CashTypeTexts depositTexts =
            cashTypeTexts(CashOperationType::fromJson(typeNamed("deposit")), kk, appStrings().cashDesk());
        QVERIFY(list && list == x.find(listKey));
        if (table) {
            auto* t = qobject_cast<TabroTable*>(list.data());
            QCOMPARE(t->rowCount(), 5);
            QCOMPARE(t->params().columns.front().caption, kk.ctHead().value(0));
            QCOMPARE(t->row(4).cells[1], depositTexts.operation);
            QCOMPARE(t->row(4).cells[7], kk.switchedOff());
            QVERIFY(t->row(4).onTap);
        } else {
            QVERIFY(deposit && deposit == x.find(u"cashType-deposit"_s));
            QVERIFY(depositFacts() != factsBefore);
            QVERIFY(depositFacts().contains(kk.branchSafe()));
            QCOMPARE(deposit->findChild<StatusBadge*>()->label()->text(), kk.switchedOff());
        }
        QCOMPARE(x.server().requests().size(), sent);
    }

    // The user has pnl.view alone, so the list is read but nothing on it can be changed. The
    // button for a new type exists and is hidden, rows have no tap action, and the block of
    // changes is neither built nor asked for, which the count of zero requests proves.
    void withoutTheRightOnlyTheList() {
        PageFixture x({u"pnl.view"_s}, [](FakeServer& s) { routes(s); });
        auto* screen = x.open<CashTypesScreen>();
        QTRY_VERIFY(screen->types().has_value());
        QVERIFY(!x.find(u"newCashType"_s)->isVisible());
        auto* table = x.find<TabroTable>(u"cashTypesTable"_s);
        for (int i = 0; i < table->rowCount(); ++i)
            QVERIFY(!table->row(i).onTap);
        QVERIFY(!x.find(u"cashTypeChanges"_s));
        QCOMPARE(x.gets(kChanges), 0);
    }

    // "Аренда" suits both directions and is offered again after the change, yet the choice is
    // cleared and saving is blocked until a category is picked anew. The two switches trade places
    // with the direction: small purchase for withdrawals, source choice for deposits.
    void directionChangeClearsTheCategory() {
        Page p;
        p.openNew();
        QCOMPARE(p.options(u"cashTypeCategory"_s), (QStringList{"Аренда"}));
        typeInto(p.x.find<QLineEdit>(u"cashTypeName"_s), u"Аренда зала"_s);
        QVERIFY(!p.saveEnabled());
        p.choose(u"cashTypeCategory"_s, u"Аренда"_s);
        QVERIFY(p.saveEnabled());
        QVERIFY(p.visible(u"cashTypeSmallPurchase"_s));
        QVERIFY(!p.visible(u"cashTypeSourceChoice"_s));
        p.choose(u"cashTypeDirection"_s, u"Внесение"_s);
        QVERIFY(!p.saveEnabled());
        QCOMPARE(p.select(u"cashTypeCategory"_s)->combo()->currentIndex(), -1);
        QCOMPARE(p.options(u"cashTypeCategory"_s), (QStringList{"Выручка", "Аренда"}));
        QVERIFY(!p.visible(u"cashTypeSmallPurchase"_s));
        QVERIFY(p.visible(u"cashTypeSourceChoice"_s));
        // A limit of zero keeps the form from going.
        p.choose(u"cashTypeCategory"_s, u"Выручка"_s);
        QVERIFY(p.saveEnabled());
        typeInto(p.x.find<QLineEdit>(u"cashTypeLimit"_s), u"0"_s);
        QVERIFY(!p.saveEnabled());
    }

    // "Зелень" is of the COGS kind, offered to a withdrawal only while small purchase is on. Once
    // the switch goes off the chosen category is no longer among the options, so the selection
    // must fall to -1 and not slide to the one that is left.
    void smallPurchaseOffClearsACostCategory() {
        Page p;
        p.openNew();
        p.toggle(u"cashTypeSmallPurchase"_s);
        QTRY_COMPARE(p.options(u"cashTypeCategory"_s), (QStringList{"Зелень", "Аренда"}));
        p.choose(u"cashTypeCategory"_s, u"Зелень"_s);
        QVERIFY(queuedWorkDone());
        p.toggle(u"cashTypeSmallPurchase"_s);
        QCOMPARE(p.select(u"cashTypeCategory"_s)->combo()->currentIndex(), -1);
        QCOMPARE(p.options(u"cashTypeCategory"_s), (QStringList{"Аренда"}));
    }

    // Small purchase goes away together with the category when an account becomes the target. The
    // accounts offered are the three the page kept on loading. Picking one branch takes the mark
    // off "all branches", so the two are never selected together here.
    void targetShowsItsChoice() {
        Page p;
        p.openNew();
        QVERIFY(p.visible(u"cashTypeCategory"_s));
        QVERIFY(!p.visible(u"cashTypeAccount"_s));
        p.choose(u"cashTypeTarget"_s, u"Счёт компании"_s);
        QVERIFY(!p.visible(u"cashTypeCategory"_s));
        QVERIFY(!p.visible(u"cashTypeSmallPurchase"_s));
        QCOMPARE(p.options(u"cashTypeAccount"_s), (QStringList{"bank", "petty", "transit"}));
        // Three branches: the chips, all of them at first.
        QVERIFY(p.x.find<TabroFilterChip>(u"cashTypeAllBranches"_s)->params().selected);
        pressControl(p.x.find(u"cashTypeBranch-r3"_s));
        QVERIFY(!p.x.find<TabroFilterChip>(u"cashTypeAllBranches"_s)->params().selected);
        QVERIFY(p.x.find<TabroFilterChip>(u"cashTypeBranch-r3"_s)->params().selected);
    }

    // The restaurants route is replaced with a single branch. There is nothing to choose between
    // then, so the dialog must not build the chip for all branches.
    void oneBranchShowsNoChips() {
        Page p(kRight, 1280, [](FakeServer& s) {
            s.on("GET", kApi + u"/restaurants"_s,
                 FakeResponse::json(items({branchJson("r1", "Абая", "c1", "Asia/Almaty")})));
        });
        p.openNew();
        QVERIFY(!p.x.find(u"cashTypeAllBranches"_s));
    }

    // A type may point to a category that has since been switched off and is no longer among the
    // page's choices. The dialog must still show it, marked as off, and send the same id back;
    // otherwise a save without changes would lose the category. The direction of an existing type
    // is a fixed line of text in place of a select.
    void offCategoryKeptAndSavedUnchanged() {
        Page p;
        p.x.server().on("PATCH", kApi + kTypes + u"/offCategory"_s, FakeResponse::json(typeNamed("offCategory")));
        p.openType(3);
        QCOMPARE(p.select(u"cashTypeCategory"_s)->combo()->currentText(), u"Листовки (отключена)"_s);
        QCOMPARE(p.x.find<QLabel>(u"cashTypeFixed"_s)->text(), u"Изъятие · без контрагента"_s);
        QVERIFY(!p.x.find(u"cashTypeDirection"_s));
        QVERIFY(p.x.find<TabroFilterChip>(u"cashTypeBranch-r1"_s)->params().selected);
        QVERIFY(p.saveEnabled());
        QVERIFY(p.x.press(u"saveCashType"_s));
        QTRY_COMPARE(p.x.message(), u"Тип сохранён"_s);
        const QJsonObject sent = p.x.bodies("PATCH", kTypes + u"/offCategory"_s).value(0);
        QCOMPARE(sent.value("categoryId"), QJsonValue("old"));
        QCOMPARE(sent.value("restaurantIds"), QJsonValue(QJsonArray{"r1", "r2"}));
        // One read from opening the page and a second after the save, which brings the list up to
        // date.
        QTRY_COMPARE(p.x.gets(kTypes), 2);
    }

    // The queued answer serves the first POST and the standing route the second. The refusal must
    // leave the dialog open with its values and the error at the limit field, so the second press
    // can send the same form again. The types are read twice in all, so the refused save caused no
    // reading. With all branches chosen, restaurantIds is left out of the body.
    void createdWithTheLimitRefusedAtTheField() {
        Page p;
        p.x.server().queue("POST", kApi + kTypes, FakeResponse::json(validationOf("amountLimit", "Слишком большой лимит"), 422));
        p.x.server().on("POST", kApi + kTypes, FakeResponse::json(typeNamed("toSafe"), 201));
        p.openNew();
        typeInto(p.x.find<QLineEdit>(u"cashTypeName"_s), u"В сейф"_s);
        p.choose(u"cashTypeTarget"_s, u"Сейф филиала"_s);
        typeInto(p.x.find<QLineEdit>(u"cashTypeLimit"_s), u"900000"_s);
        QVERIFY(p.x.press(u"saveCashType"_s));
        QTRY_VERIFY(p.x.find(u"fieldError.amountLimit"_s)->isVisible());
        QVERIFY(p.x.press(u"saveCashType"_s));
        QTRY_COMPARE(p.x.message(), u"Тип создан"_s);
        const QJsonObject sent = p.x.bodies("POST", kTypes).last();
        QCOMPARE(sent.value("amountLimit"), QJsonValue("900000.00"));
        QCOMPARE(sent.value("branchSafe"), QJsonValue(true));
        QVERIFY(!sent.contains("restaurantIds"));
        QTRY_COMPARE(p.x.gets(kTypes), 2);
    }

    void changesBlock() {
        // The clock is set before the page opens, because the first read takes its dates from it.
        // The former clock is returned by the call and put back at the end, since the setting is
        // shared with the tests that follow.
        const FinanceClock before = setFinanceNow([] { return QDateTime(QDate(2026, 3, 10), QTime(12, 0)); });
        const QJsonArray changed{
            QJsonObject{{"typeId", "t1"},
                        {"typeName", "Хозяйственные"},
                        {"changed", 3},
                        {"operations", 10},
                        {"categories", QJsonArray{QJsonObject{{"name", "Ремонт"}, {"count", 2}},
                                                  QJsonObject{{"name", "Свет"}, {"count", 1}}}},
                        {"suggestion", QJsonObject{{"categoryId", "rent"}, {"categoryName", "Аренда"}, {"count", 2}}}},
            QJsonObject{{"typeId", "t2"}, {"typeName", "Ноль"}, {"changed", 0}, {"operations", 4}},
            QJsonObject{{"typeId", "t3"}, {"typeName", "Без числа"}, {"operations", 4}}};
        Page p(kRight, 1280, [changed](FakeServer& s) { s.on("GET", kApi + kChanges, FakeResponse::json(items(changed))); });
        QTRY_VERIFY(p.x.find(u"ctChange-t1"_s));
        // Both ends are counted: 9 to 28 February is 20 days and 1 to 10 March is 10, so the
        // period is 30 days. The button for seven days then gives 4 to 10 March by the same rule.
        QCOMPARE(p.x.server().requests("GET", kApi + kChanges).first().query.toString(),
                 u"from=2026-02-09&to=2026-03-10"_s);
        QCOMPARE(p.x.find<QLabel>(u"ctChangeLine-t1"_s)->text(), u"Изменено 3 из 10 · Ремонт: 2 · Свет: 1"_s);
        // A type with zero changes, and one whose answer has no such number at all, get no row;
        // both are in the answer, so the page itself leaves them out.
        QVERIFY(!p.x.find(u"ctChange-t2"_s));
        QVERIFY(!p.x.find(u"ctChange-t3"_s));
        QTest::mouseClick(p.x.find(u"ctChanges7"_s), Qt::LeftButton);
        QTRY_COMPARE(p.x.server().count("GET", kApi + kChanges), 2);
        QCOMPARE(p.x.server().requests("GET", kApi + kChanges).last().query.toString(),
                 u"from=2026-03-04&to=2026-03-10"_s);
        // The suggestion opens a new type filled in.
        QVERIFY(p.x.press(u"ctCreate-t1"_s));
        // The new type takes the name and the category of the suggestion, "Аренда", and not the
        // name of the type it was suggested for. It starts as a withdrawal and can be saved as it
        // is.
        QTRY_VERIFY(p.x.find(u"cashTypeName"_s));
        QCOMPARE(p.x.find<QLineEdit>(u"cashTypeName"_s)->text(), u"Аренда"_s);
        QCOMPARE(p.select(u"cashTypeDirection"_s)->combo()->currentText(), u"Изъятие"_s);
        QCOMPARE(p.select(u"cashTypeCategory"_s)->combo()->currentText(), u"Аренда"_s);
        QVERIFY(p.saveEnabled());
        setFinanceNow(before);
    }

    // A failed read is said in the card, not as a period without changes, and not as a message.
    void changesFailureIsSaid() {
        // The route is replaced with an error for this one read, while the types, categories and
        // accounts still load, so the page opens normally around the failed card.
        Page p(kRight, 1280, [](FakeServer& s) { s.on("GET", kApi + kChanges, FakeResponse::error(500, u"BOOM"_s)); });
        QTRY_VERIFY(p.x.find(u"ctError"_s));
        QVERIFY(!p.x.find(u"ctNoChanges"_s));
        QVERIFY(p.x.messageKey() != u"errorText"_s);
    }

    // Closed with its read, or a save, still under way: nothing runs into the gone page.
    void closedMidLoadAndMidSave() {
        // The first half holds the categories answer, so the page goes while it is loading. The
        // second half uses a page of its own and holds the answer to a save.
        FakeHold hold;
        PageFixture x(kRight, [&](FakeServer& s) {
            routes(s);
            s.on("GET", kApi + u"/management-categories"_s, FakeResponse::json(items(categories())).held(hold));
        });
        QVERIFY(closedWhileHeld(x.open<CashTypesScreen>(), hold));

        Page p;
        FakeHold save;
        p.x.server().on("PATCH", kApi + kTypes + u"/toSafe"_s, FakeResponse::json(typeNamed("toSafe")).held(save));
        p.openType(1);
        QVERIFY(p.x.press(u"saveCashType"_s));
        QVERIFY(closedWhileHeld(p.screen, save));
        // The save was sent once and is not repeated. After queued work has finished the types
        // have still been read only once, so the late answer did not start the reading that
        // follows a save on a living page.
        QTRY_COMPARE(p.x.server().count("PATCH", kApi + kTypes + u"/toSafe"_s), 1);
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.x.gets(kTypes), 1);
    }
};

TABRO_TEST(CashTypesScreenTest)
#include "cash_types_screen_test.moc"
