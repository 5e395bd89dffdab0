// An order's receipt over the fake server: the three reads, each failing alone, times in the
// branch's zone, the lines, payments and totals, status tones and the places the sale is counted.
#include "app_language.h"
#include "async/spawn.h"
#include "i18n/reports/reports_texts_kk.h"
#include "kit_test_theme.h"
#include "order_samples.h"
#include "reports_fixture.h"
#include "test_main.h"
#include "ui/reports/order_receipt.h"
#include "widgets/components.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {
// The no-break space that stands in amounts between groups of digits and before the currency sign:
// 5000 is written as 5, nb, 000, nb, ₸. A plain space in an expected text would not match.
const QString nb = QString(QChar(0xA0));

// Joins the texts of all labels below the widget, at any depth, skipping empty ones. A search for
// "| Сироп |" thus matches a whole label, though never the first or last one, which has a bar on
// one side only. A null widget gives an empty text.
QString labelsOf(const QWidget* w) {
    QStringList texts;
    if (!w)
        return {};
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.append(label->text());
    return texts.join(u" | "_s);
}

// Holds the server, the window and the receipt of order o7 for one test. The order of the members
// matters: the fixture is declared first and so destroyed last, after the window and the receipt
// in it, which was given the controller. The receipt belongs to the window through its layout and
// must not be deleted here.
struct Receipt {
    std::unique_ptr<ControllerFixture> f = reportsFixture();
    QWidget window;
    OrderReceipt* receipt = nullptr;
    Receipt(const QJsonObject& o = sampleOrder(), int fails = failsNone, const std::optional<FakeHold>& gate = std::nullopt,
            std::optional<QString> channel = std::nullopt) {
        // The routes are in place before the receipt exists. A test may still replace one before
        // it calls open(), as traceEntries() and missingAmountsFollowTheLanguage() do.
        routeReceipt(f->server, u"o7"_s, o, fails, gate);
        window.resize(560, 1100);
        auto* layout = new QVBoxLayout(&window);
        receipt = new OrderReceipt(*f->controller, u"o7"_s, channel);
        layout->addWidget(receipt);
        layout->addStretch(1);
    }
    // With wait set, returns once the receipt says it has loaded; with false it returns while
    // reads may still be under way. A failed check inside leaves this function only, and the
    // calling test goes on.
    void open(bool wait = true) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (wait)
            QTRY_VERIFY(receipt->loaded());
    }
    // A missing label also gives an empty text. Where absence is what matters, use part(), which
    // returns null.
    QString text(const QString& name) const {
        const auto* label = receipt->findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }
    QWidget* part(const QString& name) const { return receipt->findChild<QWidget*>(name); }
    void drain() { QVERIFY(allAnswered(*f->controller->api().client())); }
};
} // namespace

class OrderReceiptTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // Shows that no read waits for the answer of another: all answers are held back, and still all
    // three requests arrive.
    void readsRunTogether() {
        FakeHold reads;
        Receipt r(sampleOrder(), failsNone, reads);
        r.open(false);
        // If the reads ran one after another, the first would be stuck at the gate and this count
        // would stay at 1.
        QTRY_COMPARE(reads.waiting(), 3);
        QCOMPARE(r.f->server.count("GET", "/api/v1/orders/o7/financial-transactions"), 1);
        QCOMPARE(r.f->server.count("GET", "/api/v1/orders/o7/unit-economics"), 1);
        QCOMPARE(r.f->server.count("GET", "/api/v1/orders/o7"), 1);
        // While the answers are held, the receipt is not loaded and shows its loading part; the
        // number appears only after the release.
        QVERIFY(!r.receipt->loaded());
        QVERIFY(r.part(u"orderReceiptLoading"_s));
        reads.release();
        QTRY_VERIFY(r.receipt->loaded());
        QCOMPARE(r.text(u"receiptNumber"_s), u"Заказ № 4821"_s);
    }

    // "fails" is a set of bits, so reads can fail in combination; it is cast to int to fit the
    // column.
    void oneReadFails_data() {
        QTest::addColumn<int>("fails");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Without the order there is nothing to show: a message takes the place of number and
        // trace, even though the other two reads succeed.
        QTest::newRow("order") << int(failsOrder) << QStringList{u"orderNotOpened"_s}
                               << QStringList{u"receiptNumber"_s, u"receiptTrace"_s};
        // The economics feed the revenue and cost entries, the transactions feed the money
        // entries, so each failure removes only its own.
        QTest::newRow("economics") << int(failsEconomics)
                                   << QStringList{u"receiptNumber"_s, u"trace-money-t1"_s}
                                   << QStringList{u"trace-revenue"_s, u"trace-cost"_s};
        QTest::newRow("money") << int(failsMoney) << QStringList{u"trace-revenue"_s, u"trace-cost"_s}
                               << QStringList{u"trace-money-t1"_s};
        // With both sources gone the whole trace section goes too, while the order's total stays.
        QTest::newRow("economics and money")
            << int(failsEconomics | failsMoney) << QStringList{u"orderTotal"_s}
            << QStringList{u"receiptTrace"_s};
    }
    void oneReadFails() {
        QFETCH(int, fails);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Receipt r(sampleOrder(), fails);
        r.open();
        for (const QString& name : present)
            QVERIFY2(r.part(name), qPrintable(name));
        for (const QString& name : absent)
            QVERIFY2(!r.part(name), qPrintable(name));
        if (fails & failsOrder)
            QCOMPARE(r.text(u"orderNotOpened"_s), u"Заказ не открылся: нет доступа или связи"_s);
        // failed() speaks for the order alone: it stays false when only the economics or the money
        // could not be read.
        QCOMPARE(r.receipt->failed(), bool(fails & failsOrder));
    }

    void facts() {
        Receipt r;
        r.open();
        QCOMPARE(r.text(u"receiptBranch"_s), u"Достык"_s);
        QCOMPARE(r.text(u"factChannel"_s), u"Сайт"_s);
        QCOMPARE(r.text(u"factType"_s), u"Доставка · Абая, 10"_s);
        // Times are shown in the branch's zone, not in UTC.
        QCOMPARE(r.text(u"factTime"_s), u"принят 13:40 · доставлен 14:05 · обещали к 14:10"_s);
        QCOMPARE(r.text(u"factShift"_s), u"№ 12"_s);
        QCOMPARE(r.text(u"factCashier"_s), u"Жанар"_s);
        QCOMPARE(r.text(u"factGuest"_s), u"+7 701 123 45 67"_s);
        QCOMPARE(r.text(u"factPayment"_s), u"Наличные, сдача с 5"_s + nb + u"000"_s + nb + u"₸"_s);
        QCOMPARE(r.receipt->findChild<TabroChip*>(u"receiptStatus"_s)->text(), u"Доставлен"_s);
        r.drain();
    }

    // A pickup order with no promised time, an unreadable creation time and two payments, shown
    // with a channel passed in.
    void timesAndPayments() {
        QJsonObject o = sampleOrder();
        // The order type changes two facts: the type itself, and the finishing word in the times,
        // "выдан" instead of "доставлен".
        o.insert("orderType", "PICKUP");
        o.remove("promisedAt");
        // An unreadable time leaves its word with an empty place after it, hence the two spaces
        // after "принят" below. The completed time is still shown.
        o.insert("createdAt", "not a time");
        // Each payment gets a line of its own. The second has no completedAt and takes its time
        // from createdAt, and its paymentTypeName is shown instead of a word for CASH.
        o.insert("payments", QJsonArray{QJsonObject{{"amount", "4000.00"},
                                                    {"method", "CARD"},
                                                    {"completedAt", "2025-03-04T09:00:00Z"}},
                                        QJsonObject{{"amount", "350.50"},
                                                    {"method", "CASH"},
                                                    {"paymentTypeName", "Наличные в кассе"},
                                                    {"createdAt", "2025-03-04T09:01:00Z"}}});
        // A channel handed to the receipt is the one shown: POS reads "Касса", while in facts(),
        // which passes none, the sample reads "Сайт".
        Receipt r(o, failsNone, std::nullopt, u"POS"_s);
        r.open();
        QCOMPARE(r.text(u"factChannel"_s), u"Касса"_s);
        QCOMPARE(r.text(u"factType"_s), u"Самовывоз · Абая, 10"_s);
        QCOMPARE(r.text(u"factTime"_s), u"принят  · выдан 14:05"_s);
        // 09:00 UTC becomes 14:00, five hours ahead. Whole amounts lose their decimals, 4000.00 to
        // 4 000, while 350.50 keeps both, with a comma.
        QCOMPARE(r.text(u"factPayment"_s), u"14:00 · Карта · 4"_s + nb + u"000"_s + nb +
                                               u"₸\n14:01 · Наличные в кассе · 350,50"_s + nb + u"₸"_s);
        r.drain();
    }

    void lines() {
        Receipt r;
        r.open();
        QCOMPARE(r.text(u"orderLineText-l1"_s), u"Капучино × 2"_s);
        // The size follows the name after a comma, and the quantity comes last.
        QCOMPARE(r.text(u"orderLineText-l2"_s), u"Латте, 0,4 × 3"_s);
        QCOMPARE(r.text(u"orderLineText-l3"_s), u"Круассан"_s);
        const QString l1 = labelsOf(r.part(u"orderLine-l1"_s));
        QVERIFY2(l1.contains(u"| Сироп |"_s), qPrintable(l1));
        QVERIFY(l1.contains(u"| Двойной +300"_s + nb + u"₸ |"_s));
        // A price that goes down is written with the true minus sign U+2212, not a hyphen, and
        // with no space before the digits.
        QVERIFY(l1.contains(u"| Без сахара \u2212500"_s + nb + u"₸ |"_s));
        // The code and the line's discount share one label; l3 shows just its comment there.
        QCOMPARE(r.text(u"orderLineFacts-l1"_s), u"код CAP03 · скидка на позицию 150,50"_s + nb + u"₸"_s);
        QCOMPARE(r.text(u"orderLineFacts-l3"_s), u"подогреть"_s);
        QCOMPARE(r.text(u"orderLineTotal-l2"_s), u"2"_s + nb + u"700,50"_s + nb + u"₸"_s);
        // A line without a readable total says "нет" and not zero.
        QCOMPARE(r.text(u"orderLineTotal-l3"_s), u"нет"_s);
        QCOMPARE(r.text(u"orderTotal"_s), u"4"_s + nb + u"350"_s + nb + u"₸"_s);
        // A fee and a discount total of zero show no lines.
        const QString all = labelsOf(r.receipt);
        QVERIFY(!all.contains(u"| Доставка |"_s));
        QVERIFY(!all.contains(u"Скидки"_s));
        r.drain();
    }

    // The counterpart to the zero case in lines(): amounts above zero bring both lines. The
    // discount comes as a positive 160.50 and is shown with a minus.
    void feeAndDiscountLines() {
        QJsonObject o = sampleOrder();
        o.insert("deliveryFee", "500.00");
        o.insert("discountTotal", "160.50");
        Receipt r(o);
        r.open();
        const QString all = labelsOf(r.receipt);
        QVERIFY2(all.contains(u"Доставка | 500"_s + nb + u"₸"_s), qPrintable(all));
        QVERIFY(all.contains(u"Скидки | \u2212160,50"_s + nb + u"₸"_s));
        r.drain();
    }

    void statusTones_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("tone");
        QTest::addColumn<QString>("label");
        QTest::newRow("completed") << u"COMPLETED"_s << int(TabroStatus::success) << u"Выдан"_s;
        QTest::newRow("cancelled") << u"CANCELLED"_s << int(TabroStatus::problem) << u"Отменена"_s;
        // A status the app does not know shows its raw code in the attention tone, so it is
        // neither hidden nor taken for a success.
        QTest::newRow("unknown") << u"PARKED"_s << int(TabroStatus::attention) << u"PARKED"_s;
        QTest::newRow("returned") << u"RETURNED"_s << int(TabroStatus::problem) << u"Возвращён"_s;
        QTest::newRow("on the way") << u"ON_THE_WAY"_s << int(TabroStatus::info) << u"В пути"_s;
        QTest::newRow("cooking") << u"COOKING"_s << int(TabroStatus::attention) << u"Готовится"_s;
    }
    void statusTones() {
        QFETCH(QString, status);
        QFETCH(int, tone);
        QFETCH(QString, label);
        QJsonObject o = sampleOrder();
        o.insert("status", status);
        // The chip needs only the order, so the other two reads are left to fail.
        Receipt r(o, failsEconomics | failsMoney);
        r.open();
        auto* chip = r.receipt->findChild<TabroChip*>(u"receiptStatus"_s);
        QVERIFY(chip);
        QCOMPARE(int(chip->tone()), tone);
        QCOMPARE(chip->text(), label);
    }

    void traceEntries() {
        Receipt r;
        // Not one of the receipt's three reads: this route answers the page that the revenue entry
        // opens further down.
        r.f->server.on("GET", "/api/v1/pnl/drill-down",
                       FakeResponse::json(QJsonObject{{"total", "4350.00"}}));
        r.open();
        QCOMPARE(labelsOf(r.part(u"trace-revenue"_s)),
                 u"Выручка в ОПиУ | 04.03.2025 · Достык · 4"_s + nb + u"350"_s + nb + u"₸"_s);
        QCOMPARE(labelsOf(r.part(u"trace-money-t1"_s)),
                 u"Выручка | 04.03.2025 · 4"_s + nb + u"350"_s + nb + u"₸ · Проведена"_s);
        // The second movement has little to show: a general name stands in for its type, the date
        // stays blank and the amount reads "нет".
        QCOMPARE(labelsOf(r.part(u"trace-money-t2"_s)), u"Деньги заказа |  · нет"_s);
        QCOMPARE(labelsOf(r.part(u"trace-cost"_s)), u"Списание по техкартам | себестоимость 1"_s + nb +
                                                        u"200,40"_s + nb + u"₸ · упаковка 80"_s + nb +
                                                        u"₸"_s);
        auto* revenue = r.receipt->findChild<TabroPressable*>(u"trace-revenue"_s);
        // Pressing the revenue entry has to send exactly one drill-down request.
        QTest::mouseClick(revenue, Qt::LeftButton, {}, revenue->rect().center());
        QTRY_COMPARE(r.f->server.count("GET", "/api/v1/pnl/drill-down"), 1);
        const FakeRequest sent = r.f->server.requests("GET", "/api/v1/pnl/drill-down").first();
        // The period is the order's business day alone, so from and to are equal, and the
        // restaurant is the order's own branch.
        QCOMPARE(sentQuery(sent), u"line=NET_REVENUE&from=2025-03-04&to=2025-03-04&restaurantId=r2"_s);
        QWidget* page = nullptr;
        // The page appears some time after the press, so the lookup is repeated until it finds a
        // widget, which is kept for the checks below.
        QTRY_VERIFY((page = r.window.findChild<QWidget*>(u"coreObject"_s)));
        QVERIFY(labelsOf(page).contains(u"Итого: 4"_s + nb + u"350"_s + nb + u"₸"_s));
        // Dismissing takes effect later as well; the test waits until the page has left the
        // window.
        TabroRoute::of(page)->dismiss();
        QTRY_VERIFY(!r.window.findChild<QWidget*>(u"coreObject"_s));
        r.drain();
    }

    // A new language: the receipt's labels take their words in place, a focused entry keeps the
    // focus, and the order is not read again.
    void aLanguageSwitchKeepsTheReceipt() {
        Receipt r;
        r.open();
        // A QPointer turns null when its widget is deleted. This is how the test can tell labels
        // that were given new words from labels that were rebuilt.
        const QPointer<QLabel> time = r.receipt->findChild<QLabel*>(u"factTime"_s);
        const QPointer<QLabel> facts = r.receipt->findChild<QLabel*>(u"orderLineFacts-l1"_s);
        const QPointer<QWidget> entry = r.part(u"trace-cost"_s);
        QVERIFY(time && facts && entry);
        // A widget has the keyboard focus only in an active window, so the window is activated
        // first.
        r.window.activateWindow();
        entry->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(entry->hasFocus());
        const qsizetype sent = r.f->server.requests().size();

        const auto language = switchAppLanguage(u"kk"_qs);
        const ReportsTexts& kk = stringsFor(u"kk"_qs).reports();
        // The new words may arrive through queued work, so this has to run before any text is
        // compared.
        QVERIFY(queuedWorkDone());
        QVERIFY(time && facts && entry);
        // The same name must still lead to the same object; being alive would not rule out a new
        // label shown in its place.
        QCOMPARE(r.receipt->findChild<QLabel*>(u"factTime"_s), time.data());
        QCOMPARE(r.part(u"trace-cost"_s), entry.data());
        QVERIFY(entry->hasFocus());
        // The clock times stay as they were and only the words around them change.
        QCOMPARE(time->text(), kk.acceptedAt(u"13:40"_s) + u" · "_s + kk.completedAt(true, u"14:05"_s) + u" · "_s +
                                   kk.promisedBy(u"14:10"_s));
        QVERIFY(facts->text().startsWith(kk.lineCode(u"CAP03"_s)));
        QCOMPARE(r.text(u"orderLineTotal-l3"_s), kk.none());
        QVERIFY(labelsOf(entry).startsWith(kk.writeOffByRecipes()));
        QVERIFY(labelsOf(r.receipt).contains(kk.whereCounted()));
        // No request was added: the texts are made again from data already held.
        QCOMPARE(r.f->server.requests().size(), sent);
    }

    // The rules between the parts take the new theme's colour, as the texts do.
    void aThemeSwitchRecoloursTheRules() {
        // The scope comes before the receipt, so the receipt is built under the light theme and
        // has something to change from.
        KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Receipt r;
        r.open();
        QWidget* divider = r.part(u"receiptDivider"_s);
        QVERIFY(divider);
        // Reads the pixel in the middle of a fresh picture of the rule, so it checks what is
        // painted and not what the palette says.
        const auto ruleColour = [divider] {
            const QImage picture = divider->grab().toImage();
            return picture.pixelColor(picture.width() / 2, picture.height() / 2);
        };
        QCOMPARE(ruleColour(), kitTheme(TabroBrightness::light).kit.neutrals.divider);
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QCOMPARE(ruleColour(), kitTheme(TabroBrightness::dark).kit.neutrals.divider);
    }

    // Amounts the server left out read "none" in the language shown now, not the one the
    // receipt was made in.
    // Values that are no amounts or numbers read as missing; the receipt still shows the rest.
    void valuesThatAreNoAmounts() {
        // Puts a wrong type or a word wherever an amount or number belongs. Each bad value may
        // cost only its own part.
        QJsonObject o = sampleOrder();
        o.insert("total", true);
        o.insert("deliveryFee", "много");
        // The quantity "два" drops out and leaves the bare name; the list given as line total
        // reads "нет".
        o.insert("items",
                 QJsonArray{QJsonObject{
                     {"id", "l1"}, {"name", "Чай"}, {"quantity", "два"}, {"lineTotal", QJsonArray{}}}});
        // With its only discount unreadable and no other facts, the line has no facts label at
        // all, not an empty one.
        o.insert("discounts", QJsonArray{QJsonObject{{"orderItemId", "l1"}, {"amount", "скидка"}}});
        // Without payments the fact falls back to the order's way of paying. The change cannot be
        // read either, so "Наличные" stands alone, without the part about change seen in facts().
        o.remove("payments");
        o.insert("cashChangeFrom", "сдача");
        Receipt r(o);
        r.open();
        QVERIFY(!r.receipt->failed());
        QCOMPARE(r.text(u"orderTotal"_s), u"нет"_s);
        QCOMPARE(r.text(u"orderLineText-l1"_s), u"Чай"_s);
        QCOMPARE(r.text(u"orderLineTotal-l1"_s), u"нет"_s);
        QVERIFY(!r.part(u"orderLineFacts-l1"_s));
        const QString all = labelsOf(r.receipt);
        QVERIFY2(!all.contains(u"| Доставка |"_s), qPrintable(all));
        QVERIFY(!r.text(u"factPayment"_s).isEmpty());
        QCOMPARE(r.text(u"factPayment"_s), u"Наличные"_s);
        r.drain();
    }

    void missingAmountsFollowTheLanguage() {
        QJsonObject order = sampleOrder();
        order.remove(u"total"_s);
        Receipt r(order);
        // Replaces the economics answer before open(): only cogsFood is given, so the net revenue
        // and the packaging are missing.
        r.f->server.on("GET", "/api/v1/orders/o7/unit-economics",
                       FakeResponse::json(QJsonObject{{"cogsFood", "1200.40"}}));
        r.open();
        const ReportsTexts& ru = stringsFor(u"ru"_qs).reports();
        QCOMPARE(r.text(u"orderTotal"_s), ru.none());
        // The returned object is held in a variable until the test ends, past the last check.
        const auto language = switchAppLanguage(u"kk"_qs);
        const ReportsTexts& kk = stringsFor(u"kk"_qs).reports();
        QVERIFY(queuedWorkDone());
        QCOMPARE(r.text(u"orderTotal"_s), kk.none());
        QVERIFY(labelsOf(r.part(u"trace-revenue"_s)).endsWith(u" · "_s + kk.none()));
        // The cost entry mixes both cases: the known 1 200,40 keeps its figure, and only the
        // missing packaging takes the new language's word for none.
        QVERIFY(labelsOf(r.part(u"trace-cost"_s))
                    .endsWith(kk.costAndPackaging(u"1"_s + nb + u"200,40"_s + nb + u"₸"_s, kk.none())));
    }

    // Checks the text directly, without a receipt. It begins with a comma because it follows the
    // name of the payment, and U+2011 ties the case ending to the currency sign so that no line
    // break can part them.
    void kazakhChange() {
        const ReportsTextsKk kk;
        QCOMPARE(kk.changeFrom(u"5"_s + nb + u"000"_s + nb + u"₸"_s),
                 u", 5"_s + nb + u"000"_s + nb + u"₸\u2011ден қайтарым"_s);
    }
};

TABRO_TEST(OrderReceiptTest)
#include "order_receipt_test.moc"
