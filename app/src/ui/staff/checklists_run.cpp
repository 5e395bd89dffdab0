/*
 * Shows one checklist run read-only. RunDetails puts up a loading page, fetches the run when first
 * shown and then builds a scrolling column of a head and one ItemDetails per item. An answered
 * photo item holds a Photo, which fetches its thumbnail when it is first shown and, on a tap,
 * fetches a larger picture into a PhotoZoom dialog. Requests run as keyed coroutines, and a failed
 * one leaves the widget as it was. Texts are made by functions that are called again when the
 * language changes, so their lambdas hold copies of the records they describe or read the run
 * through the view.
 */
#include "ui/staff/checklists_run.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "state/common/business_controller.h"
#include "state/staff/checklists_api.h"
#include "ui/common/guard.h"
#include "ui/common/page_loading.h"
#include "ui/common/photo_checks.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/staff/checklists_texts.h"
#include "ui/staff/staff_time.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keys of the call runners. A Photo uses two of them on its own _calls, so fetching the thumbnail
// and opening the large picture are separate entries there.
const QString kLoad = u"load"_s;
const QString kThumb = u"thumb"_s;
const QString kOpen = u"open"_s;
// Sizes asked of checklistPhoto: the first for the 160 x 120 box, the second for the dialog, where
// the wheel can enlarge the picture.
constexpr int kThumbSize = 400;
constexpr int kLargeSize = 1600;
// ItemDetails uses this for both its left margin and the painted icon; the two must agree or the
// text runs over the icon.
constexpr int kIconSize = 22;

// The picture of the bytes; bytes that are no picture (or claim too many pixels) fail.
QCoro::Task<QImage> largePhoto(BusinessController& c, QString photoId) {
    auto photoCall = ChecklistsApi(c).checklistPhoto(photoId, kLargeSize);
    const QByteArray bytes = co_await std::move(photoCall);
    const QImage image = decodePhoto(bytes);
    // Thrown rather than returned as a null image, so that guard in _open handles it like a failed
    // request and no empty dialog opens.
    if (image.isNull())
        throw FormatException(u"the checklist photo is not a picture"_s);
    co_return image;
}

// Text from the server in an ink of the theme, taken again on every change of theme.
QLabel* line(QWidget* parent, const QString& text, double size, int weight, LabelInk ink,
             const QString& key = {}) {
    QLabel* label = tabroMakeLabel(parent, text);
    inkLabel(label, size, weight, ink);
    // QLabel guesses the format by default and would render a title that contains tags as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}


} // namespace

// ---- the thumbnail ---------------------------------------------------------------------------

Photo::Photo(BusinessController& controller, QString photoId, QWidget* parent)
    : QAbstractButton(parent), _c(controller), _photoId(std::move(photoId)) {
    setObjectName(u"photo-"_s + _photoId);
    setFixedSize(160, 120);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(Strings::of(this).staff().photo());
    retextOnLanguage(this, [this] { setAccessibleName(Strings::of(this).staff().photo()); });
    // clicked also comes from the keyboard, so a focused thumbnail opens with Space as well as
    // with a tap.
    connect(this, &QAbstractButton::clicked, this, [this] { _open(); });
}

// The request waits for the first show, so building the item costs no traffic. _started is set
// before the call and never cleared: hiding and showing again does not fetch a second time, even
// after a failure.
void Photo::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    if (_started)
        return;
    _started = true;
    BusinessController* c = &_c;
    const QString id = _photoId;
    // No message for a thumbnail: a failure leaves the plain box, which still opens the large one.
    _calls.run(kThumb, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto thumbCall = ChecklistsApi(*c).checklistPhoto(id, kThumbSize);
        QByteArray bytes;
        try {
            bytes = co_await ticket.step(thumbCall);
        } catch (const TabroFlowEnded&) {
            // Passed on to the runner: the catch-all below would otherwise treat the end of the
            // flow as an ordinary failed request.
            throw;
        } catch (...) {
            co_return;
        }
        // Bytes that cannot be decoded give a null image, which paintEvent treats like one that
        // has not arrived.
        _image = decodePhoto(bytes);
        update();
    });
}

void Photo::_open() {
    BusinessController* c = &_c;
    const QString id = _photoId;
    _calls.run(kOpen, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto imageCall = guard(this, [c, id] { return largePhoto(*c, id); });
        // Empty when the request or the decoding failed.
        const std::optional<QImage> image = co_await ticket.step(imageCall);
        if (!image)
            co_return;
        // The copy goes into the lambda that builds the dialog's content; QImage shares its
        // pixels, so copying is cheap.
        const QImage shown = *image;
        TabroRoute* route = showTabroDialog(
            this, [shown](TabroRoute*) -> QWidget* { return new PhotoZoom(shown); }, 1200);
        if (route)
            route->setObjectName(u"photoDialog"_s);
    });
}

void Photo::paintEvent(QPaintEvent*) {
    const TabroTheme& t = TabroTheme::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box = QRectF(rect());
    // The clip rounds the corners of both the plain fill and the picture drawn over it.
    QPainterPath clip;
    clip.addRoundedRect(box, 12, 12);
    p.setClipPath(clip);
    p.fillRect(box, t.neutrals.divider);
    if (!_image.isNull()) {
        // Cover: the picture fills the box, its overhang cut off equally on both sides.
        const QSizeF scaled = QSizeF(_image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        // A 400 x 400 photo in the 160 x 120 box scales to 160 x 160, and its top lands at (120 -
        // 160) / 2 = -20, so 20 are cut off above and 20 below.
        const QRectF target((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2,
                            scaled.width(), scaled.height());
        p.drawImage(target, _image);
    }
    if (hasFocus()) {
        p.setClipping(false);
        p.setPen(QPen(t.palette.color, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 11, 11);
    }
}

// ---- the large picture -----------------------------------------------------------------------

PhotoZoom::PhotoZoom(QImage image, QWidget* parent) : QWidget(parent), _image(std::move(image)) {
    setObjectName(u"photoZoom"_s);
    setMinimumSize(320, 240);
    setCursor(Qt::OpenHandCursor);
}

// Takes the smaller of the two ratios so the whole picture is visible, and centres it. For 1600 x
// 1200 in 900 x 640 the ratios are 0.5625 and 0.533; 0.533 wins, the picture is about 853 x 640
// and starts at x = 23. A picture smaller than the widget is enlarged.
void PhotoZoom::_fit() {
    // Returns before _fitted is set, so a widget that has no size yet is fitted by a later resize.
    if (_image.isNull() || width() <= 0 || height() <= 0)
        return;
    _zoom = std::min(double(width()) / _image.width(), double(height()) / _image.height());
    _offset = QPointF((width() - _image.width() * _zoom) / 2, (height() - _image.height() * _zoom) / 2);
    _fitted = true;
}

void PhotoZoom::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the first usable size fits the picture; later resizes keep the zoom and position the
    // user has reached.
    if (!_fitted)
        _fit();
}

void PhotoZoom::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(_offset, QSizeF(_image.size()) * _zoom), _image);
}

void PhotoZoom::wheelEvent(QWheelEvent* event) {
    // The factors are reciprocal, so one step in and one step out restore the zoom unless a limit
    // cut one of them.
    const double factor = event->angleDelta().y() > 0 ? 1.25 : 0.8;
    const double zoom = std::clamp(_zoom * factor, 0.05, 8.0);
    const QPointF at = event->position();
    // The point under the pointer stays where it is.
    _offset = at - (at - _offset) * (zoom / _zoom);
    _zoom = zoom;
    update();
    event->accept();
}

void PhotoZoom::mousePressEvent(QMouseEvent* event) {
    _dragFrom = event->position();
    event->accept();
}

void PhotoZoom::mouseMoveEvent(QMouseEvent* event) {
    // A move event reports no single button, so the held ones are tested.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    _offset += event->position() - _dragFrom;
    // Moving the anchor along makes each event add only its own step; otherwise the distance
    // already covered would be added again.
    _dragFrom = event->position();
    update();
}

// ---- one item --------------------------------------------------------------------------------

ItemDetails::ItemDetails(const ChecklistItem& item, const BranchClock& clock, BusinessController& controller,
                         QWidget* parent)
    : TabroControl(parent) {
    setObjectName(u"detail-"_s + item.position);
    const bool marked = item.mark.has_value();
    // The default mark only keeps the reads below valid; without a real mark both flags stay
    // false.
    const ChecklistMark mark = item.mark.value_or(ChecklistMark());
    const bool done = marked && mark.done;
    const bool outOfRange = marked && mark.outOfRange;
    // An item that is not done is "empty" whatever its range flag says; the flag only chooses
    // between the two done states.
    _iconState = !done ? u"empty"_s : outOfRange ? u"problem"_s : u"done"_s;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kIconSize + 12, 12, 0, 12);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    row->addLayout(column, 1);
    column->addWidget(line(this, item.title, 14, 600, LabelInk::text, u"itemTitle"_s));
    column->addWidget(checklistLine(
        this, [item](const Strings& s) { return itemHint(item, s.staff()); }, 13, 400, LabelInk::muted,
        u"itemHint"_s));
    if (!marked) {
        column->addWidget(checklistLine(
            this, [](const Strings& s) { return s.staff().notMarked(); }, 13, 600, LabelInk::muted,
            u"notMarked"_s));
        return;
    }
    // Tested before the photo, so an out-of-range answer gets the callout even if it carries a
    // photo id. The plain value is left for answers that are neither.
    if (outOfRange) {
        std::vector<QWidget*> lines;
        const QString comment = mark.comment.value_or(QString());
        if (!comment.isEmpty()) {
            QLabel* body = TabroCallout::textLine(comment);
            body->setTextFormat(Qt::PlainText);
            body->setObjectName(u"outOfRangeComment"_s);
            lines.push_back(body);
        }
        // Holds copies, because it runs again on a language change, after the constructor's
        // reference to the item may have ended.
        const auto caption = [mark, item](const StaffTexts& texts) {
            return texts.outOfRangeValue(markValue(mark, item, texts));
        };
        const QString words = caption(Strings::of(this).staff());
        auto* callout =
            new TabroCallout({.tone = TabroStatus::problem, .caption = words, .lines = std::move(lines)}, this);
        callout->setObjectName(u"outOfRange"_s);
        callout->setAccessibleName(words);
        retextOnLanguage(callout, [callout, caption] {
            const QString words = caption(Strings::of(callout).staff());
            callout->setCaption(words);
            callout->setAccessibleName(words);
        });
        column->addWidget(callout);
    } else if (done && mark.photoId) {
        column->addWidget(new Photo(controller, *mark.photoId, this), 0,
                          Qt::AlignLeft);
    } else {
        column->addWidget(checklistLine(
            this, [mark, item](const Strings& s) { return markValue(mark, item, s.staff()); }, 14, 400,
            LabelInk::text, u"markValue"_s));
    }
    column->addWidget(checklistLine(
        this, [mark, clock](const Strings& s) { return markWho(mark, clock, s.staff()); }, 13, 400,
        LabelInk::muted, u"markWho"_s));
    // A reason on the current mark means it replaced an earlier answer; the earlier ones follow in
    // the order the history gives them.
    if (mark.reason)
        column->addWidget(checklistLine(
            this, [why = *mark.reason](const Strings& s) { return s.staff().corrected(why); }, 13,
            400, LabelInk::muted, u"markCorrected"_s));
    for (const ChecklistMark& was : item.history) {
        const std::optional<QString> why = was.reason;
        column->addWidget(checklistLine(
            this,
            [was, item, clock, why](const Strings& s) {
                const StaffTexts& texts = s.staff();
                return texts.was(markValue(was, item, texts), markWho(was, clock, texts), why);
            },
            13, 400, LabelInk::muted, u"markWas"_s));
    }
}

void ItemDetails::paintEvent(QPaintEvent*) {
    const TabroTheme& t = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The top of 12 equals the layout's top margin, which sets the icon level with the title. The
    // done and problem states share one glyph and differ only in colour.
    const QRectF box(0, 12, kIconSize, kIconSize);
    if (_iconState == u"empty")
        TabroIcon::named(u"radio_button_unchecked").paint(p, box, t.neutrals.muted);
    else
        TabroIcon::named(u"check_circle").paint(p, box, _iconState == u"problem" ? t.problem.foreground
                                                                                  : t.palette.color);
}

// ---- the run ---------------------------------------------------------------------------------

RunDetails::RunDetails(BusinessController& controller, QString runId, BranchClock clock, QWidget* parent)
    : AppScreen(controller, parent), _runId(std::move(runId)), _clock(std::move(clock)) {
    setObjectName(u"runDetailsView"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    // With no run yet this puts up the loading page; the request itself starts in firstShow.
    _rebuild();
}

void RunDetails::firstShow() {
    _load();
}


void RunDetails::_load() {
    BusinessController* c = &controller();
    const QString id = _runId;
    calls().run(kLoad, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto runCall = guard(this, [c, id] { return ChecklistsApi(*c).checklistRun(id); });
        const std::optional<ChecklistRun> run = co_await ticket.step(runCall);
        if (!run)
            co_return;
        // Set before the rebuild, which reads it, while loaded is emitted after it, so listeners
        // find the new widgets in place. On failure nothing here runs and the current page stays.
        _run = *run;
        _rebuild();
        Q_EMIT loaded();
    });
}

void RunDetails::_rebuild() {
    if (_body) {
        _root->removeWidget(_body);
        tabroDropLater(_body);
        _body = nullptr;
    }
    if (!_run) {
        _body = new PageLoading(this);
        _body->setObjectName(u"runLoading"_s);
        _root->addWidget(_body, 1);
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"runDetails"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(8);

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(line(page, _run->title, 16, 600, LabelInk::text, u"runTitle"_s), 1);
    const auto [statusText, tone] = _status(*_run, _clock, Strings::of(this).staff());
    auto* pill = new TabroPill(statusText, tone, page);
    pill->setObjectName(u"runStatus"_s);
    pill->setAccessibleName(statusText);
    retextOnLanguage(pill, [this, pill] {
        // Only the wording is taken again; the pill keeps the tone it was made with.
        const QString text = _status(*_run, _clock, Strings::of(this).staff()).first;
        pill->setLabel(text);
        pill->setAccessibleName(text);
    });
    head->addWidget(pill, 0, Qt::AlignTop);
    column->addLayout(head);
    // The text function reads _run through this. Nothing clears _run once it is set, so the
    // dereference also holds on later language changes.
    column->addWidget(checklistLine(
        page,
        [this](const Strings& s) {
            return s.staff().runTarget(_run->targetName,
                                       _clock.format(_run->dueAt ? QVariant(*_run->dueAt) : QVariant()));
        },
        13, 400, LabelInk::muted, u"runTarget"_s));
    for (const ChecklistItem& item : _run->items) {
        column->addWidget(new TabroDivider);
        column->addWidget(new ItemDetails(item, _clock, controller(), page));
    }
    column->addStretch(1);
    // Given to the scroll area only now that its layout exists, as QScrollArea requires; the area
    // then owns the page.
    scroll->setWidget(page);
    _body = scroll;
    _root->addWidget(scroll, 1);
}

#include "moc_checklists_run.cpp"
