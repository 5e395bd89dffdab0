// The day and time boxes of the pay dialogs: the days the picker offers and opens on, what a pick
// hands back and shows, the clock that is always 24-hour, and when a pair stands side by side.
#include "async/spawn.h"
#include "kit_test_theme.h"
#include "screen_harness.h"
#include "test_main.h"
#include "theme/tabro_pressable.h"
#include "ui/staff/pick_fields.h"
#include "widgets/date_time_pickers.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window to put a field in, with a record of what the field hands back. The field's callback
// keeps a pointer to this object, so it has to outlive the use of the field.
struct Picking {
    QWidget window;
    QStringList changes;

    Picking() {
        window.resize(600, 700);
        // Given the window as its parent, the layout installs itself there, and add() finds it
        // again through window.layout().
        new QVBoxLayout(&window);
        window.show();
    }
    // Both kinds of field take the same arguments, so one template makes either. Adding the field
    // to the layout makes it a child of the window, which deletes it, so callers must not.
    template <typename Field> Field* add(const QString& value) {
        auto* field = new Field({.label = u"Когда"_s,
                                 .value = value,
                                 .onChanged = [this](const QString& v) { changes << v; },
                                 .key = u"field"_s});
        window.layout()->addWidget(field);
        return field;
    }
    void open(PickBoxField* field) { QTest::mouseClick(field->box(), Qt::LeftButton); }
};

} // namespace

class PickFieldsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Today is 10 June 2026 for every row. The year limits expected below, 2021 and 2031, are five
    // years to each side of it.
    void init() {
        payRulesNow() = [] { return QDateTime(QDate(2026, 6, 10), QTime(9, 0)); };
    }
    // Runs after a failed test as well. It puts back the real clock and the default locale, both
    // of which are shared by the whole program.
    void cleanup() {
        payRulesNow() = [] { return QDateTime::currentDateTime(); };
        QLocale::setDefault(QLocale::c());
    }

    // The range covers whole years, from 1 January 2021 to 31 December 2031. A value that is not a
    // date opens on today, and a date outside the range opens on the nearest end of it.
    void theDayPickerOpensWithinFiveYears_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QDate>("opens");
        QTest::newRow("empty: today") << QString() << QDate(2026, 6, 10);
        QTest::newRow("no day: today") << u"soon"_s << QDate(2026, 6, 10);
        QTest::newRow("a stored day") << u"2027-02-03"_s << QDate(2027, 2, 3);
        QTest::newRow("2019 is moved to the first day") << u"2019-05-01"_s << QDate(2021, 1, 1);
        QTest::newRow("2035 is moved to the last day") << u"2035-02-01"_s << QDate(2031, 12, 31);
    }
    void theDayPickerOpensWithinFiveYears() {
        QFETCH(QString, value);
        QFETCH(QDate, opens);
        Picking p;
        DatePickField* field = p.add<DatePickField>(value);
        // A value of three parts is shown day first: "2027-02-03" becomes "03.02.2027". Anything
        // else, such as "soon", is shown as it is. The limits do not change the shown text, so
        // 2019-05-01 reads 01.05.2019 while the calendar opens on 1 January 2021.
        QCOMPARE(field->shownText(), value.isEmpty() ? QString() : value.split(u'-').size() == 3
                                                                       ? QString(value.mid(8) + u'.' + value.mid(5, 2) + u'.' + value.left(4))
                                                                       : value);
        p.open(field);
        QTRY_VERIFY(p.window.findChild<QCalendarWidget*>(u"datePickerCalendar"_s));
        auto* calendar = p.window.findChild<QCalendarWidget*>(u"datePickerCalendar"_s);
        QCOMPARE(calendar->minimumDate(), QDate(2021, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2031, 12, 31));
        QCOMPARE(calendar->selectedDate(), opens);
    }

    void aPickedDayIsHandedOnAndShown() {
        Picking p;
        DatePickField* field = p.add<DatePickField>(QString());
        p.open(field);
        QTRY_VERIFY(p.window.findChild<QCalendarWidget*>(u"datePickerCalendar"_s));
        p.window.findChild<QCalendarWidget*>(u"datePickerCalendar"_s)->setSelectedDate(QDate(2026, 3, 5));
        p.window.findChild<QPushButton*>(u"datePickerDone"_s)->click();
        // The value is handed on year first, and the box shows the same day with dots, so the two
        // forms must not be mixed up.
        QTRY_COMPARE(p.changes, QStringList{u"2026-03-05"_s});
        QCOMPARE(field->shownText(), u"05.03.2026"_s);

        // Cancel hands on nothing.
        p.open(field);
        QTRY_VERIFY(p.window.findChild<QPushButton*>(u"datePickerCancel"_s));
        p.window.findChild<QPushButton*>(u"datePickerCancel"_s)->click();
        // Gives a late callback the chance to run. Without it the count below could be read before
        // a wrong second change had arrived.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.changes.size(), 1);
    }

    // Hours and minutes may have one digit, so "9:5" is five past nine. An empty text or one
    // without numbers opens on 10:00.
    void theClockOpensOnTheTypedTime_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QTime>("opens");
        QTest::newRow("empty") << QString() << QTime(10, 0);
        QTest::newRow("short pieces") << u"9:5"_s << QTime(9, 5);
        QTest::newRow("as stored") << u"22:30"_s << QTime(22, 30);
        QTest::newRow("letters") << u"ab:cd"_s << QTime(10, 0);
    }
    void theClockOpensOnTheTypedTime() {
        QFETCH(QString, value);
        QFETCH(QTime, opens);
        QCOMPARE(TimePickField::initialTime(value), opens);
    }

    void theClockIs24HourAndAnswersTwoDigits() {
        // A system on the 12-hour clock.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Picking p;
        TimePickField* field = p.add<TimePickField>(u"9:5"_s);
        // The typed text stays as it was written until a new time is picked. After the pick the
        // value has two digits for both parts, as in "07:30".
        QCOMPARE(field->shownText(), u"9:5"_s);
        p.open(field);
        QTRY_VERIFY(p.window.findChild<QTimeEdit*>(u"timePickerEdit"_s));
        auto* edit = p.window.findChild<QTimeEdit*>(u"timePickerEdit"_s);
        QCOMPARE(edit->time(), QTime(9, 5));
        QCOMPARE(edit->displayFormat(), u"HH:mm"_s);
        QVERIFY(!edit->text().contains(u"AM"_s, Qt::CaseInsensitive));
        edit->setTime(QTime(7, 30));
        p.window.findChild<QPushButton*>(u"timePickerDone"_s)->click();
        QTRY_COMPARE(p.changes, QStringList{u"07:30"_s});
        QCOMPARE(field->shownText(), u"07:30"_s);
    }

    // The limit grows with the text: 360 times 1.5 is 540, so 539 is still stacked and 540 is a
    // row. The limit itself already counts as a row.
    void aPairStandsInARowFrom360TimesTheTextScale_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("row");
        QTest::newRow("360 at 1") << 1.0 << 360 << true;
        QTest::newRow("359 at 1") << 1.0 << 359 << false;
        QTest::newRow("539 at 1.5") << 1.5 << 539 << false;
        QTest::newRow("540 at 1.5") << 1.5 << 540 << true;
    }
    void aPairStandsInARowFrom360TimesTheTextScale() {
        QFETCH(double, scale);
        QFETCH(int, width);
        QFETCH(bool, row);
        // The text scale is shared by the whole program, so the old value is kept here and put
        // back at the end.
        const double before = TabroTextScale::factor();
        TabroTextScale::setFactor(scale);
        auto* first = new TimePickField({.label = u"Начало"_s, .value = u"10:00"_s, .onChanged = {}});
        auto* second = new TimePickField({.label = u"Конец"_s, .value = u"22:00"_s, .onChanged = {}});
        FieldPair pair({first, second});
        pair.resize(width, 200);
        pair.show();
        QTRY_COMPARE(pair.row(), row);
        QTRY_VERIFY(first->geometry().isValid() && second->geometry().isValid());
        // The layout takes the new arrangement on its next pass.
        if (row) {
            QTRY_COMPARE(first->y(), second->y());
            // right() in Qt is the last pixel inside the rectangle, hence the extra 1. If the
            // first field covers 0 to 173 and the second starts at 186, the gap is 186 - 173 - 1 =
            // 12.
            QCOMPARE(second->x() - first->geometry().right() - 1, 12);
        } else {
            // Stacked fields take the full width of the pair, and the same gap of 12 then lies
            // between them from top to bottom.
            QTRY_COMPARE(first->width(), width);
            QCOMPARE(second->width(), width);
            QCOMPARE(second->y() - first->geometry().bottom() - 1, 12);
        }
        TabroTextScale::setFactor(before);
    }
};

TABRO_TEST(PickFieldsTest)
#include "pick_fields_test.moc"
