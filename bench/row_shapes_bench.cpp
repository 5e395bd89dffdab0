// The standard row painted from row shapes against the rows a screen painted by hand before:
// the till shift list's 20,000 rows (day headings, shifts with a status chip, one selected) in
// the list that describes them (TillMasterRows over TabroShapedRows) and in a copy of the list
// that painted the same rows itself, the same texts at a width where each stands on one line,
// so both rows are as tall. From the rows handed in to the first painted frame, and scrolling
// end to end one page per frame.
#include "bench_run.h"
#include "ui/finance/till/till_reports_screen.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"
#include "widgets/master_detail.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStaticText>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kCount = 20000;
constexpr int kHeadingHeight = 31;
const QSize kSize(600, 800);
const char* const kChips[] = {"", "Не принята", "Наличные приняты", "Принята", "Идёт"};
const TabroStatus kTones[] = {TabroStatus::neutral, TabroStatus::attention, TabroStatus::info,
                              TabroStatus::success, TabroStatus::neutral};

std::vector<TillMasterRow> fixture() {
    std::vector<TillMasterRow> rows;
    rows.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        if (i % 40 == 0) {
            rows.push_back({.key = u"day-%1"_s.arg(i), .heading = true, .title = u"%1 декабря"_s.arg(1 + i / 40 % 30),
                            .subtitle = u"%1\u00a0500,50\u00a0₸"_s.arg(100 + i % 900)});
            continue;
        }
        rows.push_back({.key = u"shift-%1"_s.arg(i),
                        .title = u"Смена № %1 · Абая"_s.arg(1000 + i),
                        .subtitle = u"08:00-14:00 · Кассир%1 И. · %2\u00a0500,50\u00a0₸"_s.arg(i % 60).arg(40 + i % 50),
                        .chip = QString::fromUtf8(kChips[i % 5]),
                        .tone = kTones[i % 5],
                        .selected = i == 5,
                        .onTap = [] {}});
    }
    return rows;
}

// The shift list's rows as the screen painted them by hand, kept as they were.
class HandRows : public TabroPaintedList {
public:
    using Row = TillMasterRow;
    void setRows(std::vector<Row> rows) {
        _rows = std::move(rows);
        QHash<QString, QSize> sizes;
        _chips.assign(_rows.size(), QSize());
        for (size_t i = 0; i < _rows.size(); ++i) {
            if (_rows[i].chip.isEmpty())
                continue;
            auto known = sizes.constFind(_rows[i].chip);
            if (known == sizes.cend())
                known = sizes.insert(_rows[i].chip, TabroChip::chipSize(_rows[i].chip));
            _chips[i] = *known;
        }
        _laid.assign(_rows.size(), std::nullopt);
        rowsChanged();
    }

protected:
    int rowCount() const override { return int(_rows.size()); }
    QString measureKey(int row) const override;
    int measureRow(int row, int width) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override { return _rows[size_t(row)].title; }
    bool headingRow(int row) const override { return _rows[size_t(row)].heading; }
    bool pressable(int row, int cell) const override { return cell < 0 && !_rows[size_t(row)].heading; }
    void pressRow(int, int) override {}

private:
    std::vector<Row> _rows;
    std::vector<QSize> _chips;
    struct Laid {
        QStaticText title;
        QStaticText subtitle;
    };
    std::vector<std::optional<Laid>> _laid;
    int _laidWidth = -1;
};

QString HandRows::measureKey(int index) const {
    const Row& row = _rows[size_t(index)];
    return (row.heading ? u"h"_s : u"r"_s) + row.title + u'\x1f' + row.subtitle + u'\x1f' + row.chip;
}

// Whether both texts of a master row stand on one line each, told without laying them out. The
// shift rows' times hold a "-", which the quick test does not take: a wider letter stands in for
// it, so a "yes" still holds.
bool oneLineEach(int width, int trailing, const QString& title, const QString& subtitle) {
    // As TabroMasterRow lays its texts out beside the trailing part.
    const int room = std::max(1, width - 20 - (trailing > 0 ? trailing + 8 : 0));
    QString sub = subtitle;
    sub.replace(u'-', u'W');
    return tabroFitsOneLine(tabroKitFont(15, 600), room, title) &&
           (sub.isEmpty() || tabroFitsOneLine(tabroKitFont(13), room, sub));
}

int HandRows::measureRow(int index, int width) const {
    const Row& row = _rows[size_t(index)];
    if (row.heading)
        return kHeadingHeight;
    const int trailing = _chips[size_t(index)].width();
    if (!row.title.isEmpty() && oneLineEach(width, trailing, row.title, row.subtitle))
        return TabroMasterRow::rowHeight(width, u"X"_s, row.subtitle.isEmpty() ? QString() : u"X"_s, trailing);
    return TabroMasterRow::rowHeight(width, row.title, row.subtitle, trailing);
}

void HandRows::paintRow(QPainter& p, int index, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const Row& row = _rows[size_t(index)];
    if (row.heading) {
        p.fillRect(box, t.neutrals.background);
        const QRectF text(box.left() + 10, box.top(), std::max(0, box.width() - 16), box.height());
        const QFont titleFont = tabroKitFont(13, 600);
        const QFontMetricsF titleMetrics(titleFont);
        p.setFont(titleFont);
        p.setPen(t.neutrals.icon);
        const QString title = titleMetrics.elidedText(row.title, Qt::ElideRight, text.width());
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, title);
        if (!row.subtitle.isEmpty()) {
            const double used = titleMetrics.horizontalAdvance(title + u"  "_s);
            const QFont noteFont = tabroKitFont(13, 400);
            p.setFont(noteFont);
            p.setPen(t.neutrals.muted);
            p.drawText(text.adjusted(used, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       QFontMetricsF(noteFont).elidedText(row.subtitle, Qt::ElideRight,
                                                          std::max(0.0, text.width() - used)));
        }
        return;
    }
    const QSize chip = _chips[size_t(index)];
    // The look of TabroMasterRow::paintRow, with the texts laid out once per width.
    if (_laidWidth != box.width()) {
        _laid.assign(_rows.size(), std::nullopt);
        _laidWidth = box.width();
    }
    const int room = std::max(1, box.width() - 20 - (chip.width() > 0 ? chip.width() + 8 : 0));
    std::optional<Laid>& laid = _laid[size_t(index)];
    if (!laid) {
        const auto lay = [room](const QString& text, const QFont& font) {
            QStaticText one(text);
            one.setTextFormat(Qt::PlainText);
            one.setTextWidth(room);
            one.prepare(QTransform(), font);
            return one;
        };
        laid = Laid{lay(row.title, tabroKitFont(15, 600)), lay(row.subtitle, tabroKitFont(13))};
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (row.selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(t.palette.soft);
        p.drawRoundedRect(QRectF(box), 12, 12);
    }
    const double titleHeight = laid->title.size().height();
    const double subtitleHeight = row.subtitle.isEmpty() ? 0 : 2 + laid->subtitle.size().height();
    double y = box.top() + (box.height() - titleHeight - subtitleHeight) / 2;
    p.setFont(tabroKitFont(15, 600));
    p.setPen(row.selected ? t.palette.onSoft : t.neutrals.text);
    p.drawStaticText(QPointF(box.left() + 10, y), laid->title);
    if (!row.subtitle.isEmpty()) {
        p.setFont(tabroKitFont(13));
        p.setPen(t.neutrals.muted);
        p.drawStaticText(QPointF(box.left() + 10, y + titleHeight + 2), laid->subtitle);
    }
    p.restore();
    if (!row.chip.isEmpty()) {
        const QRectF chipBox(box.right() + 1 - 10 - chip.width(), box.top() + (box.height() - chip.height()) / 2.0,
                             chip.width(), chip.height());
        TabroChip::paintChip(p, chipBox, row.chip, t.status(row.tone));
    }
    if (row.selected)
        TabroSelectedMark::paintBeside(p, QRectF(box), t);
    if (state.hovered || state.focused)
        TabroPressable::paintTint(p, QRectF(box), 12, t, state.hovered, state.focused);
}


// A list in a page that scrolls, at the screen's list width.
template <class List> struct Shown {
    QScrollArea area;
    List* list;
    explicit Shown(List* made) : list(made) {
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(list);
        column->addStretch();
        area.setWidget(body);
        area.resize(kSize);
        area.show();
    }
};

std::map<std::string, double> gOpen;
std::map<std::string, double> gScroll;

template <class List> void pass(List* made, BenchPasses& f) {
    std::vector<TillMasterRow> rows = fixture();
    benchSettle();
    const auto start = std::chrono::steady_clock::now();
    Shown<List> shown(made);
    shown.list->setRows(std::move(rows));
    benchPaintFrame(&shown.area);
    f.open.push_back(since(start) * 1000);
    benchSettle();
    const auto scrolled = std::chrono::steady_clock::now();
    f.frames += scrollEndToEnd(shown.area.verticalScrollBar(), shown.area.viewport());
    f.scroll.push_back(since(scrolled) * 1000);
}

void BM_InTurn(benchmark::State& state) {
    BenchPasses shapes, hand;
    benchInTurn(
        state, [&] { pass(new TillMasterRows, shapes); }, [&] { pass(new HandRows, hand); });
    benchKeepPasses(state, gOpen, gScroll, "shapes", shapes, "hand", hand);
}
} // namespace

BENCHMARK(BM_InTurn)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        benchVerdict("20,000 rows from shapes against by hand, first frame", gOpen["shapes"], gOpen["hand"],
                     kBenchNoSlowerLimit);
        benchVerdict("20,000 rows from shapes against by hand, scrolling", gScroll["shapes"], gScroll["hand"],
                     kBenchNoSlowerLimit);
    });
}
