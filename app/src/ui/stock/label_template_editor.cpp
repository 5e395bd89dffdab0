/*
 * Edits a label template and shows a drawing of the printed label beside the form. The state lives
 * in plain members: widgets write into them, draft() gathers them for the preview request and for
 * saving, and a rebuild of the page reads them back. Changes that alter the print go through
 * _changed(), which redraws with the last answer and starts a timer, so _refresh() asks the server
 * after a pause; other changes go straight to apply(). apply() brings the size choice, the texts
 * and the save button in line with the members, and calls _build() when the layout must switch
 * between wide and narrow.
 */
#include "ui/stock/label_template_editor.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/stock/production_api.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/retext.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/menu_pictures.h"
#include "ui/menu/menu_screen.h"
#include "ui/stock/document_screen.h"
#include "ui/stock/stock_form_parts.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/workspace.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPanelWidth = 440;
// Bounds in millimetres. They clamp a stored size, refuse a typed one and fill the range hints
// under the boxes, so all three stay in agreement.
constexpr int kMinWidth = 20;
constexpr int kMaxWidth = 120;
constexpr int kMinHeight = 15;
constexpr int kMaxHeight = 200;
// Characters per line assumed for measuring until an answer brings its own number.
constexpr int kDefaultChars = 38;

// A size in millimetres offered as a segment of its own; a size that matches none of them counts
// as custom.
struct Preset {
    int width;
    int height;
};
constexpr Preset kPresets[] = {{58, 40}, {58, 60}, {40, 30}};

// The text is both the label of a segment and its value. The size choice splits it again on the
// same "×" sign, so the sign has to change in both places or in neither.
QString presetValue(int width, int height) {
    return QString::number(width) + u"×"_s + QString::number(height);
}

// A whole number of the text, trimmed; none for anything else.
std::optional<int> wholeNumber(const QString& text) {
    // Four digits at most keep toInt() within range. " 58 " gives 58 and "0058" gives 58 too;
    // "12345", "-5", "5.5" and an empty text give none.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]{1,4}"_s));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toInt();
}

TabroTextStyle labelStyle(double size) {
    return TabroTextStyle{.size = size, .lineHeight = 1.25};
}

} // namespace

// ---- The drawing ------------------------------------------------------------------------------

LabelPreview::LabelPreview(int widthMm, int heightMm, std::optional<LabelPreviewAnswer> answer, QWidget* parent)
    : TabroControl(parent), _widthMm(std::max(1, widthMm)), _heightMm(std::max(1, heightMm)),
      _answer(std::move(answer)) {
    setObjectName(u"labelPreviewBox"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void LabelPreview::setLabel(int widthMm, int heightMm, std::optional<LabelPreviewAnswer> answer) {
    // At least one millimetre, as in the constructor, so the box never has a zero or negative
    // side.
    _widthMm = std::max(1, widthMm);
    _heightMm = std::max(1, heightMm);
    _answer = std::move(answer);
    // The size hints are computed from the millimetres, so the layout has to ask for them again; a
    // repaint alone would keep the old place.
    updateGeometry();
    update();
}

void LabelPreview::setLogo(std::optional<QImage> logo) {
    _logo = std::move(logo);
    update();
}

// Pixels per millimetre, kept between 1 and 7. A 58 mm label in 290 pixels gets 5; in 800 pixels
// it stops at 7 and is 406 pixels wide; in 40 pixels it stays at 1 and is wider than the place it
// has.
double LabelPreview::scaleFor(double available, int widthMm) {
    return std::clamp(available / std::max(1, widthMm), 1.0, 7.0);
}

// Measured but not drawn. Two thirds of the line's characters in the wide letter Ш set a least
// width for the text, so a label with short lines does not get oversized letters. With 38
// characters the run is 25 letters.
QString LabelPreview::reference() const {
    const int chars = _answer ? _answer->chars.value_or(kDefaultChars) : kDefaultChars;
    return QString(2 * chars / 3, QChar(0x0428));
}

QStringList LabelPreview::lines() const {
    return _answer ? _answer->lines : QStringList();
}

// Finds the font size at which the widest text just fits the label. Every text is measured at size
// 10 in the normal weight, and the size is then scaled by the room there is. paintEvent() takes
// its scale, inner width and font size from here.
LabelPreview::Metrics LabelPreview::metrics(double available) const {
    Metrics m;
    m.scale = scaleFor(available, _widthMm);
    QStringList measured = lines();
    const QString logoText = _answer ? _answer->logoText : QString();
    if (!logoText.isEmpty())
        measured.append(logoText);
    measured.append(reference());
    // Starts at one, so that texts without any width cannot lead to a division by zero below.
    double widest = 1;
    for (const QString& text : measured)
        widest = std::max(widest, textWidth(this, text, labelStyle(10)));
    m.widest = widest;
    // Two millimetres stay free on the left and on the right; paintEvent() uses the same two as
    // its padding, and the two have to match.
    m.inner = _widthMm * m.scale - 4 * m.scale;
    // At scale 5 a 58 mm label has 270 pixels inside; a widest text of 225 pixels at size 10 gives
    // 12. The bounds keep very long lines at 4, where the clip cuts them, and short ones at 18.
    m.fontSize = std::clamp(10 * m.inner / widest, 4.0, 18.0);
    return m;
}

// The scaled height plus six pixels, which leave room under the box for the shadow. A 58 by 40
// label at a width of 290 needs 200 + 6.
int LabelPreview::heightForWidth(int width) const {
    return int(std::ceil(_heightMm * scaleFor(width, _widthMm))) + 6;
}

// The size at the largest scale, 7: a 58 by 40 label asks for 406 by 286.
QSize LabelPreview::sizeHint() const {
    return {_widthMm * 7, _heightMm * 7 + 6};
}

// The height at the smallest scale, 1. The width may go down to zero, so the label never keeps its
// window from getting narrower.
QSize LabelPreview::minimumSizeHint() const {
    return {0, _heightMm + 6};
}

void LabelPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Metrics m = metrics(width());
    const double boxWidth = _widthMm * m.scale;
    const double boxHeight = _heightMm * m.scale;
    // Centred when the widget is wider than the label. When the label is wider, it starts at the
    // left edge rather than at a negative position.
    const double left = std::max(0.0, (width() - boxWidth) / 2);
    const QRectF box(left, 0.5, boxWidth, boxHeight);
    // A soft shadow below, then the white label.
    for (int i = 3; i >= 1; --i) {
        // The three copies overlap, which makes the shadow fade: the first pixel under the box is
        // covered three times, the third one once.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 12));
        p.drawRoundedRect(box.translated(0, i), 6, 6);
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(theme().neutrals.border, 1));
    p.drawRoundedRect(box, 6, 6);

    const double pad = 2 * m.scale;
    const QRectF inner(box.left() + pad, box.top() + pad, m.inner, boxHeight - 2 * pad);
    // A label of four millimetres or less in either direction is all padding, so only the blank
    // box is drawn.
    if (inner.width() <= 0 || inner.height() <= 0)
        return;

    // The column, laid out at full size, then shrunk as a whole when taller than the label.
    const double lineHeight = m.fontSize * 1.25;
    // The height is summed under the same conditions, and with the same heights, as the drawing
    // below uses. A part added to one has to be added to the other, or the shrinking comes out
    // wrong.
    double columnHeight = 0;
    const QString logoUrl = _answer ? _answer->logoUrl : QString();
    const QString logoText = _answer ? _answer->logoText : QString();
    const QStringList shownLines = lines();
    // The picture alone is not enough: the current answer must still name a logo. Without this a
    // picture loaded earlier would stay after the logo is switched off.
    const bool drawLogo = !logoUrl.isEmpty() && _logo && !_logo->isNull();
    const double logoHeight = 12 * m.scale;
    if (drawLogo)
        columnHeight += logoHeight;
    if (!logoText.isEmpty())
        columnHeight += lineHeight;
    columnHeight += lineHeight * shownLines.size();
    // At scale 5 a 40 mm label has 180 pixels inside. With font size 12 a logo of 60, a logo text
    // of 15 and eleven lines of 15 make 240, so everything is drawn at 0.75.
    const double shrink = columnHeight > inner.height() ? inner.height() / columnHeight : 1.0;

    p.save();
    // The clip is set before the shift and the scaling, so it stays the true inner area of the
    // label however much the column shrinks.
    p.setClipRect(inner);
    p.translate(inner.topLeft());
    p.scale(shrink, shrink);
    double y = 0;
    if (drawLogo) {
        // The logo is shown in black, as the text is. SourceIn keeps the transparency of the
        // picture and replaces its colours, which needs a format with an alpha channel. The tint
        // goes to a copy, so _logo keeps its colours for the next paint.
        QImage black = _logo->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            // The block ends this painter before the image it paints on is itself drawn.
            QPainter tint(&black);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(black.rect(), Qt::black);
        }
        // Keeps the proportions at a fixed height of 12 mm: a picture of 200 by 100 drawn 60
        // pixels high is 120 wide.
        const double w = logoHeight * black.width() / std::max(1, black.height());
        p.drawImage(QRectF((m.inner - w) / 2, y, w, logoHeight), black);
        y += logoHeight;
    }
    p.setPen(Qt::black);
    // The spare part of the line height is split above and below the letters: size 12 has lines of
    // 15, so 1.5 goes above. drawText() at a point takes the baseline, which is why the ascent is
    // added to it below.
    const double lead = (lineHeight - m.fontSize) / 2;
    if (!logoText.isEmpty()) {
        TabroTextStyle bold = labelStyle(m.fontSize);
        bold.weight = QFont::Bold;
        p.setFont(bold.font(tabroTextScale(this)));
        p.drawText(QRectF(0, y, m.inner, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                   logoText);
        y += lineHeight;
    }
    p.setFont(labelStyle(m.fontSize).font(tabroTextScale(this)));
    for (const QString& line : shownLines) {
        // One line each, cut at the inner edge by the clip.
        p.drawText(QPointF(0, y + lead + QFontMetricsF(p.font()).ascent()), line);
        y += lineHeight;
    }
    p.restore();
}

// ---- The page ---------------------------------------------------------------------------------

const QStringList& LabelTemplateEditor::fieldKeys() {
    static const QStringList keys{u"NAME"_s, u"MADE_BY"_s, u"MADE_AT"_s, u"EXPIRES_AT"_s, u"WEIGHT"_s, u"LOT"_s};
    return keys;
}

// A group is shown by the preparations in it, not by its code. One or two names are joined; of
// five, the first two are named and the other three are given as a number.
QString LabelTemplateEditor::groupTitle(const StockTexts& t, const QStringList& names) {
    if (names.isEmpty())
        return t.groupWithoutPreps();
    if (names.size() <= 2)
        return names.join(u", "_s);
    return t.groupsMore(names.mid(0, 2).join(u", "_s), int(names.size()) - 2);
}

// Copies the template into the members the form works on, with defaults for what it lacks or when
// there is none. _root has to exist before _build(), and _build() runs before _load(), so the page
// has something to show while the items are on their way.
LabelTemplateEditor::LabelTemplateEditor(BusinessController& controller, std::optional<LabelTemplate> labelTemplate,
                                         QWidget* parent)
    : AppScreen(controller, parent), _template(std::move(labelTemplate)), _operationId(uuidV7()),
      _timer(new QTimer(this)) {
    setObjectName(u"labelTemplateEditor"_s);
    const LabelTemplate t = _template.value_or(LabelTemplate());
    _name = t.name;
    // A stored size the editor could not have made (out of its bounds) is brought to the
    // nearest it can.
    const auto sizeOr = [](const std::optional<qint64>& mm, int fallback, int low, int high) {
        // Clamped while still 64 bits wide, so the narrowing to int cannot overflow. A stored
        // width of 150 becomes 120, one of 5 becomes 20, and a missing one becomes 58.
        return mm ? int(std::clamp<qint64>(*mm, low, high)) : fallback;
    };
    _width = sizeOr(t.widthMm, 58, kMinWidth, kMaxWidth);
    _height = sizeOr(t.heightMm, 40, kMinHeight, kMaxHeight);
    // The texts are kept apart from the numbers: they hold what stands in the boxes, even while it
    // is not an acceptable size.
    _widthText = QString::number(_width);
    _heightText = QString::number(_height);
    // A missing list and an empty one differ: the first takes the usual four fields, the second
    // leaves nothing ticked. A repeated key is taken once, because rows are found by their key.
    if (t.fields) {
        for (const QString& key : *t.fields)
            if (!_ticked.contains(key))
                _ticked.append(key);
    } else {
        _ticked = {u"NAME"_s, u"MADE_AT"_s, u"EXPIRES_AT"_s, u"WEIGHT"_s};
    }
    // Every field gets a row: the ticked ones first, in their stored order, then the rest. Stored
    // WEIGHT, NAME gives WEIGHT, NAME, MADE_BY, MADE_AT, EXPIRES_AT, LOT.
    _order = _ticked;
    for (const QString& key : fieldKeys())
        if (!_order.contains(key))
            _order.append(key);
    _categories = t.categories;
    _itemIds = t.itemIds;
    _default = t.isDefault.value_or(_isNew());
    _logo = t.showLogo.value_or(true);
    _active = t.active.value_or(true);

    // Each change starts the timer anew, so the request goes out 300 ms after the last one: three
    // letters typed 100 ms apart cost one preview, not three.
    _timer->setSingleShot(true);
    _timer->setInterval(300);
    connect(_timer, &QTimer::timeout, this, [this] { _refresh(); });

    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    _build();
    _load();
}

LabelTemplateEditor::~LabelTemplateEditor() {
    _timer->stop();
}

// Shows the editor as a full page and waits until it closes. The result is the saved template that
// _save() hands to closeWindowOf(); leaving by the back button carries no template and gives none.
// The page keeps a pointer to the controller, which therefore has to outlive it.
QCoro::Task<std::optional<LabelTemplate>>
LabelTemplateEditor::open(QWidget* context, BusinessController& controller, std::optional<LabelTemplate> labelTemplate) {
    const TabroOwnerWatch<QWidget> page(context);
    BusinessController* c = &controller;
    auto pageCall = openFullPage(context, u"labelTemplatePage"_s, [c, labelTemplate](QWidget* window) -> QWidget* {
        return new LabelTemplateEditor(*c, labelTemplate, window);
    });
    const std::optional<QVariant> result = co_await page.step(pageCall);
    if (!result || !result->canConvert<LabelTemplate>())
        co_return std::nullopt;
    co_return result->value<LabelTemplate>();
}

const StockTexts& LabelTemplateEditor::_t() const {
    return Strings::of(this).stock();
}

bool LabelTemplateEditor::_wide() const {
    return wideWidth();
}

void LabelTemplateEditor::setPreviewDelay(int ms) {
    _timer->setInterval(ms);
}

// _order decides the sequence and _ticked only says what is in it, so the order of ticking does
// not matter. With the order NAME, LOT, WEIGHT, ticking WEIGHT and then NAME gives NAME, WEIGHT.
QStringList LabelTemplateEditor::_ordered() const {
    QStringList out;
    for (const QString& key : _order)
        if (_ticked.contains(key))
            out.append(key);
    return out;
}

// The sizes are the last accepted numbers, not the text in the boxes. The active flag is left out
// here; _save() adds it for an existing template.
LabelTemplateDraft LabelTemplateEditor::draft() const {
    return LabelTemplateDraft{.name = _name.trimmed(),
                              .widthMm = _width,
                              .heightMm = _height,
                              .fields = _ordered(),
                              .showLogo = _logo,
                              .itemIds = _itemIds,
                              .categories = _categories,
                              .isDefault = _default};
}

bool LabelTemplateEditor::valid() const {
    return !_name.trimmed().isEmpty() && !_ticked.isEmpty() && _width >= kMinWidth && _height >= kMinHeight;
}

// ---- Loading and the preview --------------------------------------------------------------------

void LabelTemplateEditor::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto itemsCall = guard(this, [c] { return ProductionApi(*c).kitchenItems(); });
        const std::optional<QList<KitchenItem>> items = co_await ticket.step(itemsCall);
        if (!items)
            co_return;
        // Only semi-finished items are kept. Both pickers, the names under the form and the groups
        // are drawn from this list.
        _preps.clear();
        for (const KitchenItem& item : *items)
            if (item.type == u"SEMI_FINISHED")
                _preps.append(item);
        _loaded = true;
        // The names and groups come from _preps, so the page is built again now that it is filled.
        // The form reads the members, so nothing entered is lost by that.
        _build();
        _refresh();
    });
}

void LabelTemplateEditor::_refresh() {
    // With no field ticked there is nothing to ask for, and the last picture stays.
    if (_ticked.isEmpty())
        return;
    // Only the newest request's answer is shown: a slow older one must not replace it.
    calls().run(u"labelPreview"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        LabelTemplateDraft sent = draft();
        // The preview goes out under a fixed name from the texts, not the typed one. That is why
        // the name box calls apply() and not _changed().
        sent.name = _t().previewName();
        BusinessController* c = &controller();
        auto previewCall = guard(this, [c, sent] { return ProductionApi(*c).labelPreview(sent); });
        const std::optional<LabelPreviewAnswer> answer = co_await ticket.step(previewCall);
        if (!answer)
            co_return;
        const bool first = !_preview && !_loaded;
        _preview = answer;
        if (first)
            _build();
        else if (_drawing)
            _drawing->setLabel(_width, _height, _preview);
        _showLogo();
    });
}

void LabelTemplateEditor::_showLogo() {
    if (!_drawing)
        return;
    const QString address = _preview ? _preview->logoUrl : QString();
    // The old logo goes first, so it is not seen on the new label while the next one loads or when
    // the answer has none.
    _drawing->setLogo(std::nullopt);
    if (address.isEmpty())
        return;
    // The picture may arrive after a rebuild has replaced the drawing. The guarded pointer is null
    // once that drawing is gone, and the late picture is then dropped.
    const QPointer<LabelPreview> drawing(_drawing);
    // Fetched apart from the server client: the address comes from outside and gets no token.
    MenuPictures::instance().load(address, _drawing, [drawing](std::optional<QImage> image) {
        if (drawing)
            drawing->setLogo(std::move(image));
    });
}

// For every change that shows on the printed label: size, fields, their order, the logo. The new
// size is drawn at once with the lines of the last answer, and the timer then brings a fresh one.
void LabelTemplateEditor::_changed() {
    if (_drawing)
        _drawing->setLabel(_width, _height, _preview);
    apply();
    _timer->start();
}

// ---- Drawing the page -------------------------------------------------------------------------

// The form stays (each part built re-texts and re-colours itself), so what is typed, ticked and
// focused stays through a new language or theme.
void LabelTemplateEditor::retranslate() {
    // These two lines are put together from data, so they are filled here; the other texts of the
    // form renew themselves through retextOnLanguage().
    _fillChoices();
}

// The form and the preview stand side by side from a window of 900; crossing it lays out anew.
void LabelTemplateEditor::widthChanged(WidthClass) {
    // Put off until the current resize has been handled, since apply() may replace the whole page.
    // It compares the widths again, so a window that has crossed back by then is not rebuilt.
    if (_shownWide && *_shownWide != _wide())
        QTimer::singleShot(0, this, [this] { apply(); });
}

// Moves a field by its handle: the press remembers the key and the release works out the target
// row. Qt sends the release to the widget that was pressed, wherever the pointer is by then, so
// the position is mapped into _fieldsBox before it is compared with the rows.
bool LabelTemplateEditor::eventFilter(QObject* watched, QEvent* event) {
    auto* handle = qobject_cast<QWidget*>(watched);
    if (!handle || !_fieldsBox)
        return AppScreen::eventFilter(watched, event);
    const QString key = handle->property("fieldKey").toString();
    if (event->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            _dragKey = key;
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && !_dragKey.isEmpty()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Taking the key also clears it, so the drag is over whatever comes of the release.
        const QString dragged = std::exchange(_dragKey, QString());
        const int from = int(_order.indexOf(dragged));
        const double y = handle->mapTo(_fieldsBox, mouse->position().toPoint()).y();
        // A release below all rows means the last place. Otherwise the first row whose bottom lies
        // under the pointer is the target: with rows 30 pixels high, 45 falls in the second row,
        // index 1.
        int to = int(_order.size()) - 1;
        const QList<QWidget*> rows = _fieldsBox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        int index = 0;
        for (const QString& k : _order) {
            QWidget* row = _fieldsBox->findChild<QWidget*>(u"labelFieldRow-"_s + k, Qt::FindDirectChildrenOnly);
            if (row && y < row->geometry().bottom()) {
                to = index;
                break;
            }
            ++index;
        }
        if (y < 0)
            to = 0;
        // This fills the rows anew, the pressed handle among them, so the handle must not be used
        // after this call.
        if (from >= 0)
            moveField(from, to);
        return true;
    }
    return AppScreen::eventFilter(watched, event);
}

// The moved field ends up at index to, and those between shift by one: NAME, MADE_BY, MADE_AT with
// a move from 0 to 2 becomes MADE_BY, MADE_AT, NAME. Ticks go by key and travel along. A place
// outside the list, or the same place, changes nothing and asks for no preview.
void LabelTemplateEditor::moveField(int from, int to) {
    if (from < 0 || from >= _order.size() || to < 0 || to >= _order.size() || from == to)
        return;
    _order.move(from, to);
    _fillFields();
    _changed();
}

// Replaces the title bar and the body with new ones made from the members. Whatever a widget holds
// has to be in a member before this runs, or it is lost.
void LabelTemplateEditor::_build() {
    // Has to be set before apply() runs at the end: apply() builds again whenever this differs
    // from the current width, and the two would call each other without end.
    _shownWide = _wide();
    // Not deleted on the spot, because a handler of one of these widgets may be running: a letter
    // typed in the name box calls apply(), which can lead here.
    if (_bar)
        tabroDropLater(_bar);
    if (_body)
        tabroDropLater(_body);
    // Cleared at once, because the other methods test these pointers to learn whether the form
    // exists, and a body without a form leaves them null.
    _sizeChoice = nullptr;
    _customBox = _fieldsBox = nullptr;
    _itemsText = _groupsText = nullptr;
    _drawing = nullptr;
    _saveButton = nullptr;

    auto* back = new TabroButton({.label = TabroStrings::of(this).back(),
                                  .action = [this] { closeWindowOf(this); },
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"labelEditorBack"_s});
    const auto title = [this] { return _isNew() ? _t().newLabelTemplate() : _t().labelTemplate(); };
    auto* bar = new TitledBar(title(), {}, back, u"labelEditorTitle"_s);
    retextOnLanguage(bar, [this, bar, back, title] {
        bar->title()->setText(title());
        back->setLabel(TabroStrings::of(this).back());
    });
    _bar = bar;
    _root->addWidget(_bar);

    if (_preps.isEmpty() && !_preview) {
        _body = emptyNote(_t().loading(), u"labelEditorLoading"_s);
        retextOnLanguage(_body, [this, body = _body] {
            if (auto* label = body->findChild<QLabel*>())
                label->setText(_t().loading());
        });
        _root->addWidget(_body, 1);
        return;
    }

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"labelEditor"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    followStockPagePadding(column, this, 1080);
    column->setSpacing(0);
    QWidget* form = _form(inner);
    QWidget* panel = _previewPanel(inner);
    if (*_shownWide) {
        auto* row = new QHBoxLayout;
        row->setSpacing(20);
        row->addWidget(form, 1, Qt::AlignTop);
        panel->setFixedWidth(kPanelWidth);
        row->addWidget(panel, 0, Qt::AlignTop);
        column->addLayout(row);
    } else {
        column->addWidget(panel);
        column->addSpacing(16);
        column->addWidget(form);
    }
    column->addSpacing(16);
    // Made without an action; apply() below gives it one when the template can be saved.
    _saveButton = new TabroButton({.label = _t().saveTemplate(),
                                   .glyph = TabroIcon::named(u"check"),
                                   .key = u"saveLabelTemplate"_s},
                                  inner);
    retextOnLanguage(_saveButton, [this, button = _saveButton] { button->setLabel(_t().saveTemplate()); });
    column->addWidget(_saveButton, 0, Qt::AlignRight);
    column->addSpacing(24);
    column->addStretch(1);
    scroll->setWidget(inner);
    _body = scroll;
    _root->addWidget(_body, 1);
    apply();
}

QWidget* LabelTemplateEditor::_form(QWidget* parent) {
    auto* form = new QWidget(parent);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* name = new QLineEdit(_name, form);
    name->setObjectName(u"labelName"_s);
    name->setMaxLength(100);
    name->setPlaceholderText(_t().templateNameHint());
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) {
        _name = text;
        apply();
    });
    auto* nameField = new LabeledField(_t().templateName(), name, form);
    retextOnLanguage(nameField, [this, name, nameField] {
        name->setPlaceholderText(_t().templateNameHint());
        nameField->setLabel(_t().templateName());
    });
    column->addWidget(nameField);

    // Size.
    std::vector<TabroSegment> segments;
    for (const Preset& preset : kPresets) {
        const QString value = presetValue(preset.width, preset.height);
        segments.push_back({.value = value, .label = value, .key = u"labelSize-"_s + value});
    }
    // Has to stay the last segment: the change of language below finds it with back(). The others
    // are only numbers and need no translation.
    segments.push_back({.value = u"custom"_s, .label = _t().customSize(), .key = u"labelSize-custom"_s});
    _sizeChoice = new TabroSegmented({.segments = segments,
                                      .onChanged =
                                          [this](const QVariant& value) {
                                              const QString v = value.toString();
                                              if (v == u"custom"_s) {
                                                  // This size matches no preset, and it has to stay
                                                  // so: apply() derives the selection from the size
                                                  // and would otherwise jump to that preset and hide
                                                  // the boxes.
                                                  _setSize(70, 50);
                                                  return;
                                              }
                                              const QStringList parts = v.split(u"×"_s);
                                              if (parts.size() == 2)
                                                  _setSize(parts[0].toInt(), parts[1].toInt());
                                          },
                                      .wrap = true},
                                     form);
    _sizeChoice->setObjectName(u"labelSize"_s);
    retextOnLanguage(_sizeChoice, [this, choice = _sizeChoice] {
        TabroSegmented::Params params = choice->params();
        params.segments.back().label = _t().customSize();
        choice->setParams(std::move(params));
    });
    _customBox = new QWidget(form);
    auto* custom = new QHBoxLayout(_customBox);
    custom->setContentsMargins(0, 0, 0, 0);
    custom->setSpacing(12);
    // Used only inside this method, so it may capture by reference. The handlers it connects live
    // on after it and copy what they need.
    const auto sizeField = [&](bool isWidth) {
        auto* box = new QWidget(_customBox);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        auto* field = new QLineEdit(isWidth ? _widthText : _heightText, box);
        field->setObjectName(isWidth ? u"labelWidth"_s : u"labelHeight"_s);
        field->setFixedWidth(160);
        connect(field, &QLineEdit::textEdited, this, [this, isWidth](const QString& text) { _sizeTyped(isWidth, text); });
        auto* labeled = new LabeledField(isWidth ? _t().widthMm() : _t().heightMm(), field, box);
        retextOnLanguage(labeled,
                         [this, labeled, isWidth] { labeled->setLabel(isWidth ? _t().widthMm() : _t().heightMm()); });
        v->addWidget(labeled);
        v->addWidget(followingText(styledLabel(box, QString(), 12, QFont::Normal, mutedInk), [this, isWidth] {
            return isWidth ? _t().range(QString::number(kMinWidth), QString::number(kMaxWidth))
                           : _t().range(QString::number(kMinHeight), QString::number(kMaxHeight));
        }));
        custom->addWidget(box);
    };
    sizeField(true);
    sizeField(false);
    custom->addStretch(1);
    auto* sizeSection = new TabroFormSection({.title = _t().labelSize(), .fields = {_sizeChoice, _customBox}}, form);
    retextOnLanguage(sizeSection, [this, sizeSection] { sizeSection->setTitle(_t().labelSize()); });
    column->addWidget(sizeSection);

    // Fields.
    _fieldsBox = new QWidget(form);
    _fieldsBox->setObjectName(u"labelFields"_s);
    // _fillFields() takes the layout from the box and treats it as a vertical one, so it has to be
    // there first.
    new QVBoxLayout(_fieldsBox);
    _fillFields();
    // A switch's texts are read again on a change of language; its value is the editor's.
    const auto switchRow = [this, form](std::function<TabroSwitchRowParams()> params, const QString& key) {
        auto* row = new TabroSwitchRow(params(), form);
        row->setObjectName(key);
        retextOnLanguage(row, [row, params] { row->setParams(params()); });
        return row;
    };
    TabroSwitchRow* logo = switchRow(
        [this] {
            return TabroSwitchRowParams{.title = TabroStrings::of(this).networkLogo(),
                                        .note = _t().logoNote(),
                                        .value = _logo,
                                        .onChanged =
                                            [this](bool on) {
                                                _logo = on;
                                                _changed();
                                            }};
        },
        u"labelLogo"_s);
    auto* printSection = new TabroFormSection(
        {.title = _t().whatToPrint(), .note = _t().whatToPrintNote(), .fields = {_fieldsBox, logo}}, form);
    retextOnLanguage(printSection, [this, printSection] {
        printSection->setTitle(_t().whatToPrint());
        printSection->setNote(_t().whatToPrintNote());
    });
    column->addWidget(printSection);

    // Which preparations.
    TabroSwitchRow* isDefault = switchRow(
        [this] {
            return TabroSwitchRowParams{.title = _t().defaultTemplate(),
                                        .note = _t().defaultNote(),
                                        .value = _default,
                                        .onChanged =
                                            [this](bool on) {
                                                _default = on;
                                                apply();
                                            }};
        },
        u"labelDefault"_s);
    _itemsText = styledLabel(form, QString(), 14, QFont::Normal, mutedInk);
    _itemsText->setObjectName(u"labelItemsText"_s);
    auto* chooseItems = new TabroButton({.label = _t().choosePreps(),
                                         .action = [this] { _pickItems(); },
                                         .kind = TabroButtonKind::secondary,
                                         .key = u"labelItems"_s},
                                        form);
    retextOnLanguage(chooseItems, [this, chooseItems] { chooseItems->setLabel(_t().choosePreps()); });
    _groupsText = styledLabel(form, QString(), 14, QFont::Normal, mutedInk);
    _groupsText->setObjectName(u"labelGroupsText"_s);
    auto* chooseGroups = new TabroButton({.label = _t().chooseGroups(),
                                          .action = [this] { _pickGroups(); },
                                          .kind = TabroButtonKind::secondary,
                                          .key = u"labelGroups"_s},
                                         form);
    retextOnLanguage(chooseGroups, [this, chooseGroups] { chooseGroups->setLabel(_t().chooseGroups()); });
    std::vector<QWidget*> choices{isDefault, _itemsText, chooseItems, _groupsText, chooseGroups};
    // Only an existing template can be switched on or off; for a new one the flag is not sent.
    if (!_isNew()) {
        choices.push_back(switchRow(
            [this] {
                return TabroSwitchRowParams{.title = _t().templateOn(),
                                            .note = _t().templateOffNote(),
                                            .value = _active,
                                            .onChanged =
                                                [this](bool on) {
                                                    _active = on;
                                                    apply();
                                                }};
            },
            u"labelActive"_s));
    }
    auto* section = new TabroFormSection({.title = _t().forWhichPreps(), .fields = choices}, form);
    retextOnLanguage(section, [this, section] { section->setTitle(_t().forWhichPreps()); });
    // Done once the section has taken the fields, since the alignment is set in the layout that
    // holds the buttons. It keeps them at their own width instead of stretched across the section.
    for (QWidget* button : {static_cast<QWidget*>(chooseItems), static_cast<QWidget*>(chooseGroups)})
        if (button->parentWidget() && button->parentWidget()->layout())
            button->parentWidget()->layout()->setAlignment(button, Qt::AlignLeft);
    column->addWidget(section);
    _fillChoices();
    return form;
}

// Makes one row for each key in _order, for a new form and again after every move. The ticks are
// read from _ticked, so they survive being filled anew.
void LabelTemplateEditor::_fillFields() {
    if (!_fieldsBox)
        return;
    auto* layout = static_cast<QVBoxLayout*>(_fieldsBox->layout());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabroEmptyLayout(layout);
    for (const QString& key : _order) {
        auto* row = new QWidget(_fieldsBox);
        row->setObjectName(u"labelFieldRow-"_s + key);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 4, 0, 4);
        auto* box = new QCheckBox(_t().labelField(key), row);
        retextOnLanguage(box, [this, box, key] { box->setText(_t().labelField(key)); });
        box->setObjectName(u"labelField-"_s + key);
        // Set before the signal is connected; otherwise every ticked row would count as a change
        // while it is being made.
        box->setChecked(_ticked.contains(key));
        QFont f = box->font();
        f.setPixelSize(15);
        box->setFont(f);
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) {
            if (on && !_ticked.contains(key))
                _ticked.append(key);
            else if (!on)
                _ticked.removeAll(key);
            _changed();
        });
        h->addWidget(box, 1);
        auto* handle = new QLabel(row);
        handle->setPixmap(TabroIcon::named(u"drag_indicator").toIcon().pixmap(20, 20));
        handle->setObjectName(u"labelFieldHandle-"_s + key);
        // This is how eventFilter() knows which field the pressed handle belongs to.
        handle->setProperty("fieldKey", key);
        handle->setAccessibleName(_t().dragToReorder());
        handle->setToolTip(_t().dragToReorder());
        retextOnLanguage(handle, [this, handle] {
            handle->setAccessibleName(_t().dragToReorder());
            handle->setToolTip(_t().dragToReorder());
        });
        handle->setCursor(Qt::OpenHandCursor);
        followTheme(handle, 16, 600, mutedInk);
        handle->installEventFilter(this);
        h->addWidget(handle);
        layout->addWidget(row);
    }
}

void LabelTemplateEditor::_fillChoices() {
    if (!_itemsText || !_groupsText)
        return;
    QStringList names;
    for (const QString& id : _itemIds) {
        // An id that is not among the loaded items is shown by a general word. It stays in the
        // list and is saved with it.
        QString name = _t().itemLower();
        for (const KitchenItem& item : _preps)
            if (item.id == id) {
                name = item.name;
                break;
            }
        names.append(name);
    }
    _itemsText->setText(names.isEmpty() ? _t().noOwnPreps() : names.join(u", "_s));
    QStringList groups;
    for (const QString& code : _categories)
        groups.append(groupTitle(_t(), _groupNames(code)));
    _groupsText->setText(groups.isEmpty() ? _t().noGroups() : _t().groupsList(groups.join(u"; "_s)));
}

QStringList LabelTemplateEditor::_groupNames(const QString& code) const {
    QStringList names;
    for (const KitchenItem& item : _preps)
        if (item.category == code)
            names.append(item.name);
    return names;
}

// The distinct codes among the loaded items, without the empty one, sorted by the titles the user
// sees and not by the codes. Groups with equal titles keep the order in which they were met.
QStringList LabelTemplateEditor::_groupCodes() const {
    QStringList codes;
    for (const KitchenItem& item : _preps) {
        const QString& code = item.category;
        if (!code.isEmpty() && !codes.contains(code))
            codes.append(code);
    }
    const StockTexts& t = _t();
    std::stable_sort(codes.begin(), codes.end(), [&](const QString& a, const QString& b) {
        return groupTitle(t, _groupNames(a)) < groupTitle(t, _groupNames(b));
    });
    return codes;
}

// The drawing starts from the last answer, so a rebuild shows the label without a new request. The
// logo is not part of that answer, only its address, so it is loaded again for each new drawing.
QWidget* LabelTemplateEditor::_previewPanel(QWidget* parent) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    _drawing = new LabelPreview(_width, _height, _preview, body);
    column->addWidget(_drawing);
    QLabel* note = followingText(styledLabel(body, QString(), 12, QFont::Normal, mutedInk), [this] { return _t().sampleNote(); });
    note->setAlignment(Qt::AlignHCenter);
    column->addWidget(note);
    auto* panel = new TabroPanel({.title = _t().howPrinted(), .child = body, .padding = QMargins(18, 14, 18, 14)},
                                 parent);
    panel->setObjectName(u"labelPreviewPanel"_s);
    retextOnLanguage(panel, [this, panel] { panel->setTitle(_t().howPrinted()); });
    _showLogo();
    return panel;
}

// Brings the widgets in line with the members; it can be called at any time and as often as
// needed. After a rebuild it stops, because _build() calls it again itself once there is a form.
void LabelTemplateEditor::apply() {
    if (_shownWide && *_shownWide != _wide()) {
        _build();
        return;
    }
    if (_sizeChoice) {
        // The selection is derived from the size each time: 58 by 40 selects its preset, 58 by 41
        // is custom.
        QString selected = u"custom"_s;
        for (const Preset& preset : kPresets)
            if (preset.width == _width && preset.height == _height)
                selected = presetValue(preset.width, preset.height);
        const bool custom = selected == u"custom"_s;
        // This runs at every typed letter, so the control is set only when the selection differs.
        if (_sizeChoice->params().selected.toString() != selected) {
            TabroSegmented::Params params = _sizeChoice->params();
            params.selected = selected;
            _sizeChoice->setParams(params);
        }
        _customBox->setVisible(custom);
    }
    _fillChoices();
    if (_saveButton) {
        // Needs the right to edit labels, a valid form and no save under way; otherwise the button
        // gets an empty action.
        const bool can = ProductionApi::canEditLabels(controller()) && valid() && !_saving;
        _saveButton->setAction(can ? std::function<void()>([this] { _save(); }) : std::function<void()>());
    }
}

void LabelTemplateEditor::_setSize(int width, int height) {
    _width = width;
    _height = height;
    _widthText = QString::number(width);
    _heightText = QString::number(height);
    if (_customBox) {
        // setText() does not emit textEdited, so filling the boxes does not come back through
        // _sizeTyped().
        if (auto* w = _customBox->findChild<QLineEdit*>(u"labelWidth"_s))
            w->setText(_widthText);
        if (auto* h = _customBox->findChild<QLineEdit*>(u"labelHeight"_s))
            h->setText(_heightText);
    }
    _changed();
}

// The text is always kept, so a rebuild can put it back, but the number is taken only within its
// bounds. Typing 120 as a width passes through 1 and 12, which are both ignored, and only 120
// changes the label.
void LabelTemplateEditor::_sizeTyped(bool isWidth, const QString& text) {
    (isWidth ? _widthText : _heightText) = text;
    const std::optional<int> n = wholeNumber(text);
    const int low = isWidth ? kMinWidth : kMinHeight;
    const int high = isWidth ? kMaxWidth : kMaxHeight;
    if (!n || *n < low || *n > high)
        return;
    (isWidth ? _width : _height) = *n;
    _changed();
}

// ---- Pickers ----------------------------------------------------------------------------------

namespace {

// A checkbox list in a dialog over a working copy; true when closed with "Готово".
struct PickerRows {
    QString title;
    QString listKey;
    QString doneKey;
    bool search = false;
    // Rows for the search text: id, title, subtitle.
    std::function<QList<std::array<QString, 3>>(const QString& search)> rows;
    QString rowKeyPrefix;
};

// The ticks go straight into the working list, which the caller takes over only when this gives
// true, so cancelling needs nothing undone. The list is shared because the handlers in the dialog
// hold on to it as well as the caller.
QCoro::Task<bool> pickInDialog(QWidget* context, PickerRows picker, std::shared_ptr<QStringList> working) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [picker, working](TabroRoute* r) -> QWidget* {
            auto* content = new QWidget;
            content->setFixedSize(480, 420);
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            auto* list = new QWidget;
            list->setObjectName(picker.listKey);
            auto* listLayout = new QVBoxLayout(list);
            listLayout->setContentsMargins(0, 0, 0, 0);
            // Runs anew for each search text. The ticks are read from the working list, so a row
            // that the search has hidden comes back as it was left. The search field keeps this
            // function, which is why it copies its captures.
            const auto fill = [list, listLayout, picker, working](const QString& search) {
                tabroEmptyLayout(listLayout);
                for (const auto& [id, title, subtitle] : picker.rows(search)) {
                    auto* box = new QCheckBox(subtitle.isEmpty() ? title : title + u"\n"_s + subtitle, list);
                    box->setObjectName(picker.rowKeyPrefix + id);
                    box->setChecked(working->contains(id));
                    QObject::connect(box, &QCheckBox::toggled, list, [working, id](bool on) {
                        if (on && !working->contains(id))
                            working->append(id);
                        else if (!on)
                            working->removeAll(id);
                    });
                    listLayout->addWidget(box);
                }
                listLayout->addStretch(1);
            };
            if (picker.search)
                column->addWidget(new SearchField(fill));
            fill(QString());
            auto* scroll = new QScrollArea;
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(list);
            column->addWidget(scroll, 1);
            const TabroStrings& k = TabroStrings::of(content);
            // The buttons may still be pressed when the dialog is already on its way out; the
            // guarded pointer then makes them do nothing.
            const QPointer<TabroRoute> route(r);
            auto* cancel = new TabroButton({.label = k.cancel(),
                                            .action = [route] { if (route) route->pop(false); },
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"pickerCancel"_s});
            auto* done = new TabroButton(
                {.label = k.done(), .action = [route] { if (route) route->pop(true); }, .key = picker.doneKey});
            auto* footer = new TabroButtonRow({.buttons = {cancel, done}});
            return new TabroDialogFrame(
                {.title = picker.title, .content = content, .footer = footer, .onClose = [route] { if (route) route->pop(false); }});
        },
        560);
    auto endedCall = routeEnded(route);
    co_return co_await page.step(endedCall);
}

} // namespace

void LabelTemplateEditor::_pickItems() {
    calls().run(u"items"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Starts from all chosen ids. One that has no row in the list cannot be unticked and so
        // stays chosen.
        const auto working = std::make_shared<QStringList>(_itemIds);
        // The rows work on a copy, so a new load of _preps cannot change the list under an open
        // dialog.
        const QList<KitchenItem> preps = _preps;
        PickerRows picker{.title = _t().prepsOfTemplate(),
                          .listKey = u"labelItemPicker"_s,
                          .doneKey = u"labelItemsDone"_s,
                          .search = true,
                          .rows =
                              [preps](const QString& search) {
                                  QList<std::array<QString, 3>> rows;
                                  for (const KitchenItem& item : preps) {
                                      const QString& name = item.name;
                                      // Only the name is lowered here; the search text is compared
                                      // as it comes and has to be in lower case already.
                                      if (search.isEmpty() || name.toLower().contains(search))
                                          rows.append({item.id, name, QString()});
                                  }
                                  return rows;
                              },
                          .rowKeyPrefix = u"labelItem-"_s};
        auto pickCall = pickInDialog(this, picker, working);
        const bool done = co_await ticket.step(pickCall);
        if (!done)
            co_return;
        // The choice of preparations does not show on the label, so apply() is enough and no
        // preview is asked for.
        _itemIds = *working;
        apply();
    });
}

void LabelTemplateEditor::_pickGroups() {
    calls().run(u"groups"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const auto working = std::make_shared<QStringList>(_categories);
        // Worked out once, before the dialog opens, since this picker has no search. The code
        // serves as the id of a row, and the title and the count come from the preparations in the
        // group.
        QList<std::array<QString, 3>> rows;
        for (const QString& code : _groupCodes()) {
            const QStringList names = _groupNames(code);
            rows.append({code, groupTitle(_t(), names), _t().prepsCount(int(names.size()))});
        }
        PickerRows picker{.title = _t().groupsOfTemplate(),
                          .listKey = u"labelGroupPicker"_s,
                          .doneKey = u"labelGroupsDone"_s,
                          .rows = [rows](const QString&) { return rows; },
                          .rowKeyPrefix = u"labelGroup-"_s};
        auto pickCall = pickInDialog(this, picker, working);
        const bool done = co_await ticket.step(pickCall);
        if (!done)
            co_return;
        _categories = *working;
        apply();
    });
}

// ---- Saving -----------------------------------------------------------------------------------

void LabelTemplateEditor::_save() {
    if (!valid() || _saving || !ProductionApi::canEditLabels(controller()))
        return;
    // Set before apply(), which then takes the action off the button, so a second press cannot
    // start another save.
    _saving = true;
    apply();
    calls().run(u"save"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        LabelTemplateDraft body = draft();
        // Shared with the update call, which runs as a task of its own and sets it when the server
        // reports a version conflict.
        const auto conflict = std::make_shared<bool>(false);
        std::optional<LabelTemplate> saved;
        if (_isNew()) {
            // Made once when the page opens, so another try after a failed one carries the same
            // id.
            const QString operationId = _operationId;
            auto createCall = guard(this, [c, operationId, body] {
                return ProductionApi(*c).createLabelTemplate(operationId, body);
            });
            saved = co_await ticket.step(createCall);
        } else {
            body.active = _active;
            const LabelTemplate labelTemplate = *_template;
            auto updateCall = guard(this, [c, labelTemplate, body, conflict]() -> QCoro::Task<LabelTemplate> {
                try {
                    auto patchCall = ProductionApi(*c).updateLabelTemplate(labelTemplate, body);
                    co_return co_await std::move(patchCall);
                } catch (const ApiException& e) {
                    if (e.versionConflict())
                        *conflict = true;
                    // Only the kind of the error is noted here; it is thrown on, so that guard()
                    // deals with it as with any other.
                    throw;
                }
            });
            saved = co_await ticket.step(updateCall);
        }
        if (saved) {
            _saving = false;
            // No preview is needed for a page that closes.
            _timer->stop();
            closeWindowOf(this, QVariant::fromValue(*saved));
            co_return;
        }
        // Changed elsewhere: the form stays as typed, and the next save goes with the current version.
        if (*conflict) {
            // Awaited while _saving is still set, so the button stays without an action until the
            // version has been renewed.
            auto freshCall = _takeFreshVersion(ticket);
            co_await ticket.step(freshCall);
        }
        // After a failure the page stays open with everything as entered, and the button works
        // again.
        _saving = false;
        apply();
    });
}

// Loads the list of templates and takes over the version of this one, nothing else: the form and
// the other values of _template stay. When the load fails, or the template is no longer listed or
// has no version, the old version is kept. The ticket belongs to the caller, which waits for this
// task to end.
QCoro::Task<void> LabelTemplateEditor::_takeFreshVersion(TabroCallTicket& ticket) {
    BusinessController* c = &controller();
    auto listCall = loadGuarded(this, [c] { return ProductionApi(*c).labelTemplates(); }, true);
    const std::optional<QList<LabelTemplate>> list = co_await ticket.step(listCall);
    if (!list || !_template)
        co_return;
    for (const LabelTemplate& t : *list)
        if (t.id == _template->id && t.version)
            _template->version = t.version;
}

#include "moc_label_template_editor.cpp"
