// Screenshots of the import tab over the stand-in's uploads and of the preview over its scripted
// reading (and its error view), wide and narrow, light and dark, Russian and Kazakh
// (build/<preset>/screenshots/import_*.png).
#include "app_language.h"
#include "import_fixture.h"
#include "kit_test_theme.h"
#include "stand_in_sample.h"
#include "test_main.h"
#include "ui/imports/import_preview_screen.h"
#include "ui/imports/import_tab.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Draws the import tab and the preview page over sample answers and saves a picture at each stage.
// screens runs once for each pairing of theme and language and goes through three window sizes, so
// a full run takes 4 × 3 × 5 = 60 pictures. sampleServer gives each size its own signed-in
// controller. One preview page is then taken through the reading, its lists, the load and the
// error in this order, since each step goes on from the state the one before left.
std::unique_ptr<ControllerFixture> sampleServer() {
    auto f = importsFixture();
    f->server.on("GET", kImportsPath, FakeResponse::json(standInDated(standInSample(u"imports.json"_s))));
    // The scripted answer names the body's sheet and kind; here the first sheet was read.
    QJsonObject answer = standInSample(u"imports/preview.post.json"_s).toObject().value("answer").toObject();
    answer.insert("sheet", 0);
    answer.insert("kind", "INVENTORY_ITEMS");
    f->server.on("POST", kImportPreviewPath, FakeResponse::json(answer));
    return f;
}

// A bare window of a fixed size. Without margins the page fills it exactly, so the size in a
// picture's name is the size of the page.
struct Framed {
    QWidget window;
    explicit Framed(QSize size) {
        window.resize(size);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // The layout makes the window the page's parent. The page is thus deleted with Framed at the
    // end of its block, before the controller it refers to.
    void put(QWidget* page) {
        window.layout()->addWidget(page);
        window.show();
    }
};

} // namespace

class ImportGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        const Gallery gallery(dark, QColor("#1F6FEB"));
        const KitScope kitLanguage({.language = language});
        const auto appLanguage = switchAppLanguage(language);
        FixedBranchZone zone;
        const ImportFile file{.bytes = QByteArray("Код;Наименование\n1;Мука\n"),
                              .name = u"склад-декабрь.xlsx"_s};
        // 860: a window below 900, where the page takes its narrow layout.
        for (const QSize size : {QSize(1600, 1000), QSize(1024, 640), QSize(860, 1000)}) {
            // For example 860_kk, which makes the name import_tab_860_kk.
            const QString tail = QString::number(size.width()) + u'_' + language;
            // A new server for each size: the steps below change its routes, and the error set
            // last would otherwise answer the next size's first preview.
            auto f = sampleServer();
            {
                Framed framed(size);
                auto* tab = new ImportTab(*f->controller);
                framed.put(tab);
                // The history comes from the server, and a picture taken earlier would show the
                // tab still waiting.
                QTRY_VERIFY(tab->history());
                QVERIFY(gallery.shoot(&framed.window, u"import_tab_"_s + tail));
            }
            {
                Framed framed(size);
                auto* page = new ImportPreviewScreen(*f->controller, u"INVENTORY_ITEMS"_s, file);
                framed.put(page);
                QTRY_VERIFY(page->preview() && !page->busy());
                QVERIFY(gallery.shoot(&framed.window, u"import_preview_"_s + tail));
                // Further down: the lists and the rows.
                auto* scroll = page->findChild<QScrollArea*>(u"importPreviewScroll"_s);
                // The position of the error list is taken within the scrolled content, not the
                // window, because that is what the scroll bar's value measures.
                scroll->verticalScrollBar()->setValue(page->findChild<QWidget*>(u"importErrors"_s)->mapTo(scroll->widget(), QPoint()).y());
                QVERIFY(gallery.shoot(&framed.window, u"import_preview_lists_"_s + tail));
                // Back to the top, where the result of the load appears.
                scroll->verticalScrollBar()->setValue(0);
                // After the load: the result and the drafts to post.
                QJsonObject loaded = standInSample(u"imports.post.json"_s).toObject().value("answer").toObject();
                loaded.insert("batchId", "b1");
                loaded.insert("kind", "INVENTORY_ITEMS");
                f->server.on("POST", kImportsPath, FakeResponse::json(loaded));
                // Starts the load directly, without looking for the button.
                page->_load();
                QTRY_VERIFY(page->loaded() && !page->busy());
                QVERIFY(gallery.shoot(&framed.window, u"import_preview_loaded_"_s + tail));
                f->server.on(
                    "POST", kImportPreviewPath,
                    FakeResponse::error(422, u"FILE_NOT_READ"_s, u"На листе нет строки заголовков"_s));
                // The scripted reading was of sheet 0, and choosing the sheet already read sends
                // nothing. It takes another sheet to get the error answer.
                page->chooseSheet(1);
                QTRY_VERIFY(page->error() && !page->busy());
                QVERIFY(gallery.shoot(&framed.window, u"import_preview_error_"_s + tail));
            }
        }
    }
};

TABRO_TEST(ImportGalleryTest)
#include "import_gallery_test.moc"
