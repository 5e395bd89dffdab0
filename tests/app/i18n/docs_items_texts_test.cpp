// Document and item texts with logic: kinds (absent against empty), counts, periods and the
// Kazakh word order.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"

#include <QTest>

namespace {
// The helpers hand out references, so the object behind stringsFor has to outlive the call. The
// tests below rely on this: they keep addresses of the returned texts through whole loops.
const DocsTexts& docsRu() {
    return stringsFor(u"ru"_qs).docs();
}
const DocsTexts& docsKk() {
    return stringsFor(u"kk"_qs).docs();
}
const ItemsTexts& itemsRu() {
    return stringsFor(u"ru"_qs).items();
}
const ItemsTexts& itemsKk() {
    return stringsFor(u"kk"_qs).items();
}
} // namespace

// The expected texts are written out as literals, so a change of wording in either language has to
// be repeated here. QCOMPARE and QVERIFY leave the slot at the first failure, which means that
// later checks in the same slot don't run.
class DocsTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An absent text is std::nullopt, which a caller can tell from a text that is present but
    // empty.
    void kindsGiveNoTextOutsideTheirList() {
        for (const DocsTexts* d : {&docsRu(), &docsKk()}) {
            // The methods don't share one list of kinds. OPENING_BALANCE has a plural but no
            // singular, and PRODUCTION has a singular but nothing for newOf, so an answer from one
            // method doesn't promise an answer from another.
            QCOMPARE(d->kind(u"OPENING_BALANCE"_qs), std::nullopt);
            QVERIFY(d->kinds(u"OPENING_BALANCE"_qs));
            QCOMPARE(d->newOf(u"PRODUCTION"_qs), std::nullopt);
            QVERIFY(d->kind(u"PRODUCTION"_qs));
            // Codes match by exact case: "receipt" finds nothing although RECEIPT has a name
            // below. A null QString is treated like an unknown code.
            for (const QString& unknown : {u"CASH"_qs, u"receipt"_qs, QString()}) {
                QCOMPARE(d->kind(unknown), std::nullopt);
                QCOMPARE(d->kinds(unknown), std::nullopt);
                QCOMPARE(d->newOf(unknown), std::nullopt);
                QCOMPARE(d->newTitle(unknown), std::nullopt);
            }
        }
        // Wrapping the expected text in an optional gives both sides the same type, so a missing
        // text fails the comparison and nothing has to be dereferenced.
        QCOMPARE(docsRu().kinds(u"OPENING_BALANCE"_qs), std::optional<QString>(u"Остатки на начало"_qs));
        QCOMPARE(docsKk().kind(u"RECEIPT"_qs), std::optional<QString>(u"Кіріс жүкқұжаты"_qs));
    }

    void newTitleOfACount() {
        // The adjective agrees with the gender of the noun (Новая инвентаризация, Новое
        // перемещение), so the title can't be built from one fixed word plus the kind. newOf is a
        // separate text for the action.
        QCOMPARE(docsRu().newTitle(u"INVENTORY"_qs), std::optional<QString>(u"Новая инвентаризация"_qs));
        QCOMPARE(docsRu().newOf(u"INVENTORY"_qs), std::optional<QString>(u"Начать инвентаризацию"_qs));
        QCOMPARE(docsKk().newTitle(u"INVENTORY"_qs), std::optional<QString>(u"Жаңа түгендеу"_qs));
        QCOMPARE(docsRu().newTitle(u"TRANSFER"_qs), std::optional<QString>(u"Новое перемещение"_qs));
    }

    void draftsOptionHidesAZero() {
        // Zero drops the number together with the space before it: 0 gives "Черновики", 3 gives
        // "Черновики 3".
        QCOMPARE(docsRu().drafts(0), u"Черновики"_qs);
        QCOMPARE(docsRu().drafts(3), u"Черновики 3"_qs);
        QCOMPARE(docsKk().drafts(0), u"Жобалар"_qs);
        QCOMPARE(docsKk().drafts(3), u"Жобалар 3"_qs);
        QCOMPARE(docsRu().unpostedOf(0), u"Не проведённые"_qs);
        QCOMPARE(docsKk().unpostedOf(2), u"Өткізілмегендер 2"_qs);
    }

    // The Kazakh result names the total first.
    void postedOfReordersInKazakh() {
        // Both languages take the posted count first and the total second. Only the text changes
        // places, so callers pass (2, 5) whatever the language.
        QCOMPARE(docsRu().postedOf(2, 5), u"Проведено 2 из 5"_qs);
        QCOMPARE(docsKk().postedOf(2, 5), u"5 ішінен 2 өткізілді"_qs);
        // Russian puts the number after a colon, so the noun needs no form that fits the count.
        QCOMPARE(docsRu().postDraftsTitle(4), u"Провести черновики: 4?"_qs);
        QCOMPARE(docsKk().postDraftsTitle(4), u"4 жобаны өткізу керек пе?"_qs);
    }

    void periodWritesDayMonthYear() {
        // One-digit days and months make the zero padding visible: 1 March has to come out as
        // 01.03.2025.
        const QDate first(2025, 3, 1);
        const QDate ninth(2025, 3, 9);
        QCOMPARE(docsRu().periodOf(first, ninth), u"с 01.03.2025 по 09.03.2025"_qs);
        QCOMPARE(docsKk().periodOf(first, ninth), u"01.03.2025 бастап 09.03.2025 дейін"_qs);
        QCOMPARE(docsRu().lastDays(30), u"За 30 дней"_qs);
        QCOMPARE(docsKk().lastDays(30), u"Соңғы 30 күн"_qs);
    }

    void historyLines() {
        QCOMPARE(docsRu().reversedWhy(u"ошибка"_qs), u"Отменено проведение. Причина: ошибка"_qs);
        QCOMPARE(docsKk().cancelledWhy(u"қате"_qs), u"Жобаның күші жойылды. Себебі: қате"_qs);
        QCOMPARE(docsRu().del(), u"Удалить"_qs);
    }
};

// Unlike the document texts, kind returns a plain string here, so an unknown code can be detected
// only by isEmpty().
class ItemsTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An unknown kind is the empty text: not the code, not an absent value.
    void kindsAndUnits() {
        QCOMPARE(itemsRu().kind(u"RAW"_qs), u"Сырьё"_qs);
        QCOMPARE(itemsKk().kind(u"SEMI_FINISHED"_qs), u"Жартылай фабрикат"_qs);
        QVERIFY(itemsRu().kind(u"DISH"_qs).isEmpty());
        QVERIFY(itemsKk().kind(u"DISH"_qs).isEmpty());
        // "kg" and the empty code get the same answer as "pcs". A code without a name of its own
        // is thus shown as pieces and not as a blank, whereas "ml" below has its own name.
        for (const QString& unit : {u"pcs"_qs, u"kg"_qs, QString()}) {
            QCOMPARE(itemsRu().unitName(unit), u"Штуки"_qs);
            QCOMPARE(itemsKk().unitName(unit), u"Дана"_qs);
            // Inside the sentence the unit is in lower case, "штуки", while unitName alone gives
            // "Штуки".
            QCOMPARE(itemsRu().countedIn(unit), u"единица учёта: штуки"_qs);
            QCOMPARE(itemsKk().countedIn(unit), u"есеп бірлігі: дана"_qs);
        }
        QCOMPARE(itemsKk().countedIn(u"ml"_qs), u"есеп бірлігі: миллилитр"_qs);
    }

    // The kind filter reads the stock texts' plural words in the group's own language.
    void kindOptionsArePluralStockWords() {
        QCOMPARE(itemsRu().kindOption(u"SEMI_FINISHED"_qs), u"Полуфабрикаты"_qs);
        QCOMPARE(itemsKk().kindOption(u"SEMI_FINISHED"_qs), u"Жартылай фабрикаттар"_qs);
        QVERIFY(itemsKk().kindOption(u"DISH"_qs).isEmpty());
    }

    void codeAndNamesInTheirPlace() {
        QCOMPARE(itemsRu().barcodeNotFound(u"4870001"_qs), u"Позиции со штрихкодом 4870001 нет"_qs);
        QCOMPARE(itemsKk().barcodeNotFound(u"4870001"_qs), u"4870001 штрихкоды бар позиция жоқ"_qs);
        // The argument opens the text and a full stop follows it, so an empty argument leaves ". "
        // at the start.
        QVERIFY(itemsRu().minLevelHelp(QString()).startsWith(u". "_qs));
        QCOMPARE(itemsRu().removeTitle(u"Мука"_qs), u"Убрать «Мука» из работы?"_qs);
        QCOMPARE(itemsKk().returnTitle(u"Ұн"_qs), u"«Ұн» жұмысқа қайтарылсын ба?"_qs);
        QCOMPARE(itemsKk().noPackages(u"кг"_qs), u"Жеткізуші өлшемі жоқ: түсім кг бірлігімен енгізіледі"_qs);
        // Both arguments arrive already worded, so the line is the same in both languages.
        QCOMPARE(itemsKk().packageLine(u"қап"_qs, u"25 кг"_qs),
                 itemsRu().packageLine(u"қап"_qs, u"25 кг"_qs));
        // The label comes from the same texts object as countOf, which adds a colon and the
        // number.
        QCOMPARE(itemsRu().countOf(itemsRu().markLow(), 4), u"Заканчивается: 4"_qs);
    }
};

// The Q_OBJECT classes are defined in a .cpp, so the moc output has to be included after them;
// without it their meta-object code would be missing at link time.
TABRO_TEST(DocsTextsTest)
TABRO_TEST(ItemsTextsTest)
#include "docs_items_texts_test.moc"
