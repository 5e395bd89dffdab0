// The add-on group and the menu category read from the server's objects: the full object,
// members missing or of another type (read as none), numbers out of range; and the changes a
// save sends.
#include "state/common/record_edits.h"
#include "state/menu/addon_group_records.h"
#include "state/menu/menu_category_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Keeps "no number" apart from 0, which is a valid bound: none gives "-", zero gives "0".
QString whole(const std::optional<qint64>& n) {
    return n ? QString::number(*n) : QStringLiteral("-");
}
} // namespace

// Reading and saving are tested without a card or a server: fromJson builds the record, edited()
// gives the changed copy, and changedBody compares the two to get the members to send.
class MenuCardRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupRead_data() {
        QTest::addColumn<QJsonObject>("json");
        // id|name|nameKk|min|max|shown
        QTest::addColumn<QString>("read");
        QTest::newRow("full") << QJsonObject{{"id", "g1"},     {"name", "Соусы"}, {"nameKk", "Тұздықтар"},
                                             {"minSelect", 1}, {"maxSelect", 3},  {"active", true}}
                              << "g1|Соусы|Тұздықтар|1|3|shown";
        QTest::newRow("missing") << QJsonObject{} << "|||-|-|shown";
        // An explicit null for maxSelect reads as no bound, the same as a missing member.
        QTest::newRow("hidden") << QJsonObject{{"id", "g2"}, {"active", false}, {"maxSelect", QJsonValue()}}
                                << "g2|||-|-|hidden";
        // Values are not converted from strings: "1" is no number, and "false" is not false, so
        // the group stays shown. 1.5 is a number but not a whole one, so it also reads as none.
        QTest::newRow("wrong types") << QJsonObject{{"id", QJsonArray{}},      {"name", true},
                                                    {"nameKk", QJsonObject{}}, {"minSelect", "1"},
                                                    {"maxSelect", 1.5},        {"active", "false"}}
                                     << "|||-|-|shown";
        // Numbers are accepted as text for the id and the name, so 7 becomes "7". 2.0 is whole and
        // reads as 2, while 1e300 does not fit in a qint64 and reads as none.
        QTest::newRow("numbers") << QJsonObject{{"id", 7},
                                                {"name", 12},
                                                {"minSelect", 2.0},
                                                {"maxSelect", 1e300}}
                                 << "7|12||2|-|shown";
    }
    void groupRead() {
        QFETCH(QJsonObject, json);
        const AddonGroup g = AddonGroup::fromJson(json);
        // All members are joined into one string, so a single comparison covers the whole record
        // and a failure shows every member at once.
        QTEST(QStringList({g.id, g.name, g.nameKk, whole(g.minSelect), whole(g.maxSelect),
                           g.active ? QStringLiteral("shown") : QStringLiteral("hidden")})
                  .join(u'|'),
              "read");
    }

    // The column for most is a plain int, so a negative value stands for an empty upper bound and
    // is turned into std::nullopt before the edit.
    void groupChanges_data() {
        QTest::addColumn<QJsonObject>("base");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        QTest::addColumn<QJsonObject>("sent");
        const QJsonObject base{{"id", "g1"}, {"name", "Соусы"}, {"minSelect", 1}, {"maxSelect", 3}};
        // The same values as in the base must give an empty body.
        QTest::newRow("nothing") << base << 1 << 3 << QJsonObject{};
        QTest::newRow("rule") << base << 0 << 2 << QJsonObject{{"minSelect", 0}, {"maxSelect", 2}};
        // An emptied most removes the upper bound.
        QTest::newRow("no upper bound") << base << 1 << -1 << QJsonObject{{"maxSelect", QJsonValue()}};
        // A missing least counts as 0; a missing most as none.
        QTest::newRow("missing rule") << QJsonObject{{"name", "Соусы"}} << 0 << -1 << QJsonObject{};
    }
    void groupChanges() {
        QFETCH(QJsonObject, base);
        QFETCH(int, least);
        QFETCH(int, most);
        QFETCH(QJsonObject, sent);
        const AddonGroup g = AddonGroup::fromJson(base);
        // The name is the one in the base and the Kazakh name is empty, as it is there, so only
        // the two rule members can differ.
        QCOMPARE(changedBody(g, g.edited(u"Соусы"_s, QString(), least,
                                         most < 0 ? std::nullopt : std::optional<qint64>(most))),
                 sent);
        // This second check runs for each row and does not use its least and most. It sets the
        // rule to 1 and 3: bases that already hold these send only the names. The base without a
        // rule counts as 0 and none, so there both numbers are sent too.
        QCOMPARE(
            changedBody(g, g.edited(u"Острые"_s, u"Ащы"_s, 1, 3)),
            (base.contains("maxSelect")
                 ? QJsonObject{{"name", "Острые"}, {"nameKk", "Ащы"}}
                 : QJsonObject{{"name", "Острые"}, {"nameKk", "Ащы"}, {"minSelect", 1}, {"maxSelect", 3}}));
    }

    void categoryRead_data() {
        QTest::addColumn<QJsonObject>("json");
        // id|name|nameKk|order|shown
        QTest::addColumn<QString>("read");
        QTest::newRow("full") << QJsonObject{{"id", "c1"},
                                             {"name", "Супы"},
                                             {"nameKk", "Сорпалар"},
                                             {"sortOrder", 20},
                                             {"active", true}}
                              << "c1|Супы|Сорпалар|20|shown";
        // Shown only when the server says so.
        QTest::newRow("missing") << QJsonObject{} << "|||-|hidden";
        // Only a real JSON true shows a category, so the string "true" leaves it hidden. For a
        // group the default is the other way round: a wrong type there means shown.
        QTest::newRow("wrong types") << QJsonObject{{"id", true},
                                                    {"name", QJsonArray{"Супы"}},
                                                    {"sortOrder", "20"},
                                                    {"active", "true"}}
                                     << "|||-|hidden";
        // 1e19 is above the largest qint64, about 9.22e18, so the order reads as none and is not
        // cut to the limit. The number 1 is not a boolean, so the category stays hidden.
        QTest::newRow("order out of range")
            << QJsonObject{{"id", 3}, {"sortOrder", 1e19}, {"active", 1}} << "3|||-|hidden";
        // A fraction is not rounded to 10 or 11 but dropped.
        QTest::newRow("order fraction") << QJsonObject{{"sortOrder", 10.5}} << "|||-|hidden";
    }
    void categoryRead() {
        QFETCH(QJsonObject, json);
        const MenuCategory c = MenuCategory::fromJson(json);
        QTEST(QStringList({c.id, c.name, c.nameKk, whole(c.sortOrder),
                           c.active ? QStringLiteral("shown") : QStringLiteral("hidden")})
                  .join(u'|'),
              "read");
    }

    // A save sends only what differs; a category without an order number gets the typed one.
    void categoryChanges() {
        const MenuCategory c =
            MenuCategory::fromJson(QJsonObject{{"name", "Супы"}, {"nameKk", "Сорпалар"}, {"sortOrder", 20}});
        QCOMPARE(changedBody(c, c.edited(u"Супы"_s, u"Сорпалар"_s, 20)), QJsonObject());
        QCOMPARE(changedBody(c, c.edited(u"Супы"_s, u"Сорпалар"_s, 30)), (QJsonObject{{"sortOrder", 30}}));
        // A cleared Kazakh name is sent as an empty string, unlike a group's emptied upper bound,
        // which is sent as null.
        QCOMPARE(changedBody(c, c.edited(u"Салаты"_s, QString(), 20)),
                 (QJsonObject{{"name", "Салаты"}, {"nameKk", ""}}));
        // An empty Kazakh name on a category that never had one is no change, so nameKk is left
        // out here, while the order goes from none to 10 and is sent.
        QCOMPARE(changedBody(MenuCategory(), MenuCategory().edited(u"Супы"_s, QString(), 10)),
                 (QJsonObject{{"name", "Супы"}, {"sortOrder", 10}}));
    }
};

TABRO_TEST(MenuCardRecordsTest)
#include "menu_card_records_test.moc"
