/*
 * Shows a navigation layout as rows that can be dragged, pinned, hidden and folded, and turns a
 * gesture into a changed copy of that layout. A tap or a drop reaches one of the edit methods,
 * which builds the copy with copyWith and passes it to the host's callback through emitChanged;
 * the rows stay as they are until a layout is set back. That arrives in take, which compares
 * shapes and then either builds new rows or runs the stored word setters on the standing ones. The
 * setters hold bare widget pointers and flags fixed at building time, so they belong to exactly
 * those rows.
 */
#include "widgets/nav_editor.h"

#include "i18n/tabro_strings.h"
#include "theme/colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

// An argument left as nullopt keeps the field, while a given one replaces it even when empty:
// copyWith(std::nullopt, QStringList()) clears the pins and leaves groups, folds and hidden
// sections alone. The object itself is not changed.
TabroNavLayout TabroNavLayout::copyWith(std::optional<QList<TabroNavEditGroup>> g, std::optional<QStringList> p,
                                        std::optional<QSet<QString>> f, std::optional<QSet<QString>> h) const {
    TabroNavLayout l = *this;
    if (g)
        l.groups = std::move(*g);
    if (p)
        l.pinned = std::move(*p);
    if (f)
        l.folded = std::move(*f);
    if (h)
        l.hidden = std::move(*h);
    return l;
}

// Returns a copy, so the result stays valid after the layout is replaced.
std::optional<TabroNavEditSection> TabroNavLayout::section(const QString& code) const {
    for (const auto& g : groups)
        for (const auto& s : g.sections)
            if (s.code == code)
                return s;
    return std::nullopt;
}

namespace {
enum class Glyph { drag, pin, eye, eyeOff, chevronDown, chevronRight };

TabroIcon iconOf(Glyph glyph) {
    switch (glyph) {
    case Glyph::drag:
        return TabroIcon::named(u"drag_indicator");
    case Glyph::pin:
        return TabroIcon::named(u"push_pin");
    case Glyph::eye:
        return TabroIcon::named(u"visibility");
    case Glyph::eyeOff:
        return TabroIcon::named(u"visibility_off");
    case Glyph::chevronDown:
        return TabroIcon::named(u"expand_more");
    case Glyph::chevronRight:
        return TabroIcon::named(u"chevron_right");
    }
    // Reached only by a value outside the enumeration, since the cases above return for each
    // enumerator.
    return {};
}

void drawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& color) {
    iconOf(glyph).paint(p, box, color);
}

// A line in the muted or the text ink, now and again on every change of theme while it lives.
void followInk(QLabel* label, bool muted) {
    // The label is captured bare. It is also the context of the connection below, so Qt drops the
    // connection when the label is destroyed and the lambda does not run on a dead pointer.
    const auto colour = [label, muted] {
        const TabroTheme& t = TabroTheme::of(label);
        tabroSetTextColor(label, muted ? t.neutrals.muted : t.neutrals.text);
    };
    colour();
    QObject::connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, label, colour);
}

// A control's tooltip (none when null) and accessible name, set only where they differ: the
// words are set again on every layout the host hands back.
void setWords(QWidget* widget, const QString& tip, const QString& name) {
    // Null and empty differ here: a null tip leaves the tooltip as it is, while an empty one that
    // is not null would clear it.
    if (!tip.isNull() && widget->toolTip() != tip)
        widget->setToolTip(tip);
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

// Whether two settings show the same rows: the same groups and sections in the same order, the
// same pins, hidden sections and folds, the same limits and sizes. Titles and icons may differ.
bool sameShape(const TabroNavEditor::Params& a, const TabroNavEditor::Params& b) {
    // Callbacks cannot be compared, so only their presence counts. Presence decides whether the
    // controls get a tap at all; a different function needs no new rows, because emitChanged reads
    // the one in force when an edit happens.
    if (a.maxPins != b.maxPins || a.touch != b.touch || a.insets != b.insets || bool(a.onChanged) != bool(b.onChanged))
        return false;
    const TabroNavLayout& x = a.layout;
    const TabroNavLayout& y = b.layout;
    // Pins are compared in order, folds and hidden codes as sets. The group counts must match
    // here, before the loop below indexes both lists with one counter.
    if (x.pinned != y.pinned || x.folded != y.folded || x.hidden != y.hidden || x.groups.size() != y.groups.size())
        return false;
    for (qsizetype g = 0; g < x.groups.size(); ++g) {
        const auto& xs = x.groups[g].sections;
        const auto& ys = y.groups[g].sections;
        if (x.groups[g].code != y.groups[g].code || xs.size() != ys.size())
            return false;
        // Sections a, b against b, a differ at the first step, so a moved row is a new shape even
        // though both sides hold the same codes.
        for (qsizetype i = 0; i < xs.size(); ++i)
            if (xs[i].code != ys[i].code)
                return false;
    }
    return true;
}

// A section's icon, drawn when painted so that it takes the theme in force; faded when hidden.
class SectionIcon : public QWidget {
public:
    // faded is fixed for the widget's life: hiding or showing a section changes the shape, so the
    // row is built again with the right value.
    SectionIcon(QIcon icon, bool faded) : _icon(std::move(icon)), _faded(faded) {
        setFixedSize(20, 20);
        connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, this, qOverload<>(&QWidget::update));
    }
    void setIcon(const QIcon& icon) {
        // Equal cache keys mean the same icon contents, so a layout handed back with the same icon
        // causes no repaint.
        if (icon.cacheKey() == _icon.cacheKey())
            return;
        _icon = icon;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (_icon.isNull())
            return;
        QPainter p(this);
        if (_faded)
            p.setOpacity(0.6);
        _icon.paint(&p, rect());
    }

private:
    QIcon _icon;
    bool _faded;
};

// A square pin or visibility toggle; without an action it is dimmed and does not react.
class Toggle : public TabroPressable {
public:
    // on is the state at building time and the widget does not flip it: a tap only asks for a new
    // layout, and the new shape brings a new toggle. The toggled property makes the state readable
    // from outside.
    Toggle(Glyph glyph, bool on, int side, QWidget* parent) : TabroPressable(parent), _glyph(glyph), _on(on) {
        setFixedSize(side, side);
        setRadius(8);
        setProperty("toggled", on);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto& t = theme();
        // The whole side stays pressable while the painted box is 9 smaller: a side of 32 gives 23
        // x 23, one of 44 gives 35 x 35. The half pixel puts the 1 px outline on whole pixels.
        const QRectF box = QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5);
        QColor fg;
        // The on state is looked at first, so a toggle that is on is filled even without an
        // action. Only one that is off and has no action is dimmed.
        if (_on) {
            p.setPen(Qt::NoPen);
            p.setBrush(t.action());
            p.drawRoundedRect(box, 8, 8);
            fg = readableOn(t.action());
        } else if (hasTap()) {
            p.setPen(QPen(t.neutrals.border, 1));
            p.setBrush(t.neutrals.surface);
            p.drawRoundedRect(box, 8, 8);
            fg = t.neutrals.text;
        } else {
            fg = t.neutrals.muted;
            fg.setAlphaF(0.5);
        }
        drawGlyph(p, _glyph, box, fg);
        paintOverlay(p);
    }

private:
    Glyph _glyph;
    bool _on;
};

// A 32 x 32 fold button with a chevron.
class FoldButton : public TabroPressable {
public:
    // folded is fixed too, since folding a group changes the shape and makes a new button.
    FoldButton(bool folded, QWidget* parent) : TabroPressable(parent), _folded(folded) {
        setFixedSize(32, 32);
        setRadius(8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        drawGlyph(p, _folded ? Glyph::chevronRight : Glyph::chevronDown, rect(), theme().neutrals.muted);
        paintOverlay(p);
    }

private:
    bool _folded;
};

// An item list that is reordered by dragging an item's handle, only inside itself.
class ReorderList : public QWidget {
public:
    // onMoved gets the old index and the final one, both counted in the order of add, so items
    // must be added in the order of the list that the callback will reorder.
    ReorderList(std::function<void(int, int)> onMoved, QWidget* parent)
        : QWidget(parent), _onMoved(std::move(onMoved)), _column(new QVBoxLayout(this)) {
        _column->setContentsMargins(0, 0, 0, 0);
        _column->setSpacing(0);
    }
    void add(QWidget* item) {
        _items.push_back(item);
        _column->addWidget(item);
    }
    // The final index of an item dropped at a point of this list: the number of the other
    // items whose middle lies above it.
    int target(QWidget* item, const QPoint& globalPos) const {
        // Three items 36 high have their middles at 17, 53 and 89. With the first one dragged to y
        // = 60, only the middle at 53 lies above, so the result is 1: the item lands between the
        // other two.
        const int y = mapFromGlobal(globalPos).y();
        int to = 0;
        for (QWidget* other : _items)
            if (other != item && other->geometry().center().y() < y)
                ++to;
        return to;
    }
    // While dragging, a line shows where the item would land.
    void hover(QWidget* item, const QPoint& globalPos) {
        // target counts the other items, so it indexes the list without the dragged one:
        // others[to] is the first item below the landing place and its top edge is where the line
        // goes. Past the last item the line goes under that item's bottom edge.
        const int to = target(item, globalPos);
        QList<QWidget*> others = _items;
        others.removeAll(item);
        _indicator = to < others.size() ? others[to]->geometry().top() : (others.isEmpty() ? 0 : others.last()->geometry().bottom() + 1);
        update();
    }
    void drop(QWidget* item, const QPoint& globalPos) {
        // The line is cleared before onMoved runs, as the callback may lead to a rebuild that
        // replaces this list. Nothing after that call touches the list.
        _indicator = -1;
        update();
        const auto from = _items.indexOf(item);
        if (from < 0)
            return;
        const int to = target(item, globalPos);
        // An item dropped at its own place makes no call, so the host does not get a layout equal
        // to the one it has.
        if (to != from && _onMoved)
            _onMoved(int(from), to);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (_indicator < 0)
            return;
        QPainter p(this);
        // The line is 2 px high around the edge: an indicator at 72 paints the pixel rows 71 and
        // 72. At the top it is held at 0, so it is not cut in half.
        p.fillRect(QRect(0, std::max(0, _indicator - 1), width(), 2), TabroTheme::of(this).action());
    }

private:
    std::function<void(int, int)> _onMoved;
    QVBoxLayout* _column;
    QList<QWidget*> _items;
    int _indicator = -1;
};

// The drag handle: a drag-indicator in a 28 x 32 target with the grab cursor.
class Handle : public TabroControl {
public:
    // item is what moves and list is what takes the drop. parent may be null when a layout adopts
    // the handle later, as in a group's heading.
    Handle(ReorderList* list, QWidget* item, QWidget* parent) : TabroControl(parent), _list(list), _item(item) {
        setFixedSize(28, 32);
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        drawGlyph(p, Glyph::drag, rect(), theme().neutrals.muted);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            _dragging = true;
            setCursor(Qt::ClosedHandCursor);
            e->accept();
        }
    }
    // Qt keeps sending moves to the pressed widget until the button is released, so the drag goes
    // on outside the 28 x 32 target. Positions are passed as global ones because the list measures
    // in its own coordinates.
    void mouseMoveEvent(QMouseEvent* e) override {
        if (_dragging && _list && _item)
            _list->hover(_item, e->globalPosition().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !_dragging)
            return;
        // The drag state ends before the drop, because the drop can run the host's callback and
        // replace the rows. The handle still exists after that, as rebuild leaves the deletion of
        // the old content to the event loop.
        _dragging = false;
        setCursor(Qt::OpenHandCursor);
        if (_list && _item)
            _list->drop(_item, e->globalPosition().toPoint());
        e->accept();
    }

private:
    // Guarded pointers, so that a drag does nothing once its list or its item has been destroyed.
    QPointer<ReorderList> _list;
    QPointer<QWidget> _item;
    bool _dragging = false;
};

} // namespace

TabroNavEditor::TabroNavEditor(Params params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(QStringLiteral("tabroNavEditor"));
    // The content follows the viewport's width, so with the horizontal bar off long titles wrap
    // instead of running sideways.
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->addWidget(_scroll);
    rebuild();
}

void TabroNavEditor::setParams(Params params) { take(std::move(params)); }

// Everything but the layout is carried over: callback, limit, touch size and insets stay as they
// were.
void TabroNavEditor::setLayoutValue(TabroNavLayout layout) {
    Params params = _params;
    params.layout = std::move(layout);
    take(std::move(params));
}

// The host hands its layout back after every change of its own state, most of them changing
// nothing shown here: the rows stay unless their shape changed.
void TabroNavEditor::take(Params params) {
    // Compared before the assignment, while the old settings are still there. Both paths below
    // read _params, so the new settings must be in place before either runs.
    const bool reshaped = !sameShape(_params, params);
    _params = std::move(params);
    if (reshaped)
        rebuild();
    else
        reword();
}

void TabroNavEditor::keepWords(std::function<void(const TabroStrings&)> set) {
    set(TabroStrings::of(this));
    // Kept until rebuild clears the list. A setter may hold bare pointers to row widgets, so it
    // must not outlive the rows it was made for.
    _words.push_back(std::move(set));
}

// A language change comes here as well, through retranslate: the same setters run with the texts
// then in force, and no row is made anew.
void TabroNavEditor::reword() {
    const TabroStrings& s = TabroStrings::of(this);
    for (const auto& set : _words)
        set(s);
}

// A pinned code that no group holds is passed over while the stored list keeps it, so the result
// can be shorter than layout.pinned: pins a, x, b with no section x give a, b.
QList<TabroNavEditSection> TabroNavEditor::resolvedPins() const {
    QList<TabroNavEditSection> out;
    for (const QString& code : _params.layout.pinned)
        if (auto s = _params.layout.section(code))
            out.push_back(*s);
    return out;
}

void TabroNavEditor::emitChanged(const TabroNavLayout& layout) {
    // Called through a copy: the callback may set new parameters at once, which would replace
    // _params.onChanged while it is still running.
    auto onChanged = _params.onChanged;
    if (onChanged)
        onChanged(layout);
}

// A new pin goes to the end of the order. maxPins is not looked at here; sectionRow keeps the
// limit by giving the pin of a full row no tap, so a direct caller has to mind it.
void TabroNavEditor::pinToggled(const QString& code) {
    QStringList pinned = _params.layout.pinned;
    if (pinned.contains(code))
        pinned.removeAll(code);
    else
        pinned.push_back(code);
    emitChanged(_params.layout.copyWith(std::nullopt, pinned));
}

void TabroNavEditor::hideToggled(const QString& code) {
    QSet<QString> hidden = _params.layout.hidden;
    if (hidden.contains(code))
        hidden.remove(code);
    else
        hidden.insert(code);
    // Hiding a section also takes its pin, so no code is both pinned and hidden in the new layout.
    // With pins a, b, hiding a gives pins b and hidden a; showing a again does not bring its pin
    // back.
    QStringList pinned = _params.layout.pinned;
    pinned.removeIf([&](const QString& c) { return hidden.contains(c); });
    emitChanged(_params.layout.copyWith(std::nullopt, pinned, std::nullopt, hidden));
}

// Only the set of codes changes here. The group's rows appear or vanish when the layout is set
// back, as a fold counts as a change of shape.
void TabroNavEditor::foldToggled(const QString& groupCode) {
    QSet<QString> folded = _params.layout.folded;
    if (folded.contains(groupCode))
        folded.remove(groupCode);
    else
        folded.insert(groupCode);
    emitChanged(_params.layout.copyWith(std::nullopt, std::nullopt, folded));
}

// The indices count the groups in the order of layout.groups. tabroMoved takes the item out before
// it inserts it, so to is the final index: a, b, c moved from 0 to 2 gives b, c, a.
void TabroNavEditor::groupMoved(int from, int to) { emitChanged(_params.layout.copyWith(tabroMoved(_params.layout.groups, from, to))); }

void TabroNavEditor::sectionMoved(const QString& groupCode, int from, int to) {
    QList<TabroNavEditGroup> groups = _params.layout.groups;
    // from and to count inside the group only. When no group has the code, the layout goes out
    // with its groups unchanged.
    for (auto& g : groups)
        if (g.code == groupCode)
            g = TabroNavEditGroup{
                .code = g.code, .title = g.title, .sections = tabroMoved(g.sections, from, to)};
    emitChanged(_params.layout.copyWith(groups));
}

// The indices count the rows shown, so the move runs on the resolved pins and not on the stored
// list. With stored a, x, b and no section x, moving 0 to 1 gives b, a: the code without a section
// drops out.
void TabroNavEditor::pinnedMoved(int from, int to) {
    QStringList codes;
    for (const auto& s : resolvedPins())
        codes.push_back(s.code);
    emitChanged(_params.layout.copyWith(std::nullopt, tabroMoved(codes, from, to)));
}

// Hands the title label back through the reference, still empty, because the caller sets its words
// with keepWords. lead and trailing may come without a parent, as adding them to the row's layout
// gives them to the box.
QWidget* TabroNavEditor::heading(QLabel*& title, QWidget* lead, QWidget* trailing) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(lead ? 0 : 8, 10, 4, 4);
    row->setSpacing(4);
    if (lead)
        row->addWidget(lead);
    title = new QLabel;
    title->setTextFormat(Qt::PlainText);
    title->setFont(tabroKitFont(12, 600));
    title->setAccessibleDescription(QStringLiteral("heading"));
    followInk(title, true);
    row->addWidget(title, 1);
    if (trailing)
        row->addWidget(trailing);
    return box;
}

QWidget* TabroNavEditor::sectionRow(const TabroNavEditSection& section, bool inPinned,
                                    const std::function<QWidget*(QWidget* row)>& handleFor) {
    const auto& lay = _params.layout;
    const bool touch = _params.touch;
    // The word setter at the end captures these flags and does not work them out again. That holds
    // because a change in pins, hidden sections or the limit is a new shape and makes a new row.
    const bool pinned = inPinned || lay.pinned.contains(section.code);
    const bool hidden = !inPinned && lay.hidden.contains(section.code);
    // A pinned section does not count as full, so it can still be unpinned at the limit. With
    // maxPins 5 and five pins, another section's pin gets no tap and takes the pinnedFull tooltip.
    const bool full = !pinned && lay.pinned.size() >= _params.maxPins;
    auto* row = new QWidget;
    row->setObjectName((inPinned ? QStringLiteral("pinned-") : QStringLiteral("section-")) + section.code);
    row->setMinimumHeight(touch ? 48 : 36);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);

    QWidget* handle = handleFor(row);
    handle->setObjectName((inPinned ? QStringLiteral("navEdit.dragPinned.") : QStringLiteral("navEdit.drag.")) +
                          section.code);
    auto* icon = new SectionIcon(section.icon, hidden);
    auto* title = new QLabel;
    title->setObjectName(QStringLiteral("title"));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    QFont tf = tabroKitFont(touch ? 15 : 14, 500);
    tf.setStrikeOut(hidden);
    title->setFont(tf);
    // Room for two lines and 2 px to spare, so a very long title cannot stretch the row further.
    title->setMaximumHeight(QFontMetrics(tf).lineSpacing() * 2 + 2);
    followInk(title, hidden);

    const int side = touch ? 44 : 32;
    // Copied, because the handlers outlive the reference to the section passed to this call.
    const QString code = section.code;
    QPointer<TabroNavEditor> editor(this);
    auto* pin = new Toggle(Glyph::pin, pinned, side, row);
    pin->setObjectName((inPinned ? QStringLiteral("navEdit.unpinTop.") : QStringLiteral("navEdit.pin.")) + code);
    // A row in the pinned list can be unpinned whatever the limit says. Without onChanged the
    // toggles get no tap at all, so the editor only displays.
    const bool pinEnabled = inPinned || (!hidden && !full);
    if (pinEnabled && _params.onChanged)
        pin->setOnTap([editor, code] {
            if (editor)
                editor->pinToggled(code);
        });

    row->setProperty("code", code);
    h->addWidget(handle);
    h->addWidget(icon);
    h->addWidget(title, 1);
    h->addWidget(pin);
    // Rows in the pinned list have no visibility toggle, so the word setter has to check for null.
    Toggle* eye = nullptr;
    if (!inPinned) {
        eye = new Toggle(hidden ? Glyph::eyeOff : Glyph::eye, false, side, row);
        eye->setObjectName(QStringLiteral("navEdit.hide.") + code);
        if (_params.onChanged)
            eye->setOnTap([editor, code] {
                if (editor)
                    editor->hideToggled(code);
            });
        h->addWidget(eye);
    }
    // The title and icon are read again by code: a layout of the same shape may bring new ones.
    keepWords([this, code, row, handle, icon, title, pin, eye, pinned, hidden, full](const TabroStrings& s) {
        const std::optional<TabroNavEditSection> now = _params.layout.section(code);
        if (!now)
            return;
        const QString& t = now->title;
        const QString rowName = hidden ? t + QStringLiteral(", ") + s.hiddenSection() : t;
        if (row->accessibleName() != rowName)
            row->setAccessibleName(rowName);
        title->setText(t);
        icon->setIcon(now->icon);
        setWords(handle, {}, s.dragToMove() + QStringLiteral(": ") + t);
        // The tooltip may say that the pins are full, while the accessible name keeps naming the
        // action and the section.
        setWords(pin, full ? s.pinnedFull() : (pinned ? s.unpin() : s.pin()),
                 (pinned ? s.unpin() : s.pin()) + QStringLiteral(": ") + t);
        if (eye)
            setWords(eye, hidden ? s.show() : s.hide(), (hidden ? s.show() : s.hide()) + QStringLiteral(": ") + t);
    });
    return row;
}

void TabroNavEditor::rebuild() {
    // Cleared first: the stored setters point into the rows about to go, and the new rows add
    // their own while they are built.
    _words.clear();
    const auto& lay = _params.layout;
    QPointer<TabroNavEditor> editor(this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(_params.insets);
    column->setSpacing(0);

    const auto pins = resolvedPins();
    if (!pins.isEmpty()) {
        auto* count = new QLabel;
        count->setFont(tabroKitFont(12, 500));
        QLabel* title = nullptr;
        column->addWidget(heading(title, nullptr, count));
        // The count can be captured as a number, because another count of pins is another shape
        // and brings a new label.
        keepWords([title, count, n = int(pins.size())](const TabroStrings& s) {
            title->setText(s.pinnedSections().toUpper());
            count->setText(s.pinnedOf(n));
        });
        auto* list = new ReorderList(
            [editor](int from, int to) {
                if (editor)
                    editor->pinnedMoved(from, to);
            },
            content);
        list->setObjectName(QStringLiteral("tabroNavEditor.pinned"));
        // The factory runs inside sectionRow once the row exists, since the handle needs both the
        // row it moves and the list it reports to.
        for (const auto& sec : pins)
            list->add(sectionRow(sec, true, [list](QWidget* row) { return new Handle(list, row, row); }));
        column->addWidget(list);
    }

    auto* groups = new ReorderList(
        [editor](int from, int to) {
            if (editor)
                editor->groupMoved(from, to);
        },
        content);
    groups->setObjectName(QStringLiteral("tabroNavEditor.groups"));
    // Every group is added, folded or not, so an index in this list equals the index in
    // layout.groups that groupMoved expects.
    for (qsizetype index = 0; index < lay.groups.size(); ++index) {
        const TabroNavEditGroup& g = lay.groups[index];
        auto* item = new QWidget(groups);
        item->setObjectName(QStringLiteral("group-") + g.code);
        auto* itemColumn = new QVBoxLayout(item);
        itemColumn->setContentsMargins(0, 0, 0, 0);
        itemColumn->setSpacing(0);
        const bool folded = lay.folded.contains(g.code);
        auto* handle = new Handle(groups, item, nullptr);
        handle->setObjectName(QStringLiteral("navEdit.dragGroup.") + g.code);
        auto* fold = new FoldButton(folded, nullptr);
        fold->setObjectName(QStringLiteral("navEdit.fold.") + g.code);
        const QString gc = g.code;
        if (_params.onChanged)
            fold->setOnTap([editor, gc] {
                if (editor)
                    editor->foldToggled(gc);
            });
        fold->setProperty("expanded", !folded);
        QLabel* title = nullptr;
        itemColumn->addWidget(heading(title, handle, fold));
        // Groups keep their places while the shape stays, so the group is read by its index.
        keepWords([this, index, title, handle, fold, folded](const TabroStrings& s) {
            const QString& t = _params.layout.groups[index].title;
            title->setText(t.toUpper());
            setWords(handle, {}, s.dragToMove() + QStringLiteral(": ") + t);
            setWords(fold, folded ? s.unfoldGroup() : s.foldGroup(),
                     (folded ? s.unfoldGroup() : s.foldGroup()) + QStringLiteral(": ") + t);
        });
        // A folded group builds no rows under its heading; its pinned sections still show in the
        // pinned list.
        if (!folded) {
            auto* list = new ReorderList(
                [editor, gc](int from, int to) {
                    if (editor)
                        editor->sectionMoved(gc, from, to);
                },
                item);
            list->setObjectName(QStringLiteral("tabroNavEditor.group.") + g.code);
            for (const auto& sec : g.sections)
                list->add(sectionRow(sec, false, [list](QWidget* row) { return new Handle(list, row, row); }));
            itemColumn->addWidget(list);
        }
        groups->add(item);
    }
    column->addWidget(groups);
    // Takes up spare height, so short content stays at the top.
    column->addStretch(1);

    // The old content may be running the handler that asked for this rebuild. The list keeps
    // its scroll position across rebuilds.
    const int scrolled = _scroll->verticalScrollBar()->value();
    if (QWidget* old = _scroll->takeWidget()) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    _scroll->setWidget(content);
    // setValue clamps to the range in force, so the content takes its full height first; otherwise
    // the old offset could be cut to a shorter range.
    content->adjustSize();
    _scroll->verticalScrollBar()->setValue(scrolled);
}

#include "moc_nav_editor.cpp"
