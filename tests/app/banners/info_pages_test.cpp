// The guest-site info pages through the fake server: every page call with its path and body, the
// page body, the status badge, and the page list with its cards, widths, reloads and their order.
#include "../crm/crm_fixture.h"
#include "await_task.h"
#include "beside_navigation.h"
#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "picture_bytes.h"
#include "screen_harness.h"
#include "test_file_dialogs.h"
#include "test_main.h"
#include "ui/banners/banner_form_parts.h"
#include "ui/banners/banner_labels.h"
#include "ui/banners/info_page_editor_screen.h"
#include "ui/banners/info_pages_screen.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The tests script a fake server, drive the page calls, the list screen or the editor against it,
// and then compare the recorded requests with what is shown. Two window harnesses own the
// controller fixture, the window and the screen, and delete the screen before the rest. Routes set
// with on() stay until replaced, queued answers are used once and come first, and held answers let
// a test decide when a reply lands. Answers for the first load must therefore be set before the
// screen is created.
const QString kPages = kCrmBase + u"/site-info-pages"_s;

// Builds the smallest useful record: an editable Russian draft without city, picture or banners.
// Entries in more win over these defaults, so page("net", {{"status", "WITHDRAWN"}}) keeps the
// title "Страница net" and changes only the status.
QJsonObject page(const QString& id, const QJsonObject& more = {}) {
    QJsonObject p{{"id", id}, {"status", "DRAFT"}, {"titleRu", QString(u"Страница "_s + id)},
                  {"bodyRu", "Текст"}, {"canEdit", true}};
    // insert() replaces the value of an existing key. A null in more therefore overwrites the
    // default with null, which is how the "bare" card gets a null status; it does not drop the
    // key.
    for (auto it = more.begin(); it != more.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

// The default size is 16:9 and is what the editor prints as "Загружена 1600×900". uploadRules
// passes 1920×1080 to tell the picture in an answer from the one before it.
QJsonObject picture(int width = 1600, int height = 900) {
    return {{"sources", QJsonArray{QJsonObject{{"url", "http://127.0.0.1:1/big"}}, QJsonObject{{"url", "http://127.0.0.1:1/small"}}}},
            {"sourceWidth", width},
            {"sourceHeight", height}};
}

QJsonObject listOf(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

// Keeps the order of the list, so comparing the result checks the sequence as well as which pages
// came.
QStringList idsOf(const QList<InfoPage>& pages) {
    QStringList ids;
    for (const InfoPage& p : pages)
        ids << p.id;
    return ids;
}

// Holds the list screen with everything it needs. The fixture is declared before the window and so
// outlives it. The harness base receives the window's address before the window is constructed, so
// its constructor may keep the pointer but not use it.
struct PagesWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<InfoPagesScreen> screen;

    // The given pages become the standing answer to the list request. With start false nothing is
    // requested yet, which leaves the test time to queue a failure or a held answer ahead of the
    // first load; it then calls show() itself.
    explicit PagesWindow(const QJsonArray& pages, bool start = true) : ScreenHarness(&window) {
        f = crmFixture({"site.banner.manage"});
        f->server.on("GET", kPages, FakeResponse::json(listOf(pages)));
        window.resize(900, 900);
        if (start)
            show();
    }
    // The screen goes before the members, while the controller it refers to is alive. A test that
    // has already deleted it leaves the QPointer null, and deleting null does nothing.
    ~PagesWindow() { delete screen; }
    // Creating the screen here, not in the constructor, is what lets a test prepare the first
    // answer. qFail() records the failure but does not leave the calling test, so later steps
    // still run.
    void show() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new InfoPagesScreen(*f->controller, &window);
        layout->addWidget(screen);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // Waits for data, not for widgets: an empty list counts as loaded, and cards may still need a
    // QTRY of their own. Gives false on a timeout or when the screen has been deleted.
    bool loaded() const {
        return tabroWaitFor([this] { return screen && screen->pages().has_value(); }, kTabroTestWaitMs);
    }
    int reads() const { return f->server.count("GET", kPages); }
};

// Holds the editor with scripted file dialogs and a small server that answers writes in a
// believable way. Routes for the picture are left to the tests that need them, as their answers
// differ.
struct EditorWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    TestFileDialogs dialogs;
    QWidget window;
    QPointer<InfoPageEditorScreen> screen;

    EditorWindow() : ScreenHarness(&window) {
        f = crmFixture({"site.banner.manage"});
        f->controller->setFileDialogs(&dialogs);
        // The server answers a write with the page as it now stands.
        f->server.on("POST", kPages, [](const FakeRequest& r) {
            QJsonObject p = r.json().toObject();
            p.insert("id", "new1");
            p.insert("status", "DRAFT");
            p.insert("canEdit", true);
            return FakeResponse::json(p, 201);
        });
        // Starts from the default record of the id in the path and lays the sent fields over it,
        // so a trimmed title comes back trimmed and the editor can be seen to take it over. The
        // answer is a draft whatever the page was before.
        f->server.on("PATCH", kPages + u"/*"_s, [](const FakeRequest& r) {
            QJsonObject p = page(r.path.section(u'/', -1));
            const QJsonObject body = r.json().toObject();
            for (auto it = body.begin(); it != body.end(); ++it)
                p.insert(it.key(), it.value());
            return FakeResponse::json(p);
        });
        // The id is the last but one part of the path: ".../new1/publish" gives "new1". The answer
        // carries the default title, not one saved earlier.
        f->server.on("POST", kPages + u"/*/publish"_s, [](const FakeRequest& r) {
            return FakeResponse::json(page(r.path.section(u'/', -2, -2), {{"status", "PUBLISHED"}}));
        });
        // Also answers with the default title "Страница p1", which lets the withdrawal test see
        // whether typed text was overwritten by the answer.
        f->server.on("POST", kPages + u"/*/withdraw"_s, [](const FakeRequest& r) {
            return FakeResponse::json(page(r.path.section(u'/', -2, -2), {{"status", "WITHDRAWN"}}));
        });
        window.resize(1000, 900);
    }
    ~EditorWindow() { delete screen; }
    // Without a record the editor starts a new page; with one it edits what InfoPage::fromJson
    // makes of it. Routes that a test wants to replace are set before the button that uses them is
    // pressed.
    void open(std::optional<QJsonObject> record = std::nullopt) {
        // Beside the navigation when a test put it there.
        auto* layout = qobject_cast<QBoxLayout*>(window.layout());
        // A window without a layout gives null here and gets a plain one without margins.
        // Otherwise the editor joins the row that is already there, so besideNavigation() has to
        // run before open().
        if (!layout) {
            layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        screen = new InfoPageEditorScreen(*f->controller, record ? std::optional(InfoPage::fromJson(*record)) : std::nullopt,
                                          &window);
        layout->addWidget(screen);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // Writes all four fields each time. Leaving out the Kazakh arguments clears those fields, so
    // nothing typed for an earlier case stays behind.
    void fill(const QString& titleRu, const QString& bodyRu, const QString& titleKk = {}, const QString& bodyKk = {}) {
        need<QLineEdit>(u"infoPageTitleRu"_s)->setText(titleRu);
        need<QPlainTextEdit>(u"infoPageBodyRu"_s)->setPlainText(bodyRu);
        need<QLineEdit>(u"infoPageTitleKk"_s)->setText(titleKk);
        need<QPlainTextEdit>(u"infoPageBodyKk"_s)->setPlainText(bodyKk);
    }
    // Nothing shown and no message area both read as nullopt, so tests can also assert silence.
    // The const_cast is there because the method is const while MessageArea::of() is given a plain
    // widget pointer.
    std::optional<QString> message() const {
        const MessageArea* area = MessageArea::of(const_cast<QWidget*>(&window));
        if (area && area->shown())
            return area->shown()->text;
        return std::nullopt;
    }
    // Lists the requests other than GET in the order recorded, without the common base, for
    // example "PATCH /site-info-pages/p1". Comparing the whole list catches an extra write or a
    // wrong order as well as a missing one.
    QStringList writes() const {
        QStringList out;
        for (const FakeRequest& r : f->server.requests())
            if (r.method != "GET")
                out << QString::fromLatin1(r.method) + u' ' + r.path.mid(kCrmBase.size());
        return out;
    }
};

// The QTRY macro returns from this helper only, not from the test. If the button never appears,
// the failure is recorded and the caller goes on to its next check.
void answerDialog(const QString& button) {
    QTRY_VERIFY(visibleNamed(button));
    pressControl(visibleNamed(button));
}

} // namespace

// Works below the screens: the calls go straight through BannersApi, and the body, status and
// paragraph helpers are called as plain functions with tables of cases.
class InfoPagesCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Reads a full and a bare record first, then makes the six writes once each and checks them
    // together from the server's record. The expected order of requests is simply the order of the
    // calls below.
    void callsPathsAndBodies() {
        auto f = crmFixture({"site.banner.manage"});
        const QJsonObject answer = page(u"p1"_s, {{"cityName", "Алматы"}, {"titleKk", "Жеткізу"},
                                                  {"picture", QJsonObject{{"sources", QJsonArray{QJsonObject{{"url", "http://x/big"}},
                                                                                                 QJsonObject{{"url", "http://x/small"}}}},
                                                                          {"sourceWidth", 1600}, {"sourceHeight", 900}}},
                                                  {"banners", QJsonArray{QJsonObject{{"alt", "Обед"}, {"status", "PUBLISHED"}}}}});
        // The double star also matches deeper paths such as /p1/image and the decoded /p/1. The
        // bare collection path gets its own POST and GET answers below.
        for (const QByteArray method : {"POST", "PATCH", "PUT", "DELETE"})
            f->server.on(method, kPages + u"/**"_s, FakeResponse::json(answer));
        f->server.on("POST", kPages, FakeResponse::json(answer, 201));
        f->server.on("GET", kPages, FakeResponse::json(listOf({answer, page(u"p2"_s)})));
        BannersApi api(*f->controller);

        const QList<InfoPage> list = awaitTask(api.infoPages());
        QCOMPARE(idsOf(list), (QStringList{u"p1"_s, u"p2"_s}));
        const InfoPage& read = list.first();
        QCOMPARE(read.cityName, std::optional(u"Алматы"_s));
        QCOMPARE(read.titleKk, std::optional(u"Жеткізу"_s));
        // The record has a Kazakh title but no Kazakh body, and the missing key must read as no
        // value, not as an empty string.
        QVERIFY(!read.bodyKk);
        QVERIFY(read.canEdit);
        QCOMPARE(read.picture->sources, (QStringList{u"http://x/big"_s, u"http://x/small"_s}));
        QCOMPARE(read.picture->sourceWidth, 1600);
        QCOMPARE(read.banners.first().alt, u"Обед"_s);
        // The second record names none of these keys: the optional ones stay empty and the banners
        // become an empty list.
        QVERIFY(!list[1].cityName && !list[1].picture && list[1].banners.isEmpty());

        // The expected JSON for both create and update, with the Kazakh fields as nulls.
        // pageBody() checks that function on its own, so here it can serve as the measure for what
        // the calls send.
        const QJsonObject body = infoPageBody(u"Доставка"_s, u"Текст"_s, {}, {});
        const InfoPageText page{.titleRu = u"Доставка"_s, .bodyRu = u"Текст"_s};
        QCOMPARE(awaitTask(api.createInfoPage(page)).id, u"p1"_s);
        // The slash in the id must be percent-encoded, or the server would see two path parts. The
        // raw target below shows p%2F1, while the decoded path used to look the request up is
        // /p/1.
        awaitTask(api.updateInfoPage(u"p/1"_s, page));
        // The hex escape ends at P, which is no hex digit, so the upload is four bytes long. The
        // same literal is compared with the received body below.
        awaitTask(api.uploadInfoPagePicture(u"p1"_s, "\x89PNG", u"image/png"_s));
        awaitTask(api.removeInfoPagePicture(u"p1"_s));
        awaitTask(api.publishInfoPage(u"p1"_s));
        awaitTask(api.withdrawInfoPage(u"p1"_s));
        // rawTarget keeps the percent-encoding that the decoded path has lost, so only this
        // comparison can show that the id was escaped.
        QStringList seen;
        for (const FakeRequest& r : f->server.requests())
            if (r.method != "GET")
                seen << QString::fromLatin1(r.method) + u' ' + QString::fromLatin1(r.rawTarget);
        QCOMPARE(seen, (QStringList{u"POST /api/v1/site-info-pages"_s, u"PATCH /api/v1/site-info-pages/p%2F1"_s,
                                    u"PUT /api/v1/site-info-pages/p1/image"_s,
                                    u"DELETE /api/v1/site-info-pages/p1/image"_s,
                                    u"POST /api/v1/site-info-pages/p1/publish"_s,
                                    u"POST /api/v1/site-info-pages/p1/withdraw"_s}));
        const FakeRequest patch = f->server.requests("PATCH", kPages + u"/p/1"_s).first();
        // An update carries no version condition: it is sent without asking the server to compare
        // the page with the one that was read.
        QVERIFY(!patch.hasHeader("If-Match"));
        QCOMPARE(patch.json().toObject(), body);
        QCOMPARE(f->server.requests("POST", kPages).first().json().toObject(), body);
        const FakeRequest put = f->server.requests("PUT", kPages + u"/p1/image"_s).first();
        QCOMPARE(put.body, QByteArray("\x89PNG"));
        QCOMPARE(put.header("Content-Type"), QByteArray("image/png"));
        // Publishing and withdrawing carry no fields; the action is in the path alone.
        for (const QString& tail : {u"/p1/publish"_s, u"/p1/withdraw"_s})
            QCOMPARE(f->server.requests("POST", kPages + tail).first().json().toObject(), QJsonObject());
        QCOMPARE(f->server.requests("DELETE", kPages + u"/p1/image"_s).first().json().toObject(), QJsonObject());
        // Each write its own idempotency key.
        QSet<QByteArray> keys;
        for (const FakeRequest& r : f->server.requests())
            if (r.method != "GET")
                keys << r.header("Idempotency-Key");
        // Six writes, six different keys. If two of them shared a key, the set would hold five.
        QCOMPARE(keys.size(), 6);
    }

    // Texts lose the blanks at both ends but keep the empty lines inside, since these separate
    // paragraphs. A Kazakh field left empty after trimming is sent as null, not as "" and not left
    // out: " \t " becomes null in the first case.
    void pageBody() {
        struct Case {
            const char* name;
            QString titleRu, bodyRu, titleKk, bodyKk;
            QJsonObject body;
        };
        const Case cases[] = {
            {"trimmed, no Kazakh",
             u"  Доставка \n"_s, u"\n Текст  "_s, QString(), u" \t "_s,
             {{"titleRu", "Доставка"}, {"bodyRu", "Текст"}, {"titleKk", QJsonValue::Null}, {"bodyKk", QJsonValue::Null}}},
            {"both languages",
             u"Доставка"_s, u"а\n\nб"_s, u" Жеткізу "_s, u"мәтін "_s,
             {{"titleRu", "Доставка"}, {"bodyRu", "а\n\nб"}, {"titleKk", "Жеткізу"}, {"bodyKk", "мәтін"}}},
        };
        for (const Case& c : cases)
            QVERIFY2(infoPageBody(c.titleRu, c.bodyRu, c.titleKk, c.bodyKk) == c.body, c.name);
    }

    // Only PUBLISHED gets the success tone. A status the client does not know, like ARCHIVED, and
    // a missing one both fall back to the neutral draft badge.
    void status() {
        struct Case {
            QJsonValue status;
            TabroStatus tone;
            QString label;
        };
        const Case cases[] = {
            {"PUBLISHED", TabroStatus::success, u"Опубликована"_s},
            {"WITHDRAWN", TabroStatus::neutral, u"Снята с публикации"_s},
            {"ARCHIVED", TabroStatus::neutral, u"Черновик"_s},
            {QJsonValue::Undefined, TabroStatus::neutral, u"Черновик"_s},
        };
        const SitesTexts& t = appStrings().sites();
        for (const Case& c : cases) {
            QJsonObject o{{"id", "p"}};
            // Undefined in the table stands for a record without the key, so nothing is inserted
            // for it.
            if (!c.status.isUndefined())
                o.insert("status", c.status);
            const auto [tone, label] = infoPageStatus(InfoPage::fromJson(o), t);
            QCOMPARE(tone, c.tone);
            QCOMPARE(label, c.label);
        }
    }

    // Line ends of the three kinds count alike, and a line with nothing but blanks separates
    // paragraphs just as an empty one does. Several empty lines make one gap, and a single break
    // stays inside its paragraph. So "a\n \nb\n\n\nc\nd" gives "a", "b" and "c\nd", and text of
    // blanks alone gives an empty list, not one empty paragraph.
    void paragraphs() {
        struct Case {
            const char* name;
            QString text;
            QStringList paragraphs;
        };
        const Case cases[] = {
            {"a, blank, b, two empty lines, c and d", u"a\n \nb\n\n\nc\nd"_s, {u"a"_s, u"b"_s, u"c\nd"_s}},
            {"Windows line ends", u"a\r\n\r\nb\r\nc"_s, {u"a"_s, u"b\nc"_s}},
            {"lone carriage returns", u"a\r\rb"_s, {u"a"_s, u"b"_s}},
            {"tabs and blanks between line breaks", u"a\n\t \t\nb"_s, {u"a"_s, u"b"_s}},
            {"leading and trailing empty lines", u"\n\n  a  \n\n\n"_s, {u"a"_s}},
            {"a single line break stays", u" a\nb "_s, {u"a\nb"_s}},
            {"nothing", u" \n\n "_s, {}},
        };
        for (const Case& c : cases)
            QVERIFY2(infoPageParagraphs(c.text) == c.paragraphs, c.name);
    }
};

// Covers what the list shows and when it reads again. The loading tests control the order of
// answers with queued and held replies, not with delays.
class InfoPagesScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four records cover the variants of a card: a city page with a Kazakh title and banners, a
    // withdrawn network page, one with an unknown status and an empty banner array, and one with a
    // null status. The cards must keep the order of the answer.
    void cards() {
        // Only one of the three is published, yet the card is expected to say 3: it counts the
        // banners that open the page whatever their status. The withdrawal question in the editor
        // names the published ones only.
        const QJsonArray banners{QJsonObject{{"alt", "а"}, {"status", "PUBLISHED"}},
                                 QJsonObject{{"alt", "б"}, {"status", "WITHDRAWN"}},
                                 QJsonObject{{"alt", "в"}, {"status", "WITHDRAWN"}}};
        PagesWindow w({page(u"city"_s, {{"status", "PUBLISHED"}, {"cityName", "Алматы"}, {"titleKk", "Жеткізу"},
                                        {"banners", banners}}),
                       page(u"net"_s, {{"status", "WITHDRAWN"}}),
                       page(u"empty"_s, {{"status", "SOMETHING"}, {"banners", QJsonArray()}}),
                       page(u"bare"_s, {{"status", QJsonValue::Null}})});
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"infoPage-bare"_s));
        QVERIFY(!w.shows(u"infoPagesEmpty"_s));
        QVERIFY(w.shows(u"newInfoPage"_s));
        // The first twenty characters are compared, so the rest of the note can be reworded
        // without touching this test.
        QCOMPARE(w.text(u"infoPagesNote"_s).left(20), u"Страницы с текстом, "_s);
        struct Case {
            QString id, title, whose, banners, status;
        };
        const Case cases[] = {
            {u"city"_s, u"Страница city"_s, u"Страница города Алматы, есть на казахском"_s, u"Открывают баннеры: 3"_s,
             u"Опубликована"_s},
            {u"net"_s, u"Страница net"_s, u"Страница сети"_s, QString(), u"Снята с публикации"_s},
            {u"empty"_s, u"Страница empty"_s, u"Страница сети"_s, QString(), u"Черновик"_s},
            {u"bare"_s, u"Страница bare"_s, u"Страница сети"_s, QString(), u"Черновик"_s},
        };
        QStringList order;
        for (InfoPageCard* card : w.screen->cards())
            order << card->page().id;
        QCOMPARE(order, (QStringList{u"city"_s, u"net"_s, u"empty"_s, u"bare"_s}));
        for (const Case& c : cases) {
            QVERIFY(w.shows(u"infoPage-"_s + c.id));
            QCOMPARE(w.text(u"infoPageTitle-"_s + c.id), c.title);
            QCOMPARE(w.text(u"infoPageWhose-"_s + c.id), c.whose);
            // The banner line must be hidden, not shown with a zero, both when the array is empty
            // and when the record has no such key.
            QCOMPARE(w.shows(u"infoPageBanners-"_s + c.id), !c.banners.isEmpty());
            if (!c.banners.isEmpty())
                QCOMPARE(w.text(u"infoPageBanners-"_s + c.id), c.banners);
            auto* badge = w.find<StatusBadge>(u"infoPageStatus-"_s + c.id);
            QVERIFY(badge);
            QCOMPARE(badge->label()->text(), c.status);
        }
    }

    // The wide cases leave a column of about 880: 1200 − 2 × 160 = 880, and 929 − 2 × 24 = 881
    // because half of the spare 49 is rounded down. One pixel narrower, at 928, the side drops to
    // 16 and the card becomes 896 wide.
    void marginsByWidth() {
        PagesWindow w({page(u"a"_s)});
        QVERIFY(w.loaded());
        auto* scroll = w.find<QScrollArea>(u"infoPages"_s);
        QVERIFY(scroll);
        struct Case {
            int viewport;
            int side;
        };
        for (const Case c : {Case{1200, 160}, Case{929, 24}, Case{928, 16}, Case{600, 16}}) {
            w.window.resize(c.viewport, 900);
            // The viewport follows the window's resize through the layout, so its width is awaited
            // before the margin is read. Otherwise the margin could still belong to the previous
            // case.
            QTRY_COMPARE(scroll->viewport()->width(), c.viewport);
            QCOMPARE(w.screen->sideMargin(), c.side);
            QTRY_COMPARE(w.find<QWidget>(u"infoPage-a"_s)->width(), c.viewport - 2 * c.side);
        }
    }

    // The editor is opened once from the button for a new page and once from a card. Closing it
    // reads the list again both times, even though nothing was saved, so the reads go from 1 to 2
    // to 3.
    void emptyListAndReloadAfterTheEditor() {
        PagesWindow w({});
        QVERIFY(w.loaded());
        QVERIFY(w.shows(u"infoPagesEmpty"_s));
        QCOMPARE(w.reads(), 1);
        // The answer changes only after the first read, so the card appearing later proves that
        // the second read reached the screen.
        w.f->server.on("GET", kPages, FakeResponse::json(listOf({page(u"a"_s)})));
        w.press(u"newInfoPage"_s);
        QTRY_VERIFY(visibleNamed(u"infoPageEditorScreen"_s));
        closeWindowOf(visibleNamed(u"infoPageEditorScreen"_s));
        QTRY_VERIFY(!visibleNamed(u"infoPageEditorScreen"_s));
        QTRY_COMPARE(w.reads(), 2);
        QTRY_VERIFY(w.shows(u"infoPage-a"_s));
        QVERIFY(!w.shows(u"infoPagesEmpty"_s));
        pressControl(w.need(u"infoPage-a"_s));
        QTRY_VERIFY(visibleNamed(u"infoPageEditorScreen"_s));
        closeWindowOf(visibleNamed(u"infoPageEditorScreen"_s));
        QTRY_COMPARE(w.reads(), 3);
    }

    // Two loads overlap and the first is answered last. The list must stay with the load that was
    // started later, not with the answer that came later.
    void olderLoadAnsweredLastIsDropped() {
        PagesWindow w({}, false);
        FakeHold gate;
        w.f->server.queue("GET", kPages, FakeResponse::json(listOf({page(u"old"_s)})).held(gate));
        w.f->server.queue("GET", kPages, FakeResponse::json(listOf({page(u"new"_s)})));
        w.show();
        // The queue is served in order of arrival. Waiting here makes sure the held answer went to
        // the first load before reload() sends the second, which then takes "new".
        QVERIFY(gate.waitForRequest());
        w.screen->reload();
        QTRY_VERIFY(w.screen->pages().has_value());
        QCOMPARE(idsOf(*w.screen->pages()), QStringList{u"new"_s});
        gate.release();
        // Waits until the late answer has been delivered. Without this the next comparison could
        // pass simply because "old" had not arrived yet.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(idsOf(*w.screen->pages()), QStringList{u"new"_s});
    }

    // A failure is handled by whether there is something to show. Before the first success the
    // loader waits with a retry and pages() stays empty; after it, the cards stay and the failure
    // goes to the message area.
    void failuresFirstAndLater() {
        PagesWindow w({}, false);
        w.f->server.queue("GET", kPages, FakeResponse::json(QJsonObject{{"message", "нет"}}, 500));
        w.show();
        // The first failure stays with the loader and its retry.
        auto* loading = w.find<PageLoading>(u"infoPagesLoading"_s);
        QVERIFY(loading);
        QTRY_COMPARE(loading->waiting(), 1);
        QVERIFY(!w.screen->pages());
        // The queued failure has been used up, so the retry gets this standing answer.
        w.f->server.on("GET", kPages, FakeResponse::json(listOf({page(u"a"_s)})));
        loading->retry();
        QVERIFY(w.loaded());
        QTRY_VERIFY(w.shows(u"infoPage-a"_s));
        // A later failure keeps the list and tells it.
        w.f->server.queue("GET", kPages, FakeResponse::json(QJsonObject{{"message", "нет"}}, 500));
        w.screen->reload();
        QTRY_VERIFY(MessageArea::of(&w.window) && MessageArea::of(&w.window)->shown());
        QVERIFY(w.shows(u"infoPage-a"_s));
    }

    // The screen is destroyed while its request is still on the way. The answer is then let
    // through and awaited, so a reply handler that touched the dead screen would run inside this
    // test and not after it.
    void closedMidLoad() {
        PagesWindow w({}, false);
        FakeHold gate;
        w.f->server.queue("GET", kPages, FakeResponse::json(listOf({page(u"a"_s)})).held(gate));
        w.show();
        QVERIFY(gate.waitForRequest());
        delete w.screen;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }
};

// Covers the editor from the form check to the picture. Most of its tests end by comparing the
// list of writes, since what must not be sent matters here as much as what is.
class InfoPageEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The actions' icons come with a medium page beside the navigation, over the text scale:
    // the window's width does not decide.
    void theActionsFollowThePagesWidthClass_data() {
        // The windows differ by only 60 px, but the second row also enlarges the text. Its 964 px
        // leave 264 for the navigation and 700 for the page, and 700 / 1.25 = 560.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("icons");
        QTest::newRow("1024x640") << QSize(1024, 640) << 1.0 << true;
        // 700 px of page are 560 of text.
        QTest::newRow("700 px at 1.25") << QSize(964, 700) << 1.25 << false;
    }
    void theActionsFollowThePagesWidthClass() {
        QFETCH(QSize, window);
        QFETCH(double, scale);
        QFETCH(bool, icons);
        EditorWindow w;
        // Has to come before open(), which adds the editor to the layout it finds in the window.
        besideNavigation(&w.window, window, scale);
        w.open(page(u"p1"_s));
        QVERIFY(besideAt(w.screen, window.width()));
        // The negation binds tighter than the comparison, so this reads as "has a glyph" equals
        // "icons expected" and covers both rows with one line.
        for (const QString& key : {u"infoPagePreview"_s, u"infoPageSave"_s, u"infoPagePublish"_s})
            QVERIFY2(!w.need<TabroButton>(key)->params().glyph.isNull() == icons, qPrintable(key));
    }

    // Lengths are taken after trimming: "  аб  " is six characters long but counts as two. The
    // Kazakh version is all or nothing, with blanks counting as empty, and its title has the same
    // minimum of three once both fields are filled.
    void formCheck() {
        struct Case {
            const char* name;
            QString titleRu, bodyRu, titleKk, bodyKk;
            std::optional<QString> problem;
        };
        const Case cases[] = {
            {"two letters in blanks", u"  аб  "_s, u"текст"_s, {}, {}, u"Напишите заголовок: от 3 знаков"_s},
            {"three letters", u"абв"_s, u"текст"_s, {}, {}, std::nullopt},
            {"no text", u"Доставка"_s, u" \n "_s, {}, {}, u"Напишите текст страницы"_s},
            {"a Kazakh title without text", u"Доставка"_s, u"т"_s, u"Жеткізу"_s, u"  "_s,
             u"На казахском: заполните и заголовок, и текст, или оставьте оба пустыми"_s},
            {"a Kazakh text without title", u"Доставка"_s, u"т"_s, {}, u"мәтін"_s,
             u"На казахском: заполните и заголовок, и текст, или оставьте оба пустыми"_s},
            {"a two-character Kazakh title", u"Доставка"_s, u"т"_s, u"Жт"_s, u"мәтін"_s,
             u"Заголовок на казахском: от 3 знаков"_s},
        };
        // One editor serves all the cases. That works because fill() overwrites the four fields
        // each time and check() is asked directly, without pressing Save.
        EditorWindow w;
        w.open();
        for (const Case& c : cases) {
            w.fill(c.titleRu, c.bodyRu, c.titleKk, c.bodyKk);
            QVERIFY2(w.screen->check() == c.problem, c.name);
        }
        // A failed check sends nothing and says why.
        w.fill(u"аб"_s, u"т"_s);
        w.press(u"infoPageSave"_s);
        QTRY_COMPARE(w.message(), std::optional(u"Напишите заголовок: от 3 знаков"_s));
        QVERIFY(w.writes().isEmpty());
    }

    // The typed blanks make the two halves visible: the request must carry the trimmed text, and
    // the field must afterwards show the title from the answer, not what was typed.
    void saveSendsTheBodyAndRefills() {
        EditorWindow w;
        w.open(page(u"p1"_s));
        w.fill(u" Доставка "_s, u"а\n\nб "_s);
        w.press(u"infoPageSave"_s);
        QTRY_COMPARE(w.writes(), QStringList{u"PATCH /site-info-pages/p1"_s});
        const FakeRequest patch = w.f->server.requests("PATCH", kPages + u"/p1"_s).first();
        QVERIFY(!patch.hasHeader("If-Match"));
        QCOMPARE(patch.json().toObject(), (QJsonObject{{"titleRu", "Доставка"}, {"bodyRu", "а\n\nб"},
                                                       {"titleKk", QJsonValue::Null}, {"bodyKk", QJsonValue::Null}}));
        QTRY_COMPARE(w.message(), std::optional(u"Черновик сохранён"_s));
        QCOMPARE(w.need<QLineEdit>(u"infoPageTitleRu"_s)->text(), u"Доставка"_s);
        // changed() turns true once a write has gone through. After a refused upload it stays
        // false, as uploadRules() checks.
        QVERIFY(w.screen->changed());
    }

    // A page that does not exist on the server has no id to publish, so one press leads to two
    // writes: create, then publish under the id "new1" from the first answer. Neither may go out
    // before the question is confirmed.
    void publishingANewPage() {
        EditorWindow w;
        w.open();
        w.fill(u"Доставка"_s, u"текст"_s, u"Жеткізу"_s, u"мәтін"_s);
        w.press(u"infoPagePublish"_s);
        QTRY_VERIFY(visibleNamed(u"infoPageConfirm"_s));
        QVERIFY(w.writes().isEmpty());
        answerDialog(u"infoPageConfirmOk"_s);
        QTRY_COMPARE(w.writes(), (QStringList{u"POST /site-info-pages"_s, u"POST /site-info-pages/new1/publish"_s}));
        QTRY_COMPARE(w.message(), std::optional(u"Страница опубликована"_s));
        QVERIFY(w.screen->published());
        // The button to withdraw appears from the status in the publish answer; the editor is not
        // opened again for it.
        QTRY_VERIFY(w.shows(u"infoPageWithdraw"_s));
    }

    // The question must name the banners guests will lose, so the withdrawn "Старый" is left out
    // and the other two keep their order.
    void withdrawalNamesOnlyLiveBanners() {
        EditorWindow w;
        const QJsonArray banners{QJsonObject{{"alt", "Обед"}, {"status", "PUBLISHED"}},
                                 QJsonObject{{"alt", "Старый"}, {"status", "WITHDRAWN"}},
                                 QJsonObject{{"alt", "Ужин"}, {"status", "PUBLISHED"}}};
        w.open(page(u"p1"_s, {{"status", "PUBLISHED"}, {"banners", banners}}));
        QVERIFY(w.shows(u"infoPageWhere"_s));
        QCOMPARE(w.text(u"infoPageWhose"_s), u"Страница сети, изменения сразу видны гостям"_s);
        // One letter would fail the form check, so the withdrawal going through shows that it does
        // not depend on the form. The server answers with the title "Страница p1", so finding "x"
        // afterwards shows that the answer did not refill the field.
        w.need<QLineEdit>(u"infoPageTitleRu"_s)->setText(u"x"_s); // unchecked, unsent, kept
        w.press(u"infoPageWithdraw"_s);
        QTRY_VERIFY(visibleNamed(u"infoPageConfirm"_s));
        // The sentence is looked for at the end of any label in the dialog, so the test depends
        // neither on the label's name nor on the words before it.
        QList<QLabel*> labels = visibleNamed(u"infoPageConfirm"_s)->findChildren<QLabel*>();
        bool named = false;
        for (QLabel* l : labels)
            named = named || l->text().endsWith(u"пропадут с главной: «Обед», «Ужин»"_s);
        QVERIFY(named);
        answerDialog(u"infoPageConfirmOk"_s);
        QTRY_COMPARE(w.writes(), QStringList{u"POST /site-info-pages/p1/withdraw"_s});
        QTRY_COMPARE(w.message(), std::optional(u"Страница снята с публикации"_s));
        QCOMPARE(w.need<QLineEdit>(u"infoPageTitleRu"_s)->text(), u"x"_s);
    }

    // Without the right to edit, the actions are absent, not merely disabled, while the text
    // fields stay in place but disabled. The picture is still shown, without its upload and remove
    // buttons.
    void readOnlyPage() {
        EditorWindow w;
        w.open(page(u"p1"_s, {{"canEdit", false}, {"cityName", "Астана"}, {"picture", picture()}}));
        QVERIFY(w.shows(u"infoPageReadOnlyNote"_s));
        QVERIFY(!w.find(u"infoPageSave"_s) && !w.find(u"infoPagePublish"_s) && !w.find(u"infoPageWithdraw"_s));
        QVERIFY(!w.need(u"infoPageTitleRu"_s)->isEnabled());
        QVERIFY(!w.need(u"infoPageBodyKk"_s)->isEnabled());
        QVERIFY(w.find(u"bannerPicture-page"_s));
        QVERIFY(!w.find(u"bannerUpload-page"_s) && !w.find(u"bannerRemove-page"_s));
        QCOMPARE(w.text(u"infoPageWhose"_s), u"Страница города Астана"_s);
    }

    // The preview is built from the fields as typed, not from the saved record, and opening it
    // must send nothing. The second half opens another editor to measure where the picture stands.
    void previewTakesTheTypingAndFallsBack() {
        EditorWindow w;
        w.open(page(u"p1"_s));
        // The tags must appear as typed, hence the check for plain text. The line with a single
        // blank splits the body in two, so "б" is paragraph 1, counted from 0.
        w.fill(u"  <b>Доставка</b> "_s, u"а\n \nб"_s);
        w.press(u"infoPagePreview"_s);
        QTRY_VERIFY(visibleNamed(u"infoPagePreviewDialog"_s));
        // The name belongs to an outer widget: findChild() searches below an object and would not
        // return the object itself.
        auto* preview = visibleNamed(u"infoPagePreviewDialog"_s)->findChild<InfoPagePreviewDialog*>();
        QVERIFY(preview);
        // Looks the label up anew on each call, so a label replaced by setKazakh() is not read
        // through an old pointer.
        const auto label = [preview](const QString& key) { return preview->findChild<QLabel*>(key); };
        QCOMPARE(label(u"infoPagePreviewTitle"_s)->text(), u"<b>Доставка</b>"_s);
        QCOMPARE(label(u"infoPagePreviewTitle"_s)->textFormat(), Qt::PlainText);
        QCOMPARE(label(u"infoPagePreviewParagraph-1"_s)->text(), u"б"_s);
        QVERIFY(!label(u"infoPagePreviewNoKk"_s));
        // No Kazakh version: the note, and the Russian page.
        preview->setKazakh(true);
        QVERIFY(label(u"infoPagePreviewNoKk"_s));
        QCOMPARE(label(u"infoPagePreviewTitle"_s)->text(), u"<b>Доставка</b>"_s);
        pressControl(visibleNamed(u"infoPagePreviewClose"_s));
        // The first preview must be gone before the second editor opens its own, as both are
        // looked up by the same name.
        QTRY_VERIFY(!visibleNamed(u"infoPagePreviewDialog"_s));
        QVERIFY(w.writes().isEmpty());

        // The picture takes its 16:9 place above the title, never over it.
        EditorWindow p;
        p.open(page(u"p2"_s, {{"picture", picture()}}));
        p.press(u"infoPagePreview"_s);
        QTRY_VERIFY(visibleNamed(u"infoPagePreviewDialog"_s));
        auto* shown = visibleNamed(u"infoPagePreviewDialog"_s)->findChild<InfoPagePreviewDialog*>();
        QWidget* frame = shown->findChild<QWidget*>(u"infoPagePreviewPicture"_s);
        QLabel* heading = shown->findChild<QLabel*>(u"infoPagePreviewTitle"_s);
        QVERIFY(frame && heading);
        QTRY_VERIFY(frame->isVisible() && heading->isVisible());
        // Integer arithmetic, rounded down: a width of 420 gives 236, not 236.25.
        QCOMPARE(frame->height(), frame->width() * 9 / 16);
        // The lower edge of the picture and the upper edge of the title are mapped into the same
        // dialog before being compared, as their own coordinates start at different origins.
        QVERIFY(frame->mapTo(shown, QPoint(0, frame->height())).y() <= heading->mapTo(shown, QPoint(0, 0)).y());
    }

    // The size in the caption is the one given in the record. The hint and the width cap of 420
    // belong to the page's tile, and the remove button exists only while there is a picture.
    void pictureTile() {
        EditorWindow w;
        w.open(page(u"p1"_s, {{"picture", picture()}}));
        QCOMPARE(w.text(u"bannerFile-page"_s), u"Загружена 1600×900"_s);
        QCOMPARE(w.text(u"bannerHint-page"_s), u"16:9, от 960×540"_s);
        auto* frame = w.need<BannerSlotPicture>(u"bannerSlotPicture-page"_s);
        // The small tolerance allows for a frame whose sides are not in the exact ratio.
        QVERIFY(qAbs(frame->frame().width() / frame->frame().height() - 16.0 / 9) < 0.02);
        QVERIFY(w.need(u"bannerPicture-page"_s)->width() <= 420);
        QVERIFY(w.enabled(u"bannerUpload-page"_s) && w.enabled(u"bannerRemove-page"_s));
        // Without a picture there is nothing to remove; a new page may still get one.
        EditorWindow none;
        none.open();
        QCOMPARE(none.text(u"bannerFile-page"_s), u"Нет картинки"_s);
        QVERIFY(none.enabled(u"bannerUpload-page"_s));
        QVERIFY(!none.find(u"bannerRemove-page"_s));
    }

    // Follows a file from the dialog to the server. The blocks have an editor and server each, so
    // the writes are counted from zero in each of them.
    void uploadRules() {
        QTemporaryDir dir;
        // Writes a file of the asked size, with bytes made to suit the extension. The QFile closes
        // when the lambda returns, so the contents are on disk before the editor opens it.
        const auto file = [&dir](const QString& name, qint64 size) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(pictureBytes(name, size));
            return f.fileName();
        };
        const QString image = kPages + u"/p1/image"_s;
        // The title here differs from what the test types, so it would show up in the field if the
        // answer to an upload refilled the form.
        const QJsonObject after = page(u"p1"_s, {{"picture", picture(1920, 1080)}, {"titleRu", "Сервер"}});
        // One byte over the limit: refused with its size, nothing sent; the limit itself goes.
        {
            EditorWindow w;
            w.f->server.on("PUT", image, FakeResponse::json(after));
            w.open(page(u"p1"_s));
            // 5 × 1024 × 1024 is 5242880, so this file is one byte too big. Rounded to one decimal
            // it still reads as 5,0 МБ in the message.
            w.dialogs.setNextFileName(file(u"big.jpg"_s, 5242881));
            w.press(u"bannerUpload-page"_s);
            QTRY_COMPARE(w.message(), std::optional(u"Файл 5,0 МБ: можно не больше 5 МБ. Сохраните картинку в JPG или WebP"_s));
            // Lets work that is already queued run before checking that nothing was sent.
            // Otherwise an upload about to start could be missed.
            QVERIFY(queuedWorkDone());
            QVERIFY(w.writes().isEmpty());
            w.need<QLineEdit>(u"infoPageTitleRu"_s)->setText(u"Набрано, не сохранено"_s);
            // Exactly the limit, with a Cyrillic name and a capital extension, neither of which
            // may stand in the way.
            w.dialogs.setNextFileName(file(u"Страница.PNG"_s, 5242880));
            w.press(u"bannerUpload-page"_s);
            QTRY_COMPARE(w.message(), std::optional(u"Картинка загружена"_s));
            // Only the picture is sent. On an existing page the unsaved title neither goes along
            // nor gets saved first.
            QCOMPARE(w.writes(), QStringList{u"PUT /site-info-pages/p1/image"_s});
            const FakeRequest put = w.f->server.requests("PUT", image).first();
            QCOMPARE(put.body.size(), 5242880);
            QCOMPARE(put.header("Content-Type"), QByteArray("image/png"));
            // The answer is the page now; the typing stays.
            QTRY_COMPARE(w.text(u"bannerFile-page"_s), u"Загружена 1920×1080"_s);
            QCOMPARE(w.need<QLineEdit>(u"infoPageTitleRu"_s)->text(), u"Набрано, не сохранено"_s);
            QVERIFY(w.screen->changed());
            // The bytes say the type: a JPEG named .png goes as a JPEG; bytes that are no picture
            // are refused before anything is sent.
            w.dialogs.setNextFileName(pictureFile(dir, u"slip.png"_s, pictureBytes(u"a.jpg"_s, 100)));
            w.press(u"bannerUpload-page"_s);
            // The success message from the previous upload may still be on screen, so the number
            // of writes is awaited here, not the text.
            QTRY_COMPARE(w.writes().size(), 2);
            QCOMPARE(w.f->server.requests("PUT", image).last().header("Content-Type"), QByteArray("image/jpeg"));
            // The upload has to be finished before the button is pressed again.
            QTRY_VERIFY(allAnswered(*w.f->controller->api().client()));
            w.dialogs.setNextFileName(pictureFile(dir, u"notes.webp"_s, "just text"));
            w.press(u"bannerUpload-page"_s);
            QTRY_COMPARE(w.message(), std::optional(u"Это не фото. Выберите файл JPEG, PNG или WebP"_s));
            QVERIFY(queuedWorkDone());
            QCOMPARE(w.writes().size(), 2);
            // A cancelled choice does nothing.
            w.dialogs.cancelNext();
            w.press(u"bannerUpload-page"_s);
            QVERIFY(queuedWorkDone());
            QCOMPARE(w.writes().size(), 2);
        }
        // A refusal keeps the picture there was.
        {
            EditorWindow w;
            // The server's own sentence is expected in the message area as it stands.
            w.f->server.on("PUT", image, FakeResponse::error(422, "UNSUPPORTED_IMAGE", "Картинка не читается"));
            w.open(page(u"p1"_s, {{"picture", picture()}}));
            w.dialogs.setNextFileName(file(u"a.webp"_s, 10));
            w.press(u"bannerUpload-page"_s);
            QTRY_COMPARE(w.message(), std::optional(u"Картинка не читается"_s));
            QVERIFY(queuedWorkDone());
            QCOMPARE(w.text(u"bannerFile-page"_s), u"Загружена 1600×900"_s);
            QVERIFY(w.enabled(u"bannerRemove-page"_s));
            // A refused write does not count as a change, so the caption, the remove button and
            // this flag are as they were at opening.
            QVERIFY(!w.screen->changed());
        }
        // A new page: an empty title refuses after the pick and sends nothing; a valid form is
        // created first, then gets the picture.
        {
            EditorWindow w;
            // The route uses the id from the create answer, so the upload succeeds only if the
            // editor takes that id over before sending the picture.
            w.f->server.on("PUT", kPages + u"/new1/image"_s, FakeResponse::json(page(u"new1"_s, {{"picture", picture()}})));
            w.open();
            w.dialogs.setNextFileName(file(u"a.webp"_s, 10));
            w.press(u"bannerUpload-page"_s);
            QTRY_COMPARE(w.message(), std::optional(u"Напишите заголовок: от 3 знаков"_s));
            // One dialog was asked for, which shows that the form is checked after the file is
            // chosen and not before.
            QCOMPARE(w.dialogs.asked().size(), 1);
            QVERIFY(queuedWorkDone());
            QVERIFY(w.writes().isEmpty());
            w.fill(u"Доставка"_s, u"текст"_s);
            w.dialogs.setNextFileName(file(u"a.webp"_s, 10));
            w.press(u"bannerUpload-page"_s);
            QTRY_COMPARE(w.message(), std::optional(u"Картинка загружена"_s));
            // The picture needs a page to belong to, so the create must come first.
            QCOMPARE(w.writes(), (QStringList{u"POST /site-info-pages"_s, u"PUT /site-info-pages/new1/image"_s}));
            QCOMPARE(w.f->server.requests("PUT", kPages + u"/new1/image"_s).first().header("Content-Type"),
                     QByteArray("image/webp"));
            QCOMPARE(w.screen->page()->id, u"new1"_s);
        }
    }

    // There is no question and no message: the press leads straight to the request, and the
    // answer, a page without a picture, resets the tile.
    void removal() {
        EditorWindow w;
        w.f->server.on("DELETE", kPages + u"/p1/image"_s, FakeResponse::json(page(u"p1"_s)));
        w.open(page(u"p1"_s, {{"picture", picture()}}));
        w.press(u"bannerRemove-page"_s);
        QTRY_COMPARE(w.text(u"bannerFile-page"_s), u"Нет картинки"_s);
        QCOMPARE(w.writes(), QStringList{u"DELETE /site-info-pages/p1/image"_s});
        QVERIFY(w.screen->changed());
        QVERIFY(!w.find(u"bannerRemove-page"_s));
        QVERIFY(!w.message());
    }

    // The fields, sections, the picture and the status stay for the editor's life; their words
    // follow a switch.
    void wordsFollowTheLanguage() {
        EditorWindow w;
        w.open(page(u"p1"_s));
        // A QPointer becomes null when its widget is destroyed, so the later comparison tells a
        // part that was kept from one that was rebuilt under the same name.
        const QPointer<QWidget> picture = w.need(u"bannerPicture-page"_s);
        const QPointer<QWidget> status = w.need(u"infoPageStatus"_s);
        auto* title = w.need<QLineEdit>(u"infoPageTitleRu"_s);
        title->setText(u"Набрано"_s);
        const SitesTexts& ru = stringsFor(u"ru"_s).sites();
        const SitesTexts& kk = stringsFor(u"kk"_s).sites();
        const QStringList ruWords{ru.titleAndText(), ru.titleRu(), ru.picture(), ru.inKazakh(), ru.bodyKk(), ru.pagePicture()};
        const QStringList kkWords{kk.titleAndText(), kk.titleRu(), kk.picture(), kk.inKazakh(), kk.bodyKk(), kk.pagePicture()};
        // Needs the exact text on a label not hidden within the window, so a word left on a hidden
        // label does not count.
        const auto shows = [&w](const QString& text) {
            const QList<QLabel*> labels = w.window.findChildren<QLabel*>();
            return std::any_of(labels.begin(), labels.end(),
                               [&](const QLabel* l) { return l->text() == text && l->isVisibleTo(&w.window); });
        };
        for (const QString& word : ruWords)
            QVERIFY2(shows(word), qPrintable(word));
        // The strings and the controller's language are switched first and the announcement comes
        // last, so that widgets refreshing on it already find the Kazakh words.
        setAppStrings(stringsFor(u"kk"_s));
        awaitTask(w.f->controller->language().choose(u"kk"_s));
        tabroAnnounceLanguage();
        // Mismatches are collected, not asserted on the spot. A failing macro would leave the test
        // at once, and the application's strings would stay Kazakh for the tests that follow.
        QStringList wrong;
        // A word that is the same in both languages also counts as wrong, since it could not show
        // that a switch took place. The old word must be gone as well as the new one present.
        for (int i = 0; i < ruWords.size(); ++i)
            if (kkWords[i] == ruWords[i] || !tabroWaitFor([&] { return shows(kkWords[i]); }, kTabroTestWaitMs) ||
                shows(ruWords[i]))
                wrong << ruWords[i];
        const bool kept = w.find<QLineEdit>(u"infoPageTitleRu"_s) == title && title->text() == u"Набрано"_s;
        const bool partsKept = picture && status && w.find(u"bannerPicture-page"_s) == picture &&
                               w.find(u"infoPageStatus"_s) == status;
        // Russian is restored before the first comparison below, so it comes back even when the
        // test fails.
        setAppStrings(stringsFor(u"ru"_s));
        awaitTask(w.f->controller->language().choose(u"ru"_s));
        tabroAnnounceLanguage();
        QCOMPARE(wrong, QStringList());
        QVERIFY(kept);
        QVERIFY(partsKept);
    }

    // Closes the editor while the picture is being sent. The late answer must do no harm and must
    // not announce an upload in a window whose editor is gone.
    void closedMidUpload() {
        QTemporaryDir dir;
        QFile f(dir.filePath(u"a.png"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pictureStart(u"a.png"_s));
        // Closing flushes the bytes to disk before the editor reads the file by its name.
        f.close();
        EditorWindow w;
        FakeHold gate;
        w.f->server.on("PUT", kPages + u"/p1/image"_s, FakeResponse::json(page(u"p1"_s, {{"picture", picture()}})).held(gate));
        w.open(page(u"p1"_s));
        w.dialogs.setNextFileName(f.fileName());
        w.press(u"bannerUpload-page"_s);
        QVERIFY(gate.waitForRequest());
        // Save is disabled while the upload is running. The held answer keeps the editor in that
        // state long enough to see it.
        QVERIFY(!w.enabled(u"infoPageSave"_s));
        delete w.screen;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!w.message());
    }

    // Same as the upload case, for a save. The exact route set here takes the request ahead of the
    // harness's wildcard, or the gate would never see one. The record is valid as it stands, so
    // Save sends it without typing.
    void closedMidSave() {
        EditorWindow w;
        FakeHold gate;
        w.f->server.on("PATCH", kPages + u"/p1"_s, FakeResponse::json(page(u"p1"_s)).held(gate));
        w.open(page(u"p1"_s));
        w.press(u"infoPageSave"_s);
        QVERIFY(gate.waitForRequest());
        delete w.screen;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }
};

// The classes above use Q_OBJECT inside a .cpp, so the matching .moc has to be included in it,
// after their definitions.
TABRO_TEST(InfoPagesCallsTest)
TABRO_TEST(InfoPageEditorTest)
TABRO_TEST(InfoPagesScreenTest)

#include "info_pages_test.moc"
