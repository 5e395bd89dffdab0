// The notifications against the fake server: the bell's count, the panel, opening a
// notification's place, and the notification settings page with its inbox.
#include "../home/home_fixture.h"
#include "request_bodies.h"

#include "async/spawn.h"
#include "state/common/business_controller.h"
#include "test_main.h"
#include "ui/common/card_parts.h"
#include "ui/common/leave_guard.h"
#include "ui/settings/notifications.h"
#include "ui/settings/notifications_screen.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Runs the notification features end to end on a fake server: the bell and its panel, the opening
// of a notification's place, and the settings page with its inbox. The helpers build the server's
// answers, the tests click real widgets, and the results are read from the screen, from the
// controller and from the bodies the server received. The unread count lives in the controller, so
// the panel, the page and an opened notification all change what the bell shows. Because answers
// arrive through the event loop, most checks wait for a state instead of reading it at once.
QJsonObject notification(int i, const QString& type = u"order"_qs, bool read = false) {
    // The index decides the variant. For i = 3 the kind is LOW_RATING with a body, as 3 is odd,
    // and it is important, as 3 divides by 3; for i = 2 the kind is STOCK_LOW with a null body and
    // not important. A null readAt makes the entry unread.
    return {{"id", QStringLiteral("n%1").arg(i)},
            {"kind", i % 2 ? "LOW_RATING" : "STOCK_LOW"},
            {"important", i % 3 == 0},
            {"title", QStringLiteral("Событие %1").arg(i)},
            {"body", i % 2 ? QJsonValue("Оценка 2 из 5") : QJsonValue()},
            {"createdAt", "2025-03-04T21:30:00Z"},
            {"readAt", read ? QJsonValue("2025-03-05T08:00:00Z") : QJsonValue()},
            {"entityType", type},
            {"entityId", QStringLiteral("e%1").arg(i)},
            {"restaurantId", QJsonValue()}};
}

// The unread number is given apart from the entries and need not match them, so a test can tell a
// count taken from the answer from one counted over the list. Ids run from n1 upwards.
QJsonObject inbox(int count, int unread) {
    QJsonArray items;
    for (int i = 1; i <= count; ++i)
        items.append(notification(i));
    return {{"items", items}, {"unread", unread}};
}

// Counts the rows a user can see in the home window. The hyphen in the prefix matters: it keeps
// out names such as notificationSettings and notificationsPanel.
int visibleRows(const Home& h) {
    int rows = 0;
    for (QWidget* w : h.root->findChildren<QWidget*>())
        rows += w->isVisible() && w->objectName().startsWith(u"notification-");
    return rows;
}

// The leave check is held globally and would outlast a test. A failed QCOMPARE returns from the
// test function early, so the check is removed in a destructor, which runs on that path as well.
struct LeaveGuardReset {
    ~LeaveGuardReset() {
        if (const LeaveCheck check = LeaveGuard::current())
            LeaveGuard::clear(check);
    }
};

class NotificationBellTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theBadgeFollowsTheCount() {
        Home h;
        h.start();
        QTRY_VERIFY(h.find<NotificationBell>(u"bell"_qs));
        auto* bell = h.find<NotificationBell>(u"bell"_qs);
        // The cases sit on the edge of the cap: 99 is still shown in full, 100 becomes 99+. The
        // closing 0 checks that a badge already shown goes away again.
        const QList<QPair<int, QString>> cases{{0, {}},      {1, "1"},     {99, "99"},
                                               {100, "99+"}, {250, "99+"}, {0, {}}};
        for (const auto& [count, badge] : cases) {
            h.controller().setUnreadCount(count);
            // The label is looked up anew for each count, since at zero it may not exist; a
            // missing label is read as an empty text, which is what the zero cases expect.
            auto* label = bell->findChild<QLabel*>(u"bellCount"_qs);
            QCOMPARE(label ? label->text() : QString(), badge);
            // The tooltip keeps the exact number where the badge is capped: 250 shows 99+ on the
            // bell but 250 in the tooltip.
            QCOMPARE(bell->toolTip(),
                     count ? QStringLiteral("Уведомления, новых: %1").arg(count) : u"Уведомления"_qs);
        }
    }

    void theTimeReadsInTheBranchZone() {
        // Tashkent is five hours ahead of UTC, so 21:30 on 4 March becomes 02:30 on 5 March; the
        // date has to move along with the hour.
        QCOMPARE(notificationTime(u"2025-03-04T21:30:00Z"_qs, u"Asia/Tashkent"_qs), u"05.03, 02:30"_qs);
        QCOMPARE(notificationTime(u"2025-03-05T04:07:00Z"_qs, u"Asia/Tashkent"_qs), u"05.03, 09:07"_qs);
    }

    void thePanelShowsTwentyAndLeadsToTheSettings() {
        Home h;
        // This right is what brings up the settings button pressed at the end; the test without it
        // finds no such button.
        h.rights({"notification.subscribe"});
        h.server.on("GET", kApi + "/me/notifications", FakeResponse::json(inbox(25, 7)));
        h.server.on("POST", kApi + "/me/notifications/read", FakeResponse::json(inbox(25, 0)));
        h.start();
        h.click(u"bell"_qs);
        // The answer holds 25 entries and the panel stops at 20.
        QTRY_COMPARE(visibleRows(h), 20);
        // The number comes from the answer's unread member, 7, and not from the 25 unread entries
        // in the list.
        QTRY_COMPARE(h.controller().unreadCount(), 7);
        h.click(u"readAll"_qs);
        QTRY_COMPARE(h.controller().unreadCount(), 0);
        QTRY_VERIFY(!h.find(u"readAll"_qs));
        // Marking everything sends an empty object with no ids, unlike opening a single
        // notification, which names its id.
        QCOMPARE(bodiesTo(h.server, "POST", kApi + "/me/notifications/read"),
                 QList<QJsonObject>{QJsonObject()});
        QStringList opened;
        // The hook that opens a place is swapped for a recorder, so pressing the button does not
        // lead to a real page.
        h.controller().openPlace = [&opened](const QString& place, bool) { opened.append(place); };
        h.click(u"notificationSettings"_qs);
        QTRY_VERIFY(!h.find(u"notificationsPanel"_qs));
        h.settle();
    }

    // The phone layout's header carries the bell too, with the same panel behind it.
    void thePhoneHeaderHasTheBell() {
        Home h;
        h.server.on("GET", kApi + "/me/notifications", FakeResponse::json(inbox(3, 2)));
        // The narrow window brings up the layout with the screen header; the bell is then checked
        // to sit inside that header.
        h.start(QSize(800, 700));
        QTRY_VERIFY(h.find(u"screenHeader"_qs));
        QWidget* bell = h.find(u"bell"_qs);
        QVERIFY(bell);
        QVERIFY(h.find(u"screenHeader"_qs)->isAncestorOf(bell));
        h.click(bell);
        QTRY_COMPARE(visibleRows(h), 3);
        h.settle();
    }

    void withoutTheRightThereIsNoSettingsButtonAndAFailureShowsItsText() {
        Home h;
        h.rights({"crm.view"});
        h.start();
        // Set after the start, so the failure meets the request made when the panel opens.
        h.server.on("GET", kApi + "/me/notifications", FakeResponse::gatewayPage(503));
        h.controller().setUnreadCount(3);
        h.click(u"bell"_qs);
        QTRY_VERIFY(h.find(u"notificationsError"_qs));
        QVERIFY(!h.find(u"notificationSettings"_qs));
        // A failed load must not wipe the count known before it, so it stays at 3.
        QCOMPARE(h.controller().unreadCount(), 3);
    }

    // Closed while its list is on the way: the late answer touches nothing.
    void thePanelClosedMidRequest() {
        Home h;
        h.start();
        // The 300 ms delay leaves time to close the panel while its request is still out; settling
        // at the end lets the late answer arrive with the panel gone.
        h.server.on("GET", kApi + "/me/notifications", FakeResponse::json(inbox(3, 3)).delayHead(300));
        h.click(u"bell"_qs);
        QTRY_VERIFY(h.find(u"notificationsPanel"_qs));
        QTest::keyClick(h.find(u"notificationsPanel"_qs), Qt::Key_Escape);
        QTRY_VERIFY(!h.find(u"notificationsPanel"_qs));
        h.settle();
    }
};

class OpenNotificationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In the first four rows the focus kind equals the entity type, as the target page can point
    // at that very thing. A shift has no page of its own, so it leads to problems and asks for no
    // focus.
    void eachKindOpensItsPlace_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("focusKind");
        QTest::newRow("stock") << "inventory_item"
                               << "stock"
                               << "inventory_item";
        QTest::newRow("recipe") << "recipe_version"
                                << "menu"
                                << "recipe_version";
        QTest::newRow("review") << "review_case"
                                << "ratings"
                                << "review_case";
        QTest::newRow("chat") << "guest_chat"
                              << "messages"
                              << "guest_chat";
        QTest::newRow("other") << "shift"
                               << "problems"
                               << "";
    }
    void eachKindOpensItsPlace() {
        QFETCH(QString, type);
        QFETCH(QString, place);
        QFETCH(QString, focusKind);
        Home h;
        h.server.on("POST", kApi + "/me/notifications/read", FakeResponse::json(inbox(0, 4)));
        h.start();
        // Cleared first, so that a request left from the start cannot be mistaken for one made by
        // the call under test.
        h.controller().focusRequest.reset();
        QStringList opened;
        awaitTask(openNotification(h.home(), h.controller(), Notification::fromJson(notification(1, type)),
                                   [&opened](const QString& p, bool) { opened.append(p); }));
        QCOMPARE(opened, QStringList{place});
        // The 4 comes from the reply to the read request, which shows that the controller takes
        // over the server's number and does not count down by itself.
        QCOMPARE(h.controller().unreadCount(), 4);
        if (focusKind.isEmpty())
            QVERIFY(!h.controller().focusRequest);
        else
            QCOMPARE(h.controller().focusRequest,
                     (std::optional<QPair<QString, QString>>({focusKind, u"e1"_qs})));
        QCOMPARE(bodiesTo(h.server, "POST", kApi + "/me/notifications/read"),
                 (QList<QJsonObject>{QJsonObject{{"ids", QJsonArray{"n1"}}}}));
    }

    void anotherBranchIsChosenFirstUnlessTheLeaveIsRefused() {
        LeaveGuardReset reset;
        Home h;
        h.start();
        // The test needs a second branch besides the current one; the first other branch found is
        // taken.
        const QString current = h.controller().currentBranch()->id;
        QString other;
        for (const Branch& b : h.controller().branches())
            if (b.id != current && other.isEmpty())
                other = b.id;
        // Made as already read, so that this test concerns the branch only and no read request is
        // due.
        QJsonObject about = notification(2, u"inventory_item"_qs, true);
        about.insert("restaurantId", current);
        QStringList opened;
        const PlaceOpen open = [&opened](const QString& p, bool) { opened.append(p); };
        awaitTask(openNotification(h.home(), h.controller(), Notification::fromJson(about), open));
        QCOMPARE(h.controller().currentBranch()->id, current);
        QCOMPARE(opened, QStringList{"stock"});
        // An already read notification sends no read request.
        QVERIFY(bodiesTo(h.server, "POST", kApi + "/me/notifications/read").isEmpty());

        about.insert("restaurantId", other);
        // This check refuses every leave, as a page with unsaved edits would when the user chooses
        // to stay.
        LeaveGuard::set(std::make_shared<const LeaveCheckFn>([]() -> QCoro::Task<bool> { co_return false; }));
        // The first opening may have left a focus request behind, which would hide whether the
        // refused one made its own.
        h.controller().focusRequest.reset();
        awaitTask(openNotification(h.home(), h.controller(), Notification::fromJson(about), open));
        QCOMPARE(h.controller().currentBranch()->id, current);
        // A refusal stops everything: the branch stays, no place is opened and no focus is asked
        // for. Opening the place anyway would show the wrong branch's data.
        QCOMPARE(opened.size(), 1);
        QVERIFY(!h.controller().focusRequest);

        LeaveGuard::clear(LeaveGuard::current());
        // The same notification again with the check gone: now the branch changes and the place
        // opens, so the refusal alone had held it back.
        awaitTask(openNotification(h.home(), h.controller(), Notification::fromJson(about), open));
        QCOMPARE(h.controller().currentBranch()->id, other);
        QCOMPARE(opened, (QStringList{"stock", "stock"}));
        h.settle();
    }
};

// The starting state sets up the locks tested below: an important kind without channels, a single
// selected channel, and a channel that is unavailable. Null branches stand for every branch, and
// null times for quiet hours switched off.
QJsonObject settingsSample() {
    return {
        {"kinds", QJsonArray{QJsonObject{{"kind", "ORDER_CANCELLED"},
                                         {"name", "Отмена заказа"},
                                         {"description", "Гость или кассир отменил заказ"},
                                         {"important", true},
                                         {"channels", QJsonArray()}},
                             QJsonObject{{"kind", "STOCK_LOW"},
                                         {"name", "Мало на складе"},
                                         {"description", ""},
                                         {"important", false},
                                         {"channels", QJsonArray{"BUSINESS"}}},
                             QJsonObject{{"kind", "DELIVERY_LATE"},
                                         {"name", "Опоздание доставки"},
                                         {"description", ""},
                                         {"important", false},
                                         {"channels", QJsonArray()}}}},
        {"channels",
         QJsonArray{
             QJsonObject{{"channel", "STAFF"}, {"name", "Staff"}, {"available", true}, {"selected", false}},
             QJsonObject{
                 {"channel", "BUSINESS"}, {"name", "Zorizezo"}, {"available", true}, {"selected", true}},
             QJsonObject{{"channel", "SMS"},
                         {"name", "SMS"},
                         {"available", false},
                         {"note", "Нет телефона"},
                         {"selected", false}}}},
        {"restaurants", QJsonArray{QJsonObject{{"id", "r1"}, {"name", "Абая"}},
                                   QJsonObject{{"id", "r2"}, {"name", "Достык"}},
                                   QJsonObject{{"id", "r3"}, {"name", "Мангилик"}}}},
        {"restaurantIds", QJsonValue()},
        {"quietFrom", QJsonValue()},
        {"quietTo", QJsonValue()}};
}

class NotificationsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theQuietTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("23:00") << "23:00" << true;
        QTest::newRow("00:00") << "00:00" << true;
        QTest::newRow("one-digit hour") << "7:00" << false;
        QTest::newRow("hour 24") << "24:00" << false;
        QTest::newRow("minute 60") << "23:60" << false;
        // A pattern ending in $ would let this through, as $ also matches just before a final line
        // feed; the whole text has to match.
        QTest::newRow("final line feed") << "23:00\n" << false;
    }
    void theQuietTimes() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(NotificationsScreen::validTime(text), valid);
    }

    void editsAndTheBodySent() {
        Home h;
        h.server.on("GET", kApi + "/me/notification-settings", FakeResponse::json(settingsSample()));
        h.server.on("GET", kApi + "/me/notifications", FakeResponse::json(inbox(25, 2)));
        h.start();
        NotificationsScreen screen(h.controller());
        screen.resize(1100, 900);
        screen.show();
        // Searches this screen only, and visible widgets only. The home window lives at the same
        // time and can hold widgets of the same name, such as readAll in the bell's panel.
        const auto find = [&screen](const QString& name) -> QWidget* {
            for (QWidget* w : screen.findChildren<QWidget*>(name))
                if (w->isVisible())
                    return w;
            return nullptr;
        };
        const auto click = [&](const QString& name) {
            QTRY_VERIFY(find(name));
            QWidget* w = find(name);
            // A kit button is pressed on its face.
            if (auto* kit = qobject_cast<TabroButton*>(w))
                w = kit->face();
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        };
        QTRY_VERIFY(find(u"notificationsInbox"_qs));
        QTRY_VERIFY(find(u"notificationList"_qs));
        // The page lists all 25 entries, where the bell's panel stops at 20.
        QCOMPARE(static_cast<NotificationList*>(find(u"notificationList"_qs))->count(), 25);
        // The important kind is on and locked; the only channel cannot be switched off.
        QVERIFY(!static_cast<TabroSwitchRow*>(find(u"kind-ORDER_CANCELLED"_qs))->hasTap());
        QVERIFY(!static_cast<TabroSwitchRow*>(find(u"channel-BUSINESS"_qs))->hasTap());
        QVERIFY(!static_cast<TabroSwitchRow*>(find(u"channel-SMS"_qs))->hasTap());
        click(u"kind-DELIVERY_LATE"_qs);
        click(u"channel-STAFF"_qs);
        // With STAFF selected as well, BUSINESS is no longer the last channel and may be switched
        // off.
        QTRY_VERIFY(static_cast<TabroSwitchRow*>(find(u"channel-BUSINESS"_qs))->hasTap());
        // From every branch, the first click narrows the choice to r2 alone, and the second adds
        // r1 behind it, so the order of clicks is kept.
        click(u"branch-r2"_qs);
        click(u"branch-r1"_qs);
        QTRY_COMPARE(screen.subscription().restaurantIds, std::optional(QStringList{"r2", "r1"}));
        // The third click completes the set, and a full set turns back into unset, meaning every
        // branch. A branch opened later is then covered too, which a list of three ids would not
        // do.
        click(u"branch-r3"_qs);
        QTRY_COMPARE(screen.subscription().restaurantIds, std::nullopt);
        const auto checked = [&find](const QString& name) {
            auto* chip = qobject_cast<TabroFilterChip*>(find(name));
            return chip && chip->params().selected;
        };
        // In that state the chip for all branches is marked and the single ones are not, though r3
        // was the last one clicked.
        QTRY_VERIFY(checked(u"allBranches"_qs) && !checked(u"branch-r3"_qs));
        click(u"branch-r3"_qs);
        QTRY_COMPARE(screen.subscription().restaurantIds, std::optional(QStringList{"r3"}));
        click(u"quietOn"_qs);
        QTRY_VERIFY(find(u"quietFrom"_qs));
        auto* from = static_cast<QLineEdit*>(find(u"quietFrom"_qs));
        // Switching the quiet hours on fills in a default start of 23:00; the default end, 08:00,
        // is seen later in the body sent.
        QCOMPARE(from->text(), u"23:00"_qs);
        // Selecting the text first makes the typing replace it and not add to it.
        from->selectAll();
        QTest::keyClicks(from, "7:00");
        const auto save = [&find] {
            auto* bar = static_cast<SaveBar*>(find(u"saveSubscription"_qs));
            QVERIFY(bar);
            QTest::mouseClick(bar->saveButton()->face(), Qt::LeftButton);
        };
        QTRY_VERIFY(find(u"saveSubscription"_qs));
        save();
        QTRY_VERIFY(find(u"quietTimeError"_qs));
        // A bad time is stopped on the page: the error shows and no request leaves.
        QVERIFY(bodiesTo(h.server, "PUT", kApi + "/me/notification-settings").isEmpty());
        // Looked up again, because showing the error may have rebuilt the field and left the old
        // pointer dangling.
        from = static_cast<QLineEdit*>(find(u"quietFrom"_qs));
        from->selectAll();
        // The spaces test the trimming: the body below carries 23:00 without them. Editing the
        // field also takes the error away, even before the next save.
        QTest::keyClicks(from, " 23:00 ");
        QTRY_VERIFY(!find(u"quietTimeError"_qs));

        // The save is made to fail on purpose, so one request shows both the body sent and what
        // the page does after an error.
        h.server.on("PUT", kApi + "/me/notification-settings",
                    FakeResponse::error(500, "INTERNAL_ERROR", "Сервер устал"));
        save();
        QTRY_COMPARE(bodiesTo(h.server, "PUT", kApi + "/me/notification-settings").size(), 1);
        // Kinds and channels go out in alphabetical order, not in the page's order or that of the
        // clicks: the page lists STOCK_LOW before DELIVERY_LATE and STAFF before BUSINESS. The
        // important kind was locked on and is not among those sent.
        const QJsonObject expected{{"kinds", QJsonArray{"DELIVERY_LATE", "STOCK_LOW"}},
                                   {"channels", QJsonArray{"BUSINESS", "STAFF"}},
                                   {"restaurantIds", QJsonArray{"r3"}},
                                   {"quietFrom", "23:00"},
                                   {"quietTo", "08:00"}};
        QCOMPARE(bodiesTo(h.server, "PUT", kApi + "/me/notification-settings").front(), expected);
        bool shown = false;
        // The search sits in a lambda called on the spot, so that each retry of the macro goes
        // through the labels afresh until the server's text appears.
        QTRY_VERIFY((shown = [&] {
            for (QLabel* l : screen.findChildren<QLabel*>())
                if (l->isVisible() && l->text() == u"Сервер устал")
                    return true;
            return false;
        }()));
        // After the failed save the user's edits are still there, ready to be sent again.
        QCOMPARE(screen.subscription().toJson(), expected);

        h.server.on("POST", kApi + "/me/notifications/read", FakeResponse::json(inbox(25, 0)));
        h.controller().setUnreadCount(2);
        click(u"readAll"_qs);
        QTRY_COMPARE(h.controller().unreadCount(), 0);
        QTRY_VERIFY(!find(u"readAll"_qs));
        // The bell belongs to the home window and not to this page; its badge goes because both
        // follow the same controller.
        QCOMPARE(h.find<NotificationBell>(u"bell"_qs)->findChild<QLabel*>(u"bellCount"_qs), nullptr);
        h.settle();
    }

    // The inbox is one painted list: as many widgets for 300 notifications as for 25, none
    // made or dropped by a reload, and a press of a row marks it read and loads again.
    void theInboxIsOnePaintedList() {
        Home h;
        h.server.on("GET", kApi + "/me/notification-settings", FakeResponse::json(settingsSample()));
        h.server.on("POST", kApi + "/me/notifications/read", FakeResponse::json(inbox(0, 1)));
        h.start();
        // Opens a page over a list of the given length. The answer is replaced on every call, so
        // the list meant for one page has to be the one registered when that page loads.
        const auto open = [&h](int count) {
            QJsonArray items;
            for (int i = 1; i <= count; ++i)
                items.append(notification(i, u"shift"_qs));
            h.server.on("GET", kApi + "/me/notifications",
                        FakeResponse::json(QJsonObject{{"items", items}, {"unread", 2}}));
            auto screen = std::make_unique<NotificationsScreen>(h.controller());
            screen->resize(1100, 900);
            screen->show();
            return screen;
        };
        const auto listOf = [](QWidget* screen) { return screen->findChild<NotificationList*>(u"notificationList"_qs); };
        auto few = open(25);
        QTRY_VERIFY(listOf(few.get()));
        auto many = open(300);
        // The number is checked along with the list, so the widgets are counted only once all 300
        // entries are in.
        QTRY_VERIFY(listOf(many.get()) && listOf(many.get())->count() == 300);
        // Both pages are alive at once and differ only in the length of the list. One widget per
        // row would put them 275 or more apart.
        QCOMPARE(many->findChildren<QWidget*>().size(), few->findChildren<QWidget*>().size());
        QVERIFY(listOf(many.get())->findChildren<QWidget*>().isEmpty());
        NotificationList* list = listOf(many.get());
        QCOMPARE(list->line(0).id, u"n1"_qs);
        QVERIFY(list->line(0).unread);
        const qsizetype widgets = many->findChildren<QWidget*>().size();
        // Forgets the requests made so far, so that the comparison below sees only what the press
        // causes.
        h.server.clearLog();
        // Rows are painted and have no widget to click, so the list itself is pressed at the
        // middle of a row's rectangle. Rows count from 0, which makes row 2 the notification n3.
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(2).center());
        QTRY_COMPARE(bodiesTo(h.server, "POST", kApi + "/me/notifications/read"),
                     (QList<QJsonObject>{QJsonObject{{"ids", QJsonArray{"n3"}}}}));
        // The reload puts a new list in place of the old one, and a changed address shows that it
        // is done. The old pointer is only compared here, never followed, as its object may be
        // gone.
        QTRY_VERIFY(listOf(many.get()) && listOf(many.get()) != list);
        // Widgets dropped with deleteLater stay among the children until this event is handled;
        // without the flush the old list could still be counted and the totals would differ.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(many->findChildren<QWidget*>().size(), widgets);
        h.settle();
    }

    void thePageClosedMidRequest() {
        Home h;
        h.start();
        // Registered after the home has started and delayed by 300 ms, so the page's own request
        // is still out when the page goes.
        h.server.on("GET", kApi + "/me/notification-settings",
                    FakeResponse::json(settingsSample()).delayHead(300));
        {
            // The inner block destroys the screen at its closing brace, before the answer comes.
            // Settling afterwards gives that answer time to arrive, and it must not touch the
            // destroyed page.
            NotificationsScreen screen(h.controller());
            screen.show();
        }
        h.settle();
    }
};

} // namespace

TABRO_TEST(NotificationBellTest)
TABRO_TEST(OpenNotificationTest)
TABRO_TEST(NotificationsScreenTest)

#include "notifications_test.moc"
