// Goods and supplier texts with logic: document number labels, counts, optional parts, the
// preorder start and the supplier code maps in both languages.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"

#include <QTest>

namespace {
// Checks the exact wording that the Russian and Kazakh text sets return for goods and suppliers.
// Four helpers look up a language through stringsFor and hand back a reference to its goods or
// supplier part, so the tests compare ready strings without keeping state of their own. Most
// checks pin literal text, so a change of wording in the text sets has to be repeated here. Others
// compare the two languages with each other, which catches a code or a phrase changed in only one
// of them.
const GoodsTexts& goodsRu() {
    return stringsFor(u"ru"_qs).goods();
}
const GoodsTexts& goodsKk() {
    return stringsFor(u"kk"_qs).goods();
}
const SupplierTexts& suppliersRu() {
    return stringsFor(u"ru"_qs).suppliers();
}
const SupplierTexts& suppliersKk() {
    return stringsFor(u"kk"_qs).suppliers();
}
} // namespace

class GoodsTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this table with docNoPrefixesByType by the _data suffix, so the two must be
    // renamed together. The column names and types must also match the QFETCH lines there.
    void docNoPrefixesByType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<std::optional<QString>>("no");
        QTest::addColumn<QString>("label");
        QTest::newRow("receipt") << u"RECEIPT"_qs << std::optional(u"12"_qs) << u"Н-12"_qs;
        QTest::newRow("write-off") << u"WRITE_OFF"_qs << std::optional(u"12"_qs) << u"С-12"_qs;
        QTest::newRow("processing") << u"PROCESSING"_qs << std::optional(u"12"_qs) << u"П-12"_qs;
        QTest::newRow("transfer") << u"TRANSFER"_qs << std::optional(u"12"_qs) << u"ПМ-12"_qs;
        QTest::newRow("opening") << u"OPENING_BALANCE"_qs << std::optional(u"12"_qs) << u"НО-12"_qs;
        QTest::newRow("no revenue") << u"NO_REVENUE"_qs << std::optional(u"12"_qs) << u"ЗЗ-12"_qs;
        // A type without a prefix of its own falls back to Д, so PRODUCTION with 12 gives Д-12.
        QTest::newRow("other type") << u"PRODUCTION"_qs << std::optional(u"12"_qs) << u"Д-12"_qs;
        // Without a number the label is empty, not a bare prefix.
        QTest::newRow("no number") << u"RECEIPT"_qs << std::optional<QString>() << QString();
        // A number that already starts with its type's prefix stays as it is, so Н-12 does not
        // become Н-Н-12.
        QTest::newRow("already prefixed") << u"RECEIPT"_qs << std::optional(u"Н-12"_qs) << u"Н-12"_qs;
        // Only the type's own prefix counts as present: П- belongs to PROCESSING, so a TRANSFER
        // still gets ПМ- in front.
        QTest::newRow("another type's prefix")
            << u"TRANSFER"_qs << std::optional(u"П-12"_qs) << u"ПМ-П-12"_qs;
    }
    // Runs once per row. Both languages must give the same label, because the prefixes are not
    // translated.
    void docNoPrefixesByType() {
        QFETCH(QString, type);
        QFETCH(std::optional<QString>, no);
        QFETCH(QString, label);
        QCOMPARE(goodsRu().docNo(type, no), label);
        QCOMPARE(goodsKk().docNo(type, no), label);
    }

    void countsAndOptionalParts() {
        QCOMPARE(goodsRu().positions(1), u"1 позиция"_qs);
        QCOMPARE(goodsRu().positions(3), u"3 позиции"_qs);
        // The teens are the exception: 12 ends in 2 but takes позиций, while 3 takes позиции.
        QCOMPARE(goodsRu().positions(12), u"12 позиций"_qs);
        // The sign stays in the text but does not affect the word form: -2 reads like 2.
        QCOMPARE(goodsRu().positions(-2), u"-2 позиции"_qs);
        // Kazakh keeps one noun form after a number, so 3 takes the same word as 5 below.
        QCOMPARE(goodsKk().positions(3), u"3 позиция"_qs);
        QCOMPARE(goodsRu().folderHolds(21, 0), u"В ней 21 позиция."_qs);
        QCOMPARE(goodsRu().folderHolds(5, 2), u"В ней 5 позиций и вложенных папок: 2."_qs);
        QCOMPARE(goodsKk().folderHolds(5, 2), u"Ішінде 5 позиция, ішкі папкалар: 2."_qs);
        QCOMPARE(goodsRu().movedTo(2, u"Соусы"_qs), u"2 позиции теперь в «Соусы»"_qs);
        QCOMPARE(goodsRu().recostLine(u"RECEIPT"_qs, u"Н-12"_qs, u"\u22121 200 ₸"_qs),
                 u"Себестоимость пересчитана: накладная Н-12, \u22121 200 ₸"_qs);
        // The type picks the noun: RECEIPT gives накладная, WRITE_OFF the general документ. With
        // no amount, the comma before it goes too.
        QCOMPARE(goodsRu().recostLine(u"WRITE_OFF"_qs, u"С-3"_qs, std::nullopt),
                 u"Себестоимость пересчитана: документ С-3"_qs);
        QCOMPARE(goodsKk().recostLine(u"RECEIPT"_qs, u"Н-12"_qs, std::nullopt),
                 u"Өзіндік құн қайта есептелді: жүкқұжат Н-12"_qs);
        // An empty place drops the comma and the place after the quantity.
        QCOMPARE(goodsRu().onHandLine(u"5 кг"_qs, QString()), u"Остаток 5 кг"_qs);
        QCOMPARE(goodsKk().onHandLine(u"5 кг"_qs, u"Бар"_qs), u"Қалдық 5 кг, Бар"_qs);
    }

    void startsSoonSaysWhenTheKitchenStarts() {
        // Zero minutes switches to the "starts now" wording instead of printing "in 0 min".
        QCOMPARE(goodsRu().startsSoon(17, u"18:30"_qs, 0),
                 u"Пора начинать: № 17 к 18:30, кухня начинает сейчас"_qs);
        QCOMPARE(goodsRu().startsSoon(17, u"18:30"_qs, 5),
                 u"Пора начинать: № 17 к 18:30, кухня начнёт через 5 мин"_qs);
        QCOMPARE(goodsKk().startsSoon(17, u"18:30"_qs, 0),
                 u"Бастау уақыты: № 17 18:30 уақытына, асхана қазір бастайды"_qs);
        QCOMPARE(goodsKk().startsSoon(17, u"18:30"_qs, 5),
                 u"Бастау уақыты: № 17 18:30 уақытына, асхана 5 мин кейін бастайды"_qs);
    }

    void lookups() {
        QCOMPARE(goodsRu().source(u"APP"_qs), u"Приложение"_qs);
        QCOMPARE(goodsKk().source(u"APP"_qs), u"Қосымша"_qs);
        // An unknown code gives an empty string, not the raw code.
        QCOMPARE(goodsRu().source(u"PHONE"_qs), QString());
        QCOMPARE(goodsKk().orderType(u"PICKUP"_qs), u"Өзі алып кету"_qs);
        QCOMPARE(goodsRu().orderType(QString()), QString());
        QCOMPARE(goodsRu().modifierKindName(u"ADD"_qs), u"Добавление"_qs);
        // An empty kind does not come back empty, unlike the empty order type above: it reads as
        // the adding kind.
        QCOMPARE(goodsKk().modifierKindName(QString()), u"Қосу"_qs);
    }
};

class SupplierTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mapsHoldTheSameCodesInOrder() {
        // Holds pointers to the maps, which works because the accessors return references.
        const QList<std::pair<const TextMap*, const TextMap*>> maps{
            {&suppliersRu().checkKinds(), &suppliersKk().checkKinds()},
            {&suppliersRu().orderStatus(), &suppliersKk().orderStatus()},
            {&suppliersRu().invoiceStatus(), &suppliersKk().invoiceStatus()},
        };
        for (const auto& [r, k] : maps) {
            // Compares the code lists including their order, so the same codes in a different
            // order also fail.
            QCOMPARE(k->codes(), r->codes());
            for (const auto& [code, text] : *r) {
                QVERIFY(!text.isEmpty());
                // value() returns an optional, so this asserts that the code is found.
                QVERIFY(k->value(code));
            }
        }
        // Pins the order itself, since the loop would still pass if both languages were reordered
        // alike.
        QCOMPARE(suppliersRu().invoiceStatus().codes(),
                 (QStringList{u"OPEN"_qs, u"DUE_SOON"_qs, u"OVERDUE"_qs, u"PAID"_qs, u"OVERPAID"_qs}));
        QCOMPARE(suppliersRu().orderStatus().value(u"SENT"_qs), u"Отправлено в банк"_qs);
        QCOMPARE(suppliersKk().checkKinds().value(u"DUPLICATE"_qs), u"Қос төлем"_qs);
        // A missing code gives nullopt, which keeps it distinct from a code with empty text. An
        // empty code is treated the same way.
        QCOMPARE(suppliersRu().checkKinds().value(u"LATE"_qs), std::nullopt);
        QCOMPARE(suppliersKk().invoiceStatus().value(QString()), std::nullopt);
    }

    void actClosingSentences() {
        QCOMPARE(suppliersRu().settledOn(u"31.01.2025"_qs), u"На 31.01.2025 взаиморасчёты закрыты"_qs);
        QCOMPARE(suppliersKk().settledOn(u"31.01.2025"_qs), u"31.01.2025 күні өзара есеп айырысу жабылды"_qs);
        QCOMPARE(suppliersRu().advanceOn(u"31.01.2025"_qs, u"ТОО «Сүт»"_qs, u"5 000 ₸"_qs),
                 u"На 31.01.2025 аванс у ТОО «Сүт»: 5 000 ₸"_qs);
        QCOMPARE(suppliersKk().debtOn(u"31.01.2025"_qs, u"Сеть"_qs, u"ТОО «Сүт»"_qs, u"5 000 ₸"_qs),
                 u"31.01.2025 күні Сеть қарызы ТОО «Сүт» алдында: 5 000 ₸"_qs);
        QCOMPARE(suppliersRu().actPeriod(u"01.01.2025"_qs, u"31.01.2025"_qs),
                 u"за период с 01.01.2025 по 31.01.2025"_qs);
        QCOMPARE(suppliersKk().actPeriod(u"01.01.2025"_qs, u"31.01.2025"_qs),
                 u"01.01.2025 бастап 31.01.2025 дейінгі кезең"_qs);
        // Compares the languages with each other: for the same name and reason both must build the
        // same string.
        QCOMPARE(suppliersKk().similarWhy(u"Сүт"_qs, u"тот же БИН"_qs),
                 suppliersRu().similarWhy(u"Сүт"_qs, u"тот же БИН"_qs));
        QCOMPARE(suppliersKk().odDone(3), u"Құжат қайта өткізілді: 3-нұсқа"_qs);
        QCOMPARE(suppliersRu().checkSettings(0, u"100 ₸"_qs),
                 u"Окно двойной оплаты: 0 дн., мелкий остаток до 100 ₸. Это настройки сети"_qs);
    }
};

// Both classes use Q_OBJECT inside a .cpp, so the .moc include must stay below their definitions.
TABRO_TEST(GoodsTextsTest)
TABRO_TEST(SupplierTextsTest)
#include "goods_supplier_texts_test.moc"
