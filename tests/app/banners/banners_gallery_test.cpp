// Screenshots of the banner list, wide and narrow, and of the form parts, light and dark, Russian
// and Kazakh (build/<preset>/screenshots/banners_*.png, banner_form_*.png).
#include "app_language.h"
#include "../crm/crm_fixture.h"
#include "kit_test_theme.h"
#include "picture_wait.h"
#include "test_main.h"
#include "i18n/common/strings.h"
#include "ui/banners/banner_form_parts.h"
#include "ui/banners/banners_screen.h"
#include "widgets/controls.h"

#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Reads one sample file from the dev server's data in the source tree. A file that cannot be
// opened gives empty bytes and no error here, so a wrong name shows up only later, in the picture.
QByteArray sample(const QString& name) {
    QFile file(tabroSourceDir() + u"/tools/devserver/data/samples/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Five cards, each in a different state: live and opening a promotion, live with a link problem,
// ended, read-only, and a draft, which is simply an object without a status. "cat" and "draft"
// have no pictures, so the shots show the empty frame too. The server is needed because the
// picture addresses are built from its own.
QJsonArray galleryBanners(const FakeServer& server) {
    const auto pictures = [&server](const QString& path) {
        return QJsonArray{QJsonObject{{"kind", "DESKTOP"}, {"lang", "ru"},
                                      {"sources", QJsonArray{QJsonObject{{"url", server.url(path)}}}}}};
    };
    // The live and ended flags are given outright, not worked out here from showFrom and showTo.
    // When changing the dates, keep the flags in step with them, or the card will say one thing
    // and its period another.
    return QJsonArray{
        QJsonObject{{"id", "lunch"}, {"status", "PUBLISHED"}, {"live", true}, {"canEdit", true}, {"target", "NETWORK"},
                    {"where", QJsonArray{"Вся сеть"}}, {"altRu", "Бизнес-ланч дешевле с 12 до 15"},
                    {"promotionName", "Бизнес-ланч дешевле"}, {"showFrom", "2026-12-21"}, {"showTo", "2027-01-20"},
                    {"pictures", pictures(u"/lunch.png"_s)}},
        QJsonObject{{"id", "tomyam"}, {"status", "PUBLISHED"}, {"live", true}, {"canEdit", true}, {"target", "CITY"},
                    {"where", QJsonArray{"Астана"}}, {"altRu", "Том ям на кокосовом молоке"}, {"linkKind", "PRODUCT"},
                    {"linkName", "Том ям"}, {"linkProblem", "Позиция «Том ям» снята с продажи в филиале Мәңгілік Ел"},
                    {"showFrom", "2026-12-28"}, {"showTo", "2027-01-30"}, {"pictures", pictures(u"/pizza.png"_s)}},
        QJsonObject{{"id", "cat"}, {"status", "PUBLISHED"}, {"ended", true}, {"canEdit", true}, {"target", "CITY"},
                    {"where", QJsonArray{"Алматы"}}, {"altRu", "Вся пицца со скидкой"}, {"linkKind", "CATEGORY"},
                    {"linkName", "Пицца"}, {"showFrom", "2026-11-21"}, {"showTo", "2026-12-26"}},
        QJsonObject{{"id", "network"}, {"status", "PUBLISHED"}, {"live", true}, {"canEdit", false}, {"target", "NETWORK"},
                    {"where", QJsonArray{"Вся сеть"}}, {"altRu", "Доставка за 45 минут"}, {"linkKind", "PAGE"},
                    {"linkName", "Доставка и оплата"}, {"showFrom", "2026-11-01"}, {"showTo", "2027-03-01"},
                    {"pictures", pictures(u"/weekend.png"_s)}},
        QJsonObject{{"id", "draft"}, {"canEdit", true}, {"target", "BRANCHES"}, {"where", QJsonArray{"Абая 52", "Достык 91"}},
                    {"altRu", "Выходные 3+1: вариант для филиалов"}, {"promotionName", "Выходные 3+1"},
                    {"showFrom", "2027-01-07"}, {"showTo", "2027-01-14"}},
    };
}

} // namespace

// Each data row takes four pictures, the list at 1100 and 480 and the form at 1000 and 400, so the
// three rows make twelve shots.
class BannersGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The column names and types must match the two QFETCH calls in shots(). Dark is taken in
    // Russian only, and Kazakh in light only.
    void shots_data() {
        themeLanguageRows({{false, "ru"}, {true, "ru"}, {false, "kk"}});
    }
    void shots() {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        Gallery gallery(dark, QColor("#1F6FEB"));
        // Kept in a named variable so that it lasts until the slot ends and covers both loops; a
        // temporary would be gone at the end of this line.
        const auto russianAfter = appTextsIn(language);
        const QString suffix = language == u"kk" ? u"_kk"_s : QString();

        for (const int width : {1100, 480}) {
            // A new fixture for each width, so the second shot starts from its own load. It is
            // declared before the window because locals are destroyed in reverse order: the
            // screen, a child of the window, holds on to this controller and has to go first.
            auto f = crmFixture({"site.banner.manage"});
            awaitTask(f->controller->language().choose(language));
            // The routes stand before the screen is built, so its first requests find their
            // answers. "lunch", for example, serves banner-lunch-480.png under /lunch.png.
            for (const char* name : {"lunch", "pizza", "weekend"})
                f->server.on("GET", u"/"_s + QString::fromLatin1(name) + u".png"_s,
                             FakeResponse::text(sample(u"banner-"_s + QString::fromLatin1(name) + u"-480.png"_s), 200,
                                                "image/png"));
            f->server.on("GET", kCrmBase + u"/site-banners"_s, FakeResponse::json(QJsonObject{{"items", galleryBanners(f->server)}}));
            QWidget window;
            window.resize(width, 1000);
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            // Without a promotion id the screen lists the banners of every promotion.
            auto* screen = new BannersScreen(*f->controller, std::nullopt, std::nullopt, &window);
            layout->addWidget(screen);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The list comes first, since the picture addresses are in it. Then each picture is
            // waited for, or the shot could catch frames still loading.
            QTRY_VERIFY(screen->banners().has_value());
            for (const char* name : {"lunch", "pizza", "weekend"})
                QVERIFY(pictureEnded(f->server.url(u"/"_s + QString::fromLatin1(name) + u".png"_s)));
            QVERIFY(gallery.shoot(&window, u"banners_"_s + QString::number(width) + suffix));
        }

        // The form parts need neither server nor controller. Their sample words are Russian
        // literals in every row, so the Kazakh shots differ only in the words the parts supply
        // themselves.
        for (const int width : {1000, 400}) {
            auto* field = new QLineEdit(u"Бизнес-ланч дешевле с 12 до 15"_s);
            auto* fieldColumn = new QWidget;
            auto* fieldRows = new QVBoxLayout(fieldColumn);
            fieldRows->setContentsMargins(0, 0, 0, 0);
            fieldRows->addWidget(new BannerField(field, 560));
            // 30 is the length of the sample text in the field above, typed by hand. Change the
            // two together.
            fieldRows->addWidget(bannerCounterLabel(fieldColumn, 30, false, 2000, fieldColumn), 0, Qt::AlignRight);
            auto* checks = new QWidget;
            auto* checkRows = new QVBoxLayout(checks);
            checkRows->setContentsMargins(0, 0, 0, 0);
            checkRows->setSpacing(8);
            // The three tiles cover the three values: nullopt is the mixed state, then checked and
            // unchecked.
            checkRows->addWidget(new BannerCheckTile({.title = u"Все филиалы"_s, .value = std::nullopt, .onTap = [] {}, .emphasis = true}));
            checkRows->addWidget(new BannerCheckTile({.title = u"Абая 52"_s, .subtitle = u"Алматы"_s, .value = true, .onTap = [] {}}));
            checkRows->addWidget(new BannerCheckTile({.title = u"Достык 91"_s, .value = false, .onTap = [] {}}));
            // One tile with a file that can be replaced or removed, one empty tile with upload
            // only, and one read-only tile without either action.
            auto* grid = new BannerPictureGrid(
                {{u"Компьютер"_s,
                  {new BannerPictureTile({.slot = u"desktop-ru"_s, .title = u"На русском"_s, .shortLine = u"3:1, от 1440×480"_s,
                                          .hint = u"JPEG, PNG или WebP до 5 МБ"_s, .aspect = 3,
                                          .fileLine = u"lunch.png · 1440×480"_s, .onUpload = [] {}, .onRemove = [] {}}),
                   new BannerPictureTile({.slot = u"desktop-kk"_s, .title = u"На казахском"_s, .shortLine = u"3:1"_s,
                                          .hint = u"Необязательно"_s, .aspect = 3, .onUpload = [] {}})}},
                 {u"Телефон и приложение"_s,
                  {new BannerPictureTile({.slot = u"mobile-ru"_s, .title = u"На русском"_s, .shortLine = u"2:1"_s,
                                          .hint = u"Для узких экранов"_s, .aspect = 2, .readOnly = true})}}});
            // Three actions show both arrangements of the bar: one row on the wide page, and the
            // first button above the other two on the narrow one.
            std::vector<QWidget*> actions{new TabroButton({.label = u"Опубликовать"_s, .action = [] {}}),
                                          new TabroButton({.label = u"Сохранить черновик"_s, .action = [] {},
                                                           .kind = TabroButtonKind::secondary}),
                                          new TabroButton({.label = u"Предпросмотр"_s, .action = [] {},
                                                           .kind = TabroButtonKind::secondary})};
            BannerFormScaffold page({.listKey = u"bannerForm"_s,
                                     .body = {new BannerSection(u"Подпись"_s, u"Что на баннере, словами"_s, fieldColumn),
                                              new BannerSection(u"Где показывать"_s, std::nullopt, checks),
                                              new BannerSection(u"Картинки"_s, u"Одна на каждый экран"_s, grid)},
                                     .actions = std::move(actions)});
            page.resize(width, 1100);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            QVERIFY(gallery.shoot(&page, u"banner_form_"_s + QString::number(width) + suffix));
        }
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included at
// the end.
TABRO_TEST(BannersGalleryTest)
#include "banners_gallery_test.moc"
