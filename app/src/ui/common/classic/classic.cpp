#include "ui/common/classic/classic.h"

#include "i18n/common/strings.h"
#include "ui/common/announcers.h"
#include "widgets/components.h"
#include "widgets/kit_widget.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>
#include <QWheelEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A row's label takes what the row leaves it, so the badge and the fold arrow after it stay in
// view in every language: its words wrap onto a second line (Kazakh names are long), and only a
// text that two lines do not hold ends in an ellipsis, the whole of it then in the tooltip.
// The label of a row's words; a row's icon is a label too. RowLabel has no meta-object of its
// own, so a search by its type would find the icon first: it is found by this name.
const QString kRowWords = QStringLiteral("rowWords");

class RowLabel : public QLabel {
public:
    static constexpr int kLines = 2;

    RowLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setTextFormat(Qt::PlainText);
        // It paints its own ellipsis: the layout checks of the gallery take it as meant.
        setProperty("tabroElides", true);
    }
    void setWords(const QString& words) {
        setText(words);
        updateTip();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const QMargins m = contentsMargins();
        return int(linesAt(width - m.left() - m.right()).lines.size()) * fontMetrics().lineSpacing() + m.top() +
               m.bottom();
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(text()) + m.left() + m.right(),
                fontMetrics().lineSpacing() + m.top() + m.bottom()};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect box = contentsRect();
        const Lines fit = linesAt(box.width());
        const int step = fontMetrics().lineSpacing();
        int y = box.top() + (box.height() - int(fit.lines.size()) * step) / 2;
        for (const QString& line : fit.lines) {
            painter.drawText(QRect(box.left(), y, box.width(), step), int(Qt::AlignLeft | Qt::AlignVCenter), line);
            y += step;
        }
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        updateTip();
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            updateTip();
    }

private:
    struct Lines {
        QStringList lines;
        bool whole = true;
    };
    // The words broken at spaces into lines of the width, at most two; a text they do not hold
    // (a third line, or one word wider than the width) ends the last line shown in an ellipsis.
    Lines linesAt(int width) const {
        const QString words = text();
        if (words.isEmpty() || width <= 0)
            return {{words}, words.isEmpty()};
        const QFontMetrics metrics = fontMetrics();
        if (metrics.horizontalAdvance(words) <= width)
            return {{words}, true};
        QTextLayout layout(words, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        struct Piece {
            int start;
            QString text;
            bool wide;
        };
        std::vector<Piece> pieces;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            pieces.push_back({line.textStart(), words.mid(line.textStart(), line.textLength()).trimmed(),
                              line.naturalTextWidth() > width + 0.5});
        }
        layout.endLayout();
        const bool wide = std::any_of(pieces.begin(), pieces.begin() + std::min<size_t>(pieces.size(), kLines),
                                      [](const Piece& p) { return p.wide; });
        if (pieces.size() <= size_t(kLines) && !wide) {
            Lines fit;
            for (const Piece& piece : pieces)
                fit.lines.append(piece.text);
            return fit;
        }
        // The first word alone is wider than the row: one line, cut.
        if (pieces.front().wide)
            return {{metrics.elidedText(words, Qt::ElideRight, width)}, false};
        return {{pieces.front().text, metrics.elidedText(words.mid(pieces[1].start).trimmed(), Qt::ElideRight, width)},
                false};
    }
    // A cut text is read whole in the tooltip.
    void updateTip() {
        const bool whole = linesAt(contentsRect().width()).whole;
        setToolTip(whole ? QString() : text());
    }
};

// One pressable row of the tree: a section, or a group's fold header.
class TreeRow : public TabroPressable {
public:
    std::function<void(const QPoint&)> onMenu;

    explicit TreeRow(QWidget* parent) : TabroPressable(parent, 8) { setMinimumHeight(30); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (onMenu)
            onMenu(event->globalPos());
    }
};

const QString kRowIcon = QStringLiteral("rowIcon");
constexpr int kIconSize = 18;

QLabel* iconLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(kRowIcon);
    label->setFixedSize(kIconSize, kIconSize);
    return label;
}

} // namespace

// ---- Side tree ------------------------------------------------------------------------------

ClassicTree::ClassicTree(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("classicTree"));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 1, 8);
    layout->setSpacing(0);
    _scroll = new QScrollArea(this);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(_scroll, 1);
    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    _column = new QVBoxLayout(body);
    _column->setContentsMargins(8, 0, 8, 0);
    _column->setSpacing(2);
    _scroll->setWidget(body);
    _scroll->viewport()->setAutoFillBackground(false);
    rebuild();
}

void ClassicTree::setParams(Params params) {
    const bool same = shape(params) == _shape && params.footer == _footer;
    _params = std::move(params);
    if (same)
        retext();
    else
        rebuild();
}

void ClassicTree::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(width() - 1, 0, 1, height()), theme().neutrals.border);
}

std::vector<ClassicTree::Entry> ClassicTree::entries(const Params& params) {
    std::vector<Entry> result;
    std::optional<QString> previous;
    bool first = true;
    for (const ClassicTreeRow& row : params.rows) {
        if (row.group && (first || row.group != previous))
            result.push_back({&row, true});
        first = false;
        previous = row.group;
        if (row.group && params.folded.contains(*row.group) && row.id != params.selected)
            continue;
        result.push_back({&row, false});
    }
    return result;
}

QStringList ClassicTree::shape(const Params& params) {
    QStringList keys;
    for (const Entry& entry : entries(params)) {
        const ClassicTreeRow& row = *entry.row;
        keys.append(entry.header
                        ? QStringLiteral("h|%1|%2").arg(*row.group).arg(params.folded.contains(*row.group))
                        : QStringLiteral("r|%1|%2|%3")
                              .arg(row.id)
                              .arg(row.id == params.selected)
                              .arg(row.badge.value_or(0)));
    }
    return keys;
}

void ClassicTree::wire(QWidget* widget, const Entry& entry) const {
    auto* pressable = static_cast<TreeRow*>(widget);
    const ClassicTreeRow& row = *entry.row;
    if (entry.header) {
        const QString heading = row.heading.value_or(QString());
        pressable->setObjectName(QStringLiteral("tabroSideNav.fold.") + heading);
        pressable->setAccessibleName(heading);
        const auto onFold = _params.onFold;
        const QString group = *row.group;
        const bool folded = _params.folded.contains(group);
        pressable->setOnTap([onFold, group, folded] {
            if (onFold)
                onFold(group, !folded);
        });
        if (auto* text = pressable->findChild<QLabel*>(kRowWords))
            static_cast<RowLabel*>(text)->setWords(heading);
        return;
    }
    pressable->setAccessibleName(row.label);
    if (auto* text = pressable->findChild<QLabel*>(kRowWords))
        static_cast<RowLabel*>(text)->setWords(row.label);
    const auto onOpen = _params.onOpen;
    const QString id = row.id;
    pressable->setOnTap([onOpen, id] {
        if (onOpen)
            onOpen(id);
    });
    const auto onMenu = _params.onMenu;
    pressable->onMenu = [onMenu, id](const QPoint& global) {
        if (onMenu)
            onMenu(id, global);
    };
}

void ClassicTree::ink(QWidget* widget, const Entry& entry) const {
    const TabroTheme& t = theme();
    const ClassicTreeRow& row = *entry.row;
    auto* text = widget->findChild<QLabel*>(kRowWords);
    if (entry.header) {
        const bool folded = _params.folded.contains(*row.group);
        tabroStyleLabel(text, 12, 700, t.neutrals.muted);
        if (auto* chevron = widget->findChild<QLabel*>(QStringLiteral("foldChevron")))
            chevron->setPixmap((folded ? TabroIcon::named(u"chevron_right") : TabroIcon::named(u"expand_more"))
                                   .toIcon(t.neutrals.muted)
                                   .pixmap(16, 16));
        return;
    }
    const bool selected = row.id == _params.selected;
    if (selected) {
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, t.isDark() ? t.palette.darkSoft : t.palette.soft);
        widget->setPalette(palette);
    }
    // A theme-following icon is drawn into its picture: drawn again for the new inks.
    if (auto* icon = widget->findChild<QLabel*>(kRowIcon))
        icon->setPixmap(row.icon.pixmap(kIconSize, kIconSize));
    tabroStyleLabel(text, 14, selected ? 700 : 500,
                    selected ? (t.isDark() ? t.palette.darkAccent : t.palette.onSoft) : t.neutrals.text);
}

void ClassicTree::eachShown(void (ClassicTree::*step)(QWidget*, const Entry&) const) const {
    const std::vector<Entry> shown = entries(_params);
    for (size_t i = 0; i < shown.size(); ++i) {
        QLayoutItem* item = _column->itemAt(int(i));
        if (QWidget* widget = item ? item->widget() : nullptr)
            (this->*step)(widget, shown[i]);
    }
}

// The same rows in another language, or with other actions: the rows stay (the focused one
// keeps the focus) and take their new words.
void ClassicTree::retext() {
    eachShown(&ClassicTree::wire);
}

void ClassicTree::restyle() {
    eachShown(&ClassicTree::ink);
    update();
}

void ClassicTree::rebuild() {
    // The view and the focused row outlive the rows: the focus hops along the rows as they go,
    // and the page scrolled with it to wherever it landed.
    const int kept = _scroll->verticalScrollBar()->value();
    QWidget* focused = QApplication::focusWidget();
    const QString focusedRow = focused && _scroll->widget()->isAncestorOf(focused) ? focused->objectName() : QString();
    if (!focusedRow.isEmpty())
        setFocus(Qt::OtherFocusReason);
    tabroEmptyLayout(_column);
    QWidget* body = _scroll->widget();
    for (const Entry& entry : entries(_params)) {
        const ClassicTreeRow& row = *entry.row;
        if (entry.header) {
            const bool folded = _params.folded.contains(*row.group);
            auto* header = new TreeRow(body);
            header->setAccessibleDescription(folded ? QString() : QStringLiteral("expanded"));
            auto* line = new QHBoxLayout(header);
            line->setContentsMargins(6, 8, 6, 2);
            auto* text = new RowLabel(QString(), header);
            text->setObjectName(kRowWords);
            auto* chevron = new QLabel(header);
            chevron->setObjectName(QStringLiteral("foldChevron"));
            line->addWidget(text, 1);
            line->addWidget(chevron);
            wire(header, entry);
            ink(header, entry);
            _column->addWidget(header);
            continue;
        }
        const bool selected = row.id == _params.selected;
        auto* item = new TreeRow(body);
        item->setObjectName(QStringLiteral("nav-") + row.id);
        item->setProperty("selected", selected);
        item->setRadius(8);
        auto* line = new QHBoxLayout(item);
        line->setContentsMargins(row.group ? 22 : 4, 5, 6, 5);
        line->setSpacing(10);
        line->addWidget(iconLabel(item));
        auto* text = new RowLabel(QString(), item);
        text->setObjectName(kRowWords);
        line->addWidget(text, 1);
        if (row.badge && *row.badge > 0) {
            auto* badge =
                new StatusBadge(TabroStatus::problem, QString::number(*row.badge), std::nullopt, item);
            badge->setObjectName(QStringLiteral("navBadge"));
            line->addWidget(badge);
        }
        wire(item, entry);
        ink(item, entry);
        _column->addWidget(item);
    }
    _column->addStretch(1);
    // The new rows stand where the old ones stood: laid out at once, so that the view keeps
    // its place instead of moving on every change of the open section. Shown now rather than
    // on the next turn, which the layout would wait for.
    for (int i = 0; i < _column->count(); ++i)
        if (QWidget* row = _column->itemAt(i)->widget())
            row->show();
    _column->activate();
    // Labels of two lines make a row taller: the height is the one at the view's width.
    const int width = _scroll->viewport()->width();
    const int height = body->hasHeightForWidth() ? body->heightForWidth(width) : body->sizeHint().height();
    body->resize(width, std::max(_scroll->viewport()->height(), height));
    _scroll->verticalScrollBar()->setValue(kept);
    if (!focusedRow.isEmpty())
        if (QWidget* again = body->findChild<QWidget*>(focusedRow, Qt::FindDirectChildrenOnly))
            again->setFocus(Qt::OtherFocusReason);

    _shape = shape(_params);
    if (_footer != _params.footer) {
        if (_footer)
            _footer->deleteLater();
        _footer = _params.footer;
        if (_footer)
            static_cast<QVBoxLayout*>(layout())->addWidget(_footer);
    }
}

// ---- Tabs -----------------------------------------------------------------------------------

ClassicTabs::ClassicTabs(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("classicTabs"));
    setFixedHeight(36);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 0);
    layout->setSpacing(2);
    // Tabs that do not fit scroll; an arrow at an end says more lie beyond it and brings them.
    const auto arrow = [this](const char* key, int direction) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(key));
        button->setAutoRaise(true);
        button->setFixedSize(24, 28);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->hide();
        connect(button, &QToolButton::clicked, this, [this, direction] { scrollBy(direction); });
        return button;
    };
    _before = arrow("classicTabsBefore", -1);
    _after = arrow("classicTabsAfter", 1);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(QStringLiteral("classicTabsStrip"));
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setFocusPolicy(Qt::NoFocus);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setWidgetResizable(true);
    // The strip's own height less its top margin: a scroll area asks for room for bars it never shows.
    _scroll->setFixedHeight(32);
    _row = new QWidget;
    auto* row = new QHBoxLayout(_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    _scroll->setWidget(_row);
    // Set after: the scroll area fills them otherwise, over the strip's own background.
    _scroll->viewport()->setAutoFillBackground(false);
    _row->setAutoFillBackground(false);
    _scroll->viewport()->installEventFilter(this);
    QScrollBar* bar = _scroll->horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { placeArrows(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { placeArrows(); });
    layout->addWidget(_before);
    layout->addWidget(_scroll, 1);
    layout->addWidget(_after);
    rebuild();
}

void ClassicTabs::setParams(Params params) {
    _params = std::move(params);
    _browsed = false;
    rebuild();
}

void ClassicTabs::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme().neutrals.border);
}

bool ClassicTabs::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _scroll->viewport() && event->type() == QEvent::Wheel) {
        // The wheel moves the strip across.
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        QScrollBar* bar = _scroll->horizontalScrollBar();
        const int step = delta.x() != 0 ? delta.x() : delta.y();
        const int next = std::clamp(bar->value() - step / 2, bar->minimum(), bar->maximum());
        if (next != bar->value()) {
            _browsed = true;
            bar->setValue(next);
            return true;
        }
    } else if (watched == _scroll->viewport() && event->type() == QEvent::Resize) {
        placeArrows();
        if (!_browsed)
            showSelected();
    }
    return TabroControl::eventFilter(watched, event);
}

void ClassicTabs::placeArrows() {
    const QScrollBar* bar = _scroll->horizontalScrollBar();
    _before->setVisible(bar->value() > bar->minimum());
    _after->setVisible(bar->value() < bar->maximum());
}

void ClassicTabs::scrollBy(int direction) {
    _browsed = true;
    QScrollBar* bar = _scroll->horizontalScrollBar();
    bar->setValue(bar->value() + direction * std::max(40, _scroll->viewport()->width() * 3 / 4));
}

void ClassicTabs::showSelected() {
    if (!_selectedTab || property("placing").toBool())
        return;
    setProperty("placing", true);
    // Twice: the arrows that the first pass shows or hides narrow or widen the strip.
    for (int pass = 0; pass < 2; ++pass) {
        // The row is laid out at its full width first, so the tab's place in it is known.
        _row->layout()->activate();
        const QSize full(std::max(_scroll->viewport()->width(), _row->minimumSizeHint().width()),
                         _scroll->viewport()->height());
        if (_row->size() != full)
            _row->resize(full);
        _row->layout()->activate();
        // The scroll area sets its range after a resize of its viewport, which this may be
        // answering: set it now, or the tab is brought only as far as the old range allows.
        QScrollBar* bar = _scroll->horizontalScrollBar();
        bar->setRange(0, std::max(0, _row->width() - _scroll->viewport()->width()));
        bar->setPageStep(_scroll->viewport()->width());
        _scroll->ensureWidgetVisible(_selectedTab, 4, 0);
        placeArrows();
        layout()->activate();
    }
    setProperty("placing", QVariant());
}

namespace {
QStringList faceKeys(const ClassicTabs::Params& params) {
    QStringList keys;
    for (const ClassicTab& tab : params.tabs)
        keys << tab.id + (params.windowCounts.value(tab.id) > 0 ? QStringLiteral("+") : QString()) +
                    (params.tabs.size() > 1 ? QStringLiteral("x") : QString());
    return keys;
}
} // namespace

void ClassicTabs::paintFace(QWidget* face, const ClassicTab& tab) const {
    const TabroTheme& t = theme();
    const bool selected = tab.id == _params.selected;
    face->setAccessibleName(tab.label);
    face->setProperty("selected", selected);
    face->setAutoFillBackground(selected);
    QPalette palette = face->palette();
    palette.setColor(QPalette::Window, selected ? t.neutrals.background : QColor(Qt::transparent));
    face->setPalette(palette);
    if (auto* text = face->findChild<QLabel*>(QStringLiteral("classicTabLabel"))) {
        text->setText(tab.label);
        tabroStyleLabel(text, 13, selected ? 700 : 500, t.neutrals.text);
    }
    if (auto* badge = face->findChild<StatusBadge*>(QStringLiteral("classicTabWindows")))
        badge->label()->setText(QString::number(_params.windowCounts.value(tab.id)));
    if (auto* close = face->findChild<QToolButton*>(QStringLiteral("classicTabClose")))
        close->setToolTip(Strings::of(this).closeTab());
}

void ClassicTabs::inkArrows() {
    const QColor ink = theme().neutrals.text;
    _before->setIcon(TabroIcon::named(u"chevron_left").toIcon(ink));
    _after->setIcon(TabroIcon::named(u"chevron_right").toIcon(ink));
}

// Unlike a refresh, the strip is not brought back to the chosen tab: it stays where it was moved.
void ClassicTabs::restyle() {
    inkArrows();
    for (const ClassicTab& tab : _params.tabs)
        if (QWidget* face = _row->findChild<QWidget*>(QStringLiteral("classicTab-") + tab.id, Qt::FindDirectChildrenOnly))
            paintFace(face, tab);
    update();
}

bool ClassicTabs::refresh() {
    if (faceKeys(_params) != _faceKeys)
        return false;
    for (const ClassicTab& tab : _params.tabs) {
        QWidget* face = _row->findChild<QWidget*>(QStringLiteral("classicTab-") + tab.id, Qt::FindDirectChildrenOnly);
        if (!face)
            return false;
        paintFace(face, tab);
        if (tab.id == _params.selected)
            _selectedTab = face;
    }
    // The chosen tab comes into view again once a changed name is laid out, as after a rebuild.
    QTimer::singleShot(0, this, [this] { showSelected(); });
    return true;
}

void ClassicTabs::rebuild() {
    inkArrows();
    if (refresh())
        return;
    _faceKeys = faceKeys(_params);
    auto* layout = static_cast<QHBoxLayout*>(_row->layout());
    // Out of the row at once: not found again by its name while it waits to go.
    tabroEmptyLayout(layout);
    _selectedTab = nullptr;
    const bool closable = _params.tabs.size() > 1;
    for (const ClassicTab& tab : _params.tabs) {
        auto* face = new TabroPressable(_row, 6);
        face->setObjectName(QStringLiteral("classicTab-") + tab.id);
        if (tab.id == _params.selected)
            _selectedTab = face;
        auto* line = new QHBoxLayout(face);
        line->setContentsMargins(12, 0, closable ? 4 : 6, 0);
        line->setSpacing(6);
        auto* text = new QLabel(face);
        text->setObjectName(QStringLiteral("classicTabLabel"));
        text->setTextFormat(Qt::PlainText);
        line->addWidget(text);
        const int count = _params.windowCounts.value(tab.id);
        if (count > 0) {
            auto* badge = new StatusBadge(TabroStatus::info, QString::number(count), std::nullopt, face);
            badge->setObjectName(QStringLiteral("classicTabWindows"));
            line->addWidget(badge);
        }
        if (closable) {
            auto* close = new QToolButton(face);
            close->setObjectName(QStringLiteral("classicTabClose"));
            close->setText(QStringLiteral("×"));
            close->setAutoRaise(true);
            close->setFixedSize(24, 24);
            const QString id = tab.id;
            connect(close, &QToolButton::clicked, face, [this, id] {
                if (_params.onClose)
                    _params.onClose(id);
            });
            line->addWidget(close);
        }
        // The callbacks are read when pressed, so faces kept across a refresh call the newest.
        const QString id = tab.id;
        face->setOnTap([this, id] {
            if (_params.onOpen)
                _params.onOpen(id);
        });
        paintFace(face, tab);
        layout->addWidget(face);
    }
    layout->addStretch(1);
    // The chosen tab comes into view once the new row is laid out.
    QTimer::singleShot(0, this, [this] { showSelected(); });
}

// ---- Bar ------------------------------------------------------------------------------------

ClassicBar::ClassicBar(std::vector<QWidget*> controls, QWidget* parent)
    : TabroControl(parent), _controls(std::move(controls)) {
    setObjectName(QStringLiteral("classicBar"));
    for (QWidget* control : _controls)
        control->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

int ClassicBar::place(int width, bool move) const {
    // Rows of controls 6 apart, each row centred across its own height.
    int y = 7;
    int x = 0;
    int rowHeight = 0;
    std::vector<QWidget*> row;
    const auto flush = [&] {
        int left = 0;
        for (QWidget* control : row) {
            const QSize size = control->sizeHint();
            if (move)
                control->setGeometry(left, y + (rowHeight - size.height()) / 2, size.width(), size.height());
            left += size.width() + 6;
        }
        if (!row.empty())
            y += rowHeight + 6;
        row.clear();
        rowHeight = 0;
        x = 0;
    };
    for (QWidget* control : _controls) {
        const QSize size = control->sizeHint();
        if (!row.empty() && x + size.width() > width)
            flush();
        row.push_back(control);
        x += size.width() + 6;
        rowHeight = std::max(rowHeight, size.height());
    }
    flush();
    return y + 1;
}

int ClassicBar::heightForWidth(int width) const {
    return place(width, false);
}

QSize ClassicBar::sizeHint() const {
    int width = 0;
    for (QWidget* control : _controls)
        width += control->sizeHint().width() + 6;
    return {width, place(std::max(width, 1), false)};
}

bool ClassicBar::event(QEvent* event) {
    // A control worded again (a new language) asks for another size: the bar places them anew,
    // since no layout of its own would.
    if (event->type() == QEvent::LayoutRequest) {
        place(width(), true);
        updateGeometry();
    }
    return TabroControl::event(event);
}

void ClassicBar::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    place(width(), true);
}

void ClassicBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), theme().neutrals.border);
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme().neutrals.border);
}

#include "moc_classic.cpp"
