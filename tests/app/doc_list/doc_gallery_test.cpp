// Screenshots of the document list (table and cards), the document frame (wide and tabs) and
// the row menu, light and dark (build/<preset>/screenshots/doc_*.png).
#include "doc_list_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/stock/doc_frame.h"
#include "widgets/controls.h"

#include <QLabel>

namespace {

// Nine rows, newest first, two hours apart, with states taken in turn by i % 6: all six listed
// states show up, and the first three come twice. Row 8 is 57600 seconds, or 16 hours, before
// noon, so it carries 20:00 on 9 March and a total of 4000 ₸. The times hang on listNow() and not
// on the real clock, which keeps the pictures the same from run to run.
QList<DocRow> galleryRows() {
    const DocState states[] = {DocState::draft,   DocState::posted,  DocState::reversed,
                               DocState::waiting, DocState::refused, DocState::deleted};
    const QStringList reasons{u"Порча"_s, u"Бой посуды"_s, u"Дегустация"_s};
    QList<DocRow> rows;
    for (int i = 0; i < 9; ++i) {
        const QDateTime at = listNow().addSecs(-i * 7200);
        // Row 3 has an empty number, so the waiting state is drawn without one. The other rows
        // read 120/3, 121/3 and so on up to 128/3.
        rows << DocRow{.id = QString::number(i),
                       .type = u"WRITE_OFF"_s,
                       .number = i == 3 ? QString() : QString::number(120 + i) + u"/3"_s,
                       .occurredAt = at,
                       .date = at.toString(u"dd.MM.yyyy HH:mm"_s),
                       .subtitle = reasons[i % 3],
                       .warehouse = i % 2 ? u"Бар"_s : u"Кухня"_s,
                       .total = QString::number(1200 + i * 350) + u" ₸"_s,
                       .author = u"Жанар Тулегенова"_s,
                       .state = states[i % 6]};
    }
    return rows;
}

DocListParams galleryParams() {
    return {.title = u"Списания"_s,
            .rows = galleryRows(),
            .subjectTitle = u"Причина"_s,
            .allSubjects = u"Все причины"_s,
            .searchHint = u"Номер, причина или позиция"_s,
            .actsOf =
                [](const DocRow&) {
                    // An act holding std::nullopt carries no reason; "delete" carries one.
                    return DocActs{{u"open"_s, std::nullopt},
                                   {u"post"_s, std::nullopt},
                                   {u"delete"_s, u"Нет права удалять"_s}};
                },
            .newLabel = u"Новое списание"_s,
            .onNew = [] {},
            .sumTitle = u"Сумма"_s,
            .hasMore = true,
            .onMore = [] {},
            .canPost = [](const DocRow&) { return true; },
            .onBulkPost = [](QList<DocRow>) -> QCoro::Task<void> { co_return; }};
}

// Each call makes new widgets for the actions and blocks. A widget can have only one parent, so
// one result must not be given to two frames.
DocFrameParams galleryFrame() {
    auto* lines = new QLabel(u"Молоко 3,2 %  —  2 л  —  800 ₸\nХлеб белый  —  1 шт  —  400 ₸"_s);
    lines->setMinimumHeight(120);
    return {.title = u"Акт списания 124/3"_s,
            .state = DocState::draft,
            .subtitle = u"Кухня · Порча"_s,
            .actions = {new TabroButton(
                TabroButtonParams{.label = u"Провести"_s, .action = [] {}, .compact = true})},
            .moreItems = {TabroMenuItem{.id = u"print"_s, .label = u"Печать"_s, .action = [] {}}},
            .blocks = {lines, new DocFact(u"Склад"_s, u"Кухня"_s)},
            .history = {{u"10.03.2025 09:12"_s, u"Создан: Жанар Тулегенова"_s}},
            .listKey = u"docList"_s};
}

} // namespace

class DocGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before the shots, so the built-in words match the Russian text of the sample rows.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    void list_data() { Gallery::rows(); }
    void list() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        ListFixture l(galleryParams(), 1100);
        // Ticked before the first shot, so the table and the cards both show a selection. Row 3 is
        // the one without a number.
        l.list->setTicked(u"0"_s, true);
        l.list->setTicked(u"3"_s, true);
        QVERIFY(gallery.shoot(l.window.get(), u"doc_list_table"_s));
        l.width(420);
        QVERIFY(gallery.shoot(l.window.get(), u"doc_list_cards"_s));
        l.width(1100);
        // Row 0 is still ticked here. Opening its menu without clearing would give the menu of the
        // whole selection instead of the menu of one document.
        l.list->clearSelection();
        l.list->openRowMenu(l.list->shownRows()[0], l.window->mapToGlobal(QPoint(300, 300)));
        QVERIFY(gallery.shoot(l.window.get(), u"doc_row_menu"_s));
    }

    void frame_data() { Gallery::rows(); }
    void frame() {
        QFETCH(bool, dark);
        // Declared before the window, so it is destroyed after it.
        Gallery gallery(dark, QColor("#1F6FEB"));
        QWidget window;
        auto* frame = new DocFrame(galleryFrame(), &window);
        window.resize(1100, 520);
        frame->resize(1100, 520);
        window.show();
        QVERIFY(gallery.shoot(&window, u"doc_frame_wide"_s));
        window.resize(640, 520);
        // The window has no layout, so the frame does not follow its size and both are resized by
        // hand.
        frame->resize(640, 520);
        QVERIFY(gallery.shoot(&window, u"doc_frame_tabs"_s));
    }
};

TABRO_TEST(DocGalleryTest)
#include "doc_gallery_test.moc"
