// Screenshots of the banner editor: a new, a published and a read-only banner and the preview,
// wide and narrow, light and dark, Russian and Kazakh (build/<preset>/screenshots/banner_editor_*.png).
#include "app_language.h"
#include "../crm/crm_fixture.h"
#include "kit_test_theme.h"
#include "picture_wait.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "ui/banners/banner_editor_screen.h"
#include "widgets/overlay.h"

#include <QFile>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QJsonObject galleryChoices() {
    QFile file(tabroSourceDir() + u"/tools/devserver/data/site-banners/choices.json"_s);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The server is passed in because the picture addresses must lead to this test's own instance. The
// flag sets two members at once: an editable banner is aimed at a city, a read-only one at the
// whole network.
QJsonObject galleryBanner(const FakeServer& server, bool canEdit) {
    const auto picture = [&server](const char* kind, const char* lang, const char* path) {
        return QJsonObject{{"kind", kind}, {"lang", lang}, {"sourceWidth", 1440}, {"sourceHeight", 480},
                           {"sources", QJsonArray{QJsonObject{{"url", server.url(QString::fromLatin1(path))}}}}};
    };
    return QJsonObject{{"id", "lunch"}, {"status", "PUBLISHED"}, {"live", true}, {"canEdit", canEdit},
                       {"target", canEdit ? "CITY" : "NETWORK"}, {"cityId", "c-almaty"},
                       {"altRu", "Бизнес-ланч дешевле с 12 до 15"}, {"linkKind", "PRODUCT"}, {"linkId", "p-tomyam"},
                       {"linkName", "Том ям"}, {"linkProblem", "Позиция «Том ям» снята с продажи в филиале Мәңгілік Ел"},
                       {"showFrom", "2026-12-21"}, {"showTo", "2027-01-20"},
                       {"pictures", QJsonArray{picture("DESKTOP", "ru", "/lunch.jpg"), picture("MOBILE", "ru", "/pizza.png"),
                                               picture("DESKTOP", "kk", "/weekend.png")}}};
}

// Gives empty bytes when the sample cannot be opened, so the picture routes still answer, but with
// no image in them.
QByteArray sample(const QString& name) {
    QFile file(tabroSourceDir() + u"/tools/devserver/data/samples/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class BannerEditorGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shots_data() {
        // Three rows rather than all four pairs of theme and language: Kazakh is taken in the
        // light theme only.
        themeLanguageRows({{false, "ru"}, {true, "ru"}, {false, "kk"}});
    }
    void shots() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Has to be a named variable: the returned object lives to the end of the test, while an
        // ignored result would be destroyed before the first shot.
        const auto russianAfter = appTextsIn(language);
        const QString suffix = language == u"kk" ? u"_kk"_s : QString();
        struct Shot {
            const char* name;
            // Carries three states: empty makes a new banner without a record, true an editable
            // one and false a read-only one.
            std::optional<bool> canEdit; // none: a new banner
        };
        // Two sizes by three banners give six pictures of the editor, and the published banner
        // adds two previews at each size, so every data row takes ten shots.
        for (const QSize size : {QSize(1600, 1000), QSize(1024, 640)}) {
            for (const Shot& shot : {Shot{"new", std::nullopt}, Shot{"published", true}, Shot{"readonly", false}}) {
                auto f = crmFixture({"site.banner.manage"});
                // The controller keeps its own language beside the program's texts, and each new
                // fixture needs it chosen again.
                awaitTask(f->controller->language().choose(language));
                // The routes are registered before the screen is built, so the choices and
                // pictures it asks for already have answers.
                f->server.on("GET", u"/lunch.jpg"_s, FakeResponse::text(sample(u"banner-lunch-1440.jpg"_s), 200, "image/jpeg"));
                f->server.on("GET", u"/pizza.png"_s, FakeResponse::text(sample(u"banner-pizza-480.png"_s), 200, "image/png"));
                f->server.on("GET", u"/weekend.png"_s, FakeResponse::text(sample(u"banner-weekend-480.png"_s), 200, "image/png"));
                f->server.on("GET", kCrmBase + u"/site-banners/choices"_s, FakeResponse::json(galleryChoices()));
                QWidget window;
                window.resize(size);
                auto* layout = new QVBoxLayout(&window);
                layout->setContentsMargins(0, 0, 0, 0);
                std::optional<Banner> banner;
                if (shot.canEdit)
                    banner = Banner::fromJson(galleryBanner(f->server, *shot.canEdit));
                auto* screen = new BannerEditorScreen(*f->controller, banner, std::nullopt, &window);
                layout->addWidget(screen);
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                QTRY_VERIFY(screen->choices().has_value());
                // A new banner has no pictures to wait for. For the others the shot waits until
                // both Russian pictures have finished, or it could catch the tiles while they are
                // still loading.
                if (banner) {
                    QVERIFY(pictureEnded(f->server.url(u"/lunch.jpg"_s)));
                    QVERIFY(pictureEnded(f->server.url(u"/pizza.png"_s)));
                }
                const QString name = u"banner_editor_"_s + QString::fromLatin1(shot.name) + u"_"_s +
                                     QString::number(size.width()) + suffix;
                QVERIFY(gallery.shoot(&window, name));
                // Compares with a filled optional because a plain test of shot.canEdit would also
                // let the read-only banner through, whose value is false but present.
                if (shot.canEdit == std::optional(true)) {
                    screen->openPreview();
                    QTRY_VERIFY(window.findChild<BannerPreview*>());
                    QVERIFY(pictureEnded(f->server.url(u"/lunch.jpg"_s)));
                    QVERIFY(gallery.shoot(&window, u"banner_preview_"_s + QString::number(size.width()) + suffix));
                    // The same preview is switched to the phone view instead of being opened
                    // again; its picture was already fetched for the editor.
                    window.findChild<BannerPreview*>()->setView(u"phone"_s);
                    QVERIFY(gallery.shoot(&window, u"banner_preview_phone_"_s + QString::number(size.width()) + suffix));
                }
            }
        }
    }
};

TABRO_TEST(BannerEditorGalleryTest)

#include "banner_editor_gallery_test.moc"
