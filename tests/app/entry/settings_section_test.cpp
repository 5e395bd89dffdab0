// The settings section against the fake server: which pages each set of rights lists, opening a
// page asked for by its place, and the branches page with its summary, layouts and actions.
#include "../home/home_fixture.h"

#include "i18n/settings/settings_texts.h"
#include "test_main.h"
#include "contents_ids.h"
#include "ui/settings/branches_tab.h"
#include "ui/settings/network_settings.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each test sets the rights before the Home starts and then looks at the list of pages built from
// them. Rights come in two lists, the ordinary permissions and those held network-wide, and the
// same name can count in one and mean nothing in the other.
class SettingsContentsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each inner list is one group of the contents, in order. Empty groups keep their place, so
    // the position in the list identifies the group.
    void pagesFollowTheRights_data() {
        QTest::addColumn<QStringList>("permissions");
        QTest::addColumn<QStringList>("network");
        QTest::addColumn<QList<QStringList>>("pages");
        QTest::newRow("subscribe only") << QStringList{"notification.subscribe", "crm.view"} << QStringList{}
                                        << QList<QStringList>{{}, {}, {}, {"notifications"}, {}, {}, {}};
        // The same right that opens most pages in the next row gives none here, because it is held
        // only as an ordinary permission.
        QTest::newRow("network.settings not network-wide")
            << QStringList{"network.settings", "crm.view"} << QStringList{}
            << QList<QStringList>{{}, {}, {}, {}, {}, {}, {}};
        QTest::newRow("administrator without chats")
            << QStringList{"crm.view"} << QStringList{"network.settings"}
            << QList<QStringList>{{"brand", "branches", "place", "stations", "modules"},
                                  {"paymentTypes", "onlinePayment", "till", "receipts"},
                                  {},
                                  {},
                                  {"rules", "thresholds"},
                                  {},
                                  {"import"}};
        // The chat and site rights bring the branches page and the site group, but not whatsapp:
        // the third group stays empty here, as it does for the administrator without chats.
        QTest::newRow("chats without administrator")
            << QStringList{"guest.chat.reply", "site.document.manage"} << QStringList{}
            << QList<QStringList>{{"branches"},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {"site", "siteOffer", "siteStaffPolicy", "siteContacts"},
                                  {}};
    }
    void pagesFollowTheRights() {
        QFETCH(QStringList, permissions);
        QFETCH(QStringList, network);
        QFETCH(QList<QStringList>, pages);
        Home h;
        h.rights(permissions, network);
        h.start();
        const std::vector<ContentsGroup> groups = networkSettingsContents(h.home(), h.controller());
        // The number of groups is checked first because the next line indexes the fourth one; with
        // fewer groups that access would be out of bounds.
        QCOMPARE(groups.size(), size_t(7));
        QCOMPARE(groups[3].heading, std::optional<QString>(u"Сотрудники"_qs));
        QCOMPARE(contentsIds(groups), pages);
    }

    // Neither right is enough alone, as the two last rows of the table above show; the page needs
    // both together.
    void anAdministratorWithChatsGetsWhatsapp() {
        Home h;
        h.rights({"guest.chat.reply"}, {"network.settings"});
        h.start();
        QCOMPARE(contentsIds(networkSettingsContents(h.home(), h.controller()))[2], QStringList{"whatsapp"});
    }

    void anAskedPageOpensAtOnce() {
        Home h;
        h.rights({"crm.view"}, {"network.settings"});
        h.start();
        // Has to be set before the screen is built, since the screen picks the request up as it
        // opens.
        h.controller().tabRequest = u"thresholds"_qs;
        // Taken after the Home has started, so that its own loading isn't counted against the
        // screen.
        const qsizetype before = h.server.requests().size();
        NetworkSettingsScreen screen(h.controller());
        screen.resize(1200, 800);
        screen.show();
        // The request is used up, not just read: left in place, it would send the next opening of
        // the settings to this page again.
        QCOMPARE(h.controller().tabRequest, std::nullopt);
        QTRY_COMPARE(screen.contents()->openId(), std::optional<QString>(u"thresholds"_qs));
        // Opening this page is purely local; an extra request would show up as a higher count.
        QCOMPARE(h.server.requests().size(), before);
    }
};

// City and time zone are JSON values and not texts, so that a branch can be given null for either.
QJsonObject branch(const QString& id, const QString& name, const QJsonValue& cityId, bool active,
                   const QJsonValue& zone) {
    return {{"id", id}, {"name", name}, {"cityId", cityId}, {"active", active}, {"timezone", zone}};
}

// The tab joins two answers, the branches and the site contacts, by the branch's id. The tests
// vary what each of them lacks, down to both failing, and check what the rows and the summary fall
// back to.
class BranchesTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The summary's counts take their Russian forms; the tab joins them with the guests' note.
    void theSummaryPlurals() {
        const SettingsTexts t;
        QCOMPARE(t.cities(1) + u" · "_qs + t.branches(3), u"1 город · 3 филиала"_qs);
        // 11 ends in 1 but takes the plural form, unlike 21 below, so a rule that looks at the
        // last digit alone would fail here.
        QCOMPARE(t.branches(11), u"11 филиалов"_qs);
        QCOMPARE(t.cities(2) + u" · "_qs + t.branches(21), u"2 города · 21 филиал"_qs);
        QCOMPARE(t.cities(5) + u" · "_qs + t.branches(22), u"5 городов · 22 филиала"_qs);
        QCOMPARE(t.guestsSeeAddress(), u"адрес и часы работы видят гости на сайте и в приложении"_qs);
    }

    void rowsLayoutsAndActions() {
        Home h;
        h.rights({"site.document.manage"}, {"network.settings"});
        // The three branches differ in what they lack: the first is complete, the second is
        // closed, and the third has neither city nor time zone.
        h.server.on("GET", kApi + "/restaurants",
                    FakeResponse::json(QJsonObject{
                        {"items", QJsonArray{branch("r-abay", "Абая 52", "c-almaty", true, "Asia/Almaty"),
                                             branch("r-old", "Старый", "c-almaty", false, "Asia/Almaty"),
                                             branch("r-new", "Новый", QJsonValue(), true, QJsonValue())}}}));
        // The closed branch has no entry here, and the new one has only a city name, without
        // address or hours.
        h.server.on("GET", kApi + "/site-contacts",
                    FakeResponse::json(QJsonObject{
                        {"phone", "+7 700 000 00 00"},
                        {"restaurants",
                         QJsonArray{QJsonObject{{"restaurantId", "r-abay"},
                                                {"address", "пр. Абая, 52"},
                                                {"opensAt", "10:00"},
                                                {"closesAt", "23:00"}},
                                    QJsonObject{{"restaurantId", "r-new"}, {"cityName", "Шымкент"}}}}}));
        h.start();
        BranchesTab tab(h.controller());
        tab.resize(900, 700);
        tab.show();
        QTRY_VERIFY(tab.findChild<QWidget*>(u"branchesTable"_qs));
        QVERIFY(tab.managed());
        const QList<BranchRow> rows = tab.rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].hours, u"с 10:00 до 23:00"_qs);
        // No contact entry exists for this branch, so the hours read as not set instead of staying
        // blank.
        QCOMPARE(rows[1].hours, u"Не заданы"_qs);
        // The branch itself has no city id, so the name comes from its contact entry.
        QCOMPARE(rows[2].city, std::optional<QString>(u"Шымкент"_qs));
        // The two closed and open branches with the same city id count as one city, and the name
        // from the contacts makes the second. The closed branch is included in the three.
        QVERIFY(tab.summary().startsWith(u"2 города · 3 филиала"));
        const auto has = [&tab](const QString& name) { return tab.findChild<QWidget*>(name) != nullptr; };
        // A closed branch can only be reopened; renaming and the time zone are not offered until
        // then.
        QVERIFY(has(u"reopenBranch-r-old"_qs) && !has(u"renameBranch-r-old"_qs) &&
                !has(u"branchTimezone-r-old"_qs));
        QVERIFY(has(u"renameBranch-r-new"_qs) && has(u"closeBranch-r-new"_qs) &&
                !has(u"branchTimezone-r-new"_qs));
        QCOMPARE(tab.findChild<QLabel*>(u"branchAddress-r-new"_qs)->text(), u"Адрес не указан"_qs);
        QVERIFY(has(u"editContacts"_qs));

        // The limit grows with the text: 900 at scale 1.0 and 900 × 1.5 = 1350 at scale 1.5, the
        // limit itself already counting as wide.
        QVERIFY(!BranchesTab::wideAt(899, 1.0) && BranchesTab::wideAt(900, 1.0));
        QVERIFY(!BranchesTab::wideAt(1349, 1.5) && BranchesTab::wideAt(1350, 1.5));
        // One pixel below the limit the table must give way to list rows, in the live tab and not
        // just in the calculation above.
        tab.resize(899, 700);
        QTRY_VERIFY(!tab.findChild<QWidget*>(u"branchesTable"_qs));
        QVERIFY(tab.findChild<TabroListRow*>(u"branchRow-r-abay"_qs));
        tabroSetTextScale(&tab, 1.5);
        tab.resize(1349, 700);
        QVERIFY(queuedWorkDone()); // a layout change is made at zero delay after a resize
        // The tab is in the narrow layout already, so waiting for the table to be absent would
        // succeed at once. Only after the queued work has run does its absence say something about
        // 1349.
        QVERIFY(!tab.findChild<QWidget*>(u"branchesTable"_qs));
        tab.resize(1350, 700);
        QTRY_VERIFY(tab.findChild<QWidget*>(u"branchesTable"_qs));

        // Renaming: the message, the page's reload and the program's branch list read again.
        h.server.on("PATCH", kApi + "/restaurants/r-new", FakeResponse::json(QJsonObject{{"id", "r-new"}}));
        // A baseline, because the Home and the tab have both read the list before this point.
        const int reads = h.server.count("GET", kApi + "/restaurants");
        // The mark alone, named by its words.
        auto* rename = tab.findChild<TabroButton*>(u"renameBranch-r-new"_qs);
        // With no label on the button, its accessible name and tooltip are the only words that say
        // what it does.
        QVERIFY(rename && rename->params().glyph && rename->params().label.isEmpty());
        QCOMPARE(rename->face()->accessibleName(), u"Переименовать"_qs);
        QCOMPARE(rename->face()->toolTip(), u"Переименовать"_qs);
        QTest::mouseClick(rename->face(), Qt::LeftButton);
        // The dialog's field is looked up among visible widgets by name, not through the tab, so
        // it needn't be a child of it.
        QTRY_VERIFY(visibleNamed(u"renameBranchName"_qs));
        static_cast<QLineEdit*>(visibleNamed(u"renameBranchName"_qs))->setText(u"Новый рынок"_qs);
        QTest::mouseClick(static_cast<TabroButton*>(visibleNamed(u"renameBranchConfirm"_qs))->face(),
                          Qt::LeftButton);
        QTRY_COMPARE(h.server.count("GET", kApi + "/restaurants"), reads + 2);
        // The message may stand in any window, so all labels of the program are searched. The fake
        // server still returns the old name, so the new one in the text comes from what was typed.
        bool told = false;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* l = qobject_cast<QLabel*>(w))
                told = told || l->text() == u"Филиал называется «Новый рынок»";
        QVERIFY(told);
        // Checked once more after the message was found: two reads are expected, and a third would
        // be one too many.
        QCOMPARE(h.server.count("GET", kApi + "/restaurants"), reads + 2);
        h.settle();
    }

    void eachLoadFailsQuietly() {
        Home h;
        h.rights({"site.document.manage"}, {"network.settings"});
        // The Home starts before the failing answers are registered, so its own branch list loads
        // normally. That list is what the tab can fall back on.
        h.start();
        h.server.on("GET", kApi + "/restaurants", FakeResponse::gatewayPage(503));
        h.server.on("GET", kApi + "/site-contacts", FakeResponse::error(500, "INTERNAL_ERROR"));
        h.server.on("GET", kApi + "/cities", FakeResponse::gatewayPage(503));
        BranchesTab tab(h.controller());
        tab.resize(1000, 700);
        tab.show();
        QTRY_VERIFY(tab.findChild<QLabel*>(u"branchesSummary"_qs));
        // The rows come from the list the controller already holds, so a failed load leaves the
        // branches visible.
        QCOMPARE(tab.rows().size(), h.controller().branches().size());
        // The right to manage is there, but without the loaded answers the tab offers no
        // management.
        QVERIFY(!tab.managed());
        QVERIFY(!tab.findChild<QWidget*>(u"networkPhone"_qs));
        // The number stands first, so no city count precedes it. The text is cut at the stem
        // shared by all three Russian forms, so the check holds for any number of branches.
        QVERIFY(tab.summary().startsWith(QString::number(h.controller().branches().size()) + u" филиал"));
        h.settle();
    }
};

} // namespace

TABRO_TEST(SettingsContentsTest)
TABRO_TEST(BranchesTabTest)

#include "settings_section_test.moc"
