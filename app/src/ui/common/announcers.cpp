/*
 * Lets a page deep in the widget tree name the tab and window around it and learn whether its tab
 * is shown. OpenDocument and WindowScope are marker objects placed as children of the tab page and
 * the window, and are found by climbing the parents. The three helpers are children of their page
 * and filter its events, so they look for the marker again when the page moves to another parent.
 * Titles are set from zero timers, after the current event.
 */
#include "ui/common/announcers.h"

#include <QEvent>
#include <QTimer>

namespace {
template <typename Marker> Marker* markerOf(const QWidget* context) {
    // The search starts at the context itself and looks only at direct children, so the nearest
    // enclosing marker wins and one inside a neighbouring widget is not found. A null context
    // gives null.
    for (const QWidget* w = context; w; w = w->parentWidget())
        if (auto* marker = w->findChild<Marker*>(QString(), Qt::FindDirectChildrenOnly))
            return marker;
    return nullptr;
}

// Put out of sight inside its tab (another page of a stack shows), not merely not shown yet or
// in a tab that is not the current one.
bool hiddenWithinTab(const QWidget* page, const QObject* tab) {
    // isHidden() is also true for a widget that was never shown; the attribute tells an explicit
    // hide from that. The climb stops before the tab, so a hidden tab does not count.
    for (const QWidget* w = page; w && w != tab; w = w->parentWidget())
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return true;
    return false;
}
} // namespace

OpenDocument::OpenDocument(QWidget* tabPage) : QObject(tabPage) {
    setObjectName(QStringLiteral("openDocument"));
}

OpenDocument* OpenDocument::of(const QWidget* context) {
    return markerOf<OpenDocument>(context);
}

bool OpenDocument::shownOf(const QWidget* context) {
    // A page outside any tab counts as shown.
    const OpenDocument* document = of(context);
    return !document || document->shown();
}

void OpenDocument::setShown(bool shown) {
    if (_shown == shown)
        return;
    _shown = shown;
    Q_EMIT shownChanged(shown);
}

void OpenDocument::setTitle(std::optional<QString> title) {
    if (_title == title)
        return;
    _title = std::move(title);
    Q_EMIT titleChanged();
}

WindowScope::WindowScope(QWidget* window) : QObject(window) {
    setObjectName(QStringLiteral("windowScope"));
}

WindowScope* WindowScope::maybeOf(const QWidget* context) {
    return markerOf<WindowScope>(context);
}

void WindowScope::setTitle(QString title) {
    if (_title == title)
        return;
    _title = std::move(title);
    Q_EMIT titleChanged();
}

void WindowScope::setPlace(std::optional<QString> place) {
    if (_place == place)
        return;
    _place = std::move(place);
    Q_EMIT titleChanged();
}

// ---- SayDocument --------------------------------------------------------------------------------

SayDocument::SayDocument(QWidget* page, std::optional<QString> title)
    : QObject(page), _page(page), _title(std::move(title)) {
    // The page may not be in a tab yet; the filter repeats the announcement once it gets a parent.
    page->installEventFilter(this);
    announce();
}

SayDocument::~SayDocument() {
    if (!_document || !_title)
        return;
    // After the current event, and only when no other page has set another title meanwhile.
    QTimer::singleShot(0, _document.data(), [document = _document, title = *_title] {
        // This object is gone when the timer fires, so the lambda works on its own copies of the
        // pointer and the title.
        if (document && document->title() == title)
            document->setTitle(std::nullopt);
    });
}

void SayDocument::setTitle(std::optional<QString> title) {
    if (_title == title)
        return;
    _title = std::move(title);
    announce();
}

bool SayDocument::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Show and Hide matter because switching the pages of a stack changes which of them may name
    // the tab.
    if (watched == _page && (type == QEvent::ParentChange || type == QEvent::Show || type == QEvent::Hide))
        announce();
    return QObject::eventFilter(watched, event);
}

void SayDocument::announce() {
    _document = OpenDocument::of(_page);
    // The title is read when the timer fires, so several changes within one event end in the last
    // one. With this object as context, the timer does nothing once the page is destroyed.
    QTimer::singleShot(0, this, [this] {
        if (!_document || !_page)
            return;
        // A page kept behind another of its tab neither names the tab nor keeps its name there.
        if (!hiddenWithinTab(_page, _document->parent()))
            _document->setTitle(_title);
        else if (_title && _document->title() == _title)
            _document->setTitle(std::nullopt);
    });
}

// ---- SayWindowTitle -----------------------------------------------------------------------------

SayWindowTitle::SayWindowTitle(QWidget* page, QString title, std::optional<QString> place)
    : QObject(page), _page(page), _title(std::move(title)), _place(std::move(place)) {
    page->installEventFilter(this);
    announce();
}

void SayWindowTitle::set(QString title, std::optional<QString> place) {
    if (_title == title && _place == place)
        return;
    _title = std::move(title);
    _place = std::move(place);
    announce();
}

bool SayWindowTitle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _page && event->type() == QEvent::ParentChange)
        announce();
    return QObject::eventFilter(watched, event);
}

void SayWindowTitle::announce() {
    WindowScope* window = WindowScope::maybeOf(_page);
    if (!window)
        return;
    // Set at once, while the title itself waits for the timer.
    window->titledByPage = true;
    const QPointer<WindowScope> target(window);
    QTimer::singleShot(0, this, [this, target] {
        // The window may have been destroyed or marked as gone in the meantime.
        if (!target || target->gone || !_page)
            return;
        target->setTitle(_title);
        // Without a place of its own the page leaves the window's place as it is.
        if (_place)
            target->setPlace(_place);
    });
}

// ---- ShownWatch ---------------------------------------------------------------------------------

ShownWatch::ShownWatch(QWidget* page, std::function<void(bool)> onChange)
    : QObject(page), _page(page), _onChange(std::move(onChange)) {
    // The callback is not called for the initial state; the owner asks shown() for that.
    page->installEventFilter(this);
    follow();
}

bool ShownWatch::shown() const {
    return !_document || _document->shown();
}

bool ShownWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _page && event->type() == QEvent::ParentChange) {
        // The new tab has to be known first, since shown() reads it. The callback then runs even
        // if the value is the same as before.
        follow();
        _onChange(shown());
    }
    return QObject::eventFilter(watched, event);
}

void ShownWatch::follow() {
    OpenDocument* document = OpenDocument::of(_page);
    // Staying in the same tab keeps the one connection, so a change is not reported twice.
    if (document == _document)
        return;
    // Without this the former tab would go on reporting its changes to the page.
    disconnect(_connection);
    _document = document;
    if (document)
        _connection =
            connect(document, &OpenDocument::shownChanged, this, [this](bool shown) { _onChange(shown); });
}

#include "moc_announcers.cpp"
