// A branch's stop record read from its object: a size's or an add-on's, members missing or of
// another type read as none, an unknown status kept and never a manual stop.
#include "state/menu/menu_stop_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

class MenuStopRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row expects the five values joined by bars. The "missing" row gives "-|-|-||false": the
    // two ids and the channel print a dash when empty, while the status is printed raw and leaves
    // its slot blank.
    void read_data() {
        QTest::addColumn<QJsonObject>("json");
        // size|add-on|channel|status|manual
        QTest::addColumn<QString>("read");
        QTest::newRow("a size stopped by hand")
            << QJsonObject{{"productVariantId", "pv1"}, {"channel", "POS"}, {"status", "STOP_LIST"}}
            << "pv1|-|POS|STOP_LIST|true";
        QTest::newRow("an add-on switched off")
            << QJsonObject{{"modifierId", "m1"}, {"status", "INACTIVE"}} << "-|m1|-|INACTIVE|false";
        QTest::newRow("missing") << QJsonObject{} << "-|-|-||false";
        // A number alone does not rule a value out: 1.5 is dropped here, while 42 in the next row
        // is read as the text "42".
        QTest::newRow("wrong types") << QJsonObject{{"productVariantId", true},
                                                    {"modifierId", 1.5},
                                                    {"channel", 3},
                                                    {"status", QJsonArray{}}}
                                     << "-|-|-||false";
        // The status match is case-sensitive. "stop_list" is kept exactly as sent, yet byHand()
        // stays false for it, unlike "STOP_LIST" in the first row.
        QTest::newRow("an id as a whole number, an unknown status")
            << QJsonObject{{"productVariantId", 42}, {"status", "stop_list"}} << "42|-|-|stop_list|false";
    }
    void read() {
        QFETCH(QJsonObject, json);
        const MenuStop stop = MenuStop::fromJson(json);
        const auto opt = [](const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; };
        // One joined string lets a failure show the whole record at once.
        QTEST(QStringList({opt(stop.productVariantId), opt(stop.modifierId), opt(stop.channel), stop.status,
                           stop.byHand() ? QStringLiteral("true") : QStringLiteral("false")})
                  .join(u'|'),
              "read");
    }
};

TABRO_TEST(MenuStopRecordTest)
#include "menu_stop_record_test.moc"
