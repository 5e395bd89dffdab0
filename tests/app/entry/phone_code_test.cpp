// The staff-app links page and the phone sign-in code against the fake server: the rows the
// links make, the failed load and its retry, which links open, the QR code read back, the
// countdown on a clock of the test's own, a refused code, and dialog or bottom sheet by width.
#include "../home/home_fixture.h"

#include "app_language.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "qr_reader.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/settings/app_connect_screen.h"
#include "ui/settings/phone_qr_sheet.h"
#include "ui/settings/store_links.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/overlay.h"
#include "widgets/second_factor.h"

#include <QLabel>
#include <QPointer>
#include <QStandardPaths>

namespace {

// The same constant registers a fake answer and later counts the requests that reached it, so a
// changed address can't leave a test counting a path nobody serves.
const QString kLinks = kApi + QStringLiteral("/network/app-connect");
const QString kPhoneCode = kApi + QStringLiteral("/auth/phone-code");

// What the store link opener was handed, for the life of one test.
struct OpenedLinks {
    QList<QUrl> urls;
    // Member initialisers run before the constructor body, so this holds the opener that was in
    // force before the recorder below replaces it. The destructor needs that value to leave the
    // next test with the usual opener.
    StoreLinkOpener before = storeLinkOpener();
    OpenedLinks() {
        // The recorder holds the address of this object, so the object must stay where it was
        // built and outlive every click. A copy would be a trap as well: its destructor would put
        // the old opener back too early.
        storeLinkOpener() = [this](const QUrl& url) {
            urls.append(url);
            return true;
        };
    }
    ~OpenedLinks() { storeLinkOpener() = before; }
};

// Waits for the button, then clicks it. A timed-out wait returns from this helper only, before the
// null pointer is used: the test is marked as failed, but the calling test method runs on to its
// next line.
void press(QWidget* root, const QString& key) {
    TabroButton* button = nullptr;
    // The search is part of the waited condition, so it is repeated on each try and finds a button
    // that is built only after an answer arrives. The key serves as the failure text, since the
    // line number is the same for every caller.
    QTRY_VERIFY2((button = root->findChild<TabroButton*>(key)) && button->isVisible(), qPrintable(key));
    QTest::mouseClick(button->face(), Qt::LeftButton);
}

// Reads a missing label and a hidden one alike as an empty text. Callers can therefore poll it
// without a null check, and an empty result means that the user sees no such text.
QString labelText(QWidget* root, const QString& key) {
    auto* label = root->findChild<QLabel*>(key);
    return label && label->isVisible() ? label->text() : QString();
}

// A page or sheet alone in a window of its size, shown.
template <typename Page> struct Shown {
    // Must stay declared before the page: members are built in this order, and the page's
    // constructor is given the window as its parent.
    QWidget window;
    // Owned by the window through the parent link and deleted with it, so nothing else may delete
    // it.
    Page* page;
    // The parent is appended after the forwarded arguments, so a Page type fits only if its
    // constructor takes the parent last.
    template <typename... Args>
    Shown(QSize size, Args&&... args) : page(new Page(std::forward<Args>(args)..., &window)) {
        // No layout ties the page to the window, so both get the size. The page is already a child
        // when the window is shown and so becomes visible with it, which labelText and press
        // depend on.
        window.resize(size);
        page->resize(size);
        window.show();
    }
};

// A clock the test moves.
struct TestClock {
    // Shared, so that the test and the closure handed to the sheet look at one and the same
    // moment. Time stands still at 21:30:00 UTC until a test writes through this pointer, which
    // makes the countdown texts exact however long loading takes.
    std::shared_ptr<QDateTime> now =
        std::make_shared<QDateTime>(QDateTime(QDate(2025, 3, 4), QTime(21, 30), Qt::UTC));
    PhoneQrTimes times() const {
        // The closure takes its own copy of the shared pointer, not of the time: it sees each
        // later move of the clock and stays valid even if the TestClock goes first. With a 20 ms
        // tick the sheet can follow a move well within a QTRY wait.
        return {.now = [now = now] { return *now; }, .tick = std::chrono::milliseconds(20)};
    }
    // Counts from the clock's present moment, not from its start: in(75) on a new clock gives
    // 2025-03-04T21:31:15Z, while after a move of 76 s the same call gives a time 76 s later.
    QString in(qint64 seconds) const { return now->addSecs(seconds).toString(Qt::ISODate); }
};

// The page tests register the server's answer first, then start the Home and build the page, which
// loads by itself. Since the answer arrives through the event loop, the first look at any result
// is a QTRY wait; plain checks follow only once that state is reached.
class AppConnectScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An unknown code and a missing one both fall back to the bare brand name. The courier name is
    // the same in both languages, so only the staff and kds rows would notice the two languages
    // being swapped.
    void theAppNames_data() {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::newRow("courier") << "courier"
                                 << "Ovelka Курьер"
                                 << "Ovelka Курьер";
        QTest::newRow("staff") << "staff"
                               << "Ovelka Сотрудник"
                               << "Ovelka Қызметкер";
        QTest::newRow("kds") << "kds"
                             << "Ovelka Кухня"
                             << "Ovelka Асхана";
        QTest::newRow("another app") << "pos"
                                     << "Ovelka"
                                     << "Ovelka";
        QTest::newRow("no code") << ""
                                 << "Ovelka"
                                 << "Ovelka";
    }
    // Asks the string tables directly, with no server or page, so a failure here is one of wording
    // and not of loading.
    void theAppNames() {
        QFETCH(QString, app);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        QCOMPARE(stringsFor(u"ru"_qs).settings().storeAppName(app), ru);
        QCOMPARE(stringsFor(u"kk"_qs).settings().storeAppName(app), kk);
    }

    // Only apps with a link get a row, each with the buttons of its links; a button hands its
    // link to the opener.
    void linksMakeTheirRowsAndOpen() {
        Home h;
        // Covers three cases in one answer: kds has both links, staff is present but empty, and
        // courier is not mentioned at all. Only the first may make a row.
        h.server.on(
            "GET", kLinks,
            FakeResponse::json(QJsonObject{
                {"storeLinks", QJsonObject{{"kds", QJsonObject{{"ios", "https://apps.apple.com/app/kds"},
                                                               {"android", "https://play.example/kds"}}},
                                           {"staff", QJsonObject{}}}}}));
        h.start();
        OpenedLinks opened;
        Shown<AppConnectScreen> shown(QSize(1000, 700), h.controller());
        auto* page = shown.page;
        QTRY_VERIFY(page->appConnect());
        // The missing rows are checked only after this one has appeared. Before that no row
        // exists, and the checks below would pass without proving anything.
        QTRY_VERIFY(page->findChild<QWidget*>(u"storeLinks-kds"_qs));
        QVERIFY(!page->findChild<QWidget*>(u"storeLinks-staff"_qs));
        QVERIFY(!page->findChild<QWidget*>(u"storeLinks-courier"_qs));
        QWidget* row = page->findChild<QWidget*>(u"storeLinks-kds"_qs);
        // The name is looked for among all labels of the row, so the test doesn't depend on which
        // label carries it.
        bool named = false;
        for (QLabel* l : row->findChildren<QLabel*>())
            named = named || l->text() == u"Ovelka Кухня";
        QVERIFY(named);
        QCOMPARE(labelText(page, u"appConnectHint"_qs),
                 u"Сотрудник скачивает приложение и входит своим номером и паролем"_qs);
        // The button's key ends in the store's name and not in the answer's "ios" or "android".
        // The two are pressed in this order because the comparison below checks the sequence of
        // opened addresses as well as their values.
        press(page, u"storeLink-kds-App Store"_qs);
        press(page, u"storeLink-kds-Google Play"_qs);
        QCOMPARE(opened.urls, (QList<QUrl>{QUrl(u"https://apps.apple.com/app/kds"_qs),
                                           QUrl(u"https://play.example/kds"_qs)}));
        h.settle();
    }

    // A failed load says so with a retry; the retry loads again, and with no links at all the
    // panel holds only its two texts.
    void aFailedLoadOffersTheRetry() {
        Home h;
        h.server.on("GET", kLinks, FakeResponse::error(500, "INTERNAL", "Сбой"));
        h.start();
        Shown<AppConnectScreen> shown(QSize(900, 600), h.controller());
        auto* page = shown.page;
        QTRY_VERIFY(page->failed());
        QTRY_COMPARE(labelText(page, u"appConnectFailed"_qs),
                     u"Не получилось загрузить ссылки на приложения"_qs);
        // Replaces the failing answer for the same path and must come before the press, or the
        // retry would fail again. The object has no storeLinks member at all, so this also covers
        // an answer without it.
        h.server.on("GET", kLinks, FakeResponse::json(QJsonObject{}));
        press(page, u"appConnectRetry"_qs);
        QTRY_VERIFY(page->appConnect());
        QVERIFY(!page->failed());
        QTRY_VERIFY(page->findChild<QWidget*>(u"appConnect"_qs));
        // Matches by the start of the name, so a row for any app would be found, not only for the
        // three known codes.
        QVERIFY(page->findChildren<QWidget*>(QRegularExpression(u"^storeLinks-"_qs)).isEmpty());
        // One failed read and one from the retry; a higher number would mean that the page also
        // repeats the load on its own.
        QCOMPARE(h.server.count("GET", kLinks), 2);
        h.settle();
    }

    // A switch re-texts the shown page in place: the focused button and the rows stay, and the
    // links are not read again.
    void aLanguageSwitchKeepsThePage_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("links") << false;
        QTest::newRow("failed load") << true;
    }
    void aLanguageSwitchKeepsThePage() {
        QFETCH(bool, fails);
        Home h;
        h.server.on("GET", kLinks,
                    fails ? FakeResponse::error(500, "INTERNAL", "Сбой")
                          : FakeResponse::json(QJsonObject{{"storeLinks", QJsonObject{{"kds", QJsonObject{
                                                                {"ios", "https://apps.apple.com/app/kds"}}}}}}));
        h.start();
        Shown<AppConnectScreen> shown(QSize(1000, 700), h.controller());
        auto* page = shown.page;
        // Each state has one button of its own that can hold the focus, and the checks after the
        // switch follow that button.
        const QString key = fails ? u"appConnectRetry"_qs : u"storeLink-kds-App Store"_qs;
        TabroButton* button = nullptr;
        QTRY_VERIFY((button = page->findChild<TabroButton*>(key)) && button->isVisible());
        button->face()->setFocus(Qt::TabFocusReason);
        // Focus arrives only once the window is active, which the window system may do later, so
        // it is waited for.
        QTRY_VERIFY(button->face()->hasFocus());
        // Becomes null if the button is deleted. A page that was rebuilt with a new button under
        // the same key is thereby caught, where a plain pointer would be left dangling.
        const QPointer<TabroButton> kept(button);
        // The count below is a baseline, so no request may still be under way: one that arrived
        // later would look like a read caused by the switch.
        QVERIFY(allAnswered(*h.controller().api().client()));
        const int reads = h.server.count("GET", kLinks);

        // Must be kept in a variable: Russian returns when it goes out of scope, and a discarded
        // result would undo the switch at once.
        const auto russianAgain = switchAppLanguage(u"kk"_qs);
        // Lets the queued re-texting finish first, so that the plain checks below see the page as
        // it is after the switch.
        QVERIFY(queuedWorkDone());
        const Strings& kk = stringsFor(u"kk"_qs);
        QVERIFY(kept && kept->face()->hasFocus());
        if (fails) {
            QCOMPARE(labelText(page, u"appConnectFailed"_qs), kk.settings().linksLoadFailed());
            QCOMPARE(kept->params().label, kk.common().retry());
        } else {
            QCOMPARE(labelText(page, u"appConnectHint"_qs), kk.settings().appConnectHint());
            QStringList names;
            for (QLabel* l : page->findChild<QWidget*>(u"storeLinks-kds"_qs)->findChildren<QLabel*>())
                names << l->text();
            QVERIFY(names.contains(u"Ovelka Асхана"_qs));
        }
        QCOMPARE(h.server.count("GET", kLinks), reads);
        h.settle();
    }

    // Only https, or http to this machine, reaches the opener; the rest says why.
    void onlySafeLinksOpen_data() {
        // Accepted links must reach the opener and leave no message; refused ones must do the
        // reverse. The two http rows differ in their host, which shows that the scheme alone
        // doesn't decide.
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://apps.apple.com/app/x" << true;
        QTest::newRow("http to this machine") << "http://127.0.0.1:3000/app" << true;
        QTest::newRow("http elsewhere") << "http://apps.example.com/app" << false;
        QTest::newRow("a script") << "javascript:alert(1)" << false;
        QTest::newRow("a local file") << "file:///etc/passwd" << false;
        QTest::newRow("a store scheme") << "market://details?id=x" << false;
        QTest::newRow("not an address") << "" << false;
    }
    void onlySafeLinksOpen() {
        QFETCH(QString, link);
        QFETCH(bool, opens);
        OpenedLinks opened;
        QWidget window;
        window.resize(600, 400);
        window.show();
        // Strict parsing leaves a malformed link invalid, where the tolerant mode would try to
        // repair it and could turn it into something else.
        openStoreLink(&window, QUrl(link, QUrl::StrictMode));
        QCOMPARE(opened.urls.size(), opens ? 1 : 0);
        const auto& shown = MessageArea::of(&window)->shown();
        // Exactly one of the two outcomes is allowed: a link that neither opened nor left a
        // message would fail here, and so would one that did both.
        QCOMPARE(shown.has_value(), !opens);
        if (!opens)
            QCOMPARE(shown->key, u"linkRefused"_qs);
    }
};

// The tests climb from the clock text alone, through the sheet placed directly in a window with a
// clock the test moves, to the sheet opened by showPhoneQr in its route. Only the last kind can
// check how it is presented and dismissed; the middle kind gives control over time.
class PhoneQrSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Minutes don't roll over into hours, so 3660 s reads 61:00, and seconds are padded to two
    // digits: 245 = 4 × 60 + 5 reads 4:05.
    void theClock_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("reads");
        QTest::newRow("75 s") << qint64(75) << "1:15";
        QTest::newRow("9 s") << qint64(9) << "0:09";
        QTest::newRow("61 min") << qint64(61 * 60) << "61:00";
        QTest::newRow("4 min 5 s") << qint64(245) << "4:05";
        QTest::newRow("none") << qint64(0) << "0:00";
    }
    void theClock() {
        QFETCH(qint64, seconds);
        QFETCH(QString, reads);
        QCOMPARE(phoneCodeClock(seconds), reads);
    }

    // The code reads back as "qr", counts down, fades when it expires and a new one replaces it;
    // only a store link given as text makes a button.
    void theCodeCountsDownAndRenews() {
        // The code is decoded by an outside program. Its absence fails the test instead of
        // skipping it, so a machine without the program can't report the reading as checked.
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QFAIL("zbarimg is missing: run scripts/install-deps");
        Home h;
        TestClock clock;
        const QString qr = u"https://zorizezo.example/p/4f1c9a07-2d55-4c1e-9b0e-8d2f7a1c3e60"_qs;
        // The android link is a number on purpose: it must be ignored without spoiling the ios
        // link beside it. The end lies 75 s ahead of the test's clock.
        h.server.on(
            "POST", kPhoneCode,
            FakeResponse::json(QJsonObject{
                {"qr", qr},
                {"expiresAt", clock.in(75)},
                {"storeLinks", QJsonObject{{"ios", "https://apps.apple.com/app/z"}, {"android", 7}}}}));
        h.start();
        Shown<PhoneQrSheet> shown(QSize(680, 420), h.controller(), clock.times());
        auto* sheet = shown.page;
        QTRY_VERIFY(sheet->phoneCode());
        // Exactly 1:15, since 75 s remain and the test's clock hasn't moved while the answer was
        // loading.
        QCOMPARE(labelText(sheet, u"phoneCodeLeft"_qs), u"Код одноразовый, действует ещё 1:15"_qs);
        auto* code = sheet->findChild<TabroQrCode*>(u"phoneQr"_qs);
        QVERIFY(code && code->isVisible());
        QTemporaryDir dir;
        // Compares what a reader sees in the drawn widget, not the text the widget was given, so a
        // fault in drawing is noticed too. The picture goes into a folder that is removed with the
        // test.
        QCOMPARE(readQrCode(code, dir.path()), qr);
        QCOMPARE(code->moduleOpacity(), 1.0);
        // The renewal button already exists but stays hidden while the code is valid, so the check
        // is on its visibility and not on its presence.
        QVERIFY(!sheet->findChild<TabroButton*>(u"phoneCodeNew"_qs)->isVisible());
        QVERIFY(sheet->findChild<TabroButton*>(u"download-ios"_qs));
        QVERIFY(!sheet->findChild<TabroButton*>(u"download-android"_qs));
        {
            // A new language words the same download button again.
            auto* ios = sheet->findChild<TabroButton*>(u"download-ios"_qs);
            // Lives only in this block: Russian has to be back before the texts below are
            // compared.
            const auto russianAgain = switchAppLanguage(u"kk"_qs);
            // The same pointer as before the switch, so the button was given new words and not
            // built anew.
            QCOMPARE(sheet->findChild<TabroButton*>(u"download-ios"_qs), ios);
            QCOMPARE(ios->params().label, stringsFor(u"kk"_qs).downloadBusiness(u"ios"_qs));
        }
        QCOMPARE(labelText(sheet, u"phoneNoApp"_qs),
                 u"Нет приложения? Код откроет Zorizezo в браузере телефона, там же ссылки на загрузку."_qs);
        // The request carries no members of its own. This must be checked before the renewal
        // below, because it looks at the last request the server received.
        QCOMPARE(QJsonDocument::fromJson(h.server.requests().last().body).object(), QJsonObject());

        *clock.now = clock.now->addSecs(66);
        // 66 of the 75 s are gone, leaving 9; the label follows at the sheet's next tick, hence
        // the wait.
        QTRY_COMPARE(labelText(sheet, u"phoneCodeLeft"_qs), u"Код одноразовый, действует ещё 0:09"_qs);
        *clock.now = clock.now->addSecs(10);
        // 76 s have now passed, one more than the code had.
        QTRY_COMPARE(labelText(sheet, u"phoneCodeLeft"_qs), u"Код истёк. Покажите новый"_qs);
        QVERIFY(sheet->expired());
        // The expired code stays drawn, only faint, so the sheet keeps its shape while the renewal
        // button is offered.
        QCOMPARE(code->moduleOpacity(), 0.12);

        // The second answer has no store links and a code that is no web address. Its end is
        // counted from the moved clock, so a full 10:00 must be shown.
        h.server.on("POST", kPhoneCode,
                    FakeResponse::json(QJsonObject{{"qr", "APP-CODE-2"}, {"expiresAt", clock.in(600)}}));
        press(sheet, u"phoneCodeNew"_qs);
        QTRY_COMPARE(labelText(sheet, u"phoneCodeLeft"_qs), u"Код одноразовый, действует ещё 10:00"_qs);
        QCOMPARE(h.server.count("POST", kPhoneCode), 2);
        // Looked up again, so the test holds whether the sheet keeps its code widget on renewal or
        // makes another.
        code = sheet->findChild<TabroQrCode*>(u"phoneQr"_qs);
        QCOMPARE(code->text(), u"APP-CODE-2"_qs);
        QCOMPARE(code->moduleOpacity(), 1.0);
        // The links of the first answer must not outlive it. The wait allows for a button that is
        // removed a little later.
        QTRY_VERIFY(!sheet->findChild<TabroButton*>(u"download-ios"_qs));
        QCOMPARE(labelText(sheet, u"phoneNoApp"_qs), u"Нет приложения? Скачайте Ovelka Zorizezo:"_qs);
        h.settle();
    }

    // A code without a future end is expired from the start.
    void expiredAtOnce_data() {
        // The column holds a JSON value and not a text, so that rows can also give a number or
        // leave the member out.
        QTest::addColumn<QJsonValue>("expiresAt");
        // One second before the clock's start at 21:30:00, the nearest past that the format can
        // express in whole seconds.
        QTest::newRow("already past") << QJsonValue(u"2025-03-04T21:29:59Z"_qs);
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("unreadable") << QJsonValue(u"soon"_qs);
        QTest::newRow("not a text") << QJsonValue(1741123800);
    }
    void expiredAtOnce() {
        QFETCH(QJsonValue, expiresAt);
        Home h;
        TestClock clock;
        QJsonObject answer{{"qr", "X"}};
        // An undefined value stands for a missing member, so nothing is put into the answer for
        // that row.
        if (!expiresAt.isUndefined())
            answer.insert(u"expiresAt"_qs, expiresAt);
        h.server.on("POST", kPhoneCode, FakeResponse::json(answer));
        h.start();
        Shown<PhoneQrSheet> shown(QSize(680, 420), h.controller(), clock.times());
        auto* sheet = shown.page;
        QTRY_VERIFY(sheet->phoneCode());
        // Checked without a wait: the sheet must be expired as soon as it has the code, not first
        // at a later tick.
        QVERIFY(sheet->expired());
        QCOMPARE(labelText(sheet, u"phoneCodeLeft"_qs), u"Код истёк. Покажите новый"_qs);
        // Even without a usable end the code is drawn, faded like one that ran out, with the
        // renewal button beside it.
        QCOMPARE(sheet->findChild<TabroQrCode*>(u"phoneQr"_qs)->moduleOpacity(), 0.12);
        QVERIFY(sheet->findChild<TabroButton*>(u"phoneCodeNew"_qs)->isVisible());
        h.settle();
    }

    // A refused code shows its reason in the box; once a code was shown, a refused renewal keeps
    // the old code and only the button says something is to be done.
    void aRefusedCode() {
        Home h;
        TestClock clock;
        h.server.on("POST", kPhoneCode, FakeResponse::error(429, "RATE_LIMITED", "Слишком часто, подождите"));
        h.start();
        Shown<PhoneQrSheet> shown(QSize(680, 420), h.controller(), clock.times());
        auto* sheet = shown.page;
        QTRY_VERIFY(!labelText(sheet, u"phoneCodeError"_qs).isEmpty());
        // Looks for part of the server's own words, so the label may add to them without failing
        // the test.
        QVERIFY(labelText(sheet, u"phoneCodeError"_qs).contains(u"Слишком часто"));
        QVERIFY(sheet->findChild<TabroButton*>(u"phoneCodeNew"_qs)->isVisible());
        // Without a code there is nothing to count down, so neither the remaining time nor the
        // expired text may appear.
        QVERIFY(labelText(sheet, u"phoneCodeLeft"_qs).isEmpty());

        // The new code has one second left, so the move by 5 s further down surely expires it and
        // brings back the renewal button.
        h.server.on("POST", kPhoneCode,
                    FakeResponse::json(QJsonObject{{"qr", "X"}, {"expiresAt", clock.in(1)}}));
        press(sheet, u"phoneCodeNew"_qs);
        QTRY_VERIFY(sheet->phoneCode());
        QTRY_VERIFY(labelText(sheet, u"phoneCodeError"_qs).isEmpty());
        *clock.now = clock.now->addSecs(5);
        QTRY_VERIFY(sheet->expired());
        // The connection breaks without any answer, a different failure from the 429 above. This
        // time an old code is on screen, and it must survive.
        h.server.on("POST", kPhoneCode, FakeResponse::dropped());
        press(sheet, u"phoneCodeNew"_qs);
        // The refusal, the success and this attempt make three. It is a lower bound, so the test
        // also holds if the client repeats a dropped request.
        QTRY_VERIFY(h.server.count("POST", kPhoneCode) >= 3);
        h.settle();
        QTRY_VERIFY(sheet->findChild<TabroButton*>(u"phoneCodeNew"_qs)->isVisible());
        // The old code must still be shown and no error text may take its place, in contrast to
        // the first refusal, where there was no code to keep.
        QVERIFY(sheet->findChild<TabroQrCode*>(u"phoneQr"_qs)->isVisible());
        QVERIFY(labelText(sheet, u"phoneCodeError"_qs).isEmpty());
    }

    // Below 700 the sheet rises from the bottom, from 700 it is a dialog; the box stands above
    // the texts when the sheet's content has less than 600 px at the text scale (larger text
    // leaves the column less room). The account menu's row opens it.
    void dialogOrBottomSheet_data() {
        // The two results vary independently: 699 is a bottom sheet with the box beside the texts,
        // while 900 at scale 1.25 is a dialog with the box above them. 699 and 700 pin the exact
        // edge between the two presentations.
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("textScale");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("beside");
        QTest::newRow("420") << 420 << 1.0 << false << false;
        QTest::newRow("699") << 699 << 1.0 << false << true;
        QTest::newRow("700") << 700 << 1.0 << true << true;
        QTest::newRow("900, text scale 1.25") << 900 << 1.25 << true << false;
    }
    void dialogOrBottomSheet() {
        QFETCH(int, width);
        QFETCH(double, textScale);
        QFETCH(bool, dialog);
        QFETCH(bool, beside);
        Home h;
        h.start();
        QWidget window;
        // Set before the sheet is opened, so its first layout already uses the scale.
        tabroSetTextScale(&window, textScale);
        window.resize(width, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool closed = false;
        // The values are passed as parameters, not captured: parameters are kept in the
        // coroutine's frame, whereas captures would die with the temporary lambda at the end of
        // this statement. The two references point to locals of this test, which waits for the end
        // of the coroutine below.
        spawn(
            [](QWidget* window, BusinessController& c, bool& closed) -> QCoro::Task<void> {
                auto sheetCall = showPhoneQr(window, c);
                co_await std::move(sheetCall);
                closed = true;
            }(&window, h.controller(), closed),
            u"phone code"_qs);
        QTRY_VERIFY(window.findChild<PhoneQrSheet*>());
        auto* sheet = window.findChild<PhoneQrSheet*>();
        TabroRoute* route = TabroRoute::of(sheet);
        QVERIFY(route);
        QCOMPARE(route->kind(), dialog ? TabroRoute::Kind::dialog : TabroRoute::Kind::bottomSheet);
        // The arrangement depends on the size the sheet finally gets in its route, so it is waited
        // for.
        QTRY_COMPARE(sheet->sideBySide(), beside);
        // The code is awaited before dismissing, so this test closes a sheet at rest;
        // closedMidRequest covers the other case.
        QTRY_VERIFY(sheet->phoneCode());
        route->dismiss();
        // Set only after the awaited call has returned, so this proves that dismissing the route
        // also ends the caller's wait.
        QTRY_VERIFY(closed);

        // Opens a second sheet from the account menu. It appears under the Home's own root, not in
        // the window above, so everything is looked up there.
        if (dialog) {
            h.home()->account();
            h.click(u"openOnPhone"_qs);
            QTRY_VERIFY(h.root->findChild<PhoneQrSheet*>());
            QTRY_VERIFY(h.root->findChild<PhoneQrSheet*>()->phoneCode());
            TabroRoute::of(h.root->findChild<PhoneQrSheet*>())->dismiss();
            QTRY_VERIFY(!h.root->findChild<PhoneQrSheet*>());
        }
        h.settle();
    }

    // Closed while its request is under way, the sheet is gone before the answer comes.
    void closedMidRequest() {
        Home h;
        // The answer's head is held back for 300 ms, which leaves time to dismiss the sheet before
        // anything comes back.
        h.server.on("POST", kPhoneCode,
                    FakeResponse::json(QJsonObject{{"qr", "X"}, {"expiresAt", "2030-01-01T00:00:00Z"}})
                        .delayHead(300));
        h.start();
        QWidget window;
        window.resize(900, 700);
        window.show();
        spawn(showPhoneQr(&window, h.controller()), u"phone code"_qs);
        QTRY_VERIFY(window.findChild<PhoneQrSheet*>());
        // The request must have reached the server before the sheet is dismissed; otherwise the
        // test might close it before anything was sent.
        QTRY_COMPARE(h.server.count("POST", kPhoneCode), 1);
        TabroRoute::of(window.findChild<PhoneQrSheet*>())->dismiss();
        QTRY_VERIFY(!window.findChild<PhoneQrSheet*>());
        h.settle();
        // Closing the sheet must not leave a request that the client still counts as open.
        QCOMPARE(h.controller().api().client()->inFlight(), 0);
    }
};

} // namespace

// The classes with Q_OBJECT are declared in this source file, so the generated moc file has to be
// included at its end, after their definitions.
TABRO_TEST(AppConnectScreenTest)
TABRO_TEST(PhoneQrSheetTest)

#include "phone_code_test.moc"
