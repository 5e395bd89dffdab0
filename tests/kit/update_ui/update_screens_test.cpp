// The update bar and the covers over a real updater that talks to fake servers: the version
// gate that blocks the app, the loud download from the cover, the launch cover, and the bar's
// states and width rule.
#include "await_task.h"
#include "fake_server.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "i18n/tabro_strings.h"
#include "update/tabro_update.h"
#include "update/update_bar.h"
#include "widgets/controls.h"

#include "theme/colors.h"
#include "theme/tabro_theme_data.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Never fires, so no timed check can slip in between two steps. Each check in these tests is one
// that the test or a pressed button asks for.
class IdleTimer final : public TabroUpdateTimer {
public:
    void arm(int, std::function<void()>) override {}
    void cancel() override {}
};

// Never executed: Rig's start function only notes the program. The manifest's size and digest are
// derived from these bytes, so changing them needs no other edit.
const QByteArray installerBytes = "MZ installer 1.0.2";

// Offers one version for a single app key. The size and digest describe what Rig::offer() serves,
// which lets the download pass its check.
QJsonObject manifestFor(const QString& key, const QString& url) {
    const QJsonObject latest{{"version", "1.0.2"},
                             {"build", 1},
                             {"url", url},
                             {"size", installerBytes.size()},
                             {"sha256", sha256Hex(installerBytes)}};
    return QJsonObject{{"apps", QJsonObject{{key, QJsonObject{{"latest", latest}}}}}};
}

// One updater with its own server, folders and list of starts. Members are destroyed in reverse
// order, so the updater, declared last, goes before the server, the installer and the minimum it
// uses. Two lambdas hold the rig's address, so a rig must stay where it was built. Widgets over
// the updater should be declared after the rig, to be destroyed first.
struct Rig {
    FakeServer files{FakeServer::Scheme::Https};
    QTemporaryDir dir;
    std::shared_ptr<FolderUpdateInstaller> installer;
    QStringList started;
    // Stands for the minimum set on the server. It is read anew whenever the updater asks, so a
    // test changes it and runs check() again. The default is below the running 1.0.1 and blocks
    // nothing.
    QString minimum = QStringLiteral("1.0.0");
    std::unique_ptr<TabroUpdate> updater;

    Rig() {
        files.listen();
        installer = std::make_shared<FolderUpdateInstaller>(
            UpdateInstallerPlaces{dir.filePath("updates"), dir.filePath("logs"), dir.filePath("tmp")},
            [this](const QString& program, const QStringList&) { started.append(program); });
    }
    // Until this is called neither path has an answer, and a download fails. It may come after
    // make(), even after a failed attempt, because the updater looks the paths up when it sends a
    // request. The key has to match the app's own entry in the manifest.
    void offer(const QString& key = QStringLiteral("business")) {
        files.on("GET", "/manifest.json",
                 FakeResponse::json(manifestFor(key, files.url("/files/setup-1.0.2.exe"))));
        files.on("GET", "/files/setup-1.0.2.exe",
                 FakeResponse::text(installerBytes, 200, "application/octet-stream"));
    }
    // Builds the updater against the rig's server. A second call destroys the first updater, so
    // references and widgets made over it must not be used afterwards.
    TabroUpdate& make(TabroAppInfo info = TabroAppInfo::current()) {
        TabroUpdateOptions o;
        o.manifestUrl = QUrl(files.url("/manifest.json"));
        o.installer = installer;
        // The fake server speaks HTTPS with its own certificate, which the updater accepts because
        // it is listed here.
        o.trustedCertificates = {FakeServer::certificate().toPem()};
        o.timers = [](const QString&) { return std::make_unique<IdleTimer>(); };
        // Short limits let a request without an answer fail within the test's patience.
        o.timings.requestTimeoutMs = 2000;
        o.timings.downloadTimeoutMs = 2000;
        updater = std::make_unique<TabroUpdate>(
            info,
            [this]() -> QCoro::Task<QJsonValue> {
                // The minimum is read when the task runs, not when the updater is made. This is a
                // coroutine lambda: its captured pointer lives in the closure and not in the
                // coroutine frame, so the closure must outlive any running call.
                co_return QJsonObject{{"minAppVersions", QJsonObject{{"business", minimum}}}};
            },
            std::move(o));
        return *updater;
    }
};

QString textOf(QWidget* root, const QString& key) {
    auto* label = root ? root->findChild<QLabel*>(key) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
}

TabroButton* buttonOf(QWidget* root, const QString& key) {
    return root ? root->findChild<TabroButton*>(key) : nullptr;
}
// A missing button also gives false. A negated call therefore proves that the button can't be
// pressed, not that it is there.
bool enabled(QWidget* root, const QString& key) {
    TabroButton* b = buttonOf(root, key);
    return b && b->face()->isEnabled();
}
// Clicks the inner face, the widget that takes the mouse. A missing or disabled button fails with
// its key as the message, but the return leaves only this helper and the test goes on.
void press(QWidget* root, const QString& key) {
    TabroButton* b = buttonOf(root, key);
    QVERIFY2(b && b->face()->isEnabled(), qPrintable(key));
    QTest::mouseClick(b->face(), Qt::LeftButton);
}

// Collects the texts of all nested labels, for sentences a test looks up by content and not by
// object name.
QStringList textsOf(QWidget* root) {
    QStringList all;
    for (QLabel* l : root->findChildren<QLabel*>())
        all.append(l->text());
    return all;
}

} // namespace

class UpdateScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row, so the Russian texts expected below don't depend on
    // what ran earlier.
    void init() { tabroSetStringsLanguage(QStringLiteral("ru")); }

    void belowTheMinimumTheRequiredCoverBlocksUse() {
        Rig rig;
        TabroUpdate& updater = rig.make();
        auto* content = new QWidget;
        // The draft text is the state that has to survive the block. It is compared again at the
        // very end.
        auto* typed = new QLineEdit(content);
        typed->setText(QStringLiteral("черновик"));
        int pressed = 0;
        auto* appButton = new QPushButton(QStringLiteral("В приложении"), content);
        appButton->move(0, 40);
        QObject::connect(appButton, &QPushButton::clicked, [&] { ++pressed; });
        TabroUpdateScope scope(&updater, content);
        scope.resize(900, 700);
        scope.show();
        QVERIFY(!scope.cover());

        // The running version is 1.0.1, so a minimum of 1.0.2 blocks it at the next check.
        rig.minimum = QStringLiteral("1.0.2");
        awaitTask(updater.check());
        QWidget* cover = scope.cover();
        QVERIFY(cover);
        QCOMPARE(cover->objectName(), QStringLiteral("update-required"));
        QCOMPARE(cover->geometry(), scope.rect());
        // The app underneath keeps its state but takes no click and no focus.
        QVERIFY(!appButton->isEnabled());
        // The click goes straight to the button, past the cover lying over it. Only the disabled
        // state can stop it, so this tests more than the cover's position.
        QTest::mouseClick(appButton, Qt::LeftButton);
        QCOMPARE(pressed, 0);
        QVERIFY(!typed->isEnabled());
        QCOMPARE(textOf(cover, "update-title"), QStringLiteral("Нужна новая версия"));
        const QStringList texts = textsOf(cover);
        QVERIFY(texts.contains(TabroStrings::of().updateRequiredText()));
        QVERIFY(texts.contains(QStringLiteral("Сейчас версия 1.0.1, нужна 1.0.2 или новее")));
        QCOMPARE(textOf(cover, "update-how"), QStringLiteral("<none>")); // this build installs itself
        QCOMPARE(buttonOf(cover, "update-install")->params().label, QStringLiteral("Установить"));
        QCOMPARE(buttonOf(cover, "update-check")->params().kind, TabroButtonKind::secondary);

        // Nothing to download yet: the loud download fails and says so; the button comes back.
        press(cover, "update-install");
        // The click only starts the download, so the state has to be waited for. From here on the
        // cover is asked from the scope again, which holds even if a change of state replaces the
        // widget.
        QTRY_COMPARE(updater.state(), TabroUpdateState::failed);
        QCOMPARE(textOf(scope.cover(), "update-download-failed"), TabroStrings::of().updateDownloadFailed());
        QVERIFY(enabled(scope.cover(), "update-install"));

        // Now the installer is there: downloaded, checked and started from the cover.
        rig.offer();
        press(scope.cover(), "update-install");
        // The state stays at installing because the started program is just a note in the list. A
        // real installer would go on to replace the app.
        QTRY_COMPARE(updater.state(), TabroUpdateState::installing);
        // Exactly one start: the failed attempt before it started nothing.
        QCOMPARE(rig.started.size(), 1);
        QCOMPARE(textOf(scope.cover(), "update-busy"), QStringLiteral("Обновляем"));
        QVERIFY(scope.cover()->findChild<QProgressBar*>("update-progress"));
        QVERIFY(!enabled(scope.cover(), "update-install"));
        QVERIFY(!enabled(scope.cover(), "update-check"));

        // The server lowers its minimum: the app is back as it was.
        rig.minimum = QStringLiteral("1.0.1");
        // The minimum is inclusive: 1.0.1 against 1.0.1 is enough. The check also lifts the block
        // while the updater still stands at installing.
        awaitTask(updater.check());
        QVERIFY(!scope.cover());
        QVERIFY(appButton->isEnabled());
        QCOMPARE(typed->text(), QStringLiteral("черновик"));
        // The same click that was ignored under the cover now counts, so the earlier zero wasn't a
        // click that missed.
        QTest::mouseClick(appButton, Qt::LeftButton);
        QCOMPARE(pressed, 1);
    }

    void checkAgainFromTheCover() {
        Rig rig;
        // Versions may have two parts: 1.0.1 is below "2.0" and not below "1.0".
        rig.minimum = QStringLiteral("2.0");
        TabroUpdate& updater = rig.make();
        TabroUpdateScope scope(&updater, new QWidget);
        scope.resize(800, 600);
        scope.show();
        awaitTask(updater.check());
        QVERIFY(scope.cover());
        rig.minimum = QStringLiteral("1.0");
        press(scope.cover(), "update-check");
        QTRY_VERIFY(!scope.cover());
        // The check is waited for as well, so that the rig isn't torn down with a request still
        // running.
        QTRY_VERIFY(!updater.checking());
    }

    void launchCoverWinsOverTheRequiredOne() {
        Rig rig;
        rig.minimum = QStringLiteral("9.0");
        // The installer is put on disk before the updater exists, as if an earlier run had
        // downloaded it. The result of fromJson() is dereferenced unchecked, so these fields must
        // stay valid. Size and digest have to fit the bytes.
        rig.installer->keep(TabroUpdate::appKey,
                            *AppVersion::fromJson(QJsonObject{{"version", "1.0.2"},
                                                              {"build", 1},
                                                              {"url", "https://u.example/setup.exe"},
                                                              {"size", installerBytes.size()},
                                                              {"sha256", sha256Hex(installerBytes)}}),
                            installerBytes);
        TabroUpdate& updater = rig.make();
        // prepare() finds the kept installer and enters launching. The scope is created after
        // that, so it must read the present state and not wait for a change.
        awaitTask(updater.prepare());
        QVERIFY(updater.launching());
        TabroUpdateScope scope(&updater, new QWidget);
        scope.resize(800, 600);
        scope.show();
        // Now both reasons for a cover hold at once: 1.0.1 is below 9.0 and an installer is being
        // launched. The checks below show that launching takes precedence and leaves nothing to
        // press.
        awaitTask(updater.check());
        QVERIFY(updater.blocked());
        QCOMPARE(scope.cover()->objectName(), QStringLiteral("update-launch"));
        QCOMPARE(textOf(scope.cover(), "update-title"), QStringLiteral("Ставим обновление"));
        QVERIFY(textsOf(scope.cover()).contains(TabroStrings::of().updateInstallingText()));
        QVERIFY(!scope.cover()->findChild<TabroButton*>());
        QVERIFY(!scope.bar()->isVisible());
    }

    void barFollowsTheUpdater() {
        Rig rig;
        rig.offer();
        TabroUpdate& updater = rig.make();
        TabroUpdateScope scope(&updater, new QWidget);
        scope.resize(900, 600);
        scope.show();
        TabroUpdateBar* bar = scope.bar();
        QVERIFY(!bar->isVisible()); // none, and downloads run unseen

        // Awaiting the check includes the unseen download, so the state is ready at once and needs
        // no further wait.
        awaitTask(updater.check());
        QCOMPARE(updater.state(), TabroUpdateState::ready);
        QVERIFY(bar->isVisible());
        QCOMPARE(textOf(bar, "update-message"), QStringLiteral("Есть обновление"));
        QCOMPARE(buttonOf(bar, "update-now")->params().label, QStringLiteral("Установить"));
        QVERIFY(enabled(bar, "update-later"));

        press(bar, "update-now");
        QTRY_COMPARE(updater.state(), TabroUpdateState::installing);
        QCOMPARE(textOf(bar, "update-message"), QStringLiteral("Обновляем"));
        // While installing, the bar offers no choice: its buttons are gone, not just disabled.
        QVERIFY(!buttonOf(bar, "update-now") && !buttonOf(bar, "update-later") &&
                !buttonOf(bar, "update-retry"));
        QVERIFY(bar->findChild<QProgressBar*>("update-progress"));
        QCOMPARE(bar->findChild<QProgressBar*>("update-progress")->height(), 4);
    }

    void failedBarRetriesAndLaterHides() {
        Rig rig; // no manifest: a loud download fails
        TabroUpdate& updater = rig.make();
        TabroUpdateScope scope(&updater, new QWidget);
        scope.resize(900, 600);
        scope.show();
        // install() without an offer is the loud path: it ends in failed, and the bar shows that.
        awaitTask(updater.install());
        QCOMPARE(updater.state(), TabroUpdateState::failed);
        TabroUpdateBar* bar = scope.bar();
        QCOMPARE(textOf(bar, "update-message"), QStringLiteral("Не получилось обновить. Попробуйте позже"));
        press(bar, "update-retry");
        // Compared without waiting: the click itself puts the state back to none, and the bar goes
        // with it.
        QCOMPARE(updater.state(), TabroUpdateState::none);
        QVERIFY(!bar->isVisible());

        // A second failure brings the bar back, so that "later" can be pressed on it.
        awaitTask(updater.install());
        QVERIFY(bar->isVisible());
        press(bar, "update-later");
        QVERIFY(updater.hidden());
        QVERIFY(!bar->isVisible());
        // Later holds even when an update becomes ready; a block still covers the app.
        rig.offer();
        // Leaves the failed state first, so the check that follows can download the new offer.
        updater.again();
        awaitTask(updater.check());
        QCOMPARE(updater.state(), TabroUpdateState::ready);
        QVERIFY(!bar->isVisible());
        // Hiding is a choice about the bar alone. With a minimum of 1.0.2 the running 1.0.1 is
        // blocked, and the cover appears although the updater is still hidden.
        rig.minimum = QStringLiteral("1.0.2");
        awaitTask(updater.check());
        QVERIFY(scope.cover());
    }

    // The limit is 520 pixels times the text scale, and the limit itself counts as wide enough. At
    // 1.5 it is 520 * 1.5 = 780, so 779 stacks and 780 fits in one row.
    void barWidthRule_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("oneRow");
        QTest::newRow("519") << 519 << 1.0 << false;
        QTest::newRow("520") << 520 << 1.0 << true;
        QTest::newRow("779 at 1.5") << 779 << 1.5 << false;
        QTest::newRow("780 at 1.5") << 780 << 1.5 << true;
    }
    void barWidthRule() {
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(bool, oneRow);
        // The rule is tested first as a plain function, then through a real bar that gets its
        // width from resize() and its scale from its parent.
        QCOMPARE(TabroUpdateBar::oneRowAt(width, scale), oneRow);
        Rig rig;
        rig.offer();
        TabroUpdate& updater = rig.make();
        awaitTask(updater.check());
        // The holder is declared before the bar and so destroyed after it. The other way round,
        // the holder would delete a child that lives on the stack.
        QWidget holder;
        // The scale is set on the parent before the bar is built, so the bar finds it from the
        // start.
        holder.setProperty("tabroTextScale", scale);
        TabroUpdateBar bar(&updater, &holder);
        bar.resize(width, 120);
        holder.show();
        QCOMPARE(bar.oneRow(), oneRow);
        // Stacked, the buttons stand under the message.
        QWidget* message = bar.findChild<QLabel*>("update-message");
        QWidget* later = buttonOf(&bar, "update-later");
        QTRY_VERIFY(later->isVisible());
        // Both positions are mapped into the bar's coordinates, because the label and the button
        // may sit in different inner widgets. The button's top is at or below the message's bottom
        // exactly when the bar is stacked.
        const int messageBottom = message->mapTo(&bar, QPoint(0, message->height())).y();
        const int laterTop = later->mapTo(&bar, QPoint(0, 0)).y();
        QCOMPARE(laterTop >= messageBottom, !oneRow);
    }

    // The enums travel as int, which QTest can store and print without registering them as types.
    // The body casts the source back before use.
    void waysOfOtherInstalls_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<qint64>("build");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("mainKey"); // empty: no main button
        QTest::addColumn<QString>("how");
        using S = TabroInstallSource;
        using W = TabroUpdateWay;
        const TabroStrings& s = TabroStrings::of();
        // An unknown source is decided by the build number: with 18 the app installs the update
        // itself, while the "no build" row with 0 ends in ask.
        QTest::newRow("this build") << int(S::unknown) << qint64(18) << "" << int(W::install)
                                    << "update-install"
                                    << "<none>";
        QTest::newRow("server") << int(S::server) << qint64(5) << "" << int(W::server) << "update-download"
                                << s.updateHowServer();
        // The store way needs the bundle id. The next row has the same source and build but no id,
        // and falls back to install.
        QTest::newRow("play with id") << int(S::googlePlay) << qint64(5) << "kz.ovelka" << int(W::play)
                                      << "update-store" << s.updateHowPlay();
        QTest::newRow("play without id")
            << int(S::googlePlay) << qint64(5) << "" << int(W::install) << "update-install"
            << "<none>";
        QTest::newRow("app store") << int(S::appStore) << qint64(5) << "" << int(W::appStore)
                                   << "update-store" << s.updateHowAppStore();
        QTest::newRow("testflight") << int(S::testFlight) << qint64(5) << "" << int(W::testFlight)
                                    << "update-store" << s.updateHowApple();
        QTest::newRow("app tester") << int(S::appTester) << qint64(5) << "" << int(W::android) << ""
                                    << s.updateHowAndroid();
        QTest::newRow("no build") << int(S::unknown) << qint64(0) << "" << int(W::ask) << ""
                                  << s.updateHowAsk();
    }
    void waysOfOtherInstalls() {
        QFETCH(int, source);
        QFETCH(qint64, build);
        QFETCH(QString, bundle);
        QFETCH(int, way);
        QFETCH(QString, mainKey);
        QFETCH(QString, how);
        Rig rig;
        rig.minimum = QStringLiteral("3.0");
        // Version 1.0.1 against a minimum of 3.0 brings up the cover in every row, so the rows
        // differ only in how the app was installed.
        TabroUpdate& updater = rig.make({QStringLiteral("1.0.1"), build, TabroInstallSource(source), bundle});
        // The way follows from the app info alone, so it is known before the first check.
        QCOMPARE(int(tabroUpdateWayOf(updater)), way);
        TabroUpdateScope scope(&updater, new QWidget);
        scope.resize(800, 700);
        scope.show();
        awaitTask(updater.check());
        QWidget* cover = scope.cover();
        QVERIFY(cover);
        QCOMPARE(textOf(cover, "update-how"), how);
        // Going through all three keys proves that the expected button is there and that the other
        // two aren't. An empty mainKey matches none of them, so all three must be missing.
        const auto mainButtons = QStringList{"update-install", "update-download", "update-store"};
        for (const QString& key : mainButtons)
            QCOMPARE(bool(buttonOf(cover, key)), key == mainKey);
        // Without a main button, checking again is the main action.
        QCOMPARE(buttonOf(cover, "update-check")->params().kind,
                 mainKey.isEmpty() ? TabroButtonKind::main : TabroButtonKind::secondary);
    }

    void kazakhTexts() {
        // Overrides the Russian set by init() before any widget is built, so the cover gets its
        // texts in Kazakh from the start.
        tabroSetStringsLanguage(QStringLiteral("kk"));
        Rig rig;
        rig.minimum = QStringLiteral("1.0.2");
        TabroUpdate& updater = rig.make();
        TabroUpdateScope scope(&updater, new QWidget);
        scope.show();
        awaitTask(updater.check());
        QCOMPARE(textOf(scope.cover(), "update-title"), QStringLiteral("Жаңа нұсқа керек"));
        QVERIFY(textsOf(scope.cover())
                    .contains(QStringLiteral("Қазір 1.0.1 нұсқасы, 1.0.2 немесе жаңарағы керек")));
        // The language outlives this test. UpdateGalleryTest sets none of its own, so its
        // screenshots would turn Kazakh if it ran next in the same process.
        tabroSetStringsLanguage(QStringLiteral("ru"));
    }
};

namespace {
// Saving waits until the window is exposed and pending events are handled, so that layout and
// painting are done before the picture is taken.
void shoot(const Gallery& gallery, QWidget* page, const QSize& size, const QString& name) {
    page->resize(size);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCoreApplication::processEvents();
    QVERIFY(gallery.save(page, name));
}
} // namespace

// Screenshots of the bar and the covers in both themes (build/<preset>/screenshots/update_*.png).
class UpdateGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void screenshots_data() { Gallery::rows(); }
    void screenshots() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(QStringLiteral("#E11D48")));

        // An updater has one state at a time, so three bars side by side need three rigs. The
        // failed one gets no offer on purpose.
        Rig ready, failed, installing;
        ready.offer();
        installing.offer();
        awaitTask(ready.make().check());
        awaitTask(failed.make().install());
        awaitTask(installing.make().check());
        // The check before it has already brought this updater to ready, so install() goes
        // straight on to installing. The rig only records the start.
        awaitTask(installing.updater->install());
        QWidget bars;
        bars.setAutoFillBackground(true);
        auto* col = new QVBoxLayout(&bars);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(16);
        // Adding a bar to the layout makes the page its parent and owner. The page is declared
        // after the rigs, so the bars are gone before their updaters.
        col->addWidget(new TabroUpdateBar(ready.updater.get()));
        col->addWidget(new TabroUpdateBar(installing.updater.get()));
        auto* narrow = new TabroUpdateBar(failed.updater.get());
        // 420 is below the 520 limit of the width rule at normal text size, so this bar shows the
        // stacked form while the others have the full 900.
        narrow->setFixedWidth(420);
        col->addWidget(narrow);
        col->addStretch(1);
        shoot(gallery, &bars, {900, 300}, QStringLiteral("update_bar"));

        Rig blocked;
        blocked.minimum = QStringLiteral("1.0.2");
        TabroUpdate& u = blocked.make();
        awaitTask(u.check());
        awaitTask(u.install()); // nothing offered: the cover says the download failed
        // Created after the check and the failed install, so the scope has to build its cover from
        // the state it finds.
        TabroUpdateScope required(&u, new QWidget);
        shoot(gallery, &required, {900, 640}, QStringLiteral("update_required"));
        const QImage img(gallery.path(QStringLiteral("update_required")));
        // A pixel near the corner belongs to the cover's background. Its luminance must be under
        // 0.2 in the dark theme and not in the light one, which catches a cover painted in the
        // wrong theme's colors.
        QCOMPARE(relativeLuminance(QColor(img.pixel(4, 4))) < 0.2, dark);

        Rig launching;
        // Same preparation as in launchCoverWinsOverTheRequiredOne: the installer must be kept
        // before prepare() runs, or there is nothing to launch and no cover to photograph.
        launching.installer->keep(TabroUpdate::appKey,
                                  *AppVersion::fromJson(QJsonObject{{"version", "1.0.2"},
                                                                    {"build", 1},
                                                                    {"url", "https://u.example/setup.exe"},
                                                                    {"size", installerBytes.size()},
                                                                    {"sha256", sha256Hex(installerBytes)}}),
                                  installerBytes);
        awaitTask(launching.make().prepare());
        TabroUpdateScope launch(launching.updater.get(), new QWidget);
        shoot(gallery, &launch, {900, 640}, QStringLiteral("update_launch"));
    }
};

TABRO_TEST(UpdateScreensTest)
TABRO_TEST(UpdateGalleryTest)
#include "update_screens_test.moc"
