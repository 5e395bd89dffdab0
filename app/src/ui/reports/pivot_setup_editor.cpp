/*
 * Shows a pivot setup (row and column fields, measures, filters, sort) for editing, either inline
 * with chips and drag zones or stacked with tiles and buttons. Static rule functions decide what
 * may be added, moved, dropped or removed, and the widgets offer just that. An edit builds a new
 * setup with copyWith and goes through _change to the owner's onChange; the editor shows it only
 * once the owner calls setSetup, which rebuilds the whole content. Pickers, menus and the filter
 * sheet run as coroutines in _calls. The setup sheet wraps a stacked editor around a draft and
 * returns the draft when its button is pressed.
 */
#include "ui/reports/pivot_setup_editor.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "ui/reports/pivot_field_picker.h"
#include "ui/reports/pivot_filter_sheet.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace pivot {
namespace {

// One key shared by the field picker, the filter sheet, the field menu and the sort menu, so
// _calls sees them as the same call.
const QString kModal = u"modal"_s;

// The singular word used in object names, such as "row-" plus the field or "add-column". The drag
// payload has its own words, "rows" and "columns", so the two must not be mixed.
QString zoneKey(bool rows) {
    return rows ? u"row"_s : u"column"_s;
}

// A small round button with an icon, tinted under the pointer.
class IconButton : public QAbstractButton {
public:
    IconButton(TabroIcon icon, TextOf tip, const QString& key, int size, QWidget* parent = nullptr)
        : QAbstractButton(parent), _icon(icon), _size(size) {
        boundTexts(this).tip(this, std::move(tip));
        setObjectName(key);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint on enter and leave, which the tint in paintEvent needs because it reads
        // underMouse().
        setAttribute(Qt::WA_Hover);
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const TabroTheme& t = TabroTheme::of(this);
        if (underMouse() || hasFocus())
            TabroPressable::paintTint(p, rect(), _size / 2.0, t, underMouse(), hasFocus());
        // The tiles' 40 pixel buttons get a 20 pixel glyph. The 22 pixel delete button of a chip
        // gets 16, which leaves 3 pixels on each side.
        const double glyph = _size >= 32 ? 20 : 16;
        _icon.paint(p, QRectF((width() - glyph) / 2, (height() - glyph) / 2, glyph, glyph), t.neutrals.icon);
    }

private:
    TabroIcon _icon;
    int _size;
};

// A chip: selectable (measures), an input chip with an optional delete button (fields,
// filters) or an action chip with an icon (add).
class Chip : public QAbstractButton {
public:
    // The texts are bound: they follow the language.
    struct Params {
        TextOf text;
        QString key;
        TabroIcon icon{};
        // Without a value the chip is not checkable at all; false means checkable but off.
        std::optional<bool> selected{};
        std::function<void()> onDelete{};
        TextOf deleteTip{};
    };
    explicit Chip(Params params, QWidget* parent = nullptr) : QAbstractButton(parent), _p(std::move(params)) {
        // The width comes from the text, so new words also need updateGeometry for the layout to
        // ask sizeHint again.
        boundTexts(this).bind(this, [this](const Strings& s) {
            const QString words = _p.text(s);
            setText(words);
            setAccessibleName(words);
            updateGeometry();
        });
        setObjectName(_p.key);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setFont(tabroFont(14, 500));
        if (_p.selected) {
            setCheckable(true);
            // Set before a caller can connect to toggled, so the initial state is never taken for
            // an edit.
            setChecked(*_p.selected);
        }
        if (_p.onDelete) {
            _delete = new IconButton(TabroIcon::named(u"close"), _p.deleteTip, u"chipRemove"_s, 22, this);
            connect(_delete, &QAbstractButton::clicked, this, [f = _p.onDelete] { f(); });
        }
    }
    // Must agree with the positions in paintChip and resizeEvent. A text 60 wide with a delete
    // button gives 12 + 60 + 12 + 24 = 108. Painting then ends the text area at 108 - 29 = 79, so
    // 67 pixels are free for the 60 needed.
    QSize sizeHint() const override {
        const int icon = _p.icon ? 18 + 6 : 0;
        const int del = _delete ? 22 + 2 : 0;
        return {12 + icon + fontMetrics().horizontalAdvance(text()) + 12 + del, 32};
    }
    // Painted plainly for the drag image.
    QPixmap plain() const {
        // The pixmap is sized in device pixels and then told its ratio, so paintChip can go on
        // using logical coordinates: a chip of 80 x 32 at ratio 1.5 gives 120 x 48 pixels. The
        // delete button is a child widget and is not drawn; its place stays blank.
        QPixmap pixmap(size() * devicePixelRatioF());
        pixmap.setDevicePixelRatio(devicePixelRatioF());
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paintChip(p, false);
        return pixmap;
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        // The button is in no layout, so it is placed by hand. It starts 27 pixels from the right
        // edge and the text area ends at 29, which leaves a gap of 2.
        if (_delete)
            _delete->move(width() - 22 - 5, (height() - 22) / 2);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        paintChip(p, underMouse());
    }

private:
    void paintChip(QPainter& p, bool hovered) const {
        p.setRenderHint(QPainter::Antialiasing);
        const TabroTheme& t = TabroTheme::of(this);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Reads the button's live state, not _p.selected, which is just the starting value. A
        // click therefore shows at once, before any rebuild.
        const bool on = isCheckable() && isChecked();
        p.setPen(QPen(on ? t.action() : t.neutrals.border, 1));
        p.setBrush(on ? tabroAlpha(t.action(), t.isDark() ? 0.28 : 0.14) : t.neutrals.surface);
        p.drawRoundedRect(box, 8, 8);
        if (hovered)
            TabroPressable::paintTint(p, box, 8, t, true, false);
        double x = 12;
        if (_p.icon) {
            _p.icon.paint(p, QRectF(x, (height() - 18) / 2.0, 18, 18), on ? t.action() : t.neutrals.icon);
            x += 18 + 6;
        }
        p.setFont(font());
        p.setPen(t.neutrals.text);
        const double right = _delete ? width() - 22 - 7 : width() - 12;
        p.drawText(QRectF(x, 0, right - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
    Params _p;
    IconButton* _delete = nullptr;
};

// A field's chip in a zone of the inline form: draggable, behind a bar that lights while an
// acceptable field hovers over it.
class FieldDrop : public QWidget {
    Q_OBJECT
public:
    // The chip gets the mouse events, not this wrapper, so the drag is recognised in an event
    // filter on the chip.
    FieldDrop(Chip* chip, DragData data, QWidget* parent = nullptr)
        : QWidget(parent), _chip(chip), _data(std::move(data)) {
        setObjectName(u"drop-"_s + zoneKey(_data.rows) + u'-' + _data.field);
        auto* row = new QHBoxLayout(this);
        // The 3 pixels on the left are where paintEvent draws the bar; the chip would cover it
        // without them.
        row->setContentsMargins(3, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(chip);
        chip->installEventFilter(this);
    }
    const DragData& data() const { return _data; }
    void setLit(bool lit) {
        if (lit != _lit) {
            _lit = lit;
            update();
        }
    }
    bool lit() const { return _lit; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!_lit)
            return;
        QPainter p(this);
        p.fillRect(QRect(0, 2, 3, height() - 4), TabroTheme::of(this).action());
    }
    // Turns a left press followed by enough movement into a drag. Other events return false and
    // reach the chip as usual, so a press without much movement still ends in a click and opens
    // the field menu.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != _chip)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton)
                _pressAt = e->position().toPoint();
        } else if (event->type() == QEvent::MouseMove && _pressAt) {
            auto* e = static_cast<QMouseEvent*>(event);
            // Horizontal and vertical movement are added: with a start distance of 10, going 6
            // right and 4 down is enough.
            if ((e->position().toPoint() - *_pressAt).manhattanLength() >=
                QApplication::startDragDistance()) {
                const QPoint grabbed = *_pressAt;
                // Cleared before the drag, because _drag runs an event loop of its own and may
                // never see the matching release here.
                _pressAt.reset();
                _drag(grabbed);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            _pressAt.reset();
        }
        return false;
    }

private:
    void _drag(const QPoint& grabbed) {
        // The content can be rebuilt while exec runs its loop, and the chip may be gone when it
        // returns.
        const QPointer<Chip> chip(_chip);
        auto* drag = new QDrag(this);
        // The drag takes ownership of the mime data.
        drag->setMimeData(_dragMime(_data));
        drag->setPixmap(_chip->plain());
        // The grab point is in the chip's coordinates and the image is the whole chip, so the
        // image stays under the pointer exactly where it was taken.
        drag->setHotSpot(grabbed);
        // The chip stays in its place, faded, while it is dragged.
        auto* fade = new QGraphicsOpacityEffect(_chip);
        fade->setOpacity(0.4);
        _chip->setGraphicsEffect(fade);
        // Gives up the press, so that a release after the drag does not count as a click and open
        // the field menu.
        _chip->setDown(false);
        drag->exec(Qt::MoveAction);
        // Setting no effect also deletes the fade.
        if (chip)
            chip->setGraphicsEffect(nullptr);
    }
    Chip* _chip;
    DragData _data;
    bool _lit = false;
    std::optional<QPoint> _pressAt{};
};

// The drop target around a field zone of the inline form: drops on a field put the dragged one
// before it, drops on the background append it.
class Zone : public QWidget {
public:
    // Only the zone accepts drops. The chips and their wrappers do not, so drag events over them
    // arrive here, and _fieldAt works out which field is meant.
    Zone(SetupEditor* editor, bool rows, QWidget* content, QWidget* parent = nullptr)
        : QWidget(parent), _editor(editor), _rows(rows) {
        setObjectName(rows ? u"rowsZone"_s : u"columnsZone"_s);
        setAcceptDrops(true);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 12);
        column->addWidget(content);
    }
    bool filled() const { return _filled; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const TabroTheme& t = TabroTheme::of(this);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(t.neutrals.border, 1));
        p.setBrush(_filled ? tabroAlpha(t.neutrals.text, t.isDark() ? 0.10 : 0.05) : QColor(Qt::transparent));
        p.drawRoundedRect(box, 12, 12);
    }
    void dragEnterEvent(QDragEnterEvent* event) override { _hover(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { _hover(event); }
    void dragLeaveEvent(QDragLeaveEvent*) override { _light(false, nullptr); }
    // Checks the drop again instead of relying on the last hover, then passes the edit on to the
    // editor. Lights are put out in both cases, since no leave event follows a drop.
    void dropEvent(QDropEvent* event) override {
        const std::optional<DragData> data = _dragDataOf(event->mimeData());
        FieldDrop* over = _fieldAt(event->position().toPoint());
        _light(false, nullptr);
        if (!data || !_accepts(*data, over)) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        // Keeps the field's name, not the widget, because the widget may no longer exist when the
        // queued call runs. No value means a drop on the background.
        const std::optional<QString> before =
            over ? std::optional<QString>(over->data().field) : std::nullopt;
        const QPointer<SetupEditor> editor(_editor);
        const DragData dropped = *data;
        const bool rows = _rows;
        // After the drag's own loop: the drop rebuilds the editor, this zone with it.
        QMetaObject::invokeMethod(
            editor,
            [editor, dropped, rows, before] {
                if (editor)
                    editor->_dropped(dropped, rows, before);
            },
            Qt::QueuedConnection);
    }

private:
    // childAt gives the deepest widget, such as a chip or its delete button, so the search climbs
    // until it meets a FieldDrop. Reaching the zone itself means the background, and the result is
    // null.
    FieldDrop* _fieldAt(const QPoint& at) const {
        for (QWidget* w = childAt(at); w && w != this; w = w->parentWidget())
            if (auto* drop = qobject_cast<FieldDrop*>(w))
                return drop;
        return nullptr;
    }
    // A field cannot be dropped on itself. On the background of its own zone it can, and it then
    // goes to the end: A dragged there in [A, B, C] gives [B, C, A].
    bool _accepts(const DragData& data, FieldDrop* over) const {
        if (over && over->data().field == data.field)
            return false;
        return SetupEditor::_canDrop(*_editor->setup(), data, _rows);
    }
    // Serves both enter and move events, as QDragEnterEvent derives from QDragMoveEvent. The zone
    // and the bar light up under the same rule that dropEvent applies, so what lights is what
    // would be taken.
    void _hover(QDragMoveEvent* event) {
        const std::optional<DragData> data = _dragDataOf(event->mimeData());
        FieldDrop* over = _fieldAt(event->position().toPoint());
        if (data && _accepts(*data, over)) {
            event->acceptProposedAction();
            _light(true, over);
        } else {
            // Still ours, so the move events keep coming, but refused here.
            event->ignore();
            _light(false, nullptr);
        }
    }
    // Sets the zone's fill and lights at most one field's bar. A null field puts all bars out, and
    // setLit repaints only the ones that change.
    void _light(bool filled, FieldDrop* over) {
        if (filled != _filled) {
            _filled = filled;
            update();
        }
        for (FieldDrop* drop : findChildren<FieldDrop*>())
            drop->setLit(drop == over);
    }
    SetupEditor* _editor;
    bool _rows;
    bool _filled = false;
};

} // namespace

// The payload: the zone ("rows" or "columns") on the first line, the field after it.
QMimeData* _dragMime(const DragData& data) {
    // The field "region" in the rows gives "rows", a newline and "region". The zone named is the
    // one the field comes from, not its target.
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kPivotFieldMime),
                  (data.rows ? QByteArrayLiteral("rows\n") : QByteArrayLiteral("columns\n")) +
                      data.field.toUtf8());
    return mime;
}

// Reads what _dragMime writes. Other formats, a payload without a newline and an unknown zone word
// give no value, which the zone treats as a refused drag. The split is at the first newline, so
// everything after it belongs to the field.
std::optional<DragData> _dragDataOf(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(QString::fromLatin1(kPivotFieldMime)))
        return std::nullopt;
    const QByteArray payload = mime->data(QString::fromLatin1(kPivotFieldMime));
    const qsizetype end = payload.indexOf('\n');
    const QByteArray zone = payload.left(end);
    if (end < 0 || (zone != "rows" && zone != "columns"))
        return std::nullopt;
    return DragData{.field = QString::fromUtf8(payload.mid(end + 1)), .rows = zone == "rows"};
}

// ---- Tiles ---------------------------------------------------------------------------------

FieldTile::FieldTile(Params params, QWidget* parent) : TabroControl(parent) {
    setMinimumHeight(52);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 4, 4, 4);
    row->setSpacing(0);
    QLabel* label = inkedLabel(nullptr, QString(), 16, 500, LabelInk::text, u"fieldLabel"_s);
    row->addWidget(boundTexts(this).text(label, std::move(params.label)), 1);
    // Adds one of the four buttons. Without an action the button is hidden but keeps its room, so
    // the same buttons stand under each other in all tiles, even in the first tile, which has no
    // move up.
    const auto button = [row](TabroIcon icon, TextOf tip, const QString& key,
                              const std::function<void()>& action) {
        auto* b = new IconButton(icon, std::move(tip), key, 40);
        QSizePolicy keep = b->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        b->setSizePolicy(keep);
        if (action)
            QObject::connect(b, &QAbstractButton::clicked, b, [action] { action(); });
        else
            b->setVisible(false);
        row->addWidget(b);
    };
    button(TabroIcon::named(u"arrow_upward"), &ReportsTexts::moveUp, u"fieldUp"_s, params.onUp);
    button(TabroIcon::named(u"arrow_downward"), &ReportsTexts::moveDown, u"fieldDown"_s, params.onDown);
    button(TabroIcon::named(u"swap_horiz"), std::move(params.otherLabel), u"fieldMove"_s, params.onOther);
    button(TabroIcon::named(u"close"), &ReportsTexts::remove, u"fieldRemove"_s, params.onRemove);
}

void FieldTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(t.neutrals.background);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

// A repaint is enough: paintEvent reads the theme afresh.
void FieldTile::restyle() {
    update();
}

// The whole tile reacts to a tap, while the remove button inside it handles its own clicks. onTap
// may be set again after construction, as _filters does because its action needs the finished
// tile.
FilterTile::FilterTile(Params params, QWidget* parent) : TabroPressable(parent, 12, Node::widget) {
    setOnTap(params.onTap);
    setMinimumHeight(56);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 0, 8);
    row->setSpacing(0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* label = inkedLabel(nullptr, QString(), 16, 500, LabelInk::text, u"filterLabel"_s);
    QLabel* text = inkedLabel(nullptr, QString(), 14, 400, LabelInk::muted, u"filterText"_s);
    texts->addWidget(boundTexts(this).text(label, std::move(params.label)));
    texts->addWidget(boundTexts(this).text(text, std::move(params.text)));
    row->addLayout(texts, 1);
    auto* remove = new IconButton(TabroIcon::named(u"close"), std::move(params.removeLabel), u"filterRemove"_s, 40);
    if (params.onRemove)
        connect(remove, &QAbstractButton::clicked, this, [f = params.onRemove] { f(); });
    row->addWidget(remove);
}

void FilterTile::paintSurface(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    p.setPen(QPen(t.neutrals.border, 1));
    p.setBrush(t.neutrals.background);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

void FilterTile::restyle() {
    update();
}

// ---- Rules ---------------------------------------------------------------------------------

bool SetupEditor::_hasRoom(const PivotSetup& s, bool rows) {
    // False once the list has reached its limit; the add button or chip is then left out.
    return rows ? s.rows().size() < kMaxRows : s.columns().size() < kMaxColumns;
}

// Here rows names the zone the field leaves. The rows must keep at least one field, so a single
// row field cannot go; columns may become empty, so from there only the room in the rows counts.
bool SetupEditor::_canGoOther(const PivotSetup& s, bool rows) {
    if (rows)
        return s.rows().size() > 1 && s.columns().size() < kMaxColumns;
    return s.rows().size() < kMaxRows;
}

// Here rows names the target zone, while data.rows is the source. Reordering within a zone changes
// no counts and is always allowed; a change of zone follows _canGoOther, asked from the source
// side.
bool SetupEditor::_canDrop(const PivotSetup& s, const DragData& data, bool rows) {
    return data.rows == rows || _canGoOther(s, data.rows);
}

// Columns may be emptied, rows may not: the last row field stays.
bool SetupEditor::_canRemove(const PivotSetup& s, bool rows) {
    return !rows || s.rows().size() > 1;
}

// Builds the setup after a drop, or null when the field is dropped on itself, which _change
// ignores. With rows [A, B] and columns [X], dropping B before X gives rows [A] and columns [B,
// X].
PivotSetupPtr SetupEditor::_drop(const PivotSetup& s, const DragData& data, bool rows,
                                 const std::optional<QString>& before) {
    if (before && *before == data.field)
        return nullptr;
    QStringList source = data.rows ? s.rows() : s.columns();
    // The field is taken out before the target position is looked up, so that position fits the
    // shortened list. Dragging A before C in [A, B, C] leaves [B, C], finds C at 1 and gives [B,
    // A, C].
    source.removeAll(data.field);
    QStringList destination = rows == data.rows ? source : (rows ? s.rows() : s.columns());
    // If the field to insert before is no longer in the list, the dragged one is appended, as with
    // a drop on the background.
    const qsizetype at = before ? destination.indexOf(*before) : -1;
    destination.insert(at < 0 ? destination.size() : at, data.field);
    if (rows)
        return s.copyWith({.rows = destination, .columns = data.rows ? s.columns() : source});
    return s.copyWith({.rows = data.rows ? source : s.rows(), .columns = destination});
}

// Gives the new list of measures, or no value when the only chosen one would be switched off.
std::optional<QStringList> SetupEditor::_switchMeasure(const QStringList& chosen, const QString& measure,
                                                       bool on) {
    if (!on) {
        if (chosen.size() <= 1 && chosen.contains(measure))
            return std::nullopt;
        QStringList out = chosen;
        out.removeAll(measure);
        return out;
    }
    // Goes through the known keys, not the chosen ones, so the order never depends on the order of
    // clicks. With the keys a, b, c and only c chosen, switching a on gives [a, c].
    QStringList out;
    for (const QString& m : pivotMeasureKeys())
        if (chosen.contains(m) || m == measure)
            out.append(m);
    return out;
}

// Names at most two values and counts the rest: North, South, East and West become "North, South"
// with 2 more. One or two values are simply joined, and none gives an empty text. A value without
// a label is shown by its key.
QString SetupEditor::_filterText(const ReportsTexts& t, const QList<PivotFilterValue>& values) {
    QStringList labels;
    for (const PivotFilterValue& v : values)
        labels.append(v.label.isEmpty() ? v.key : v.label);
    if (labels.size() < 3)
        return labels.join(u", "_s);
    return t.filterMore(labels[0] + u", "_s + labels[1], int(labels.size()) - 2);
}

// Fields already in rows or columns cannot be picked again. Filter fields are not added directly;
// they count only through what pivotExclusive returns for them.
QStringList SetupEditor::_fieldExcluded(const PivotSetup& s) {
    QStringList out = s.used();
    out += pivotExclusive(s.used() + s.filterFields());
    return out;
}

// The counterpart of _fieldExcluded: here the fields that already have a filter are left out, and
// those in rows and columns count only through pivotExclusive.
QStringList SetupEditor::_filterExcluded(const PivotSetup& s) {
    QStringList out = s.filterFields();
    out += pivotExclusive(s.used() + s.filterFields());
    return out;
}

// Lists the name order first, with an empty value, then two entries for each chosen measure: three
// measures give seven items. The values have the form measure, bar, direction, and _pickSort
// splits them again, so both must change together.
QList<MenuItem> SetupEditor::_sortItems(const PivotSetup& s, const ReportsTexts& t) {
    QList<MenuItem> items{{.value = {}, .label = t.sortByName(), .key = u"sort-name"_s}};
    for (const QString& m : s.measures()) {
        items.append({.value = m + u"|desc"_s,
                      .label = t.sortBy(t.pivotMeasure(m), true),
                      .key = u"sort-"_s + m + u"-desc"_s});
        items.append({.value = m + u"|asc"_s,
                      .label = t.sortBy(t.pivotMeasure(m), false),
                      .key = u"sort-"_s + m + u"-asc"_s});
    }
    return items;
}

// Offers just the moves that are possible now. The first field has no left, the last no right, and
// a field not in the list has neither. A single row field gets no items at all, as it can neither
// move, change zone nor be removed.
QList<MenuItem> SetupEditor::_fieldItems(const PivotSetup& s, const ReportsTexts& t, bool rows,
                                         const QString& field) {
    const QStringList& list = rows ? s.rows() : s.columns();
    const qsizetype p = list.indexOf(field);
    QList<MenuItem> items;
    if (p > 0)
        items.append({.value = u"left"_s, .label = t.moveLeft(), .key = u"fieldLeft"_s});
    if (p >= 0 && p < list.size() - 1)
        items.append({.value = u"right"_s, .label = t.moveRight(), .key = u"fieldRight"_s});
    if (_canGoOther(s, rows))
        items.append(
            {.value = u"other"_s, .label = rows ? t.moveToColumns() : t.moveToRows(), .key = u"fieldMove"_s});
    if (_canRemove(s, rows))
        items.append({.value = u"remove"_s, .label = t.remove(), .key = u"fieldRemove"_s});
    return items;
}

// Replaces the values of the field's filter in its place, or appends a new filter.
PivotFilters SetupEditor::_withFilter(const PivotFilters& filters, const QString& field,
                                      const QList<PivotFilterValue>& values) {
    PivotFilters out = filters;
    bool found = false;
    for (PivotFilter& f : out)
        if (f.field == field) {
            f.values = values;
            found = true;
        }
    if (!found)
        out.append({.field = field, .values = values});
    // An empty choice thereby removes the filter, and a new filter with nothing chosen never gets
    // in.
    out.removeIf([](const PivotFilter& f) { return f.values.isEmpty(); });
    return out;
}

// ---- The editor ----------------------------------------------------------------------------

SetupEditor::SetupEditor(Params params, QWidget* parent) : TabroControl(parent), _p(std::move(params)) {
    setObjectName(_p.stacked ? u"setupEditorStacked"_s : u"setupEditor"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _build();
}

// Replaces the setup and rebuilds all widgets, so pointers to chips or tiles must not be kept
// across this call.
void SetupEditor::setSetup(PivotSetupPtr setup) {
    _p.setup = std::move(setup);
    _build();
}

void SetupEditor::restyle() {
    _styles.restyle(theme());
}

// The single way out for edits. A null setup means no change. The new setup is not stored here:
// the editor goes on showing the old one until the owner answers with setSetup.
void SetupEditor::_change(PivotSetupPtr setup) {
    if (setup && _p.onChange)
        _p.onChange(std::move(setup));
}

const QStringList& SetupEditor::_list(bool rows) const {
    return rows ? _p.setup->rows() : _p.setup->columns();
}

PivotSetupPtr SetupEditor::_with(bool rows, QStringList list) const {
    return rows ? _p.setup->copyWith({.rows = std::move(list)})
                : _p.setup->copyWith({.columns = std::move(list)});
}

// Moves a field by delta within its zone. A field no longer there, or a step beyond either end,
// changes nothing: in [A, B, C], B by +1 gives [A, C, B], while C by +1 is ignored.
void SetupEditor::_move(bool rows, const QString& field, int delta) {
    QStringList list = _list(rows);
    const qsizetype p = list.indexOf(field);
    if (p < 0 || p + delta < 0 || p + delta >= list.size())
        return;
    list.move(p, p + delta);
    _change(_with(rows, std::move(list)));
}

// Puts the field at the end of the other zone. The limits are not checked here; the tile button
// and the menu item that lead here are offered only where _canGoOther agrees.
void SetupEditor::_toOther(bool rows, const QString& field) {
    QStringList from = _list(rows);
    QStringList to = _list(!rows);
    from.removeAll(field);
    to.append(field);
    _change(rows ? _p.setup->copyWith({.rows = from, .columns = to})
                 : _p.setup->copyWith({.rows = to, .columns = from}));
}

// Relies on its callers in the same way: the last row field gets neither a remove button nor a
// menu item for it.
void SetupEditor::_remove(bool rows, const QString& field) {
    QStringList list = _list(rows);
    list.removeAll(field);
    _change(_with(rows, std::move(list)));
}

void SetupEditor::_removeFilter(const QString& field) {
    PivotFilters filters = _p.setup->filters();
    filters.removeIf([&field](const PivotFilter& f) { return f.field == field; });
    _change(_p.setup->copyWith({.filters = std::move(filters)}));
}

// Called from the chip's toggled signal, when the chip has already changed its look.
void SetupEditor::_measure(const QString& measure, bool on) {
    const std::optional<QStringList> measures = _switchMeasure(_p.setup->measures(), measure, on);
    if (!measures) {
        // The last measure stays: the chip is shown selected again.
        _build();
        return;
    }
    _change(_p.setup->copyWith({.measures = *measures}));
}

// Checks the rule again because the call was queued by the zone, and the setup may have changed
// since the drop.
void SetupEditor::_dropped(const DragData& data, bool rows, const std::optional<QString>& before) {
    if (!_canDrop(*_p.setup, data, rows))
        return;
    _change(_drop(*_p.setup, data, rows, before));
}

void SetupEditor::_add(QWidget* context, bool rows) {
    const QStringList excluded = _fieldExcluded(*_p.setup);
    // The button may be gone by the time the picker opens; the editor itself then serves as the
    // context.
    const QPointer<QWidget> at(context);
    _calls.run(kModal, [this, at, excluded, rows](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = _pickField(at ? at.data() : this, excluded, u"field"_s);
        const std::optional<QString> field = co_await ticket.step(pickCall);
        if (!field)
            co_return;
        // The list is read after the wait, so the field is added to the setup as it is now, not as
        // it was when the picker opened.
        QStringList list = _list(rows);
        list.append(*field);
        _change(_with(rows, std::move(list)));
    });
}

void SetupEditor::_addFilter(QWidget* context) {
    const QStringList excluded = _filterExcluded(*_p.setup);
    const QPointer<QWidget> at(context);
    _calls.run(kModal, [this, at, excluded](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto pickCall = _pickField(at ? at.data() : this, excluded, u"filterField"_s);
        const std::optional<QString> field = co_await ticket.step(pickCall);
        // The filter sheet follows the picker only while the editor is still on screen. It opens
        // from the editor, not from the button that started the picker.
        if (!field || !isVisible())
            co_return;
        _editFilter(this, *field);
    });
}

// Opens the sheet of values for one field, with the current ones chosen. A field without a filter
// starts with none, which is how _addFilter uses it. Without a controller nothing opens.
void SetupEditor::_editFilter(QWidget* context, const QString& field) {
    if (!_p.controller)
        return;
    QList<PivotFilterValue> chosen;
    for (const PivotFilter& f : _p.setup->filters())
        if (f.field == field)
            chosen = f.values;
    const QPointer<QWidget> at(context);
    BusinessController* c = _p.controller;
    const ReportFilter filter = _p.filter;
    _calls.run(kModal, [this, at, c, filter, field, chosen](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto sheetCall = _openFilterSheet(at ? at.data() : this, *c, filter, field, chosen);
        const std::optional<QList<PivotFilterValue>> values = co_await ticket.step(sheetCall);
        // No value means the sheet gave no answer and the filter stays as it is. An empty list is
        // an answer, and _withFilter then removes the filter.
        if (!values)
            co_return;
        _change(_p.setup->copyWith({.filters = _withFilter(_p.setup->filters(), field, *values)}));
    });
}

// The items come from _fieldItems, and the words compared below must match the values given there.
// With no items, as for a single row field, no menu opens.
void SetupEditor::_fieldMenu(QWidget* chip, bool rows, const QString& field) {
    QList<MenuItem> items = _fieldItems(*_p.setup, Strings::of(this).reports(), rows, field);
    if (items.isEmpty())
        return;
    const QPointer<QWidget> at(chip);
    _calls.run(kModal, [this, at, items, rows, field](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto menuCall = _menuAt(at ? at.data() : this, items);
        const std::optional<QString> picked = co_await ticket.step(menuCall);
        if (!picked)
            co_return;
        if (*picked == u"left"_s)
            _move(rows, field, -1);
        else if (*picked == u"right"_s)
            _move(rows, field, +1);
        else if (*picked == u"other"_s)
            _toOther(rows, field);
        else if (*picked == u"remove"_s)
            _remove(rows, field);
    });
}

void SetupEditor::_pickSort(QWidget* button) {
    QList<MenuItem> items = _sortItems(*_p.setup, Strings::of(this).reports());
    const QPointer<QWidget> at(button);
    _calls.run(kModal, [this, at, items](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto menuCall = _menuAt(at ? at.data() : this, items, 260);
        const std::optional<QString> picked = co_await ticket.step(menuCall);
        if (!picked)
            co_return;
        // The empty value is the name order: the sort becomes an empty optional, which _sort shows
        // with the text for sorting by name.
        if (picked->isEmpty()) {
            _change(_p.setup->copyWith({.sort = std::optional<QString>()}));
            co_return;
        }
        // A value "qty|asc" gives the measure "qty" and the direction "asc". A value without a bar
        // would sort descending.
        const QStringList parts = picked->split(u'|');
        _change(_p.setup->copyWith(
            {.sort = std::optional<QString>(parts.value(0)), .direction = parts.value(1, u"desc"_s)}));
    });
}

QWidget* SetupEditor::_caption(TextOf text) {
    // Made through _styles, so that restyle reaches the label later.
    QLabel* label = _styles.make(nullptr, _p.stacked ? 15 : 13, 600, TabroLabelStyles::Tone::muted);
    boundTexts(this).text(label, std::move(text));
    label->setContentsMargins(0, 0, 0, 8);
    return label;
}

// Builds the rows or the columns: tiles with buttons when stacked, otherwise chips inside a drop
// zone. Both forms lead to the same edits and take their limits from the same rules.
QWidget* SetupEditor::_fields(TextOf label, bool rows) {
    BoundTexts& texts = boundTexts(this);
    const PivotSetup& s = *_p.setup;
    const QStringList& list = _list(rows);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_caption(std::move(label)));
    const QString prefix = zoneKey(rows) + u'-';
    // Returns a function, not a text, so the name can be looked up again when the language
    // changes.
    const auto fieldName = [](const QString& field) {
        return [field](const Strings& s) { return s.reports().pivotField(field); };
    };
    if (_p.stacked) {
        // Only columns have a text for an empty list, as the edits offered here always leave a row
        // field.
        if (list.isEmpty()) {
            QLabel* none = _styles.make(nullptr, 14, 400, TabroLabelStyles::Tone::muted, u"noColumns"_s);
            texts.text(none, &ReportsTexts::noColumns);
            none->setContentsMargins(0, 0, 0, 4);
            column->addWidget(none);
        }
        for (int i = 0; i < list.size(); ++i) {
            const QString field = list[i];
            FieldTile::Params tile{.label = fieldName(field)};
            // An action left unset makes FieldTile hide that button but keep its room.
            if (i > 0)
                tile.onUp = [this, rows, field] { _move(rows, field, -1); };
            if (i < list.size() - 1)
                tile.onDown = [this, rows, field] { _move(rows, field, +1); };
            if (_canGoOther(s, rows))
                tile.onOther = [this, rows, field] { _toOther(rows, field); };
            tile.otherLabel = rows ? TextOf(&ReportsTexts::moveToColumns) : TextOf(&ReportsTexts::moveToRows);
            // The same rule as _canRemove.
            if (!(rows && list.size() < 2))
                tile.onRemove = [this, rows, field] { _remove(rows, field); };
            auto* w = new FieldTile(tile);
            w->setObjectName(prefix + field);
            column->addWidget(w);
            column->addSpacing(8);
        }
        if (_hasRoom(s, rows)) {
            auto* add = new TabroButton({.glyph = TabroIcon::named(u"add"),
                                         .kind = TabroButtonKind::secondary,
                                         .compact = true,
                                         .key = u"add-"_s + zoneKey(rows)});
            texts.text(add, &ReportsTexts::addField);
            // Set after construction, because the action needs the pointer to the button as the
            // place to open the picker from.
            add->setAction([this, add, rows] { _add(add, rows); });
            column->addWidget(add, 0, Qt::AlignLeft);
        }
        return box;
    }
    auto* chips = new QWidget;
    auto* wrap = new WrapLayout(chips, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const QString& field : list) {
        Chip::Params params{.text = fieldName(field), .key = prefix + field};
        if (_canRemove(s, rows)) {
            params.onDelete = [this, rows, field] { _remove(rows, field); };
            params.deleteTip = &ReportsTexts::remove;
        }
        auto* chip = new Chip(params);
        texts.toolTip(chip, &ReportsTexts::fieldActions);
        connect(chip, &QAbstractButton::clicked, this,
                [this, chip, rows, field] { _fieldMenu(chip, rows, field); });
        // The wrapper records the zone the field is in now; a drop compares it with the target
        // zone to tell a reorder from a change of zone.
        wrap->addWidget(new FieldDrop(chip, {.field = field, .rows = rows}));
    }
    if (_hasRoom(s, rows)) {
        auto* add = new Chip(
            {.text = &ReportsTexts::addShort, .key = u"add-"_s + zoneKey(rows), .icon = TabroIcon::named(u"add")});
        connect(add, &QAbstractButton::clicked, this, [this, add, rows] { _add(add, rows); });
        wrap->addWidget(add);
    }
    column->addWidget(chips);
    return new Zone(this, rows, box);
}

QWidget* SetupEditor::_measures() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_caption(&ReportsTexts::measuresLabel));
    auto* chips = new QWidget;
    auto* wrap = new WrapLayout(chips, 8);
    wrap->setContentsMargins(0, 0, 0, 0);
    // Shows every known measure, chosen or not, in the key order that _switchMeasure also keeps.
    for (const QString& m : pivotMeasureKeys()) {
        auto* chip = new Chip({.text = [m](const Strings& s) { return s.reports().pivotMeasure(m); },
                               .key = u"measure-"_s + m,
                               .selected = _p.setup->measures().contains(m)});
        // Connected after the chip has its initial state, so building the chips never causes an
        // edit or a further rebuild.
        connect(chip, &QAbstractButton::toggled, this, [this, m](bool on) { _measure(m, on); });
        wrap->addWidget(chip);
    }
    column->addWidget(chips);
    return box;
}

QWidget* SetupEditor::_filters() {
    BoundTexts& texts = boundTexts(this);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_caption(&ReportsTexts::filtersLabel));
    if (_p.stacked) {
        for (const PivotFilter& f : _p.setup->filters()) {
            const QString field = f.field;
            auto* tile = new FilterTile({.label = [field](const Strings& s) { return s.reports().pivotField(field); },
                                         .text = [values = f.values](const Strings& s) {
                                             return _filterText(s.reports(), values);
                                         },
                                         .onRemove = [this, field] { _removeFilter(field); },
                                         .removeLabel = &ReportsTexts::remove});
            tile->setOnTap([this, tile, field] { _editFilter(tile, field); });
            tile->setObjectName(u"filter-"_s + field);
            column->addWidget(tile);
            column->addSpacing(8);
        }
        auto* add = new TabroButton({.glyph = TabroIcon::named(u"filter_list"),
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = u"addFilter"_s});
        texts.text(add, &ReportsTexts::addFilter);
        add->setAction([this, add] { _addFilter(add); });
        column->addWidget(add, 0, Qt::AlignLeft);
        return box;
    }
    auto* chips = new QWidget;
    auto* wrap = new WrapLayout(chips, 8, true);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const PivotFilter& f : _p.setup->filters()) {
        const QString field = f.field;
        // Field and values share one chip here, for instance "Region: North, South", where the
        // stacked form has a line for each.
        auto* chip = new Chip({.text = [field, values = f.values](const Strings& s) -> QString {
                                   const ReportsTexts& t = s.reports();
                                   return t.pivotField(field) + u": "_s + _filterText(t, values);
                               },
                               .key = u"filter-"_s + field,
                               .onDelete = [this, field] { _removeFilter(field); },
                               .deleteTip = &ReportsTexts::remove});
        connect(chip, &QAbstractButton::clicked, this, [this, chip, field] { _editFilter(chip, field); });
        wrap->addWidget(chip);
    }
    auto* add = new Chip(
        {.text = &ReportsTexts::addFilter, .key = u"addFilter"_s, .icon = TabroIcon::named(u"filter_list")});
    connect(add, &QAbstractButton::clicked, this, [this, add] { _addFilter(add); });
    wrap->addWidget(add);
    column->addWidget(chips);
    return box;
}

QWidget* SetupEditor::_sort() {
    const PivotSetup& setup = *_p.setup;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_caption(&ReportsTexts::sortLabel));
    // Starts with empty texts; the binding below supplies the value and the action together.
    auto* button = new TabroSelectButton({.value = QString(),
                                          .onTap = {},
                                          .icon = TabroIcon::named(u"sort").toIcon(),
                                          .label = QString(),
                                          .caption = {}});
    button->setObjectName(u"pivotSort"_s);
    // The sort and direction are copied, not read from the setup later. A changed sort shows
    // because setSetup builds a new button.
    boundTexts(this).bind(button, [this, button, sort = setup.sort(), desc = setup.direction() == u"desc"_s](
                                      const Strings& s) {
        const ReportsTexts& t = s.reports();
        const QString value = sort ? t.sortBy(t.pivotMeasure(*sort), desc) : t.sortByName();
        button->setParams({.value = value,
                           .onTap = [this, button] { _pickSort(button); },
                           .icon = TabroIcon::named(u"sort").toIcon(),
                           .label = value,
                           .caption = {}});
    });
    // When stacked, no alignment is given, so the button fills the width; inline it keeps its own
    // width at the left.
    column->addWidget(button, 0, _p.stacked ? Qt::Alignment() : Qt::AlignLeft);
    return box;
}

// Builds the whole content anew from the setup, with no attempt to update single widgets. Without
// a setup it leaves everything as it is.
void SetupEditor::_build() {
    if (!_p.setup)
        return;
    // Not deleted on the spot, because a rebuild can run inside the signal of a chip or button
    // that belongs to the old content.
    if (_content)
        tabroDropLater(_content);
    // Emptied before any new label is made, so restyle deals only with the labels of the new
    // content.
    _styles = TabroLabelStyles();
    _content = new QWidget;
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (_p.stacked) {
        column->addWidget(_fields(&ReportsTexts::rowsLabel, true));
        column->addSpacing(18);
        column->addWidget(_fields(&ReportsTexts::columnsLabel, false));
        column->addSpacing(18);
        column->addWidget(_measures());
        column->addSpacing(18);
        column->addWidget(_filters());
        column->addSpacing(18);
        column->addWidget(_sort());
    } else {
        auto* zones = new QHBoxLayout;
        zones->setSpacing(24);
        // Equal stretch gives both zones the same width. In the last line the filters take the
        // free space and the sort button only what it needs.
        zones->addWidget(_fields(&ReportsTexts::rowsLabel, true), 1);
        zones->addWidget(_fields(&ReportsTexts::columnsLabel, false), 1);
        column->addLayout(zones);
        column->addSpacing(16);
        column->addWidget(_measures());
        column->addSpacing(16);
        auto* last = new QHBoxLayout;
        last->setSpacing(24);
        last->addWidget(_filters(), 1);
        last->addWidget(_sort(), 0);
        column->addLayout(last);
    }
    layout()->addWidget(_content);
}

// ---- The setup sheet -----------------------------------------------------------------------

SetupSheet::SetupSheet(TabroRoute* route, BusinessController& controller, ReportFilter filter,
                       PivotSetupPtr setup, QWidget* parent)
    : TabroControl(parent), _route(route), _draft(std::move(setup)) {
    setObjectName(u"setupSheet"_s);
    const ReportsTexts& t = Strings::of(route).reports();
    _editor = new SetupEditor({.controller = &controller,
                               .filter = std::move(filter),
                               .setup = _draft,
                               .stacked = true,
                               .onChange = [this](PivotSetupPtr next) {
                                   // The draft is kept first and then shown. Edits change only
                                   // this draft, so closing the sheet without the button leaves
                                   // the caller's setup as it was.
                                   _draft = std::move(next);
                                   _editor->setSetup(_draft);
                               }});
    const QPointer<TabroRoute> open(route);
    auto* apply = new TabroButton({.label = t.showTable(),
                                   .action =
                                       [this, open] {
                                           // A closed route is left alone, so a second press
                                           // cannot pop it again. The draft is read at the press
                                           // and therefore holds the latest edits.
                                           if (open && !open->isClosed())
                                               open->pop(QVariant::fromValue(_draft));
                                       },
                                   .fullWidth = true,
                                   .key = u"setupApply"_s});
    auto* sheet = new PinnedSheet(
        {.title = t.whatToShow(), .closeKey = u"setupClose"_s, .children = {_editor}, .button = apply}, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheet);
}

// Gives the edited setup, or null when there is no result. The controller is held by pointer for
// as long as the sheet is open, so it must outlive the sheet.
QCoro::Task<PivotSetupPtr> _openSetupSheet(QWidget* context, BusinessController& controller,
                                           ReportFilter filter, PivotSetupPtr setup) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    TabroRoute* route = showTabroSheet(
        context, [c, filter, setup](TabroRoute* r) { return new SetupSheet(r, *c, filter, setup); },
        std::nullopt, false);
    auto endedCall = TabroRoute::result(route);
    const std::optional<QVariant> ended = co_await page.step(endedCall);
    if (!ended)
        co_return PivotSetupPtr();
    // Must name the same type that the button put into the variant; with any other content value()
    // gives a null pointer.
    co_return ended->value<PivotSetupPtr>();
}

} // namespace pivot

#include "pivot_setup_editor.moc"

#include "moc_pivot_setup_editor.cpp"
