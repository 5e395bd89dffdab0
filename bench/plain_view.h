#pragma once
// The plain Qt view a newcomer would write for the same job, one for every benchmark: the rows'
// texts (formatted as the screen formats them) in a QStandardItemModel behind a
// QSortFilterProxyModel, shown by a QTableView with a column per cell, or by a QListView with
// one item of lines per row, filled at once or grown page by page; the same row height,
// alignment and wrapping as ours, the same window size, and the same frame helper. A benchmark
// says only its rows and their shape. A page of cards is plain widgets: framed labels and push
// buttons on a scrolled column, a list on it standing at the height of its rows. Wrapped rows
// without a pitch are measured as ours measures them: each once, at the width it is shown at,
// and again only when that width changes.
#include "bench_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

struct BenchPlainShape {
    // A table's column titles; none for a list, whose item is a row's cells as lines.
    QStringList headers;
    // The row pitch in pixels; 0 leaves each row the height of its (wrapped) text, measured once
    // per width when wrapped.
    int rowHeight = 0;
    // Texts wrapped at the column's or list's width, as ours wraps them.
    bool wrap = false;
    // The columns whose texts are aligned right (amounts, quantities).
    QList<int> rightAligned;
    QSize size{1280, 800};
    // The column a search looks in (where ours searches one text, a name); -1 for every one.
    int searchColumn = -1;
    // A table's column of boxes to tick: a cell of it that is not empty holds an unticked box
    // instead of its text (a row that cannot be chosen leaves it empty); -1 for none.
    int tickColumn = -1;
    // As tall as all its rows, with no scroll bar of its own: a list on a page that scrolls as a
    // whole, as ours stands in its page.
    bool fitRows = false;
};

class BenchPlainView {
public:
    // parent: the page the view stands in (its layout places it); none for a window of its own.
    explicit BenchPlainView(BenchPlainShape shape, QWidget* parent = nullptr) : shape_(std::move(shape)) {
        proxy_.setSourceModel(&model_);
        proxy_.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy_.setFilterKeyColumn(shape_.searchColumn);
        if (isTable()) {
            auto* table = new QTableView(parent);
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            table->verticalHeader()->hide();
            if (shape_.rowHeight > 0) {
                table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
                table->verticalHeader()->setDefaultSectionSize(shape_.rowHeight);
            } else if (measured()) {
                // Each row set to its measured height; Qt's ResizeToContents would measure every
                // row again on every insert, resize and column change.
                table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
            } else {
                table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
            }
            table->setWordWrap(shape_.wrap);
            view_ = table;
        } else {
            auto* list = new QListView(parent);
            list->setWordWrap(shape_.wrap);
            // A list of equal rows says so, as a newcomer's list of fixed rows would; measured rows
            // carry their height as the item's size hint.
            list->setUniformItemSizes(shape_.rowHeight > 0);
            view_ = list;
        }
        view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view_->setModel(&proxy_);
        if (shape_.fitRows)
            view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        else
            view_->resize(shape_.size);
        if (measured())
            watchWidth();
    }
    // The page the view stands in may have deleted it already.
    ~BenchPlainView() { delete view_.data(); }
    BenchPlainView(const BenchPlainView&) = delete;
    BenchPlainView& operator=(const BenchPlainView&) = delete;

    // The model filled anew with these rows (the proxy keeps its search and sort). Filled apart
    // from the proxy, which would otherwise filter and sort again at every item set.
    void setRows(const std::vector<QStringList>& rows) {
        proxy_.setSourceModel(nullptr);
        model_.clear();
        if (isTable()) {
            model_.setColumnCount(int(shape_.headers.size()));
            model_.setHorizontalHeaderLabels(shape_.headers);
        } else {
            model_.setColumnCount(1);
        }
        model_.setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            const QList<QStandardItem*> cells = items(rows[size_t(r)]);
            for (int c = 0; c < cells.size(); ++c)
                model_.setItem(r, c, cells[c]);
        }
        proxy_.setSourceModel(&model_);
        fit();
    }
    // Rows added at the end, as a further page comes: each appended to the model under the
    // proxy, which takes it into its search and sort as it comes.
    void appendRows(const std::vector<QStringList>& rows) {
        if (model_.columnCount() == 0)
            setRows({});
        for (const QStringList& row : rows)
            model_.appendRow(items(row));
        fit();
    }
    // Shown (the first time), settled, and its frame painted.
    void paint() {
        if (!view_->isVisible())
            view_->show();
        QCoreApplication::processEvents();
        benchPaintFrame(view_.data());
    }
    // A search over every column, as typed into a search field, and its frame.
    void search(const QString& text) {
        proxy_.setFilterFixedString(text);
        benchPaintFrame(view_.data());
    }
    // Sorted by a column, and its frame.
    void sortBy(int column, Qt::SortOrder order = Qt::AscendingOrder) {
        proxy_.sort(column, order);
        benchPaintFrame(view_.data());
    }
    void resize(QSize size) {
        view_->resize(size);
        QCoreApplication::processEvents();
        benchPaintFrame(view_.data());
    }

    QAbstractItemView* view() const { return view_; }
    QScrollBar* scrollBar() const { return view_->verticalScrollBar(); }
    QWidget* painted() const { return view_->viewport(); }
    QStandardItemModel& model() { return model_; }
    QSortFilterProxyModel& proxy() { return proxy_; }

private:
    bool isTable() const { return !shape_.headers.isEmpty(); }
    // A view standing at the height of its rows takes it anew when they change.
    void fit() {
        if (!shape_.fitRows)
            return;
        // Measured rows are measured once the width is known, and fitted then.
        if (measured() && width_ <= 0)
            return;
        int height = 2 * view_->frameWidth();
        if (auto* table = qobject_cast<QTableView*>(view_.data())) {
            if (!measured())
                table->resizeRowsToContents();
            height += table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length();
        } else {
            for (int r = 0; r < proxy_.rowCount(); ++r)
                height += view_->sizeHintForRow(r);
        }
        view_->setFixedHeight(height);
    }

    bool measured() const { return shape_.wrap && shape_.rowHeight <= 0; }
    // The width the rows' texts wrap at: a list's viewport, a table's header (its columns stretch
    // over it). Rows are measured when it changes; rows that come while it stays are measured as
    // they come.
    QWidget* widthSource() const {
        if (auto* table = qobject_cast<QTableView*>(view_.data()))
            return table->horizontalHeader()->viewport();
        return view_->viewport();
    }
    void watchWidth() {
        // The room a cell gives its text (the style's padding and text margins), taken once from
        // what the view's delegate adds to a line of text.
        const QFontMetrics metrics(view_->font());
        QStandardItemModel probe(1, 1);
        const QString line = QStringLiteral("X");
        probe.setItem(0, 0, new QStandardItem(line));
        QStyleOptionViewItem option;
        option.initFrom(view_);
        option.widget = view_;
        option.font = view_->font();
        option.fontMetrics = metrics;
        const QSize hint = view_->itemDelegate()->sizeHint(option, probe.index(0, 0));
        textMargin_ = std::max(0, hint.width() - metrics.horizontalAdvance(line));
        heightMargin_ = std::max(0, hint.height() - metrics.height());
        if (auto* table = qobject_cast<QTableView*>(view_.data())) {
            // The grid line under a row, as the table's own row sizing counts it.
            if (table->showGrid())
                heightMargin_ += 1;
            // Sections come anew with a reset and with inserted rows (a page, a search cleared).
            QObject::connect(&proxy_, &QAbstractItemModel::modelReset, &watch_,
                             [this] { measureTableRows(0, proxy_.rowCount() - 1); });
            QObject::connect(&proxy_, &QAbstractItemModel::rowsInserted, &watch_,
                             [this](const QModelIndex&, int first, int last) { measureTableRows(first, last); });
        }
        watch_.onResize = [this] {
            const int width = widthSource()->width();
            if (width == width_)
                return;
            width_ = width;
            if (auto* table = qobject_cast<QTableView*>(view_.data())) {
                // The header stretches its columns after this resize; they are taken now.
                table->horizontalHeader()->resizeSections(QHeaderView::Stretch);
                measureTableRows(0, proxy_.rowCount() - 1);
            } else {
                measureListItems();
            }
            fit();
        };
        widthSource()->installEventFilter(&watch_);
    }
    int textHeight(const QFontMetrics& metrics, int width, const QString& text) const {
        return metrics.boundingRect(QRect(0, 0, std::max(1, width - textMargin_), 1 << 20), Qt::TextWordWrap, text)
            .height();
    }
    // Each row the height of its tallest cell.
    void measureTableRows(int first, int last) {
        auto* table = qobject_cast<QTableView*>(view_.data());
        if (width_ <= 0 || first > last)
            return;
        const QFontMetrics metrics(view_->font());
        QHeaderView* rows = table->verticalHeader();
        // Many rows at once tell the table once, after them all, rather than row by row.
        const bool many = last - first > 16;
        {
            const QSignalBlocker quiet(many ? rows : nullptr);
            for (int r = first; r <= last; ++r) {
                int tallest = metrics.height();
                for (int c = 0; c < proxy_.columnCount(); ++c)
                    tallest = std::max(tallest, textHeight(metrics, table->columnWidth(c),
                                                           proxy_.index(r, c).data().toString()));
                rows->resizeSection(r, tallest + heightMargin_);
            }
        }
        if (many)
            view_->doItemsLayout();
    }
    // Every item at the list's width. Rows that will not fit bring the scroll bar, which narrows
    // the list: they are measured at that width at once, not first at the wider one.
    void measureListItems() {
        QScrollBar* bar = view_->verticalScrollBar();
        bool barComing = !shape_.fitRows && !bar->isVisible() &&
                         view_->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                         !view_->style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar);
        const int room = view_->viewport()->height();
        int total = 0;
        {
            // One layout after all the rows rather than one per changed hint.
            const QSignalBlocker quiet(&model_);
            for (int r = 0; r < model_.rowCount(); ++r) {
                measureListItem(model_.item(r));
                total += model_.item(r)->sizeHint().height();
                if (barComing && total > room) {
                    barComing = false;
                    width_ -= view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
                    r = -1;
                }
            }
        }
        view_->doItemsLayout();
    }
    void measureListItem(QStandardItem* item) const {
        const QFontMetrics metrics(view_->font());
        item->setSizeHint(QSize(width_, std::max(metrics.height(), textHeight(metrics, width_, item->text())) +
                                            heightMargin_));
    }

    // Calls back when the watched widget is resized.
    struct WidthWatch : QObject {
        std::function<void()> onResize;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Resize && onResize)
                onResize();
            return QObject::eventFilter(watched, event);
        }
    };
    // A row's items: a cell each in a table, the cells as lines of one item in a list.
    QList<QStandardItem*> items(const QStringList& cells) const {
        const QSize pitch(0, shape_.rowHeight);
        if (!isTable()) {
            QStandardItem* one = item(cells.join(u'\n'), false, pitch);
            if (measured() && width_ > 0)
                measureListItem(one);
            return {one};
        }
        QList<QStandardItem*> out;
        for (int c = 0; c < cells.size() && c < model_.columnCount(); ++c) {
            if (c != shape_.tickColumn) {
                out << item(cells[c], shape_.rightAligned.contains(c), pitch);
                continue;
            }
            QStandardItem* box = item(QString(), false, pitch);
            if (!cells[c].isEmpty()) {
                box->setCheckable(true);
                box->setCheckState(Qt::Unchecked);
            }
            out << box;
        }
        return out;
    }
    static QStandardItem* item(const QString& text, bool right, QSize pitch) {
        auto* cell = new QStandardItem(text);
        cell->setEditable(false);
        if (right)
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (pitch.height() > 0)
            cell->setSizeHint(pitch);
        return cell;
    }

    BenchPlainShape shape_;
    QStandardItemModel model_;
    QSortFilterProxyModel proxy_;
    QPointer<QAbstractItemView> view_;
    // The width the rows were last measured at; 0 before the view is first laid out.
    int width_ = 0;
    int textMargin_ = 0;
    int heightMargin_ = 0;
    WidthWatch watch_;
};

// A card as a newcomer makes one: a framed column of plain-text labels, a line each, wrapped,
// and a row of push buttons under them.
inline QFrame* benchPlainCard(const QStringList& lines, const QStringList& buttons = {}) {
    auto* card = new QFrame;
    card->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(card);
    for (const QString& line : lines) {
        auto* label = new QLabel(line, card);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    if (!buttons.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        for (const QString& text : buttons)
            row->addWidget(new QPushButton(text, card));
        column->addLayout(row);
    }
    return card;
}

// A page as a newcomer makes one: a window of the page's size, scrolled as a whole, over a
// column of plain widgets (cards, labels, views standing at the height of their rows).
struct BenchPlainPage {
    QWidget window;
    QScrollArea* area;
    QVBoxLayout* column;
    explicit BenchPlainPage(QSize size) {
        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        area = new QScrollArea(&window);
        area->setWidgetResizable(true);
        outer->addWidget(area);
        auto* page = new QWidget;
        column = new QVBoxLayout(page);
        area->setWidget(page);
        window.resize(size);
    }
    // A line of plain text on the page.
    QLabel* label(const QString& text) {
        auto* made = new QLabel(text);
        made->setTextFormat(Qt::PlainText);
        made->setWordWrap(true);
        column->addWidget(made);
        return made;
    }
    // Shown (the first time), settled, and its frame painted.
    void paint() {
        if (!window.isVisible())
            window.show();
        QCoreApplication::processEvents();
        benchPaintFrame(&window);
    }
    QScrollBar* scrollBar() const { return area->verticalScrollBar(); }
    QWidget* painted() const { return area->viewport(); }
};

// The answer the plain view asks the same server for: a plain GET and its JSON.
inline QJsonDocument benchPlainFetch(QNetworkAccessManager& net, const QUrl& url) {
    QNetworkReply* reply = net.get(QNetworkRequest(url));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    return doc;
}
