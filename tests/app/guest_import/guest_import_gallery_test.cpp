// Screenshots of the guest import tab, its preview over the stand-in's sample reading and the
// duplicate pairs, wide and narrow, light and dark, Russian and Kazakh
// (build/<preset>/screenshots/guest_import_*.png).
#include "guest_import_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_sample.h"
#include "test_main.h"
#include "ui/crm/duplicates_tab.h"
#include "ui/crm/guest_import_preview_screen.h"
#include "ui/crm/guest_import_tab.h"

#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Holds the theme and the language for one row of the data table. It has to be created before the
// widgets it is to photograph and outlive them; the strings it sets are shared by the whole
// application.
struct Shot {
    KitScope scope;
    bool dark;
    QString language;
    Shot(bool dark, const QString& language)
        : scope({.theme = kitTheme(dark, QColor("#1F6FEB")), .reducedMotion = true, .language = language}),
          dark(dark), language(language) {
        setAppStrings(stringsFor(language));
    }
    // Puts Russian back, since the strings would otherwise stay in the last language for whatever
    // runs next. `scope` ends after this body.
    ~Shot() { setAppStrings(stringsFor(u"ru"_s)); }
    // The name carries everything that varies: `tab_1600` in light Russian becomes
    // `guest_import_tab_1600_ru_light.png`. The result is false when the picture could not be
    // saved, which fails the calling test.
    bool shoot(QWidget* widget, const QString& name) const {
        QCoreApplication::processEvents();
        QImage picture = widget->grab().toImage();
        // Grabs again until two pictures in a row are equal, so that layout and painting still
        // under way do not end up in the file. After ten turns without a match the latest picture
        // is saved as it is.
        for (int turn = 0; turn < 10; ++turn) {
            QCoreApplication::processEvents();
            QImage again = widget->grab().toImage();
            if (again == picture)
                break;
            picture = std::move(again);
        }
        return picture.save(screenshotPath(u"guest_import_"_s + name + u"_"_s + language +
                                           (dark ? u"_dark.png"_s : u"_light.png"_s)));
    }
};

// One server answers all three pages. The history and the pairs pass through `standInDated`, the
// preview does not.
std::unique_ptr<ControllerFixture> sampleServer() {
    auto f = importFixture({"crm.view", "crm.manage"}, twoCities());
    f->server.on("GET", kImports, FakeResponse::json(standInDated(standInSample(u"guest-imports.json"_s))));
    // The sample file wraps the reading, so only the value under `answer` is served.
    f->server.on("POST", kPreviewPath,
                 FakeResponse::json(standInSample(u"guest-imports/preview.post.json"_s).toObject().value("answer")));
    f->server.on("GET", kCrmBase + u"/crm/duplicates"_s, FakeResponse::json(standInDated(standInSample(u"crm/duplicates.json"_s))));
    return f;
}

} // namespace

class GuestImportGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four rows, each taken at two sizes with three pages, make 24 pictures. Language and theme
    // are part of the file name, so no row overwrites another.
    void screens_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        QTest::newRow("light ru") << false << u"ru"_s;
        QTest::newRow("dark ru") << true << u"ru"_s;
        QTest::newRow("light kk") << false << u"kk"_s;
        QTest::newRow("dark kk") << true << u"kk"_s;
    }
    void screens() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        // Declared first so that it is destroyed last, after the windows of both sizes.
        Shot shot(dark, language);
        FixedBranchZone zone;
        for (const QSize size : {QSize(1600, 1000), QSize(1024, 640)}) {
            const QString width = QString::number(size.width());
            // A fresh controller for each size. Each page below has a block of its own, so its
            // window is destroyed before the next one opens and before the controller.
            auto f = sampleServer();
            {
                QWidget window;
                window.resize(size);
                auto* layout = new QVBoxLayout(&window);
                layout->setContentsMargins(0, 0, 0, 0);
                auto* tab = new GuestImportTab(*f->controller, &window);
                layout->addWidget(tab);
                window.show();
                QTRY_VERIFY(tab->history());
                QVERIFY(shot.shoot(&window, u"tab_"_s + width));
            }
            {
                QWidget window;
                window.resize(size);
                auto* layout = new QVBoxLayout(&window);
                layout->setContentsMargins(0, 0, 0, 0);
                // The bytes can be a bare heading: the rows in the picture come from the server's
                // sample reading, not from this file.
                auto* page = new GuestImportPreviewScreen(
                    *f->controller, u"GUESTS"_s, {.bytes = QByteArray("phone\n"), .name = u"guests-2026.csv"_s}, &window);
                layout->addWidget(page);
                window.show();
                QTRY_VERIFY(page->preview() && !page->busy());
                // The choice of city is waited for separately, since a preview that has arrived
                // does not show that the cities are on the page too.
                QTRY_VERIFY(window.findChild<QWidget*>(u"guestImportCity"_s));
                QVERIFY(shot.shoot(&window, u"preview_"_s + width));
            }
            {
                QWidget window;
                window.resize(size);
                auto* layout = new QVBoxLayout(&window);
                layout->setContentsMargins(0, 0, 0, 0);
                auto* tab = new DuplicatesTab(*f->controller, &window);
                layout->addWidget(tab);
                window.show();
                QTRY_VERIFY(tab->pairs());
                QVERIFY(shot.shoot(&window, u"duplicates_"_s + width));
            }
        }
    }
};

TABRO_TEST(GuestImportGalleryTest)
#include "guest_import_gallery_test.moc"
