// The guest-site banners: the label functions as tables, the list and its moves through the fake
// server, the cards' pictures, and the form parts the editors share.
#include "../crm/crm_fixture.h"
#include "app_language.h"
#include "app_theme.h"
#include "i18n/common/strings.h"
#include "i18n/sites/sites_texts.h"
#include "i18n/sites/sites_texts_kk.h"
#include "kit_test_theme.h"
#include "picture_wait.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/banners/banner_form_parts.h"
#include "ui/banners/banner_labels.h"
#include "ui/banners/banners_screen.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/controls.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The list is read from this address, and a new order is sent to the one below. kOrder is built
// from kBanners, so it has to stay after it: constants of one file are initialised from top to
// bottom.
const QString kBanners = kCrmBase + u"/site-banners"_s;
const QString kOrder = kBanners + u"/order"_s;

// Builds the JSON of one banner as the server would send it. The default promotionId is a JSON
// null, and the key is then present with that null; only an Undefined value leaves the key out.
QJsonObject banner(const QString& id, bool canEdit = true, const QJsonValue& promotionId = {},
                   const QJsonObject& more = {}) {
    // The base is published, live and tied to a city, so a test names only what differs. altRu is
    // made from the id: "ok" gives "Баннер ok", which the picture test looks for.
    QJsonObject b{{"id", id},          {"status", "PUBLISHED"}, {"live", true},
                  {"canEdit", canEdit}, {"target", "CITY"},      {"where", QJsonArray{"Алматы"}},
                  {"altRu", QString(u"Баннер "_s + id)}, {"showFrom", "2026-03-01"}, {"showTo", "2026-03-31"}};
    if (!promotionId.isUndefined())
        b.insert("promotionId", promotionId);
    // These fields go in last and replace any of the same name, so {"target", "NETWORK"} overrides
    // the CITY above.
    for (auto it = more.begin(); it != more.end(); ++it)
        b.insert(it.key(), it.value());
    return b;
}

QJsonObject listOf(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

// Keeps the order of the list, which is what the tests of moves compare.
QStringList idsOf(const QList<Banner>& banners) {
    QStringList ids;
    for (const Banner& b : banners)
        ids << b.id;
    return ids;
}

// A square in one colour, encoded in memory. The side sets the weight of the file: the picture
// test uses 30 for one within the size limit and 600 for one above it.
QByteArray pngOf(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before save(), which otherwise has nowhere to put the
    // bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A window with the banner screen over a fake server. The members are destroyed from the last to
// the first, so the window goes before the fixture whose controller the screen uses. ScreenHarness
// gets the address of the window before the window is constructed, so at that point it can only be
// kept, not used.
struct BannersWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    // Becomes null by itself when the screen is deleted. closedMidLoadAndMidMove() deletes the
    // screen halfway, and the destructor then deletes a null pointer, which does nothing.
    QPointer<BannersScreen> screen;

    // With start set to false nothing is loaded yet, so a test can add routes, hold an answer or
    // resize the window, and then call show() itself. The list given here answers every read until
    // a test puts another in its place.
    explicit BannersWindow(const QJsonArray& banners, bool start = true) : ScreenHarness(&window) {
        f = crmFixture({"site.banner.manage"});
        f->server.on("GET", kBanners, FakeResponse::json(listOf(banners)));
        window.resize(900, 900);
        if (start)
            show();
    }
    // Call it once for each window, as it gives the window its layout. A promotion id always comes
    // with the name «Обед», which then stands in the heading.
    void show(std::optional<QString> promotionId = std::nullopt) {
        // Forgets what the fixture itself has asked for, so reads() counts from the making of the
        // screen.
        f->server.clearLog();
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new BannersScreen(*f->controller, promotionId, promotionId ? std::optional(u"Обед"_s) : std::nullopt,
                                   &window);
        layout->addWidget(screen);
        window.show();
        // QVERIFY would only return from this helper. qFail records the failure, and the calling
        // slot goes on to its next check.
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // Deleting the child takes it out of the window as well, so the window does not delete it a
    // second time.
    ~BannersWindow() { delete screen; }
    // Waits for the first list. An empty list counts as loaded, since the optional then has a
    // value. The result is false when the time runs out or the screen is gone, so wrap the call in
    // QVERIFY.
    bool loaded() const {
        return tabroWaitFor([this] { return screen && screen->banners().has_value(); }, kTabroTestWaitMs);
    }
    // The names join direction and id: "Up" and "b" give "bannerUp-b".
    QWidget* arrow(const QString& dir, const QString& id) const { return find(u"banner"_s + dir + u"-"_s + id); }
    // False both for a disabled arrow and for a missing one. Where the arrow must not exist at
    // all, check arrow() instead.
    bool arrowOn(const QString& dir, const QString& id) const {
        QWidget* a = arrow(dir, id);
        return a && a->isEnabled();
    }
    // The ids in the body of the last order sent. last() needs at least one such request, so wait
    // for the PUT before calling this.
    QStringList sentOrder() const {
        QStringList ids;
        for (const QJsonValue& v : f->server.requests("PUT", kOrder).last().json().toObject().value("ids").toArray())
            ids << v.toString();
        return ids;
    }
    int reads() const { return f->server.count("GET", kBanners); }
};

} // namespace

// The label functions take a banner and the texts and need no screen. The banners go through
// Banner::fromJson, so the tables also pin down how missing fields and fields of a wrong type are
// read.
class BannerLabelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void status() {
        struct Case {
            const char* name;
            QJsonObject fields;
            TabroStatus tone;
            QString label;
        };
        // The rows fix which field wins. A missing or unknown status is a draft even when live is
        // true, and WITHDRAWN also outweighs live. Among the published, an ended period hides a
        // link problem, while a problem turns "live" into "not everywhere" and, without live, into
        // "not shown". With none of these the banner waits for its first day.
        const Case cases[] = {
            {"live", {{"status", "PUBLISHED"}, {"live", true}}, TabroStatus::success, u"На главной"_s},
            {"live with a problem", {{"status", "PUBLISHED"}, {"live", true}, {"linkProblem", "нет блюда"}},
             TabroStatus::attention, u"Не везде"_s},
            {"ended", {{"status", "PUBLISHED"}, {"ended", true}}, TabroStatus::neutral, u"Период закончился"_s},
            {"ended with a problem", {{"status", "PUBLISHED"}, {"ended", true}, {"linkProblem", "x"}},
             TabroStatus::neutral, u"Период закончился"_s},
            {"a problem only", {{"status", "PUBLISHED"}, {"linkProblem", "x"}}, TabroStatus::attention,
             u"Не показывается"_s},
            {"waiting", {{"status", "PUBLISHED"}}, TabroStatus::info, u"Ждёт первого дня"_s},
            {"live as a text is not true", {{"status", "PUBLISHED"}, {"live", "true"}, {"ended", 1}},
             TabroStatus::info, u"Ждёт первого дня"_s},
            {"withdrawn", {{"status", "WITHDRAWN"}, {"live", true}}, TabroStatus::neutral, u"Снят с главной"_s},
            {"no status", {{"live", true}}, TabroStatus::neutral, u"Черновик"_s},
            {"another status", {{"status", "DRAFT"}}, TabroStatus::neutral, u"Черновик"_s},
        };
        const SitesTexts& t = appStrings().sites();
        for (const Case& c : cases) {
            const auto [tone, label] = bannerStatus(Banner::fromJson(c.fields), t);
            // The tone is checked with the name of the row, because a bare comparison would not
            // tell which case failed.
            QVERIFY2(tone == c.tone, c.name);
            QCOMPARE(label, c.label);
        }
    }

    void linkWordsAndDays() {
        const SitesTexts& t = appStrings().sites();
        // A banner without linkKind counts as one that opens a promotion, even an empty object. A
        // given kind outweighs promotionName, a missing name leaves the short phrase without
        // quotes, and NONE ignores the name.
        const struct {
            QJsonObject fields;
            QString words;
        } links[] = {
            {{{"promotionName", "Обед"}}, u"Открывает акцию «Обед»"_s},
            {{}, u"Открывает акцию"_s},
            {{{"linkKind", "CATEGORY"}, {"linkName", "Пицца"}, {"promotionName", "Обед"}}, u"Открывает категорию «Пицца»"_s},
            {{{"linkKind", "PRODUCT"}}, u"Открывает позицию"_s},
            {{{"linkKind", "PAGE"}, {"linkName", "Доставка"}}, u"Открывает страницу «Доставка»"_s},
            {{{"linkKind", "NONE"}, {"linkName", "Доставка"}}, u"Ничего не открывает"_s},
        };
        for (const auto& l : links)
            QCOMPARE(bannerLinkWords(Banner::fromJson(l.fields), t), l.words);

        // The day is taken as written, without a shift of time zone: midnight at +05:00 is still
        // 28 February in UTC, yet the result is 1 March.
        QCOMPARE(bannerDay(u"2025-03-01T00:00:00+05:00"_s), u"01.03.2025"_s);
        // Nine characters are one short of a full date and give an empty text, not a partial one.
        QCOMPARE(bannerDay(u"2025-03-0"_s), QString());
        // Only a text gives a day: a number the server sent reads as none.
        QCOMPARE(bannerDay(Banner::fromJson({{"showFrom", 12}}).showFrom), QString());
        QCOMPARE(bannerDay(std::nullopt), QString());
        // A missing first day leaves its place empty, hence the two spaces in the expected text.
        QCOMPARE(bannerPeriod(Banner::fromJson({{"showTo", "2025-04-30"}}), t), u"с  по 30.04.2025"_s);
        // Kazakh puts the name first.
        QVERIFY(SitesTextsKk().linkWords(u"CATEGORY"_s, u"Пицца"_s).startsWith(u"«Пицца»"_s));
    }

    // The same picture gives "small", its second source, by default and "big", its first, when the
    // last argument is true. A language with no sources and a language with no entry both give
    // nullopt: the Russian picture does not step in for the Kazakh one.
    void pictures() {
        const Banner b = Banner::fromJson(
            {{"pictures", QJsonArray{QJsonObject{{"kind", "MOBILE"}, {"lang", "ru"}, {"sources", QJsonArray{QJsonObject{{"url", "m"}}}}},
                                     QJsonObject{{"kind", "DESKTOP"}, {"lang", "ru"},
                                                 {"sources", QJsonArray{QJsonObject{{"url", "big"}}, QJsonObject{{"url", "small"}}}}},
                                     QJsonObject{{"kind", "DESKTOP"}, {"lang", "kk"}, {"sources", QJsonArray{}}}}}});
        QCOMPARE(bannerThumb(bannerPicture(b, u"DESKTOP"_s, u"ru"_s)), std::optional(u"small"_s));
        QCOMPARE(bannerThumb(bannerPicture(b, u"DESKTOP"_s, u"ru"_s), true), std::optional(u"big"_s));
        QCOMPARE(bannerThumb(bannerPicture(b, u"DESKTOP"_s, u"kk"_s)), std::nullopt);
        QCOMPARE(bannerThumb(bannerPicture(b, u"MOBILE"_s, u"kk"_s)), std::nullopt);
    }
};

// The tests drive the screen through its named widgets and compare banners() with what the fake
// server sent. Where the state between a request and its answer matters, a FakeHold keeps the
// answer back until release().
class BannersScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The view shows only the banners of p1, but a move counts over all the banners the user may
    // edit. Those are a, b and c; n belongs to p1 but cannot be edited, and a can be edited but
    // belongs to another promotion.
    void promotionViewMovesOverOtherBanners() {
        BannersWindow w({banner(u"a"_s, true, u"p-other"_s), banner(u"n"_s, false, u"p1"_s), banner(u"b"_s, true, u"p1"_s),
                         banner(u"c"_s, true, u"p1"_s)},
                        false);
        // The answer holds the full list with n among the rest. The order on the screen afterwards
        // is the order of this answer.
        w.f->server.on("PUT", kOrder,
                       FakeResponse::json(listOf({banner(u"b"_s, true, u"p1"_s), banner(u"n"_s, false, u"p1"_s),
                                                  banner(u"a"_s, true, u"p-other"_s), banner(u"c"_s, true, u"p1"_s)})));
        w.show(u"p1"_s);
        QVERIFY(w.loaded());
        QCOMPARE(w.text(u"bannersHeading"_s), u"Баннеры акции «Обед»"_s);
        QVERIFY(w.shows(u"bannersTitle"_s));
        QVERIFY(!w.find(u"openInfoPages"_s));
        // Loaded with the list but left out of this view.
        QVERIFY(!w.find(u"banner-a"_s));
        // b is the first shown, yet a (another promotion's) stands before it among the editable.
        QVERIFY(w.arrowOn(u"Up"_s, u"b"_s));
        QVERIFY(w.arrowOn(u"Down"_s, u"b"_s));
        // c is the last of the editable banners, so there is nothing below it to change places
        // with.
        QVERIFY(!w.arrowOn(u"Down"_s, u"c"_s));
        // The banner the user cannot edit has no arrows, only its note.
        QVERIFY(!w.arrow(u"Up"_s, u"n"_s) && !w.arrow(u"Down"_s, u"n"_s));
        QVERIFY(w.find<QLabel>(u"banner-n"_s) == nullptr);
        // The words of the note depend on the target: this banner is for a city, and one for the
        // network gets the longer note checked in oneEditableBannerAndAFailedMove().
        QCOMPARE(w.screen->findChild<QWidget*>(u"banner-n"_s)->findChild<QLabel*>(u"bannerReadOnly"_s)->text(),
                 u"Только просмотр"_s);

        pressControl(w.arrow(u"Up"_s, u"b"_s));
        QVERIFY(w.f->server.waitForRequest("PUT", kOrder, 1, kTabroTestWaitMs));
        // From a, b, c the move puts b before a. The banner n is not sent because it cannot be
        // edited, while a is sent although this view hides it.
        QCOMPARE(w.sentOrder(), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
        // value_or() keeps the repeated check valid even while the optional is empty, when
        // dereferencing it would be undefined.
        QTRY_COMPARE(idsOf(w.screen->banners().value_or(QList<Banner>{})), (QStringList{u"b"_s, u"n"_s, u"a"_s, u"c"_s}));
        // b now leads the editable banners, so it has nowhere further up to go.
        QTRY_VERIFY(!w.arrowOn(u"Up"_s, u"b"_s));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }

    void arrowsAtTheEndsAndWhileMoving() {
        BannersWindow w({banner(u"a"_s), banner(u"b"_s), banner(u"c"_s)});
        FakeHold gate;
        // The held answer keeps the move open for as long as the checks in between need.
        w.f->server.on("PUT", kOrder, FakeResponse::json(listOf({banner(u"b"_s), banner(u"a"_s), banner(u"c"_s)})).held(gate));
        QVERIFY(w.loaded());
        QVERIFY(w.shows(u"openInfoPages"_s));
        QVERIFY(!w.find(u"bannersTitle"_s));
        QVERIFY(!w.arrowOn(u"Up"_s, u"a"_s));
        QVERIFY(w.arrowOn(u"Down"_s, u"a"_s));
        QVERIFY(w.arrowOn(u"Up"_s, u"c"_s));
        QVERIFY(!w.arrowOn(u"Down"_s, u"c"_s));
        pressControl(w.arrow(u"Down"_s, u"a"_s));
        // Returns once the request has reached the server, so the checks below surely run during
        // the move and not before it.
        QVERIFY(gate.waitForRequest());
        QVERIFY(w.screen->busy());
        // With all arrows off a second move cannot start from an order that is about to change.
        for (const QString& id : {u"a"_s, u"b"_s, u"c"_s})
            QVERIFY(!w.arrowOn(u"Up"_s, id) && !w.arrowOn(u"Down"_s, id));
        // Nothing moves before the answer.
        QCOMPARE(idsOf(*w.screen->banners()), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
        gate.release();
        // The list changes only now, with the answer. a stands second, so its Up arrow, off at the
        // start, comes on, which also shows that the arrows are back after the move.
        QTRY_COMPARE(idsOf(*w.screen->banners()), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
        QTRY_VERIFY(w.arrowOn(u"Up"_s, u"a"_s));
    }

    // A language change re-words the cards where they stand: the status badge and the arrows
    // stay, the focus too, and nothing is read again. A theme change re-colours them in place.
    void aLanguageSwitchKeepsTheCards() {
        BannersWindow w({banner(u"a"_s), banner(u"b"_s)});
        QVERIFY(w.loaded());
        // These pointers turn null if their widgets are deleted. Finding them still set after the
        // switch proves that the cards were not built anew, which equal texts alone would not.
        const QPointer<StatusBadge> badge = qobject_cast<StatusBadge*>(w.find(u"bannerStatus-a"_s));
        const QPointer<QWidget> down = w.arrow(u"Down"_s, u"a"_s);
        QVERIFY(badge && down);
        // hasFocus() is true only in the active window, so the window is activated before the
        // arrow gets the focus.
        w.window.activateWindow();
        down->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(down->hasFocus());
        // The count before the switch; the same count afterwards means that the new language
        // caused no request.
        const qsizetype sent = w.f->server.requests().size();

        const auto language = switchAppLanguage(u"kk"_s);
        // Work put in the event queue by the switch runs first, so a widget replaced that way
        // would be noticed by the checks below.
        QVERIFY(queuedWorkDone());
        QVERIFY(badge && down);
        QCOMPARE(w.find(u"bannerStatus-a"_s), badge.data());
        QCOMPARE(badge->label()->text(), SitesTextsKk().bannerLive());
        QVERIFY(down->hasFocus());
        QCOMPARE(w.f->server.requests().size(), sent);

        // The labels are taken before the theme changes. Their places match those of the inks
        // below: the title has the text ink, the period and the note the muted one.
        const QList<QPointer<QLabel>> labels{w.need<QLabel>(u"bannerTitle-a"_s), w.need<QLabel>(u"bannerPeriod-a"_s),
                                             w.need<QLabel>(u"bannersNote"_s)};
        kitTestTheme(TabroBrightness::dark);
        // The theme belongs to the whole application, so it goes back to light even when a check
        // fails and leaves the slot early.
        const auto lightAgain = qScopeGuard([] { kitTestTheme(); });
        QVERIFY(queuedWorkDone());
        // Read after the change, so that these are the dark colours.
        const TabroTheme& dark = TabroTheme::of();
        const QList<QColor> inks{dark.neutrals.text, dark.neutrals.muted, dark.neutrals.muted};
        for (qsizetype i = 0; i < labels.size(); ++i) {
            QVERIFY2(labels[i], qPrintable(QString::number(i)));
            QCOMPARE(labels[i]->palette().color(QPalette::WindowText), inks[i]);
        }
        QCOMPARE(w.find(u"bannerStatus-a"_s), badge.data());
    }

    void oneEditableBannerAndAFailedMove() {
        {
            // Of the two banners only a can be edited. A banner that cannot be moved does not
            // count as a neighbour, so both arrows of a stay off.
            BannersWindow w({banner(u"a"_s), banner(u"n"_s, false, {}, {{"target", "NETWORK"}})});
            QVERIFY(w.loaded());
            QVERIFY(!w.arrowOn(u"Up"_s, u"a"_s) && !w.arrowOn(u"Down"_s, u"a"_s));
            QCOMPARE(w.screen->findChild<QWidget*>(u"banner-n"_s)->findChild<QLabel*>(u"bannerReadOnly"_s)->text(),
                     u"Баннер сети: меняют собственник и маркетолог"_s);
        }
        BannersWindow w({banner(u"a"_s), banner(u"b"_s)});
        // A refused move leaves everything as it was: the order stays a, b, and the arrows come
        // back for another try.
        w.f->server.on("PUT", kOrder, FakeResponse::json(QJsonObject{{"message", "нельзя"}}, 500));
        QVERIFY(w.loaded());
        pressControl(w.arrow(u"Up"_s, u"b"_s));
        QVERIFY(w.f->server.waitForRequest("PUT", kOrder, 1, kTabroTestWaitMs));
        // The request reaching the server does not mean that its answer has been handled, so the
        // end of the move is waited for separately.
        QTRY_VERIFY(!w.screen->busy());
        QCOMPARE(idsOf(*w.screen->banners()), (QStringList{u"a"_s, u"b"_s}));
        QVERIFY(w.arrowOn(u"Up"_s, u"b"_s));
    }

    void emptyListAndReloadAfterTheEditor() {
        BannersWindow w({});
        QVERIFY(w.loaded());
        QVERIFY(w.shows(u"bannersEmpty"_s));
        QCOMPARE(w.reads(), 1);
        // Takes the place of the empty answer, so the next read brings one banner and its card
        // shows that the list was read again.
        w.f->server.on("GET", kBanners, FakeResponse::json(listOf({banner(u"a"_s)})));
        w.press(u"newBanner"_s);
        QTRY_VERIFY(visibleNamed(u"bannerEditorScreen"_s));
        // Nothing is saved in the editor; closing it is enough to cause the second read.
        closeWindowOf(visibleNamed(u"bannerEditorScreen"_s));
        QTRY_VERIFY(!visibleNamed(u"bannerEditorScreen"_s));
        QTRY_COMPARE(w.reads(), 2);
        QTRY_VERIFY(w.shows(u"banner-a"_s));
        QVERIFY(!w.shows(u"bannersEmpty"_s));
        // A card's tap opens the editor too, and its closing reloads.
        pressControl(w.need(u"banner-a"_s));
        QTRY_VERIFY(visibleNamed(u"bannerEditorScreen"_s));
        closeWindowOf(visibleNamed(u"bannerEditorScreen"_s));
        QTRY_COMPARE(w.reads(), 3);
    }

    // Two loads run at once and the first is answered last. The screen has to keep the list of the
    // later load, or a slow old answer would overwrite newer data.
    void olderLoadAnsweredLastIsDropped() {
        BannersWindow w({banner(u"first"_s)}, false);
        FakeHold gate;
        // Queued answers are used up in order: the first read gets the held "old", the second gets
        // "new" at once. The "first" given to the window serves neither.
        w.f->server.queue("GET", kBanners, FakeResponse::json(listOf({banner(u"old"_s)})).held(gate));
        w.f->server.queue("GET", kBanners, FakeResponse::json(listOf({banner(u"new"_s)})));
        w.show();
        QVERIFY(gate.waitForRequest());
        w.screen->reload();
        QTRY_VERIFY(w.screen->banners().has_value());
        QCOMPARE(idsOf(*w.screen->banners()), QStringList{u"new"_s});
        gate.release();
        // The old answer has to arrive before the last comparison, which would otherwise hold
        // simply because it came too early.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(idsOf(*w.screen->banners()), QStringList{u"new"_s});
    }

    void cardLayoutByWidth() {
        const auto fixture = crmFixture({"site.banner.manage"});
        // The two widths on either side of the limit, 599 and 600. The limit itself already counts
        // as medium.
        for (const int width : {kMediumWidthFrom - 1, kMediumWidthFrom}) {
            BannerCard card(Banner::fromJson(banner(u"a"_s)), [] {}, [](int) {});
            card.resize(width, 300);
            card.show();
            QVERIFY(QTest::qWaitForWindowExposed(&card));
            auto* picture = card.findChild<BannerPictureFrame*>();
            QCOMPARE(card.narrow(), width < kMediumWidthFrom);
            // Narrow: the picture across the card, above the text; else 216 at the left.
            if (width < kMediumWidthFrom) {
                // The picture takes the width of the card less 16 on each side: 599 - 32 = 567.
                QTRY_COMPARE(picture->width(), width - 32);
                QVERIFY(card.findChild<QLabel*>(u"bannerTitle-a"_s)->mapTo(&card, QPoint()).y() >
                        picture->mapTo(&card, QPoint()).y() + picture->height() - 1);
            } else {
                // In the wide layout the picture has a fixed size, 216 by 72, which is 3:1. The
                // text begins after the left margin, the picture and the gap: 16 + 216 + 16 = 248.
                QTRY_COMPARE(picture->width(), 216);
                QTRY_COMPARE(picture->height(), 72);
                QVERIFY(card.findChild<QLabel*>(u"bannerTitle-a"_s)->mapTo(&card, QPoint()).x() >= 16 + 216 + 16);
            }
        }
    }

    // The cards follow the page's width class: beside the navigation of a 1024x640 window the
    // page is medium and the pictures stay at the left however the window moves within the
    // class; on a narrow page they go above the text.
    void cardsFollowThePagesWidthClass() {
        BannersWindow w({banner(u"a"_s)}, false);
        w.window.resize(1024, 640);
        w.show();
        // The left margin takes the place of the navigation: a window of 1024 leaves 1024 - 264 =
        // 760 for the page. It is the width of the page that decides, not that of the window.
        w.window.layout()->setContentsMargins(264, 0, 0, 0);
        QVERIFY(w.loaded());
        QTRY_COMPARE(w.screen->width(), 760);
        // The pointer is followed through all the resizing, so the card has to change its layout
        // in place and not be replaced.
        const QPointer<BannerCard> card = w.window.findChild<BannerCard*>(u"banner-a"_s);
        QVERIFY(card);
        QTRY_VERIFY(!card->narrow());
        w.window.resize(1100, 700);
        QTRY_COMPARE(w.screen->width(), 1100 - 264);
        // A check that nothing has changed would pass at once if it came too early, so queued work
        // is let through first.
        QVERIFY(queuedWorkDone());
        QVERIFY(card && !card->narrow());
        // The page gets 599, one below the limit, although the window itself is 863 wide.
        w.window.resize(264 + kMediumWidthFrom - 1, 700);
        QTRY_COMPARE(w.screen->width(), kMediumWidthFrom - 1);
        QTRY_VERIFY(card && card->narrow());
    }

    void picturesGoWithoutTheToken() {
        BannersWindow w({}, false);
        // The picture store is shared by the whole process. It is emptied so that pictures kept by
        // an earlier test cannot answer in place of the server.
        MenuPictures::instance().clear();
        const auto withPicture = [&w](const QString& id, const QString& path) {
            return banner(id, true, {},
                          {{"pictures", QJsonArray{QJsonObject{
                                            {"kind", "DESKTOP"}, {"lang", "ru"},
                                            {"sources", QJsonArray{QJsonObject{{"url", w.f->server.url(path)}}}}}}}});
        };
        w.f->server.on("GET", "/ok.png", FakeResponse::text(pngOf(30), 200, "image/png"));
        w.f->server.on("GET", "/broken.png", FakeResponse::text("not a picture", 200, "image/png"));
        w.f->server.on("GET", "/big.png", FakeResponse::text(pngOf(600), 200, "image/png"));
        const qint64 limit = MenuPictures::instance().limit();
        // The limit is set from the small picture with 100 bytes to spare: /ok.png fits, and the
        // picture with a side of 600 goes over it. The text under /broken.png is well within the
        // limit, so it fails on decoding and not on size.
        MenuPictures::instance().setLimit(pngOf(30).size() + 100);
        // The store outlives this test, so the limit read above is put back on every way out of
        // the slot.
        const auto restore = qScopeGuard([limit] { MenuPictures::instance().setLimit(limit); });
        w.f->server.on("GET", kBanners,
                       FakeResponse::json(listOf({withPicture(u"ok"_s, u"/ok.png"_s), withPicture(u"bad"_s, u"/broken.png"_s),
                                                  withPicture(u"big"_s, u"/big.png"_s), banner(u"none"_s)})));
        w.show();
        QVERIFY(w.loaded());
        QVERIFY(pictureEnded(w.f->server.url("/ok.png")));
        QVERIFY(pictureEnded(w.f->server.url("/broken.png")));
        QVERIFY(pictureEnded(w.f->server.url("/big.png")));
        for (const char* path : {"/ok.png", "/broken.png", "/big.png"}) {
            const QList<FakeRequest> asked = w.f->server.requests("GET", QString::fromLatin1(path));
            // Without this check the loop below would pass with nothing asked at all.
            QVERIFY(!asked.isEmpty());
            for (const FakeRequest& r : asked)
                QVERIFY(!r.hasHeader("Authorization"));
        }
        // Use it only after the list has loaded: the card is dereferenced without a check.
        const auto frameOf = [&w](const QString& id) {
            return w.screen->findChild<QWidget*>(u"banner-"_s + id)->findChild<BannerPictureFrame*>();
        };
        QTRY_VERIFY(frameOf(u"ok"_s)->hasImage());
        QVERIFY(!frameOf(u"bad"_s)->hasImage());
        QVERIFY(!frameOf(u"big"_s)->hasImage());
        QCOMPARE(frameOf(u"ok"_s)->accessibleDescription(), u"Баннер ok"_s);
        QVERIFY(!frameOf(u"none"_s)->hasImage());
        // A picture that cannot be had leaves the banner's own words in its frame, never a blank
        // box; a banner without a picture says so.
        QCOMPARE(frameOf(u"ok"_s)->placeholder(), QString());
        QCOMPARE(frameOf(u"bad"_s)->placeholder(), u"Баннер bad"_s);
        QCOMPARE(frameOf(u"big"_s)->placeholder(), u"Баннер big"_s);
        QCOMPARE(frameOf(u"none"_s)->placeholder(), u"Нет картинки"_s);
    }

    // The screen is deleted while a request is open, first a read and then a move. The answer is
    // released only after the deletion, so it arrives with no screen to receive it, and handling
    // it must not touch the deleted one.
    void closedMidLoadAndMidMove() {
        {
            BannersWindow w({}, false);
            FakeHold gate;
            w.f->server.on("GET", kBanners, FakeResponse::json(listOf({banner(u"a"_s)})).held(gate));
            w.show();
            QVERIFY(gate.waitForRequest());
            delete w.screen;
            gate.release();
            QVERIFY(allAnswered(*w.f->controller->api().client()));
        }
        BannersWindow w({banner(u"a"_s), banner(u"b"_s)});
        FakeHold gate;
        w.f->server.on("PUT", kOrder, FakeResponse::json(listOf({banner(u"b"_s), banner(u"a"_s)})).held(gate));
        QVERIFY(w.loaded());
        pressControl(w.arrow(u"Up"_s, u"b"_s));
        QVERIFY(gate.waitForRequest());
        delete w.screen;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
    }
};

// The parts are built straight from their parameters, with no controller or server. Text scale and
// theme are shared by the application, so each change to them here is undone by a guard.
class BannerFormPartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersAndCounter() {
        // The groups of three are joined by a no-break space, so a number cannot be split between
        // two lines. An ordinary space in the expected text would not match.
        const QString nb(QChar(0x00A0));
        QCOMPARE(bannerform::groupDigits(200), u"200"_s);
        QCOMPARE(bannerform::groupDigits(1234), u"1"_s + nb + u"234"_s);
        QCOMPARE(bannerform::groupDigits(1000000), u"1"_s + nb + u"000"_s + nb + u"000"_s);
        QWidget context;
        // Without a limit there is no counter at all.
        QVERIFY(!bannerCounter(&context, 5, false, std::nullopt));
        const std::optional<BannerCounter> counter = bannerCounter(&context, 1234, true, 2000);
        QVERIFY(counter);
        // The two texts differ on purpose of use: the visible one groups the digits, the spoken
        // one keeps each number whole.
        QCOMPARE(counter->shown, u"1"_s + nb + u"234/2"_s + nb + u"000"_s);
        QCOMPARE(counter->spoken, u"1234 из 2000"_s);
        std::unique_ptr<QLabel> label(bannerCounterLabel(&context, 1234, false, 2000));
        QCOMPARE(label->accessibleName(), u"1234 из 2000"_s);
    }

    void scaffoldMargins() {
        // The values fit a centred column of 880: (1000 - 880) / 2 = 60, and (929 - 880) / 2 = 24
        // with the half dropped. One pixel less, at 928, and the margin is a plain 16.
        QCOMPARE(bannerform::sideMargin(1000), 60);
        QCOMPARE(bannerform::sideMargin(928), 16);
        QCOMPARE(bannerform::sideMargin(929), 24);
        BannerFormScaffold page({.listKey = u"bannerForm"_s, .body = {new QLabel(u"поле"_s)}, .actions = {}});
        page.resize(1000, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.list()->objectName(), u"bannerForm"_s);
        // An empty list of actions makes no bar.
        QVERIFY(!page.bar());
        // Only the sides follow the width; 16 above and 24 below stay the same after the resize.
        QTRY_COMPARE(page.list()->widget()->layout()->contentsMargins(), QMargins(60, 16, 60, 24));
        page.resize(928, 600);
        QTRY_COMPARE(page.list()->widget()->layout()->contentsMargins(), QMargins(16, 16, 16, 24));
        // While loading, the page shows neither its list nor its bar, even though a body and an
        // action were given.
        BannerFormScaffold loading({.listKey = u"bannerForm"_s, .body = {new QLabel}, .loading = true,
                                    .actions = {new QLabel}});
        QVERIFY(!loading.list() && !loading.bar());
    }

    void barLayouts() {
        struct Case {
            const char* name;
            int actions;
            int width;
            double scale;
            BannerActionBar::Layout layout;
        };
        // Number of actions, width and text scale decide together. At 400 three actions are split
        // but two are stacked, and at scale 2 three are stacked even in 500. From 599 to 600 the
        // split bar becomes one row.
        const Case cases[] = {
            {"three in 400", 3, 400, 1, BannerActionBar::Layout::split},
            {"two in 400", 2, 400, 1, BannerActionBar::Layout::stacked},
            {"three in 500 at scale 2", 3, 500, 2, BannerActionBar::Layout::stacked},
            {"three in 599", 3, kMediumWidthFrom - 1, 1, BannerActionBar::Layout::split},
            {"three in 600", 3, kMediumWidthFrom, 1, BannerActionBar::Layout::row},
        };
        for (const Case& c : cases) {
            // The scale is set before the buttons are made, and the guard inside the loop resets
            // it after every case, so no case inherits the scale of the one before.
            TabroTextScale::setFactor(c.scale);
            auto restore = qScopeGuard([] { TabroTextScale::setFactor(1.0); });
            std::vector<QWidget*> actions;
            for (int i = 0; i < c.actions; ++i)
                actions.push_back(new TabroButton({.label = u"Действие %1"_s.arg(i + 1), .action = [] {}}));
            BannerActionBar bar(actions);
            bar.resize(c.width, 200);
            bar.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bar));
            QVERIFY2(bar.layoutNow() == c.layout, c.name);
            QCOMPARE(bar.objectName(), u"bannerActions"_s);
            // Split means the first action alone on top and wider, with the other two side by side
            // below it.
            if (c.layout == BannerActionBar::Layout::split) {
                QTRY_VERIFY(actions[0]->width() > actions[1]->width());
                QCOMPARE(actions[1]->y(), actions[2]->y());
                QVERIFY(actions[1]->y() > actions[0]->y());
            }
            if (c.layout == BannerActionBar::Layout::stacked)
                QTRY_VERIFY2(actions.back()->y() < actions.front()->y(), c.name); // the last on top
        }
    }

    // The picture groups stand in rows unless the page is narrow.
    void pictureGroupsInRows() {
        // The same limit as for the cards: at 599 the two tiles stand one above the other, at 600
        // they share a row.
        for (const int width : {kMediumWidthFrom - 1, kMediumWidthFrom}) {
            auto* ru = new BannerPictureTile({.slot = u"desktop-ru"_s, .title = u"На русском"_s, .onUpload = [] {}});
            auto* kk = new BannerPictureTile({.slot = u"desktop-kk"_s, .title = u"На казахском"_s, .onUpload = [] {}});
            BannerPictureGrid grid({{u"Компьютер"_s, {ru, kk}}});
            grid.resize(width, 600);
            grid.show();
            QVERIFY(QTest::qWaitForWindowExposed(&grid));
            const bool rows = width >= kMediumWidthFrom;
            QCOMPARE(grid.inRows(), rows);
            QTRY_COMPARE(ru->y() == kk->y(), rows);
        }
    }

    void pictureTiles() {
        // onUpload is set for every tile, the read-only one included, so a missing upload button
        // there can only come from readOnly.
        const auto tile = [](std::optional<QString> file, bool readOnly, std::function<void()> remove = {}) {
            return std::make_unique<BannerPictureTile>(BannerPictureTileParams{.slot = u"desktop-ru"_s,
                                                                               .title = u"Компьютер"_s,
                                                                               .shortLine = u"3:1"_s,
                                                                               .hint = u"1440×480"_s,
                                                                               .fileLine = std::move(file),
                                                                               .onUpload = [] {},
                                                                               .onRemove = std::move(remove),
                                                                               .readOnly = readOnly});
        };
        auto empty = tile(std::nullopt, false);
        ScreenHarness h(empty.get());
        QCOMPARE(empty->objectName(), u"bannerPicture-desktop-ru"_s);
        QCOMPARE(h.text(u"bannerFile-desktop-ru"_s), u"Нет картинки"_s);
        QCOMPARE(h.text(u"bannerUpload-desktop-ru"_s), u"Загрузить"_s);
        // This tile has no file and no onRemove, so there is nothing to remove.
        QVERIFY(!h.find(u"bannerRemove-desktop-ru"_s));
        QCOMPARE(h.need(u"bannerHintMore-desktop-ru"_s)->accessibleName(), u"1440×480"_s);
        QCOMPARE(h.need(u"bannerHintMore-desktop-ru"_s)->toolTip(), u"1440×480"_s);
        QCOMPARE(h.text(u"bannerHint-desktop-ru"_s), u"3:1"_s);

        auto withFile = tile(u"pizza.png · 1440×480"_s, false, [] {});
        ScreenHarness f(withFile.get());
        QCOMPARE(f.text(u"bannerFile-desktop-ru"_s), u"pizza.png · 1440×480"_s);
        // With a file the same button offers to replace it instead of uploading one.
        QCOMPARE(f.text(u"bannerUpload-desktop-ru"_s), u"Заменить"_s);
        QCOMPARE(f.text(u"bannerRemove-desktop-ru"_s), u"Убрать"_s);

        auto readOnly = tile(u"pizza.png"_s, true, [] {});
        ScreenHarness r(readOnly.get());
        QVERIFY(!r.find(u"bannerUpload-desktop-ru"_s) && !r.find(u"bannerRemove-desktop-ru"_s));

        // The file line is in the muted ink without a picture, in the text ink with one, and
        // keeps to the ink of its state through new words and a new theme.
        const auto fileInk = [&] {
            return h.need<QLabel>(u"bannerFile-desktop-ru"_s)->palette().color(QPalette::WindowText);
        };
        QCOMPARE(fileInk(), TabroTheme::of().neutrals.muted);
        // New words can also change the state: a file line given here moves the tile from "no
        // picture" to "has a picture", and the ink follows.
        empty->setTexts(u"Компьютер"_s, u"3:1"_s, u"1440×480"_s, u"pizza.png"_s);
        QCOMPARE(fileInk(), TabroTheme::of().neutrals.text);
        {
            // Held by the inner block only. The theme goes back when the block ends, and the last
            // check sees the muted ink again under the first theme.
            const auto themeBefore = switchAppTheme();
            QCOMPARE(fileInk(), TabroTheme::of().neutrals.text);
            empty->setTexts(u"Компьютер"_s, u"3:1"_s, u"1440×480"_s, std::nullopt);
            QCOMPARE(fileInk(), TabroTheme::of().neutrals.muted);
        }
        QCOMPARE(fileInk(), TabroTheme::of().neutrals.muted);
    }

    void checkTiles() {
        int taps = 0;
        BannerCheckTile mixed({.title = u"Все филиалы"_s, .value = std::nullopt, .onTap = [&taps] { ++taps; }});
        mixed.resize(300, 52);
        mixed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mixed));
        // The interface belongs to Qt's accessibility cache, so the test does not delete it.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&mixed);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::Button);
        // A tile without a value reports the mixed state and is not checked at the same time; a
        // screen reader would otherwise announce all branches as chosen.
        QVERIFY(node->state().checkStateMixed);
        QVERIFY(!node->state().checked);
        pressControl(&mixed);
        QCOMPARE(taps, 1);

        BannerCheckTile on({.title = u"Абая 52"_s, .value = true});
        QAccessibleInterface* onNode = QAccessible::queryAccessibleInterface(&on);
        QVERIFY(onNode->state().checked);
        QVERIFY(!onNode->state().checkStateMixed);
        // Without an action a tap does nothing (and nothing breaks).
        on.resize(300, 52);
        on.show();
        QVERIFY(QTest::qWaitForWindowExposed(&on));
        pressControl(&on);
        // Either answer is accepted: the tile is disabled, or it is enabled but has no tap to run.
        QVERIFY(!on.isEnabled() || !on.hasTap());
        QVERIFY(on.minimumHeight() >= 52);
    }
};

// One entry for each of the three classes. They are declared in this .cpp, so their moc output is
// included after them.
TABRO_TEST(BannerLabelsTest)
TABRO_TEST(BannersScreenTest)
TABRO_TEST(BannerFormPartsTest)
#include "banners_test.moc"
