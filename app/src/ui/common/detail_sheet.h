#pragma once
// What the finance pages with a detail beside their table share: the bottom sheet that holds the
// detail on a narrow page, filled again on every change and dismissed with its page, and the
// plain parts the detail is laid out with.

#include <QPointer>
#include <QString>

enum class WidthClass;
class QFrame;
class QScrollArea;
class QWidget;
class TabroTheme;

class DetailSheet {
public:
    // key: the sheet body's object name.
    explicit DetailSheet(QString key);
    // The sheet hangs off the window, not off its page: it goes with the page.
    ~DetailSheet();
    DetailSheet(const DetailSheet&) = delete;
    DetailSheet& operator=(const DetailSheet&) = delete;

    bool isOpen() const { return bool(_body); }
    // Opens the sheet over the context's window unless it is open already.
    void open(QWidget* context);
    // Puts the content in the open sheet in place of what it held (none: empty); without an
    // open sheet the content is dropped.
    void fill(QWidget* content);
    QWidget* body() const { return _body; }

private:
    QString _key;
    QPointer<QWidget> _body;
};

// The page lays out wide, its detail beside its table: no enclosing page scope or a wide one, and
// the page's own width of the class `from` or wider.
bool wideFrom(const QWidget* page, WidthClass from);
// A 1 px line in the divider colour.
QWidget* detailDivider();
// The body in a frameless area that scrolls it, named by key.
QScrollArea* detailScroll(QWidget* body, const QString& key);
