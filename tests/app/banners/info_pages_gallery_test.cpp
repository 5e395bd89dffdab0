// Screenshots of the info page list over the stand-in's sample pages, wide and at the narrow
// end, light and dark, Russian and Kazakh (build/<preset>/screenshots/info_pages_*.png).
#include "app_language.h"
#include "../crm/crm_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "ui/banners/info_pages_screen.h"

#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// For a theme and language row, the test puts the list screen in a 1600×1000 and a 1024×640 window
// and saves a shot of both. The pages come from the development server's JSON, so editing that
// sample changes the pictures. The language is chosen and the answer registered before the screen
// is built, and the shot waits until the cards are visible.
class InfoPagesGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shots_data() {
        themeLanguageRows({{false, "ru"}, {true, "ru"}, {false, "kk"}});
    }
    void shots() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        Gallery gallery(dark, QColor("#1F6FEB"));
        const auto russianAfter = appTextsIn(language);
        const QString suffix = language == u"kk" ? u"_kk"_s : QString();
        QFile data(tabroSourceDir() + u"/tools/devserver/data/site-info-pages.json"_s);
        QVERIFY(data.open(QIODevice::ReadOnly));
        const QJsonObject pages = QJsonDocument::fromJson(data.readAll()).object();
        for (const int width : {1600, 1024}) {
            auto f = crmFixture({"site.banner.manage"});
            awaitTask(f->controller->language().choose(language));
            f->server.on("GET", kCrmBase + u"/site-info-pages"_s, FakeResponse::json(pages));
            // Declared after the fixture, so it is destroyed first and takes the screen down while
            // the controller still exists.
            QWidget window;
            window.resize(width, width == 1600 ? 1000 : 640);
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* screen = new InfoPagesScreen(*f->controller, &window);
            layout->addWidget(screen);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(screen->pages().has_value());
            // Four is the number of pages in the sample file; adding one there means changing it
            // here. The size is tested first, so last() is not called on an empty list.
            QTRY_VERIFY(screen->cards().size() == 4 && screen->cards().last()->isVisible());
            QVERIFY(gallery.shoot(&window, u"info_pages_"_s + QString::number(width) + suffix));
        }
    }
};

TABRO_TEST(InfoPagesGalleryTest)
#include "info_pages_gallery_test.moc"
