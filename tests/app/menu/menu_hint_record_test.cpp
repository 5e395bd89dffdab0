// A hint answer read from its object: the kind as it came, the target as text or a number's
// digits, anything else none.
#include "state/menu/menu_hint_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

// The row reads the answer into one string, kind|target|flag, so a single column checks three
// results. Names in the rows say which JSON shape is tried.
class MenuHintRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data() {
        QTest::addColumn<QJsonObject>("json");
        // kind|target|not add-ons
        QTest::addColumn<QString>("read");
        QTest::newRow("a category that holds no add-ons")
            << QJsonObject{{"kind", "NOT_ADDONS"}, {"targetId", "c1"}, {"targetType", "CATEGORY"}}
            << "NOT_ADDONS|c1|true";
        // A number is accepted as the target and comes out as its digits, 42 as "42".
        QTest::newRow("a target as a whole number")
            << QJsonObject{{"kind", "NOT_ADDONS"}, {"targetId", 42}} << "NOT_ADDONS|42|true";
        // The kind is compared with its case: "not_addons" is kept as it came, but notAddons() is
        // false for it.
        QTest::newRow("an unknown kind kept")
            << QJsonObject{{"kind", "not_addons"}, {"targetId", "c2"}} << "not_addons|c2|false";
        QTest::newRow("missing") << QJsonObject{} << "|-|false";
        QTest::newRow("wrong types") << QJsonObject{{"kind", 3}, {"targetId", QJsonArray{"c1"}}}
                                     << "|-|false";
    }
    void read() {
        QFETCH(QJsonObject, json);
        const MenuHintAnswer hint = MenuHintAnswer::fromJson(json);
        // A target that was not read has no value and is printed as "-", while a kind that was not
        // read is an empty string.
        QTEST(QStringList({hint.kind, hint.targetId.value_or(QStringLiteral("-")),
                           hint.notAddons() ? QStringLiteral("true") : QStringLiteral("false")})
                  .join(u'|'),
              "read");
    }
};

TABRO_TEST(MenuHintRecordTest)
#include "menu_hint_record_test.moc"
