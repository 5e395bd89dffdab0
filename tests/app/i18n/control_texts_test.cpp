// Control, store review, notification and window texts with logic, in both languages: the choices
// by code and their fallbacks, the parts that come and go, the Russian count forms, the Kazakh word
// order and case endings.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "i18n/kk_case.h"
#include "i18n/tabro_strings.h"
#include "text_pairs.h"

#include <QTest>

#include <initializer_list>
#include <utility>

namespace {
// The reference is passed straight on, so the strings that stringsFor returns must outlive the
// call.
const Strings& ru() {
    return stringsFor(u"ru"_qs);
}
const Strings& kk() {
    return stringsFor(u"kk"_qs);
}

// A shortcut to the control texts, which most of the tests below use; the full set of strings is
// needed only by the last class.
const ControlTexts& ruControl() {
    return stringsFor(u"ru"_qs).control();
}
const ControlTexts& kkControl() {
    return stringsFor(u"kk"_qs).control();
}
// The no-break space, kept under a name because in a literal it looks just like an ordinary space.
// Texts that differ only in the kind of space are not equal, so the expected strings must use the
// right one.
const QString nb = QString(QChar(0x00A0));
} // namespace

// Covers the board texts in two ways. The banner has a table of counts for the Russian noun, and
// the other texts are rows of pairs: the Russian result and the wanted text, then the Kazakh
// result and the wanted text.
class ControlBoardTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The counts cover the three Russian forms: 1 and 21 take one, 3 and 22 the second, and 0, 5,
    // 11 and 111 the third. 11 and 111 end in 1 but don't follow 1 and 21, because the last two
    // digits are looked at before the last one.
    void problemsBanner_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("noun");
        QTest::newRow("0") << 0 << u"проблем"_qs;
        QTest::newRow("1") << 1 << u"проблема"_qs;
        QTest::newRow("3") << 3 << u"проблемы"_qs;
        QTest::newRow("5") << 5 << u"проблем"_qs;
        QTest::newRow("11") << 11 << u"проблем"_qs;
        QTest::newRow("21") << 21 << u"проблема"_qs;
        QTest::newRow("22") << 22 << u"проблемы"_qs;
        QTest::newRow("111") << 111 << u"проблем"_qs;
    }
    // The urgent part comes only with urgent problems; the Kazakh noun never changes.
    void problemsBanner() {
        QFETCH(int, count);
        QFETCH(QString, noun);
        const QString n = QString::number(count);
        QCOMPARE(ruControl().problemsBanner(count, 0), n + u' ' + noun);
        // The urgent number is a separate argument and is not held to the count: the row for 1
        // expects "1 проблема · срочных 2".
        QCOMPARE(ruControl().problemsBanner(count, 2), n + u' ' + noun + u" · срочных 2"_qs);
        QCOMPARE(kkControl().problemsBanner(count, 0), n + u" мәселе"_qs);
        QCOMPARE(kkControl().problemsBanner(count, 2), n + u" мәселе · шұғыл: 2"_qs);
    }

    // The texts are made here, while the table is being filled, so each row already holds finished
    // strings and the test method only has to compare them.
    void texts_data() {
        addPairColumns();
        const ControlTexts& r = ruControl();
        const ControlTexts& k = kkControl();
        // Each of the two numbers picks its own Russian noun form, 2 the second and 5 the third.
        // The number and its noun are held together by a no-break space, and the Kazakh nouns stay
        // the same in all three rows.
        QTest::newRow("kitchenValue 2 and 5")
            << r.kitchenValue(2, 5) << u"2"_qs + nb + u"заказа · 5"_qs + nb + u"задач"_qs
            << k.kitchenValue(2, 5) << u"2"_qs + nb + u"тапсырыс · 5"_qs + nb + u"тапсырма"_qs;
        QTest::newRow("kitchenValue 1 and 1")
            << r.kitchenValue(1, 1) << u"1"_qs + nb + u"заказ · 1"_qs + nb + u"задача"_qs
            << k.kitchenValue(1, 1) << u"1"_qs + nb + u"тапсырыс · 1"_qs + nb + u"тапсырма"_qs;
        // 12 and 22 both end in 2 but differ: 12 takes the form used for 5, and 22 the form used
        // for 2.
        QTest::newRow("kitchenValue 12 and 22")
            << r.kitchenValue(12, 22) << u"12"_qs + nb + u"заказов · 22"_qs + nb + u"задачи"_qs
            << k.kitchenValue(12, 22) << u"12"_qs + nb + u"тапсырыс · 22"_qs + nb + u"тапсырма"_qs;
        QTest::newRow("couriersValue none unavailable")
            << r.couriersValue(3, 2, 0) << u"свободны\u00A03\u00A0· заняты\u00A02"_qs
            << k.couriersValue(3, 2, 0) << u"бос:\u00A03\u00A0· жолда:\u00A02"_qs;
        // Zero free couriers are still shown; only the unavailable part goes away at zero.
        QTest::newRow("couriersValue one unavailable")
            << r.couriersValue(0, 4, 1) << u"свободны\u00A00\u00A0· заняты\u00A04\u00A0· недоступны\u00A01"_qs
            << k.couriersValue(0, 4, 1) << u"бос:\u00A00\u00A0· жолда:\u00A04\u00A0· қолжетімсіз:\u00A01"_qs;
        // The amount arrives already formatted, with its decimal comma, and is put into the text
        // as it is.
        QTest::newRow("millions") << r.millions(u"1,5"_qs) << u"1,5 млн ₸"_qs << k.millions(u"1,5"_qs)
                                  << u"1,5\u00A0млн ₸"_qs;
        // A channel code without a text is shown as the code itself. Codes are matched with their
        // case, so "pos" comes back unchanged.
        QTest::newRow("channel unknown")
            << r.channel(u"PHONE"_qs) << u"PHONE"_qs << k.channel(u"pos"_qs) << u"pos"_qs;
        QTest::newRow("channel AGGREGATOR") << r.channel(u"AGGREGATOR"_qs) << u"Агрегаторы"_qs
                                            << k.channel(u"AGGREGATOR"_qs) << u"Агрегаторлар"_qs;
        QTest::newRow("channel APP from the kit")
            << r.channel(u"APP"_qs) << u"Приложение"_qs << k.channel(u"APP"_qs) << u"Қосымша"_qs;
        // The fallbacks differ from text to text. A board without its own name, or an empty code,
        // gives the name of the summary board, so the caller gets no sign that the code was
        // unknown.
        QTest::newRow("board unknown")
            << r.board(u"MONEY"_qs) << u"Сводка"_qs << k.board(QString()) << u"Жиынтық"_qs;
        // An unknown group gets the name of the customers group. "kitchen" in small letters ends
        // there too, because the case has to match.
        QTest::newRow("kpiGroup unknown")
            << r.kpiGroup(u"CUSTOMER"_qs) << u"Клиенты"_qs << k.kpiGroup(u"kitchen"_qs) << u"Клиенттер"_qs;
        // For columns, status notes and periods an unknown code gives an empty text, not the code,
        // so nothing odd reaches the screen.
        QTest::newRow("column unknown")
            << r.column(u"REVENUE"_qs) << QString() << k.column(u"REVENUE"_qs) << QString();
        QTest::newRow("statusNote unknown")
            << r.statusNote(u"OK"_qs) << QString() << k.statusNote(u"OK"_qs) << QString();
        QTest::newRow("kpiPeriod unknown")
            << r.kpiPeriod(u"DAY"_qs) << QString() << k.kpiPeriod(u"DAY"_qs) << QString();
        // kpiAbout returns an optional, so a missing explanation is no value at all and not an
        // empty text. The word "none" stands in for it here; an empty text would fail the row.
        QTest::newRow("kpiAbout unknown") << r.kpiAbout(u"REVENUE"_qs).value_or(u"none"_qs) << u"none"_qs
                                          << k.kpiAbout(u"REVENUE"_qs).value_or(u"none"_qs) << u"none"_qs;
        QTest::newRow("kpiAbout ORDERS")
            << r.kpiAbout(u"ORDERS"_qs).value_or(QString())
            << u"Сколько заказов выдано и доставлено; отменённые не считаются."_qs
            << k.kpiAbout(u"ORDERS"_qs).value_or(QString())
            << u"Қанша тапсырыс берілді және жеткізілді; бас тартылғандары есептелмейді."_qs;
        // The tab part depends on how many tabs are given: with none only the section is named,
        // one takes the singular noun and two take the plural. In Kazakh the quoted name comes
        // before its noun, and in Russian after it.
        QTest::newRow("where without tabs") << r.where(u"Отчёты"_qs, {}) << u"Раздел «Отчёты»"_qs
                                            << k.where(u"Есептер"_qs, {}) << u"«Есептер» бөлімі"_qs;
        QTest::newRow("where one tab")
            << r.where(u"Меню"_qs, {u"Техкарты"_qs}) << u"Раздел «Меню», вкладка «Техкарты»"_qs
            << k.where(u"Мәзір"_qs, {u"Техкарталар"_qs}) << u"«Мәзір» бөлімі, «Техкарталар» қойындысы"_qs;
        QTest::newRow("where two tabs") << r.where(u"Деньги"_qs, {u"Касса"_qs, u"Сверка"_qs})
                                        << u"Раздел «Деньги», вкладки «Касса», «Сверка»"_qs
                                        << k.where(u"Ақша"_qs, {u"Касса"_qs, u"Салыстыру"_qs})
                                        << u"«Ақша» бөлімі, «Касса», «Салыстыру» қойындылары"_qs;
        // Without an uplift the words for no data take the place of the number, and the unit goes
        // with it. The last argument says that the figures are final, so the note in brackets is
        // left out.
        QTest::newRow("campaignEffect no uplift, final")
            << r.campaignEffect(u"Весна"_qs, u"12%"_qs, u"9%"_qs, std::nullopt, true)
            << u"Весна: воздействие 12% / контроль 9% · эффект конверсии нет данных"_qs
            << k.campaignEffect(u"Көктем"_qs, u"12%"_qs, u"9%"_qs, std::nullopt, true)
            << u"Көктем: әсер ету 12% / бақылау 9% · конверсия әсері деректер жоқ"_qs;
        // A given uplift brings its unit, and figures that are not final bring the note that
        // counting is still going on.
        QTest::newRow("campaignEffect uplift, still counting")
            << r.campaignEffect(u"Весна"_qs, u"12%"_qs, u"9%"_qs, u"3"_qs, false)
            << u"Весна: воздействие 12% / контроль 9% · эффект конверсии 3 п. п. (учёт ещё идёт)"_qs
            << k.campaignEffect(u"Көктем"_qs, u"12%"_qs, u"9%"_qs, u"3"_qs, false)
            << u"Көктем: әсер ету 12% / бақылау 9% · конверсия әсері 3 п. т. (есеп әлі жүріп жатыр)"_qs;
        // The value comes in as text with a decimal point and is shown with a comma. A leading
        // hyphen becomes the real minus sign, U+2212, so a plain "-" in the expected text would
        // not match.
        QTest::newRow("minutesValue below an hour")
            << r.minutesValue(u"12.5"_qs) << u"12,5"_qs + nb + u"мин"_qs << k.minutesValue(u"-3.5"_qs)
            << u"\u22123,5"_qs + nb + u"мин"_qs;
        // From an hour on, the value is written as a duration. The wanted text comes from the same
        // formatter that the other screens can use, so this row checks that the two agree and not
        // how 90 minutes are worded.
        QTest::newRow("minutesValue from an hour")
            << r.minutesValue(u"90"_qs) << TabroStrings::forLanguage(u"ru"_qs).duration(90)
            << k.minutesValue(u"90"_qs) << TabroStrings::forLanguage(u"kk"_qs).duration(90);
        // The flag adds the words that there are more rows. The Russian text is taken with the
        // flag on and the Kazakh with it off, so the pair goes through both branches.
        QTest::newRow("rowsShown") << r.rowsShown(50, true) << u"строк 50, есть ещё"_qs
                                   << k.rowsShown(50, false) << u"жол саны: 50"_qs;
        // The first flag chooses between the branch computer and the print agent, and the last one
        // says whether there is a connection. Each language takes the opposite values of both.
        QTest::newRow("device") << r.device(true, u"Касса 1"_qs, false)
                                << u"Компьютер филиала «Касса 1»: нет связи"_qs
                                << k.device(false, u"Принтер"_qs, true)
                                << u"Басып шығару агенті «Принтер»: байланыста"_qs;
        // This text has no words that need translating, so both languages must give exactly the
        // same string.
        QTest::newRow("lateOrder alike") << r.lateOrder(u"15"_qs, u"7 мин"_qs) << u"№ 15 (+7 мин)"_qs
                                         << k.lateOrder(u"15"_qs, u"7 мин"_qs) << u"№ 15 (+7 мин)"_qs;
    }
    void texts() { checkPair(); }
};

// Covers the texts around a problem: how long it has lasted, its codes and their names, the
// history and the short dates.
class ControlProblemTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows stand on the edges where the format changes. Up to 59 there are minutes only, at 60
    // the zero minutes are left out, and 1439 is 23 × 60 + 59. At 1440, which is 24 × 60, days
    // begin, and there the zero hours are kept. 1500 is 1440 + 60, one day and one hour.
    void span_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("kazakh");
        // The Kazakh text writes the word for minutes in full below an hour and shortens it once
        // hours stand beside it.
        QTest::newRow("59") << 59 << u"59 мин"_qs << u"59 минут"_qs;
        QTest::newRow("60") << 60 << u"1 ч"_qs << u"1 сағ"_qs;
        QTest::newRow("61") << 61 << u"1 ч 1 мин"_qs << u"1 сағ 1 мин"_qs;
        QTest::newRow("1439") << 1439 << u"23 ч 59 мин"_qs << u"23 сағ 59 мин"_qs;
        QTest::newRow("1440") << 1440 << u"1 дн 0 ч"_qs << u"1 күн 0 сағ"_qs;
        QTest::newRow("1500, the rest of minutes dropped") << 1500 << u"1 дн 1 ч"_qs << u"1 күн 1 сағ"_qs;
    }
    void span() {
        QFETCH(int, minutes);
        QFETCH(QString, russian);
        QFETCH(QString, kazakh);
        QCOMPARE(ruControl().span(minutes), russian);
        QCOMPARE(kkControl().span(minutes), kazakh);
    }

    void texts_data() {
        addPairColumns();
        const ControlTexts& r = ruControl();
        const ControlTexts& k = kkControl();
        QTest::newRow("severity P3") << r.severity(u"P3"_qs) << u"Обычно"_qs << k.severity(u"P3"_qs)
                                     << u"Әдеттегі"_qs;
        // An empty or unknown severity reads the same as P3, so a code that the texts don't know
        // looks like an ordinary problem. "p1" in small letters counts as unknown as well.
        QTest::newRow("severity empty")
            << r.severity(QString()) << u"Обычно"_qs << k.severity(QString()) << u"Әдеттегі"_qs;
        QTest::newRow("severity other")
            << r.severity(u"p1"_qs) << u"Обычно"_qs << k.severity(u"P4"_qs) << u"Әдеттегі"_qs;
        QTest::newRow("problemStatus OPEN")
            << r.problemStatus(u"OPEN"_qs) << u"Открыта"_qs << k.problemStatus(u"OPEN"_qs) << u"Ашық"_qs;
        // The failed count is optional and is added only when it is above zero, so a missing
        // number and 0 give the same kind of text. The other three counts are shown even at 0, as
        // the next row has it.
        QTest::newRow("sweepResult without failed")
            << r.sweepResult(2, 1, 3, std::nullopt)
            << u"Новых: 2 · обновлено повтором: 1 · закрыто системой: 3"_qs
            << k.sweepResult(2, 1, 3, std::nullopt)
            << u"Жаңасы: 2 · қайталанып жаңартылды: 1 · жүйе жапты: 3"_qs;
        QTest::newRow("sweepResult 0 failed")
            << r.sweepResult(0, 0, 0, 0) << u"Новых: 0 · обновлено повтором: 0 · закрыто системой: 0"_qs
            << k.sweepResult(0, 0, 0, 0) << u"Жаңасы: 0 · қайталанып жаңартылды: 0 · жүйе жапты: 0"_qs;
        QTest::newRow("sweepResult 2 failed")
            << r.sweepResult(1, 0, 0, 2)
            << u"Новых: 1 · обновлено повтором: 0 · закрыто системой: 0 · не удалось: 2"_qs
            << k.sweepResult(1, 0, 0, 2)
            << u"Жаңасы: 1 · қайталанып жаңартылды: 0 · жүйе жапты: 0 · сәтсіз: 2"_qs;
        // value finds a readable word for a code from several lists. Here it is a severity, and
        // two rows below it is an order source.
        QTest::newRow("value P3") << r.value(u"P3"_qs).value_or(QString()) << u"Обычно"_qs
                                  << k.value(u"P3"_qs).value_or(QString()) << u"Әдеттегі"_qs;
        // A code found in none of the lists gives no value, so the caller can tell that there is
        // no word for it and choose what to show.
        QTest::newRow("value unknown") << r.value(u"LOST"_qs).value_or(u"none"_qs) << u"none"_qs
                                       << k.value(u"LOST"_qs).value_or(u"none"_qs) << u"none"_qs;
        QTest::newRow("value of a kit order source")
            << r.value(u"APP"_qs).value_or(QString()) << u"Приложение"_qs
            << k.value(u"OPERATOR"_qs).value_or(QString()) << u"Қоңырау"_qs;
        // The id has no label, and the missing value tells that apart from a field whose label is
        // empty.
        QTest::newRow("field id") << r.field(u"id"_qs).value_or(u"none"_qs) << u"none"_qs
                                  << k.field(u"id"_qs).value_or(u"none"_qs) << u"none"_qs;
        QTest::newRow("field courierName")
            << r.field(u"courierName"_qs).value_or(QString()) << u"Курьер"_qs
            << k.field(u"courierName"_qs).value_or(QString()) << u"Курьер аты"_qs;
        // The listed types are matched in the spelling they have, be it small letters as in
        // "kitchen_task" or capitals as in "PNL_LINE".
        QTest::newRow("refType listed in both spellings")
            << r.refType(u"kitchen_task"_qs) << u"Задача кухни"_qs << k.refType(u"PNL_LINE"_qs)
            << u"«ОПиУ» жолы"_qs;
        // The spelling is not evened out before the lookup. Neither "Order" nor "ORDER" is
        // matched, and both get the general word for a document.
        QTest::newRow("refType case variant")
            << r.refType(u"Order"_qs) << u"Документ"_qs << k.refType(u"ORDER"_qs) << u"Құжат"_qs;
        // P1 has a text as a severity but is no result, so result gives nothing for it. Its lookup
        // is narrower than that of value.
        QTest::newRow("result of a code that is no result")
            << r.result(u"P1"_qs).value_or(u"none"_qs) << u"none"_qs
            << k.result(u"FIXED"_qs).value_or(QString()) << u"Түзетілді"_qs;
        // The arguments are the day and then the month, with months counted from 1. Both are plain
        // numbers, so the compiler would not notice a swap.
        QTest::newRow("dayShort 1") << r.dayShort(3, 1) << u"3 янв"_qs << k.dayShort(3, 1) << u"3 қаң"_qs;
        QTest::newRow("dayShort 5") << r.dayShort(9, 5) << u"9 мая"_qs << k.dayShort(9, 5) << u"9 мам"_qs;
        QTest::newRow("dayShort 12") << r.dayShort(31, 12) << u"31 дек"_qs << k.dayShort(31, 12)
                                     << u"31 жел"_qs;
        // A month outside 1 to 12 gives the day alone, without a month name. 13 and 0 are the
        // nearest wrong values on either side.
        QTest::newRow("dayShort 13 and 0") << r.dayShort(7, 13) << u"7"_qs << k.dayShort(7, 0) << u"7"_qs;
        // No count leaves the bare label, while a count of 0 is shown as a number, so not known
        // yet and none open look different. Two calls are joined with a bar to check both in one
        // row.
        QTest::newRow("openCount") << r.openCount(std::nullopt) + u'|' + r.openCount(12)
                                   << u"Открытые|Открытые 12"_qs
                                   << k.openCount(std::nullopt) + u'|' + k.openCount(0) << u"Ашық|Ашық 0"_qs;
        // The Kazakh time needs an ending that depends on how the number is read. The wanted text
        // takes it from kkCase, so the row checks the case and the words around it, not the ending
        // itself.
        QTest::newRow("youSince") << r.youSince(u"09:30"_qs) << u"вы, с 09:30"_qs << k.youSince(u"09:30"_qs)
                                  << u"сіз, "_qs + kkCase(u"09:30"_qs, KkCase::abl) + u" бері"_qs;
        // The flag decides whether the branch is mentioned: off, in the Russian text, it is named,
        // and on, in the Kazakh one, it is left out.
        QTest::newRow("recentTimes") << r.recentTimes(3, false) << u"3-й раз за 7 дней в этом филиале"_qs
                                     << k.recentTimes(3, true) << u"7 күнде 3-рет"_qs;
        // An unknown or empty task status reads as a new task, and in the next row an unknown
        // event reads as a change. A domain without a name, below them, gives an empty text.
        QTest::newRow("taskStatus other")
            << r.taskStatus(u"NEW"_qs) << u"новая"_qs << k.taskStatus(QString()) << u"жаңа"_qs;
        QTest::newRow("problemEvent other")
            << r.problemEvent(u"MOVED"_qs) << u"изменение"_qs << k.problemEvent(u"MOVED"_qs) << u"өзгеріс"_qs;
        QTest::newRow("domain other")
            << r.domain(u"money"_qs) << QString() << k.domain(u"money"_qs) << QString();
    }
    void texts() { checkPair(); }
};

// Covers the texts for pausing orders and adding time: the count of minutes, the Kazakh phrases
// with an end time, and the thresholds with their units.
class ControlPauseTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The Russian noun is in the accusative here, so 1, 21 and 31 take "минуту". 11, 12 and 14
    // take the same form as 5, although 21 and 22, with the same last digits as 11 and 12, don't.
    void minutes_data() {
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("noun");
        QTest::newRow("1") << 1 << u"минуту"_qs;
        QTest::newRow("2") << 2 << u"минуты"_qs;
        QTest::newRow("5") << 5 << u"минут"_qs;
        QTest::newRow("11") << 11 << u"минут"_qs;
        QTest::newRow("12") << 12 << u"минут"_qs;
        QTest::newRow("14") << 14 << u"минут"_qs;
        QTest::newRow("21") << 21 << u"минуту"_qs;
        QTest::newRow("22") << 22 << u"минуты"_qs;
        QTest::newRow("31") << 31 << u"минуту"_qs;
    }
    // The Russian noun follows the count, in the texts built on it too; the Kazakh one never changes.
    void minutes() {
        QFETCH(int, m);
        QFETCH(QString, noun);
        // These two locals hide the helper functions of the same name inside this method, so the
        // texts are reached through ruControl and kkControl.
        const QString ru = QString::number(m) + u' ' + noun;
        const QString kk = QString::number(m) + u" минут"_qs;
        QCOMPARE(ruControl().minutes(m), ru);
        QCOMPARE(kkControl().minutes(m), kk);
        // The phrase is checked against the same count and noun as the plain text above, so a
        // wrong form in either place shows up for the same number of minutes.
        QCOMPARE(ruControl().addMinutes(m), u"Прибавить "_qs + ru);
        QCOMPARE(kkControl().addMinutes(m), kk + u" қосу"_qs);
        QCOMPARE(ruControl().extraUntil(m, u"19:00"_qs), u"Прибавка "_qs + ru + u" до 19:00"_qs);
    }

    // Every Kazakh text that means until a time gives the time its dative ending before "дейін".
    void kazakhUntilTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wanted");
        const ControlTexts& k = kkControl();
        const QString time = u"18:30"_qs;
        // The ending of the time comes from kkCase, and each row builds its wanted text around
        // this one phrase, so a method that put the bare time before "дейін" would fail its row.
        const QString till = kkCase(time, KkCase::dat) + u" дейін"_qs;
        // The rows rely on the dative form being different from the bare time. If kkCase gave the
        // time back unchanged, a text with no ending would still match, so the check stops the
        // table before any row is added.
        QVERIFY(kkCase(time, KkCase::dat) != time);
        QTest::newRow("optionUntil") << k.optionUntil(u"30 минут"_qs, time) << u"30 минут, "_qs + till;
        QTest::newRow("turnOnPauseUntil")
            << k.turnOnPauseUntil(time) << u"Кідірісті "_qs + till + u" қосу"_qs;
        QTest::newRow("notAcceptingUntil")
            << k.notAcceptingUntil(time)
            << u"Сайт, қосымша және агрегаторлар "_qs + till + u" жаңа тапсырыстарды қабылдамайды"_qs;
        // Here the time opens the sentence, while in most of the other rows it comes in the middle
        // or at the end. The ending is needed in any of these places.
        QTest::newRow("extraWhatUntil")
            << k.extraWhatUntil(15, time)
            << till + u" сайт пен қосымшадан келетін жаңа тапсырыстарға уәде етілген уақыт 15 "
                      u"минутқа ұзақ болады"_qs;
        // The minutes and the time are separate parts of the text: the count stands before the
        // colon and only the time takes the ending.
        QTest::newRow("extraUntil") << k.extraUntil(15, time) << u"Үстеме 15 минут: "_qs + till;
        QTest::newRow("pausedUntil") << k.pausedUntil(time) << u"Онлайн тапсырыстар кідірісі: "_qs + till;
        QTest::newRow("branchPausedUntil")
            << k.branchPausedUntil(u"Орталық"_qs, time) << u"Орталық: кідіріс "_qs + till;
        QTest::newRow("branchExtraUntil")
            << k.branchExtraUntil(u"Орталық"_qs, 20, time) << u"Орталық: үстеме 20 минут, "_qs + till;
    }
    void kazakhUntilTexts() {
        QFETCH(QString, text);
        QFETCH(QString, wanted);
        QCOMPARE(text, wanted);
    }

    void texts_data() {
        addPairColumns();
        const ControlTexts& r = ruControl();
        const ControlTexts& k = kkControl();
        // The Russian side passes the ready words for closing time as the option and gets the
        // exact time added after a comma. The Kazakh side checks those words alone, since the
        // table above covers the Kazakh optionUntil.
        QTest::newRow("optionUntil END_OF_DAY")
            << r.optionUntil(r.tillClosing(), u"23:59"_qs) << u"До закрытия, до 23:59"_qs << k.tillClosing()
            << u"Жабылғанға дейін"_qs;
        // 21 needs the singular form of the Russian noun inside the sentence as well. The Kazakh
        // side uses the method without an end time, so its text has no time phrase.
        QTest::newRow("extraWhatUntil")
            << r.extraWhatUntil(21, u"20:00"_qs)
            << u"Обещанное время новых заказов с сайта и приложения будет больше на 21 "
               u"минуту до 20:00"_qs
            << k.extraWhat(21)
            << u"Сайт пен қосымшадан келетін жаңа тапсырыстарға уәде етілген уақыт 21 минутқа "
               u"ұзақ"_qs;
        // A key without a text is shown as it is. The capital W is enough to miss, so keys must be
        // passed exactly as they are listed.
        QTest::newRow("threshold unknown key")
            << r.threshold(u"maxDiscount"_qs) << u"maxDiscount"_qs << k.threshold(u"WasteOverNormPct"_qs)
            << u"WasteOverNormPct"_qs;
        QTest::newRow("threshold listed")
            << r.threshold(u"noCourierMinutes"_qs) << u"Готовый заказ ждёт курьера дольше"_qs
            << k.threshold(u"noCourierMinutes"_qs) << u"Дайын тапсырыс курьерді күтеді, мынадан ұзақ"_qs;
        // No unit gives an empty text, so a threshold that is a plain number has nothing written
        // after it.
        QTest::newRow("unit empty") << r.unit(QString()) << QString() << k.unit(QString()) << QString();
        QTest::newRow("unit h") << r.unit(u"h"_qs) << u"ч"_qs << k.unit(u"h"_qs) << u"сағ"_qs;
        QTest::newRow("atMost") << r.atMost(720) << u"Не больше 720"_qs << k.atMost(720) << u"Ең көбі 720"_qs;
    }
    void texts() { checkPair(); }
};

// Covers the import texts: the count of rows and the phrases around it, the offer to treat a name
// ending as a price for aggregators, and the names of kinds, formats and actions.
class ControlImportTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows are added in a loop, and the count serves as the name of each. 11 to 14 all take
    // "строк", while 21, 24 and 101 go by their last digit: 101 leaves 1 after the hundreds and so
    // takes "строка".
    void rows_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("noun");
        // The list type is written out because a bare list of nested braces gives the loop nothing
        // to work its element type out from.
        for (const auto& [n, noun] : std::initializer_list<std::pair<int, QString>>{{0, u"строк"_qs},
                                                                                    {1, u"строка"_qs},
                                                                                    {2, u"строки"_qs},
                                                                                    {4, u"строки"_qs},
                                                                                    {5, u"строк"_qs},
                                                                                    {11, u"строк"_qs},
                                                                                    {12, u"строк"_qs},
                                                                                    {13, u"строк"_qs},
                                                                                    {14, u"строк"_qs},
                                                                                    {21, u"строка"_qs},
                                                                                    {24, u"строки"_qs},
                                                                                    {101, u"строка"_qs}})
            QTest::newRow(qPrintable(QString::number(n))) << n << noun;
    }
    // The row count and the two texts built on it, in both languages.
    void rows() {
        QFETCH(int, count);
        QFETCH(QString, noun);
        const QString ru = QString::number(count) + u' ' + noun;
        const QString kk = QString::number(count) + u" жол"_qs;
        QCOMPARE(ruControl().rows(count), ru);
        QCOMPARE(kkControl().rows(count), kk);
        // The longer texts are built from the count and noun checked above. With 21 the button
        // must read "Загрузить: 21 строка", so the noun has to follow the count there too.
        QCOMPARE(ruControl().loadRows(count), u"Загрузить: "_qs + ru);
        QCOMPARE(kkControl().loadRows(count), u"Жүктеу: "_qs + kk);
        QCOMPARE(ruControl().moreRows(count), u"И ещё "_qs + ru + u": они загрузятся так же"_qs);
        QCOMPARE(kkControl().moreRows(count), u"Тағы "_qs + kk + u": олар да осылай жүктеледі"_qs);
    }

    // One count for each Russian form, and 11 as the exception that ends in 1 but takes the same
    // form as 5.
    void copySuffixOffer_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QString>("noun");
        QTest::newRow("1") << 1 << u"пара"_qs;
        QTest::newRow("2") << 2 << u"пары"_qs;
        QTest::newRow("5") << 5 << u"пар"_qs;
        QTest::newRow("11") << 11 << u"пар"_qs;
    }
    void copySuffixOffer() {
        QFETCH(int, pairs);
        QFETCH(QString, noun);
        const QString n = QString::number(pairs);
        // The name ending appears twice in the text, once in the example pair and once in the
        // question, and both must be the one passed in. In Russian the count stands before the
        // noun that follows it.
        QCOMPARE(ruControl().copySuffixOffer(pairs, u"Wolt"_qs),
                 u"Найдено "_qs + n + u' ' + noun +
                     u" «X» и «X Wolt»: считать Wolt ценой для агрегаторов?"_qs);
        // The Kazakh sentence puts the count after a colon, away from the noun, so the noun stays
        // the same for all the counts.
        QCOMPARE(kkControl().copySuffixOffer(pairs, u"Wolt"_qs),
                 u"«X» және «X Wolt» жұбы табылды: "_qs + n +
                     u". Wolt агрегаторлар бағасы деп есептеу керек пе?"_qs);
    }

    void texts_data() {
        addPairColumns();
        const ControlTexts& r = ruControl();
        const ControlTexts& k = kkControl();
        // No kind at all gives the general name of the export. An empty kind, in the next row, is
        // treated as an unknown code and comes back empty, so the two must not be mixed up by the
        // caller.
        QTest::newRow("importKind absent") << r.importKind(std::nullopt) << u"Выгрузка iikoOffice"_qs
                                           << k.importKind(std::nullopt) << u"iikoOffice экспорты"_qs;
        QTest::newRow("importKind unknown")
            << r.importKind(u"PRICES"_qs) << u"PRICES"_qs << k.importKind(QString()) << QString();
        QTest::newRow("importKind listed") << r.importKind(u"MENU"_qs) << u"Меню и цены"_qs
                                           << k.importKind(u"MENU"_qs) << u"Мәзір және бағалар"_qs;
        // The explanation of an unknown kind is empty, unlike its name, which falls back to the
        // code. "menu" in small letters is unknown here although "MENU" has a name.
        QTest::newRow("importKindAbout unknown")
            << r.importKindAbout(u"menu"_qs) << QString() << k.importKindAbout(u"ZONES"_qs) << QString();
        QTest::newRow("importFormat CSV")
            << r.importFormat(u"CSV"_qs) << u"CSV"_qs << k.importFormat(u"CSV"_qs) << u"CSV"_qs;
        QTest::newRow("importFormat XLS") << r.importFormat(u"XLS"_qs) << u"старый Excel"_qs
                                          << k.importFormat(u"XLS"_qs) << u"ескі Excel"_qs;
        // The failed count is shown even at 0, unlike in sweepResult, where the part disappears.
        QTest::newRow("approveReport 0 failed") << r.approveReport(4, 0) << u"Утверждено 4, не прошло 0"_qs
                                                << k.approveReport(4, 0) << u"Бекітілді: 4, өтпеді: 0"_qs;
        // Only the quotes and the colon are added around the dish and the reason, so both
        // languages give the same text, and the reason is not translated here.
        QTest::newRow("approveFailed alike")
            << r.approveFailed(u"Борщ"_qs, u"нет выхода"_qs) << u"«Борщ»: нет выхода"_qs
            << k.approveFailed(u"Борщ"_qs, u"нет выхода"_qs) << u"«Борщ»: нет выхода"_qs;
        // An action without a text is shown as its code, as with the kinds of import.
        QTest::newRow("rowAction unknown")
            << r.rowAction(u"MERGE"_qs) << u"MERGE"_qs << k.rowAction(u"MERGE"_qs) << u"MERGE"_qs;
        // row starts the phrase and lineOf continues it: lineOf brings its own comma and space, so
        // the two are joined with nothing between them.
        QTest::newRow("row and lineOf") << r.row(7) + r.lineOf(8) << u"Строка 7, строка 8"_qs
                                        << k.row(7) + k.lineOf(8) << u"7-жол, 8-жол"_qs;
        // The Russian text puts the word for rows before the number, and the Kazakh one after it.
        QTest::newRow("openingDoc") << r.openingDoc(u"12"_qs, u"Основной"_qs, 30)
                                    << u"№ 12, Основной: строк 30"_qs
                                    << k.openingDoc(u"12"_qs, u"Негізгі"_qs, 30)
                                    << u"№ 12, Негізгі: 30 жол"_qs;
        // The columns are joined with a comma in the order given. The Kazakh heading keeps its
        // plural even for a single column.
        QTest::newRow("missingColumns")
            << r.missingColumns({u"Цена"_qs, u"Код"_qs}) << u"Не найдены колонки: Цена, Код"_qs
            << k.missingColumns({u"Баға"_qs}) << u"Бағандар табылмады: Баға"_qs;
    }
    void texts() { checkPair(); }
};

// Covers texts from three other groups of strings, the alerts, the windows and the store review,
// so it starts from the whole set of strings for each language.
class StoreAlertsWindowTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data() {
        addPairColumns();
        const AlertsTexts& ra = ru().alerts();
        const AlertsTexts& ka = kk().alerts();
        QTest::newRow("channelHint BUSINESS")
            << ra.channelHint(u"BUSINESS"_qs) << u"Колокольчик в Zorizezo"_qs
            << ka.channelHint(u"BUSINESS"_qs) << u"Zorizezo ішіндегі қоңырау"_qs;
        QTest::newRow("channelHint STAFF")
            << ra.channelHint(u"STAFF"_qs) << u"Карточка «Уведомления» в Staff"_qs
            << ka.channelHint(u"STAFF"_qs) << u"Staff ішіндегі «Хабарландырулар» карточкасы"_qs;
        // An empty channel gets the hint about a message to the phone. That is also the fallback
        // for an unknown code, so a new channel would show this hint until it gets its own.
        QTest::newRow("channelHint empty")
            << ra.channelHint(QString()) << u"Сообщение на телефон из карточки сотрудника"_qs
            << ka.channelHint(QString()) << u"Қызметкер карточкасындағы телефонға хабар"_qs;
        // "business" in small letters doesn't match BUSINESS and falls back to the phone hint, and
        // so does SMS.
        QTest::newRow("channelHint unknown, case differs")
            << ra.channelHint(u"business"_qs) << u"Сообщение на телефон из карточки сотрудника"_qs
            << ka.channelHint(u"SMS"_qs) << u"Қызметкер карточкасындағы телефонға хабар"_qs;
        // The number stands after a colon in both languages, so no noun has to agree with it.
        QTest::newRow("bellUnread") << ra.bellUnread(3) << u"Уведомления, новых: 3"_qs << ka.bellUnread(3)
                                    << u"Хабарландырулар, жаңалары: 3"_qs;
        // The first argument is the window to be pinned and the second is the oldest one, which
        // gives up its place. Both are strings, so a swap would compile and ask the user about the
        // wrong window.
        QTest::newRow("fullText")
            << ru().windows().fullText(u"Приход №12"_qs, u"Касса"_qs)
            << u"Закрепить «Приход №12» вместо самого старого, «Касса»? Оно станет обычным "
               u"окном своей вкладки."_qs
            << kk().windows().fullText(u"Кіріс №12"_qs, u"Касса"_qs)
            << u"«Кіріс №12» терезесін ең ескісінің («Касса») орнына бекіту керек пе? Ол өз "
               u"қойындысының қарапайым терезесі болады."_qs;
        // The date arrives as finished text and is put in unchanged. The Kazakh text sets it after
        // a colon, so it needs no case ending.
        QTest::newRow("since") << ru().storeReview().since(u"03.02.2026"_qs) << u"Включено с 03.02.2026"_qs
                               << kk().storeReview().since(u"03.02.2026"_qs)
                               << u"Қосылған күні: 03.02.2026"_qs;
        // The sample number is the same in both languages; only the words around it differ, before
        // it in Russian and after it in Kazakh.
        QTest::newRow("phoneHelp") << ru().storeReview().phoneHelp() << u"В формате +7 701 234 56 78"_qs
                                   << kk().storeReview().phoneHelp() << u"+7 701 234 56 78 пішімінде"_qs;
    }
    void texts() { checkPair(); }
};

// Each of the five classes has its own line here, and a new test class needs one too. The moc
// include has to stay below them all, since it needs the full classes.
TABRO_TEST(ControlBoardTextsTest)
TABRO_TEST(ControlProblemTextsTest)
TABRO_TEST(ControlPauseTextsTest)
TABRO_TEST(ControlImportTextsTest)
TABRO_TEST(StoreAlertsWindowTextsTest)
#include "control_texts_test.moc"
