#pragma once
// The plain Qt view a newcomer would write for the same job, one for every benchmark: the rows'
// texts (formatted as the screen formats them) in a QStandardItemModel behind a
// QSortFilterProxyModel, shown by a QTableView with a column per cell, or by a QListView with
// one item of lines per row; the same row height, alignment and wrapping as ours, the same
// window size, and the same frame helper. A benchmark says only its rows and their shape.
#include "bench_frame.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QJsonDocument>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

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
};

class BenchPlainView {
public:
    explicit BenchPlainView(BenchPlainShape shape) : shape_(std::move(shape)) {
        proxy_.setSourceModel(&model_);
        proxy_.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy_.setFilterKeyColumn(-1);
        if (isTable()) {
            auto* table = new QTableView;
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            table->verticalHeader()->hide();
            if (shape_.rowHeight > 0) {
                table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
                table->verticalHeader()->setDefaultSectionSize(shape_.rowHeight);
            } else {
                table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
            }
            table->setWordWrap(shape_.wrap);
            view_.reset(table);
        } else {
            auto* list = new QListView;
            list->setWordWrap(shape_.wrap);
            // A list of equal rows says so, as a newcomer's list of fixed rows would.
            list->setUniformItemSizes(shape_.rowHeight > 0);
            view_.reset(list);
        }
        view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view_->setModel(&proxy_);
        view_->resize(shape_.size);
    }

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
        const QSize pitch(0, shape_.rowHeight);
        for (int r = 0; r < int(rows.size()); ++r) {
            const QStringList& cells = rows[size_t(r)];
            if (!isTable()) {
                model_.setItem(r, item(cells.join(u'\n'), false, pitch));
                continue;
            }
            for (int c = 0; c < cells.size() && c < model_.columnCount(); ++c)
                model_.setItem(r, c, item(cells[c], shape_.rightAligned.contains(c), pitch));
        }
        proxy_.setSourceModel(&model_);
    }
    // Shown (the first time), settled, and its frame painted.
    void paint() {
        if (!view_->isVisible())
            view_->show();
        QCoreApplication::processEvents();
        benchPaintFrame(view_.get());
    }
    // A search over every column, as typed into a search field, and its frame.
    void search(const QString& text) {
        proxy_.setFilterFixedString(text);
        benchPaintFrame(view_.get());
    }
    // Sorted by a column, and its frame.
    void sortBy(int column, Qt::SortOrder order = Qt::AscendingOrder) {
        proxy_.sort(column, order);
        benchPaintFrame(view_.get());
    }
    void resize(QSize size) {
        view_->resize(size);
        QCoreApplication::processEvents();
        benchPaintFrame(view_.get());
    }

    QAbstractItemView* view() const { return view_.get(); }
    QScrollBar* scrollBar() const { return view_->verticalScrollBar(); }
    QWidget* painted() const { return view_->viewport(); }
    QStandardItemModel& model() { return model_; }
    QSortFilterProxyModel& proxy() { return proxy_; }

private:
    bool isTable() const { return !shape_.headers.isEmpty(); }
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
    std::unique_ptr<QAbstractItemView> view_;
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
