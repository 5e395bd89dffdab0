#pragma once
// How a page, built without knowing where it is shown, learns about and tells its
// surroundings: the section tab around it (OpenDocument: its document title and whether it is
// the current tab) and the floating window around it (WindowScope: its title and second line).
// The home screen and the window area put the markers; pages only look them up. Every
// announcement is made right after the current event, and only while the page still exists.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

// Marks a widget as one section tab's page stack.
class OpenDocument : public QObject {
    Q_OBJECT
public:
    explicit OpenDocument(QWidget* tabPage);
    // The marker of the nearest marked widget around the context (the context included).
    static OpenDocument* of(const QWidget* context);
    // Whether the page is shown: its tab's flag, true outside any tab.
    static bool shownOf(const QWidget* context);
    static bool inTabOf(const QWidget* context) { return of(context) != nullptr; }

    bool shown() const { return _shown; }
    void setShown(bool shown);
    const std::optional<QString>& title() const { return _title; }
    void setTitle(std::optional<QString> title);

Q_SIGNALS:
    void shownChanged(bool shown);
    void titleChanged();

private:
    bool _shown = true;
    std::optional<QString> _title;
};

// Marks a widget as a floating document window's body.
class WindowScope : public QObject {
    Q_OBJECT
public:
    explicit WindowScope(QWidget* window);
    static WindowScope* maybeOf(const QWidget* context);

    const QString& title() const { return _title; }
    void setTitle(QString title);
    const std::optional<QString>& place() const { return _place; }
    void setPlace(std::optional<QString> place);
    // Set once a page names the window: the window's own live title is no longer asked.
    bool titledByPage = false;
    bool gone = false;

Q_SIGNALS:
    void titleChanged();

private:
    QString _title;
    std::optional<QString> _place;
};

// Tells the section tab the title of the document open in the page (none clears it); when the
// page goes, or is put behind another page of its tab, the title is cleared unless another page
// set another one meanwhile, and it is told again when the page shows.
class SayDocument : public QObject {
    Q_OBJECT
public:
    SayDocument(QWidget* page, std::optional<QString> title);
    ~SayDocument() override;
    void setTitle(std::optional<QString> title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announce();
    QPointer<QWidget> _page;
    QPointer<OpenDocument> _document;
    std::optional<QString> _title;
};

// Names the floating window that hosts the page; outside a window it does nothing.
class SayWindowTitle : public QObject {
    Q_OBJECT
public:
    SayWindowTitle(QWidget* page, QString title, std::optional<QString> place = std::nullopt);
    void set(QString title, std::optional<QString> place = std::nullopt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announce();
    QPointer<QWidget> _page;
    QString _title;
    std::optional<QString> _place;
};

// Calls back when the context's OpenDocument is found anew (the page was moved) or its shown
// flag changes; for the reload mixins and the view bar's page needs.
class ShownWatch : public QObject {
    Q_OBJECT
public:
    ShownWatch(QWidget* page, std::function<void(bool shown)> onChange);
    bool shown() const;
    // Whether the page sits in a tab (outside one it always counts as shown).
    bool inTab() const { return bool(_document); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    QPointer<QWidget> _page;
    QPointer<OpenDocument> _document;
    QMetaObject::Connection _connection;
    std::function<void(bool)> _onChange;
};
