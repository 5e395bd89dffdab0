// Guest chats against the fake server: the calls and their bodies, the chats screen (filters and
// counts, the chat asked for, answers that come late or for a chat no longer open, the refresh
// while an action runs) and the open chat (header, bubbles and their photos, composer, template
// answer, photo upload, promo code sent once).
#include "../settings/settings_fixture.h"
#include "app_language.h"

#include "state/guests/whatsapp_api.h"
#include "ui/chats/chat_card.h"
#include "ui/chats/chats_screen.h"
#include "ui/common/area_registry.h"
#include "ui/common/branch_clock.h"
#include "ui/common/page_loading.h"
#include "ui/common/reload_mixins.h"
#include "widgets/components.h"
#include "widgets/painted_list.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/master_detail.h"
#include "test_clock.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QPlainTextEdit>

namespace {

const QString kChats = kBase + u"/guest-chats"_s;
// The kit's duration keeps its number and unit together.
const QString kOpenText = u"Окно открыто ещё 1\u00A0ч 59\u00A0мин"_s;

// An incoming WhatsApp text by default; "more" replaces or adds keys. The time 04:07 UTC is shown
// as 09:07 on the screen, five hours ahead, which the expected labels below rely on.
QJsonObject message(const QString& id, QJsonObject more = {}) {
    QJsonObject m{{"id", id},
                  {"direction", "IN"},
                  {"kind", "TEXT"},
                  {"status", "READ"},
                  {"createdAt", "2026-03-05T04:07:00Z"},
                  {"channel", "WHATSAPP"},
                  {"body", "Здравствуйте"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// The full chat as a single read or an action returns it. Version 3 is the starting point that
// assign and status must send back. The {{2}} in the template text marks where the typed answer
// goes.
QJsonObject chatJson(const QString& id, QJsonObject more = {}) {
    QJsonObject c{{"id", id},
                  {"version", 3},
                  {"status", "NEW"},
                  {"guestName", "Айгерим"},
                  {"phone", "+77010000001"},
                  {"customerId", "g1"},
                  {"restaurantId", "r1"},
                  {"restaurantName", "Абая"},
                  {"windowOpen", true},
                  {"windowClosesAt", "2026-12-31T20:00:00Z"},
                  {"templateReady", true},
                  {"templateText", "Здравствуйте! {{2}} Ваш Ovelka"},
                  {"messages", QJsonArray{message(u"m1"_s)}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

// A row of the list, which carries no messages and no version. The unanswered count and the review
// case are left out and added by the test that needs them.
QJsonObject summary(const QString& id, QJsonObject more = {}) {
    QJsonObject s{{"id", id},
                  {"guestName", "Айгерим"},
                  {"phone", "+77010000001"},
                  {"lastText", "Где заказ?"},
                  {"lastMessageAt", "2026-03-05T04:07:00Z"},
                  {"restaurantId", "r1"},
                  {"restaurantName", "Абая"},
                  {"customerId", "g1"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// The counts lie beside "items" at the top level. A count that is not given stays absent from the
// answer, which is a case of its own in rowsAndCounts().
QJsonObject listJson(const QJsonArray& items, QJsonObject counts = {}) {
    QJsonObject list{{"items", items}};
    for (auto it = counts.begin(); it != counts.end(); ++it)
        list.insert(it.key(), it.value());
    return list;
}

// The sum is wrapped in QString because concatenation can yield a string-builder expression, from
// which a QJsonValue is not made.
QJsonObject promotion(const QString& id, const QString& status, bool code) {
    return {{"id", id}, {"status", status}, {"current", QJsonObject{{"requiresCode", code}, {"name", QString(u"Акция "_s + id)}}}};
}

// Encodes a real 4 by 4 picture in memory. A new QImage has undefined pixels until fill(), and
// save() needs the buffer open for writing.
QByteArray pictureBytes(const char* format) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
QByteArray pngBytes() {
    return pictureBytes("PNG");
}

// The common server of the screen tests: any chat id opens, and a list, empty assignees and empty
// quick replies are always there. A test overrides single routes after this.
void chatRoutes(FakeServer& s) {
    s.on("GET", kChats, FakeResponse::json(listJson({summary(u"c1"_s), summary(u"c2"_s)}, {{"newCount", 2}, {"inWorkCount", 0}})));
    // The id is the last segment of the path, so the answer always belongs to the chat that was
    // asked for.
    s.on("GET", kChats + u"/*"_s, [](const FakeRequest& r) { return FakeResponse::json(chatJson(r.path.section(u'/', -1))); });
    s.on("GET", kChats + u"/*/assignees"_s, FakeResponse::json(QJsonArray()));
    s.on("GET", kChats + u"/quick-replies"_s, FakeResponse::json(QJsonArray()));
    // In /guest-chats/c1/messages the id is the segment before the last. Version 4, one above the
    // chat's 3, lets a test see that the screen took over the action's answer.
    s.on("POST", kChats + u"/**"_s, [](const FakeRequest& r) {
        return FakeResponse::json(chatJson(r.path.section(u'/', -2, -2), {{"version", 4}}));
    });
    // Only p1 requires a code, so of these two active promotions the chat offers one.
    s.on("GET", kBase + u"/promotions"_s,
         FakeResponse::json(QJsonObject{{"items", QJsonArray{promotion(u"p1"_s, u"ACTIVE"_s, true),
                                                             promotion(u"p2"_s, u"ACTIVE"_s, false)}}}));
}

// The first right opens the chats; the second brings the promotions, as the end of promoCode()
// shows by leaving it out.
const QStringList kRights{u"guest.chat.reply"_s, u"loyalty.manage"_s};

struct ChatsPage : SettingsPage {
    ChatsScreen* screen = nullptr;
    AppLifecycle lifecycle;
    explicit ChatsPage(const std::function<void(FakeServer&)>& more = {}, const QStringList& rights = kRights)
        : SettingsPage(rights, [&](FakeServer& s) {
              chatRoutes(s);
              if (more)
                  more(s);
          }) {
        window->resize(1400, 900);
    }
    // The refresh never fires by itself: the test says when 15 s passed.
    void open(std::optional<QString> chat = std::nullopt) {
        screen = new ChatsScreen(c(), std::move(chat), nullptr,
                                 {.period = std::chrono::milliseconds(kTabroNeverMs), .lifecycle = &lifecycle});
        show(screen);
    }
    // Makes the refresh timer's pause run out by hand. QVERIFY in a helper returns from the helper
    // only, so after a failure here the calling test still runs on, already marked as failed.
    void tick() const { QVERIFY(pausePasses(screen->poll()->findChild<QTimer*>())); }
    // Gives null when nothing visible has this key, so tests use it both to reach a control and to
    // prove that it is not shown.
    template <typename T = QWidget> T* in(const QString& key) const { return shown<T>(key); }
    // A chip that is not shown reads as empty text, which header() uses as the expected value
    // where there must be no assignee chip.
    QString chip(const QString& key) const {
        auto* chip = shown<TabroChip>(key);
        return chip ? chip->text() : QString();
    }
    QString filterLabel(const QString& code) const {
        auto* chip = shown<TabroFilterChip>(u"chats-"_s + code);
        return chip ? chip->params().label : QString();
    }
    // Replaces the whole text instead of adding to it, and serves both the composer and the
    // template answer.
    void type(const QString& key, const QString& text) const {
        auto* field = shown<QPlainTextEdit>(key);
        QVERIFY2(field, qPrintable(key));
        field->setPlainText(text);
    }
    // Waits for the card of this very chat and then for the page to go idle, so the reads that
    // follow the opening are answered too. It cannot be used while a test holds back one of those
    // answers.
    void openedReady(const QString& id) {
        QTRY_VERIFY(screen->card() && screen->card()->chat().id == id);
        QVERIFY(idle());
    }
};

// Replaces the photo picker for a test.
struct PickedPhoto {
    // Initialised before the constructor's body runs, so it keeps the real picker, and the
    // destructor puts that back even when a test returns early on a failed check.
    ChatPhotoPicker before = pickChatPhoto();
    explicit PickedPhoto(std::optional<ChatPhotoFile> file) {
        // The lambda is a coroutine, and its captured file lives in the lambda object, not in the
        // coroutine's frame. The picker slot holds that object until the destructor, so it must
        // stay in place while a pick is running.
        pickChatPhoto() = [file](QWidget*, TabroFileDialogs&) -> QCoro::Task<std::optional<ChatPhotoFile>> {
            co_return file;
        };
    }
    ~PickedPhoto() { pickChatPhoto() = before; }
};

} // namespace

class ChatsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs init() before and cleanup() after each test function, failed ones included, so
    // the clock that header() sets does not reach the tests after it.
    void init() { _now = BranchClock::menuNow(); }
    void cleanup() { BranchClock::menuNow() = _now; }

    // Calls the API directly, without a screen, and compares the server's log with a table row by
    // row. The ids hold a space so that the encoding of the path is tested as well.
    void callsAsTheServerExpects() {
        SettingsPage p({u"guest.chat.reply"_s}, [](FakeServer& s) {
            s.on("GET", kChats + u"/**"_s, FakeResponse::json(chatJson(u"c 1"_s)));
            s.on("GET", kChats, FakeResponse::json(listJson({summary(u"c1"_s)})));
            s.on("GET", kChats + u"/c 1/assignees"_s, FakeResponse::json(QJsonArray{QJsonObject{{"userId", "u2"}, {"name", "Ерлан"}}}));
            s.on("GET", kChats + u"/quick-replies"_s, FakeResponse::json(QJsonArray{QJsonObject{{"id", "q1"}, {"title", "Привет"}, {"body", "Здравствуйте!"}}}));
            s.on("GET", kChats + u"/c 1/media/md 1"_s, FakeResponse::text("JPEGBYTES", 200, "image/jpeg"));
            s.on("POST", kChats + u"/**"_s, FakeResponse::json(chatJson(u"c 1"_s)));
        });
        (void)p.idle();
        // The page's own start-up requests have been answered by now; dropping them leaves the log
        // to the calls below.
        p.server().clearLog();
        WhatsappApi api(p.c());
        QCOMPARE(awaitTask(api.chats(false, u"NEW"_s)).items.size(), 1);
        awaitTask(api.chats(true));
        awaitTask(api.chat(u"c 1"_s));
        awaitTask(api.chatSend(u"c 1"_s, u"Везём"_s));
        awaitTask(api.chatSend(u"c 1"_s, u"Везём"_s, true));
        // The picture is the body itself and the caption travels in the query. The next call has
        // an empty caption, for which the parameter is left out altogether.
        awaitTask(api.chatPhoto(u"c 1"_s, "PNG", u"image/png"_s, u"Вот чек"_s));
        awaitTask(api.chatPhoto(u"c 1"_s, "JPG", u"image/jpeg"_s, QString()));
        awaitTask(api.chatPromo(u"c 1"_s, u"p1"_s));
        awaitTask(api.chatAssign(u"c 1"_s, u"u2"_s, 3));
        // No assignee is sent as an explicit null, not as an absent key.
        awaitTask(api.chatAssign(u"c 1"_s, std::nullopt, 4));
        QCOMPARE(awaitTask(api.chatAssignees(u"c 1"_s)).first().name, u"Ерлан"_s);
        awaitTask(api.chatStatus(u"c 1"_s, u"RESOLVED"_s, 5));
        QCOMPARE(awaitTask(api.chatMedia(u"c 1"_s, u"md 1"_s)), QByteArray("JPEGBYTES"));
        QCOMPARE(awaitTask(api.quickReplies()).first().body, u"Здравствуйте!"_s);
        // An empty body means that it is not compared, and an empty type that the call is not an
        // upload.
        struct Expected {
            QByteArray method;
            QByteArray target;
            std::optional<QJsonValue> body;
            QByteArray type{};
        };
        // The rows stand in the order of the calls above. The targets are compared raw, so a space
        // must go as %20 and Cyrillic as percent-encoded UTF-8.
        const QList<Expected> expected{
            {"GET", "/guest-chats?status=NEW", {}},
            {"GET", "/guest-chats?mine=true", {}},
            {"GET", "/guest-chats/c%201", {}},
            {"POST", "/guest-chats/c%201/messages", QJsonObject{{"text", "Везём"}}},
            {"POST", "/guest-chats/c%201/messages", QJsonObject{{"text", "Везём"}, {"template", true}}},
            {"POST", "/guest-chats/c%201/photos?caption=%D0%92%D0%BE%D1%82%20%D1%87%D0%B5%D0%BA", {}, "image/png"},
            {"POST", "/guest-chats/c%201/photos", {}, "image/jpeg"},
            {"POST", "/guest-chats/c%201/promo-code", QJsonObject{{"promotionId", "p1"}}},
            {"POST", "/guest-chats/c%201/assign", QJsonObject{{"userId", "u2"}, {"version", 3}}},
            {"POST", "/guest-chats/c%201/assign", QJsonObject{{"userId", QJsonValue::Null}, {"version", 4}}},
            {"GET", "/guest-chats/c%201/assignees", {}},
            {"POST", "/guest-chats/c%201/status", QJsonObject{{"status", "RESOLVED"}, {"version", 5}}},
            {"GET", "/guest-chats/c%201/media/md%201", {}},
            {"GET", "/guest-chats/quick-replies", {}},
        };
        QList<FakeRequest> r;
        for (const FakeRequest& request : p.server().requests())
            if (request.path.startsWith(kChats))
                r.append(request);
        // Checked before the loop, which uses one index for both lists and would otherwise run
        // past the end of the shorter one.
        QCOMPARE(r.size(), expected.size());
        for (qsizetype i = 0; i < r.size(); ++i) {
            QCOMPARE(r[i].method, expected[i].method);
            QCOMPARE(r[i].rawTarget, QByteArray("/api/v1") + expected[i].target);
            // QJsonObject compares by keys and values, so the order of keys in the body doesn't
            // matter.
            if (expected[i].body)
                QCOMPARE(r[i].json(), *expected[i].body);
            if (!expected[i].type.isEmpty()) {
                QCOMPARE(r[i].header("Content-Type"), expected[i].type);
                QVERIFY(!r[i].body.isEmpty());
            }
            // The chat's version goes in the body of assign and status, never in an If-Match
            // header. Every POST carries an idempotency key and no GET does.
            QVERIFY(!r[i].hasHeader("If-Match"));
            QCOMPARE(r[i].hasHeader("Idempotency-Key"), r[i].method != "GET");
        }
    }

    // Each answer is valid JSON of the wrong shape: items as text, a chat as an array, assignees
    // as an object, a reply as bare text, a status answer of true. None may pass as an empty
    // result.
    void answersOfTheWrongShapeFail() {
        SettingsPage p({u"guest.chat.reply"_s}, [](FakeServer& s) {
            s.on("GET", kChats, FakeResponse::json(QJsonObject{{"items", "none"}}));
            s.on("GET", kChats + u"/c1"_s, FakeResponse::json(QJsonArray()));
            s.on("GET", kChats + u"/c1/assignees"_s, FakeResponse::json(QJsonObject{{"userId", "u2"}}));
            s.on("GET", kChats + u"/quick-replies"_s, FakeResponse::json(QJsonArray{"text"}));
            s.on("POST", kChats + u"/c1/status"_s, FakeResponse::json(QJsonValue(true)));
        });
        WhatsappApi api(p.c());
        // Takes tasks of different result types, hence auto, and moves them because a task cannot
        // be copied. Only FormatException counts; another exception leaves the lambda and fails
        // the test.
        const auto fails = [](auto task) {
            try {
                awaitTask(std::move(task));
            } catch (const FormatException&) {
                return true;
            }
            return false;
        };
        QVERIFY(fails(api.chats(false, u"NEW"_s)));
        QVERIFY(fails(api.chat(u"c1"_s)));
        QVERIFY(fails(api.chatAssignees(u"c1"_s)));
        QVERIFY(fails(api.quickReplies()));
        QVERIFY(fails(api.chatStatus(u"c1"_s, u"IN_WORK"_s, 1)));
    }

    void whoSeesChats() {
        // The second user holds four neighbouring rights, which shows that even together they do
        // not open the chats.
        for (const auto& [rights, sees] : std::vector<std::pair<QStringList, bool>>{
                 {{u"guest.chat.reply"_s}, true},
                 {{u"guest.rating.view"_s, u"loyalty.manage"_s, u"crm.view"_s, u"settings.manage"_s}, false}}) {
            SettingsPage p(rights);
            QCOMPARE(WhatsappApi::canSeeChats(p.c()), sees);
        }
    }

    // A code whose answer was lost goes again under the same key: the guest gets one code.
    void aPromoCodeGoesOnce() {
        SettingsPage p({u"guest.chat.reply"_s});
        // The handler is copied into the server, so the flag is shared: clearing it below must
        // reach that copy.
        auto lose = std::make_shared<bool>(true);
        p.server().on("POST", kChats + u"/c1/promo-code"_s, [lose](const FakeRequest&) {
            return *lose ? FakeResponse::dropped() : FakeResponse::json(chatJson(u"c1"_s));
        });
        WhatsappApi api(p.c());
        bool failed = false;
        try {
            awaitTask(api.chatPromo(u"c1"_s, u"p1"_s));
        } catch (const std::exception&) {
            failed = true;
        }
        QVERIFY(failed);
        *lose = false;
        awaitTask(api.chatPromo(u"c1"_s, u"p1"_s));
        const QList<FakeRequest> sent = p.server().requests("POST", kChats + u"/c1/promo-code"_s);
        // A lost answer may already have been tried again within the first call, so the number of
        // requests is not fixed. The first and the last are compared, which spans both calls.
        QVERIFY(sent.size() >= 2);
        QCOMPARE(sent.last().header("Idempotency-Key"), sent.first().header("Idempotency-Key"));
    }

    // Three rows cover the wording: c1 has everything, c2 lacks name, branch, card and last text,
    // c3 lacks only the branch. The answers are set by query, as each filter asks with its own.
    void rowsAndCounts() {
        ChatsPage p([](FakeServer& s) {
            s.on("GET", kChats + u"?status=NEW"_s,
                 FakeResponse::json(listJson({summary(u"c1"_s, {{"unanswered", 2}, {"reviewCaseId", "rc1"}}),
                                              summary(u"c2"_s, {{"guestName", QJsonValue::Null},
                                                                {"restaurantName", QJsonValue::Null},
                                                                {"customerId", QJsonValue::Null},
                                                                {"lastText", QJsonValue::Null}}),
                                              summary(u"c3"_s, {{"restaurantName", QJsonValue::Null}})},
                                             {{"newCount", 0}, {"inWorkCount", 5}})));
            s.on("GET", kChats + u"?mine=true"_s, FakeResponse::json(listJson({}, {{"newCount", 7}})));
        });
        p.open();
        QTRY_VERIFY(p.screen->list());
        QCOMPARE(p.filterLabel(u"NEW"_s), u"Новые"_s); // 0 shows no number
        QCOMPARE(p.filterLabel(u"IN_WORK"_s), u"В работе 5"_s);
        auto* rows = p.in<ChatRows>(u"chatsList"_s);
        QVERIFY(rows);
        const ChatRow* first = rows->row(u"chat-c1"_s);
        QCOMPARE(first->title, u"Айгерим"_s);
        // The subtitle is the last text, a line break, then the place and the time.
        QCOMPARE(first->subtitle, u"Где заказ?\nАбая · 05.03, 09:07"_s);
        QCOMPARE(first->unanswered, u"2 без ответа"_s);
        QCOMPARE(first->review, u"Отзыв"_s);
        const ChatRow* second = rows->row(u"chat-c2"_s);
        // Without a name the phone is the title, grouped for reading. Without a last text the
        // subtitle's first line stays empty, and "Гость без карточки" takes the place of the
        // branch.
        QCOMPARE(second->title, u"+7 701 000 00 01"_s);
        QCOMPARE(second->subtitle, u"\nГость без карточки · 05.03, 09:07"_s);
        QVERIFY(second->unanswered.isEmpty() && second->review.isEmpty());
        // A card but no branch name: nothing in its place.
        QCOMPARE(rows->row(u"chat-c3"_s)->subtitle, u"Где заказ?\n05.03, 09:07"_s);

        pressControl(p.in(u"chats-MINE"_s));
        // The list is null while the new filter loads, so the wait asks for a list that is there
        // and empty.
        QTRY_VERIFY(p.screen->list() && p.screen->list()->items.isEmpty());
        QCOMPARE(p.screen->filter(), u"MINE"_s);
        QCOMPARE(p.filterLabel(u"NEW"_s), u"Новые 7"_s); // the counts of the last answer
        // The answer for "MINE" has no inWorkCount, so the 5 from the previous answer must be gone
        // and not linger in the label.
        QCOMPARE(p.filterLabel(u"IN_WORK"_s), u"В работе"_s);
        QTRY_COMPARE(p.label(u"chatsEmpty"_s), u"Сообщений нет"_s);
        QCOMPARE(p.server().requests("GET", kChats).last().rawTarget, QByteArray("/api/v1/guest-chats?mine=true"));
    }

    // Of two list loads the newest wins, whatever order they are answered in.
    void anOlderFilterAnswerIsDropped() {
        // Holds back the answer to IN_WORK, so that it arrives after the one to RESOLVED although
        // it was asked for first.
        FakeHold inWork;
        ChatsPage p([&](FakeServer& s) {
            s.on("GET", kChats + u"?status=IN_WORK"_s, FakeResponse::json(listJson({summary(u"old"_s)})).held(inWork));
            s.on("GET", kChats + u"?status=RESOLVED"_s, FakeResponse::json(listJson({summary(u"done"_s)})));
        });
        p.open();
        QTRY_VERIFY(p.screen->list());
        pressControl(p.in(u"chats-IN_WORK"_s));
        QVERIFY(inWork.waitForRequest());
        // Changing the filter drops the old rows at once and shows loading; rows of one filter
        // never stand under another's name.
        QVERIFY(!p.screen->list());
        QVERIFY(p.in(u"chatsPane"_s)->findChild<PageLoading*>()->isVisible());
        pressControl(p.in(u"chats-RESOLVED"_s));
        QTRY_VERIFY(p.screen->list());
        inWork.release();
        // Lets the late answer be handled before the check; without the wait the next line would
        // pass simply because nothing had arrived yet.
        QVERIFY(p.idle());
        QCOMPARE(p.screen->list()->items.first().id, u"done"_s);
    }

    void aRefusedFocusChatWaitsForItsRetry() {
        ChatsPage p([](FakeServer& s) { s.on("GET", kChats + u"/gone"_s, FakeResponse::error(404, u"NOT_FOUND"_s)); });
        p.open(u"gone"_s);
        auto* loading = p.in(u"chatHost"_s)->findChild<PageLoading*>();
        // The refused chat leaves one load waiting in its own pane, and no card is made for it.
        QTRY_COMPARE(loading->waiting(), 1);
        QVERIFY(!p.screen->card());
        // The list works as usual.
        QTRY_VERIFY(p.screen->list());
        auto* rows = p.in<ChatRows>(u"chatsList"_s);
        // The click goes to the middle of the row's rectangle on the list itself, as the rows have
        // no widgets of their own to press.
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(u"chat-c2"_s).center());
        p.openedReady(u"c2"_s);
        QVERIFY(rows->row(u"chat-c2"_s)->selected);
    }

    void header() {
        // A fixed clock makes the time left exact: from 18:00:30 to the default closing time of
        // 20:00:00 UTC.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2026, 12, 31), QTime(18, 0, 30), Qt::UTC); };
        struct Case {
            const char* name;
            QJsonObject chat;
            QStringList candidates;
            QString window;
            QString status;
            TabroStatus tone;
            QString button;
            QString assignee; // the chip's text; empty: the take button
        };
        // windowOpen stays true in all of these, yet the chip says closed when the closing time is
        // null or already past, as 17:59 is at 18:00:30. An unknown status gets neutral wording
        // and the same button as an open chat.
        const QList<Case> cases{
            // 1 h 59 min 30 s left: cut to 119 minutes.
            {"open", {}, {}, kOpenText, u"Новый"_s, TabroStatus::attention, u"Решён"_s, {}},
            {"no closing time", {{"windowClosesAt", QJsonValue::Null}, {"status", "IN_WORK"}}, {}, u"Окно 24 часа закрыто"_s,
             u"В работе"_s, TabroStatus::info, u"Решён"_s, {}},
            {"past", {{"windowClosesAt", "2026-12-31T17:59:00Z"}, {"status", "RESOLVED"}}, {}, u"Окно 24 часа закрыто"_s,
             u"Решён"_s, TabroStatus::success, u"Вернуть в работу"_s, {}},
            {"unknown status, mine", {{"status", "ODD"}, {"assigneeId", "u1"}, {"assigneeName", "Айгерим"}}, {},
             kOpenText, u"Статус уточняется"_s, TabroStatus::success, u"Решён"_s,
             u"Ответственный: Айгерим"_s},
            {"someone else's", {{"assigneeId", "u2"}, {"assigneeName", "Ерлан"}}, {}, kOpenText,
             u"Новый"_s, TabroStatus::attention, u"Решён"_s, {}},
        };
        for (const Case& c : cases) {
            ChatsPage p([&](FakeServer& s) { s.on("GET", kChats + u"/c1"_s, FakeResponse::json(chatJson(u"c1"_s, c.chat))); });
            p.open(u"c1"_s);
            p.openedReady(u"c1"_s);
            QCOMPARE(p.chip(u"chatWindow"_s), c.window);
            // QVERIFY2 prints the case's name on failure, which a plain comparison inside the loop
            // would not.
            QVERIFY2(p.chip(u"chatStatus"_s) == c.status, c.name);
            QVERIFY2(p.in<TabroChip>(u"chatStatus"_s)->tone() == c.tone, c.name);
            QVERIFY2(p.in<TabroButton>(u"chatStatusButton"_s)->params().label == c.button, c.name);
            QVERIFY2(p.chip(u"chatAssignee"_s) == c.assignee, c.name);
            // The take button and the assignee chip exclude each other. A chat of someone else
            // shows the take button here, as the server returned no candidates to choose from.
            QVERIFY2(bool(p.in(u"chatTake"_s)) == c.assignee.isEmpty(), c.name);
        }
    }

    // With candidates the same key chatAssignee belongs to a select instead of a chip. The test
    // follows the version through two actions in a row: 3 goes out with the first, 4 with the
    // second.
    void assigneesAndStatusActions() {
        ChatsPage p([](FakeServer& s) {
            s.on("GET", kChats + u"/c1/assignees"_s,
                 FakeResponse::json(QJsonArray{QJsonObject{{"userId", "u2"}, {"name", "Ерлан"}}}));
            s.on("GET", kChats + u"/c1"_s,
                 FakeResponse::json(chatJson(u"c1"_s, {{"assigneeId", "u2"}, {"lastOrder", QJsonObject{{"id", "o9"}, {"number", 3127}}}})));
        });
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        // The candidates come from a read of their own, so they can land after the chat itself.
        QTRY_COMPARE(p.screen->fields().candidates.size(), 1);
        auto* select = p.in<TabroSelect>(u"chatAssignee"_s);
        QVERIFY(select);
        // One candidate and the entry for nobody, which stands first; Ерлан, the present assignee,
        // is therefore at index 1.
        QCOMPARE(select->combo()->count(), 2);
        QCOMPARE(select->combo()->itemText(0), u"Не назначен"_s);
        QCOMPARE(select->combo()->currentIndex(), 1);
        QCOMPARE(p.in<TabroButton>(u"chatOrder"_s)->params().label, u"Заказ № 3127"_s);
        QVERIFY(p.in(u"chatOrderHelp"_s));
        // Setting the index in code does not emit activated(), which Qt sends only for a user's
        // choice, so the test emits it itself.
        select->combo()->setCurrentIndex(0);
        Q_EMIT select->combo()->activated(0);
        QTRY_COMPARE(p.sent("POST", u"/guest-chats/c1/assign"_s).size(), 1);
        QCOMPARE(p.sent("POST", u"/guest-chats/c1/assign"_s).first(), QJsonObject({{"userId", QJsonValue::Null}, {"version", 3}}));
        QTRY_COMPARE(p.screen->chat()->version, 4);
        QVERIFY(p.idle());
        // Candidates are not read again after an action; the list is.
        QCOMPARE(p.server().count("GET", kChats + u"/c1/assignees"_s), 1);
        // One read for the opening and one after the action.
        QCOMPARE(p.server().count("GET", kChats), 2);
        p.click(u"chatStatusButton"_s);
        QTRY_COMPARE(p.sent("POST", u"/guest-chats/c1/status"_s).size(), 1);
        QCOMPARE(p.sent("POST", u"/guest-chats/c1/status"_s).first(), QJsonObject({{"status", "RESOLVED"}, {"version", 4}}));
    }

    // While an action runs the refresh replaces the list, never the chat; a quiet read that
    // began before the action and lands after it is dropped too.
    void theRefreshLeavesTheChatOfAnAction() {
        // Two gates put the answers into the awkward order: the quiet read is sent first, then the
        // action; the action is answered first, then the read.
        FakeHold action;
        FakeHold reread;
        auto reads = std::make_shared<int>(0);
        ChatsPage p([&, reads](FakeServer& s) {
            // The held answers differ on purpose: the action says RESOLVED with version 4, the old
            // read IN_WORK with version 3. Whichever landed last would show in the status.
            s.on("POST", kChats + u"/c1/status"_s,
                 FakeResponse::json(chatJson(u"c1"_s, {{"status", "RESOLVED"}, {"version", 4}})).held(action));
            s.on("GET", kChats + u"/c1"_s, [reads, gate = reread](const FakeRequest&) {
                // The first read opens the chat; later ones are the quiet re-reads, held.
                if ((*reads)++ == 0)
                    return FakeResponse::json(chatJson(u"c1"_s));
                return FakeResponse::json(chatJson(u"c1"_s, {{"status", "IN_WORK"}, {"version", 3}})).held(gate);
            });
        });
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        // A quiet re-read under way, then the action.
        p.tick();
        QVERIFY(reread.waitForRequest());
        p.click(u"chatStatusButton"_s);
        QVERIFY(action.waitForRequest());
        QVERIFY(p.screen->fields().busy);
        QVERIFY(!p.on(u"chatStatusButton"_s));
        // The refresh during the action: the list again, the chat not.
        const int lists = p.server().count("GET", kChats);
        // Two by now, the opening read and the held one; the tick below must not add a third.
        const int chatReads = *reads;
        p.tick();
        QTRY_COMPARE(p.server().count("GET", kChats), lists + 1);
        QCOMPARE(*reads, chatReads);
        action.release();
        QTRY_VERIFY(!p.screen->fields().busy);
        QTRY_COMPARE(p.screen->chat()->status, u"RESOLVED"_s);
        // Released only after the action's answer is on the screen, so a read that was not dropped
        // would put the status back to IN_WORK.
        reread.release();
        QVERIFY(p.idle());
        QCOMPARE(p.screen->chat()->status, u"RESOLVED"_s);
        QCOMPARE(p.screen->chat()->version, 4);
    }

    // Closing the chat's page while its calls run leaves them nothing to land in.
    void closedMidActionPhotoAndRefresh() {
        {
            FakeHold action;
            ChatsPage p([&](FakeServer& s) { s.on("POST", kChats + u"/c1/messages"_s, FakeResponse::json(chatJson(u"c1"_s)).held(action)); });
            p.open(u"c1"_s);
            p.openedReady(u"c1"_s);
            p.type(u"chatText"_s, u"Везём"_s);
            p.click(u"chatSend"_s);
            QVERIFY(action.waitForRequest());
            // The screen goes while its call is still waiting. Qt takes a deleted widget out of
            // its parent, so the window does not delete it twice; p.screen must not be used from
            // here on.
            delete p.screen;
            // The answer arrives for a screen that no longer exists. Nothing is compared
            // afterwards: the test passes if handling it touches no freed object and the page
            // settles.
            action.release();
            QVERIFY(p.idle());
        }
        {
            FakeHold photo;
            ChatsPage p([&](FakeServer& s) {
                s.on("GET", kChats + u"/c1"_s, FakeResponse::json(chatJson(u"c1"_s, {{"messages", QJsonArray{message(u"m1"_s, {{"mediaId", "md1"}})}}})));
                s.on("GET", kChats + u"/c1/media/md1"_s, FakeResponse::text(pngBytes(), 200, "image/png").held(photo));
            });
            p.open(u"c1"_s);
            // Waits for the photo's request instead of openedReady(), which wants an idle page
            // while this answer is still held.
            QVERIFY(photo.waitForRequest());
            delete p.screen;
            photo.release();
            QVERIFY(p.idle());
        }
        FakeHold list;
        ChatsPage p;
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        // Set only after the opening, so the first list loads normally and the refresh alone is
        // held.
        p.server().on("GET", kChats, FakeResponse::json(listJson({})).held(list));
        p.tick();
        QVERIFY(list.waitForRequest());
        delete p.screen;
        list.release();
        QVERIFY(p.idle());
    }

    void bubbles() {
        auto photos = std::make_shared<int>(0);
        ChatsPage p([photos](FakeServer& s) {
            s.on("GET", kChats + u"/c1"_s,
                 FakeResponse::json(chatJson(
                     u"c1"_s, {{"messages",
                                QJsonArray{message(u"m1"_s, {{"mediaId", "md1"}, {"review", true}, {"body", "<b>Холодно</b>"}}),
                                           message(u"m2"_s, {{"direction", "OUT"}, {"kind", "AUTO"}, {"status", "SENT"}, {"channel", "SMS"}}),
                                           message(u"m3"_s, {{"direction", "OUT"}, {"authorName", "Ерлан"}, {"status", "FAILED"},
                                                             {"error", "Номер не в WhatsApp"}})}}})));
            // Counts the photo reads, so that the end of the test can tell a kept picture from one
            // read again.
            s.on("GET", kChats + u"/c1/media/md1"_s, [photos](const FakeRequest&) {
                ++*photos;
                return FakeResponse::text(pngBytes(), 200, "image/png");
            });
        });
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        auto* guest = p.in<ChatBubble>(u"msg-m1"_s);
        QVERIFY(guest);
        QTRY_VERIFY(guest->hasPhoto());
        const auto meta = [&](const QString& id) { return p.in(u"msg-"_s + id)->findChild<QLabel*>(u"msgMeta"_s)->text(); };
        // A guest's message shows no delivery status. An outgoing one does, with "Автоответ" for
        // an automatic message and the name for an employee. SMS is named as the channel, WhatsApp
        // is not.
        QCOMPARE(meta(u"m1"_s), u"Гость, 05.03, 09:07"_s);
        QCOMPARE(meta(u"m2"_s), u"Автоответ, 05.03, 09:07, по SMS, отправлено"_s);
        QCOMPARE(meta(u"m3"_s), u"Ерлан, 05.03, 09:07, не доставлено"_s);
        QCOMPARE(p.in(u"msg-m3"_s)->findChild<QLabel*>(u"msgError"_s)->text(), u"Номер не в WhatsApp"_s);
        QLabel* body = guest->findChild<QLabel*>(u"msgBody"_s);
        // A QLabel left to detect the format would render the guest's <b> as bold; plain text
        // shows it as typed.
        QCOMPARE(body->textFormat(), Qt::PlainText);
        QCOMPARE(body->text(), u"<b>Холодно</b>"_s);
        QVERIFY(guest->findChild<TabroChip*>(u"msgReview"_s));
        // An unchanged refresh keeps every bubble and reads no photo again.
        const int made = p.screen->card()->bubblesMade();
        p.tick();
        // The second read has to arrive and be handled before the count of bubbles says anything
        // about the refresh.
        QTRY_VERIFY(p.server().count("GET", kChats + u"/c1"_s) >= 2);
        QVERIFY(p.idle());
        QCOMPARE(p.screen->card()->bubblesMade(), made);
        // The very same object, not an equal one: a rebuilt bubble would have lost its picture.
        QCOMPARE(p.in<ChatBubble>(u"msg-m1"_s), guest);
        QVERIFY(guest->hasPhoto());
        QCOMPARE(*photos, 1);
        // A new language re-words the bubbles in place; the photo stays.
        const auto back = switchAppLanguage(u"kk"_s);
        QCOMPARE(p.in<ChatBubble>(u"msg-m1"_s), guest);
        QCOMPARE(meta(u"m1"_s), chatAuthorLabel(guest->message(), stringsFor(u"kk"_s)) + u", 05.03, 09:07"_s);
        QVERIFY(guest->hasPhoto());
    }

    // A message that comes while the chat is open is brought into view, below the fold as it lands.
    void aNewMessageIsScrolledIntoView() {
        const auto messages = [](int count) {
            QJsonArray list;
            for (int i = 1; i <= count; ++i)
                list.append(message(u"m%1"_s.arg(i), {{"body", QString(u"Сообщение %1"_s.arg(i))}}));
            return list;
        };
        // The chat opens with 30 messages and the answer to sending has 31, so exactly one bubble,
        // m31, is new.
        ChatsPage p([messages](FakeServer& s) {
            s.on("GET", kChats + u"/c1"_s, FakeResponse::json(chatJson(u"c1"_s, {{"messages", messages(30)}})));
            s.on("POST", kChats + u"/c1/messages"_s, FakeResponse::json(chatJson(u"c1"_s, {{"version", 4},
                                                                                          {"messages", messages(31)}})));
        });
        // A lower window makes sure that 30 messages do not fit and the last one has to be
        // scrolled to.
        p.window->resize(1400, 700);
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        p.type(u"chatText"_s, u"Везём"_s);
        p.click(u"chatSend"_s);
        QTRY_VERIFY(p.in(u"msg-m31"_s));
        // The visible part must be as large as the bubble, so a message cut at the edge fails. The
        // check is repeated because layout and scrolling may come after the bubble is made.
        QTRY_COMPARE(tabroSeenRect(p.in(u"msg-m31"_s)).size(), p.in(u"msg-m31"_s)->size());
    }

    void aBrokenServerPhotoKeepsThePlaceholder() {
        ChatsPage p([](FakeServer& s) {
            s.on("GET", kChats + u"/c1"_s, FakeResponse::json(chatJson(u"c1"_s, {{"messages", QJsonArray{message(u"m1"_s, {{"mediaId", "md1"}})}}})));
            // The type says PNG but the bytes cannot be decoded. That costs only the picture: the
            // chat opens and the page reports no error.
            s.on("GET", kChats + u"/c1/media/md1"_s, FakeResponse::text("not a picture", 200, "image/png"));
        });
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        QVERIFY(!p.in<ChatBubble>(u"msg-m1"_s)->hasPhoto());
        QCOMPARE(p.message(), QString());
    }

    void composer() {
        ChatsPage p;
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        // Spaces, tabs and line breaks alone count as no text, so there is nothing to send.
        for (const QString& blank : {QString(), u"   \n\t  "_s}) {
            p.type(u"chatText"_s, blank);
            QVERIFY(!p.on(u"chatSend"_s));
        }
        // The surrounding white space is cut off when sending, so the server gets just "Везём".
        p.type(u"chatText"_s, u"  Везём \n"_s);
        QVERIFY(p.on(u"chatSend"_s));
        p.click(u"chatSend"_s);
        QTRY_COMPARE(p.sent("POST", u"/guest-chats/c1/messages"_s).size(), 1);
        QCOMPARE(p.sent("POST", u"/guest-chats/c1/messages"_s).first(), QJsonObject({{"text", "Везём"}}));
        QTRY_COMPARE(p.message(), u"Сообщение отправлено"_s);
        // The text is cleared only by success; aFailedActionKeepsTheChatAndTheText() holds the
        // other side.
        QCOMPARE(p.in<QPlainTextEdit>(u"chatText"_s)->toPlainText(), QString());
        // The cap.
        p.type(u"chatText"_s, QString(5000, u'a'));
        // The 5000 characters are cut to 4096, and the check reads the screen's state, from which
        // the message is sent, not the text box.
        QCOMPARE(p.screen->fields().composer.size(), 4096);
    }

    // A new language re-words the open chat in place: what is typed stays, with the focus, and
    // the server is asked nothing.
    void theOpenChatKeepsTheTypedTextOverALanguageChange() {
        ChatsPage p;
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        // A QPointer turns null when its object is deleted, so a card or chip built anew cannot
        // pass for one that was re-worded.
        QPointer<ChatCard> card = p.screen->card();
        auto* text = p.in<QPlainTextEdit>(u"chatText"_s);
        text->setFocus();
        text->insertPlainText(u"Везём"_s);
        QPointer<TabroChip> status = p.in<TabroChip>(u"chatStatus"_s);
        // Emptied right before the switch, so that one request caused by the language change would
        // show at the end.
        p.server().clearLog();
        const auto back = switchAppLanguage(u"kk"_s);
        const WhatsappTexts& kk = stringsFor(u"kk"_s).whatsapp();
        QCOMPARE(p.screen->card(), card.data());
        QVERIFY(status);
        QCOMPARE(status->text(), chatStatusText(u"NEW"_s, stringsFor(u"kk"_s)));
        QCOMPARE(p.in<TabroButton>(u"chatSend"_s)->params().label, kk.send());
        QCOMPARE(p.in<TabroButton>(u"chatStatusButton"_s)->params().label, kk.resolve());
        QCOMPARE(text->placeholderText(), kk.message());
        QCOMPARE(p.in<QPlainTextEdit>(u"chatText"_s), text);
        QCOMPARE(text->toPlainText(), u"Везём"_s);
        // Focus may come back only after pending events have run, hence the repeated check.
        QTRY_VERIFY(text->hasFocus());
        QVERIFY(p.idle());
        QVERIFY(p.server().requests().isEmpty());
    }

    void quickReplies() {
        {
            ChatsPage p;
            p.open(u"c1"_s);
            p.openedReady(u"c1"_s);
            p.click(u"chatQuick"_s);
            // The common routes return no quick replies, so the menu has one disabled entry that
            // tells where they are added.
            QTRY_VERIFY(p.window->findChild<TabroMenuPoint*>(u"quickNone"_s));
            const QList<TabroMenuPoint*> points = p.window->findChildren<TabroMenuPoint*>();
            QCOMPARE(points.size(), 1);
            QVERIFY(!points.first()->item().enabled());
            QCOMPARE(points.first()->item().label,
                     u"Быстрых ответов нет. Собственник добавляет их в «Настройки сети», вкладка WhatsApp"_s);
        }
        ChatsPage p([](FakeServer& s) {
            s.on("GET", kChats + u"/quick-replies"_s,
                 FakeResponse::json(QJsonArray{QJsonObject{{"id", "q1"}, {"title", "Привет"}, {"body", "Здравствуйте!"}}}));
        });
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        // A draft is typed first to show that the chosen reply replaces it and is not appended.
        p.type(u"chatText"_s, u"черновик"_s);
        p.click(u"chatQuick"_s);
        QTRY_VERIFY(p.window->findChild<TabroMenuPoint*>(u"quick-0"_s));
        pressControl(p.window->findChild<TabroMenuPoint*>(u"quick-0"_s));
        QTRY_COMPARE(p.in<QPlainTextEdit>(u"chatText"_s)->toPlainText(), u"Здравствуйте!"_s);
        QVERIFY(p.idle());
        // Choosing a reply only fills the composer; sending stays a separate step.
        QVERIFY(p.sent("POST", u"/guest-chats/c1/messages"_s).isEmpty());
    }

    // A closed window has two outcomes: c1 has a ready template and gets an answer box with a
    // preview, c2 has none and gets a notice without a box.
    void templateAnswer() {
        ChatsPage p([](FakeServer& s) {
            s.on("GET", kChats + u"/c1"_s, FakeResponse::json(chatJson(u"c1"_s, {{"windowOpen", false}})));
            s.on("GET", kChats + u"/c2"_s, FakeResponse::json(chatJson(u"c2"_s, {{"windowOpen", false}, {"templateReady", false}})));
        });
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        QVERIFY(!p.in(u"chatComposer"_s));
        // While the answer is empty the preview puts "..." where {{2}} stands, and sending is off.
        QCOMPARE(p.label(u"chatPreview"_s), u"Здравствуйте! ... Ваш Ovelka"_s);
        QVERIFY(!p.on(u"chatTemplateSend"_s));
        // Templates get one line: each run of spaces and line breaks becomes one space and the
        // ends are trimmed. The preview and the body sent show the same result.
        p.type(u"chatTemplateAnswer"_s, u"  Курьер\n\n  будет   через 10 минут "_s);
        QCOMPARE(p.label(u"chatPreview"_s), u"Здравствуйте! Курьер будет через 10 минут Ваш Ovelka"_s);
        p.click(u"chatTemplateSend"_s);
        QTRY_COMPARE(p.sent("POST", u"/guest-chats/c1/messages"_s).size(), 1);
        QCOMPARE(p.sent("POST", u"/guest-chats/c1/messages"_s).first(),
                 QJsonObject({{"text", "Курьер будет через 10 минут"}, {"template", true}}));
        p.screen->openChat(u"c2"_s);
        p.openedReady(u"c2"_s);
        QVERIFY(p.label(u"chatTemplateNotice"_s).startsWith(u"Гость писал больше 24 часов назад, а шаблон"_s));
        QVERIFY(!p.in(u"chatTemplateAnswer"_s));
    }

    // Each case uses its own page, types the caption into the composer and presses the photo
    // button. Accepted files must arrive byte for byte, refused ones must cause no request.
    void photos() {
        const QByteArray png = pngBytes();
        struct Case {
            QString name;
            QByteArray bytes;
            QString caption;
            QByteArray type; // empty: refused
            QString refusal{};
        };
        // PNG bytes named a.jpeg go as image/png, yet the same bytes named e.webp are refused. For
        // b.jpg a few leading bytes suffice, so the picture is not decoded. The last file is
        // 10485761 bytes, one over the limit, and gets the size message although its content is no
        // photo either.
        const QList<Case> cases{
            {u"Чек.PNG"_s, png, u"  Вот чек "_s, "image/png"},
            // The bytes say the type, never the name.
            {u"a.jpeg"_s, png, QString(), "image/png"},
            {u"slip.png"_s, pictureBytes("JPEG"), QString(), "image/jpeg"},
            {u"b.jpg"_s, "\xFF\xD8\xFF\xE0 jpeg", QString(), "image/jpeg"},
            {u"e.webp"_s, png, QString(), {}, u"Это не фото. Выберите файл JPEG, PNG или WebP"_s},
            {u"c.png"_s, "GIF89a not a photo", QString(), {}, u"Это не фото. Выберите файл JPEG, PNG или WebP"_s},
            {u"d.png"_s, QByteArray(10 * 1024 * 1024 + 1, 'x'), QString(), {}, u"Фото больше 10 МБ. Выберите файл поменьше"_s},
        };
        for (const Case& c : cases) {
            // Made before the page, so the page is gone by the time the real picker is put back.
            PickedPhoto picked(ChatPhotoFile{.bytes = c.bytes, .name = c.name});
            ChatsPage p;
            p.open(u"c1"_s);
            p.openedReady(u"c1"_s);
            p.type(u"chatText"_s, c.caption);
            p.click(u"chatPhoto"_s);
            if (c.type.isEmpty()) {
                QTRY_COMPARE(p.message(), c.refusal);
                QVERIFY(p.idle());
                QCOMPARE(p.server().count("POST", kChats + u"/c1/photos"_s), 0);
                continue;
            }
            QTRY_COMPARE(p.server().count("POST", kChats + u"/c1/photos"_s), 1);
            const FakeRequest sent = p.server().requests("POST", kChats + u"/c1/photos"_s).first();
            QCOMPARE(sent.header("Content-Type"), c.type);
            QCOMPARE(sent.body, c.bytes);
            // The composer's text is the caption, trimmed, and an empty one adds no parameter.
            // After a successful upload the composer is cleared, as it is after a message.
            QCOMPARE(sent.rawTarget.contains("caption="), !c.caption.trimmed().isEmpty());
            if (!c.caption.trimmed().isEmpty())
                QVERIFY(sent.rawTarget.endsWith("caption=%D0%92%D0%BE%D1%82%20%D1%87%D0%B5%D0%BA"));
            QTRY_COMPARE(p.in<QPlainTextEdit>(u"chatText"_s)->toPlainText(), QString());
        }
        // A cancelled dialog sends nothing.
        PickedPhoto cancelled(std::nullopt);
        ChatsPage p;
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        p.click(u"chatPhoto"_s);
        QVERIFY(p.idle());
        QCOMPARE(p.server().count("POST", kChats + u"/c1/photos"_s), 0);
    }

    void promoCode() {
        ChatsPage p;
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        // The server sent two promotions; p2 needs no code and is left out of the choice.
        QTRY_COMPARE(p.screen->fields().codePromotions.size(), 1);
        auto* select = p.in<TabroSelect>(u"chatPromotion"_s);
        QTRY_VERIFY(select && select->combo()->count() == 1);
        // A single promotion is still not chosen in advance: the button stays off until the user
        // picks it.
        QVERIFY(!p.on(u"chatPromoSend"_s));
        select->combo()->setCurrentIndex(0);
        Q_EMIT select->combo()->activated(0);
        // Typed before the code is sent, to show that the promo code neither takes this text along
        // nor clears it.
        p.type(u"chatText"_s, u"Извините"_s);
        p.click(u"chatPromoSend"_s);
        QTRY_COMPARE(p.sent("POST", u"/guest-chats/c1/promo-code"_s).size(), 1);
        QCOMPARE(p.sent("POST", u"/guest-chats/c1/promo-code"_s).first(), QJsonObject({{"promotionId", "p1"}}));
        QTRY_VERIFY(!p.screen->fields().busy);
        QVERIFY(p.idle());
        QCOMPARE(p.in<QPlainTextEdit>(u"chatText"_s)->toPlainText(), u"Извините"_s);
        // The choice stays for the next chat; the composer does not.
        p.screen->openChat(u"c2"_s);
        p.openedReady(u"c2"_s);
        QCOMPARE(p.screen->fields().promotionId, std::optional<QString>(u"p1"_s));
        QCOMPARE(p.screen->fields().composer, QString());
        // No promotions without the right.
        ChatsPage plain({}, {u"guest.chat.reply"_s});
        plain.open(u"c1"_s);
        plain.openedReady(u"c1"_s);
        QCOMPARE(plain.server().count("GET", kBase + u"/promotions"_s), 0);
        QVERIFY(!plain.in(u"chatPromo"_s));
    }

    void aFailedActionKeepsTheChatAndTheText() {
        ChatsPage p([](FakeServer& s) {
            // The server refuses the message after the screen has allowed it, since the window can
            // close in between.
            s.on("POST", kChats + u"/c1/messages"_s, FakeResponse::error(422, u"WINDOW_CLOSED"_s, u"Окно закрыто"_s));
        });
        p.open(u"c1"_s);
        p.openedReady(u"c1"_s);
        const int lists = p.server().count("GET", kChats);
        p.type(u"chatText"_s, u"Везём"_s);
        p.click(u"chatSend"_s);
        QTRY_VERIFY(!p.message().isEmpty());
        QVERIFY(p.idle());
        QVERIFY(!p.screen->fields().busy);
        QCOMPARE(p.in<QPlainTextEdit>(u"chatText"_s)->toPlainText(), u"Везём"_s);
        QVERIFY(p.on(u"chatSend"_s));
        // A successful action reads the list again; a failed one changed nothing, so it must not.
        QCOMPARE(p.server().count("GET", kChats), lists);
    }

    // The section's page opens the chat asked for once; a page made again (another branch) starts
    // on "NEW" with no chat open.
    void theSectionOpensTheChatAskedFor() {
        ChatsPage p;
        const std::optional<AreaRegistry::SectionPage> page = AreaRegistry::section(u"messages"_s);
        QVERIFY(page);
        // The request is left in the context for the section's page to pick up. The first page
        // uses it up, which is why the second one below opens no chat.
        p.c().focusRequest = QPair<QString, QString>(u"guest_chat"_s, u"c2"_s);
        auto* first = qobject_cast<ChatsScreen*>((*page)(p.c()));
        QVERIFY(first);
        p.show(first);
        QTRY_VERIFY(first->card() && first->card()->chat().id == u"c2");
        // Moves the first page away from "NEW", so that the second page's filter shows it starts
        // afresh and does not take over the last choice.
        first->chooseFilter(u"RESOLVED"_s);
        // This page is never put into the window, so no parent deletes it and the test owns it.
        std::unique_ptr<QWidget> again((*page)(p.c()));
        auto* fresh = qobject_cast<ChatsScreen*>(again.get());
        QCOMPARE(fresh->filter(), u"NEW"_s);
        QVERIFY(!fresh->openId());
        QVERIFY(p.idle());
    }

    // At 700 pixels the list and the chat do not fit side by side, so one takes the other's place
    // and the placeholder for an empty chat pane is not shown.
    void narrowShowsTheChatAloneWithItsBack() {
        ChatsPage p;
        p.window->resize(700, 800);
        p.open();
        QTRY_VERIFY(p.screen->list());
        QVERIFY(!p.in(u"chatsPlaceholder"_s));
        // The pointer is kept for later, since the lookup finds only what is shown and the list is
        // hidden while the chat is open. Its rows still follow the selection meanwhile.
        auto* rows = p.in<ChatRows>(u"chatsList"_s);
        QVERIFY(rows);
        p.screen->openChat(u"c1"_s);
        p.openedReady(u"c1"_s);
        QTRY_VERIFY(!p.in(u"chatsPane"_s));
        QVERIFY(rows->row(u"chat-c1"_s)->selected);
        p.click(u"masterBack"_s);
        QTRY_VERIFY(p.in(u"chatsPane"_s));
        // Going back closes the chat and does not merely hide it.
        QVERIFY(!p.screen->openId());
        // Back in the list, no row stands chosen.
        QVERIFY(!rows->row(u"chat-c1"_s)->selected);
    }

private:
    // The clock in force before the running test, kept from init() to cleanup().
    std::function<QDateTime()> _now;
};

TABRO_TEST(ChatsTest)
#include "chats_test.moc"
