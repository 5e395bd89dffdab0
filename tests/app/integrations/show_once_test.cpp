// The one-time display of an issued key: it stays open for a click beside it, Escape and
// copying, closes only with "Done", and leaves the key in no preference, secure store entry or
// log line. Gallery shots of it and of the error details block, light and dark.
#include "integrations_fixture.h"
#include "async/shared_task.h"
#include "i18n/sites/sites_texts.h"
#include "kit_test_theme.h"
#include "log_capture.h"
#include "native/tabro_clipboard.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/integrations/integration_words.h"
#include "ui/integrations/partner_sites_tab.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A value found nowhere else in the test, so that a hit in a label, a store or the log can only be
// the key.
const QString kSecret = u"ovk_live_Q7r2Vx9pLm4T"_s;

// Opens the dialog the way the tests need it. Text and title are passed as functions of the texts,
// not as finished strings, so the dialog can word them in its own language; the key is moved on,
// leaving no copy in this function.
QCoro::Task<void> showKey(QWidget* window, QString key) {
    return showOnce(
        window, u"keyOnce"_s, [](const SitesTexts& t) { return ConnectionTexts(t, false).liveKeyText(); },
        [](const SitesTexts& t) { return t.newKeyTitle(u"LIVE"_s); }, std::move(key));
}

// Searches every widget of the application, hidden ones included, not just one window. A false
// answer therefore means that no existing label holds the text, not merely that none is visible.
bool anyLabelShows(const QString& text) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text().contains(text))
            return true;
    return false;
}

} // namespace

class ShowOnceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { setAppStrings(stringsFor(u"ru"_s)); }

    void theKeyIsShownOnceAndKeptNowhere() {
        const KitScope kit({.reducedMotion = true});
        const LogCapture log;
        auto f = integrationsFixture();
        f->server.on("POST", kBase + "/partner-connections/pc1/keys", FakeResponse::json(QJsonObject{{"key", kSecret}}));
        QStringList copied;
        // The writer replaces the system clipboard and refers to the local list, so it has to be
        // reset before the test returns.
        TabroClipboard::setWriter([&copied](const QString& text) { copied << text; });
        QWidget window;
        window.resize(1024, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const ScreenHarness h(&window);

        QString key = awaitTask(IntegrationsApi(*f->controller).issuePartnerKey(u"pc1"_s, u"LIVE"_s, 90,
                                                                                 IntegrationsApi::partnerBase));
        const TabroSharedTask<void> shown(showKey(&window, key));
        // The dialog has its own copy by now; the test drops its one, as the issuing code would.
        key.clear();
        QTRY_VERIFY(h.find<TabroRoute>(u"keyOnce"_s));
        // The route may be deleted once it is closed. The QPointer then turns null, which is why
        // the check after "Done" accepts either a null or a closed route.
        const QPointer<TabroRoute> route = h.find<TabroRoute>(u"keyOnce"_s);
        QCOMPARE(h.text(u"keyOnce-value"_s), kSecret);
        auto* value = h.find<QLabel>(u"keyOnce-value"_s);
        QVERIFY(value->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(value->font().weight(), QFont::DemiBold);
        QCOMPARE(route->findChild<TabroDialogFrame*>()->titleLabel()->text(), u"Новый рабочий ключ"_s);
        QCOMPARE(h.text(u"keyOnce-copy"_s), u"Скопировать"_s);
        QCOMPARE(h.text(u"keyOnce-done"_s), u"Готово"_s);

        // Neither a click beside it nor Escape, on the page or on a button in it, closes it.
        QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::keyClick(route, Qt::Key_Escape);
        QTest::keyClick(h.find(u"keyOnce-copy"_s), Qt::Key_Escape);
        // A close could be queued and not immediate, so pending work is run before the route is
        // declared open.
        QVERIFY(queuedWorkDone());
        QVERIFY(!route->isClosed());

        h.press(u"keyOnce-copy"_s);
        QTRY_VERIFY(anyLabelShows(u"Скопировано"_s));
        // Copying a second time must work too: the list ends with the key twice, and the dialog's
        // task is still unfinished.
        h.press(u"keyOnce-copy"_s);
        QCOMPARE(copied, (QStringList{kSecret, kSecret}));
        QVERIFY(!route->isClosed());
        QVERIFY(!shown.isDone());

        h.press(u"keyOnce-done"_s);
        QTRY_VERIFY(shown.isDone());
        QVERIFY(!route || route->isClosed());
        TabroClipboard::setWriter({});

        // Once closed, nothing can show it again, and nothing kept it.
        QTRY_VERIFY(!anyLabelShows(kSecret));
        for (const QString& stored : f->store->values())
            QVERIFY(!stored.contains(kSecret));
        for (const QString& stored : f->secure.values())
            QVERIFY(!stored.contains(kSecret));
        QVERIFY(!log.text().contains(kSecret));
    }

    // The dialog takes its texts in its own context's language.
    void theDialogSpeaksKazakh() {
        // Both sources of language are set, the widget kit's and the application's, because the
        // dialog takes words from its own context.
        const KitScope kit({.reducedMotion = true, .language = u"kk"_s});
        setAppStrings(stringsFor(u"kk"_s));
        QWidget window;
        window.resize(1024, 640);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const ScreenHarness h(&window);
        const TabroSharedTask<void> shown(showKey(&window, kSecret));
        QTRY_VERIFY(h.find<TabroRoute>(u"keyOnce"_s));
        QCOMPARE(h.text(u"keyOnce-copy"_s), u"Көшіру"_s);
        // Only a difference from the Russian word is required, so the exact Kazakh wording may
        // change without breaking this.
        QVERIFY(h.text(u"keyOnce-done"_s) != u"Готово"_s);
        h.press(u"keyOnce-done"_s);
        QTRY_VERIFY(shown.isDone());
        setAppStrings(stringsFor(u"ru"_s));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(u"#2563EB"_s));
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(1024, 640);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(24, 24, 24, 24);
        column->addWidget(tabroPlainLabel(u"Не удалось отправить в Glovo после 11 попыток"_s, 15, 600,
                                          TabroTheme::of().neutrals.text));
        // The block starts closed. It is photographed that way first and then opened in place, so
        // the two pictures differ only in the details.
        auto* details = new ErrorDetails(u"POST /orders/77/status: no answer in 15000 ms"_s);
        column->addWidget(details);
        column->addStretch(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(gallery.shoot(&window, u"integrations_error_details_closed"_s));
        details->setOpen(true);
        QVERIFY(gallery.shoot(&window, u"integrations_error_details_open"_s));

        const TabroSharedTask<void> shown(showKey(&window, kSecret));
        QTRY_VERIFY(window.findChild<TabroRoute*>(u"keyOnce"_s));
        QVERIFY(gallery.shoot(&window, u"integrations_key_once"_s));
        // The route is closed from code here, without pressing "Done"; the task has to finish in
        // this case as well, or the wait below would time out.
        window.findChild<TabroRoute*>(u"keyOnce"_s)->pop(true);
        QTRY_VERIFY(shown.isDone());
    }
};

TABRO_TEST(ShowOnceTest)
#include "show_once_test.moc"
