// One shift's pay lines and their view: the order of the lines, whole minutes, approvals only
// when they are objects, and which lines stand out as waiting.
#include "i18n/common/strings.h"
#include "i18n/staff/pay_time_texts.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/staff/shift_pay_view.h"

#include <QJsonDocument>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Malformed JSON yields a null document and then an empty object, so a typo in a row shows up as a
// shift without fields and never as a parse error.
QJsonObject pay(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// Russian is fixed here, while the view in the test is handed no texts. Its labels match only as
// long as the view takes Russian too.
const PayTimeTexts& texts() {
    return stringsFor(u"ru"_s).payTime();
}

// The kit's duration of the minutes.
QString d(int minutes) {
    return stringsFor(u"ru"_s).common().duration(minutes);
}

} // namespace

// Qt Test runs each private slot as a test and fills it from the slot of the same name ending in
// _data. The moc include at the end is needed because Q_OBJECT stands in a .cpp file.
class ShiftPayViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesInTheirOrder_data() {
        QTest::addColumn<QJsonObject>("pay");
        QTest::addColumn<QStringList>("lines");
        // Flags start at the fourth line, so waiting[i] belongs to lines[i + 3] and the list is
        // three shorter than lines.
        QTest::addColumn<QList<bool>>("waiting");
        QTest::newRow("only paid minutes")
            << pay(R"({"paidMinutes": 480})")
            << QStringList{u"Без плана"_s, u"Факт "_s + d(0), u"Оплачено "_s + d(480)} << QList<bool>{};
        // The overtime line shows the 60 minutes of the late stay, not the 15 of overtimeMinutes.
        QTest::newRow("late stay with overtime awaiting: both from the late stay")
            << pay(R"({"plan": {"start": "09:00", "end": "18:00"}, "factMinutes": 600, "paidMinutes": 540,
                       "lateStayMinutes": 60, "overtime": "AWAITING", "overtimeMinutes": 15})")
            << QStringList{u"План 09:00-18:00"_s, u"Факт "_s + d(600), u"Оплачено "_s + d(540),
                           u"Ушёл на "_s + d(60) + u" позже"_s,
                           u"Переработка "_s + d(60) + u": ждёт подтверждения"_s}
            << QList<bool>{false, true};
        QTest::newRow("overtime not paid: no duration")
            << pay(R"({"plan": {"start": "09:00", "end": "18:00"}, "lateStayMinutes": 30, "overtime": "NOT_PAID"})")
            << QStringList{u"План 09:00-18:00"_s, u"Факт "_s + d(0), u"Оплачено "_s + d(0),
                           u"Ушёл на "_s + d(30) + u" позже"_s, u"Поздний уход не оплачивается"_s}
            << QList<bool>{false, false};
        // An unrecognised state gets the waiting text but no highlight, since no overtime is
        // awaiting.
        QTest::newRow("unknown unplanned state, nothing awaiting: not red")
            << pay(R"({"unplanned": "LATER"})")
            << QStringList{u"Без плана"_s, u"Факт "_s + d(0), u"Оплачено "_s + d(0),
                           u"Смена без плана: ждёт подтверждения"_s}
            << QList<bool>{false};
        // The same unplanned line is now highlighted: awaiting overtime decides that, not the
        // line's own text. With overtimeMinutes absent, the 20 minutes still come from the late
        // stay.
        QTest::newRow("unknown unplanned state with overtime awaiting: red")
            << pay(R"({"unplanned": "LATER", "overtime": "AWAITING", "lateStayMinutes": 20})")
            << QStringList{u"Без плана"_s, u"Факт "_s + d(0), u"Оплачено "_s + d(0),
                           u"Ушёл на "_s + d(20) + u" позже"_s,
                           u"Переработка "_s + d(20) + u": ждёт подтверждения"_s,
                           u"Смена без плана: ждёт подтверждения"_s}
            << QList<bool>{false, true, true};
        // Without a late stay the overtime line falls back to overtimeMinutes, 45. A missing "by"
        // leaves the name empty between comma and colon, and the approval's id appears nowhere.
        QTest::newRow("approvals: without names, by, and not an object")
            << pay(R"({"overtime": "APPROVED", "overtimeMinutes": 45,
                       "overtimeApproval": {"id": "a1", "minutes": 45, "reason": "Инвентаризация"},
                       "unplanned": "APPROVED", "unplannedApproval": {"minutes": 60, "by": "Айгуль", "reason": "Замена"}})")
            << QStringList{u"Без плана"_s, u"Факт "_s + d(0), u"Оплачено "_s + d(0),
                           u"Переработка "_s + d(45) + u" подтверждена. "_s + d(45) +
                               u", : «Инвентаризация»"_s,
                           u"Смена без плана подтверждена. "_s + d(60) + u", Айгуль: «Замена»"_s}
            << QList<bool>{false, false};
        QTest::newRow("an approval that is a text adds nothing")
            << pay(R"({"overtime": "AUTO", "overtimeMinutes": 30, "overtimeApproval": "a1"})")
            << QStringList{u"Без плана"_s, u"Факт "_s + d(0), u"Оплачено "_s + d(0),
                           u"Переработка "_s + d(30) + u" оплачена от порога"_s}
            << QList<bool>{false};
        // 59.9 becomes 59 and 5.99 becomes 5, so nothing is rounded up. The early arrival of 0.7
        // is cut to 0 and gets no line.
        QTest::newRow("fractional minutes are cut towards zero")
            << pay(R"({"factMinutes": 59.9, "paidMinutes": 30.5, "earlyArrivalMinutes": 0.7, "lateMinutes": 5.99,
                       "leftEarlyMinutes": 10.2})")
            << QStringList{u"Без плана"_s, u"Факт "_s + d(59), u"Оплачено "_s + d(30),
                           u"Опоздал на "_s + d(5), u"Ушёл на "_s + d(10) + u" раньше"_s}
            << QList<bool>{false, false};
    }
    void linesInTheirOrder() {
        QFETCH(QJsonObject, pay);
        QFETCH(QStringList, lines);
        QFETCH(QList<bool>, waiting);
        // Texts are compared before the view is built: a failed comparison leaves the test here,
        // so the indexing below runs on lines already known to match.
        QCOMPARE(shiftPayLines(texts(), ShiftPay::fromJson(pay)), lines);

        // The view: the first three in one row, each further line its own, waiting ones red.
        const Gallery theme(false, QColor("#1F6FEB"));
        ShiftPayView view(ShiftPay::fromJson(pay));
        auto* first = view.findChild<QLabel*>(u"payLine-0"_s);
        QVERIFY(first);
        QCOMPARE(first->text(), lines.mid(0, 3).join(u" · "_s));
        // Label numbers run one ahead of i because payLine-0 holds the first three lines:
        // payLine-1 is lines[3], payLine-2 is lines[4].
        for (qsizetype i = 0; i < waiting.size(); ++i) {
            auto* line = view.findChild<QLabel*>(u"payLine-"_s + QString::number(i + 1));
            QVERIFY(line);
            QCOMPARE(line->text(), lines[i + 3]);
            // Comparing two booleans checks both ways: a waiting line must be demi-bold and any
            // other must not be.
            QCOMPARE(line->font().weight() == QFont::DemiBold, waiting[i]);
            QCOMPARE(line->palette().color(QPalette::WindowText) == TabroTheme::of().problem.foreground, waiting[i]);
        }
        // One label past the last must be absent. With two flags that is payLine-3, with none
        // payLine-1.
        QVERIFY(!view.findChild<QLabel*>(u"payLine-"_s + QString::number(waiting.size() + 1)));
    }
};

TABRO_TEST(ShiftPayViewTest)
#include "shift_pay_view_test.moc"
