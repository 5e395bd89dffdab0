// The page frame's pure rules: failure words, input checks, the amount formatter, branch
// times and the branch clock's zones.
#include "api/api_exception.h"
#include "api/no_branch.h"
#include "api/server_address.h"
#include "i18n/common/strings.h"
#include "state/common/model_reader.h"
#include "test_main.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/branch_clock.h"
#include "ui/common/branch_time.h"
#include "ui/common/card_parts.h"
#include "ui/common/chosen_branch_zone.h"
#include "ui/common/error_message.h"
#include "ui/common/load_failed.h"
#include "i18n/tabro_strings.h"
#include "widgets/kit_control.h"
#include "widgets/states.h"

#include <QPointer>
#include <QTest>
#include <QTimeZone>

namespace {
// The expected words in the failure table and the strings handed to the functions under test both
// come from this one set, so a row can name a text by its method and still match.
const Strings& ru() {
    return stringsFor(QStringLiteral("ru"));
}

// Sets the chosen branch's zone and the network's for one test.
struct Zones {
    // Both hooks are process-wide. The lambdas keep their own copies of the arguments, so they
    // stay valid after the constructor returns. A nullopt argument still installs a hook, one that
    // answers that there is no zone.
    Zones(std::optional<QString> chosen, std::optional<QString> network) {
        chosenBranchZone() = [chosen] { return chosen; };
        BranchClock::networkZone() = [network] { return network; };
    }
    // A failed check returns from the test at once, so the hooks are cleared here rather than at
    // the end of a test. They are set to null, not to what they held before, so two Zones must not
    // overlap.
    ~Zones() {
        chosenBranchZone() = nullptr;
        BranchClock::networkZone() = nullptr;
    }
};
} // namespace

// Failures are built as exception_ptr without being thrown, then worded twice: for an action that
// failed and for a load that failed. The panel test then checks that the load wording and the
// server's details reach the labels.
class FailureWordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives one failure and its two wordings: "expected" after an action, "onLoad" when a
    // page could not be read. They differ only where the server sent an ordinary refusal with a
    // message of its own.
    void errorMessage_data() {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("onLoad");
        const QString noRights = QStringLiteral("Нет прав на этот раздел");
        // A failed load is told in the program's own words; the server's go to the details.
        QTest::newRow("server") << std::make_exception_ptr(ApiException(409, "CONFLICT", "Запись изменили"))
                                << "Запись изменили"
                                << "Что-то пошло не так. Повторите через минуту";
        QTest::newRow("404") << std::make_exception_ptr(ApiException(404, "NOT_FOUND", "no sample data for /x"))
                             << "no sample data for /x"
                             << "Что-то пошло не так. Повторите через минуту";
        // The rule in the body goes with words of the program's own in both columns; the server's
        // message "locked" appears in neither.
        QTest::newRow("locked") << std::make_exception_ptr(ApiException(423, "LOCKED", "locked",
                                                                        QJsonObject{{"rule", "ACCOUNT_LOCKED"}}))
                                << ru().lockedLater() << ru().lockedLater();
        // A forbidden load has its own sentence about rights, unlike the 409 and 404 above, which
        // share the general one.
        QTest::newRow("403") << std::make_exception_ptr(ApiException(403, "FORBIDDEN", "Нельзя")) << "Нельзя"
                             << noRights;
        // This exception carries words meant for the user, so they pass unchanged even on a load.
        QTest::newRow("text") << std::make_exception_ptr(UserTextException("Укажите сумму"))
                              << "Укажите сумму"
                              << "Укажите сумму";
        // Calls refused before anything is sent, worded where failures get their words.
        QTest::newRow("no branch chosen") << std::make_exception_ptr(NoBranchChosen())
                                          << ru().stock().noBranchChosen() << ru().stock().noBranchChosen();
        QTest::newRow("branch without city") << std::make_exception_ptr(BranchWithoutCity())
                                             << ru().delivery().branchWithoutCity()
                                             << ru().delivery().branchWithoutCity();
        QTest::newRow("no branches") << std::make_exception_ptr(NoBranchesInReach()) << ru().noBranches()
                                     << ru().noBranches();
        // The address exception holds only a problem value, and each value has its own sentence in
        // the strings. A new value needs a row here as well.
        QTest::newRow("address empty")
            << std::make_exception_ptr(ServerAddressException(ServerAddressProblem::empty))
            << ru().serverAddressEmpty() << ru().serverAddressEmpty();
        QTest::newRow("address malformed")
            << std::make_exception_ptr(ServerAddressException(ServerAddressProblem::malformed))
            << ru().serverAddressMalformed() << ru().serverAddressMalformed();
        QTest::newRow("address cleartext")
            << std::make_exception_ptr(ServerAddressException(ServerAddressProblem::cleartext))
            << ru().serverAddressCleartext() << ru().serverAddressCleartext();
        QTest::newRow("not json") << std::make_exception_ptr(FormatException("bad json"))
                                  << "Ответ не понятен, обновите данные"
                                  << "Ответ не понятен, обновите данные";
        // A record's table that cannot read the answer: the same unclear answer, not "try again".
        QTest::newRow("record unreadable")
            << std::make_exception_ptr(ModelReadError(QStringLiteral("items[2].amount"), QStringLiteral("is not a number")))
            << "Ответ не понятен, обновите данные"
            << "Ответ не понятен, обновите данные";
        QTest::newRow("offline") << std::make_exception_ptr(OfflineException("down"))
                                 << "Нет связи. Повторите, когда появится интернет"
                                 << "Нет связи. Повторите, когда появится интернет";
        // An exception of no known type gets the general sentence; its what() text, "boom", must
        // not reach the user.
        QTest::newRow("other") << std::make_exception_ptr(std::runtime_error("boom"))
                               << "Не получилось. Повторите ещё раз"
                               << "Не получилось. Повторите ещё раз";
    }
    void errorMessage() {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, expected);
        QFETCH(QString, onLoad);
        // The leading :: is needed: inside this class the plain name means the test slot, which
        // hides the free function.
        QCOMPARE(::errorMessage(failure, ru()), expected);
        QCOMPARE(loadFailure(failure, ru()), onLoad);
    }

    // The server's own account of a refused load stays at hand for support, in the panel's
    // small print; other failures have none.
    void loadFailureDetails() {
        // The last argument, "c-42", is expected at the very end of the details, after the middle
        // dot.
        const auto refused = std::make_exception_ptr(
            ApiException(404, "NOT_FOUND", "no sample data for /api/v1/onboarding/templates", {}, u"c-42"_qs));
        QCOMPARE(::loadFailureDetails(refused), u"404 NOT_FOUND: no sample data for /api/v1/onboarding/templates · c-42"_qs);
        // With a status alone the code reads INTERNAL_ERROR, and the colon and the dot go together
        // with the parts they would introduce.
        QCOMPARE(::loadFailureDetails(std::make_exception_ptr(ApiException(500))), u"500 INTERNAL_ERROR"_qs);
        QCOMPARE(::loadFailureDetails(std::make_exception_ptr(OfflineException("down"))), std::nullopt);
        LoadFailed panel(refused, [] {});
        QCOMPARE(panel.panel()->textLabel()->text(), u"Что-то пошло не так. Повторите через минуту"_qs);
        QVERIFY(panel.panel()->detailsLabel()->text().contains(u"no sample data"_qs));
        // The account is of use to support only if it can be copied, so the label must let the
        // mouse select it.
        QVERIFY(panel.panel()->detailsLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
        // A switch of language re-texts the panel in place.
        const QPointer<TabroLoadError> shown = panel.panel();
        // Both string sources are switched before the announcement, because the panel takes its
        // new words when it is announced.
        setAppStrings(stringsFor(u"kk"_qs));
        tabroSetStringsLanguage(u"kk"_qs);
        tabroAnnounceLanguage();
        // The results are kept in variables and checked only after Russian is back. A check that
        // failed in between would leave the tests that follow in Kazakh.
        const QString kazakh = panel.panel()->textLabel()->text();
        // The QPointer turns null if the panel was deleted, so a rebuilt panel cannot pass for the
        // old one even at the same address.
        const bool same = panel.panel() == shown.data();
        setAppStrings(stringsFor(u"ru"_qs));
        tabroSetStringsLanguage(u"ru"_qs);
        tabroAnnounceLanguage();
        QVERIFY(same);
        QCOMPARE(kazakh, ::loadFailure(refused, stringsFor(u"kk"_qs)));
        // Without this the comparison above would also hold if the Kazakh strings gave the Russian
        // sentence.
        QVERIFY(kazakh != u"Что-то пошло не так. Повторите через минуту"_qs);
        QCOMPARE(panel.panel()->textLabel()->text(), u"Что-то пошло не так. Повторите через минуту"_qs);
    }
};

// The parsers return an optional, which the tests flatten to a plain value so that one column can
// hold both results and refusals. The formatter keeps its optional, since an empty text is a valid
// result there.
class InputChecksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void positiveDecimal_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("expected"); // empty: refused
        // The blank is dropped and the comma becomes a point, so the result is in one form
        // whatever was typed.
        QTest::newRow("blank and comma") << "1 234,5" << 3 << "1234.5";
        QTest::newRow("zero") << "0,000" << 3 << "";
        // Extra decimals are refused, not rounded: 0.25 has two where the scale allows one.
        QTest::newRow("too many decimals") << "0.25" << 1 << "";
        QTest::newRow("point alone") << "12." << 3 << "";
        QTest::newRow("minus") << "-5" << 3 << "";
        // The escape takes exactly four hex digits, 00A0, so the text is 1, a no-break space and
        // 000.
        QTest::newRow("no-break space") << "1\u00A0000" << 3 << "1000";
        QTest::newRow("small") << "0.001" << 3 << "0.001";
        QTest::newRow("final newline") << "5\n" << 3 << "5";
        QTest::newRow("letters") << "5a" << 3 << "";
    }
    void positiveDecimal() {
        QFETCH(QString, text);
        QFETCH(int, scale);
        QFETCH(QString, expected);
        QCOMPARE(::positiveDecimal(text, scale).value_or(QString()), expected);
    }

    void wholeTenge_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected"); // 0: refused
        QTest::newRow("grouped") << "1 000" << qint64(1000);
        QTest::newRow("zero") << "0" << qint64(0);
        // A leading zero refuses the whole text; it is not read as 100.
        QTest::newRow("leading zero") << "0100" << qint64(0);
        QTest::newRow("nine digits") << "999999999" << qint64(999999999);
        // Nine digits are the most that is read, so the tenth is refused though qint64 could hold
        // the number.
        QTest::newRow("ten digits") << "1000000000" << qint64(0);
        QTest::newRow("decimal") << "10,5" << qint64(0);
    }
    void wholeTenge() {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        QCOMPARE(::wholeTenge(text).value_or(0), expected);
    }

    // The caret is a position in the text, blanks included. It has to stay after the same typed
    // characters when the blanks move, so each row gives it before and after the formatting.
    void amountFormatter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("result"); // "refused" when refused
        QTest::addColumn<int>("resultCaret");
        QTest::newRow("empty") << "" << 0 << "" << 0;
        // Four characters lie before the caret, and the blank put in after the 1 moves it from 4
        // to 5.
        QTest::newRow("1234") << "1234" << 4 << "1 234" << 5;
        QTest::newRow("regroup") << "1 2345" << 6 << "12 345" << 6;
        QTest::newRow("million") << "1234567" << 7 << "1 234 567" << 9;
        QTest::newRow("point") << "1234.5" << 6 << "1 234,5" << 7;
        QTest::newRow("comma last") << "1234," << 5 << "1 234," << 6;
        QTest::newRow("comma alone") << "," << 1 << "," << 1;
        QTest::newRow("comma five") << ",5" << 2 << ",5" << 2;
        // Zeros in front are kept and grouped like other digits, so nothing the user typed
        // vanishes under the caret.
        QTest::newRow("leading zeros") << "0012" << 4 << "0 012" << 5;
        QTest::newRow("000") << "000" << 3 << "000" << 3;
        // A caret of -1 ends up at the end of the text: nine digits, two blanks and a comma make
        // 12.
        QTest::newRow("pasted blanks") << "1\u00A0234\u202F567\t,89" << -1 << "1 234 567,89" << 12;
        // Three digits, 1, 2 and 9, stand before the caret. In "12 934" the third digit ends at
        // position 4, so the caret keeps its number although the blank has moved.
        QTest::newRow("typed inside") << "1 2934" << 4 << "12 934" << 4;
        // The caret stays right after the 1, before the new blank and not behind it.
        QTest::newRow("before group") << "1234" << 1 << "1 234" << 1;
        QTest::newRow("replaced") << "7" << 1 << "7" << 1;
        QTest::newRow("thirteen digits") << "1234567890123" << 13 << "1 234 567 890 123" << 17;
        QTest::newRow("three decimals") << "12,345" << 6 << "refused" << 0;
        QTest::newRow("two separators") << "1.2,3" << 5 << "refused" << 0;
        QTest::newRow("thousands comma") << "1,234.56" << 8 << "refused" << 0;
        QTest::newRow("minus") << "-5" << 2 << "refused" << 0;
        QTest::newRow("plus") << "+5" << 2 << "refused" << 0;
        QTest::newRow("letter") << "12a" << 3 << "refused" << 0;
        // Unicode counts this character as a digit, but the formatter takes only the ordinary
        // ones.
        QTest::newRow("arabic digit") << "1\u0662" << 2 << "refused" << 0;
    }
    void amountFormatter() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, result);
        QFETCH(int, resultCaret);
        const std::optional<AmountEdit> edit = formatAmountEdit(text, caret);
        if (result == u"refused") {
            QVERIFY(!edit);
            return;
        }
        // A failed QVERIFY leaves the function, so the optional is not read when it is empty.
        QVERIFY(edit);
        QCOMPARE(edit->text, result);
        QCOMPARE(edit->caret, resultCaret);
    }

    // In a field a refused keystroke leaves the text and the caret.
    void amountFormatterInAField() {
        QLineEdit field;
        // setValidator does not take ownership; the parent given here is what deletes the
        // formatter.
        field.setValidator(new AmountInputFormatter(&field));
        // The keys arrive one by one, so each state in between must be accepted, "1 234,"
        // included. Only the 7 is refused, as a third decimal, which leaves eight characters.
        QTest::keyClicks(&field, "1234,567");
        QCOMPARE(field.text(), QStringLiteral("1 234,56"));
        QCOMPARE(field.cursorPosition(), 8);
    }
};

class BranchTimeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void branchTime() {
        // Fixed-offset zones: the zone database's history plays no part here.
        Zones zones(QStringLiteral("UTC+05:00"), std::nullopt);
        const QDateTime utc = *::branchTime(QStringLiteral("2024-03-01T10:00:00Z"));
        QCOMPARE(utc.toUTC(), QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
        // The result already shows the branch's wall time: 10:00 UTC and five hours give 15:00.
        QCOMPARE(utc.time(), QTime(15, 0));
        // A zone passed by the caller wins over the chosen branch's: 10:00 and three hours, not
        // five.
        QCOMPARE(::branchTime(QStringLiteral("2024-03-01T10:00:00Z"), QStringLiteral("UTC+03:00"))->time(),
                 QTime(13, 0));
        // A text without an offset is not moved to the branch's zone; it keeps its hour as local
        // time.
        const QDateTime plain = *::branchTime(QStringLiteral("2024-03-01T10:00:00"));
        QCOMPARE(plain.time(), QTime(10, 0));
        QCOMPARE(plain.timeSpec(), Qt::LocalTime);
        QVERIFY(!::branchTime(QString()));
        QVERIFY(!::branchTime(QVariant()));
        QVERIFY(!::branchTime(QStringLiteral("вчера")));
        const QDateTime zoned(QDate(2024, 3, 1), QTime(9, 0), QTimeZone(7 * 3600));
        QCOMPARE(*::branchTime(zoned), zoned);
    }

    // The server's instants are read by a short path of our own; every text must come out as
    // Qt's ISO parser reads it, moved to the zone.
    void serverInstantsAsQtReadsThem() {
        using namespace Qt::StringLiterals;
        Zones zones(QStringLiteral("UTC+05:00"), std::nullopt);
        const QTimeZone five(5 * 3600);
        // Ordinary forms stand beside near misses: 29 February in a common year, hour 24, one or
        // four decimals, lower-case letters, a trailing blank, full-width digits. Whether a text
        // is valid is not written down; Qt's answer decides.
        for (const QString& text :
             {u"2024-03-01T10:00:00Z"_s, u"2024-03-01T23:59:59.999Z"_s, u"2024-03-01T10:00:00.120+06:00"_s,
              u"2024-03-01T10:00:00-03:30"_s, u"2024-02-29T19:00:00Z"_s, u"2023-02-29T19:00:00Z"_s,
              u"2024-03-01T24:00:00Z"_s, u"2024-03-01T10:60:00Z"_s, u"2024-03-01T10:00:00.5Z"_s,
              u"2024-03-01T10:00:00.1234Z"_s, u"2024-03-01T10:00:00+0500"_s, u"2024-03-01T10:00:00+05"_s,
              u"2024-03-01T10:00:00z"_s, u"2024-03-01t10:00:00Z"_s, u"2024-03-01T10:00:00Z "_s,
              u"0000-03-01T10:00:00Z"_s, u"2024-13-01T10:00:00Z"_s, u"2024-03-01T10:00:00+15:00"_s,
              u"２０２４-03-01T10:00:00Z"_s}) {
            const QDateTime qt = QDateTime::fromString(text, Qt::ISODateWithMs);
            const std::optional<QDateTime> ours = ::branchTime(text);
            QVERIFY2(ours.has_value() == qt.isValid(), qPrintable(text));
            if (!qt.isValid())
                continue;
            // A local time from Qt is not moved to the zone, so the two are compared as they are.
            if (qt.timeSpec() == Qt::LocalTime) {
                QCOMPARE(*ours, qt);
                continue;
            }
            QCOMPARE(ours->toMSecsSinceEpoch(), qt.toMSecsSinceEpoch());
            QCOMPARE(ours->toTimeZone(five).time(), qt.toTimeZone(five).time());
            // Here our result is not converted first, so it must have come back in the zone
            // already. The line before would pass for the right instant in another zone.
            QCOMPARE(ours->time(), qt.toTimeZone(five).time());
        }
    }

    // Lists turn thousands of server times through one wall clock a branch: each must read as
    // branchTime reads it, across the zone's transitions and in either order.
    void wallClockAsBranchTime() {
        using namespace Qt::StringLiterals;
        QStringList texts;
        // Each start gives 72 hourly times, 17 minutes past the hour. The spans cross Almaty's
        // change of offset at the start of March 2024 and Berlin's clock changes of 30 March and
        // 26 October 2025.
        for (const QDateTime& from : {QDateTime(QDate(2024, 2, 28), QTime(12, 0), Qt::UTC),
                                      QDateTime(QDate(2025, 3, 29), QTime(12, 0), Qt::UTC),
                                      QDateTime(QDate(2025, 10, 25), QTime(12, 0), Qt::UTC)})
            for (int hour = 0; hour < 72; hour += 1)
                texts << from.addSecs(qint64(hour) * 3600 + 17 * 60).toString(Qt::ISODateWithMs);
        // The last text is one millisecond before the epoch, a negative count, where rounding
        // towards zero would give the wrong second and day.
        texts << u"2024-03-01T10:00:00.120+06:00"_s << u"2024-03-01T10:00:00"_s << u"вчера"_s << QString()
              << u"1969-12-31T23:59:59.999Z"_s;
        for (const QString& zone : {u"Asia/Almaty"_s, u"Europe/Berlin"_s, u"UTC+05:00"_s}) {
            const BranchClock clock(zone);
            // An unknown zone falls back to another one without an error, so the id is checked
            // first; otherwise the loop could compare times of the wrong zone.
            QVERIFY2(clock.zone().id() == zone.toUtf8(), qPrintable(zone));
            for (const bool backwards : {false, true}) {
                // One wall clock reads all the texts of a pass, so anything it keeps from one call
                // to the next is tested too. The backward pass starts with a new one.
                BranchWallClock wall(clock);
                for (qsizetype i = 0; i < texts.size(); ++i) {
                    const QString& text = texts[backwards ? texts.size() - 1 - i : i];
                    const std::optional<QDateTime> expected = ::branchTime(text, clock);
                    const std::optional<BranchWallClock::Wall> got = wall.of(text);
                    QVERIFY2(got.has_value() == expected.has_value(), qPrintable(zone + u' ' + text));
                    // Both sides refused the text, so there is nothing to compare and neither
                    // optional may be read.
                    if (!got)
                        continue;
                    QVERIFY2(got->date == expected->date() && got->time == expected->time(),
                             qPrintable(zone + u' ' + text + u' ' + got->date.toString(Qt::ISODate) + u' ' +
                                        got->time.toString(u"HH:mm:ss.zzz") + u" vs " +
                                        expected->toString(Qt::ISODateWithMs)));
                }
            }
        }
        QVERIFY(!BranchWallClock(BranchClock(u"UTC"_s)).of(u"12.5"_s));
    }

    void documentNoonAndToday() {
        Zones zones(QStringLiteral("UTC+05:00"), std::nullopt);
        // Noon is the branch's own, written in UTC: 12:00 less five hours is 07:00.
        QCOMPARE(documentNoon(QDate(2024, 3, 1)), QStringLiteral("2024-03-01T07:00:00.000Z"));
        // 20:30 UTC is 01:30 of the next day at +05:00, so today must be 2 March. Zones does not
        // cover this hook, so it is put back by hand below.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2024, 3, 1), QTime(20, 30), Qt::UTC); };
        QCOMPARE(documentToday(), QDate(2024, 3, 2));
        BranchClock::menuNow() = [] { return QDateTime::currentDateTime(); };
    }

    // The order is the zone given, then the network's, then Asia/Almaty; a name that is empty or
    // unknown passes the choice on to the next.
    void clockZones() {
        {
            // The inner block ends this Zones before the next begins; its destructor would
            // otherwise clear the hooks the second one set.
            Zones zones(std::nullopt, std::nullopt);
            QCOMPARE(BranchClock().zone().id(), QByteArray("Asia/Almaty"));
        }
        Zones zones(std::nullopt, QStringLiteral("Asia/Aqtobe"));
        QCOMPARE(BranchClock().zone().id(), QByteArray("Asia/Aqtobe"));
        QCOMPARE(BranchClock(QStringLiteral("Mars/Olympus")).zone().id(), QByteArray("Asia/Aqtobe"));
        QCOMPARE(BranchClock(QString()).zone().id(), QByteArray("Asia/Aqtobe"));
        QCOMPARE(BranchClock(QStringLiteral("UTC+05:00")).zone().id(), QByteArray("UTC+05:00"));
        // The network's own zone is now unknown too, which leaves only the last resort.
        BranchClock::networkZone() = [] { return std::optional<QString>(QStringLiteral("Nowhere/Else")); };
        QCOMPARE(BranchClock(QStringLiteral("Mars/Olympus")).zone().id(), QByteArray("Asia/Almaty"));
    }

    void clockFormat() {
        // The zone is given outright, so this test needs no Zones.
        const BranchClock clock(QStringLiteral("UTC+05:00"));
        QCOMPARE(clock.format(QStringLiteral("2025-03-05T04:07:00Z")), QStringLiteral("05.03.2025 09:07"));
        QCOMPARE(clock.format(QString()), QString());
        QCOMPARE(clock.format(QStringLiteral("нет")), QString());
        QCOMPARE(clock.format(QVariant()), QString());
        // The date gives midnight in the clock's zone, which is 19:00 UTC on 4 March.
        QCOMPARE(clock.at(2025, 3, 5), QDateTime(QDate(2025, 3, 5), QTime(0, 0), QTimeZone(5 * 3600)));
    }
};

// The .moc include below must stay after the classes, since the code generated for Q_OBJECT refers
// to their full definitions.
TABRO_TEST(FailureWordsTest)
TABRO_TEST(InputChecksTest)
TABRO_TEST(BranchTimeTest)
#include "helpers_test.moc"
