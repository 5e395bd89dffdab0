// The pure rules of roles: where a holder holds a role, which rights a user may give, and
// right codes in a server text turned into the rights' names.
#include "test_main.h"

#include "i18n/common/strings.h"
#include "i18n/staff/roles_texts.h"
#include "state/staff/roles_api.h"
#include "ui/roles/role_card.h"
#include "ui/roles/role_rights.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks three free functions that need no server: holderWhere picks the text for a holder's
// place, mayGiveRight decides whether a right can be given, and namedRights replaces right codes
// inside a text with quoted names. Each gets its input from a table of rows, and the fallback
// wording comes from default-built Strings and RolesTexts, so changing those default texts breaks
// rows here.
Q_DECLARE_METATYPE(RoleHolder)

class RoleTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theHolderPlace_data() {
        QTest::addColumn<RoleHolder>("holder");
        QTest::addColumn<QString>("where");
        QTest::newRow("branch") << RoleHolder{.scopeType = "RESTAURANT", .restaurantName = "Абая"} << u"Абая"_s;
        QTest::newRow("branch without a name") << RoleHolder{.scopeType = "RESTAURANT"} << u"Филиал"_s;
        QTest::newRow("city") << RoleHolder{.scopeType = "CITY", .cityName = "Астана"} << u"Астана"_s;
        // The id is not shown in place of the missing name; the general word is used instead.
        QTest::newRow("city without a name") << RoleHolder{.scopeType = "CITY", .cityId = "c-1"} << u"Город"_s;
        // The scope type alone chooses the text, so a city name left on a network holder is
        // ignored.
        QTest::newRow("network") << RoleHolder{.scopeType = "NETWORK", .cityName = "Астана"} << u"Вся сеть"_s;
        QTest::newRow("anything else") << RoleHolder{.scopeType = "PLANET"} << u"Только своё"_s;
    }
    void theHolderPlace() {
        QFETCH(RoleHolder, holder);
        QFETCH(QString, where);
        QCOMPARE(holderWhere(holder, Strings()), where);
    }

    void mayGiveRight_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<bool>("may");
        QTest::newRow("held at network level") << u"pnl.view"_s << QStringList{} << QStringList{"pnl.view"} << true;
        QTest::newRow("the role had it") << u"pnl.view"_s << QStringList{"pnl.view"} << QStringList{} << true;
        QTest::newRow("anyone gives it") << u"stoplist.manage"_s << QStringList{} << QStringList{} << true;
        QTest::newRow("another kitchen right") << u"kitchen.start_now"_s << QStringList{} << QStringList{} << true;
        // Codes match only as a whole: neither pnl.edit, which shares a prefix, nor the longer
        // pnl.view.all gives pnl.view.
        QTest::newRow("neither") << u"pnl.view"_s << QStringList{"pnl.edit"} << QStringList{"pnl.view.all"} << false;
        QTest::newRow("a longer code is another right") << u"stoplist.manage.all"_s << QStringList{} << QStringList{}
                                                        << false;
    }
    void mayGiveRight() {
        QFETCH(QString, code);
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, mine);
        QFETCH(bool, may);
        // The leading :: is required, because inside the class the slot of the same name hides the
        // free function and takes no arguments.
        QCOMPARE(::mayGiveRight(code, QSet<QString>(loaded.begin(), loaded.end()), QSet<QString>(mine.begin(), mine.end())),
                 may);
    }

    void codesIntoNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        // The second code must come out whole as «Цены», not as «Меню» followed by .price,
        // although the catalogue lists the shorter code first.
        QTest::newRow("longest first") << u"menu.edit и menu.edit.price"_s << u"«Меню» и «Цены»"_s;
        // Each of the four pieces breaks one boundary: a letter before, an underscore after, a dot
        // before, a dot after. It follows that a code right before a full stop stays a code.
        QTest::newRow("not after or before a word or a dot")
            << u"xmenu.edit, menu.edit_2, .menu.edit, menu.edit."_s << u"xmenu.edit, menu.edit_2, .menu.edit, menu.edit."_s;
        QTest::newRow("escaped: a dot is no wildcard") << u"menuXedit"_s << u"menuXedit"_s;
        // The plus must be matched literally, since as a pattern a+b would match aab but not
        // itself. An entry without a description gets the general word, and brackets count as
        // boundaries.
        QTest::newRow("no description") << u"(a+b)"_s << u"(«Права»)"_s;
        // The description has to go in as plain text, because a regular expression replacement in
        // Qt would expand \1 as a captured group.
        QTest::newRow("a name with $ and \\1 stays as written") << u"odd"_s << u"«$1 \\1»"_s;
    }
    void codesIntoNames() {
        QFETCH(QString, text);
        QFETCH(QString, named);
        const QList<PermissionEntry> catalogue{
            {.code = "menu.edit", .description = "Меню"},
            {.code = "menu.edit.price", .description = "Цены"},
            {.code = "a+b"},
            {.code = "odd", .description = "$1 \\1"},
        };
        QCOMPARE(namedRights(text, catalogue, RolesTexts()), named);
    }
};


TABRO_TEST(RoleTextsTest)
#include "role_texts_test.moc"
