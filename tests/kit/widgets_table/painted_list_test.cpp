// The painted list measures a row once per width and texts, paints only what is in view, keeps
// a heading in view over its group, and routes keys and presses to rows and cells; its search
// and sort work on indexes made once.
#include "test_main.h"

#include "theme/tabro_theme_data.h"
#include "widgets/card_column.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"
#include "widgets/painted_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <map>

namespace {
// Rows of one text each; a row whose text starts with "#" is a heading. The second half of a
// row (x past the middle) is its own pressable cell 1.
class Rows : public TabroPaintedList {
public:
    QStringList texts;
    mutable int measured = 0;
    mutable std::map<int, int> measuredAt; // rows measured, by width
    mutable std::vector<std::pair<int, int>> order; // row, width, as measured
    std::vector<std::pair<int, int>> presses; // row, cell
    std::vector<std::pair<int, QRect>> painted;

    explicit Rows(QStringList rows) : texts(std::move(rows)) { rowsChanged(); }
    void set(QStringList rows) {
        texts = std::move(rows);
        rowsChanged();
    }
    void change(int row, QString text) {
        texts[row] = std::move(text);
        rowChanged(row);
    }
    void append(const QStringList& more) {
        const int from = int(texts.size());
        texts << more;
        rowsAppended(from);
    }

protected:
    int rowCount() const override { return int(texts.size()); }
    int measureRow(int row, int width) const override {
        ++measured;
        ++measuredAt[width];
        order.push_back({row, width});
        return 20 + int(texts[row].size()) % 3 * 10 + (width > 500 ? 0 : 5);
    }
    QString measureKey(int row) const override { return texts[row]; }
    void paintRow(QPainter&, int row, const QRect& box, const TabroRowState&) override { painted.push_back({row, box}); }
    QString spokenRow(int row) const override { return texts[row]; }
    bool headingRow(int row) const override { return texts[row].startsWith(u'#'); }
    int cellAt(int, int x) const override { return x > width() / 2 ? 1 : -1; }
    bool pressable(int row, int) const override { return !headingRow(row); }
    void pressRow(int row, int cell) override { presses.push_back({row, cell}); }
};

QStringList numbered(int n, int groupEvery = 0) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << (groupEvery && i % groupEvery == 0 ? QStringLiteral("# group %1").arg(i) : QStringLiteral("row %1").arg(i));
    return out;
}

struct ResizeCount : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Resize;
        return false;
    }
};

// The list in a page that scrolls, shown.
struct Page {
    QScrollArea area;
    Rows* rows;
    explicit Page(QStringList texts, QSize size = QSize(600, 300)) {
        area.setWidgetResizable(true);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        rows = new Rows(std::move(texts));
        column->addWidget(rows);
        area.setWidget(body);
        area.resize(size);
        area.show();
        exposed = QTest::qWaitForWindowExposed(&area);
    }
    bool exposed = false;
    // The rows' heights at the width the list stands at, as Rows measures them.
    int trueHeight() const {
        int sum = 0;
        for (const QString& text : rows->texts)
            sum += 20 + int(text.size()) % 3 * 10 + (rows->width() > 500 ? 0 : 5);
        return sum;
    }
    // The next frame, as the event loop paints it.
    bool paint() {
        rows->painted.clear();
        rows->update();
        return tabroWaitFor([this] { return !rows->painted.empty(); }, kTabroTestWaitMs);
    }
};
} // namespace

class PaintedListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tabroRegisterFonts(); }

    // Equal texts share one measurement; new rows of known texts and a width seen before cost none.
    void measuresOncePerWidthAndText() {
        Rows rows({"a", "bb", "a", "ccc", "bb"});
        QCOMPARE(rows.heightForWidth(600), 30 + 40 + 30 + 20 + 40);
        QCOMPARE(rows.measured, 3);
        rows.heightForWidth(600);
        rows.set({"ccc", "a", "bb", "a"});
        QCOMPARE(rows.heightForWidth(600), 20 + 30 + 40 + 30);
        QCOMPARE(rows.measured, 3);
        QCOMPARE(rows.heightForWidth(400), 4 * 5 + 20 + 30 + 40 + 30);
        QCOMPARE(rows.measured, 6);
        rows.heightForWidth(600);
        rows.heightForWidth(400);
        QCOMPARE(rows.measured, 6);
    }

    // A layout asks at a few widths in turn, and the rows laid out at each are kept: a row
    // changed in place or new rows of as many are measured anew at every width.
    void keptWidthsFollowChangedRows() {
        Rows rows({"a", "bb", "ccc"});
        QCOMPARE(rows.heightForWidth(600), 30 + 40 + 20);
        QCOMPARE(rows.heightForWidth(400), 35 + 45 + 25);
        QCOMPARE(rows.heightForWidth(600), 30 + 40 + 20);
        rows.change(0, "bb");
        QCOMPARE(rows.heightForWidth(400), 45 + 45 + 25);
        QCOMPARE(rows.heightForWidth(600), 40 + 40 + 20);
        rows.set({"ccc", "ccc", "a"});
        QCOMPARE(rows.heightForWidth(400), 25 + 25 + 35);
        QCOMPARE(rows.heightForWidth(600), 20 + 20 + 30);
    }

    // A text told to fit on one line is the one the layout leaves whole: eliding it changes
    // nothing. Texts with breaks or other scripts are not told to fit.
    void fitsOneLineAsTheLayoutFits() {
        const QStringList texts{u"Приход: Поступление"_qs, u"1\u00A0500\u00A0г"_qs, u"\u2212126\u00A0₸"_qs,
                                u"Позиция номер 19999"_qs, u"Wide WAVE, AVA and To"_qs, u"-740,70\u00A0₸"_qs,
                                u"Остаток -1\u00A0500 за 10-20 число"_qs, u"-740,70 ₸ · a-b"_qs};
        for (const QFont& font : {tabroFont(13, 400), tabroFont(15, 500), tabroFont(16, 700)})
            for (const QString& text : texts)
                for (int width = 20; width <= 260; width += 3)
                    if (tabroFitsOneLine(font, width, text))
                        QVERIFY2(QFontMetrics(font).elidedText(text, Qt::ElideRight, width) == text,
                                 qPrintable(u"%1 at %2"_qs.arg(text).arg(width)));
        QVERIFY(tabroFitsOneLine(tabroFont(15, 500), 400, u"Приход: Поступление"_qs));
        QVERIFY(!tabroFitsOneLine(tabroFont(15, 500), 400, u"две\nстроки"_qs));
        QVERIFY(!tabroFitsOneLine(tabroFont(15, 500), 400, u"漢字"_qs));
        // A minus sign is no break; a hyphen between words is.
        QVERIFY(tabroFitsOneLine(tabroFont(15, 500), 400, u"05.10, 20:40 · -740,70 ₸ · система"_qs));
        QVERIFY(!tabroFitsOneLine(tabroFont(15, 500), 400, u"кассир-стажёр"_qs));
    }

    // A text painted through the kept layout looks as the layout paints it: one that fits, one
    // with a hyphen, one that wraps, at the left and the right, struck through and not, on a
    // painter moved as a row's is.
    void keptTextsPaintAsTheLayout() {
        QFont struck = tabroFont(15, 600);
        struck.setStrikeOut(true);
        const QRect box(4, 4, 180, 60);
        for (const QFont& font : {tabroFont(13, 400), tabroFont(15, 600), struck})
            for (const QString& text : {u"\u22123\u00A0200\u00A0₸"_qs, u"Чек-лист 12: открытие"_qs,
                                        u"Закупка мелочей для зала и кухни у поставщика"_qs})
                for (const Qt::Alignment align : {Qt::Alignment(Qt::AlignLeft), Qt::Alignment(Qt::AlignRight)}) {
                    QImage kept(260, 120, QImage::Format_ARGB32_Premultiplied);
                    QImage laid = kept;
                    kept.fill(Qt::white);
                    laid.fill(Qt::white);
                    {
                        QPainter p(&kept);
                        p.translate(40, 30);
                        p.setPen(Qt::black);
                        tabroPaintText(p, box, font, text, align);
                    }
                    {
                        QPainter p(&laid);
                        p.translate(40, 30);
                        p.setPen(Qt::black);
                        p.setFont(font);
                        p.drawText(box, Qt::TextWordWrap | Qt::AlignTop | align, text);
                    }
                    QVERIFY2(kept == laid, qPrintable(text + (font.strikeOut() ? u" struck"_qs : QString())));
                }
    }

    // A cell's line drawn at its baseline looks as the layout draws it in the box: one that fits
    // and one cut with an ellipsis, at the left, the right and the centre, on a moved painter;
    // drawn again, from the layout kept for a text met again, it looks the same.
    void drawnLinesPaintAsTheLayout() {
        const QRectF box(4.5, 3, 150, 26);
        for (int again = 0; again < 2; ++again)
            for (const QFont& font : {tabroKitFont(13, 400), tabroKitFont(14.5, 600)})
                for (const QString& text : {u"Открыть"_qs, u"Позиция номер 1234 со складом у окна выдачи"_qs})
                    for (const Qt::Alignment align :
                         {Qt::Alignment(Qt::AlignLeft), Qt::Alignment(Qt::AlignRight),
                          Qt::Alignment(Qt::AlignHCenter)}) {
                        QImage drawn(220, 60, QImage::Format_ARGB32_Premultiplied);
                        QImage laid = drawn;
                        drawn.fill(Qt::white);
                        laid.fill(Qt::white);
                        {
                            QPainter p(&drawn);
                            p.translate(20, 12);
                            p.setPen(Qt::black);
                            p.setFont(font);
                            tabroDrawLine(p, box, align, text, font, QFontMetricsF(font));
                        }
                        {
                            QPainter p(&laid);
                            p.translate(20, 12);
                            p.setPen(Qt::black);
                            p.setFont(font);
                            p.drawText(box, align | Qt::AlignVCenter,
                                       QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
                        }
                        QVERIFY2(drawn == laid, qPrintable(text + u' ' + QString::number(int(align)) +
                                                           (again ? u" again"_qs : QString())));
                    }
    }

    // An outlined box covers the pixels that drawing it there would, whole and fractional places
    // and sizes alike; a large one is put together from a small one.
    void largeOutlinedBoxesAreTheWholeOnes() {
        const auto whole = [](const QRectF& box, double radius, double width) {
            QImage image(420, 260, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            const double half = width / 2;
            p.setBrush(QColor(0xD0, 0xD4, 0xDC));
            p.drawRoundedRect(box.adjusted(-half, -half, half, half), radius + half, radius + half);
            p.setBrush(Qt::white);
            p.drawRoundedRect(box.adjusted(half, half, -half, -half), radius - half, radius - half);
            return image;
        };
        const auto sliced = [](const QRectF& box, double radius, double width) {
            QImage image(420, 260, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            tabroPaintOutlined(p, box, radius, QColor(0xD0, 0xD4, 0xDC), Qt::white, width);
            return image;
        };
        for (const QRectF& box : {QRectF(0.5, 0.5, 399, 199), QRectF(10, 20, 300, 150), QRectF(3.5, 7.5, 250.5, 120.5),
                                  QRectF(4.5, 4.5, 60, 30), QRectF(2.25, 3, 80.5, 44)})
            for (const double radius : {12.0, 20.0})
                for (const double width : {1.0, 1.5}) {
                    const QImage a = whole(box, radius, width);
                    const QImage b = sliced(box, radius, width);
                    int differ = 0;
                    for (int y = 0; y < a.height(); ++y)
                        for (int x = 0; x < a.width(); ++x)
                            differ += qAbs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 2 ||
                                      qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 2;
                    QVERIFY2(differ == 0, qPrintable(u"%1 %2 %3 %4: %5 pixels"_qs.arg(box.x()).arg(box.width())
                                                         .arg(radius).arg(width).arg(differ)));
                }
    }

    // A kept rounded box is the one asked for: its colour and its size, never a kept one's.
    void keptRoundedBoxesAreTheOnesAsked() {
        const auto painted = [](const QRectF& box, const QColor& fill) {
            QImage image(80, 40, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            tabroPaintRounded(p, box, 6, fill);
            return image;
        };
        const QImage red = painted(QRectF(10, 5, 40, 20), Qt::red);
        const QImage blue = painted(QRectF(10, 5, 40, 20), Qt::blue);
        const QImage wider = painted(QRectF(10, 5, 60, 20), Qt::red);
        QCOMPARE(red.pixelColor(30, 15), QColor(Qt::red));
        QCOMPARE(blue.pixelColor(30, 15), QColor(Qt::blue));
        QCOMPARE(wider.pixelColor(65, 15), QColor(Qt::red));
        QCOMPARE(red.pixelColor(65, 15).alpha(), 0);
        // Rounded: the corner stays clear, the edge's middle is filled.
        QCOMPARE(red.pixelColor(10, 5).alpha(), 0);
        QCOMPARE(red.pixelColor(10, 15), QColor(Qt::red));
    }

    // Rows are measured without laying their texts out where the lines break at spaces: the
    // heights are the ones the layout gives, at widths that wrap none, some or every word.
    void wrappedHeightsAreTheLayoutsHeights() {
        const QStringList texts{u"Мука пшеничная"_qs,
                                u"В учёте при составлении списка: 1\u00A0000\u00A0г (1\u00A0кг)"_qs,
                                u"Разница: \u2212500\u00A0г · \u22124 % · \u2212250\u00A0₸"_qs,
                                u"Попытки: 13 000 г (13 кг); 14 800 г (14,8 кг)\nВ учёте на минуту пересчёта: 15 000 г"_qs,
                                u"Позиция  с двумя пробелами и очень-очень длинным словом Сверхдлинноесловобезпробелов"_qs,
                                u"Quantity of flour, sugar and salt\n\nafter an empty line"_qs,
                                u"\u2212"_qs,
                                u"Приходная накладная Н-42 · ТОО «Алма Фуд» · 12 000 ₸ · -500 г"_qs,
                                u"Н-1 Н-22 Н-333 Н-4444 Н-55555 Н-666666 Н-7777777"_qs};
        // Asked twice over: the second time the heights laid out are the ones kept, each at its width.
        for (int again = 0; again < 2; ++again)
            for (const QFont& font : {tabroFont(13, 400), tabroFont(15, QFont::DemiBold), tabroFont(16, 600)})
                for (const QString& text : texts)
                    for (const int width : {40, 90, 127, 180, 233, 290, 341, 640, 2000}) {
                        const int laidOut =
                            QFontMetrics(font)
                                .boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text)
                                .height();
                        QVERIFY2(tabroWrappedHeight(font, width, text) == laidOut,
                                 qPrintable(u"%1 at %2: %3, laid out %4"_qs.arg(text)
                                                .arg(width)
                                                .arg(tabroWrappedHeight(font, width, text))
                                                .arg(laidOut)));
                    }
    }

    // A long list is measured row by row only at the width it stands at: the other widths a
    // layout asks at are told from a few rows, and once placed the list is as tall as its rows.
    void longListMeasuredWholeOnlyWhereItStands() {
        Rows alone(numbered(1000));
        const int told = alone.heightForWidth(400);
        QVERIFY(alone.measured <= 64);
        QCOMPARE(alone.heightForWidth(400), told);
        // The other widths a layout asks at before placing it are told from the same rows.
        for (int width : {280, 450, 520, 700})
            QVERIFY(alone.heightForWidth(width) > 0);
        QCOMPARE(alone.measuredAt.size(), size_t(1));
        QVERIFY(alone.measured <= 64);

        Page page(numbered(1000));
        QVERIFY(page.exposed);
        QTRY_COMPARE(page.rows->height(), page.trueHeight());
        QTRY_COMPARE(page.area.verticalScrollBar()->maximum(), page.trueHeight() - page.area.viewport()->height());
        int elsewhere = 0;
        for (const auto& [width, rows] : page.rows->measuredAt)
            elsewhere += width == page.rows->width() ? 0 : rows;
        QVERIFY2(elsewhere <= 64, qPrintable(u"%1 rows measured where it does not stand"_qs.arg(elsewhere)));

        // Made narrower, it is measured anew at its new width alone.
        page.rows->measuredAt.clear();
        page.area.resize(450, 300);
        QTRY_COMPARE(page.rows->height(), page.trueHeight());
        QVERIFY(page.rows->width() <= 500);
        for (const auto& [width, rows] : page.rows->measuredAt)
            QVERIFY2(rows <= 64 || width == page.rows->width(), qPrintable(u"%1 rows at %2"_qs.arg(rows).arg(width)));
    }

    // A short list shown in a layout is measured whole at the first width asked and where it
    // stands, not at every width the layouts around it ask at while they show it (their natural
    // widths, their sizes before they are placed); once painted, at any width asked.
    void shortListShownMeasuredWhereItStands() {
        Page page(numbered(3));
        QVERIFY(page.exposed);
        page.area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // one width to stand at
        // A panel made apart and shown at once, as a screen shows what it loaded.
        auto* panel = new QWidget;
        auto* inner = new QVBoxLayout(panel);
        inner->setContentsMargins(16, 16, 16, 16);
        auto* title = new QLabel(QStringLiteral("A title long enough to wrap at a narrow width"));
        title->setWordWrap(true);
        inner->addWidget(title);
        auto* rows = new Rows(numbered(50));
        inner->addWidget(rows);
        page.area.widget()->layout()->addWidget(panel);
        panel->show();
        const auto trueHeight = [rows] {
            int sum = 0;
            for (const QString& text : rows->texts)
                sum += 20 + int(text.size()) % 3 * 10 + (rows->width() > 500 ? 0 : 5);
            return sum;
        };
        QTRY_COMPARE(rows->height(), trueHeight());
        QCOMPARE(rows->measuredAt[rows->width()], 50);
        QVERIFY2(rows->measured <= 100, qPrintable(QString::number(rows->measured)));

        QVERIFY(rows->width() > 500);
        QTRY_VERIFY(rows->lastPainted().first >= 0);
        QCOMPARE(rows->heightForWidth(400), trueHeight() + 50 * 5);
    }

    // A long list measures, before its first frame, a few rows spread over it and the ones it
    // shows; the rest while the program idles, the rows in view staying where they are.
    void longListMeasuresWhatItShowsFirst() {
        Rows alone(numbered(20000));
        alone.resize(600, 300);
        QVERIFY(alone.rowRect(19999).height() > 0);
        QVERIFY2(alone.measured <= 65, qPrintable(QString::number(alone.measured)));

        Page page(numbered(20000));
        QVERIFY(page.exposed);
        QScrollBar* bar = page.area.verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        const int top = page.rows->rowAt(QPoint(10, bar->value()));
        const int offset = page.rows->rowRect(top).top() - bar->value();
        int trueHeight = 0;
        for (const QString& text : page.rows->texts)
            trueHeight += 20 + int(text.size()) % 3 * 10;
        QTRY_COMPARE(page.rows->height(), trueHeight);
        QCOMPARE(page.rows->rowRect(top).top() - bar->value(), offset);
        QCOMPARE(page.rows->measuredAt[page.rows->width()], 20000); // each row once
    }

    // Rows measured while idling far below the view change no page: the list takes its true
    // height once, when the last is measured, instead of laying out and repainting the page
    // around it at every step; scrolled near the end it takes it at once.
    void idleMeasuringFarBelowLaysOutThePageOnce() {
        Page page(numbered(20000));
        QVERIFY(page.exposed);
        ResizeCount resized;
        page.rows->installEventFilter(&resized);
        QTRY_COMPARE(page.rows->measuredAt[page.rows->width()], 20000);
        QTRY_COMPARE(page.rows->height(), page.trueHeight());
        QVERIFY2(resized.count <= 2, qPrintable(QString::number(resized.count)));

        Page scrolled(numbered(3000));
        QVERIFY(scrolled.exposed);
        QScrollBar* bar = scrolled.area.verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QVERIFY(scrolled.paint());
        QTRY_COMPARE(scrolled.rows->height(), scrolled.trueHeight());
        QCOMPARE(scrolled.rows->rowAt(QPoint(10, scrolled.rows->rowRect(2999).center().y())), 2999);
    }

    // Rows set anew in a shown page (a search): the page settles from the top before the next
    // frame, so the list is painted once, at its new height, and a widget above it in the page
    // is neither laid out at a passing size nor painted again, as nothing of it moved.
    void newRowsSettleThePageBeforeTheFrame_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("short list") << 120 << 40;
        QTest::newRow("long list, fewer rows") << 3000 << 1000;
        QTest::newRow("long list, more rows") << 1000 << 3000;
    }
    void newRowsSettleThePageBeforeTheFrame() {
        QFETCH(int, before);
        QFETCH(int, after);
        Page page(numbered(before));
        QVERIFY(page.exposed);
        // Above the list, as a page's totals stand above its rows.
        auto* above = new QLabel(QStringLiteral("Totals"));
        above->setMinimumHeight(40);
        static_cast<QVBoxLayout*>(page.area.widget()->layout())->insertWidget(0, above);
        above->show();
        QTRY_VERIFY(page.rows->lastPainted().first >= 0);
        QTRY_COMPARE(page.area.widget()->height(), page.rows->geometry().bottom() + 1);
        QVERIFY(page.paint());
        struct Seen : QObject {
            QWidget* list = nullptr;
            std::vector<int> paintedAt; // the list's height at each of its paints
            int abovePainted = 0;
            int aboveResized = 0;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (watched == list && event->type() == QEvent::Paint)
                    paintedAt.push_back(list->height());
                else if (watched != list && event->type() == QEvent::Paint)
                    ++abovePainted;
                else if (watched != list && event->type() == QEvent::Resize)
                    ++aboveResized;
                return false;
            }
        } seen;
        seen.list = page.rows;
        page.rows->installEventFilter(&seen);
        above->installEventFilter(&seen);
        const int was = page.rows->height();

        page.rows->set(numbered(after));
        QTRY_VERIFY(!seen.paintedAt.empty());
        QVERIFY(seen.paintedAt.front() != was);
        QCOMPARE(seen.paintedAt.front(), page.rows->height());
        QTRY_COMPARE(page.area.widget()->height(), page.rows->geometry().bottom() + 1);
        QCOMPARE(seen.aboveResized, 0);
        QCOMPARE(seen.abovePainted, 0);
    }

    // A long list made narrower measures the rows in view first, at its new width alone (no
    // sample of rows spread over it, at no width the layout only asks about); the rest while
    // the program idles, each once, and the rows in view stay where they are on the page.
    void widthChangeMeasuresTheRowsInViewFirst() {
        Page page(numbered(1000));
        QVERIFY(page.exposed);
        QScrollBar* bar = page.area.verticalScrollBar();
        const int was = page.rows->width();
        QTRY_COMPARE(page.rows->measuredAt[was], 1000);
        bar->setValue(bar->maximum() / 2);
        QVERIFY(page.paint());
        page.rows->order.clear();
        page.rows->measuredAt.clear();
        page.area.resize(450, 300);
        QTRY_VERIFY(page.rows->width() < was);
        const int now = page.rows->width();
        QVERIFY(page.paint());
        const int top = page.rows->rowAt(QPoint(10, bar->value()));
        const int bottom = page.rows->rowAt(QPoint(10, bar->value() + page.area.viewport()->height() - 1));
        QVERIFY(top > 100 && bottom > top);
        // The first rows measured are those the first frame at the new width showed.
        const auto& order = page.rows->order;
        QVERIFY(!order.empty());
        const int firstFrame = bottom - top + 1;
        for (int i = 0; i < std::min<int>(firstFrame, int(order.size())); ++i)
            QVERIFY2(order[size_t(i)].first >= top - firstFrame && order[size_t(i)].first <= bottom + firstFrame,
                     qPrintable(u"row %1 measured %2th, %3..%4 in view"_qs.arg(order[size_t(i)].first).arg(i).arg(top).arg(bottom)));
        const int shownTop = page.rows->rowRect(top).top() - bar->value();
        QTRY_COMPARE(page.rows->measuredAt[now], 1000);
        QCOMPARE(page.rows->measuredAt.size(), size_t(1));
        QCOMPARE(int(order.size()), 1000);
        QCOMPARE(page.rows->rowRect(top).top() - bar->value(), shownTop);
    }

    // Rows added at the end are measured alone: the rows before keep their heights, the page its
    // place, and the current row stays; a short list and a long one alike.
    void appendedRowsKeepThePage_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("short") << 80;
        QTest::newRow("short grown long") << 120;
        QTest::newRow("long") << 3000;
    }
    void appendedRowsKeepThePage() {
        QFETCH(int, count);
        Page page(numbered(count));
        QVERIFY(page.exposed);
        QScrollBar* bar = page.area.verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        const int width = page.rows->width();
        QTRY_COMPARE(page.rows->measuredAt[width], count); // settled, each row once
        QTRY_VERIFY(page.rows->height() > 0 && bar->maximum() == page.rows->height() - page.area.viewport()->height());
        bar->setValue(bar->maximum() / 2);
        page.rows->setCurrent(page.rows->rowAt(QPoint(10, bar->value() + 5)));
        const int current = page.rows->current();
        const int at = bar->value();
        const QRect shown = page.rows->rowRect(current);
        const int height = page.rows->height();
        const int measured = page.rows->measured;
        QStringList more;
        for (int i = 0; i < 100; ++i)
            more << QStringLiteral("new row %1").arg(i);
        page.rows->append(more);
        // A short list measures its new rows at once; a long one leaves those out of view to
        // after the frame. Either way no row before them is measured again.
        if (count + 100 <= 200)
            QCOMPARE(page.rows->measured - measured, 100);
        else
            QCOMPARE(page.rows->measured - measured, 0);
        QTRY_VERIFY(page.rows->height() > height);
        QCOMPARE(bar->value(), at);
        QCOMPARE(page.rows->current(), current);
        QCOMPARE(page.rows->rowRect(current), shown);
        QCOMPARE(page.rows->width(), width);
        QTRY_COMPARE(page.rows->measuredAt[width], count + 100); // the new ones, each once
        QCOMPARE(bar->value(), at);
        QCOMPARE(page.rows->rowAt(QPoint(10, page.rows->rowRect(count + 99).center().y())), count + 99);
    }

    void paintsOnlyTheRowsInView() {
        Page page(numbered(20000));
        QVERIFY(page.exposed);
        QTRY_VERIFY(page.area.verticalScrollBar()->maximum() > 0);
        QVERIFY(page.paint());
        QCOMPARE(page.rows->lastPainted().first, 0);
        QVERIFY(page.rows->lastPainted().second < 20);
        page.area.verticalScrollBar()->setValue(page.area.verticalScrollBar()->maximum());
        QVERIFY(page.paint());
        QCOMPARE(page.rows->lastPainted().second, 19999);
        QVERIFY(page.rows->lastPainted().first > 19970);
        QVERIFY(page.rows->painted.size() < 30);
    }

    // The heading of the group at the top stays there; the next heading pushes it up.
    void headingStaysOverItsGroup() {
        Page page(numbered(400, 50));
        QVERIFY(page.exposed);
        page.rows->setStickyHeadings(true);
        QTRY_VERIFY(page.area.verticalScrollBar()->maximum() > 0);
        // Every row measured (after the first frame, while idle): no guessed height moves them.
        QTRY_COMPARE(page.rows->measuredAt[page.rows->width()], 400);
        const QRect row120 = page.rows->rowRect(120);
        page.area.verticalScrollBar()->setValue(row120.top());
        QVERIFY(page.paint());
        const auto sticky = std::find_if(page.rows->painted.begin(), page.rows->painted.end(),
                                         [](const auto& p) { return p.first == 100; });
        QVERIFY(sticky != page.rows->painted.end());
        QCOMPARE(sticky->second.top(), row120.top());
        // Just above the next heading, the held one sits on top of it.
        const QRect next = page.rows->rowRect(150);
        page.area.verticalScrollBar()->setValue(next.top() - 5);
        QVERIFY(page.paint());
        QRect held;
        for (const auto& [row, box] : page.rows->painted)
            if (row == 100)
                held = box;
        QCOMPARE(held.bottom() + 1, next.top());
        // Without sticky headings nothing is painted twice.
        page.rows->setStickyHeadings(false);
        QVERIFY(page.paint());
        QVERIFY(std::none_of(page.rows->painted.begin(), page.rows->painted.end(),
                             [](const auto& p) { return p.first == 100; }));
    }

    void keysSkipHeadingsAndNameTheRow() {
        Page page(numbered(12, 4));
        page.area.activateWindow();
        page.rows->setFocus();
        QTRY_VERIFY(page.rows->hasFocus());
        QCOMPARE(page.rows->current(), 1);
        QCOMPARE(page.rows->accessibleName(), u"row 1"_qs);
        QTest::keyClick(page.rows, Qt::Key_Down);
        QTest::keyClick(page.rows, Qt::Key_Down);
        QCOMPARE(page.rows->current(), 3);
        QTest::keyClick(page.rows, Qt::Key_Down); // over the heading at 4
        QCOMPARE(page.rows->current(), 5);
        QCOMPARE(page.rows->accessibleName(), u"row 5"_qs);
        QTest::keyClick(page.rows, Qt::Key_End);
        QCOMPARE(page.rows->current(), 11);
        QTest::keyClick(page.rows, Qt::Key_Home);
        QCOMPARE(page.rows->current(), 1);
        QTest::keyClick(page.rows, Qt::Key_Up); // nothing above but a heading
        QCOMPARE(page.rows->current(), 1);
        QTest::keyClick(page.rows, Qt::Key_Return);
        QCOMPARE(page.rows->presses, (std::vector<std::pair<int, int>>{{1, -1}}));
        // A page down over a heading, then less than a page from the end: the last row.
        QTest::keyClick(page.rows, Qt::Key_PageDown);
        QCOMPARE(page.rows->current(), 9);
        QTest::keyClick(page.rows, Qt::Key_PageDown);
        QCOMPARE(page.rows->current(), 11);
        QTest::keyClick(page.rows, Qt::Key_PageUp); // past the top: the first row under its heading
        QCOMPARE(page.rows->current(), 1);
    }

    // Where rows stand, by their heights or one pitch for all, as every list of the kit finds them.
    void spansPlaceFindAndHoldRows() {
        TabroRowSpans spans;
        spans.setHeights(3, [](int row) { return 10 * (row + 1); });
        for (const auto& [y, row] : std::vector<std::pair<int, int>>{{-1, -1}, {0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {59, 2}, {60, -1}})
            QCOMPARE(spans.rowAt(y), row);
        QCOMPARE(spans.rowsIn(5, 31), std::make_pair(0, 2));
        QCOMPARE(spans.rowsIn(10, 10), std::make_pair(-1, -1));
        QCOMPARE(spans.rowsIn(60, 90), std::make_pair(-1, -1));
        spans.setHeight(1, 5);
        QCOMPARE(spans.top(2), 15);
        QCOMPARE(spans.total(), 45);

        spans.setPitch(50'000, 46);
        QCOMPARE(spans.rowAt(46 * 49'999), 49'999);
        QCOMPARE(spans.rowAt(46 * 50'000), -1);
        QCOMPARE(spans.rowsIn(100, 200), std::make_pair(2, 4));
        spans.setHeight(0, 10); // one row of its own height: the rest move up
        QCOMPARE(spans.top(2), 56);
        QCOMPARE(spans.rowAt(55), 1);

        // Headings at 0 and 5 over rows 10 high: held at the view's top until the next pushes it.
        spans.setHeights(10, [](int) { return 10; });
        const auto headingOf = [](int row) { return row < 5 ? 0 : 5; };
        const auto isHeading = [](int row) { return row == 0 || row == 5; };
        const auto held = [&](int viewTop) {
            const auto h = spans.heldHeading(viewTop, headingOf, isHeading);
            return h ? std::make_pair(h->row, h->top) : std::make_pair(-1, 0);
        };
        QCOMPARE(held(0), std::make_pair(-1, 0)); // in view itself
        QCOMPARE(held(15), std::make_pair(0, 15));
        QCOMPARE(held(45), std::make_pair(0, 40)); // pushed up by the heading at 5
        QCOMPARE(held(50), std::make_pair(-1, 0));
        QCOMPARE(held(55), std::make_pair(5, 55));
    }

    void stepsSkipHeadings_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("by");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        // Headings at 0, 4, 8 and 11.
        QTest::newRow("first row") << -1 << 1 << 12 << 1;
        QTest::newRow("nothing above but a heading") << 1 << -1 << 12 << 1;
        QTest::newRow("over a heading") << 3 << 1 << 12 << 5;
        QTest::newRow("a page past the end") << 1 << 100 << 12 << 10;
        QTest::newRow("a page up onto a heading") << 11 << -7 << 12 << 3;
        QTest::newRow("from past the end") << 12 << -1 << 12 << 10;
        QTest::newRow("only headings beyond") << 9 << 5 << 12 << 10;
        QTest::newRow("no rows") << -1 << 1 << 0 << -1;
    }
    void stepsSkipHeadings() {
        QFETCH(int, from);
        QFETCH(int, by);
        QFETCH(int, count);
        QFETCH(int, row);
        QCOMPARE(tabroStepRow(from, by, count, [](int r) { return r == 0 || r == 4 || r == 8 || r == 11; }), row);
    }

    void pressesReachTheRowAndCell() {
        Page page(numbered(12, 4));
        QTRY_VERIFY(page.rows->rowRect(5).height() > 0);
        const QRect five = page.rows->rowRect(5);
        QTest::mouseClick(page.rows, Qt::LeftButton, {}, QPoint(10, five.center().y()));
        QTest::mouseClick(page.rows, Qt::LeftButton, {}, QPoint(five.right() - 10, five.center().y()));
        QTest::mouseClick(page.rows, Qt::LeftButton, {}, page.rows->rowRect(4).center()); // a heading
        // Pressed on one row and let go over another: no press.
        QTest::mousePress(page.rows, Qt::LeftButton, {}, page.rows->rowRect(6).center());
        QTest::mouseRelease(page.rows, Qt::LeftButton, {}, page.rows->rowRect(7).center());
        QCOMPARE(page.rows->presses, (std::vector<std::pair<int, int>>{{5, -1}, {5, 1}}));
        QCOMPARE(page.rows->current(), 5);
    }

    // The parts of a painted row: found by key, pressed by mouse and keys apart from the row's tap,
    // named for a reader; the row's text keeps clear of them.
    void rowPartsFoundPressedAndNamed() {
        std::vector<QString> pressed;
        int taps = 0;
        std::vector<TabroRowValues> values;
        for (int i = 0; i < 3; ++i)
            values.push_back({.key = QStringLiteral("r%1").arg(i),
                              .title = QStringLiteral("Смена %1").arg(i),
                              .value = u"12 000 ₸"_qs,
                              .onTap = [&taps] { ++taps; },
                              .parts = {{.key = QStringLiteral("bar-%1").arg(i), .kind = TabroPartKind::bar,
                                         .text = u"40 %"_qs, .accessibleName = QStringLiteral("Доля смены %1").arg(i),
                                         .share = 0.4, .onPress = [&pressed, i] { pressed.push_back(QStringLiteral("bar-%1").arg(i)); }}}});
        QScrollArea area;
        area.setWidgetResizable(true);
        auto* list = new TabroRowList(std::move(values));
        area.setWidget(list);
        area.resize(600, 400);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const auto bar = list->part(u"bar-1"_qs);
        QVERIFY(bar);
        QCOMPARE(bar->row, 1);
        QVERIFY(list->rowRect(1).contains(bar->box));
        QCOMPARE(bar->accessibleName, u"Доля смены 1"_qs);
        QTest::mouseClick(list, Qt::LeftButton, {}, bar->box.center());
        QCOMPARE(pressed, std::vector<QString>{u"bar-1"_qs});
        QCOMPARE(taps, 0);
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, list->rowRect(2).center().y()));
        QCOMPARE(taps, 1);
        list->setFocus();
        list->setCurrent(0);
        QTest::keyClick(list, Qt::Key_Right);
        QCOMPARE(list->accessibleName(), u"Доля смены 0"_qs);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(pressed.back(), u"bar-0"_qs);
        QTest::keyClick(list, Qt::Key_Left);
        QCOMPARE(list->accessibleName(), u"Смена 0, 12 000 ₸"_qs);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(taps, 2);
        QCOMPARE(pressed.size(), size_t(2));
    }

    // Rows of a maker are made when first measured, painted or read: a long list's first frame
    // makes the few it measures and shows, reading them all makes every one once, a replaced
    // row is not made again, and a tap reaches the made row's own callback.
    void madeRowsOnlyWhereNeeded() {
        std::vector<int> made(5000, 0);
        QString tapped;
        QScrollArea area;
        area.setWidgetResizable(true);
        auto* list = new TabroRowList;
        list->setRows(5000, [&made, &tapped](int i) {
            ++made[size_t(i)];
            const QString key = QStringLiteral("r%1").arg(i);
            return TabroRowValues{.key = key,
                                  .title = QStringLiteral("Событие %1").arg(i),
                                  .subtitle = i % 2 ? u"попыток 2"_qs : QString(),
                                  .badge = u"Ошибка"_qs,
                                  .onTap = [&tapped, key] { tapped = key; }};
        });
        // A first frame, before the idle measuring goes on (a hidden list waits).
        list->resize(600, 400);
        QImage frame(list->size(), QImage::Format_ARGB32_Premultiplied);
        list->render(&frame);
        QVERIFY(list->lastPainted().second > 0);
        const auto madeCount = [&made] { return std::count_if(made.begin(), made.end(), [](int n) { return n > 0; }); };
        QVERIFY2(madeCount() < 100, qPrintable(QString::number(madeCount())));
        area.setWidget(list);
        area.resize(600, 400);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, list->rowRect(2).center().y()));
        QCOMPARE(tapped, u"r2"_qs);
        list->setRow(4000, {.key = u"new"_qs, .title = u"Заменён"_qs});
        QCOMPARE(list->indexOf(u"r4999"_qs), 4999);
        QCOMPARE(list->rows().size(), size_t(5000));
        QCOMPARE(list->rows()[1].subtitle, u"попыток 2"_qs);
        QCOMPARE(list->rows()[4000].key, u"new"_qs);
        QVERIFY(std::all_of(made.begin(), made.end(), [](int n) { return n <= 1; }));
        // Plain rows after made ones: nothing of the maker is asked again.
        list->setRows({{.key = u"only"_qs, .title = u"Одна"_qs}});
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->rows()[0].key, u"only"_qs);
    }

    // Cards painted from their values: each text, chip and button found by key inside its card,
    // a button pressed alone, the card tapped elsewhere, the keys walking its buttons, a long
    // text wrapped, and new values making no widget.
    void cardsFoundPressedAndWalked() {
        std::vector<QString> pressed;
        const auto cards = [&pressed](const QString& address) {
            std::vector<TabroCardValues> out;
            for (int i = 0; i < 12; ++i) {
                const QString n = QString::number(i);
                out.push_back(
                    {.key = u"card-"_qs + n,
                     .lines = {{.texts = {{.key = u"number"_qs, .text = u"№ "_qs + n, .size = 15, .weight = 700},
                                          {.key = u"zone-"_qs + n, .text = u"Центр"_qs, .dot = QColor(Qt::green)}},
                                .parts = {{.key = u"menu-"_qs + n, .kind = TabroPartKind::button,
                                           .icon = TabroIcon::named(u"more_vert"), .tooltip = u"Действия"_qs,
                                           .onPress = [&pressed, n] { pressed.push_back(u"menu-"_qs + n); }}}},
                               {.parts = {{.key = u"state-"_qs + n, .kind = TabroPartKind::badge, .text = u"Назначен"_qs,
                                           .tone = TabroStatus::info}}},
                               {.texts = {{.key = u"address-"_qs + n, .text = i == 3 ? address : u"ул. Абая, 1"_qs}}},
                               {.parts = {{.key = u"assign-"_qs + n, .kind = TabroPartKind::button,
                                           .text = u"Назначить"_qs,
                                           .onPress = [&pressed, n] { pressed.push_back(u"assign-"_qs + n); }}},
                                .across = true}},
                     .onTap = [&pressed, n] { pressed.push_back(u"card-"_qs + n); }});
            }
            return out;
        };
        QScrollArea area;
        area.setWidgetResizable(true);
        auto* column = new TabroCardColumn;
        column->setCards(cards(u"ул. Абая, 1"_qs));
        area.setWidget(column);
        area.resize(320, 400);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(column->keys().size(), 12);
        const auto card = column->item(u"card-3"_qs);
        QVERIFY(card);
        const auto number = column->item(u"number"_qs, u"card-3"_qs);
        QCOMPARE(number->text, u"№ 3"_qs);
        QVERIFY(card->box.contains(number->box));
        const auto state = column->item(u"state-3"_qs);
        QCOMPARE(state->text, u"Назначен"_qs);
        QCOMPARE(state->tone, TabroStatus::info);
        QVERIFY(!state->pressable);
        QCOMPARE(column->item(u"menu-3"_qs)->tooltip, u"Действия"_qs);
        const auto assign = column->item(u"assign-3"_qs);
        QVERIFY(card->box.contains(assign->box));
        QVERIFY(assign->box.width() > card->box.width() - 30);

        QTest::mouseClick(column, Qt::LeftButton, {}, assign->box.center());
        QTest::mouseClick(column, Qt::LeftButton, {}, column->item(u"menu-3"_qs)->box.center());
        QTest::mouseClick(column, Qt::LeftButton, {}, column->item(u"address-3"_qs)->box.center());
        QCOMPARE(pressed, (std::vector<QString>{u"assign-3"_qs, u"menu-3"_qs, u"card-3"_qs}));

        column->setFocus();
        column->setCurrent(3);
        QTest::keyClick(column, Qt::Key_Right);
        QCOMPARE(column->accessibleName(), u"Действия"_qs);
        QTest::keyClick(column, Qt::Key_Right);
        QTest::keyClick(column, Qt::Key_Return);
        QCOMPARE(pressed.back(), u"assign-3"_qs);

        // A long address wraps: its card grows and the cards under it move down.
        const int height = card->box.height();
        const int below = column->item(u"card-4"_qs)->box.top();
        area.verticalScrollBar()->setValue(150);
        const QList<QWidget*> widgets = area.findChildren<QWidget*>();
        column->setCards(cards(u"ул. Абая, дом 150, подъезд 4, этаж 7, квартира 12, домофон не работает"_qs));
        QVERIFY(column->item(u"card-3"_qs)->box.height() > height);
        QCOMPARE(column->item(u"card-4"_qs)->box.top() - below, column->item(u"card-3"_qs)->box.height() - height);
        QCOMPARE(area.verticalScrollBar()->value(), 150);
        QCOMPARE(area.findChildren<QWidget*>(), widgets);
        QVERIFY(!column->item(u"menu-3"_qs, u"card-4"_qs));
    }

    // Cards that offer the same actions, the last one on some cards only and of two lengths:
    // in columns each action stands under the same one of the card above.
    void actionsStandInColumns() {
        const auto card = [](const QString& n, std::optional<QString> status) {
            TabroCardValues out{.key = u"card-"_qs + n, .lines = {{.texts = {{.text = u"Курьер "_qs + n}}}}};
            for (const char* icon : {"fact_check", "payments"})
                out.actions.push_back({.key = QString::fromLatin1(icon) + u'-' + n,
                                       .kind = TabroPartKind::button,
                                       .icon = TabroIcon::named(QString::fromLatin1(icon)),
                                       .tooltip = QString::fromLatin1(icon)});
            if (status)
                out.actions.push_back({.key = u"status-"_qs + n, .kind = TabroPartKind::button, .text = *status,
                                       .tone = TabroStatus::neutral});
            return out;
        };
        TabroCardColumn column;
        column.resize(900, 400);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        const auto boxes = [&](bool inColumns) {
            column.setLook({.framed = false, .actionsInColumns = inColumns});
            std::vector<TabroCardValues> cards;
            cards.push_back(card(u"1"_qs, u"Снять с заказов"_qs));
            cards.push_back(card(u"2"_qs, u"Вернуть к заказам"_qs));
            cards.push_back(card(u"3"_qs, std::nullopt));
            column.setCards(std::move(cards));
            QMap<QString, QRect> out;
            for (const QString& key : {u"payments-1"_qs, u"payments-2"_qs, u"payments-3"_qs, u"status-1"_qs,
                                       u"status-2"_qs})
                out[key] = column.item(key)->box;
            return out;
        };
        const auto apart = boxes(false);
        QVERIFY(apart[u"payments-1"_qs].left() != apart[u"payments-3"_qs].left());

        const auto aligned = boxes(true);
        QCOMPARE(aligned[u"payments-1"_qs].left(), aligned[u"payments-2"_qs].left());
        QCOMPARE(aligned[u"payments-1"_qs].left(), aligned[u"payments-3"_qs].left());
        QCOMPARE(aligned[u"status-1"_qs].left(), aligned[u"status-2"_qs].left());
        // The shorter text's button is as wide as the longer one, which keeps its own width.
        QCOMPARE(aligned[u"status-1"_qs].width(), aligned[u"status-2"_qs].width());
        QCOMPARE(aligned[u"status-2"_qs].width(), apart[u"status-2"_qs].width());
        // The last card's buttons end where the others' status buttons would stand.
        QVERIFY(aligned[u"payments-3"_qs].right() < aligned[u"status-1"_qs].left());
    }

    void searchAndSortOnIndexes_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("amongSome");
        QTest::addColumn<std::vector<int>>("found");
        QTest::newRow("case is folded") << u"МОЛ"_qs << false << std::vector<int>{0, 2};
        QTest::newRow("only among those given, in their order") << u"о"_qs << true << std::vector<int>{3, 0};
        QTest::newRow("empty finds all given") << QString() << false << std::vector<int>{0, 1, 2, 3};
        QTest::newRow("nothing") << u"кофе"_qs << false << std::vector<int>{};
    }
    void searchAndSortOnIndexes() {
        QFETCH(QString, query);
        QFETCH(bool, amongSome);
        QFETCH(std::vector<int>, found);
        TabroRowSearch search;
        search.setTexts({u"Молоко"_qs, u"Сахар"_qs, u"сливки · мол-2"_qs, u"Соль"_qs});
        const std::vector<int> among{3, 1, 0};
        QCOMPARE(search.matching(query, amongSome ? &among : nullptr), found);
    }

    void sortKeepsTheOrderOfEqualKeys() {
        const std::vector<int> keys{3, 1, 3, 0, 1};
        QCOMPARE(tabroSortedRows(5, [&](int a, int b) { return keys[a] < keys[b]; }), (std::vector<int>{3, 1, 4, 0, 2}));
        QCOMPARE(tabroSortedRows(0, [](int, int) { return false; }), std::vector<int>{});
    }
};

TABRO_TEST(PaintedListTest)
#include "painted_list_test.moc"
