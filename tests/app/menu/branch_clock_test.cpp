// The branch clock: which zone a clock gets before and after sign-in, and its dates and texts
// whatever the machine's own zone. Instants are from 2023, before Almaty moved from UTC+6 to
// UTC+5, so old and new zone data agree on them.
#include "machine_zone.h"
#include "menu_fixture.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"

#include <QTest>

namespace {

struct NetworkZoneOf {
    explicit NetworkZoneOf(const BusinessController& c) {
        BranchClock::networkZone() = BranchClock::firstBranchZone(&c);
    }
    ~NetworkZoneOf() { BranchClock::networkZone() = nullptr; }
};

} // namespace

class BranchClockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Before sign-in no branch is known; after it the first branch's zone stands in for an
    // unknown name, an empty one, and none.
    void zoneFallsBackToTheNetwork() {
        MenuFixture m(menuRights(), false);
        m.server().on("GET", m.path("/restaurants"),
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{branchJson("r3", "Мангилик Ел", "c2", "Asia/Aqtobe"),
                                               branchJson("r1", "Абая", "c1", "Asia/Almaty")}}}));
        const NetworkZoneOf hook(m.c());
        QCOMPARE(BranchClock().zone().id(), QByteArray("Asia/Almaty"));
        QCOMPARE(BranchClock(QStringLiteral("Mars/Olympus")).zone().id(), QByteArray("Asia/Almaty"));
        m.signIn();
        const QList<std::optional<QString>> names{std::nullopt, QStringLiteral("Mars/Olympus"), QString()};
        for (const std::optional<QString>& name : names)
            QCOMPARE(BranchClock(name).zone().id(), QByteArray("Asia/Aqtobe"));
        QCOMPARE(BranchClock(QStringLiteral("Asia/Almaty")).zone().id(), QByteArray("Asia/Almaty"));
    }

    void formatTexts_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("utc text") << QVariant(u"2023-03-05T03:07:00Z"_qs) << "05.03.2023 09:07";
        QTest::newRow("offset text") << QVariant(u"2023-12-31T23:30:00+05:00"_qs) << "01.01.2024 00:30";
        QTest::newRow("machine's local text") << QVariant(u"2023-03-05T12:00:00"_qs) << "05.03.2023 23:00";
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2023, 7, 1), QTime(18, 5), Qt::UTC))
                                   << "02.07.2023 00:05";
        QTest::newRow("empty") << QVariant(QString()) << "";
        QTest::newRow("junk") << QVariant(u"вчера"_qs) << "";
        QTest::newRow("nothing") << QVariant() << "";
    }
    void formatTexts() {
        QFETCH(QVariant, value);
        const MachineZone machine("America/New_York");
        QTEST(BranchClock(QStringLiteral("Asia/Almaty")).format(value), "text");
    }

    // Midnight and "now" in the clock's zone, not the machine's.
    void datesInTheClocksZone() {
        const MachineZone machine("America/New_York");
        const BranchClock clock(QStringLiteral("Asia/Almaty"));
        const QDateTime midnight = clock.at(2023, 3, 5);
        QCOMPARE(midnight.toUTC(), QDateTime(QDate(2023, 3, 4), QTime(18, 0), Qt::UTC));
        QCOMPARE(midnight.time(), QTime(0, 0));
        QCOMPARE(clock.at(2023, 3, 5, 9, 7).toUTC(), QDateTime(QDate(2023, 3, 5), QTime(3, 7), Qt::UTC));
        BranchClock::menuNow() = [] { return QDateTime(QDate(2023, 3, 4), QTime(20, 30), Qt::UTC); };
        const QDateTime now = clock.now();
        BranchClock::menuNow() = [] { return QDateTime::currentDateTime(); };
        QCOMPARE(now.date(), QDate(2023, 3, 5));
        QCOMPARE(now.time(), QTime(2, 30));
    }
};

TABRO_TEST(BranchClockTest)
#include "branch_clock_test.moc"
