// The workplace rules as tables: groups, the user's order over the role's, the phone bar, quick
// actions and old place ids.
#include "test_main.h"
#include "ui/shell/workplace.h"

#include <QTest>

namespace {

// Turns a space separated list of codes into a set, so a table row can hold several rights in one
// string. Empty parts are skipped, so an empty text gives an empty set and not a set with one
// empty code in it, and doubled spaces do no harm.
QSet<QString> set(const QString& codes) {
    // The list needs a name, because the set is built from a begin and end pair that must come
    // from the same object.
    const QStringList list = codes.split(u' ', Qt::SkipEmptyParts);
    return QSet<QString>(list.begin(), list.end());
}

// Fills in only the id, the group and the listed flag; the other fields of the section keep their
// defaults. Passing std::nullopt as the group makes a section that stands outside the groups, as
// "today" does in the tables below.
BusinessSection section(const QString& id, std::optional<QString> group, bool listed = true) {
    BusinessSection s;
    s.id = id;
    s.group = std::move(group);
    s.listed = listed;
    return s;
}

// Reduces sections to their ids, so a comparison covers both which sections came back and in what
// order, and a failure can be read as a list of names.
QStringList ids(const QList<BusinessSection>& sections) {
    QStringList result;
    for (const BusinessSection& s : sections)
        result.append(s.id);
    return result;
}

} // namespace

class WorkplaceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first two columns are two separate sets of rights and the last is the group wanted for
    // the section. The same section moves between groups as the rights change: "problems" goes to
    // "network", "city-today" or "watch" in the first four rows.
    void groupOfFollowsWhatTheUserMayDo_data() {
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("group");
        QTest::newRow("problems with a network task right") << "problem.manage"
                                                            << "task.create"
                                                            << "problems"
                                                            << "network";
        // Here the deciding right, order.cancel, sits in the first set beside problem.manage. The
        // next row takes it away, and the same section falls back to "watch".
        QTest::newRow("problems with a floor right") << "problem.manage order.cancel"
                                                     << ""
                                                     << "problems"
                                                     << "city-today";
        QTest::newRow("problems alone") << "problem.manage"
                                        << ""
                                        << "problems"
                                        << "watch";
        QTest::newRow("problems without acting") << ""
                                                 << ""
                                                 << "problems"
                                                 << "watch";
        QTest::newRow("overview on the network") << ""
                                                 << "analytics.manage"
                                                 << "overview"
                                                 << "network";
        // task.create is in the first set here, not in the network set, so it doesn't lift the
        // overview out of "watch". In the first row the same code counts because it is in the
        // network set.
        QTest::newRow("overview without network rights") << "task.create"
                                                         << ""
                                                         << "overview"
                                                         << "watch";
        // device.manage makes the difference: with it stock goes to "branches", while receipt.post
        // alone, in the next row, leaves stock in "accounting".
        QTest::newRow("stock on the floor") << "receipt.post device.manage"
                                            << ""
                                            << "stock"
                                            << "branches";
        QTest::newRow("stock in the office") << "receipt.post"
                                             << ""
                                             << "stock"
                                             << "accounting";
        // The two delivery rights are not equal: delivery.reassign leaves the section in "watch",
        // and delivery.assign in the next row brings it to "city-today".
        QTest::newRow("delivery without the floor") << "delivery.reassign"
                                                    << ""
                                                    << "delivery"
                                                    << "watch";
        QTest::newRow("delivery on the floor") << "delivery.assign"
                                               << ""
                                               << "delivery"
                                               << "city-today";
        // A management right doesn't move the journal, which stays in "watch" even with
        // integration.manage.
        QTest::newRow("journal is only looked at") << "integration.manage"
                                                   << ""
                                                   << "journal"
                                                   << "watch";
        QTest::newRow("staff without floor rights") << "employee.manage"
                                                    << ""
                                                    << "staff"
                                                    << "people";
        // The empty wanted group stands for no group at all, since the test turns an absent result
        // into an empty string.
        QTest::newRow("today has no group") << ""
                                            << ""
                                            << "today"
                                            << "";
    }
    void groupOfFollowsWhatTheUserMayDo() {
        QFETCH(QString, permissions);
        QFETCH(QString, network);
        QFETCH(QString, section);
        QFETCH(QString, group);
        // The braces fill the permissions first and the network rights second. Both are sets of
        // strings, so swapping them would still compile and only the rows would show it.
        QCOMPARE(groupOf({set(permissions), set(network)}, section).value_or(QString()), group);
    }

    // Four input lists come before the wanted order. An empty list means that the user or the role
    // has no say on that point, and the first row leaves all four empty to show the order of the
    // section table itself.
    void theUsersOrderComesBeforeTheRolesAndWatchIsLast_data() {
        QTest::addColumn<QStringList>("userGroups");
        QTest::addColumn<QStringList>("userSetup");
        QTest::addColumn<QStringList>("roleGroups");
        QTest::addColumn<QStringList>("roleSetup");
        QTest::addColumn<QStringList>("expected");
        // The journal stands before the integrations in the section table but comes out after
        // them, because the "watch" group goes last even when nobody has set an order.
        QTest::newRow("table order") << QStringList() << QStringList() << QStringList() << QStringList()
                                     << QStringList{"today",    "overview",     "stock",  "customers",
                                                    "settings", "integrations", "journal"};
        // The named groups lead in the order given, setup and then guests. The groups left out,
        // network with the overview and accounting with the stock, follow in table order, still
        // ahead of "watch".
        QTest::newRow("the role's group order")
            << QStringList() << QStringList() << QStringList{"setup", "guests"} << QStringList()
            << QStringList{"today", "settings", "integrations", "customers", "overview", "stock", "journal"};
        // "watch" can't be pulled forward and "nope" matches no group, so only "guests" counts.
        // The role's "setup" is not merged in: settings come after overview and stock, where the
        // table puts them. Once the user has a group list, the role's list is left aside.
        QTest::newRow("the user's groups, an unknown one and watch first skipped")
            << QStringList{"watch", "nope", "guests"} << QStringList() << QStringList{"setup"}
            << QStringList()
            << QStringList{"today", "customers", "overview", "stock", "settings", "integrations", "journal"};
        // Naming only integrations puts it first inside its group, and settings, which was not
        // named, follows it. The group itself keeps its place after customers.
        QTest::newRow("some sections of a group named first")
            << QStringList() << QStringList{"integrations"} << QStringList() << QStringList()
            << QStringList{"today", "overview", "stock", "customers", "integrations", "settings", "journal"};
        QTest::newRow("the role's section order")
            << QStringList() << QStringList() << QStringList{"setup"} << QStringList{"integrations"}
            << QStringList{"today", "integrations", "settings", "overview", "stock", "customers", "journal"};
        // Group order and section order are settled separately. The user has no group list, so the
        // role's "setup" still leads, but the user's own entry for that group wins, and settings
        // comes before integrations.
        QTest::newRow("the user's entry for a group replaces the role's")
            << QStringList() << QStringList{"settings"} << QStringList{"setup"} << QStringList{"integrations"}
            << QStringList{"today", "settings", "integrations", "overview", "stock", "customers", "journal"};
    }
    void theUsersOrderComesBeforeTheRolesAndWatchIsLast() {
        QFETCH(QStringList, userGroups);
        QFETCH(QStringList, userSetup);
        QFETCH(QStringList, roleGroups);
        QFETCH(QStringList, roleSetup);
        QFETCH(QStringList, expected);
        // The two "setup" sections are not neighbours here, with the journal between them, so the
        // wanted orders also show that the sections of one group are gathered together.
        const QList<BusinessSection> sections{
            section("today", std::nullopt),       section("overview", u"network"_qs),
            section("stock", u"accounting"_qs),   section("customers", u"guests"_qs),
            section("settings", u"setup"_qs),     section("journal", u"watch"_qs),
            section("integrations", u"setup"_qs),
        };
        NavView user;
        user.groupOrder = userGroups;
        // With an empty list no entry is made for "setup", so the row tests a missing entry and
        // not an entry that names no sections. The role below is handled in the same way.
        if (!userSetup.isEmpty())
            user.sectionOrder = {{u"setup"_qs, userSetup}};
        NavView role;
        role.groupOrder = roleGroups;
        if (!roleSetup.isEmpty())
            role.sectionOrder = {{u"setup"_qs, roleSetup}};
        // The user's view goes first and the role's second. Both have the same type, so the
        // compiler would not notice a swap.
        QCOMPARE(ids(orderedSections(user, role, sections)), expected);
    }

    // Roles are tried in the order given, and the first that has an entry among the defaults wins:
    // CASHIER is skipped for OWNER. If none has an entry, the first role is taken, and with no
    // roles at all there is no main role.
    void mainRoleIsTheFirstWithADefault() {
        NavView view;
        // The view stored for OWNER is left as constructed, so having an entry is enough and its
        // contents need not be filled in.
        QCOMPARE(mainRole({u"CASHIER"_qs, u"OWNER"_qs}, {{u"OWNER"_qs, view}}),
                 std::optional<QString>(u"OWNER"_qs));
        QCOMPARE(mainRole({u"CASHIER"_qs, u"OWNER"_qs}, {}), std::optional<QString>(u"CASHIER"_qs));
        QCOMPARE(mainRole({}, {}), std::nullopt);
    }

    // In each row the wanted bar has three sections with "today" first. Pins fill the other two
    // places in their own order, and the section table fills what is left.
    void thePhoneBarIsTodayAndTwoMore_data() {
        QTest::addColumn<QStringList>("pins");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no pins") << QStringList() << QStringList{"today", "overview", "problems"};
        // A section of the "watch" group may be pinned, although that group goes last in the
        // ordered list.
        QTest::newRow("pins with a watch section")
            << QStringList{"reports", "journal"} << QStringList{"today", "reports", "journal"};
        // One pin leaves one place free, and it goes to overview, the first section after "today"
        // that can be shown and is not on the bar yet.
        QTest::newRow("one pin topped up")
            << QStringList{"reports"} << QStringList{"today", "reports", "overview"};
        // "nope" has no section and "approvals" is not listed, so both pins are dropped and the
        // bar is the same as with no pins.
        QTest::newRow("unknown and unlisted pins skipped")
            << QStringList{"nope", "approvals"} << QStringList{"today", "overview", "problems"};
    }
    void thePhoneBarIsTodayAndTwoMore() {
        QFETCH(QStringList, pins);
        QFETCH(QStringList, expected);
        // "approvals" stands right after "today" with its listed flag off, so it would take the
        // second place on the bar if the flag were ignored.
        const QList<BusinessSection> sections{
            section("today", std::nullopt),     section("approvals", std::nullopt, false),
            section("overview", u"network"_qs), section("problems", u"network"_qs),
            section("reports", u"network"_qs),  section("journal", u"watch"_qs)};
        QCOMPARE(ids(phoneSections(sections, pins)), expected);
    }

    // An action needs both its right and its section among the visible ones. till.accept gives
    // acceptTills while "money" is visible, and nothing when only "stock" is.
    void quickActionsKeepTableOrderAndAtMostFour() {
        // The rights go into the first set, and the network set stays empty in all three checks.
        const auto quick = [](const QString& rights, const QString& visible) {
            QStringList result;
            for (const QuickAction& a : quickActionsOf({set(rights), {}}, set(visible)))
                result.append(a.id);
            return result;
        };
        QCOMPARE(quick(u"till.accept"_qs, u"money stock"_qs), QStringList{u"acceptTills"_qs});
        QCOMPARE(quick(u"till.accept"_qs, u"stock"_qs), QStringList());
        // Five rights go in and four actions come out. The rights pass through a set, which keeps
        // no order, so the order of the result can't come from the text here. The wanted list has
        // commas inside braces, which the macro would take for more arguments without the outer
        // parentheses.
        QCOMPARE(quick(u"receipt.post inventory.post till.accept stoplist.manage delivery.assign"_qs,
                       u"stock money menu delivery"_qs),
                 (QStringList{u"newReceipt"_qs, u"startInventory"_qs, u"acceptTills"_qs, u"stopList"_qs}));
    }

    // Each row gives an old section and page and then the place they lead to now. An empty page
    // means that no page was given or is left.
    void movedPlacesMapOldIds_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("toSection");
        QTest::addColumn<QString>("toPage");
        QTest::newRow("stock production") << "stock"
                                          << "production"
                                          << "stock"
                                          << "cooking";
        // The section alone stays as it is, so the change from "production" to "cooking" touches
        // that page only.
        QTest::newRow("stock alone") << "stock"
                                     << ""
                                     << "stock"
                                     << "";
        QTest::newRow("decisions alone") << "decisions"
                                         << ""
                                         << "today"
                                         << "";
        // The section changes while the page is carried over as it is, even an arbitrary one such
        // as "x".
        QTest::newRow("a page under decisions") << "decisions"
                                                << "x"
                                                << "today"
                                                << "x";
        // Here the page decides the new section: "cashTypes" keeps its own id and moves from
        // settings to money.
        QTest::newRow("settings cash types") << "settings"
                                             << "cashTypes"
                                             << "money"
                                             << "cashTypes";
        // The page becomes a whole section, so no page is left in the result.
        QTest::newRow("modifiers") << "stock"
                                   << "modifiers"
                                   << "menu"
                                   << "";
    }
    void movedPlacesMapOldIds() {
        QFETCH(QString, section);
        QFETCH(QString, page);
        QFETCH(QString, toSection);
        QFETCH(QString, toPage);
        // An empty column becomes an absent page, so movedPlace is never handed an empty page id
        // by this test.
        const MovedPlace moved =
            movedPlace(section, page.isEmpty() ? std::nullopt : std::optional<QString>(page));
        QCOMPARE(moved.section, toSection);
        QCOMPARE(moved.page.value_or(QString()), toPage);
    }
};

// The class is declared in a .cpp file, so the code that moc makes for Q_OBJECT has to be included
// at the end, after the class.
TABRO_TEST(WorkplaceTest)
#include "workplace_test.moc"
