#include "ui/finance/till/till_window_parts.h"

#include "theme/tabro_pressable.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/report_cells.h"
#include "ui/common/retext.h"
#include "ui/finance/till/till_common.h"
#include "ui/reports/pivot_export.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <deque>

using namespace Qt::StringLiterals;

namespace {
const QFont& titleFont(bool strong) {
    static const QFont plain = tabroFont(15, 400);
    static const QFont bold = tabroFont(15, 600);
    return strong ? bold : plain;
}
const QFont& headingFont() {
    static const QFont font = tabroFont(14, 700);
    return font;
}
const QFont& noteFont() {
    static const QFont font = tabroFont(13, 400);
    return font;
}

constexpr int kCardGap = 8;
constexpr int kCardInset = 16;
constexpr int kGap = 12;

// The metrics of the list's few fonts, made once: a list measures thousands of lines.
const QFontMetrics& metricsOf(const QFont& font) {
    static std::deque<std::pair<const QFont*, QFontMetrics>> made; // references stay put
    for (const auto& [known, metrics] : made)
        if (known == &font)
            return metrics;
    made.emplace_back(&font, QFontMetrics(font));
    return made.back().second;
}

int lineHeight(const QFont& font) {
    return metricsOf(font).height();
}

// Most lines fit on one line: those are not laid out to be measured.
int textHeight(const QFont& font, int width, const QString& text) {
    if (text.isEmpty())
        return 0;
    if (tabroFitsOneLine(font, width, text))
        return lineHeight(font);
    return tabroWrappedHeight(font, width, text);
}

int advance(const QFont& font, const QString& text) {
    return text.isEmpty() ? 0 : metricsOf(font).horizontalAdvance(text);
}
} // namespace

QString tillCellLabel(const PivotNumber& cell) {
    return cell.value.value_or(QString());
}

TabroButton* tillBarAction(const TabroIcon& glyph, const QString& tooltip, const QString& key,
                           std::function<void()> action) {
    auto* button = new TabroButton(TabroButtonParams{.action = std::move(action),
                                                     .glyph = glyph,
                                                     .kind = TabroButtonKind::row,
                                                     .compact = true,
                                                     .key = key});
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}

TabroButton* tillBarAction(const TabroIcon& glyph, std::function<QString()> tooltip, const QString& key,
                           std::function<void()> action) {
    TabroButton* button = tillBarAction(glyph, tooltip(), key, std::move(action));
    retextOnLanguage(button, [button, tooltip] {
        button->setToolTip(tooltip());
        button->setAccessibleName(tooltip());
    });
    return button;
}

QLabel* tillWordsLabel(std::function<QString()> words, int size, int weight, const QColor& color,
                       const QString& key) {
    QLabel* label = tabroPlainLabel(words(), size, weight, color, key);
    retextOnLanguage(label, [label, words] { label->setText(words()); });
    return label;
}

QLabel* tillWordsLabel(std::function<QString()> words, int size, int weight, ThemeInk ink, const QString& key) {
    QLabel* label = themedLabel(words(), size, weight, std::move(ink), key);
    retextOnLanguage(label, [label, words] { label->setText(words()); });
    return label;
}

// ---- The page frame

TillWindowPage::TillWindowPage(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    _loading = new PageLoading(this, nullptr, this);
    _root->addWidget(_loading, 1);
}

TillWindowPage::~TillWindowPage() = default;

void TillWindowPage::_load(std::function<QCoro::Task<Take>(BusinessController& controller)> ask) {
    calls().run(u"load"_s, [this, ask](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto answerCall = guard(this, [c, ask] { return ask(*c); });
        const std::optional<Take> take = co_await ticket.step(answerCall);
        if (!take)
            co_return;
        (**take)();
        rebuild();
        Q_EMIT loaded();
    });
}

void TillWindowPage::showBar(const QString& title, std::vector<QWidget*> actions) {
    auto* bar = new TitledBar(title, std::move(actions));
    if (_bar)
        tabroDropLater(_bar);
    _bar = bar;
    _root->insertWidget(0, _bar);
    // Shown at once, not on the layout's queued show: the bar belongs to the answer just shown.
    _bar->show();
}

void TillWindowPage::showBar(std::function<QString()> title, std::vector<QWidget*> actions) {
    showBar(title(), std::move(actions));
    TitledBar* bar = _bar;
    retextOnLanguage(bar, [bar, title] { bar->title()->setText(title()); });
}

void TillWindowPage::showLoading() {
    _loading->show();
    if (_scroll)
        _scroll->hide();
}

void TillWindowPage::showContent(QWidget* content) {
    _loading->hide();
    if (!_scroll) {
        _scroll = new QScrollArea(this);
        _scroll->setWidgetResizable(true);
        _scroll->setFrameShape(QFrame::NoFrame);
        _root->addWidget(_scroll, 1);
    }
    const int at = _scroll->verticalScrollBar()->value();
    QWidget* old = _scroll->takeWidget();
    _scroll->setWidget(content);
    content->show();
    _scroll->show();
    if (old)
        tabroDropLater(old);
    _scroll->verticalScrollBar()->setValue(at);
}

void TillWindowPage::showColumn(QWidget* column, const QString& name) {
    auto* content = new QWidget;
    content->setObjectName(name);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(16, 16, 16, 16);
    row->addWidget(column, 1, Qt::AlignTop);
    row->addStretch(0);
    showContent(content);
}

QWidget* tillTotalCard(const QString& label, const QString& value, const QString& key) {
    auto* total = new QWidget;
    auto* line = new QHBoxLayout(total);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(themedLabel(label, 16, 700, textInk, key + u"Label"_s), 1);
    QLabel* amount = themedLabel(value, 20, 700, textInk, key + u"Value"_s);
    amount->setWordWrap(false);
    line->addWidget(amount, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto* card = new TabroCard(TabroCardParams{.child = total});
    card->setObjectName(key);
    return card;
}

// ---- The lines

struct TillLineList::Parts {
    int inset = 0;      // left and right, inside the box
    int top = 0;        // the first text line's top
    int textLeft = 0;   // after the lead column
    int textWidth = 0;
    int titleHeight = 0;
    std::vector<int> noteHeights;
    int right = 0;      // the value column's width
    int valueHeight = 0;
    int valueNoteHeight = 0;
    int height = 0;
};

TillLineList::TillLineList(TillLineLook look, std::vector<TillLine> lines, QWidget* parent)
    : TabroPaintedList(parent), _look(look), _lines(std::move(lines)) {
    rowsChanged();
}

TillLineList::TillLineList(TillLineLook look, TillLineSource source, QWidget* parent)
    : TabroPaintedList(parent), _look(look), _source(std::move(source)) {
    rowsChanged();
}

void TillLineList::setLines(std::vector<TillLine> lines) {
    _lines = std::move(lines);
    _source.reset();
    _made.clear();
    rowsChanged();
}

void TillLineList::setSource(TillLineSource source) {
    _lines.clear();
    _source = std::move(source);
    _made.clear();
    rowsChanged();
}

const TillLine& TillLineList::line(int index) const {
    if (!_source)
        return _lines[size_t(index)];
    auto made = _made.find(index);
    if (made == _made.end())
        made = _made.emplace(index, _source->make(index)).first;
    return made->second;
}

int TillLineList::indexOf(const QString& key) const {
    for (int i = 0; i < rowCount(); ++i)
        if (line(i).key == key)
            return i;
    return -1;
}

void TillLineList::press(int index) {
    if (index >= 0 && index < count() && pressable(index, -1))
        pressRow(index, -1);
}

// notes: the note lines of a line made later (its texts then on one line each); -1 for a line
// at hand, whose texts wrap.
TillLineList::Parts TillLineList::_parts(const TillLine& line, int width, int notes) const {
    const bool oneLine = notes >= 0;
    Parts parts;
    parts.inset = _look.cards ? kCardInset : 0;
    const int pad = _look.cards ? 12 : _look.padding;
    parts.top = (_look.cards ? kCardGap / 2 : 0) + pad;
    const QFont& title = line.heading ? headingFont() : titleFont(line.strongTitle);
    parts.right = std::max(advance(titleFont(line.strongValue), line.value), advance(noteFont(), line.valueNote));
    const int lead = line.lead.isEmpty() && _look.leadWidth == 0 ? 0 : _look.leadWidth;
    parts.textLeft = parts.inset + lead;
    parts.textWidth = std::max(1, width - 2 * parts.inset - lead - (parts.right ? parts.right + kGap : 0));
    parts.titleHeight = oneLine ? lineHeight(title) : textHeight(title, parts.textWidth, line.title);
    int left = parts.titleHeight;
    const int noteLine = lineHeight(noteFont());
    for (int i = 0; i < (oneLine ? notes : int(line.notes.size())); ++i) {
        const int h = oneLine ? noteLine : textHeight(noteFont(), parts.textWidth, line.notes[i]);
        parts.noteHeights.push_back(h);
        left += 2 + h;
    }
    parts.valueHeight = line.value.isEmpty() ? 0 : lineHeight(titleFont(line.strongValue));
    parts.valueNoteHeight = line.valueNote.isEmpty() ? 0 : lineHeight(noteFont());
    const int right = parts.valueHeight + (parts.valueNoteHeight ? 2 + parts.valueNoteHeight : 0);
    parts.height = parts.top + std::max(left, right) + pad + (_look.cards ? kCardGap / 2 : 0);
    return parts;
}

int TillLineList::measureRow(int row, int width) const {
    if (_source)
        return _parts(TillLine{.value = u"0"_s}, width, _source->notesOf(row)).height;
    return _parts(_lines[size_t(row)], width, -1).height;
}

QString TillLineList::measureKey(int row) const {
    // Lines made later are as tall as their count of notes says.
    return _source ? QString::number(_source->notesOf(row)) : QString();
}

void TillLineList::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    const TabroTheme& t = theme();
    const TillLine& line = this->line(row);
    const bool oneLine = bool(_source);
    const Parts parts = _parts(line, box.width(), oneLine ? int(line.notes.size()) : -1);
    const auto shown = [oneLine](const QFont& font, const QString& text, int width) {
        return oneLine ? metricsOf(font).elidedText(text, Qt::ElideRight, width) : text;
    };
    p.setRenderHint(QPainter::Antialiasing);
    QRectF face = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
    if (_look.cards) {
        face = QRectF(box).adjusted(0.5, kCardGap / 2.0 + 0.5, -0.5, -kCardGap / 2.0 - 0.5);
        // The one-pixel border as the ring between two fills: stroking the curve costs as much
        // as the rest of the card.
        const QRectF outer = face.adjusted(-0.5, -0.5, 0.5, 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(t.neutrals.border);
        p.drawRoundedRect(outer, 16.5, 16.5);
        p.setBrush(t.neutrals.surface);
        p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 15.5, 15.5);
    }
    const int x = box.left();
    int y = box.top() + parts.top;
    if (!line.lead.isEmpty()) {
        p.setFont(titleFont(false));
        p.setPen(t.neutrals.text);
        p.drawText(QRect(x + parts.inset, y, _look.leadWidth, parts.titleHeight), Qt::AlignLeft | Qt::AlignTop,
                   line.lead);
    }
    p.setFont(line.heading ? headingFont() : titleFont(line.strongTitle));
    p.setPen(t.neutrals.text);
    const QFont& titleShown = line.heading ? headingFont() : titleFont(line.strongTitle);
    p.drawText(QRect(x + parts.textLeft, y, parts.textWidth, parts.titleHeight), Qt::TextWordWrap | Qt::AlignLeft,
               shown(titleShown, line.title, parts.textWidth));
    y += parts.titleHeight;
    p.setFont(noteFont());
    p.setPen(t.neutrals.muted);
    for (qsizetype i = 0; i < line.notes.size(); ++i) {
        const int height = parts.noteHeights[size_t(i)];
        y += 2;
        p.drawText(QRect(x + parts.textLeft, y, parts.textWidth, height), Qt::TextWordWrap | Qt::AlignLeft,
                   shown(noteFont(), line.notes[i], parts.textWidth));
        y += height;
    }
    const int rightEdge = box.right() + 1 - parts.inset;
    int valueTop = box.top() + parts.top;
    if (parts.valueHeight) {
        p.setFont(titleFont(line.strongValue));
        p.setPen(t.neutrals.text);
        p.drawText(QRect(rightEdge - parts.right, valueTop, parts.right, parts.valueHeight),
                   Qt::AlignRight | Qt::AlignTop, line.value);
        valueTop += parts.valueHeight + 2;
    }
    if (parts.valueNoteHeight) {
        p.setFont(noteFont());
        p.setPen(t.neutrals.muted);
        p.drawText(QRect(rightEdge - parts.right, valueTop, parts.right, parts.valueNoteHeight),
                   Qt::AlignRight | Qt::AlignTop, line.valueNote);
    }
    if (_look.dividers && row + 1 < count()) {
        tabroPaintRule(p, box.left(), box.right() + 1, box.bottom(), t.neutrals.divider);
    }
    if (line.onTap && (state.hovered || state.focused))
        TabroPressable::paintTint(p, face, _look.cards ? 16 : 8, t, state.hovered, state.focused);
}

QString TillLineList::spokenRow(int row) const {
    const TillLine& line = this->line(row);
    QStringList parts{line.lead, line.title};
    parts << line.notes << line.value << line.valueNote;
    return tabroSpokenRow(parts);
}

void TillLineList::pressRow(int row, int) {
    const auto tap = line(row).onTap;
    tap();
}

#include "moc_till_window_parts.cpp"
