// Delivery and journal texts with logic, in both languages: each choice by code row by row with
// what any other code gets, the Russian count forms, the Kazakh word order and case endings, the
// parts that come and go, and the courier's reason read whole.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "text_pairs.h"

#include <QTest>

#include <functional>
#include <optional>

namespace {
// Returned by reference, so the texts object has to outlive the call: the data functions keep it
// in a local for the whole table, and the temporary language code is gone by then.
const DeliveryTexts& ruD() {
    return stringsFor(u"ru"_qs).delivery();
}
// The Kazakh texts come back as the same DeliveryTexts type as the Russian ones. That is what lets
// choiceRows run one lambda over both languages.
const DeliveryTexts& kkD() {
    return stringsFor(u"kk"_qs).delivery();
}

// Filled by braces in the order code, Russian, Kazakh. All three are QString, so a swapped pair
// still compiles and shows up only as a failed row.
struct CodeRow {
    // Goes to the choice exactly as written and also into the row's name. In the row for the other
    // code it is only passed on, as that row is named "unknown".
    QString code;
    // The whole expected text, not a part of it. QString() means that the choice is expected to
    // give an empty text; Qt's == treats null and empty strings as equal.
    QString ru;
    QString kk;
};

// One table row per code of a choice, in its order, and rows for an unknown and an empty code.
template <class Texts, class Choice>
void choiceRows(const char* name, const Texts& ru, const Texts& kk, Choice choice,
                std::initializer_list<CodeRow> rows, const CodeRow& other) {
    // Puts the texts object first, so the same choice serves both languages. It is called while
    // the table is being filled: the row stores the finished strings, and the test function itself
    // no longer calls the choice.
    const auto text = [&](const Texts& texts, const QString& code) { return choice(texts, code); };
    // The name joins the choice and the code, such as "column PREPARING", because one table holds
    // many choices that share codes. The values are streamed as Russian result, Russian expected,
    // Kazakh result, Kazakh expected, which has to match the order of the columns.
    for (const CodeRow& row : rows)
        QTest::addRow("%s %s", name, qPrintable(row.code))
            << text(ru, row.code) << row.ru << text(kk, row.code) << row.kk;
    // The code itself is not in the name, so look it up in the last argument. For "column unknown"
    // the code ON_ROUTE is passed and "Назначены и в пути" is expected.
    QTest::addRow("%s unknown", name) << text(ru, other.code) << other.ru << text(kk, other.code) << other.kk;
    // An empty code has to give the same text as the unknown one, so the expected pair is used
    // twice. A choice that prints the code inside its fallback cannot meet this with a non-empty
    // other code; colorName therefore passes an empty one and lists its unlisted colour as an
    // ordinary row.
    QTest::addRow("%s empty", name) << text(ru, QString()) << other.ru << text(kk, QString()) << other.kk;
}

// A choice that may give no text, read as "—" when it gives none.
QString orNone(const std::optional<QString>& text) {
    // The dash keeps "no text" apart from an empty text: nullopt becomes "—", while an optional
    // that holds an empty string stays empty and would fail against a "—" row.
    return text.value_or(u"—"_qs);
}
} // namespace

// Qt Test finds the tests through the private slots: it runs a slot named with the _data ending
// first to fill the table, then the slot of the same name without the ending once per row.
// Renaming one of a pair without the other cuts the test off from its rows.
class DeliveryBoardTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Puts the rows of several choices into one table. PENDING occurs in three of the choices
    // here, and only the name passed first tells "cardStatus PENDING" from "deliveryStatus
    // PENDING" in a failure.
    void choices_data() {
        // The columns have to exist before the first row is added, because Qt Test checks each
        // streamed value against the column at its position.
        addPairColumns();
        const DeliveryTexts& r = ruD();
        const DeliveryTexts& k = kkD();
        // ON_ROUTE is given as the other code, so its text is also the fallback: an empty code is
        // expected to read "Назначены и в пути" too.
        choiceRows("column", r, k, [](const DeliveryTexts& t, const QString& c) { return t.column(c); },
                   {{u"PREPARING"_qs, u"Готовятся"_qs, u"Дайындалуда"_qs},
                    {u"WAITING_COURIER"_qs, u"Ждут курьера"_qs, u"Курьерді күтуде"_qs}},
                   {u"ON_ROUTE"_qs, u"Назначены и в пути"_qs, u"Тағайындалды және жолда"_qs});
        // Same codes as the column choice but shorter captions and another fallback. Here
        // PREPARING is the other code, so an empty code reads "Кухня", while column gives it the
        // caption of ON_ROUTE.
        choiceRows("phoneTab", r, k, [](const DeliveryTexts& t, const QString& c) { return t.phoneTab(c); },
                   {{u"WAITING_COURIER"_qs, u"Ждут"_qs, u"Күтуде"_qs},
                    {u"ON_ROUTE"_qs, u"Везут"_qs, u"Жолда"_qs},
                    {u"PROBLEMS"_qs, u"Сбои"_qs, u"Ақаулар"_qs}},
                   {u"PREPARING"_qs, u"Кухня"_qs, u"Асхана"_qs});
        // The false argument is the ready flag. DELIVERED is expected to give an empty text in
        // both languages, not a general word, so whoever shows this status has to cope with an
        // empty string.
        choiceRows("cardStatus", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.cardStatus(c, false); },
                   {{u"PENDING"_qs, u"Ждёт курьера"_qs, u"Курьерді күтуде"_qs},
                    {u"ASSIGNED"_qs, u"Назначен"_qs, u"Тағайындалды"_qs},
                    {u"PICKED_UP"_qs, u"Забрал"_qs, u"Алды"_qs},
                    {u"ON_THE_WAY"_qs, u"В пути"_qs, u"Жолда"_qs},
                    {u"HANDOVER"_qs, u"Нужна передача"_qs, u"Беру керек"_qs}},
                   {u"DELIVERED"_qs, QString(), QString()});
        // Ready changes only the assigned status.
        choiceRows("cardStatus ready", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.cardStatus(c, true); },
                   {{u"ASSIGNED"_qs, u"Готов, назначен"_qs, u"Дайын, тағайындалды"_qs},
                    {u"PENDING"_qs, u"Ждёт курьера"_qs, u"Курьерді күтуде"_qs}},
                   {u"assigned"_qs, QString(), QString()});
        // The codes shared with cardStatus read the same here when the order is not ready. The
        // difference is in the rest: DELIVERED is empty there and "Вручён" here, and an unknown
        // code gets "Изменение" instead of nothing.
        choiceRows("deliveryStatus", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.deliveryStatus(c); },
                   {{u"PENDING"_qs, u"Ждёт курьера"_qs, u"Курьерді күтуде"_qs},
                    {u"ASSIGNED"_qs, u"Назначен"_qs, u"Тағайындалды"_qs},
                    {u"PICKED_UP"_qs, u"Забрал"_qs, u"Алды"_qs},
                    {u"ON_THE_WAY"_qs, u"В пути"_qs, u"Жолда"_qs},
                    {u"DELIVERED"_qs, u"Вручён"_qs, u"Жеткізілді"_qs},
                    {u"HANDOVER"_qs, u"Нужна передача"_qs, u"Беру керек"_qs},
                    {u"NOT_DELIVERED"_qs, u"Не вручён"_qs, u"Берілмеді"_qs},
                    {u"CANCELLED"_qs, u"Отменён"_qs, u"Жойылды"_qs}},
                   {u"RETURNED"_qs, u"Изменение"_qs, u"Өзгеріс"_qs});
        // An unknown or empty status reads as off shift, so a status added later would show "Не на
        // смене" until it gets its own text.
        choiceRows("courierStatus", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.courierStatus(c); },
                   {{u"AVAILABLE"_qs, u"Свободен"_qs, u"Бос"_qs},
                    {u"BUSY"_qs, u"Везёт заказы"_qs, u"Тапсырыс жеткізуде"_qs},
                    {u"UNAVAILABLE"_qs, u"Недоступен"_qs, u"Тапсырыс қабылдамайды"_qs}},
                   {u"OFF_SHIFT"_qs, u"Не на смене"_qs, u"Ауысымда емес"_qs});
        // The number 3 is passed for every code, but only BUSY prints it. The code "busy" in lower
        // case lands in the fallback, which fixes that codes are compared with their case. The
        // Kazakh text for UNAVAILABLE is shorter than in courierStatus.
        choiceRows("courierChip", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.courierChip(c, 3); },
                   {{u"AVAILABLE"_qs, u"Свободен"_qs, u"Бос"_qs},
                    {u"BUSY"_qs, u"Везёт 3"_qs, u"Жеткізуде: 3"_qs},
                    {u"UNAVAILABLE"_qs, u"Недоступен"_qs, u"Қабылдамайды"_qs}},
                   {u"busy"_qs, u"Не на смене"_qs, u"Ауысымда емес"_qs});
        // KASPI_QR is a known way and KASPI is not: the code has to match whole, and a common
        // beginning is not enough. The result is optional, so orNone turns a missing text into "—"
        // for the table.
        choiceRows("payAtDoor", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return orNone(t.payAtDoor(c)); },
                   {{u"CASH"_qs, u"наличные курьеру"_qs, u"курьерге қолма-қол"_qs},
                    {u"CARD"_qs, u"карта курьеру"_qs, u"курьерге картамен"_qs},
                    {u"KASPI_QR"_qs, u"Kaspi QR курьеру"_qs, u"курьерге Kaspi QR"_qs},
                    {u"ONLINE"_qs, u"онлайн"_qs, u"онлайн төлем"_qs}},
                   {u"KASPI"_qs, u"—"_qs, u"—"_qs});
        // Unlike the choices with a fallback word, an unknown kind gives no text at all. The
        // lower-case no_answer shows that the case counts here as well.
        choiceRows("notDeliveredKind", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return orNone(t.notDeliveredKind(c)); },
                   {{u"NO_ANSWER"_qs, u"Не открывает и не отвечает"_qs, u"Есікті ашпайды, жауап бермейді"_qs},
                    {u"REFUSED"_qs, u"Гость отказался"_qs, u"Қонақ бас тартты"_qs},
                    {u"OTHER"_qs, u"Другая причина"_qs, u"Басқа себеп"_qs}},
                   {u"no_answer"_qs, u"—"_qs, u"—"_qs});
        // The note is empty here, so the rows also check that no " · " is left hanging at the end.
        // An empty code still gives a full phrase, "решение: принято".
        choiceRows("returnDecision", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.returnDecision(c, QString()); },
                   {{u"REDELIVERED"_qs, u"решение: повторная доставка"_qs, u"шешім: қайта жеткізу"_qs},
                    {u"WRITE_OFF"_qs, u"решение: списан"_qs, u"шешім: есептен шығарылды"_qs},
                    {u"STAFF_SALE"_qs, u"решение: продан сотруднику"_qs, u"шешім: қызметкерге сатылды"_qs}},
                   {u"ACCEPTED"_qs, u"решение: принято"_qs, u"шешім: қабылданды"_qs});
    }
    // Holds no expectation of its own: a row already carries the results and the expected texts of
    // both languages. A new code therefore needs only a new row in choices_data.
    void choices() { checkPair(); }

    // Has its own columns because each row holds a number and the Russian words that agree with
    // it, and the full texts are put together in counts(). The two adjectives have two forms, the
    // noun for seconds has three.
    void counts_data() {
        // The type given here has to be the one fetched later. Qt Test stops the test when QFETCH
        // asks for another type than the column has.
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("free");
        QTest::addColumn<QString>("unavailable");
        QTest::addColumn<QString>("seconds");
        // One takes the singular of all three words.
        QTest::newRow("1") << 1 << u"свободен"_qs << u"недоступен"_qs << u"секунду"_qs;
        // Two separates the noun from the adjectives: "свободны" is the same as for 5, but
        // "секунды" differs from "секунд".
        QTest::newRow("2") << 2 << u"свободны"_qs << u"недоступны"_qs << u"секунды"_qs;
        QTest::newRow("5") << 5 << u"свободны"_qs << u"недоступны"_qs << u"секунд"_qs;
        // Eleven ends in 1 but belongs to the teens, so it takes the plural "свободны" and
        // "секунд". A rule that looked only at the last digit would give "свободен" and "секунду".
        QTest::newRow("11") << 11 << u"свободны"_qs << u"недоступны"_qs << u"секунд"_qs;
        // Fifteen is a teen that also ends in 5, so both parts of the rule agree on "секунд".
        QTest::newRow("15") << 15 << u"свободны"_qs << u"недоступны"_qs << u"секунд"_qs;
        // Past the teens the last digit decides again: 21 % 10 is 1 and 21 % 100 is not 11, so the
        // words are those for 1.
        QTest::newRow("21") << 21 << u"свободен"_qs << u"недоступен"_qs << u"секунду"_qs;
        // In the same way 22 takes the forms of 2, whereas 12 would take those of 5.
        QTest::newRow("22") << 22 << u"свободны"_qs << u"недоступны"_qs << u"секунды"_qs;
    }
    // The Russian word follows the count; the Kazakh one never changes.
    void counts() {
        // QFETCH finds the column by the variable's name, so the local has to be called exactly
        // like the column.
        QFETCH(int, n);
        QFETCH(QString, free);
        QFETCH(QString, unavailable);
        QFETCH(QString, seconds);
        // QString::number writes plain digits without group separators. The expected texts below
        // therefore also fix that the counts appear ungrouped.
        const QString c = QString::number(n);
        // The row's words are used only for free and unavailable; "везут" and "не на смене" stay
        // the same for any count. With 1 the text is "1 свободен · 1 везут · 1 недоступен · 1 не
        // на смене". If this comparison fails, the function ends and the checks below do not run
        // for that row.
        QCOMPARE(ruD().courierCounts(n, n, n, n), c + u' ' + free + u" · "_qs + c + u" везут · "_qs + c +
                                                      u' ' + unavailable + u" · "_qs + c +
                                                      u" не на смене"_qs);
        // No word from the row is used here, so 1 and 21 differ only in their digits: "21 бос · 21
        // жеткізуде · 21 қабылдамайды · 21 ауысымда емес".
        QCOMPARE(kkD().courierCounts(n, n, n, n), c + u" бос · "_qs + c + u" жеткізуде · "_qs + c +
                                                      u" қабылдамайды · "_qs + c + u" ауысымда емес"_qs);
        // Only the noun follows the number; "каждые" stays as it is. For 22 the text is
        // "обновляется каждые 22 секунды".
        QCOMPARE(ruD().refreshesEvery(n), u"обновляется каждые "_qs + c + u' ' + seconds);
        // In Kazakh the number opens the sentence instead of standing before the last word.
        QCOMPARE(kkD().refreshesEvery(n), c + u" секунд сайын жаңарады"_qs);
    }

    // The input is one line of the form "CODE: details". A known code at the very start is
    // replaced by its text, and the details follow after " · "; anything else has to come back
    // unchanged. Both languages get the same input, so the details stay in the language they were
    // typed in.
    void returnReason_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        // Details made only of blanks count as no details: the result is the bare text of the
        // code, without the " · " separator.
        QTest::newRow("only blanks after the colon")
            << u"NO_ANSWER:   "_qs << u"Не открывает и не отвечает"_qs
            << u"Есікті ашпайды, жауап бермейді"_qs;
        // A line break inside the details has to survive. A pattern whose dot stops at the end of
        // a line would lose "спущено" or not match at all.
        QTest::newRow("details over lines")
            << u"OTHER: колесо\nспущено"_qs << u"Другая причина · колесо\nспущено"_qs
            << u"Басқа себеп · колесо\nспущено"_qs;
        // The blank after the colon is optional, so "REFUSED:дорого" reads the same as it would
        // with one.
        QTest::newRow("no blank after the colon")
            << u"REFUSED:дорого"_qs << u"Гость отказался · дорого"_qs << u"Қонақ бас тартты · дорого"_qs;
        // Blanks at the end are cut, line breaks included: "передумал\n" becomes "передумал". The
        // row above shows that a break in the middle is kept.
        QTest::newRow("final line break") << u"REFUSED: передумал\n"_qs << u"Гость отказался · передумал"_qs
                                          << u"Қонақ бас тартты · передумал"_qs;
        // Codes are recognised only in upper case. This text is returned whole, with its code, and
        // not turned into a general reason.
        QTest::newRow("lower-case code")
            << u"refused: дорого"_qs << u"refused: дорого"_qs << u"refused: дорого"_qs;
        // The unknown code has the same shape as a known one, but it is kept with its details, so
        // nothing of what was written is dropped.
        QTest::newRow("unknown code") << u"LATE: пробки"_qs << u"LATE: пробки"_qs << u"LATE: пробки"_qs;
        // Without a colon there is no code to look for, and free text passes through as it is.
        QTest::newRow("no colon") << u"Гость не вышел"_qs << u"Гость не вышел"_qs << u"Гость не вышел"_qs;
        // REFUSED is a known code, but it does not stand at the start. The search has to be tied
        // to the beginning of the text, or the words before the code would be lost or the code
        // replaced in mid-sentence.
        QTest::newRow("text before the code")
            << u"Итог REFUSED: нет"_qs << u"Итог REFUSED: нет"_qs << u"Итог REFUSED: нет"_qs;
    }
    // The same text goes to both languages one after the other. A failure in the Russian
    // comparison ends the row before the Kazakh one is tried.
    void returnReason() {
        QFETCH(QString, text);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        QCOMPARE(ruD().returnReason(text), ru);
        QCOMPARE(kkD().returnReason(text), kk);
    }

    // Rows written by hand for texts that take more than a code. The two halves of a row are
    // independent: several rows give the Kazakh half other arguments, or even another method, to
    // cover a second case under one name.
    void textsWithLogic_data() {
        addPairColumns();
        const DeliveryTexts& r = ruD();
        const DeliveryTexts& k = kkD();
        // The reason goes in after a colon and before the full stop, and the sentence about who
        // holds the order follows it.
        QTest::newRow("cannot finish with a reason")
            << r.cannotFinish(u"Арман"_qs, u"сломалась машина"_qs)
            << u"Арман не может довезти заказ: сломалась машина. Заказ у него в руках"_qs
            << k.cannotFinish(u"Арман"_qs, u"көлік бұзылды"_qs)
            << u"Арман тапсырысты жеткізе алмайды: көлік бұзылды. Тапсырыс оның қолында"_qs;
        // Without a reason the colon has to go with it. The full stop and the second sentence
        // stay.
        QTest::newRow("cannot finish without a reason")
            << r.cannotFinish(u"Арман"_qs, QString())
            << u"Арман не может довезти заказ. Заказ у него в руках"_qs
            << k.cannotFinish(u"Арман"_qs, QString())
            << u"Арман тапсырысты жеткізе алмайды. Тапсырыс оның қолында"_qs;
        // Two parts are optional here: the fee after a colon and the closing sentence. False means
        // that the user may not settle the matter, so the text adds who decides after the repeat
        // window.
        QTest::newRow("redelivery with a fee, no settle right")
            << r.redeliveryNote(u"800 ₸"_qs, false)
            << u"Курьер везёт ещё раз. Гость платит доставку по зоне снова: 800 ₸. После окна повтора решает администратор города"_qs
            << k.redeliveryNote(u"800 ₸"_qs, false)
            << u"Курьер тағы бір рет апарады. Қонақ аймақ бойынша жеткізу ақысын қайта төлейді: 800 ₸. Қайталау уақыты өткен соң қала әкімшісі шешеді"_qs;
        // With no fee the colon goes, and with the settle right the sentence about the
        // administrator goes. What is left ends without a full stop.
        QTest::newRow("redelivery without a fee, with the settle right")
            << r.redeliveryNote(std::nullopt, true)
            << u"Курьер везёт ещё раз. Гость платит доставку по зоне снова"_qs
            << k.redeliveryNote(std::nullopt, true)
            << u"Курьер тағы бір рет апарады. Қонақ аймақ бойынша жеткізу ақысын қайта төлейді"_qs;
        // 75 minutes are 60 + 15, so they read as 1 hour 15 minutes. Each number is tied to its
        // unit by a no-break space (U+00A0), so a line break cannot part them; a plain space would
        // fail this row.
        QTest::newRow("late 75 minutes") << r.lateMinutes(75) << u"+1\u00A0ч 15\u00A0мин"_qs
                                         << k.lateMinutes(75) << u"+1\u00A0сағ 15\u00A0мин"_qs;
        // Two sides of the hour in one row: 40 stays in minutes, and 60 turns into exactly one
        // hour with no "0 мин" after it.
        QTest::newRow("zone target") << r.zoneTarget(40) << u"цель зоны 40\u00A0мин"_qs << k.zoneTarget(60)
                                     << u"аймақ мақсаты 1\u00A0сағ"_qs;
        // In Kazakh the time takes a case ending that follows how its last number is spoken: 30 is
        // "отыз", hence "да". It is joined by a no-break hyphen (U+2011), so the ending stays on
        // the same line as the time.
        QTest::newRow("back at a time") << r.backAt(u"12:30"_qs) << u"вернётся в 12:30"_qs
                                        << k.backAt(u"12:30"_qs) << u"12:30\u2011да оралады"_qs;
        // A text that is not a time gives no number to choose the ending by, so the Kazakh phrase
        // leaves out both the hyphen and the ending. The Russian one puts the text in as it is.
        QTest::newRow("back at an unreadable time") << r.backAt(u"скоро"_qs) << u"вернётся в скоро"_qs
                                                    << k.backAt(u"скоро"_qs) << u"скоро оралады"_qs;
        // The part after " · " reads the same as backAt gives for this time, Kazakh ending
        // included.
        QTest::newRow("in hand, back at")
            << r.inHandBackAt(2, u"12:30"_qs) << u"в руках 2 · вернётся в 12:30"_qs
            << k.inHandBackAt(2, u"12:30"_qs) << u"қолда 2 · 12:30\u2011да оралады"_qs;
        // The ending after a bare number is chosen by its sound as well: 3 is "үш", which takes
        // "ке". The hyphen is again U+2011.
        QTest::newRow("batch up to") << r.batchUpTo(3) << u"пакет до 3"_qs << k.batchUpTo(3)
                                     << u"топтамада 3\u2011ке дейін"_qs;
        // The first time is the new one, the second the one it replaces. The Kazakh half needs
        // both endings at once: "да" after 30 ("отыз") and "де" after 50 ("елу"), so a single
        // fixed ending would fail.
        QTest::newRow("delivers instead") << r.deliversInstead(u"Ерлан"_qs, u"12:30"_qs, u"12:50"_qs)
                                          << u"Ерлан доставит в 12:30 вместо 12:50"_qs
                                          << k.deliversInstead(u"Ерлан"_qs, u"12:30"_qs, u"12:50"_qs)
                                          << u"Ерлан 12:30\u2011да жеткізеді, 12:50\u2011де емес"_qs;
        // A missing slack is said in words. The colon stays, because the text after it is replaced
        // and not dropped.
        QTest::newRow("lead first without a slack")
            << r.leadFirst(12, std::nullopt) << u"первым № 12: запас до срока неизвестен"_qs
            << k.leadFirst(12, std::nullopt) << u"алдымен № 12: мерзімге дейінгі қор белгісіз"_qs;
        // The slack arrives as a string with a point and is read as a number: "7.5" is shown as
        // "7,5" minutes, and "90" goes past the hour and becomes 1 hour 30 minutes.
        QTest::newRow("lead first with a slack")
            << r.leadFirst(12, u"7.5"_qs) << u"первым № 12: запас до срока 7,5\u00A0мин"_qs
            << k.leadFirst(12, u"90"_qs) << u"алдымен № 12: мерзімге дейінгі қор 1\u00A0сағ 30\u00A0мин"_qs;
        // The Russian half covers the yes, "в пару", and the Kazakh half the no, "жоқ". The reason
        // follows after a comma in either case.
        QTest::newRow("pair with") << r.pairWith(7, true, u"по пути"_qs) << u"№ 7: в пару, по пути"_qs
                                   << k.pairWith(7, false, u"алыс"_qs) << u"№ 7: жоқ, алыс"_qs;
        // The name is put in uninflected: "от Ерлан". The Kazakh sentence is arranged so that the
        // name stands as the subject after the colon and needs no case ending.
        QTest::newRow("transferred from") << r.transferredFrom(u"Ерлан"_qs, u"12:30"_qs)
                                          << u"Передан от Ерлан в 12:30: курьер задерживался"_qs
                                          << k.transferredFrom(u"Ерлан"_qs, u"12:30"_qs)
                                          << u"Басқа курьерге берілді, 12:30: Ерлан кешікті"_qs;
        // Two methods share this row, waits in Russian and splitOut in Kazakh. Both write "№12"
        // closed up, unlike "№ 12" in the lead-first rows.
        QTest::newRow("no space after the number sign")
            << r.waits(12) << u"№12 ждёт"_qs << k.splitOut(12) << u"№12 топтамадан шығарылды"_qs;
        // Here the number sign is followed by a space. In Kazakh the number moves into the middle
        // of the title, so the text cannot be built by adding the number at the end.
        QTest::newRow("cancel ready title") << r.cancelReadyTitle(5) << u"Отменить готовый № 5"_qs
                                            << k.cancelReadyTitle(5) << u"Дайын № 5 тапсырыстан бас тарту"_qs;
        // The arguments are the order, the giver and the receiver. The Kazakh question names them
        // after "Кімнен" and "кімге", which spares the names their case endings.
        QTest::newRow("handover question")
            << r.handoverQuestion(5, u"Ерлан"_qs, u"Арман"_qs) << u"Передать заказ № 5 от Ерлан к Арман?"_qs
            << k.handoverQuestion(5, u"Ерлан"_qs, u"Арман"_qs)
            << u"№ 5 тапсырысты бересіз бе? Кімнен: Ерлан, кімге: Арман"_qs;
        // The note follows the decision after " · ". Each half takes another known code; the rows
        // of returnDecision above check the same codes without a note.
        QTest::newRow("decision with a note")
            << r.returnDecision(u"WRITE_OFF"_qs, u"испорчен"_qs) << u"решение: списан · испорчен"_qs
            << k.returnDecision(u"STAFF_SALE"_qs, u"Арман"_qs) << u"шешім: қызметкерге сатылды · Арман"_qs;
        // payOnReceipt takes the optional result of payAtDoor directly, so the two methods have to
        // agree on what a missing way means.
        QTest::newRow("pay on receipt with a way")
            << r.payOnReceipt(r.payAtDoor(u"CASH"_qs)) << u"Оплата при получении · наличные курьеру"_qs
            << k.payOnReceipt(k.payAtDoor(u"CARD"_qs)) << u"Алған кезде төлеу · курьерге картамен"_qs;
        // payAtDoor gives nothing for BONUS, and payOnReceipt then leaves out the " · " as well as
        // the way. The Kazakh half passes nullopt itself and expects the same shape.
        QTest::newRow("pay on receipt without a way")
            << r.payOnReceipt(r.payAtDoor(u"BONUS"_qs)) << u"Оплата при получении"_qs
            << k.payOnReceipt(std::nullopt) << u"Алған кезде төлеу"_qs;
        // The source comes as a code and is named in the language of the text, in lower case
        // because it follows a colon.
        QTest::newRow("order source of its language, lower case")
            << r.orderFrom(u"APP"_qs) << u"Заказ: приложение"_qs << k.orderFrom(u"APP"_qs)
            << u"Тапсырыс: қосымша"_qs;
        // Both halves call the Kazakh texts: the columns meant for Russian hold courierIs and the
        // others hold distance. The direction and the number are put in as the caller gives them;
        // only the unit is added.
        QTest::newRow("courier line and distance read the same")
            << k.courierIs(u"Арман"_qs) << u"курьер Арман"_qs << k.distance(u"на север"_qs, u"2,4"_qs)
            << u"на север 2,4 км"_qs;
    }
    // Runs once per row of textsWithLogic_data, with the results already computed there.
    void textsWithLogic() { checkPair(); }
};

// Covers the texts about the couriers themselves: their vehicle, settlements, statistics and the
// count of deliveries. It follows the same pairing of slots as the class above.
class DeliveryCourierTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The code comparisons are strict about case in this table too: "car" and "TODAY" are used as
    // unknown codes, although each matches a listed code but for its case.
    void choices_data() {
        addPairColumns();
        const DeliveryTexts& r = ruD();
        const DeliveryTexts& k = kkD();
        // An unknown vehicle reads as on foot, the same text as FOOT. "car" in lower case
        // therefore gives "Пешком" and not "Автомобиль".
        choiceRows("vehicle", r, k, [](const DeliveryTexts& t, const QString& c) { return t.vehicle(c); },
                   {{u"CAR"_qs, u"Автомобиль"_qs, u"Автокөлік"_qs},
                    {u"MOTORBIKE"_qs, u"Мотоцикл"_qs, u"Мотоцикл"_qs},
                    {u"SCOOTER"_qs, u"Скутер"_qs, u"Скутер"_qs},
                    {u"BICYCLE"_qs, u"Велосипед"_qs, u"Велосипед"_qs},
                    {u"FOOT"_qs, u"Пешком"_qs, u"Жаяу"_qs}},
                   {u"car"_qs, u"Пешком"_qs, u"Жаяу"_qs});
        // The names start in lower case because they are used inside a longer phrase; the "reject
        // settlement" row puts one of them after the verb.
        choiceRows("settlementMethod", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.settlementMethod(c); },
                   {{u"CASH_TO_TILL"_qs, u"наличные на кассу"_qs, u"кассаға қолма-қол ақша"_qs},
                    {u"KASPI_GOLD_TRANSFER"_qs, u"перевод Kaspi Gold"_qs, u"Kaspi Gold аударымы"_qs}},
                   {u"CARD"_qs, u"другой способ"_qs, u"басқа тәсіл"_qs});
        // The codes are in lower case here, unlike most choices in this file, so it is "TODAY"
        // that counts as unknown. Month and the fallback share one text, which means that an
        // unreadable period is shown as 30 days.
        choiceRows("period", r, k, [](const DeliveryTexts& t, const QString& c) { return t.period(c); },
                   {{u"today"_qs, u"Сегодня"_qs, u"Бүгін"_qs},
                    {u"week"_qs, u"7 дней"_qs, u"7 күн"_qs},
                    {u"month"_qs, u"30 дней"_qs, u"30 күн"_qs}},
                   {u"TODAY"_qs, u"30 дней"_qs, u"30 күн"_qs});
        // An unknown mode is not passed off as one of the three: the text says that no mode was
        // recorded.
        choiceRows("dispatchMode", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.dispatchMode(c); },
                   {{u"QUEUE"_qs, u"По очереди"_qs, u"Кезек бойынша"_qs},
                    {u"FASTEST"_qs, u"По скорости доставки"_qs, u"Жеткізу жылдамдығы бойынша"_qs},
                    {u"MANUAL"_qs, u"Диспетчер вручную"_qs, u"Диспетчер қолмен"_qs}},
                   {u"AUTO"_qs, u"Без записи режима"_qs, u"Режимі жазылмаған"_qs});
        // The screen takes the caption as a function of the code.
        choiceRows(
            "statsColumn", r, k,
            [](const DeliveryTexts& t, const QString& c) { return t.statsColumnFunction()(c); },
            {{u"DELIVERED"_qs, u"Доставлено"_qs, u"Жеткізілді"_qs},
             {u"REVENUE"_qs, u"На сумму"_qs, u"Сомасы"_qs},
             {u"EARNINGS"_qs, u"Заработок за доставки"_qs, u"Жеткізулер үшін табыс"_qs},
             {u"ZONE"_qs, u"Зона"_qs, u"Аймақ"_qs},
             {u"AVG_RIDE"_qs, u"Среднее в пути"_qs, u"Жолда орташа"_qs},
             {u"LATE"_qs, u"Позже цели"_qs, u"Мақсаттан кеш"_qs},
             {u"LATE_GUEST"_qs, u"Позже обещанного гостю"_qs, u"Қонаққа уәдеден кеш"_qs},
             {u"CASH_START"_qs, u"На начало"_qs, u"Басында"_qs},
             {u"CASH_ACCEPTED"_qs, u"Принято"_qs, u"Қабылданды"_qs},
             {u"CASH_HANDED"_qs, u"Сдано"_qs, u"Тапсырылды"_qs},
             {u"CASH_END"_qs, u"Долг на конец"_qs, u"Соңындағы қарыз"_qs},
             {u"NOT_DELIVERED"_qs, u"Не вручён"_qs, u"Берілмеді"_qs},
             {u"CANCELLED"_qs, u"Отменён после назначения"_qs, u"Тағайындалғаннан кейін бас тартылды"_qs},
             {u"SHIFTS"_qs, u"Смен"_qs, u"Ауысым"_qs},
             {u"HOURS"_qs, u"Часы"_qs, u"Сағат"_qs},
             {u"PER_HOUR"_qs, u"Доставок в час"_qs, u"Сағатына жеткізу"_qs},
             {u"TRIPS"_qs, u"Поездок"_qs, u"Сапар"_qs},
             {u"TRIP_ORDERS"_qs, u"Заказов в них"_qs, u"Ондағы тапсырыс"_qs}},
            {u"ORDERS"_qs, u"Заказов в них"_qs, u"Ондағы тапсырыс"_qs});
        // MAIN speaks of the orders by zone in its own line, and ZONES has no row here, though it
        // has one among the headings below. OTHER is the unknown code, so an empty section gets
        // the line about trips with several orders.
        choiceRows(
            "statsSection", r, k, [](const DeliveryTexts& t, const QString& c) { return t.statsSection(c); },
            {{u"MAIN"_qs, u"Основное: заказы, сумма и заработок курьеров, заказы по зонам"_qs,
              u"Негізгі: курьерлердің тапсырыстары, сомасы мен табысы, аймақтар бойынша тапсырыстар"_qs},
             {u"TIME"_qs, u"Время от «забрал» до «доставил» и опоздания"_qs,
              u"«Алдым» мен «жеткіздім» арасындағы уақыт және кешігулер"_qs},
             {u"CASH"_qs, u"Наличные: принято, сдано, долг на конец"_qs,
              u"Қолма-қол ақша: қабылданды, тапсырылды, соңындағы қарыз"_qs},
             {u"RETURNS"_qs, u"«Не вручён» с причинами и отмены после назначения"_qs,
              u"Себебімен «Берілмеді» және тағайындалғаннан кейінгі бас тартулар"_qs},
             {u"SHIFTS"_qs, u"Смены, часы и доставок в час"_qs,
              u"Ауысымдар, сағаттар және сағатына жеткізу"_qs}},
            {u"OTHER"_qs, u"Поездки с несколькими заказами"_qs, u"Бірнеше тапсырысы бар сапарлар"_qs});
        // The headings use the section codes and add ZONES. Their fallback is word for word that
        // of statsSection, so for OTHER the section line and the heading read the same.
        choiceRows(
            "statsHeading", r, k, [](const DeliveryTexts& t, const QString& c) { return t.statsHeading(c); },
            {{u"MAIN"_qs, u"Курьеры: заказы и заработок"_qs, u"Курьерлер: тапсырыстар мен табыс"_qs},
             {u"ZONES"_qs, u"Заказы курьеров по зонам"_qs, u"Курьерлердің аймақтар бойынша тапсырыстары"_qs},
             {u"TIME"_qs, u"Время и опоздания"_qs, u"Уақыт және кешігулер"_qs},
             {u"CASH"_qs, u"Наличные курьеров"_qs, u"Курьерлердің қолма-қол ақшасы"_qs},
             {u"RETURNS"_qs, u"«Не вручён» и отмены"_qs, u"«Берілмеді» және бас тартулар"_qs},
             {u"SHIFTS"_qs, u"Смены и часы"_qs, u"Ауысымдар мен сағаттар"_qs}},
            {u"OTHER"_qs, u"Поездки с несколькими заказами"_qs, u"Бірнеше тапсырысы бар сапарлар"_qs});
    }
    // The results come from the rows of this class's own choices_data; a slot of the same name in
    // another class has its own table.
    void choices() { checkPair(); }

    // A count of deliveries with all three Russian noun forms. The Kazakh noun needs no column, as
    // it does not depend on the number.
    void deliveries_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("noun");
        QTest::newRow("1") << 1 << u"доставка"_qs;
        QTest::newRow("2") << 2 << u"доставки"_qs;
        QTest::newRow("5") << 5 << u"доставок"_qs;
        // Eleven is the exception among the numbers ending in 1: "доставок", not "доставка".
        QTest::newRow("11") << 11 << u"доставок"_qs;
        // With 21 the form of 1 returns.
        QTest::newRow("21") << 21 << u"доставка"_qs;
        // The teens count within the last two digits: 112 % 100 is 12, so the noun is "доставок".
        // A check for the numbers 11 to 14 alone would see the last digit 2 and give "доставки".
        QTest::newRow("112") << 112 << u"доставок"_qs;
    }
    void deliveries() {
        QFETCH(int, n);
        QFETCH(QString, noun);
        // Number and noun are parted by a plain space here, not by the no-break one that the
        // minutes use.
        QCOMPARE(ruD().deliveries(n), QString::number(n) + u' ' + noun);
        // One noun for every row: "1 жеткізу" and "112 жеткізу".
        QCOMPARE(kkD().deliveries(n), QString::number(n) + u" жеткізу"_qs);
    }

    // The rest of the courier texts, where values are put into a phrase. Most arguments arrive
    // already formatted, so the rows check where they land and what is put around them.
    void texts_data() {
        addPairColumns();
        const DeliveryTexts& r = ruD();
        const DeliveryTexts& k = kkD();
        // The list is joined into one string to fit the text columns, so the row fixes both its
        // content and its order. Codes are not translated and have to be equal in both languages.
        // They are the ones listed for the vehicle choice above.
        QTest::newRow("vehicle codes in every language")
            << r.vehicleCodes().join(u',') << u"CAR,MOTORBIKE,SCOOTER,BICYCLE,FOOT"_qs
            << k.vehicleCodes().join(u',') << u"CAR,MOTORBIKE,SCOOTER,BICYCLE,FOOT"_qs;
        // The name of the method comes from settlementMethod in the same language. Russian puts
        // the verb straight before it, Kazakh puts the action first and parts it with a colon, so
        // the name needs no ending.
        QTest::newRow("reject settlement")
            << r.rejectSettlement(r.settlementMethod(u"CASH_TO_TILL"_qs), u"5 000 ₸"_qs, u"Арман"_qs)
            << u"Отклонить наличные на кассу 5 000 ₸, Арман"_qs
            << k.rejectSettlement(k.settlementMethod(u"CASH_TO_TILL"_qs), u"5 000 ₸"_qs, u"Арман"_qs)
            << u"Қабылдамау: кассаға қолма-қол ақша 5 000 ₸, Арман"_qs;
        QTest::newRow("stats order keeps its number sign bound")
            << r.statsOrder(15) << u"Заказ\u00A0№\u00A015"_qs << k.statsOrder(15) << u"№\u00A015 тапсырыс"_qs;
        // Each language calls another method here: the Russian half says that the order waited,
        // the Kazakh half that the courier did. The duration is put in ready-made.
        QTest::newRow("waited") << r.orderWaited(u"12 мин"_qs) << u"заказ ждал 12 мин"_qs
                                << k.courierWaited(u"12 мин"_qs) << u"курьер 12 мин күтті"_qs;
        // The number is not reformatted: "3,5" and "3.5" come out as they went in. That differs
        // from leadFirst, which turns the point into a comma, so the caller has to choose the
        // separator.
        QTest::newRow("km per order, the caller's separator")
            << r.kmPerOrder(u"3,5"_qs) << u"3,5 км на заказ"_qs << k.kmPerOrder(u"3.5"_qs)
            << u"тапсырысқа 3.5 км"_qs;
        // The unit is the same in both languages and follows after a plain space.
        QTest::newRow("km reads the same")
            << r.km(u"2,4"_qs) << u"2,4 км"_qs << k.km(u"2,4"_qs) << u"2,4 км"_qs;
        // Both values are texts and are joined by " · " without any words, so there is nothing to
        // translate.
        QTest::newRow("figure reads the same") << r.figureOf(u"12"_qs, u"30 000 ₸"_qs) << u"12 · 30 000 ₸"_qs
                                               << k.figureOf(u"12"_qs, u"30 000 ₸"_qs) << u"12 · 30 000 ₸"_qs;
        // The file name stands in the quotes unchanged in both languages; only the words around it
        // change their order.
        QTest::newRow("file saved") << r.fileSaved(u"couriers.csv"_qs) << u"Файл «couriers.csv» сохранён"_qs
                                    << k.fileSaved(u"couriers.csv"_qs) << u"«couriers.csv» файлы сақталды"_qs;
        // The percent sign is part of the argument here, with its space. In the threshold and
        // found-share rows further down the text adds the sign itself.
        QTest::newRow("on time") << r.onTimeValue(u"92 %"_qs) << u"вовремя 92 %"_qs
                                 << k.onTimeValue(u"92 %"_qs) << u"уақытында 92 %"_qs;
    }
    void texts() { checkPair(); }
};

// Covers the order card and its history, together with payments, refunds and printing. It has the
// largest set of codes in this file, and several of them recur in different choices with different
// wording.
class DeliveryOrderTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The same code may read differently by choice: CANCELLED is "Отменён" as an order status,
    // "Отмена" as a kind of history record and "Отозван или истёк" as an approval.
    void choices_data() {
        addPairColumns();
        const DeliveryTexts& r = ruD();
        const DeliveryTexts& k = kkD();
        // RETURNED has its own text here, while deliveryStatus treats it as unknown; PICKED_UP
        // reads "У курьера" here and "Забрал" there. The two sets of statuses therefore cannot
        // stand in for each other. An unknown status says that it is being clarified and does not
        // show the code.
        choiceRows("orderStatus", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.orderStatus(c); },
                   {{u"DRAFT"_qs, u"Открыт"_qs, u"Ашық"_qs},
                    {u"NEW"_qs, u"Новый"_qs, u"Жаңа"_qs},
                    {u"ACCEPTED"_qs, u"Принят"_qs, u"Қабылданды"_qs},
                    {u"SCHEDULED"_qs, u"Предзаказ"_qs, u"Алдын ала тапсырыс"_qs},
                    {u"SENT_TO_PRODUCTION"_qs, u"На кухне"_qs, u"Асханада"_qs},
                    {u"COOKING"_qs, u"Готовится"_qs, u"Дайындалуда"_qs},
                    {u"ASSEMBLING"_qs, u"Собирается"_qs, u"Жиналуда"_qs},
                    {u"READY_FOR_PICKUP"_qs, u"Готов к выдаче"_qs, u"Беруге дайын"_qs},
                    {u"PICKED_UP"_qs, u"У курьера"_qs, u"Курьерде"_qs},
                    {u"ON_THE_WAY"_qs, u"В пути"_qs, u"Жолда"_qs},
                    {u"DELIVERED"_qs, u"Доставлен"_qs, u"Жеткізілді"_qs},
                    {u"RETURNED"_qs, u"Возвращён"_qs, u"Қайтарылды"_qs},
                    {u"COMPLETED"_qs, u"Выдан"_qs, u"Берілді"_qs},
                    {u"CANCELLED"_qs, u"Отменён"_qs, u"Жойылды"_qs}},
                   {u"ARCHIVED"_qs, u"Статус уточняется"_qs, u"Мәртебесі нақтылануда"_qs});
        // The fallback is the plain word for an order, so an unknown type still reads as a
        // sensible caption.
        choiceRows("orderType", r, k, [](const DeliveryTexts& t, const QString& c) { return t.orderType(c); },
                   {{u"PICKUP"_qs, u"Самовывоз"_qs, u"Өзі алып кету"_qs},
                    {u"DELIVERY"_qs, u"Доставка"_qs, u"Жеткізу"_qs},
                    {u"DINE_IN"_qs, u"В зале"_qs, u"Зал"_qs}},
                   {u"TAKEAWAY"_qs, u"Заказ"_qs, u"Тапсырыс"_qs});
        // For an unknown source the text keeps only "Создан" and leaves out the place.
        choiceRows("createdVia", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.createdVia(c); },
                   {{u"POS"_qs, u"Создан на кассе"_qs, u"Кассада жасалды"_qs},
                    {u"OPERATOR"_qs, u"Создан оператором"_qs, u"Оператор жасады"_qs},
                    {u"WEB"_qs, u"Создан на сайте"_qs, u"Сайтта жасалды"_qs},
                    {u"APP"_qs, u"Создан в приложении"_qs, u"Қосымшада жасалды"_qs},
                    {u"AGGREGATOR"_qs, u"Пришёл от агрегатора"_qs, u"Агрегатордан келді"_qs},
                    {u"KIOSK"_qs, u"Создан в киоске"_qs, u"Киоскіде жасалды"_qs}},
                   {u"IMPORT"_qs, u"Создан"_qs, u"Жасалды"_qs});
        // KASPI is known here, whereas payAtDoor knows KASPI_QR and gives nothing for KASPI.
        // Passing a code from one choice to the other loses its text.
        choiceRows("paymentMethod", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.paymentMethod(c); },
                   {{u"CASH"_qs, u"Наличные"_qs, u"Қолма-қол"_qs},
                    {u"CARD"_qs, u"Карта"_qs, u"Карта"_qs},
                    {u"KASPI"_qs, u"Kaspi"_qs, u"Kaspi"_qs},
                    {u"ONLINE"_qs, u"Онлайн"_qs, u"Онлайн"_qs}},
                   {u"BONUS"_qs, u"Другой способ"_qs, u"Басқа тәсіл"_qs});
        // Only the Kaspi transfer has a text of its own. Even CASH gets "тем же способом". Lower
        // case, as the phrase continues a sentence in refundLine.
        choiceRows("refundChannel", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.refundChannel(c); },
                   {{u"KASPI_TRANSFER"_qs, u"переводом Kaspi"_qs, u"Kaspi аударымымен"_qs}},
                   {u"CASH"_qs, u"тем же способом"_qs, u"сол тәсілмен"_qs});
        // The fallbacks differ in sense: Russian says just "Операция", Kazakh says another
        // operation. RECEIPT_REPRINTED belongs to this choice, while historyRisk uses the code
        // RECEIPT_REPRINT for the same wording.
        choiceRows("historyKind", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.historyKind(c); },
                   {{u"ORDER_CREATED"_qs, u"Создан заказ"_qs, u"Тапсырыс құрылды"_qs},
                    {u"STATUS_CHANGED"_qs, u"Статус"_qs, u"Мәртебе"_qs},
                    {u"CANCELLED"_qs, u"Отмена"_qs, u"Бас тарту"_qs},
                    {u"ITEM_ADDED"_qs, u"Добавлена позиция"_qs, u"Позиция қосылды"_qs},
                    {u"ITEM_REMOVED"_qs, u"Удалена позиция"_qs, u"Позиция жойылды"_qs},
                    {u"QUANTITY_CHANGED"_qs, u"Количество"_qs, u"Саны"_qs},
                    {u"PRICE_CHANGED"_qs, u"Цена"_qs, u"Бағасы"_qs},
                    {u"DISCOUNT_CHANGED"_qs, u"Скидка"_qs, u"Жеңілдік"_qs},
                    {u"PAYMENT_TYPE_CHANGED"_qs, u"Сменили способ оплаты"_qs, u"Төлем тәсілі өзгертілді"_qs},
                    {u"KITCHEN_STARTED_EARLY"_qs, u"Начато раньше расчёта («Начать сейчас»)"_qs,
                     u"Есептелгеннен ерте басталды («Қазір бастау»)"_qs},
                    {u"ORDER_RENUMBERED"_qs, u"Номер изменён (номер своего рабочего дня)"_qs,
                     u"Нөмір өзгерді (өз жұмыс күнінің нөмірі)"_qs},
                    {u"PAYMENT"_qs, u"Оплата"_qs, u"Төлем"_qs},
                    {u"PARTIAL_PAYMENT"_qs, u"Частичная оплата"_qs, u"Ішінара төлем"_qs},
                    {u"PAYMENT_FAILED"_qs, u"Оплата не прошла"_qs, u"Төлем өтпеді"_qs},
                    {u"REFUND"_qs, u"Возврат"_qs, u"Қайтару"_qs},
                    {u"RECEIPT_PRINTED"_qs, u"Печать чека"_qs, u"Чекті басу"_qs},
                    {u"RECEIPT_REPRINTED"_qs, u"Перепечатка чека"_qs, u"Чекті қайта басу"_qs},
                    {u"RISK_EVENT"_qs, u"Опасная операция"_qs, u"Қауіпті операция"_qs}},
                   {u"NOTE_ADDED"_qs, u"Операция"_qs, u"Басқа операция"_qs});
        // Some codes also occur among the kinds of history above, but the risk text may say more:
        // ITEM_REMOVED is "Удалена позиция" there and "Удаление позиции после оплаты" here. An
        // unknown risk reads as a special operation, so it still stands out from an ordinary one.
        choiceRows(
            "historyRisk", r, k, [](const DeliveryTexts& t, const QString& c) { return t.historyRisk(c); },
            {{u"ITEM_REMOVED"_qs, u"Удаление позиции после оплаты"_qs, u"Төлемнен кейін позицияны жою"_qs},
             {u"EDIT_AFTER_PAYMENT"_qs, u"Изменение оплаченного заказа"_qs,
              u"Төленген тапсырысты өзгерту"_qs},
             {u"DISCOUNT"_qs, u"Скидка вручную"_qs, u"Қолмен берілген жеңілдік"_qs},
             {u"FOREIGN_PIN"_qs, u"Подтверждение чужим PIN"_qs, u"Басқа біреудің PIN-кодымен растау"_qs},
             {u"DRAWER_OPEN"_qs, u"Денежный ящик открыт без продажи"_qs, u"Ақша жәшігі сатусыз ашылды"_qs},
             {u"CANCEL"_qs, u"Отмена заказа"_qs, u"Тапсырыстан бас тарту"_qs},
             {u"REFUND"_qs, u"Возврат"_qs, u"Қайтару"_qs},
             {u"RECEIPT_REPRINT"_qs, u"Перепечатка чека"_qs, u"Чекті қайта басу"_qs},
             {u"CASH_IN"_qs, u"Внесение в кассу"_qs, u"Кассаға салу"_qs},
             {u"CASH_OUT"_qs, u"Изъятие из кассы"_qs, u"Кассадан алу"_qs},
             {u"CUSTODY_CORRECTION"_qs, u"Исправление денег на кассире"_qs, u"Кассирдегі ақшаны түзету"_qs},
             {u"PAYMENT_CORRECTION"_qs, u"Исправление оплаты заказа"_qs, u"Тапсырыс төлемін түзету"_qs}},
            {u"TIP"_qs, u"Особая операция"_qs, u"Ерекше операция"_qs});
        // These start with a capital because they can stand alone; historyPrinter lowers the first
        // letter when it puts one after a colon. The fallback is the same as that of orderStatus.
        choiceRows("printJobStatus", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.printJobStatus(c); },
                   {{u"PENDING"_qs, u"В очереди"_qs, u"Кезекте"_qs},
                    {u"CLAIMED"_qs, u"Печатается"_qs, u"Басылуда"_qs},
                    {u"SUCCEEDED"_qs, u"Напечатан"_qs, u"Басылды"_qs},
                    {u"FAILED"_qs, u"Ошибка"_qs, u"Қате"_qs},
                    {u"CANCELLED"_qs, u"Отменён"_qs, u"Жойылды"_qs}},
                   {u"LOST"_qs, u"Статус уточняется"_qs, u"Мәртебесі нақтылануда"_qs});
        // The Russian and Kazakh words of refundChannel, but with a capital, for use at the start
        // of a line. The lower-case code is taken as unknown and gets the general text.
        choiceRows("historyRefundChannel", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.historyRefundChannel(c); },
                   {{u"KASPI_TRANSFER"_qs, u"Переводом Kaspi"_qs, u"Kaspi аударымымен"_qs}},
                   {u"kaspi_transfer"_qs, u"Тем же способом"_qs, u"Сол тәсілмен"_qs});
        // Every code outside the four, the empty one included, reads as still waiting for an
        // answer. PENDING gets its text only in this way, as far as the rows can tell.
        choiceRows("approvalStatus", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.approvalStatus(c); },
                   {{u"APPROVED"_qs, u"Подтверждено"_qs, u"Расталды"_qs},
                    {u"USED"_qs, u"Применено на кассе"_qs, u"Кассада қолданылды"_qs},
                    {u"REJECTED"_qs, u"Отказано"_qs, u"Бас тартылды"_qs},
                    {u"CANCELLED"_qs, u"Отозван или истёк"_qs, u"Кері қайтарылды немесе мерзімі өтті"_qs}},
                   {u"PENDING"_qs, u"Ждёт ответа"_qs, u"Жауап күтуде"_qs});
        // The label depends on the kind of request: for SHIFT_CLOSE the field is named for what is
        // left, for a cancellation or a refund it is a comment, and otherwise a reason.
        choiceRows("requestReasonLabel", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.requestReasonLabel(c); },
                   {{u"SHIFT_CLOSE"_qs, u"Осталось"_qs, u"Қалғаны"_qs},
                    {u"ORDER_CANCEL"_qs, u"Комментарий"_qs, u"Түсініктеме"_qs},
                    {u"REFUND"_qs, u"Комментарий"_qs, u"Түсініктеме"_qs}},
                   {u"DISCOUNT"_qs, u"Причина"_qs, u"Себеп"_qs});
        // The amount is fixed so that only the ending varies. An unknown method leaves the bare
        // amount, with no space after it. In Kazakh the ending is attached to the brand name:
        // "Kaspi-ге".
        choiceRows("refundTo", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.refundTo(u"500 ₸"_qs, c); },
                   {{u"CASH"_qs, u"500 ₸ наличными"_qs, u"500 ₸ қолма-қол"_qs},
                    {u"CARD"_qs, u"500 ₸ на карту"_qs, u"500 ₸ картаға"_qs},
                    {u"KASPI"_qs, u"500 ₸ на Kaspi"_qs, u"500 ₸ Kaspi-ге"_qs},
                    {u"ONLINE"_qs, u"500 ₸ на карту гостя"_qs, u"500 ₸ қонақтың картасына"_qs}},
                   {u"BONUS"_qs, u"500 ₸"_qs, u"500 ₸"_qs});
        // ITEMS_DONE and the fallback share one text, so an unknown problem reads as if the marked
        // items were already refunded.
        choiceRows("refundProblem", r, k,
                   [](const DeliveryTexts& t, const QString& c) {
                       // The limit and the item's name are passed for every code, but only
                       // OVER_PAYMENT prints the amount and only ITEM_SHORT the name. The other
                       // rows thus also check that neither slips into their text.
                       return t.refundProblem(c, u"1 200 ₸"_qs, u"Лагман"_qs);
                   },
                   {{u"NOTHING_LEFT"_qs, u"Возвращать нечего: всё уже возвращено"_qs,
                     u"Қайтаратын ештеңе жоқ: бәрі қайтарылған"_qs},
                    {u"NO_AMOUNT"_qs, u"Укажите сумму возврата"_qs, u"Қайтару сомасын көрсетіңіз"_qs},
                    {u"WHOLE_TENGE"_qs, u"Возврат только целыми тенге, без тиынов"_qs,
                     u"Тек бүтін теңгемен қайтарылады, тиынсыз"_qs},
                    {u"OVER_PAYMENT"_qs, u"С этой оплаты можно вернуть не больше 1 200 ₸"_qs,
                     u"Бұл төлемнен ең көбі 1 200 ₸ қайтаруға болады"_qs},
                    {u"NO_ITEMS"_qs, u"Отметьте позиции"_qs, u"Позицияларды белгілеңіз"_qs},
                    {u"ITEM_SHORT"_qs, u"По позиции «Лагман» оплат не хватает"_qs,
                     u"«Лагман» позициясы бойынша төлем жетпейді"_qs},
                    {u"ITEMS_DONE"_qs, u"По отмеченным позициям всё уже возвращено"_qs,
                     u"Белгіленген позициялар бойынша бәрі қайтарылған"_qs}},
                   {u"OVER"_qs, u"По отмеченным позициям всё уже возвращено"_qs,
                    u"Белгіленген позициялар бойынша бәрі қайтарылған"_qs});
        // Anything other than WORKS and BROKEN, an empty value included, reads as no intercom at
        // all.
        choiceRows("intercomStatus", r, k,
                   [](const DeliveryTexts& t, const QString& c) { return t.intercomStatus(c); },
                   {{u"WORKS"_qs, u"Домофон работает"_qs, u"Домофон істейді"_qs},
                    {u"BROKEN"_qs, u"Домофон не работает"_qs, u"Домофон істемейді"_qs}},
                   {u"NONE"_qs, u"Домофона нет"_qs, u"Домофон жоқ"_qs});
    }
    // Each row covers one code in both languages, so a missing translation shows up under the name
    // of its code.
    void choices() { checkPair(); }

    // Order texts whose parts come and go with their arguments. Many rows use one case in Russian
    // and the opposite one in Kazakh.
    void texts_data() {
        addPairColumns();
        const DeliveryTexts& r = ruD();
        const DeliveryTexts& k = kkD();
        // "1" and "1.000" are both one piece, so the quantity is read as a number and not compared
        // as text. For a single piece the short form "1 шт, 900 ₸" is used, as unit price and
        // total would say the same.
        QTest::newRow("item state of one piece ignores the price")
            << r.historyItemState(u"1"_qs, u"900 ₸"_qs, u"900 ₸"_qs) << u"1 шт, 900 ₸"_qs
            << k.historyItemState(u"1.000"_qs, u"900 ₸"_qs, u"900 ₸"_qs) << u"1 дана, 900 ₸"_qs;
        // From two pieces on, the unit price and the total both appear: 2 × 900 makes 1 800. The
        // caller passes both; the text only places them.
        QTest::newRow("item state of 2")
            << r.historyItemState(u"2"_qs, u"900 ₸"_qs, u"1 800 ₸"_qs) << u"2 шт по 900 ₸, всего 1 800 ₸"_qs
            << k.historyItemState(u"2"_qs, u"900 ₸"_qs, u"1 800 ₸"_qs)
            << u"2 дана, бағасы 900 ₸, барлығы 1 800 ₸"_qs;
        // A weighed line keeps its fraction, written with a comma.
        QTest::newRow("item state of 0.35") << r.historyItemState(u"0.35"_qs, u"4 000 ₸"_qs, u"1 400 ₸"_qs)
                                            << u"0,35 шт по 4 000 ₸, всего 1 400 ₸"_qs
                                            << k.historyItemState(u"0.35"_qs, u"4 000 ₸"_qs, u"1 400 ₸"_qs)
                                            << u"0,35 дана, бағасы 4 000 ₸, барлығы 1 400 ₸"_qs;
        // 1.5 has to stay out of the short form: cutting the fraction would make it one piece and
        // hide the unit price. Here 1.5 × 900 makes 1 350.
        QTest::newRow("item state of 1.5 is not one piece")
            << r.historyItemState(u"1.5"_qs, u"900 ₸"_qs, u"1 350 ₸"_qs)
            << u"1,5 шт по 900 ₸, всего 1 350 ₸"_qs
            << k.historyItemState(u"1.5"_qs, u"900 ₸"_qs, u"1 350 ₸"_qs)
            << u"1,5 дана, бағасы 900 ₸, барлығы 1 350 ₸"_qs;
        // False means that the discount was taken off. With amount, promo code and percent all
        // absent, only the kind is left after the colon, with no stray commas.
        QTest::newRow("discount change bare")
            << r.historyDiscountChange(false, std::nullopt, std::nullopt, u"LOYALTY"_qs, std::nullopt)
            << u"Сняли: бонусы"_qs
            << k.historyDiscountChange(false, std::nullopt, std::nullopt, u"LOYALTY"_qs, std::nullopt)
            << u"Алынды: бонустар"_qs;
        // The arguments are ordered amount, promo code, kind, percent, but the text reads kind,
        // code, percent, amount. The percent comes without its sign and gets it here. The Kazakh
        // half drops just the promo code and keeps the rest.
        QTest::newRow("discount change whole")
            << r.historyDiscountChange(true, u"500 ₸"_qs, u"SPRING"_qs, u"PROMO_CODE"_qs, u"10"_qs)
            << u"Добавили: скидка по промокоду SPRING, 10%, 500 ₸"_qs
            << k.historyDiscountChange(true, u"500 ₸"_qs, std::nullopt, u"MANUAL"_qs, u"10"_qs)
            << u"Қосылды: қолмен берілген жеңілдік, 10%, 500 ₸"_qs;
        // An unknown kind and an empty one both read as a plain discount; the code GIFT is not
        // shown.
        QTest::newRow("discount change unknown kind")
            << r.historyDiscountChange(true, u"500 ₸"_qs, std::nullopt, u"GIFT"_qs, std::nullopt)
            << u"Добавили: скидка, 500 ₸"_qs
            << k.historyDiscountChange(true, u"500 ₸"_qs, std::nullopt, QString(), std::nullopt)
            << u"Қосылды: жеңілдік, 500 ₸"_qs;
        // With an empty list the colon goes too.
        QTest::newRow("refund what without items")
            << r.refundWhat(u"2 000 ₸"_qs, {}) << u"Возврат 2 000 ₸"_qs << k.refundWhat(u"2 000 ₸"_qs, {})
            << u"2 000 ₸ қайтару"_qs;
        // Several names are joined by a comma and a space, and a single one has no separator.
        QTest::newRow("refund what with items")
            << r.refundWhat(u"2 000 ₸"_qs, {u"Лагман"_qs, u"Чай"_qs}) << u"Возврат 2 000 ₸: Лагман, Чай"_qs
            << k.refundWhat(u"2 000 ₸"_qs, {u"Лагман"_qs}) << u"2 000 ₸ қайтару: Лагман"_qs;
        // Puts together three methods the way a refund over two payments needs it. The separator
        // brings its own spaces on both sides, so adding more around it would double them.
        QTest::newRow("refund of two payments")
            << r.refundTo(u"500 ₸"_qs, u"CASH"_qs) + r.andSeparator() + r.refundViaKaspi(u"700 ₸"_qs)
            << u"500 ₸ наличными и 700 ₸ переводом Kaspi"_qs
            << k.refundTo(u"500 ₸"_qs, u"CASH"_qs) + k.andSeparator() + k.refundViaKaspi(u"700 ₸"_qs)
            << u"500 ₸ қолма-қол және 700 ₸ Kaspi аударымымен"_qs;
        // IN and OUT choose the opening words, and the comment follows the amount after a colon.
        // The comment is not translated, as the Kazakh half shows.
        QTest::newRow("cash operation")
            << r.cashOperationWhat(u"IN"_qs, u"5 000 ₸"_qs, u"Размен"_qs) << u"Внесение 5 000 ₸: Размен"_qs
            << k.cashOperationWhat(u"OUT"_qs, u"5 000 ₸"_qs, u"Инкассация"_qs)
            << u"Кассадан алу 5 000 ₸: Инкассация"_qs;
        // True means that the refund failed. The Russian half shows the failure and the Kazakh
        // half the success, so the flag is seen both ways.
        QTest::newRow("history refund") << r.historyRefund(u"500 ₸"_qs, true) << u"Возврат 500 ₸ не прошёл"_qs
                                        << k.historyRefund(u"500 ₸"_qs, false) << u"500 ₸ қайтарылды"_qs;
        // printJobStatus gives "Ошибка" and "Басылды" with a capital, and historyPrinter has to
        // lower it, as the status follows a colon here.
        QTest::newRow("printer status in lower case")
            << r.historyPrinter(u"Кухня"_qs, r.printJobStatus(u"FAILED"_qs)) << u"Принтер «Кухня»: ошибка"_qs
            << k.historyPrinter(u"Асхана"_qs, k.printJobStatus(u"SUCCEEDED"_qs))
            << u"«Асхана» принтері: басылды"_qs;
        // The number is bound to its sign by U+00A0, so "№" cannot be left alone at the end of a
        // line.
        QTest::newRow("reprint number") << r.historyReprintNo(2) << u"Повтор №\u00A02"_qs
                                        << k.historyReprintNo(2) << u"Қайталау №\u00A02"_qs;
        // The arguments are shown first and total second. Kazakh names the total first, so the two
        // numbers change places in the text.
        QTest::newRow("shown of total") << r.ordersShown(50, 120) << u"Показано 50 из 120"_qs
                                        << k.ordersShown(50, 120) << u"120 ішінен 50 көрсетілді"_qs;
        // Takes a text, not a number. An empty one leaves the sign with its space behind it, so a
        // caller with no number has to leave the mark out itself.
        QTest::newRow("number mark reads the same")
            << r.numberMark(u"15"_qs) << u"№ 15"_qs << k.numberMark(QString()) << u"№ "_qs;
        // The minus is the typographic one, not the ASCII hyphen, and it is added by the text: the
        // caller passes a positive amount.
        QTest::newRow("discount line") << r.discountLine(u"300 ₸"_qs) << u"Скидка: −300 ₸"_qs
                                       << k.discountLine(u"300 ₸"_qs) << u"Жеңілдік: −300 ₸"_qs;
        // The channel is passed as finished text from refundChannel. Russian joins it to the
        // amount with a space, Kazakh with a comma, and the reason follows after a colon in both.
        QTest::newRow("refund line") << r.refundLine(u"500 ₸"_qs, r.refundChannel(u"KASPI_TRANSFER"_qs),
                                                     u"холодное"_qs)
                                     << u"Возврат 500 ₸ переводом Kaspi: холодное"_qs
                                     << k.refundLine(u"500 ₸"_qs, k.refundChannel(u"CASH"_qs), u"суық"_qs)
                                     << u"Қайтару 500 ₸, сол тәсілмен: суық"_qs;
        // Uses the same split into hours as lateMinutes: 5 stays in minutes, 75 becomes 1 hour 15
        // minutes, each number bound to its unit.
        QTest::newRow("paused for") << r.pausedFor(5) << u"ещё 5\u00A0мин"_qs << k.pausedFor(75)
                                    << u"тағы 1\u00A0сағ 15\u00A0мин"_qs;
        // Starts with a comma and a space because it is the tail of another text. Whoever appends
        // it must not add a separator.
        QTest::newRow("change from") << r.changeFrom(u"10 000 ₸"_qs) << u", сдача с 10 000 ₸"_qs
                                     << k.changeFrom(u"10 000 ₸"_qs) << u", 10 000 ₸ сомасынан қайтарым"_qs;
        // Lower case in Russian, for use inside a sentence. In Kazakh the number comes before the
        // noun.
        QTest::newRow("order number")
            << r.orderNo(u"15"_qs) << u"заказ № 15"_qs << k.orderNo(u"15"_qs) << u"№ 15 тапсырыс"_qs;
    }
    // Takes one finished pair per row, like choices() above, but from texts_data.
    void texts() { checkPair(); }
};

// Covers the zone editor's texts: colours, the state of streets on the map, address checks and the
// branch point.
class DeliveryZoneTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The unlisted colour puts its code into the text, so the usual unknown row cannot share its
    // expectation with the empty one. The lower-case "#56db40" is therefore an ordinary row, and
    // the other code is empty, which leaves "Цвет " with the space at its end.
    void choices_data() {
        addPairColumns();
        const DeliveryTexts& r = ruD();
        const DeliveryTexts& k = kkD();
        // Compared exactly, so the palette's green in lower case is named by its hex.
        choiceRows("colorName", r, k, [](const DeliveryTexts& t, const QString& c) { return t.colorName(c); },
                   {{u"#56DB40"_qs, u"Зелёный"_qs, u"Жасыл"_qs},
                    {u"#1E98FF"_qs, u"Голубой"_qs, u"Көгілдір"_qs},
                    {u"#B51EFF"_qs, u"Фиолетовый"_qs, u"Күлгін"_qs},
                    {u"#F371D1"_qs, u"Розовый"_qs, u"Қызғылт"_qs},
                    {u"#ED4543"_qs, u"Красный"_qs, u"Қызыл"_qs},
                    {u"#FF931E"_qs, u"Оранжевый"_qs, u"Қызғылт сары"_qs},
                    {u"#FFD21E"_qs, u"Жёлтый"_qs, u"Сары"_qs},
                    {u"#177BC9"_qs, u"Синий"_qs, u"Көк"_qs},
                    {u"#1BAD03"_qs, u"Тёмно-зелёный"_qs, u"Қою жасыл"_qs},
                    {u"#595959"_qs, u"Серый"_qs, u"Сұр"_qs},
                    {u"#56db40"_qs, u"Цвет #56db40"_qs, u"Түс #56db40"_qs}},
                   {u""_qs, u"Цвет "_qs, u"Түс "_qs});
        // An unknown state gives an empty text and not a guess about the street. The known ones
        // start in lower case, as they continue a line.
        choiceRows(
            "mapState", r, k, [](const DeliveryTexts& t, const QString& c) { return t.mapState(c); },
            {{u"NEW_ON_MAP"_qs, u"на карте: новое название"_qs, u"картада: жаңа атау"_qs},
             {u"OLD_ON_MAP"_qs, u"на карте ещё старое название: поправьте в OpenStreetMap"_qs,
              u"картада әлі ескі атау: OpenStreetMap-те түзетіңіз"_qs},
             {u"BOTH_ON_MAP"_qs, u"на карте есть улицы с обоими названиями: проверьте, что это одна улица"_qs,
              u"картада екі атаудағы көшелер де бар: бұл бір көше екенін тексеріңіз"_qs},
             {u"NEITHER"_qs, u"такой улицы на карте нет"_qs, u"картада мұндай көше жоқ"_qs}},
            {u"RENAMED"_qs, QString(), QString()});
        // Several rows differ only in a detail that the text has to keep apart: STREET_SPELLING is
        // a street written in another way, STREET_UNKNOWN one that matches no street, NO_STREET a
        // missing tag. The tag name addr:street stays untranslated.
        choiceRows(
            "checkKind", r, k, [](const DeliveryTexts& t, const QString& c) { return t.checkKind(c); },
            {{u"NOT_FOUND"_qs, u"Не найден по адресу"_qs, u"Мекенжай бойынша табылмады"_qs},
             {u"FOUND_ELSEWHERE"_qs, u"Найден не там"_qs, u"Басқа жерден табылды"_qs},
             {u"AMBIGUOUS"_qs, u"Улица подходит к нескольким"_qs, u"Көше бірнешеуіне сәйкес келеді"_qs},
             {u"STREET_SPELLING"_qs, u"addr:street записан иначе, чем улица"_qs,
              u"addr:street көшеден басқаша жазылған"_qs},
             {u"STREET_UNKNOWN"_qs, u"addr:street не совпадает ни с одной улицей"_qs,
              u"addr:street ешбір көшеге сәйкес келмейді"_qs},
             {u"NO_STREET"_qs, u"Нет addr:street"_qs, u"addr:street жоқ"_qs},
             {u"HOUSE_UNREADABLE"_qs, u"Номер дома не читается"_qs, u"Үй нөмірі оқылмайды"_qs},
             {u"DUPLICATE"_qs, u"Один адрес у двух объектов"_qs, u"Бір мекенжай екі нысанда"_qs},
             {u"NAMESAKES"_qs, u"Две улицы с одним именем"_qs, u"Аттас екі көше"_qs},
             {u"KNOWN_ADDRESS"_qs, u"Известный адрес не найден"_qs, u"Белгілі мекенжай табылмады"_qs},
             {u"BASE_NOT_IN_OSM"_qs, u"Наша точка: дома нет в OSM"_qs, u"Біздің нүкте: үй OSM-де жоқ"_qs},
             {u"BASE_FAR_FROM_OSM"_qs, u"Наша точка далеко от дома OSM"_qs,
              u"Біздің нүкте OSM үйінен алыс"_qs},
             {u"POINT_PICKED"_qs, u"Адрес и на лишнем объекте: поиск берёт дом"_qs,
              u"Мекенжай артық нысанда да бар: іздеу үйді алады"_qs},
             {u"POINT_UNCERTAIN"_qs, u"Адрес в нескольких местах: просит отметить дом на карте"_qs,
              u"Мекенжай бірнеше жерде: үйді картадан белгілеуді сұрайды"_qs}},
            {u"not_found"_qs, u"Другое"_qs, u"Басқа"_qs});
    }
    // A failed colour or check is named by its code in the row, except for the unknown and the
    // empty one.
    void choices() { checkPair(); }

    // Zone texts with an optional part, a flag or numbers. Numbers passed as strings are printed
    // as they come.
    void texts_data() {
        addPairColumns();
        const DeliveryTexts& r = ruD();
        const DeliveryTexts& k = kkD();
        // The name is optional, and without it the colon goes as well.
        QTest::newRow("branch point, no name")
            << r.branchPointFromFile(std::nullopt) << u"Поставить точку филиала из файла"_qs
            << k.branchPointFromFile(std::nullopt) << u"Филиал нүктесін файлдан қою"_qs;
        // An empty name has to act like a missing one. A check only for the presence of a value
        // would leave a colon with nothing after it.
        QTest::newRow("branch point, empty name")
            << r.branchPointFromFile(QString()) << u"Поставить точку филиала из файла"_qs
            << k.branchPointFromFile(QString()) << u"Филиал нүктесін файлдан қою"_qs;
        // Only a name that is really there brings the colon.
        QTest::newRow("branch point, a name")
            << r.branchPointFromFile(u"Офис"_qs) << u"Поставить точку филиала из файла: Офис"_qs
            << k.branchPointFromFile(u"Офис"_qs) << u"Филиал нүктесін файлдан қою: Офис"_qs;
        // The flag is false, and the failure is set in capitals, "НЕ" and "ӨТПЕДІ", so that it is
        // not overlooked. The percent sign is added by the text.
        QTest::newRow("threshold not passed") << r.threshold(u"95"_qs, false) << u"порог 95%: НЕ пройден"_qs
                                              << k.threshold(u"95"_qs, false) << u"шегі 95%: ӨТПЕДІ"_qs;
        // The same threshold with the flag true, in lower case throughout.
        QTest::newRow("threshold passed") << r.threshold(u"95"_qs, true) << u"порог 95%: пройден"_qs
                                          << k.threshold(u"95"_qs, true) << u"шегі 95%: өтті"_qs;
        // In Kazakh the zone comes first in the genitive, and the number is joined to the noun as
        // an ordinal with an ordinary hyphen, not with U+2011 as the case endings are.
        QTest::newRow("zone part 1") << r.zonePart(1) << u"Часть зоны 1"_qs << k.zonePart(1)
                                     << u"Аймақтың 1-бөлігі"_qs;
        // The ending "ден" is attached to the currency sign, which is read aloud as "теңге". The
        // no-break hyphen keeps the sign and the ending on one line.
        QTest::newRow("from amount") << r.fromAmount(u"3 000 ₸"_qs) << u"от 3 000 ₸"_qs
                                     << k.fromAmount(u"3 000 ₸"_qs) << u"3 000 ₸\u2011ден бастап"_qs;
        // The first name is the old one, the second the present one, and the whole pair stands
        // within one set of quotes. Kazakh puts the verb after it.
        QTest::newRow("revoke title")
            << r.revokeTitle(u"ул. Калинина"_qs, u"ул. Кабанбай батыра"_qs)
            << u"Отозвать «ул. Калинина · теперь ул. Кабанбай батыра»"_qs
            << k.revokeTitle(u"Калинин к-сі"_qs, u"Қабанбай батыр к-сі"_qs)
            << u"«Калинин к-сі · қазір Қабанбай батыр к-сі» жұбын кері қайтарып алу"_qs;
        // All three numbers come as finished strings, so the group space in "1 000" is the
        // caller's. Kazakh lists the figures after colons, which avoids endings on the numbers.
        QTest::newRow("found share") << r.foundShare(u"940"_qs, u"1 000"_qs, u"94"_qs)
                                     << u"Найдено на месте: 940 из 1 000 домов: 94%"_qs
                                     << k.foundShare(u"940"_qs, u"1 000"_qs, u"94"_qs)
                                     << u"Орнынан табылғаны: 940, барлық үй: 1 000, 94%"_qs;
        // The first number is how many are shown, the second how many there are. They are passed
        // as numbers.
        QTest::newRow("more issues") << r.moreIssues(20, 57) << u"Ещё (показано 20 из 57)"_qs
                                     << k.moreIssues(20, 57) << u"Тағы (көрсетілгені 20, барлығы 57)"_qs;
        // Both halves call the Kazakh texts. The left pair of columns holds meters and the right
        // one labelValue, which joins its two texts with a colon.
        QTest::newRow("same in both")
            << k.meters(u"35"_qs) << u"35 м"_qs << k.labelValue(u"Дом"_qs, u"12"_qs) << u"Дом: 12"_qs;
    }
    // Independent of the order of the rows: each one carries its finished texts.
    void texts() { checkPair(); }

    // Stored with the pair, so it reads in Russian whatever the user's language.
    void actsNoteIsRussianInEveryLanguage() {
        // actsNote is a free function and takes no language, so the call has nothing that could
        // switch it. The level is put in at the end as it is passed.
        QCOMPARE(actsNote(u"город"_qs), u"Справочник актов (Q412), уровень город"_qs);
    }
};

// The journal has a texts object of its own, reached through journal() instead of delivery(), so
// ruD and kkD are of no use in this class.
class JournalTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Has no call of choiceRows: its texts take a number or a name as well as the code, so each
    // row is written out by hand.
    void texts_data() {
        addPairColumns();
        const JournalTexts& r = stringsFor(u"ru"_qs).journal();
        const JournalTexts& k = stringsFor(u"kk"_qs).journal();
        // The kinds in the sheet's order; any other kind, the empty one included, is a cash operation.
        QTest::newRow("chip ORDER") << r.numberChip(u"ORDER"_qs, 1042) << u"Заказ № 1042"_qs
                                    << k.numberChip(u"ORDER"_qs, 1042) << u"Тапсырыс № 1042"_qs;
        // A shift has its own word before the number, like an order.
        QTest::newRow("chip SHIFT") << r.numberChip(u"SHIFT"_qs, 7) << u"Смена № 7"_qs
                                    << k.numberChip(u"SHIFT"_qs, 7) << u"Ауысым № 7"_qs;
        // CASH has a row of its own, although its text is also what an unknown kind gets.
        QTest::newRow("chip CASH 12") << r.numberChip(u"CASH"_qs, 12) << u"Внесение или изъятие № 12"_qs
                                      << k.numberChip(u"CASH"_qs, 12) << u"Енгізу немесе алу № 12"_qs;
        // "order" in lower case is not ORDER and falls to the cash text. The Kazakh half passes an
        // empty kind and has to end in the same place.
        QTest::newRow("chip unknown") << r.numberChip(u"order"_qs, 12) << u"Внесение или изъятие № 12"_qs
                                      << k.numberChip(QString(), 12) << u"Енгізу немесе алу № 12"_qs;
        // A large number is written without group separators, so it reads exactly like the number
        // of the record. The Kazakh half checks the same in another method, brokenRecord.
        QTest::newRow("chip without grouping") << r.numberChip(u"ORDER"_qs, 1234567) << u"Заказ № 1234567"_qs
                                               << k.brokenRecord(1234567) << u"жазба № 1234567"_qs;
        // The kind alone, with no number, is worded more fully than on the chip: the order's
        // payment is named too.
        QTest::newRow("kind ORDER") << r.numberKind(u"ORDER"_qs) << u"Заказ или его оплата"_qs
                                    << k.numberKind(u"ORDER"_qs) << u"Тапсырыс немесе оның төлемі"_qs;
        // Here the shift is called a cash desk shift, while the chip says just "Смена".
        QTest::newRow("kind SHIFT") << r.numberKind(u"SHIFT"_qs) << u"Смена кассы"_qs
                                    << k.numberKind(u"SHIFT"_qs) << u"Касса ауысымы"_qs;
        // For CASH the wording is the one the chip uses before its number.
        QTest::newRow("kind CASH") << r.numberKind(u"CASH"_qs) << u"Внесение или изъятие"_qs
                                   << k.numberKind(u"CASH"_qs) << u"Енгізу немесе алу"_qs;
        // REFUND is a code known to other choices, but not here, so it counts as a cash operation
        // like the empty kind.
        QTest::newRow("kind unknown") << r.numberKind(u"REFUND"_qs) << u"Внесение или изъятие"_qs
                                      << k.numberKind(QString()) << u"Енгізу немесе алу"_qs;
        // True means that the lowest level is chosen. The name passed in is then ignored, as every
        // level is let through: "Высокая" does not appear in the result.
        QTest::newRow("at least, lowest")
            << r.importanceAtLeast(u"Высокая"_qs, true) << u"Любая, от обычной"_qs
            << k.importanceAtLeast(u"Жоғары"_qs, true) << u"Кез келген, қалыптыдан бастап"_qs;
        // The name opens the phrase, so its capital stays.
        QTest::newRow("at least keeps the case")
            << r.importanceAtLeast(u"Высокая"_qs, false) << u"Высокая и выше"_qs
            << k.importanceAtLeast(u"Жоғары"_qs, false) << u"Жоғары және одан жоғары"_qs;
        // The whole name is lowered and not only its first letter: "ВЫСОКАЯ" becomes "высокая".
        QTest::newRow("chip lower-cases") << r.importanceChip(u"ВЫСОКАЯ"_qs) << u"Важность: высокая"_qs
                                          << k.importanceChip(u"Жоғары"_qs) << u"Маңыздылығы: жоғары"_qs;
        // The first name is the level set by the network and keeps its capital at the start. The
        // second, the default, stands inside the brackets and is lowered.
        QTest::newRow("own keeps the first name")
            << r.importanceOwn(u"Высокая"_qs, u"Средняя"_qs)
            << u"Высокая, задано сетью (по умолчанию средняя)"_qs
            << k.importanceOwn(u"Жоғары"_qs, u"Орташа"_qs) << u"Жоғары, желі белгіледі (әдепкі: орташа)"_qs;
        // The name follows a colon here and is lowered, as on the chip.
        QTest::newRow("default") << r.importanceDefault(u"Обычная"_qs) << u"По умолчанию: обычная"_qs
                                 << k.importanceDefault(u"Қалыпты"_qs) << u"Әдепкі: қалыпты"_qs;
        // An empty name is not replaced by another wording: the quotes stay with nothing between
        // them.
        QTest::newRow("template saved, empty name") << r.templateSaved(QString()) << u"Шаблон «» сохранён"_qs
                                                    << k.templateSaved(QString()) << u"«» үлгісі сақталды"_qs;
        // Kazakh puts the name first and the word for the template after it.
        QTest::newRow("template saved")
            << r.templateSaved(u"Возвраты"_qs) << u"Шаблон «Возвраты» сохранён"_qs
            << k.templateSaved(u"Қайтарулар"_qs) << u"«Қайтарулар» үлгісі сақталды"_qs;
        // Zero is printed like any other count. The number stands after a colon, so the noun does
        // not have to agree with it.
        QTest::newRow("intact, none checked") << r.intactText(0, u"01.03.2025 10:00"_qs)
                                              << u"Проверено записей: 0. Проверка 01.03.2025 10:00"_qs
                                              << k.intactText(0, u"01.03.2025 10:00"_qs)
                                              << u"Тексерілген жазбалар: 0. Тексеру 01.03.2025 10:00"_qs;
        // The date is given once and is then referred to as "this date". In Kazakh it is followed
        // by "бастап" without a case ending.
        QTest::newRow("since")
            << r.since(u"01.01.2025"_qs)
            << u"Цепочка ведётся с 01.01.2025. Записи до этой даты защищены запретом на изменение"_qs
            << k.since(u"01.01.2025"_qs)
            << u"Тізбек 01.01.2025 бастап жүргізіледі. Бұл күнге дейінгі жазбаларды өзгертуге тыйым салынған"_qs;
        // The number stays bound to its sign in both languages.
        QTest::newRow("object number") << r.objectNo(u"Заказ"_qs, u"15"_qs) << u"Заказ №\u00A015"_qs
                                       << k.objectNo(u"Тапсырыс"_qs, u"15"_qs) << u"Тапсырыс №\u00A015"_qs;
        // The metric and the name are joined by a colon in the same way in both languages.
        QTest::newRow("metric chip") << r.metricChip(u"Возвраты"_qs, u"Арман"_qs) << u"Возвраты: Арман"_qs
                                     << k.metricChip(u"Қайтарулар"_qs, u"Арман"_qs)
                                     << u"Қайтарулар: Арман"_qs;
    }
    // Compares what texts_data of this class has stored; the two languages of a row may come from
    // different methods.
    void texts() { checkPair(); }
};

// The classes carry Q_OBJECT and are defined in a .cpp file, so the generated .moc has to be
// included here, below their definitions. Without it the meta-objects that list the test slots
// would be missing when the program is linked.
TABRO_TEST(DeliveryBoardTextsTest)
TABRO_TEST(DeliveryCourierTextsTest)
TABRO_TEST(DeliveryOrderTextsTest)
TABRO_TEST(DeliveryZoneTextsTest)
TABRO_TEST(JournalTextsTest)
#include "delivery_journal_texts_test.moc"
