#pragma once
// The plain Qt view a newcomer would write for the same job, one for every benchmark: the rows'
// texts (formatted as the screen formats them) in a QStandardItemModel behind a
// QSortFilterProxyModel, shown by a QTableView with a column per cell, or by a QListView with
// one item of lines per row, filled at once or grown page by page; the same row height,
// alignment and wrapping as ours, the same window size, and the same frame helper. A benchmark
// says only its rows and their shape. A page of cards is plain widgets: framed labels and push
// buttons on a scrolled column, a list on it standing at the height of its rows.
#include "bench_frame.h"

#include <QCoreApplication>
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
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <vector>

struct BenchPlainShape {
    // A table's column titles; none for a list, whose item is a row's cells as lines.
    QStringList headers;
    // The row pitch in pixels; 0 leaves each row the height of its (wrapped) text.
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
            } else {
                table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
            }
            table->setWordWrap(shape_.wrap);
            view_ = table;
        } else {
            auto* list = new QListView(parent);
            list->setWordWrap(shape_.wrap);
            // A list of equal rows says so, as a newcomer's list of fixed rows would.
            list->setUniformItemSizes(shape_.rowHeight > 0);
            view_ = list;
        }
        view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view_->setModel(&proxy_);
        if (shape_.fitRows)
            view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        else
            view_->resize(shape_.size);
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
        int height = 2 * view_->frameWidth();
        if (auto* table = qobject_cast<QTableView*>(view_.data())) {
            table->resizeRowsToContents();
            height += table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length();
        } else {
            for (int r = 0; r < proxy_.rowCount(); ++r)
                height += view_->sizeHintForRow(r);
        }
        view_->setFixedHeight(height);
    }
    // A row's items: a cell each in a table, the cells as lines of one item in a list.
    QList<QStandardItem*> items(const QStringList& cells) const {
        const QSize pitch(0, shape_.rowHeight);
        if (!isTable())
            return {item(cells.join(u'\n'), false, pitch)};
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
