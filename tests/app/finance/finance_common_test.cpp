// The finance formatting helpers in both languages, the field error store and the two input
// checks of the finance forms.
#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/common/strings_kk.h"
#include "test_main.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/form_errors.h"
#include "ui/finance/finance_common.h"

#include <QJsonArray>
#include <QTest>

namespace {
// Reads a fixed catalogue whatever the current language is. Tests pass its address to a helper to
// check that the given texts are used.
const FinanceTexts& ru() {
    return stringsFor(u"ru"_qs).finance();
}
const FinanceTexts& kk() {
    return stringsFor(u"kk"_qs).finance();
}

// The current catalogue for the length of a test.
struct AppLanguage {
    // _was is initialised before the body runs, so it refers to the catalogue in use before the
    // switch.
    explicit AppLanguage(const QString& code) : _was(appStrings()) { setAppStrings(stringsFor(code)); }
    // A failed QCOMPARE returns from the test early; restoring in the destructor keeps the
    // language from leaking into later tests in that case too.
    ~AppLanguage() { setAppStrings(_was); }
    const Strings& _was;
};

// Builds a refusal as the form code receives it, an exception pointer, with the field list under
// "fields" in the details. Tests that need another kind of refusal pass their own code and status.
std::exception_ptr refusal(const QString& code, const QJsonArray& fields, int status = 400) {
    return std::make_exception_ptr(
        ApiException(status, code, u"Проверьте поля"_qs, QJsonObject{{"fields", fields}}));
}
QJsonObject field(const QString& name, const QJsonArray& reasons) {
    return {{"field", name}, {"reasons", reasons}};
}
QJsonObject reason(const QString& message) {
    return {{"message", message}};
}
} // namespace

// The helpers are checked both with texts passed in and with the current language. Tests that
// change the language do so through AppLanguage, which puts the former catalogue back.
class FinanceFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void amountsAndPercentages() {
        // A missing amount is shown as a word in the language of the texts, so it cannot be
        // mistaken for zero.
        QCOMPARE(money(std::nullopt, &ru()), u"нет"_qs);
        QCOMPARE(money(std::nullopt, &kk()), u"жоқ"_qs);
        {
            // The inner block limits the language change: the former catalogue is back at its
            // closing brace.
            AppLanguage kazakh(u"kk"_qs);
            QCOMPARE(money(std::nullopt), u"жоқ"_qs);
            QCOMPARE(pct(std::nullopt), u"жоқ"_qs);
            // Texts passed in decide over the current language.
            QCOMPARE(moneyWhole(std::nullopt, &ru()), u"нет"_qs);
        }
        // The groups and the currency sign are set off by no-break spaces, written as escapes
        // because they look like plain ones. The single decimal is not padded to two.
        QCOMPARE(money(u"1234.5"_qs, &ru()), u"1\u00a0234,5\u00a0₸"_qs);
        // Rounded to a whole amount, with the half going up: 1234.5 becomes 1235.
        QCOMPARE(moneyWhole(u"1234.5"_qs, &ru()), u"1\u00a0235\u00a0₸"_qs);
        QCOMPARE(pct(u"12.5"_qs, &ru()), u"12,5 %"_qs);
    }

    void datesInBranchTime() {
        const auto was = chosenBranchZone();
        // The zone comes from a replaceable function shared by the whole program, hence the saved
        // copy above and the restore further down.
        chosenBranchZone() = [] { return std::optional<QString>(u"UTC+05:00"_qs); };
        // 21:30 UTC is 02:30 on the next day at +05:00, so the date moves from the 4th to the 5th.
        // 10:00 UTC is 15:00 and stays on the 4th.
        QCOMPARE(dmy(u"2026-03-04T21:30:00Z"_qs), u"05.03.2026"_qs);
        QCOMPARE(dmy(QDateTime(QDate(2026, 3, 4), QTime(21, 30), Qt::UTC)), u"05.03.2026"_qs);
        QCOMPARE(dmy(u"2026-03-04T10:00:00Z"_qs), u"04.03.2026"_qs);
        // A value without a time is a calendar day already and is not shifted by the zone.
        QCOMPARE(dmy(u"2026-03-04"_qs), u"04.03.2026"_qs);
        QCOMPARE(dmy(QDate(2026, 3, 4)), u"04.03.2026"_qs);
        // Text that is not a date comes back unchanged, while an empty value gives an empty
        // string.
        QCOMPARE(dmy(u"вчера"_qs), u"вчера"_qs);
        QCOMPARE(dmy(QVariant()), QString());
        chosenBranchZone() = was;

        QCOMPARE(ym(QDate(2026, 3, 9)), u"2026-03"_qs);
        QCOMPARE(monthStart(QDate(2026, 3, 9)), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        // Counts months back across the year: three before February 2026 is November 2025, and
        // fourteen is December 2024. Zero gives the first day of the same month.
        QCOMPARE(firstOfPreviousMonths(QDate(2026, 2, 20), 3), QDateTime(QDate(2025, 11, 1), QTime(0, 0)));
        QCOMPARE(firstOfPreviousMonths(QDate(2026, 2, 20), 14), QDateTime(QDate(2024, 12, 1), QTime(0, 0)));
        QCOMPARE(firstOfPreviousMonths(QDate(2026, 2, 20), 0), QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
        QCOMPARE(dayMonth(QDate(2026, 3, 5), stringsFor(u"ru"_qs).common()), u"5 марта"_qs);
        QCOMPARE(dayMonth(QDate(2026, 3, 5), stringsFor(u"kk"_qs).common()), u"5 наурыз"_qs);
        // The languages differ in the whole phrase, not only in the month name: Kazakh joins the
        // days with a hyphen, Russian writes "С 1 по 15".
        QCOMPARE(periodText(QDate(2026, 3, 1), QDate(2026, 3, 15), &kk()), u"1-15 наурыз"_qs);
        AppLanguage russian(u"ru"_qs);
        QCOMPARE(periodText(QDate(2026, 3, 1), QDate(2026, 3, 15)), u"С 1 по 15 марта"_qs);
    }

    void namesAndPlainTexts_data() {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("shortName");
        // The first word is kept, the second is cut to its initial with a point, and the third is
        // dropped.
        QTest::newRow("three words") << std::optional(u"Иванова Айгерим Сериковна"_qs) << u"Иванова А."_qs;
        QTest::newRow("one word") << std::optional(u"Айгерим"_qs) << u"Айгерим"_qs;
        // An initial that already has its point does not get a second one, and the double space
        // shrinks to one.
        QTest::newRow("initial kept") << std::optional(u"Ким  Д."_qs) << u"Ким Д."_qs;
        // Tabs and line breaks separate words just as spaces do, and blanks at the ends are
        // ignored.
        QTest::newRow("blanks around") << std::optional(u"\t Ким\nДина "_qs) << u"Ким Д."_qs;
        QTest::newRow("spaces only") << std::optional(u"   "_qs) << QString();
        QTest::newRow("none") << std::optional<QString>() << QString();
    }
    void namesAndPlainTexts() {
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, shortName);
        QCOMPARE(personShort(name), shortName);
    }

    void plainTextsAndValues() {
        // A dash with spaces around it becomes a comma, and the space before it goes. Without
        // spaces, as in 2024—2025, it becomes a hyphen instead.
        QCOMPARE(plainText(u"ОПиУ — март"_qs), u"ОПиУ, март"_qs);
        QCOMPARE(plainText(u"Касса – сейф"_qs), u"Касса, сейф"_qs);
        QCOMPARE(plainText(u"2024—2025 и 1–2"_qs), u"2024-2025 и 1-2"_qs);
        QCOMPARE(plainText(u"Загрузка…"_qs), u"Загрузка"_qs);
        QCOMPARE(plainText(u"Касса → Банк"_qs), u"Касса - Банк"_qs);
        QCOMPARE(plainText(u"A→B"_qs), u"A-B"_qs);
        QCOMPARE(str(QVariant()), QString());
        QCOMPARE(str(12), u"12"_qs);
        QCOMPARE(str(u"x"_qs), u"x"_qs);
    }

    void labelMapsFollowTheLanguage() {
        AppLanguage kazakh(u"kk"_qs);
        QCOMPARE(accountTypeLabels().value(u"SAFE"_qs), u"Филиал сейфі"_qs);
        QCOMPARE(reconciliationStatusLabels().value(u"OPEN"_qs), u"Ашық"_qs);
        QCOMPARE(sourceTypeLabels().value(u"PAYROLL"_qs), u"жалақы"_qs);
        // An unknown code has no label at all, which lets the caller tell it from a label that is
        // empty.
        QCOMPARE(sourceTypeLabels().value(u"UNKNOWN"_qs), std::nullopt);
        // The labels are looked up again in the new language. The guard above still restores the
        // catalogue it found at the start, not the Kazakh one.
        setAppStrings(stringsFor(u"ru"_qs));
        QCOMPARE(reconciliationStatusLabels().value(u"ISSUE"_qs), u"Расхождение"_qs);
    }
};

class FormErrorsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldKeysMatchWholeParts() {
        FormErrors errors;
        // amountTotal comes first on purpose: a plain prefix search for "amount" would stop there
        // and return the wrong message.
        errors.refuse(refusal(u"VALIDATION_FAILED"_qs, {field(u"amountTotal"_qs, {reason(u"итог"_qs)}),
                                                        field(u"amount.value"_qs, {reason(u"сумма"_qs)}),
                                                        field(u"comment"_qs, {reason(u"коммент"_qs)})}),
                      stringsFor(u"ru"_qs));
        QCOMPARE(errors.general(), std::nullopt);
        // A key matches an entry of the same name or one that continues after a point, so "amount"
        // finds amount.value. "amou" ends inside a part and finds nothing.
        QCOMPARE(errors.of(u"amount"_qs), u"сумма"_qs);
        QCOMPARE(errors.of(u"amount.value"_qs), u"сумма"_qs);
        QCOMPARE(errors.of(u"amou"_qs), std::nullopt);
        QCOMPARE(errors.of(u"other"_qs), std::nullopt);
        // of() marks the message it returns as shown, and unread() joins the remaining ones in the
        // order they came. A form therefore has to ask for its own fields before it asks for the
        // rest.
        QCOMPARE(errors.unread(), u"итог\nкоммент"_qs);
        QCOMPARE(errors.of(u"comment"_qs), u"коммент"_qs);
        QCOMPARE(errors.unread(), u"итог"_qs);
        errors.clear();
        QCOMPARE(errors.of(u"amount"_qs), std::nullopt);
        QCOMPARE(errors.unread(), std::nullopt);
    }

    void firstReasonAndFirstEntryWin() {
        // Six entries give two errors. For amount the reason without a message is skipped and
        // "первая" is taken; the second amount entry, the bare 5, the comment without reasons and
        // the entry whose name is a number all drop out. For date the numeric message is passed
        // over.
        const FieldErrorList list = fieldErrors(refusal(
            u"VALIDATION_FAILED"_qs,
            {field(u"amount"_qs, {QJsonObject{{"code", "X"}}, reason(u"первая"_qs), reason(u"вторая"_qs)}),
             field(u"amount"_qs, {reason(u"повтор"_qs)}), QJsonValue(5), field(u"comment"_qs, {}),
             QJsonObject{{"field", 7}, {"reasons", QJsonArray{reason(u"без имени"_qs)}}},
             field(u"date"_qs, {QJsonObject{{"message", 3}}, reason(u"дата"_qs)})}));
        QCOMPARE(list, (FieldErrorList{{u"amount"_qs, u"первая"_qs}, {u"date"_qs, u"дата"_qs}}));
        // Field entries are not read from a conflict, even when it carries them in the same shape.
        QVERIFY(
            fieldErrors(refusal(u"CONFLICT"_qs, {field(u"amount"_qs, {reason(u"x"_qs)})}, 409)).isEmpty());
        QVERIFY(fieldErrors(std::make_exception_ptr(OfflineException(u"down"_qs))).isEmpty());
        QVERIFY(fieldErrors(std::make_exception_ptr(
                                ApiException(400, u"VALIDATION_FAILED"_qs, QString(), QJsonObject())))
                    .isEmpty());
    }

    void aRefusalWithoutFieldsIsTheGeneralMessage() {
        FormErrors errors;
        errors.refuse(std::make_exception_ptr(ApiException(409, u"CONFLICT"_qs, u"Запись изменилась"_qs)),
                      stringsFor(u"ru"_qs));
        QVERIFY(errors.fields().isEmpty());
        QVERIFY(errors.general());
        // Without field errors the general message is what remains to be shown, and asking for a
        // field does not return it.
        QCOMPARE(errors.unread(), errors.general());
        QCOMPARE(errors.of(u"amount"_qs), std::nullopt);
        // A later validation failure drops the general message and what was shown.
        errors.refuse(refusal(u"VALIDATION_FAILED"_qs, {field(u"amount"_qs, {reason(u"мало"_qs)})}),
                      stringsFor(u"ru"_qs));
        QCOMPARE(errors.general(), std::nullopt);
        QCOMPARE(errors.unread(), u"мало"_qs);
    }

    void amountOrNull_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("amount");
        // Spaces are removed and the comma becomes a point, so the result can be sent as a plain
        // decimal.
        QTest::newRow("thousands and comma") << u"1 234 567,5"_qs << std::optional(u"1234567.5"_qs);
        QTest::newRow("no-break spaces") << u"12\u00a0000,75"_qs << std::optional(u"12000.75"_qs);
        QTest::newRow("minus") << u"-40"_qs << std::optional(u"-40"_qs);
        // The final zero survives: the amount stays text as typed and is not rewritten as 3.1.
        QTest::newRow("point") << u"3.10"_qs << std::optional(u"3.10"_qs);
        // At most two decimals are accepted. The comma is not taken for a thousands mark, so this
        // does not become 1005.
        QTest::newRow("three decimals") << u"1,005"_qs << std::optional<QString>();
        QTest::newRow("two separators") << u"1,2.3"_qs << std::optional<QString>();
        QTest::newRow("lone sign") << u"-"_qs << std::optional<QString>();
        QTest::newRow("empty") << QString() << std::optional<QString>();
        QTest::newRow("trailing point") << u"5."_qs << std::optional<QString>();
        QTest::newRow("letters") << u"5 тг"_qs << std::optional<QString>();
        // These are digits in Unicode, but only 0 to 9 are accepted.
        QTest::newRow("other digits") << u"١٢"_qs << std::optional<QString>();
        // Twelve whole digits, as any typed amount; 37 and more once ended the program.
        QTest::newRow("twelve digits") << u"-999 999 999 999,99"_qs << std::optional(u"-999999999999.99"_qs);
        QTest::newRow("thirteen digits") << u"1000000000000"_qs << std::optional<QString>();
        QTest::newRow("37 digits") << QString(37, u'9') << std::optional<QString>();
        QTest::newRow("40 digits") << QString(40, u'9') + u",5"_qs << std::optional<QString>();
    }
    void amountOrNull() {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, amount);
        // The leading :: is needed because the test slot has the same name and would hide the
        // function inside the class.
        QCOMPARE(::amountOrNull(typed), amount);
    }

    void outOfRange_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<QString>>("why");
        QTest::newRow("minus one") << u"-1"_qs << std::optional(u"Не меньше 0"_qs);
        QTest::newRow("a hundred and a half") << u"100,5"_qs << std::optional(u"Не больше 100"_qs);
        // Found by fuzzing: a leading zero is no octal number.
        QTest::newRow("leading zero") << u"0101"_qs << std::optional(u"Не больше 100"_qs);
        QTest::newRow("leading zero and an eight") << u"08"_qs << std::optional<QString>();
        // The excess is in the 19th decimal. Read as a double, the value would be exactly 100 and
        // pass, so the comparison has to be exact.
        QTest::newRow("just over") << u"100.0000000000000000001"_qs << std::optional(u"Не больше 100"_qs);
        QTest::newRow("just under") << u"-0.0000000000000000001"_qs << std::optional(u"Не меньше 0"_qs);
        // Spaces are removed here too, giving 100, and the limit itself is still allowed.
        QTest::newRow("a hundred") << u"1 00"_qs << std::optional<QString>();
        QTest::newRow("fifty") << u"50"_qs << std::optional<QString>();
        // Text that is no number gets no message from this check, so an empty result does not mean
        // that the input is a valid number.
        QTest::newRow("not a number") << u"пятьдесят"_qs << std::optional<QString>();
        QTest::newRow("empty") << QString() << std::optional<QString>();
        // The value has more digits than a 64-bit integer holds and must still be found too large,
        // without wrapping round into the range.
        QTest::newRow("huge") << u"99999999999999999999999"_qs << std::optional(u"Не больше 100"_qs);
    }
    void outOfRange() {
        QFETCH(QString, typed);
        QFETCH(std::optional<QString>, why);
        QCOMPARE(::outOfRange(typed, 0, 100, ru()), why);
    }
};

TABRO_TEST(FinanceFormatTest)
TABRO_TEST(FormErrorsTest)
#include "finance_common_test.moc"
