#pragma once
// The one search of the program: the places it offers, the rows it shows, its button and key
// hints, and its opening as a dialog over the home screen.

#include "widgets/kit_control.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class BusinessController;
class QLabel;

// One place the search may open: a section, or a section's page ("stock/receipts").
struct SearchEntry {
    QIcon icon;
    QString id;
    QString label;
    // The section a page belongs to; none for a whole section.
    std::optional<QString> note;
    QString words;
};

// One result row.
struct SearchHit {
    QString key;
    QIcon icon;
    QString title;
    std::optional<QString> subtitle{};
    std::optional<QString> extra{};
    // A section id for rows that may be pinned.
    std::optional<QString> value{};
    // Run with the home screen's context once the palette has gone.
    std::function<QCoro::Task<void>(QWidget* context)> open{};
};

using SearchOpener = std::function<void(const QString& place)>;

// Opens the palette; once a row is picked and the context still shows, runs its open action.
QCoro::Task<void> showBusinessSearch(QWidget* context, BusinessController& controller, bool compact,
                                     SearchOpener opener, QList<SearchEntry> entries);

// The search as a field (wide bars) or as an icon button.
class SearchButton : public TabroControl {
    Q_OBJECT
public:
    SearchButton(std::function<void()> action, bool field, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> _action;
    bool _field;
};

// A key cap: a caption, or an icon carrying the caption for assistive technology.
class SearchKbd : public TabroControl {
    Q_OBJECT
public:
    explicit SearchKbd(QString caption, QIcon icon = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _caption;
    QIcon _icon;
};

// Key caps followed by a text.
class SearchHint : public TabroControl {
    Q_OBJECT
public:
    SearchHint(QList<SearchKbd*> keys, QString text, QWidget* parent = nullptr);
};

// One result: icon tile, title and subtitle, the extra text and, for sections, the star.
class SearchRow : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        SearchHit hit;
        bool selected = false;
        bool pinned = false;
        bool full = false;
        std::function<void()> onTap;
        std::function<void()> onPin;
    };
    explicit SearchRow(Params params, QWidget* parent = nullptr);
    const SearchHit& hit() const { return _params.hit; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Params _params;
    QLabel* _title;
};

// Folded for matching: trimmed, lower case, "ё" read as "е".
QString searchFold(const QString& value);
// A section entry matches when its label contains the folded query or a search word starts with it.
bool searchMatches(const SearchEntry& entry, const QString& folded);
