// The galleries' layout checks, each shown on a tiny window with its fault and on the same
// window without it.
#include "kit_test_theme.h"
#include "layout_check.h"
#include "test_main.h"

#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"
#include "widgets/painted_text.h"
#include "widgets/table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

enum class Fault {
    none,
    cutLine,
    cutLines,
    clippedLabel,
    squeezedButton,
    laidOver,
    paleText,
    squeezedHolder,
    paintedSmall,
    paintedCut,
    pastParent,
    pastPage,
    stackedChoices,
    squeezedColumns,
};

// A painted list of one-line texts, each at its own size and elided as it says.
struct PaintedLine {
    QString text;
    double size = 14;
    Qt::TextElideMode elide = Qt::ElideRight;
};
class PaintedLines : public TabroPaintedList {
public:
    explicit PaintedLines(std::vector<PaintedLine> lines, QWidget* parent = nullptr)
        : TabroPaintedList(parent), _lines(std::move(lines)) {
        rowsChanged();
    }

protected:
    int rowCount() const override { return int(_lines.size()); }
    int measureRow(int, int) const override { return 24; }
    void paintRow(QPainter& p, int row, const QRect& box, const TabroRowState&) override {
        const PaintedLine& line = _lines[size_t(row)];
        p.setPen(QColor(0x1f, 0x29, 0x37));
        tabroPaintLine(p, box, tabroKitFont(line.size), line.text, Qt::AlignLeft, line.elide);
    }
    QString spokenRow(int row) const override { return _lines[size_t(row)].text; }
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}

private:
    std::vector<PaintedLine> _lines;
};

// Two columns: short codes in a wide one, long purposes in a narrow one. Codes that are links
// (pressable parts) keep their column's share, whatever they need.
TabroTable* codesTable(bool links, QWidget* parent) {
    const QStringList codes{u"A1"_qs, u"B2"_qs};
    const QStringList purposes{u"Перемещение между кассами филиала"_qs, u"Инкассация выручки в банк"_qs};
    TabroTable::Params params{.columns = {{.caption = u"Код"_qs, .share = 3}, {.caption = u"Назначение"_qs, .share = 1}}};
    for (int i = 0; i < 2; ++i) {
        TabroTableRow row{.cells = {links ? QString() : codes[i], purposes[i]}};
        if (links)
            row.styles = {{.parts = {{.key = codes[i], .text = codes[i], .onPress = [] {}}}}};
        params.rows.push_back(row);
    }
    auto* table = new TabroTable(params, parent);
    table->setObjectName(u"codes"_qs);
    table->setFixedHeight(140);
    return table;
}

// Two short choices in a row of their own, stacked one over the other or side by side.
QWidget* choices(bool stacked, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(u"choices"_qs);
    row->setProperty("tabroOneRow", true);
    QBoxLayout* box = stacked ? static_cast<QBoxLayout*>(new QVBoxLayout(row)) : new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new QPushButton(u"Абая 52"_qs, row));
    box->addWidget(new QPushButton(u"Вся сеть"_qs, row));
    return row;
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A small form: a title, a wrapped note, a button; with one fault put in.
std::unique_ptr<QWidget> form(Fault fault) {
    auto window = std::make_unique<QWidget>();
    window->setAutoFillBackground(true);
    QPalette page = window->palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::WindowText, QColor(0x1f, 0x29, 0x37));
    window->setPalette(page);
    auto* column = new QVBoxLayout(window.get());
    const QString long_ = QStringLiteral("Перемещения денежных средств");
    auto* title = plainLabel(fault == Fault::cutLine ? long_ : QStringLiteral("Перемещения…"), window.get());
    title->setObjectName(QStringLiteral("title"));
    if (fault == Fault::cutLine)
        title->setMinimumWidth(1);  // a layout may then squeeze it below its text
    auto* note = plainLabel(QStringLiteral("Деньги между счетами сети: из кассы в банк, из банка в сейф филиала"),
                            window.get());
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    if (fault == Fault::cutLines)
        note->setFixedHeight(18);
    if (fault == Fault::paleText) {
        QPalette pale = note->palette();
        pale.setColor(QPalette::WindowText, QColor(0xdd, 0xdd, 0xdd));
        note->setPalette(pale);
    }
    auto* button = new QPushButton(QStringLiteral("Открыть"), window.get());
    button->setObjectName(QStringLiteral("open"));
    auto* row = new QHBoxLayout;
    row->addWidget(title, 1);
    row->addWidget(button);
    column->addLayout(row);
    column->addWidget(note);
    column->addStretch(1);
    if (fault == Fault::clippedLabel) {
        // A box of fixed height that cuts the lower half of the label inside it.
        auto* box = new QWidget(window.get());
        box->setObjectName(QStringLiteral("box"));
        box->setFixedHeight(10);
        auto* inner = plainLabel(QStringLiteral("Срок"), box);
        inner->setObjectName(QStringLiteral("deadline"));
        inner->setGeometry(0, 0, 60, 20);
        column->addWidget(box);
    }
    if (fault == Fault::squeezedHolder) {
        // Two lines in a box held lower than its layout needs: the layout lays them over each other.
        auto* box = new QWidget(window.get());
        box->setObjectName(QStringLiteral("box"));
        auto* lines = new QVBoxLayout(box);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->addWidget(plainLabel(QStringLiteral("Обнаружена"), box));
        lines->addWidget(plainLabel(QStringLiteral("19:36"), box));
        box->setFixedHeight(14);
        column->addWidget(box);
    }
    if (fault == Fault::paintedSmall || fault == Fault::paintedCut) {
        auto* lines = new PaintedLines({fault == Fault::paintedSmall
                                            ? PaintedLine{.text = u"Остаток"_qs, .size = 7}
                                            : PaintedLine{.text = u"Закрыт: идёт инвентаризация"_qs,
                                                          .elide = Qt::ElideNone}},
                                       window.get());
        lines->setObjectName(u"lines"_qs);
        lines->setFixedWidth(90);
        column->addWidget(lines);
    }
    if (fault == Fault::pastParent) {
        // A header row whose last button was placed by hand past the row's end.
        auto* header = new QWidget(window.get());
        header->setObjectName(u"header"_qs);
        header->setFixedHeight(40);
        auto* export_ = new QPushButton(u"Выгрузить"_qs, header);
        export_->setObjectName(u"export"_qs);
        export_->setGeometry(340, 4, 120, 32);
        column->addWidget(header);
    }
    if (fault == Fault::pastPage) {
        // A page that cannot scroll sideways, its content wider than its view.
        auto* page = new QScrollArea(window.get());
        page->setObjectName(u"page"_qs);
        page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        page->setWidgetResizable(true);
        auto* content = new QWidget;
        content->setObjectName(u"content"_qs);
        content->setMinimumWidth(700);
        auto* buttons = new QHBoxLayout(content);
        buttons->addStretch(1);
        auto* match = new QPushButton(u"Сопоставить"_qs, content);
        match->setObjectName(u"match"_qs);
        buttons->addWidget(match);
        page->setWidget(content);
        page->setFixedHeight(60);
        column->addWidget(page);
    }
    if (fault == Fault::stackedChoices)
        column->addWidget(choices(true, window.get()));
    if (fault == Fault::squeezedColumns)
        column->addWidget(codesTable(true, window.get()));
    window->resize(fault == Fault::cutLine ? 200 : 420, 220);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    QCoreApplication::processEvents();
    if (fault == Fault::squeezedButton)
        button->setFixedSize(24, 12);  // fixed, so the layout keeps it; its text needs more
    if (fault == Fault::laidOver)
        note->move(note->x(), title->y());  // moved by hand over the row its layout put above it
    return window;
}

} // namespace

class LayoutCheckTest : public QObject {
    Q_OBJECT
    const KitScope _kit{{.theme = kitTheme(), .reducedMotion = true}};

private Q_SLOTS:
    void eachFaultIsFoundOnItsFixture_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("where");
        QTest::newRow("one line cut without an ellipsis") << int(Fault::cutLine) << "cut" << "title";
        QTest::newRow("wrapped lines cut at the bottom") << int(Fault::cutLines) << "cut" << "note";
        QTest::newRow("label cut by its holder") << int(Fault::clippedLabel) << "cut" << "box/deadline";
        QTest::newRow("button below its least size") << int(Fault::squeezedButton) << "small" << "open";
        QTest::newRow("siblings laid over each other") << int(Fault::laidOver) << "overlap" << "title";
        QTest::newRow("text too pale for its background") << int(Fault::paleText) << "contrast" << "note";
        QTest::newRow("holder lower than its layout") << int(Fault::squeezedHolder) << "small" << "box";
        QTest::newRow("painted text below the smallest size") << int(Fault::paintedSmall) << "small" << "lines";
        QTest::newRow("painted text cut without an ellipsis") << int(Fault::paintedCut) << "cut" << "lines";
        QTest::newRow("button past its holder's right edge") << int(Fault::pastParent) << "past" << "header/export";
        QTest::newRow("button past a page that cannot scroll sideways")
            << int(Fault::pastPage) << "past" << "page/qt_scrollarea_viewport/content/match";
        QTest::newRow("choices stacked though one row holds them") << int(Fault::stackedChoices) << "wrapped"
                                                                   << "choices";
        QTest::newRow("column cut while another has room") << int(Fault::squeezedColumns) << "squeezed" << "codes";
    }
    void eachFaultIsFoundOnItsFixture() {
        QFETCH(int, fault);
        QFETCH(QString, kind);
        QFETCH(QString, where);
        const auto window = form(Fault(fault));
        const QList<LayoutFault> faults = layoutFaults(window.get());
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const LayoutFault& f) {
            return f.kind == kind && f.where.startsWith(where);
        });
        QVERIFY2(found, qPrintable(describeFaults(faults)));
    }

    // The same form without a fault, with an elided title, passes every check.
    void soundFormPasses() {
        const auto window = form(Fault::none);
        const QList<LayoutFault> faults = layoutFaults(window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(describeFaults(faults)));
    }

    // The kit's own painted views, where the faults above came from, pass: a number too wide
    // for its column is drawn no smaller than the smallest text and elided, its whole text in
    // the cell's tooltip; a column of short texts leaves its room to one of long texts; the
    // same choices side by side are one row.
    void soundPaintedViewsPass() {
        auto window = std::make_unique<QWidget>();
        window->setAutoFillBackground(true);
        auto* column = new QVBoxLayout(window.get());
        const QString amount = u"1 234 567,89 ₸"_qs;
        auto* sums = new TabroTable({.columns = {{.caption = u"Товар"_qs},
                                                 {.caption = u"Сумма"_qs, .numeric = true, .width = 48}},
                                     .rows = {{.cells = {u"Говядина"_qs, amount}}},
                                     .fitRows = true},
                                    window.get());
        sums->setObjectName(u"sums"_qs);
        column->addWidget(sums);
        column->addWidget(codesTable(false, window.get()));
        column->addWidget(choices(false, window.get()));
        column->addStretch(1);
        window->resize(420, 380);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QList<double> sizes;
        const TabroTextWatcher was = tabroWatchDrawnText([&](const TabroDrawnText& t) {
            if (t.text == amount)
                sizes << t.pixelSize;
        });
        const QList<LayoutFault> faults = layoutFaults(window.get());
        tabroWatchDrawnText(was);
        QVERIFY2(faults.isEmpty(), qPrintable(describeFaults(faults)));
        QVERIFY(!sizes.isEmpty());
        QCOMPARE(*std::min_element(sizes.begin(), sizes.end()), kTabroSmallestText);
        QCOMPARE(sums->cutCellText(0, 1), amount);
        QCOMPARE(sums->cutCellText(0, 0), QString());
        const auto* codes = window->findChild<TabroTable*>(u"codes"_qs);
        QCOMPARE(codes->cutCellText(0, 1), QString());
    }

    void contrastRatios() {
        QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 10), 210);
        QCOMPARE(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        QVERIFY(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) > 4.5);  // the web's usual grey limit
    }
};

TABRO_TEST(LayoutCheckTest)
#include "layout_check_test.moc"
