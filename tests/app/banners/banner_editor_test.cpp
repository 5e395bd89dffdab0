// The banner editor through the fake server: its calls and bodies, opening, the form check,
// saving, publishing and withdrawing, the days, the link and places sections, the pictures with
// their upload and removal, the preview, and closing mid-call.
#include "../crm/crm_fixture.h"
#include "await_task.h"
#include "beside_navigation.h"
#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "picture_bytes.h"
#include "screen_harness.h"
#include "test_file_dialogs.h"
#include "test_main.h"
#include "ui/banners/banner_editor_screen.h"
#include "ui/banners/banner_form_parts.h"
#include "ui/banners/banners_screen.h"
#include "ui/common/message_area.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kBanners = kCrmBase + u"/site-banners"_s;
const QString kChoicesPath = kBanners + u"/choices"_s;

QJsonObject city(const QString& id, const QString& name, const QJsonArray& branches) {
    return {{"id", id}, {"name", name}, {"restaurants", branches}};
}
QJsonObject branch(const QString& id, const QString& name) {
    return {{"id", id}, {"name", name}, {"address", QString(u"ул. "_s + name)}};
}

// Two cities, one with three branches and one with a single branch, and no right to the whole
// network. Product p2 points to a category that is not in the list. A member in more replaces the
// whole default, so passing "cities" drops both cities rather than adding to them.
QJsonObject choicesWith(const QJsonObject& more = {}) {
    QJsonObject c{{"network", false},
                  {"cities", QJsonArray{city(u"alm"_s, u"Алматы"_s,
                                             {branch(u"r1"_s, u"Абая"_s), branch(u"r2"_s, u"Достык"_s),
                                              branch(u"r3"_s, u"Сейфуллина"_s)}),
                                        city(u"ast"_s, u"Астана"_s, {branch(u"r4"_s, u"Мангилик Ел"_s)})}},
                  {"promotions", QJsonArray{QJsonObject{{"id", "pr1"}, {"name", "Обед"}}}},
                  {"categories", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Супы"}}}},
                  {"products", QJsonArray{QJsonObject{{"id", "p1"}, {"name", "Борщ"}, {"categoryId", "c1"}},
                                          QJsonObject{{"id", "p2"}, {"name", "Чай"}, {"categoryId", "gone"}}}},
                  {"pages", QJsonArray{QJsonObject{{"id", "pg1"}, {"title", "Доставка"}}}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

// The sources keep the order they are given in. The preview test counts on that, since the first
// source is the address it expects to be shown.
QJsonObject picture(const QString& kind, const QString& lang, const QJsonArray& sources = {"http://127.0.0.1:1/big",
                                                                                            "http://127.0.0.1:1/small"}) {
    QJsonArray s;
    for (const QJsonValue& url : sources)
        s << QJsonObject{{"url", url}};
    return {{"kind", kind}, {"lang", lang}, {"sources", s}, {"sourceWidth", 1440}, {"sourceHeight", 480}};
}

// The defaults pass the form's check and have both Russian pictures, so a test can spoil one
// member through more and know which rule it has met.
QJsonObject record(const QString& status, const QJsonObject& more = {}) {
    QJsonObject b{{"id", "b1"},          {"status", status},         {"canEdit", true},
                  {"target", "CITY"},    {"cityId", "alm"},          {"linkKind", "NONE"},
                  {"altRu", "Обед дешевле"}, {"showFrom", "2026-03-01"}, {"showTo", "2026-03-31"},
                  {"pictures", QJsonArray{picture(u"DESKTOP"_s, u"ru"_s), picture(u"MOBILE"_s, u"ru"_s)}}};
    for (auto it = more.begin(); it != more.end(); ++it)
        b.insert(it.key(), it.value());
    return b;
}

// Dates relative to the current day, for tests that must stay inside the range of the date picker
// whenever they run.
QString day(int offset) {
    return QDate::currentDate().addDays(offset).toString(u"yyyy-MM-dd"_s);
}

// A window with an editor in it, over a fake server that answers writes. A test may replace routes
// between construction and open(), then calls open() and loaded(), taps controls by key and reads
// back the messages, the form and the request log.
struct EditorWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    TestFileDialogs dialogs;
    QWidget window;
    // Some tests delete the screen in the middle of a call. The pointer then turns null, and the
    // waits and the destructor can tell.
    QPointer<BannerEditorScreen> screen;

    // The base receives the address of a member that is not constructed yet, so it may keep the
    // pointer but must not use the window in its own constructor.
    explicit EditorWindow(const QJsonObject& choices = choicesWith()) : ScreenHarness(&window) {
        f = crmFixture({"site.banner.manage"});
        f->controller->setFileDialogs(&dialogs);
        f->server.on("GET", kChoicesPath, FakeResponse::json(choices));
        // The server answers a write with the record as it now stands.
        f->server.on("POST", kBanners, [](const FakeRequest& r) {
            QJsonObject b = r.json().toObject();
            b.insert("id", "new1");
            b.insert("status", "DRAFT");
            b.insert("canEdit", true);
            // The two directions use different words for picked branches: the form writes
            // RESTAURANTS, while a stored record says BRANCHES, which the editor reads as PICK.
            if (b.value("target") == "RESTAURANTS")
                b.insert("target", "BRANCHES");
            return FakeResponse::json(b, 201);
        });
        // Lays the sent members over the default draft, then sets the id from the last part of the
        // path, so the address decides which banner comes back. The status is DRAFT unless the
        // body carries one, so tests of other states register their own answer.
        f->server.on("PATCH", kBanners + u"/*"_s, [](const FakeRequest& r) {
            QJsonObject b = record(u"DRAFT"_s);
            const QJsonObject body = r.json().toObject();
            for (auto it = body.begin(); it != body.end(); ++it)
                b.insert(it.key(), it.value());
            b.insert("id", r.path.section(u'/', -1));
            return FakeResponse::json(b);
        });
        window.resize(1000, 900);
    }
    // Removes the screen while the window, the dialogs and the fixture still exist, since members
    // are destroyed only after this body. Deleting a pointer that is already null does nothing.
    ~EditorWindow() { delete screen; }
    // With no banner the editor starts a new one, and a promotion id then presets its link. The
    // layout is looked up first because besideNavigation may already have placed one on the
    // window.
    void open(std::optional<QJsonObject> banner = std::nullopt, std::optional<QString> promotionId = std::nullopt) {
        // Beside the navigation when a test put it there.
        auto* layout = qobject_cast<QBoxLayout*>(window.layout());
        if (!layout) {
            layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        screen = new BannerEditorScreen(*f->controller, banner ? std::optional(Banner::fromJson(*banner)) : std::nullopt,
                                        promotionId, &window);
        layout->addWidget(screen);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // The form's defaults depend on the choices, so tests wait for them before reading the form or
    // tapping. A deleted screen counts as not loaded.
    bool loaded() const {
        return tabroWaitFor([this] { return screen && screen->choices().has_value(); }, kTabroTestWaitMs);
    }
    // Gives nothing both when there is no message area and when the area is empty, so a test for
    // no message covers the two cases alike.
    std::optional<QString> message() const {
        const MessageArea* area = MessageArea::of(const_cast<QWidget*>(&window));
        if (area && area->shown())
            return area->shown()->text;
        return std::nullopt;
    }
    // Lists each request other than GET in the order it was sent, with the base cut off, for
    // example "PATCH /site-banners/b1". Tests compare the whole list, so an extra or misplaced
    // write fails as surely as a lost one.
    QStringList writes() const {
        QStringList out;
        for (const FakeRequest& r : f->server.requests())
            if (r.method != "GET")
                out << QString::fromLatin1(r.method) + u' ' + r.path.mid(kCrmBase.size());
        return out;
    }
    // Walks the log from its end to find the newest request with the method. With no such request
    // it returns an empty object, so tests wait for the request first.
    QJsonObject lastBody(const QByteArray& method) const {
        for (qsizetype i = f->server.requests().size() - 1; i >= 0; --i)
            if (f->server.requests()[i].method == method)
                return f->server.requests()[i].json().toObject();
        return {};
    }
    QWidget* dialogButton(const QString& key) const { return visibleNamed(key); }
    void tap(const QString& key) const {
        QWidget* w = need(key);
        if (w)
            pressControl(w);
    }
    BannerCheckTile* check(const QString& key) const { return find<BannerCheckTile>(key); }
};

// Answers the dialog that is open by its button.
void answerDialog(const QString& button) {
    QTRY_VERIFY(visibleNamed(button));
    pressControl(visibleNamed(button));
}

// As the program's language object does on a switch.
void switchLanguage(ControllerFixture& f, const QString& code) {
    // The texts are exchanged before the announcement, so widgets that reword themselves on
    // hearing it already read the new language.
    setAppStrings(stringsFor(code));
    awaitTask(f.controller->language().choose(code));
    tabroAnnounceLanguage();
}

bool showsLabel(const QWidget* root, const QString& text) {
    const QList<QLabel*> labels = root->findChildren<QLabel*>();
    // Needs the exact text, and a label that is not hidden inside root; the window itself does not
    // have to be on screen for that.
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == text && l->isVisibleTo(root); });
}

} // namespace

// Drives BannersApi and BannerForm without any window: one test checks the requests on the wire,
// the other the JSON a form turns into.
class BannerEditorCallsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void callsAndBodies() {
        auto f = crmFixture({"site.banner.manage"});
        const QJsonObject answer = record(u"DRAFT"_s);
        // The fraction is there on purpose: 1000.9 must be read as 1000, cut and not rounded up.
        f->server.on("GET", kChoicesPath, FakeResponse::json(choicesWith({{"maxBytes", 1000.9}})));
        for (const QByteArray method : {"POST", "PATCH", "PUT", "DELETE"})
            f->server.on(method, kBanners + u"/**"_s, FakeResponse::json(answer));
        // Creating a banner posts to the collection path itself, so that path has a route of its
        // own beside the pattern for everything below it.
        f->server.on("POST", kBanners, FakeResponse::json(answer));
        BannersApi api(*f->controller);
        const BannerChoices choices = awaitTask(api.bannerChoices());
        QCOMPARE(choices.maxBytes, 1000);
        QCOMPARE(choices.cities.size(), 2);
        QCOMPARE(choices.cities[0].restaurants[2].id, u"r3"_s);
        // The product keeps its category id though no such category is offered; linkSection shows
        // what the editor makes of it.
        QCOMPARE(choices.products[1].categoryId, u"gone"_s);
        // Pages carry "title" where the other choices carry "name", and both are read into the
        // same member.
        QCOMPARE(choices.pages[0].name, u"Доставка"_s);
        // Without the member the limit falls back to 5242880 bytes, which is 5 × 1024 × 1024.
        QCOMPARE(BannerChoices::fromJson({}).maxBytes, 5242880);

        const BannerForm form{.altRu = u"Обед"_s};
        const QJsonObject payload = form.toJson();
        QCOMPARE(awaitTask(api.createBanner(form)).id, u"b1"_s);
        // The slash in the id has to be escaped, or it would split the path and address something
        // else. The log below shows b%2F1 in the raw target, while the decoded path reads b/1.
        awaitTask(api.updateBanner(u"b/1"_s, form));
        awaitTask(api.publishBanner(u"b1"_s));
        awaitTask(api.withdrawBanner(u"b1"_s));
        const Banner up = awaitTask(api.uploadBannerPicture(u"b1"_s, u"mobile-kk"_s, "\x89PNG", u"image/png"_s));
        QCOMPARE(up.pictures.first().sourceWidth, 1440);
        awaitTask(api.removeBannerPicture(u"b1"_s, u"desktop"_s));
        const QList<FakeRequest> log = f->server.requests();
        QStringList seen;
        // Uses the raw target instead of the decoded path, because the escaping of the id can be
        // seen only there.
        for (const FakeRequest& r : log)
            if (r.method != "GET")
                seen << QString::fromLatin1(r.method) + u' ' + QString::fromLatin1(r.rawTarget);
        QCOMPARE(seen, (QStringList{u"POST /api/v1/site-banners"_s, u"PATCH /api/v1/site-banners/b%2F1"_s,
                                    u"POST /api/v1/site-banners/b1/publish"_s,
                                    u"POST /api/v1/site-banners/b1/withdraw"_s,
                                    u"PUT /api/v1/site-banners/b1/images/mobile-kk"_s,
                                    u"DELETE /api/v1/site-banners/b1/images/desktop"_s}));
        const FakeRequest patch = f->server.requests("PATCH", kBanners + u"/b/1"_s).first();
        // An update goes out with no version condition, so the server is not asked to refuse it
        // when the record has changed meanwhile.
        QVERIFY(!patch.hasHeader("If-Match"));
        QCOMPARE(patch.json().toObject(), payload);
        const FakeRequest put = f->server.requests("PUT", kBanners + u"/b1/images/mobile-kk"_s).first();
        // The picture is the request body as it stands, with its type in the header, and is not
        // wrapped in JSON or a form.
        QCOMPARE(put.body, QByteArray("\x89PNG"));
        QCOMPARE(put.header("Content-Type"), QByteArray("image/png"));
        QCOMPARE(f->server.requests("POST", kBanners + u"/b1/publish"_s).first().json().toObject(), QJsonObject());
    }

    // Each form is compared with the complete body, so a member sent without need fails the case
    // just as a missing one does.
    void payloadTable() {
        struct Case {
            const char* name;
            BannerForm form;
            QJsonObject body;
        };
        const QDate march5(2026, 3, 5);
        const QDate march31(2026, 3, 31);
        // The rows trace the rules. "  Обед  " is trimmed, and a Kazakh caption of spaces becomes
        // null. "CITY:alm" splits into the target CITY and the cityId alm. The picked set r2, r1
        // goes out sorted as r1, r2. The year 987 is padded to 0987. The link id travels under a
        // key chosen by the kind, and the kind NONE sends no id at all.
        const Case cases[] = {
            {"nothing, the network, a Kazakh caption of spaces",
             {.linkKind = u"NONE"_s, .target = u"NETWORK"_s, .first = march5, .last = march31, .altRu = u"  Обед  "_s,
              .altKk = u"   "_s},
             {{"linkKind", "NONE"}, {"target", "NETWORK"}, {"showFrom", "2026-03-05"}, {"showTo", "2026-03-31"},
              {"altRu", "Обед"}, {"altKk", QJsonValue::Null}}},
            {"a promotion in one city",
             {.linkKind = u"PROMOTION"_s, .linkId = u"pr1"_s, .target = u"CITY:alm"_s, .first = march5,
              .last = march5, .altRu = u"Обед"_s, .altKk = u" Түскі ас "_s},
             {{"linkKind", "PROMOTION"}, {"promotionId", "pr1"}, {"target", "CITY"}, {"cityId", "alm"},
              {"showFrom", "2026-03-05"}, {"showTo", "2026-03-05"}, {"altRu", "Обед"}, {"altKk", "Түскі ас"}}},
            {"a page for picked branches",
             {.linkKind = u"PAGE"_s, .linkId = u"pg1"_s, .target = u"PICK"_s, .picked = {u"r2"_s, u"r1"_s},
              .first = QDate(987, 1, 2), .last = march31, .altRu = u"Обед"_s},
             {{"linkKind", "PAGE"}, {"pageId", "pg1"}, {"target", "RESTAURANTS"},
              {"restaurantIds", QJsonArray{"r1", "r2"}}, {"showFrom", "0987-01-02"}, {"showTo", "2026-03-31"},
              {"altRu", "Обед"}, {"altKk", QJsonValue::Null}}},
            {"a product and a category key by kind",
             {.linkKind = u"PRODUCT"_s, .linkId = u"p1"_s, .target = u"NETWORK"_s, .first = march5, .last = march31,
              .altRu = u"Борщ"_s},
             {{"linkKind", "PRODUCT"}, {"productId", "p1"}, {"target", "NETWORK"}, {"showFrom", "2026-03-05"},
              {"showTo", "2026-03-31"}, {"altRu", "Борщ"}, {"altKk", QJsonValue::Null}}},
        };
        for (const Case& c : cases)
            QVERIFY2(c.form.toJson() == c.body, c.name);
    }
};

// Tests of the editor as a whole. Most build an EditorWindow for each case, so the form, the
// request log and the changed flag start fresh and cases cannot affect one another.
class BannerEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The actions' icons come with a medium page, judged on the page beside the navigation over
    // the text scale, never on the window; a resize within the class keeps the buttons.
    void theActionsFollowThePagesWidthClass_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("icons");
        QTest::addColumn<int>("within");
        QTest::newRow("1024x640") << QSize(1024, 640) << 1.0 << true << 1100;
        QTest::newRow("1600x1000") << QSize(1600, 1000) << 1.0 << true << 1400;
        // The row names give the width of the page, not of the window: 764 less 500, and 964 less
        // 700 in the next row, both leave 264 px for the navigation.
        QTest::newRow("500 px page") << QSize(764, 700) << 1.0 << false << 820;
        // 700 px of page are 560 of text.
        QTest::newRow("700 px at 1.25") << QSize(964, 700) << 1.25 << false << 900;
    }
    void theActionsFollowThePagesWidthClass() {
        QFETCH(QSize, window);
        QFETCH(double, scale);
        QFETCH(bool, icons);
        QFETCH(int, within);
        EditorWindow w;
        // Has to come before open(), which puts the editor into the layout it finds on the window
        // and makes a plain one if there is none.
        besideNavigation(&w.window, window, scale);
        w.open(record(u"DRAFT"_s));
        QVERIFY(w.loaded());
        QVERIFY(besideAt(w.screen, window.width()));
        // Guarded pointers, so that a button deleted by the resize reads as null and does not pass
        // for the one found afterwards.
        const QList<QPointer<TabroButton>> actions{w.need<TabroButton>(u"bannerPreview"_s),
                                                   w.need<TabroButton>(u"bannerSave"_s)};
        for (const QPointer<TabroButton>& button : actions)
            QCOMPARE(!button->params().glyph.isNull(), icons);
        w.window.resize(within, window.height());
        QVERIFY(besideAt(w.screen, within));
        QCOMPARE(w.find<TabroButton>(u"bannerPreview"_s), actions[0].data());
        QCOMPARE(w.find<TabroButton>(u"bannerSave"_s), actions[1].data());
        for (const QPointer<TabroButton>& button : actions)
            QCOMPARE(!button->params().glyph.isNull(), icons);
    }

    void opening() {
        struct Case {
            const char* name;
            QJsonObject choices;
            std::optional<QJsonObject> banner;
            std::optional<QString> promotionId;
            QString kind;
            std::optional<QString> linkId;
            QString target;
            QDate first;
            QDate last;
        };
        const QDate today = QDate::currentDate();
        // The default target follows from the choices: the network if it is allowed, the city if
        // there is exactly one, and picked branches for two cities or none. The default period is
        // today and the 13 days after it, 14 days with both ends counted.
        const Case cases[] = {
            {"from a promotion's list, two cities", choicesWith(), std::nullopt, u"pr1"_s, u"PROMOTION"_s, u"pr1"_s,
             u"PICK"_s, today, today.addDays(13)},
            {"from the main list, the network", choicesWith({{"network", true}}), std::nullopt, std::nullopt,
             u"NONE"_s, std::nullopt, u"NETWORK"_s, today, today.addDays(13)},
            {"one city", choicesWith({{"cities", QJsonArray{city(u"ast"_s, u"Астана"_s, {})}}}), std::nullopt,
             std::nullopt, u"NONE"_s, std::nullopt, u"CITY:ast"_s, today, today.addDays(13)},
            {"no cities", choicesWith({{"cities", QJsonArray{}}}), std::nullopt, std::nullopt, u"NONE"_s,
             std::nullopt, u"PICK"_s, today, today.addDays(13)},
            // The record wins over the promotion and the choices' default; days by their first ten
            // characters, whatever zone follows.
            {"a record without a link kind, days with a zone", choicesWith({{"network", true}}),
             record(u"DRAFT"_s, {{"linkKind", "-"},
                                 {"promotionId", "pr9"},
                                 {"showFrom", "2025-03-01T00:00:00+05:00"},
                                 {"showTo", "2025-03-02T23:00:00-05:00"}}),
             u"pr1"_s, u"PROMOTION"_s, u"pr9"_s, u"CITY:alm"_s, QDate(2025, 3, 1), QDate(2025, 3, 2)},
            {"a record of picked branches, linkId first", choicesWith(),
             record(u"DRAFT"_s, {{"target", "BRANCHES"},
                                 {"restaurantIds", QJsonArray{"r2"}},
                                 {"linkKind", "CATEGORY"},
                                 {"linkId", "c1"},
                                 {"promotionId", "pr1"}}),
             std::nullopt, u"CATEGORY"_s, u"c1"_s, u"PICK"_s, QDate(2026, 3, 1), QDate(2026, 3, 31)},
        };
        for (const Case& c : cases) {
            // The choices are fixed when the window is constructed, so each case needs a window of
            // its own.
            EditorWindow w(c.choices);
            QJsonObject banner;
            if (c.banner) {
                banner = *c.banner;
                // "-" stands for a record without the member.
                if (banner.value("linkKind") == "-")
                    banner.remove("linkKind");
            }
            w.open(c.banner ? std::optional(banner) : std::nullopt, c.promotionId);
            QVERIFY2(w.loaded(), c.name);
            const BannerForm form = w.screen->form();
            QVERIFY2(form.linkKind == c.kind, qPrintable(QString::fromUtf8(c.name) + u' ' + form.linkKind));
            QVERIFY2(form.linkId == c.linkId, c.name);
            QVERIFY2(form.target == c.target, c.name);
            QVERIFY2(form.first == c.first && form.last == c.last, c.name);
        }
        // The dates mend: a re-save sends the day that was opened.
        EditorWindow w;
        // Midnight at +05:00 is 19:00 UTC on 28 February, so a form that converted the moment
        // could show and send the day before. The label and the body must both keep 1 March.
        w.open(record(u"DRAFT"_s, {{"showFrom", "2025-03-01T00:00:00+05:00"}}));
        QVERIFY(w.loaded());
        QCOMPARE(w.text(u"bannerFrom"_s), u"С 01.03.2025"_s);
        w.tap(u"bannerSave"_s);
        QVERIFY(w.f->server.waitForRequest("PATCH", kBanners + u"/b1"_s, 1, kTabroTestWaitMs));
        // The body holds the bare date; the time and the zone of the stored value are not sent
        // back.
        QCOMPARE(w.lastBody("PATCH").value("showFrom"), QJsonValue("2025-03-01"));
    }

    void checksInOrder() {
        struct Case {
            const char* name;
            std::function<void(EditorWindow&)> change;
            QString message;
        };
        // Each change spoils one thing in a valid draft. Switching the link kind leaves no target
        // chosen, and captions are measured without their outer spaces, so "Об  " counts as two
        // letters.
        const Case cases[] = {
            {"a promotion not chosen", [](EditorWindow& w) { w.tap(u"bannerLink-PROMOTION"_s); }, u"Выберите акцию"_s},
            {"a category not chosen", [](EditorWindow& w) { w.tap(u"bannerLink-CATEGORY"_s); },
             u"Выберите категорию меню"_s},
            {"a page not chosen", [](EditorWindow& w) { w.tap(u"bannerLink-PAGE"_s); },
             u"Выберите страницу с текстом"_s},
            {"no branch picked", [](EditorWindow& w) { w.tap(u"bannerWhere-PICK"_s); },
             u"Выберите хотя бы один филиал"_s},
            {"two letters and spaces", [](EditorWindow& w) { w.type(u"bannerAltRu"_s, u"Об  "_s); },
             u"Напишите подпись к картинке: что на баннере"_s},
            {"a Kazakh caption of two letters", [](EditorWindow& w) { w.type(u"bannerAltKk"_s, u"Ас"_s); },
             u"Подпись на казахском: от 3 знаков или пусто"_s},
        };
        for (const Case& c : cases) {
            EditorWindow w;
            w.open(record(u"DRAFT"_s));
            QVERIFY(w.loaded());
            c.change(w);
            w.tap(u"bannerSave"_s);
            QVERIFY2(w.message() == c.message, c.name);
            QVERIFY2(!w.screen->busy(), c.name);
            // Lets queued work run before the log is read, so that a request sent a moment too
            // late would still be caught.
            QVERIFY(queuedWorkDone());
            QVERIFY2(w.writes().isEmpty(), c.name);
        }
        // A Kazakh caption of spaces only is taken, and sent as null.
        EditorWindow w;
        w.open(record(u"DRAFT"_s));
        QVERIFY(w.loaded());
        // Empties to nothing once trimmed, so the rule of at least three letters does not apply,
        // unlike the two-letter "Ас" above.
        w.type(u"bannerAltKk"_s, u"   "_s);
        w.tap(u"bannerSave"_s);
        QVERIFY(w.f->server.waitForRequest("PATCH", kBanners + u"/b1"_s, 1, kTabroTestWaitMs));
        QCOMPARE(w.lastBody("PATCH").value("altKk"), QJsonValue(QJsonValue::Null));
    }

    void daysAndTheirCheck() {
        EditorWindow w;
        w.open(record(u"DRAFT"_s, {{"showFrom", day(0)}, {"showTo", day(5)}}));
        QVERIFY(w.loaded());
        // Emits the picker's own signal in place of clicks in the calendar, then waits until the
        // picker is gone. Otherwise the next findChild could return the old picker.
        const auto pick = [&w](const QString& button, const QDate& chosen) {
            w.tap(button);
            TabroDatePicker* picker = nullptr;
            QTRY_VERIFY((picker = w.window.findChild<TabroDatePicker*>()));
            Q_EMIT picker->done(chosen);
            QTRY_VERIFY(!w.window.findChild<TabroDatePicker*>());
        };
        const QDate today = QDate::currentDate();
        // The picker offers a year back and two forward.
        w.tap(u"bannerFrom"_s);
        TabroDatePicker* picker = nullptr;
        QTRY_VERIFY((picker = w.window.findChild<TabroDatePicker*>()));
        QCOMPARE(picker->calendar()->minimumDate(), today.addDays(-365));
        QCOMPARE(picker->calendar()->maximumDate(), today.addDays(730));
        // Cancelling must leave the first day as it was, which the form confirms two lines below.
        Q_EMIT picker->cancelled();
        QTRY_VERIFY(!w.window.findChild<TabroDatePicker*>());
        QCOMPARE(w.screen->form().first, today);

        // The first day moves past the last one, today + 9 against today + 5, and takes the last
        // day along with it.
        pick(u"bannerFrom"_s, today.addDays(9));
        QCOMPARE(w.screen->form().last, today.addDays(9));
        // The other way round nothing is mended: a last day of today + 2 before a first day of
        // today + 9 stays as chosen, and the save is what refuses it.
        pick(u"bannerTo"_s, today.addDays(2));
        QCOMPARE(w.screen->form().last, today.addDays(2));
        QCOMPARE(w.text(u"bannerTo"_s), u"По "_s + today.addDays(2).toString(u"dd.MM.yyyy"_s));
        w.tap(u"bannerSave"_s);
        QCOMPARE(w.message(), u"Последний день показа не раньше первого"_s);
        QVERIFY(w.writes().isEmpty());

        // A stored day outside the picker's range is shown and kept until a day is chosen.
        EditorWindow old;
        // This day lies before the earliest one the calendar offers. Opening the picker and
        // cancelling must not pull it into the range.
        old.open(record(u"DRAFT"_s, {{"showFrom", "2020-01-01"}}));
        QVERIFY(old.loaded());
        QCOMPARE(old.text(u"bannerFrom"_s), u"С 01.01.2020"_s);
        old.tap(u"bannerFrom"_s);
        QTRY_VERIFY((picker = old.window.findChild<TabroDatePicker*>()));
        Q_EMIT picker->cancelled();
        QTRY_VERIFY(!old.window.findChild<TabroDatePicker*>());
        QCOMPARE(old.screen->form().first, QDate(2020, 1, 1));
    }

    void savedMessagesAndTheChangedFlag() {
        struct Case {
            const char* name;
            QString status;
            QString message;
            QString saveLabel;
        };
        // The wording follows the status: saving a published banner changes the front page at
        // once, while a withdrawn one is treated as a draft in both the label and the message.
        const Case cases[] = {
            {"published", u"PUBLISHED"_s, u"Сохранено, на главной уже новое"_s, u"Сохранить"_s},
            {"draft", u"DRAFT"_s, u"Черновик сохранён"_s, u"Сохранить черновик"_s},
            {"withdrawn", u"WITHDRAWN"_s, u"Черновик сохранён"_s, u"Сохранить черновик"_s},
        };
        for (const Case& c : cases) {
            EditorWindow w;
            // The window's own PATCH answer is a DRAFT record, which would turn the published and
            // withdrawn cases into drafts, so each case answers with its own status.
            w.f->server.on("PATCH", kBanners + u"/b1"_s, FakeResponse::json(record(c.status)));
            w.open(record(c.status));
            QVERIFY(w.loaded());
            QCOMPARE(w.text(u"bannerSave"_s), c.saveLabel);
            QVERIFY2(!w.screen->changed(), c.name);
            w.tap(u"bannerSave"_s);
            QTRY_VERIFY2(w.message() == c.message, c.name);
            // The flag was false before the save and is set by it; the next part of this test
            // shows where it goes.
            QVERIFY2(w.screen->changed(), c.name);
        }
        // Opened as a page: the back arrow hands back the flag.
        for (const bool save : {false, true}) {
            EditorWindow w;
            w.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w.window));
            BusinessController* c = w.f->controller.get();
            // The editor is made by the page opener here instead of open(), as it is the opened
            // page that returns a result. The builder takes a plain pointer to the controller,
            // which the window's fixture keeps alive through this turn of the loop.
            auto pageCall = openFullPage(&w.window, u"bannerEditor"_s, [c](QWidget* holder) -> QWidget* {
                return new BannerEditorScreen(*c, Banner::fromJson(record(u"DRAFT"_s)), std::nullopt, holder);
            });
            // Holds the running call in a form that can be asked again and again whether it is
            // done, while the test goes on pressing buttons.
            const TabroSharedTask<std::optional<QVariant>> result(std::move(pageCall));
            QTRY_VERIFY(visibleNamed(u"bannerEditor"_s));
            if (save) {
                QTRY_VERIFY(visibleNamed(u"bannerSave"_s));
                pressControl(visibleNamed(u"bannerSave"_s));
                // The message marks the end of the save. Going back before it appears could close
                // the page with the flag not yet set.
                QTRY_VERIFY(visibleNamed(u"messageText"_s));
            }
            QTRY_VERIFY(visibleNamed(u"bannerBack"_s));
            pressControl(visibleNamed(u"bannerBack"_s));
            QTRY_VERIFY(result.isDone());
            // A page closed without any value counts as false, so the result equals whether a save
            // was made.
            QCOMPARE(result.result().value_or(QVariant()).toBool(), save);
        }
    }

    void publishing() {
        // Missing pictures are named, and nothing is sent.
        struct Case {
            const char* name;
            std::optional<QJsonObject> banner;
            QString message;
        };
        // A banner never saved lacks both pictures. In the second case the phone has a Kazakh
        // picture only, and that does not fill the required Russian place.
        const Case cases[] = {
            {"never saved", std::nullopt, u"Загрузите картинки: «Сайт, компьютер», «Телефон и приложение»"_s},
            {"no phone picture", record(u"DRAFT"_s, {{"pictures", QJsonArray{picture(u"DESKTOP"_s, u"ru"_s),
                                                                              picture(u"MOBILE"_s, u"kk"_s)}}}),
             u"Загрузите картинки: «Телефон и приложение»"_s},
        };
        for (const Case& c : cases) {
            EditorWindow w;
            w.open(c.banner);
            QVERIFY(w.loaded());
            w.tap(u"bannerPublish"_s);
            QVERIFY2(w.message() == c.message, c.name);
            // The pictures are checked before the question is asked, so no confirmation may be
            // open.
            QVERIFY(!visibleNamed(u"bannerConfirm"_s));
        }
        // The form goes first, then publish; the summary shows the page as it is.
        {
            EditorWindow w;
            // The window has no route for publishing, so a test that goes through with it
            // registers the answer itself.
            w.f->server.on("POST", kBanners + u"/b1/publish"_s, FakeResponse::json(record(u"PUBLISHED"_s)));
            w.open(record(u"DRAFT"_s, {{"altKk", "Түскі ас"}}));
            QVERIFY(w.loaded());
            w.tap(u"bannerPublish"_s);
            QTRY_VERIFY(visibleNamed(u"bannerConfirm"_s));
            // Accepts either wording of the place: the one used for the options or the one used
            // for the list of places.
            QVERIFY(labelShownIn(u"Все филиалы · Алматы"_s) || labelShownIn(u"Алматы · все филиалы"_s));
            QVERIFY(labelShownIn(u"Сайт, компьютер: загружена\nТелефон и приложение: загружена\n"
                                 u"На казахском: компьютер нет, телефон нет"_s));
            QVERIFY(labelShownIn(u"с 01.03.2026 по 31.03.2026, по времени филиала"_s));
            answerDialog(u"bannerConfirmOk"_s);
            QTRY_COMPARE(w.message(), u"На главной"_s);
            // The save has to come first, so that what is published is the form on the screen and
            // not the record as last stored.
            QCOMPARE(w.writes(), (QStringList{u"PATCH /site-banners/b1"_s, u"POST /site-banners/b1/publish"_s}));
            // The answer is a published record, so the bar now offers withdrawal and the save
            // button drops the word for a draft.
            QTRY_VERIFY(w.shows(u"bannerWithdraw"_s));
            QCOMPARE(w.text(u"bannerSave"_s), u"Сохранить"_s);
        }
        // A refused save publishes nothing; its message is the only one.
        {
            EditorWindow w;
            w.f->server.on("PATCH", kBanners + u"/b1"_s, FakeResponse::error(422, u"BAD"_s, u"Не так"_s));
            w.open(record(u"DRAFT"_s));
            QVERIFY(w.loaded());
            w.tap(u"bannerPublish"_s);
            answerDialog(u"bannerConfirmOk"_s);
            QTRY_COMPARE(w.message(), u"Не так"_s);
            // Waits until no call is pending, so that a publish sent after the refused save would
            // already be in the log.
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QCOMPARE(w.writes(), QStringList{u"PATCH /site-banners/b1"_s});
            QVERIFY(!w.screen->busy());
            QVERIFY(!w.screen->changed());
        }
    }

    void withdrawing() {
        EditorWindow w;
        // Unlike publishing, withdrawing sends nothing but its own request, so edits in the form
        // are not saved on the way.
        w.f->server.on("POST", kBanners + u"/b1/withdraw"_s, FakeResponse::json(record(u"WITHDRAWN"_s)));
        w.open(record(u"PUBLISHED"_s));
        QVERIFY(w.loaded());
        QVERIFY(w.shows(u"bannerPublishedNote"_s));
        // Cancelled: nothing changes.
        w.tap(u"bannerWithdraw"_s);
        answerDialog(u"bannerConfirmCancel"_s);
        QTRY_VERIFY(!visibleNamed(u"bannerConfirm"_s));
        QVERIFY(queuedWorkDone());
        // The cancelled question is closed and queued work has run, so a request sent in spite of
        // the answer would be seen here.
        QVERIFY(w.writes().isEmpty());
        w.tap(u"bannerWithdraw"_s);
        QTRY_VERIFY(visibleNamed(u"bannerConfirmOk"_s));
        auto* ok = qobject_cast<TabroButton*>(visibleNamed(u"bannerConfirmOk"_s));
        QVERIFY(ok);
        // Withdrawing is marked as a dangerous action, and its button repeats the action's name in
        // place of a plain consent.
        QVERIFY(ok->params().kind == TabroButtonKind::danger);
        QCOMPARE(ok->params().label, u"Снять с главной"_s);
        pressControl(ok);
        QTRY_COMPARE(w.message(), u"Баннер снят с главной"_s);
        // No save first.
        QCOMPARE(w.writes(), QStringList{u"POST /site-banners/b1/withdraw"_s});
        QVERIFY(w.screen->changed());
        QTRY_VERIFY(w.shows(u"bannerPublish"_s));
    }

    // A change of theme re-colours the banner's notes in place: the note beside the status and
    // the read-only note took the old theme's colours and kept them, light on light after a
    // switch from dark.
    void aThemeChangeRecoloursTheNotes_data() {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("key");
        // Says which colour the note should take in the dark theme: the muted one for the note
        // beside the status, the normal text colour for the read-only note.
        QTest::addColumn<bool>("muted");
        QTest::newRow("published") << true << u"bannerPublishedNote"_s << true;
        QTest::newRow("read-only") << false << u"bannerReadOnlyNote"_s << false;
    }
    void aThemeChangeRecoloursTheNotes() {
        QFETCH(bool, editable);
        QFETCH(QString, key);
        QFETCH(bool, muted);
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        EditorWindow w;
        w.open(editable ? record(u"PUBLISHED"_s) : record(u"PUBLISHED"_s, {{"canEdit", false}, {"target", "NETWORK"}}));
        QVERIFY(w.loaded());
        QWidget* holder = w.need<QWidget>(key);
        // The key may name the label itself or a box around it, so both shapes lead to the label
        // whose colour is compared.
        const QPointer<QLabel> note = qobject_cast<QLabel*>(holder) ? qobject_cast<QLabel*>(holder)
                                                                     : holder->findChild<QLabel*>();
        QVERIFY(note);
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        const TabroTheme& dark = TabroTheme::of();
        // Checked a second time after the switch: a note that was rebuilt instead of re-coloured
        // leaves this pointer null.
        QVERIFY(note);
        QCOMPARE(note->palette().color(QPalette::WindowText), muted ? dark.neutrals.muted : dark.neutrals.text);
    }

    void readOnlyAndTheBar() {
        EditorWindow w;
        w.open(record(u"PUBLISHED"_s, {{"canEdit", false}, {"target", "NETWORK"}}));
        QVERIFY(w.loaded());
        QVERIFY(w.shows(u"bannerReadOnlyNote"_s));
        QVERIFY(w.shows(u"bannerPreview"_s));
        // For a read-only banner the actions are not made at all, while its fields exist but are
        // disabled; the two kinds of check are not interchangeable.
        QVERIFY(!w.find(u"bannerSave"_s) && !w.find(u"bannerWithdraw"_s));
        QVERIFY(!w.enabled(u"bannerFrom"_s));
        QVERIFY(!w.need<QLineEdit>(u"bannerAltRu"_s)->isEnabled());
        QVERIFY(!w.find(u"bannerUpload-desktop"_s) && !w.find(u"bannerRemove-desktop"_s));
        QVERIFY(!w.shows(u"bannerPublishedNote"_s));
        // An editable banner in a narrow bar: the preview alone over the other two.
        EditorWindow e;
        e.window.resize(400, 700);
        e.open(record(u"DRAFT"_s));
        QVERIFY(e.loaded());
        auto* bar = e.screen->findChild<BannerActionBar*>();
        QVERIFY(bar);
        // The bar may settle after the window is shown, so the layout is waited for rather than
        // read once.
        QTRY_VERIFY(bar->layoutNow() == BannerActionBar::Layout::split);
        // A new banner has no preview yet.
        EditorWindow n;
        // The preview shows a stored record, and a banner that was never saved has none.
        n.open();
        QVERIFY(n.loaded());
        QVERIFY(!n.enabled(u"bannerPreview"_s));
    }

    void linkSection() {
        EditorWindow w;
        // Opened from a promotion: that promotion is selected from the start and remains the one
        // to come back to.
        w.open(std::nullopt, u"pr1"_s);
        QVERIFY(w.loaded());
        auto* select = w.need<TabroSelect>(u"bannerTarget-PROMOTION"_s);
        QVERIFY(select);
        QCOMPARE(select->shownText(), u"Обед"_s);
        // Another kind clears the choice; back again restores the page's promotion.
        w.tap(u"bannerLink-CATEGORY"_s);
        QCOMPARE(w.screen->form().linkId, std::nullopt);
        w.tap(u"bannerLink-PROMOTION"_s);
        QCOMPARE(w.screen->form().linkId, std::optional(u"pr1"_s));
        // A product whose category is gone: its name and the separator.
        w.tap(u"bannerLink-PRODUCT"_s);
        QComboBox* products = w.need<TabroSelect>(u"bannerTarget-PRODUCT"_s)->combo();
        // Options read as the product's name, the separator and its category. For p2 the category
        // is not offered, so the text ends after the separator.
        QCOMPARE(products->itemText(0), u"Борщ · Супы"_s);
        QCOMPARE(products->itemText(1), u"Чай · "_s);
        // Pages: the list, and the way to the info pages.
        w.tap(u"bannerLink-PAGE"_s);
        QVERIFY(w.shows(u"bannerOpenPages"_s));

        // Empty lists say so.
        EditorWindow e(choicesWith({{"categories", QJsonArray{}}}));
        e.open();
        QVERIFY(e.loaded());
        e.tap(u"bannerLink-CATEGORY"_s);
        QCOMPARE(e.text(u"bannerLinkEmpty"_s), u"В меню нет включённых категорий"_s);

        // A target no longer offered stays, under its name or as gone; the problem shows only for
        // the link the server checked.
        struct Gone {
            // The first record has a name and a problem from the server, the second has neither.
            // An absent name gives a general label in the list and empty quotes in the summary.
            QJsonObject more;
            QString label;
            QString summary;
        };
        const Gone gone[] = {
            {{{"linkKind", "PROMOTION"}, {"promotionId", "old"}, {"linkName", "Осень"}, {"linkProblem", "Акция кончилась"}},
             u"Осень"_s,
             u"Акция «Осень»"_s},
            {{{"linkKind", "PROMOTION"}, {"promotionId", "old"}}, u"Цель снята"_s, u"Акция «»"_s},
        };
        for (const Gone& g : gone) {
            EditorWindow o;
            o.f->server.on("POST", kBanners + u"/b1/publish"_s, FakeResponse::json(record(u"PUBLISHED"_s)));
            o.open(record(u"DRAFT"_s, g.more));
            QVERIFY(o.loaded());
            QComboBox* combo = o.need<TabroSelect>(u"bannerTarget-PROMOTION"_s)->combo();
            // One offered promotion and the stored one that is no longer offered, added after it.
            // Without that second entry the list could not show what the banner points to.
            QCOMPARE(combo->count(), 2);
            QCOMPARE(combo->itemText(1), g.label);
            QCOMPARE(o.shows(u"bannerLinkProblem"_s), g.more.contains("linkProblem"));
            o.tap(u"bannerPublish"_s);
            QTRY_VERIFY(visibleNamed(u"bannerConfirm"_s));
            QVERIFY(labelShownIn(g.summary));
            answerDialog(u"bannerConfirmCancel"_s);
            QTRY_VERIFY(!visibleNamed(u"bannerConfirm"_s));
            if (g.more.contains("linkProblem")) {
                QComboBox* again = o.need<TabroSelect>(u"bannerTarget-PROMOTION"_s)->combo();
                again->setCurrentIndex(0);
                // Setting the index from code does not emit activated in Qt, which is kept for a
                // choice made by the user, so the test emits it to make the editor react.
                Q_EMIT again->activated(0);
                // The problem belongs to the stored link. Once another promotion is chosen the
                // server has said nothing about it, so the note goes.
                QTRY_VERIFY(!o.shows(u"bannerLinkProblem"_s));
            }
        }
    }

    void placesSection() {
        struct Case {
            const char* name;
            QJsonObject choices;
            QStringList options;
        };
        // The network replaces the cities in the list, cities are offered one by one without it,
        // and picking branches closes the list each time.
        const Case cases[] = {
            {"the network", choicesWith({{"network", true}}), {u"NETWORK"_s, u"PICK"_s}},
            {"one city", choicesWith({{"cities", QJsonArray{city(u"ast"_s, u"Астана"_s, {})}}}),
             {u"CITY:ast"_s, u"PICK"_s}},
            {"two cities", choicesWith(), {u"CITY:alm"_s, u"CITY:ast"_s, u"PICK"_s}},
        };
        const SitesTexts& t = appStrings().sites();
        for (const Case& c : cases) {
            QStringList codes;
            for (const auto& [code, label] : bannerPlaceOptions(BannerChoices::fromJson(c.choices), t))
                codes << code;
            QVERIFY2(codes == c.options, c.name);
        }
        // With one city its name would tell nothing, so the label leaves it out; with two cities
        // each label names its own.
        QCOMPARE(bannerPlaceOptions(BannerChoices::fromJson(cases[1].choices), t)[0].second, u"Все филиалы"_s);
        QCOMPARE(bannerPlaceOptions(BannerChoices::fromJson(cases[2].choices), t)[1].second, u"Все филиалы · Астана"_s);
        const BannerChoices two = BannerChoices::fromJson(choicesWith());
        // A city that is not among the choices still gets a line, with a general word where its
        // name would stand.
        QCOMPARE(bannerPlacesText(two, u"CITY:nope"_s, {}, t), QStringList{u"Город · все филиалы"_s});
        // One line for each known branch, with its city in front. The id zz matches no branch and
        // is left out without an error.
        QCOMPARE(bannerPlacesText(two, u"PICK"_s, {u"r4"_s, u"r2"_s, u"zz"_s}, t),
                 (QStringList{u"Алматы · Достык"_s, u"Астана · Мангилик Ел"_s}));

        // A city user opening a banner of the whole network: the line above, nothing selected.
        EditorWindow n;
        // The default choices do not allow the network, so no option matches this record and its
        // places are told in text.
        n.open(record(u"DRAFT"_s, {{"target", "NETWORK"}}));
        QVERIFY(n.loaded());
        QCOMPARE(n.text(u"bannerPlacesText"_s), u"Все филиалы сети"_s);

        // The city tile: mixed after two of three, then all, then none.
        EditorWindow w;
        w.open();
        QVERIFY(w.loaded());
        QCOMPARE(w.screen->form().target, u"PICK"_s);
        w.tap(u"bannerBranch-r1"_s);
        w.tap(u"bannerBranch-r2"_s);
        // An empty value means mixed: two of the city's three branches are picked. The other city
        // is untouched and stays at false.
        QCOMPARE(w.check(u"bannerCity-alm"_s)->params().value, std::nullopt);
        QCOMPARE(w.check(u"bannerCity-ast"_s)->params().value, std::optional(false));
        // A tap on a mixed city picks all its branches, r3 included, and a tap on a full one
        // clears them.
        w.tap(u"bannerCity-alm"_s);
        QCOMPARE(w.check(u"bannerCity-alm"_s)->params().value, std::optional(true));
        QCOMPARE(w.screen->form().picked, (std::set<QString>{u"r1"_s, u"r2"_s, u"r3"_s}));
        w.tap(u"bannerCity-alm"_s);
        QVERIFY(w.screen->form().picked.empty());
        // A place option keeps the picked branches.
        w.tap(u"bannerBranch-r4"_s);
        // Switching to a whole city hides the picked branches without clearing them, so r4 is back
        // when picking is chosen again.
        w.tap(u"bannerWhere-CITY:alm"_s);
        w.tap(u"bannerWhere-PICK"_s);
        QCOMPARE(w.screen->form().picked, std::set<QString>{u"r4"_s});
    }

    // A tap on a branch or its city re-checks the tiles where they stand: nothing on the page is
    // made again, and the tapped tile keeps the focus.
    void aTapOnABranchKeepsThePage() {
        EditorWindow w;
        w.open();
        QVERIFY(w.loaded());
        QCOMPARE(w.screen->form().target, u"PICK"_s);
        // Recorded after loading, so the widgets made while the editor was being built are not
        // counted as new.
        const KeptWidgets kept(w.screen);
        struct Tap {
            QString key;
            std::optional<bool> city;
            bool first;
        };
        // The steps in turn: r1 on makes the city mixed, the city tap fills it, r2 off makes it
        // mixed with r1 still on, the next tap fills it again, and the last one clears it together
        // with r1.
        const Tap taps[] = {{u"bannerBranch-r1"_s, std::nullopt, true},
                            {u"bannerCity-alm"_s, true, true},
                            {u"bannerBranch-r2"_s, std::nullopt, true},
                            {u"bannerCity-alm"_s, true, true},
                            {u"bannerCity-alm"_s, false, false}};
        for (const Tap& tap : taps) {
            auto* tile = w.need<QWidget>(tap.key);
            tile->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(tile->hasFocus());
            w.tap(tap.key);
            // Checked at once and not waited for, since focus that leaves the tile and comes back
            // would already be a fault for keyboard users.
            QVERIFY2(tile->hasFocus(), qPrintable(tap.key));
            QCOMPARE(w.check(u"bannerCity-alm"_s)->params().value, tap.city);
            QCOMPARE(w.check(u"bannerBranch-r1"_s)->params().value, std::optional(tap.first));
        }
        QCOMPARE(w.check(u"bannerCity-ast"_s)->params().value, std::optional(false));
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", "_s)));
        // Nothing gone and nothing made are separate checks: a rebuilt tile would show in both
        // lists, an added one only in this list.
        QVERIFY2(kept.made().isEmpty(), qPrintable(kept.made().join(u", "_s)));
        QVERIFY(w.screen->form().picked.empty());
    }

    void choicesReloadedAfterTheInfoPages() {
        EditorWindow w;
        w.open();
        QVERIFY(w.loaded());
        // Changed after the first load, so only a second read of the choices can bring the
        // permission for the network.
        w.f->server.on("GET", kChoicesPath, FakeResponse::json(choicesWith({{"network", true}})));
        w.tap(u"bannerLink-PAGE"_s);
        w.tap(u"bannerOpenPages"_s);
        QTRY_VERIFY(visibleNamed(u"infoPages"_s) || w.f->server.count("GET", kChoicesPath) == 1);
        QWidget* pages = nullptr;
        // The fixture grants the right to banners alone, so the page that opens may be the info
        // pages or the note about missing rights. Closing either one must lead to the reload.
        QTRY_VERIFY((pages = visibleNamed(u"noRightsPage"_s)) || (pages = visibleNamed(u"infoPages"_s)));
        closeWindowOf(pages);
        QTRY_COMPARE(w.f->server.count("GET", kChoicesPath), 2);
        // A banner never saved takes the default target again.
        QTRY_COMPARE(w.screen->form().target, u"NETWORK"_s);
    }

    // The captions outlive the page's rebuilds; their words must follow a switch all the same.
    void captionsFollowTheLanguage() {
        EditorWindow w;
        w.open(record(u"DRAFT"_s));
        QVERIFY(w.loaded());
        auto* field = w.need<QLineEdit>(u"bannerAltRu"_s);
        // Typed and not saved: the switch must reword what surrounds the field without touching
        // its text.
        field->setText(u"Обед дешевле на треть"_s);
        const SitesTexts& ru = stringsFor(u"ru"_s).sites();
        const SitesTexts& kk = stringsFor(u"kk"_s).sites();
        const QStringList ruWords{ru.caption(), ru.altRu(), ru.altKk(), ru.altKkHelp()};
        const QStringList kkWords{kk.caption(), kk.altRu(), kk.altKk(), kk.altKkHelp()};
        // Proves first that the Russian words can be found as labels; otherwise their absence
        // after the switch would say nothing.
        for (const QString& word : ruWords)
            QVERIFY2(showsLabel(&w.window, word), qPrintable(word));
        switchLanguage(*w.f, u"kk"_s);
        // Back to Russian however the test ends: the next tests read Russian words.
        const auto back = qScopeGuard([&w] { switchLanguage(*w.f, u"ru"_s); });
        for (int i = 0; i < ruWords.size(); ++i) {
            // A word that is the same in both languages could not show whether the label had
            // changed.
            QVERIFY(kkWords[i] != ruWords[i]);
            QTRY_VERIFY2(showsLabel(&w.window, kkWords[i]), qPrintable(kkWords[i]));
            QVERIFY2(!showsLabel(&w.window, ruWords[i]), qPrintable(ruWords[i]));
        }
        // The same field as before, which is how it keeps the typed text, while its placeholder
        // follows the language.
        QCOMPARE(w.find<QLineEdit>(u"bannerAltRu"_s), field);
        QCOMPARE(field->text(), u"Обед дешевле на треть"_s);
        QCOMPARE(field->placeholderText(), kk.altRu());
        QVERIFY(queuedWorkDone());
        // Looks at banner calls only, so a write that the choice of language might make by itself
        // does not count.
        QVERIFY(w.writes().filter(u"/site-banners"_s).isEmpty());
    }

    // A change of language keeps the banner's sections: the status, the link tiles, the picture
    // tiles, the places and the days stay, each worded in the new language, and the focused
    // tile keeps the focus; the dark theme keeps them too.
    void aLanguageSwitchKeepsTheSections() {
        EditorWindow w;
        w.open(record(u"PUBLISHED"_s));
        QVERIFY(w.loaded());
        const QStringList keys{u"bannerStatus"_s, u"bannerPublishedNote"_s, u"bannerLink-NONE"_s,
                               u"bannerFrom"_s, u"bannerTo"_s};
        std::vector<QPointer<QWidget>> kept;
        // Guarded pointers taken before the switch; afterwards each must still be alive and still
        // be what its key leads to.
        for (const QString& key : keys)
            kept.emplace_back(w.need<QWidget>(key));
        const QPointer<BannerPictureTile> picture = w.screen->findChild<BannerPictureTile*>();
        auto* tile = w.need<QWidget>(u"bannerLink-NONE"_s);
        tile->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tile->hasFocus());
        const SitesTexts& kk = stringsFor(u"kk"_s).sites();

        switchLanguage(*w.f, u"kk"_s);
        const auto back = qScopeGuard([&w] { switchLanguage(*w.f, u"ru"_s); });
        // The dark theme comes on top of the new language, so the checks below cover both changes
        // with one set of pointers.
        const KitScope scope({.theme = kitTheme(TabroBrightness::dark)});
        for (size_t i = 0; i < kept.size(); ++i)
            QVERIFY2(kept[i] && w.find<QWidget>(keys[int(i)]) == kept[i].data(), qPrintable(keys[int(i)]));
        QVERIFY(picture && w.screen->findChild<BannerPictureTile*>() == picture.data());
        QVERIFY(tile->hasFocus());
        QCOMPARE(w.need<QLabel>(u"bannerPublishedNote"_s)->text(), kk.publishedNote());
        // The tile's accessible name has to be reworded along with the visible texts, or a screen
        // reader would go on in Russian.
        QCOMPARE(tile->accessibleName(), kk.linkKind(u"NONE"_s));
        for (const QString& word : {kk.linkTitle(), kk.pictures(), kk.whereTitle(), kk.showPeriod(),
                                    kk.inRussianRequired(), kk.bannerTitle()})
            QVERIFY2(showsLabel(&w.window, word), qPrintable(word));
        QVERIFY(queuedWorkDone());
        QVERIFY(w.writes().filter(u"/site-banners"_s).isEmpty());
    }

    // A save in flight rests the picture buttons in place: the sections stay.
    void aSaveInFlightKeepsTheSections() {
        EditorWindow w;
        // Holds the answer back until release(), which gives the test a steady moment in the
        // middle of the save.
        FakeHold gate;
        w.f->server.on("PATCH", kBanners + u"/b1"_s, FakeResponse::json(record(u"DRAFT"_s)).held(gate));
        w.open(record(u"DRAFT"_s));
        QVERIFY(w.loaded());
        const QPointer<QWidget> picture = w.need(u"bannerPicture-desktop"_s);
        QVERIFY(w.enabled(u"bannerUpload-desktop"_s));
        w.tap(u"bannerSave"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(w.screen->busy());
        // The two findings are stored now and checked after the release. A failing check at this
        // point would leave the test with the answer still held.
        const bool kept = picture && w.find(u"bannerPicture-desktop"_s) == picture;
        const bool rests = !w.enabled(u"bannerUpload-desktop"_s);
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(kept);
        QVERIFY(rests);
        // The buttons come back once the answer has arrived, so the rest lasts no longer than the
        // call.
        QTRY_VERIFY(w.enabled(u"bannerUpload-desktop"_s));
    }

    void closedMidSave() {
        EditorWindow w;
        FakeHold gate;
        w.f->server.on("PATCH", kBanners + u"/b1"_s, FakeResponse::json(record(u"DRAFT"_s)).held(gate));
        w.open(record(u"DRAFT"_s));
        QVERIFY(w.loaded());
        w.tap(u"bannerSave"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(w.screen->busy());
        // The screen goes away while its request is still waiting. The answer that follows must
        // not touch it and must leave no message in the window, which lives on.
        delete w.screen;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!w.message());
    }

private:
    static bool labelShownIn(const QString& text) {
        // Searches all widgets of the application, because the confirmation need not be a child of
        // the editor's window. Here the label must really be on screen, a stricter test than the
        // one in showsLabel.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->isVisible() && label->text() == text)
                return true;
        return false;
    }
};

// Tests of the picture slots: the type of a picked file, the tiles with their hints and buttons,
// uploads and removals through the fake server, and the preview.
class BannerPicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The bytes say the type, never the name; bytes that are no picture are none.
    void contentTypes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QString>>("type");
        QTest::newRow("png") << u"Баннер.PNG"_s << pictureBytes(u"a.png"_s, 20) << std::optional(u"image/png"_s);
        QTest::newRow("webp") << u"photo.WebP"_s << pictureBytes(u"a.webp"_s, 20) << std::optional(u"image/webp"_s);
        QTest::newRow("jpeg named png") << u"slip.png"_s << pictureBytes(u"a.jpg"_s, 20) << std::optional(u"image/jpeg"_s);
        QTest::newRow("png named jpg") << u"photo.jpg"_s << pictureBytes(u"a.png"_s, 20) << std::optional(u"image/png"_s);
        // The bytes are those of a GIF, which is not among the accepted types, so the .jpg ending
        // does not help.
        QTest::newRow("no picture") << u"photo.jpg"_s << QByteArray("GIF89a") << std::optional<QString>();
        // The name still has a part to play: genuine JPEG bytes under a name without an ending
        // give no type.
        QTest::newRow("no kind in the name") << u"photo"_s << pictureBytes(u"a.jpg"_s, 20) << std::optional<QString>();
    }
    void contentTypes() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, type);
        QCOMPARE(bannerContentType(BannerPickedFile{.bytes = bytes, .name = name}), type);
    }

    void tiles() {
        // Describes only the phone's shape, so the computer slot shows what the editor uses when
        // the server names no shape.
        EditorWindow w(choicesWith({{"shapes", QJsonArray{QJsonObject{{"kind", "MOBILE"},
                                                                        {"ratioW", 16},
                                                                        {"ratioH", 9},
                                                                        {"hint", "Лицо в центре"},
                                                                        {"short", "16:9, от 1280×720"}}}}}));
        w.open(record(u"PUBLISHED"_s, {{"pictures", QJsonArray{picture(u"DESKTOP"_s, u"ru"_s), picture(u"MOBILE"_s, u"ru"_s),
                                                                picture(u"MOBILE"_s, u"kk"_s)}}}));
        QVERIFY(w.loaded());
        QCOMPARE(w.text(u"bannerHint-mobile"_s), u"16:9, от 1280×720"_s);
        QCOMPARE(w.text(u"bannerHint-desktop"_s), u"3:1, от 1200×400"_s);
        auto* phone = w.need<BannerSlotPicture>(u"bannerSlotPicture-mobile"_s);
        QVERIFY(phone);
        // Compares the proportions with 16:9, about 1.778, and leaves 0.02 for the rounding of the
        // frame to the tile's size.
        QVERIFY(qAbs(phone->frame().width() / phone->frame().height() - 16.0 / 9) < 0.02);
        // A Kazakh slot joins the shape's own hint with the note that the Russian picture is used
        // instead. The computer slot has no such hint, so the note stands alone.
        QCOMPARE(w.need(u"bannerHintMore-mobile-kk"_s)->accessibleName(), u"Лицо в центре. Если нет, покажется русская"_s);
        QCOMPARE(w.need(u"bannerHintMore-desktop-kk"_s)->accessibleName(), u"Если нет, покажется русская"_s);
        QVERIFY(w.text(u"bannerFile-desktop"_s).startsWith(u"Загружена "_s));
        QVERIFY(w.text(u"bannerFile-desktop"_s).endsWith(u"×480"_s));
        // Published: no removal of the Russian pictures, but of a Kazakh one.
        QVERIFY(!w.find(u"bannerRemove-desktop"_s) && !w.find(u"bannerRemove-mobile"_s));
        QVERIFY(w.find(u"bannerRemove-mobile-kk"_s));
        // There is no Kazakh computer picture in this record, so there is nothing to offer for
        // removal.
        QVERIFY(!w.find(u"bannerRemove-desktop-kk"_s));

        EditorWindow d;
        d.open(record(u"DRAFT"_s));
        QVERIFY(d.loaded());
        // On a draft the Russian pictures can be removed as well, since the requirement for them
        // is met only at publishing.
        QVERIFY(d.find(u"bannerRemove-desktop"_s) && d.find(u"bannerRemove-mobile"_s));
        QVERIFY(!d.find(u"bannerRemove-mobile-kk"_s));
    }

    void uploadRules() {
        QTemporaryDir dir;
        // Writes bytes of the kind that the name's ending calls for, at the wanted size, and
        // returns the path. The file closes when the lambda ends, before the editor opens it.
        const auto file = [&dir](const QString& name, qint64 size) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(pictureBytes(name, size));
            return f.fileName();
        };
        // Too large: refused with the size and the limit, nothing sent; exactly the limit goes.
        {
            EditorWindow w;
            w.f->server.on("PUT", kBanners + u"/b1/images/*"_s, FakeResponse::json(record(u"DRAFT"_s)));
            w.open(record(u"DRAFT"_s));
            QVERIFY(w.loaded());
            // 6600000 / 1048576 is about 6.29, which the message rounds to 6,3. The limit of
            // 5242880 bytes is shown as 5.
            w.dialogs.setNextFileName(file(u"big.jpg"_s, 6600000));
            w.tap(u"bannerUpload-desktop"_s);
            QTRY_COMPARE(w.message(), u"Файл 6,3 МБ: можно не больше 5 МБ. Сохраните картинку в JPG или WebP"_s);
            QVERIFY(queuedWorkDone());
            QVERIFY(w.writes().isEmpty());
            // Exactly the limit, so the comparison has to let an equal size through; a strict one
            // would refuse this file.
            w.dialogs.setNextFileName(file(u"Баннер.PNG"_s, 5242880));
            w.tap(u"bannerUpload-mobile-kk"_s);
            QVERIFY(w.f->server.waitForRequest("PUT", kBanners + u"/b1/images/mobile-kk"_s, 1, kTabroTestWaitMs));
            const FakeRequest put = w.f->server.requests("PUT", kBanners + u"/b1/images/mobile-kk"_s).first();
            QCOMPARE(put.body.size(), 5242880);
            QCOMPARE(put.header("Content-Type"), QByteArray("image/png"));
            QTRY_COMPARE(w.message(), u"Картинка «Телефон и приложение · на казахском» загружена"_s);
            QVERIFY(w.screen->changed());
            // The bytes say the type: a JPEG named .png goes as a JPEG; bytes that are no picture
            // are refused before anything is sent.
            w.dialogs.setNextFileName(pictureFile(dir, u"slip.png"_s, pictureBytes(u"a.jpg"_s, 100)));
            w.tap(u"bannerUpload-mobile"_s);
            QVERIFY(w.f->server.waitForRequest("PUT", kBanners + u"/b1/images/mobile"_s, 1, kTabroTestWaitMs));
            QCOMPARE(w.f->server.requests("PUT", kBanners + u"/b1/images/mobile"_s).first().header("Content-Type"),
                     QByteArray("image/jpeg"));
            // Lets the upload finish first, so that its message and its resting buttons do not mix
            // with the next step.
            QTRY_VERIFY(allAnswered(*w.f->controller->api().client()));
            w.dialogs.setNextFileName(pictureFile(dir, u"notes.jpg"_s, "just text"));
            w.tap(u"bannerUpload-desktop"_s);
            QTRY_COMPARE(w.message(), u"Это не фото. Выберите файл JPEG, PNG или WebP"_s);
            QVERIFY(queuedWorkDone());
            // The two uploads above and nothing more: neither the file that was too large nor the
            // text file reached the server.
            QCOMPARE(w.writes().size(), 2);
            // A cancelled choice does nothing.
            w.dialogs.cancelNext();
            w.tap(u"bannerUpload-desktop"_s);
            // No call is pending after a cancelled choice, so the count that follows is final.
            QVERIFY(allAnswered(*w.f->controller->api().client()));
            QCOMPARE(w.writes().size(), 2);
        }
        // A new banner: picked first, then the form refuses; with a valid form it is made first.
        {
            // With the network allowed the new banner has a valid target from the start, so the
            // caption is the only thing the form can refuse.
            EditorWindow w(choicesWith({{"network", true}}));
            w.f->server.on("PUT", kBanners + u"/new1/images/desktop"_s, FakeResponse::json(record(u"DRAFT"_s)));
            w.open();
            QVERIFY(w.loaded());
            w.dialogs.setNextFileName(file(u"a.webp"_s, 10));
            w.tap(u"bannerUpload-desktop"_s);
            QTRY_COMPARE(w.message(), u"Напишите подпись к картинке: что на баннере"_s);
            // The file dialog was shown even though the form was not ready: the check of the form
            // comes after the choice of the file.
            QCOMPARE(w.dialogs.asked().size(), 1);
            QVERIFY(queuedWorkDone());
            QVERIFY(w.writes().isEmpty());
            w.type(u"bannerAltRu"_s, u"Обед дешевле"_s);
            // The earlier choice was dropped with the refusal, so the file has to be picked again.
            w.dialogs.setNextFileName(file(u"a.webp"_s, 10));
            w.tap(u"bannerUpload-desktop"_s);
            QVERIFY(w.f->server.waitForRequest("PUT", kBanners + u"/new1/images/desktop"_s, 1, kTabroTestWaitMs));
            // The picture needs the id of a stored banner, so the banner is created first; new1 in
            // the second path comes from the answer to the first request.
            QCOMPARE(w.writes(), (QStringList{u"POST /site-banners"_s, u"PUT /site-banners/new1/images/desktop"_s}));
            QCOMPARE(w.f->server.requests("PUT", kBanners + u"/new1/images/desktop"_s).first().header("Content-Type"),
                     QByteArray("image/webp"));
        }
        // A refused upload keeps the picture there was.
        {
            EditorWindow w;
            w.f->server.on("PUT", kBanners + u"/b1/images/desktop"_s,
                           FakeResponse::error(422, "UNSUPPORTED_IMAGE", "Картинка не читается"));
            w.open(record(u"DRAFT"_s));
            QVERIFY(w.loaded());
            // The tile's text is kept to compare after the refusal, when the old picture has to be
            // described exactly as before.
            const QString before = w.text(u"bannerFile-desktop"_s);
            w.dialogs.setNextFileName(file(u"a.jpg"_s, 10));
            w.tap(u"bannerUpload-desktop"_s);
            QTRY_COMPARE(w.message(), u"Картинка не читается"_s);
            QVERIFY(queuedWorkDone());
            QCOMPARE(w.text(u"bannerFile-desktop"_s), before);
            QVERIFY(before.startsWith(u"Загружена "_s));
            QVERIFY(w.enabled(u"bannerUpload-desktop"_s));
            // A refused upload has changed nothing on the server, so whoever opened the editor has
            // no reason to reload.
            QVERIFY(!w.screen->changed());
        }
        // A removal takes the answer and marks the change, with no message.
        {
            EditorWindow w;
            // The answer lacks the computer picture, and the tile must take its state from there,
            // without reading the banner again.
            QJsonObject after = record(u"DRAFT"_s, {{"pictures", QJsonArray{picture(u"MOBILE"_s, u"ru"_s)}}});
            w.f->server.on("DELETE", kBanners + u"/b1/images/desktop"_s, FakeResponse::json(after));
            w.open(record(u"DRAFT"_s));
            QVERIFY(w.loaded());
            w.tap(u"bannerRemove-desktop"_s);
            QTRY_VERIFY(w.screen->changed());
            QTRY_COMPARE(w.text(u"bannerFile-desktop"_s), u"Нет картинки"_s);
            QVERIFY(!w.message());
        }
    }

    void closedMidUpload() {
        QTemporaryDir dir;
        QFile f(dir.filePath(u"a.png"_s));
        f.open(QIODevice::WriteOnly);
        f.write(pictureStart(u"a.png"_s));
        // Closing puts the bytes on disk before the editor reads the file; this object stays alive
        // to the end of the test.
        f.close();
        EditorWindow w;
        FakeHold gate;
        w.f->server.on("PUT", kBanners + u"/b1/images/desktop"_s, FakeResponse::json(record(u"DRAFT"_s)).held(gate));
        w.open(record(u"DRAFT"_s));
        QVERIFY(w.loaded());
        w.dialogs.setNextFileName(f.fileName());
        w.tap(u"bannerUpload-desktop"_s);
        QVERIFY(gate.waitForRequest());
        // The same rule as for a save: the screen is deleted while the upload is held, and the
        // late answer must find nothing to touch.
        delete w.screen;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!w.message());
    }

    void preview() {
        // The preview is built from a record alone, with no editor and no server. The Russian
        // computer picture has no sources, the phone has a Russian picture only, and the computer
        // also has a Kazakh one.
        const Banner b = Banner::fromJson(record(
            u"DRAFT"_s,
            {{"pictures", QJsonArray{picture(u"DESKTOP"_s, u"ru"_s, QJsonArray{}),
                                     picture(u"MOBILE"_s, u"ru"_s, {"http://h/phone-big", "http://h/phone-small"}),
                                     picture(u"DESKTOP"_s, u"kk"_s, {"http://h/kk-big"})}}}));
        BannerPreview p(b, u"Обед"_s, QString());
        // A computer picture without renditions: none to show.
        QCOMPARE(p.address(), std::nullopt);
        p.setView(u"phone"_s);
        QCOMPARE(p.address(), std::optional(u"http://h/phone-big"_s));
        p.setKazakh(true);
        // No Kazakh phone picture: the Russian one, with the note; no Kazakh caption: the Russian.
        QCOMPARE(p.address(), std::optional(u"http://h/phone-big"_s));
        QVERIFY(p.findChild<QLabel*>(u"bannerPreviewNoKk"_s));
        QCOMPARE(p.caption(), u"Обед"_s);
        QCOMPARE(p.findChild<QLabel*>(u"bannerPreviewCaption"_s)->text(), u"Подпись: Обед"_s);
        p.setView(u"desktop"_s);
        // The Kazakh computer picture exists, so it is used and the note about the Russian one
        // must be gone.
        QCOMPARE(p.address(), std::optional(u"http://h/kk-big"_s));
        QVERIFY(!p.findChild<QLabel*>(u"bannerPreviewNoKk"_s));
        // A second preview with a Kazakh caption, to show that the caption follows the language
        // and falls back to Russian only when it is empty.
        BannerPreview k(b, u"Обед"_s, u"Түскі ас"_s);
        k.setKazakh(true);
        QCOMPARE(k.caption(), u"Түскі ас"_s);
        // The phone view keeps 4:3, whatever the shape.
        k.setView(u"app"_s);
        auto* box = k.findChild<BannerPictureFrame*>(u"bannerPreviewPicture"_s);
        QVERIFY(box);
        QCOMPARE(box->accessibleName(), u"Түскі ас"_s);
    }
};

TABRO_TEST(BannerEditorCallsTest)
TABRO_TEST(BannerEditorTest)
TABRO_TEST(BannerPicturesTest)

#include "banner_editor_test.moc"
