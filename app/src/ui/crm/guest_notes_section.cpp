/*
 * Shows a guest's notes with their no-show and complaint counts, and lets the user add a note,
 * hide one with a reason, or switch the hidden ones on and off. Every change ends in _load, which
 * stores the server's answer in _answer and has _draw rebuild the whole content from it; nothing
 * is patched in place. The calls run under named keys through calls(), and a cancelled dialog or a
 * failed request ends the chain early, leaving the drawn notes as they were. _showHidden is
 * shared: it goes into the request and also picks the wording of the toggle.
 */
#include "ui/crm/guest_notes_section.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/guests/guest_care_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/wrap_layout.h"
#include "ui/crm/crm_labels.h"
#include "ui/crm/guest_card_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using GuestCard::Ink;
using GuestCard::label;

// One key for all readings of the notes, whether they come from the first show, a change or the
// toggle.
const QString kLoad = u"load"_s;
// A hide reason the server keeps: at least this many characters after trimming.
constexpr int kReasonMinimum = 6;

} // namespace

// Opens the form for a new note and gives its outcome as a bool, which _add takes as "a note was
// saved". The typed text lives in a shared string because the field, the validity check and the
// submit step are separate closures that all need the same value.
QCoro::Task<bool> NoteDialog::show(QWidget* context, BusinessController& controller, QString customerId) {
    const TabroOwnerWatch<QWidget> page(context);
    const CrmTexts& t = Strings::of(context).crm();
    BusinessController* c = &controller;
    const auto text = std::make_shared<QString>();
    auto dialogCall = formDialog(
        context,
        FormDialogParams{.actionKey = u"saveNote"_s,
                         .body = [text, &t](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                             // Made without a parent; the form receives it through the returned
                             // list.
                             auto* field = new QPlainTextEdit;
                             field->setObjectName(u"noteText"_s);
                             field->setPlaceholderText(t.noteHint());
                             field->setAccessibleName(t.noteDialogTitle());
                             // Tab moves on to the dialog's buttons instead of being typed into
                             // the note.
                             field->setTabChangesFocus(true);
                             // 2 to 5 lines: the field grows with the text and then scrolls.
                             const int lineHeight = QFontMetrics(field->font()).lineSpacing();
                             // The height that is not text: document margins, frame and 4 spare
                             // pixels. With a margin of 4 and a frame of 1 that is 8 + 2 + 4 = 14,
                             // so at a line spacing of 18 the field starts at 2 * 18 + 14 = 50 and
                             // can grow to 5 * 18 + 14 = 104.
                             const int frame =
                                 2 * int(field->document()->documentMargin()) + 2 * field->frameWidth() + 4;
                             field->setFixedHeight(2 * lineHeight + frame);
                             QObject::connect(field, &QPlainTextEdit::textChanged, field,
                                              [field, text, edit, lineHeight, frame] {
                                                  QString typed = field->toPlainText();
                                                  // The limit is enforced while typing or pasting by
                                                  // cutting the end off. QString counts UTF-16 units,
                                                  // so an emoji usually uses up two or more of them.
                                                  if (typed.size() > kMaxLength) {
                                                      typed.truncate(kMaxLength);
                                                      // setPlainText would otherwise emit textChanged and
                                                      // enter this handler again.
                                                      const QSignalBlocker quiet(field);
                                                      field->setPlainText(typed);
                                                      // Replacing the text puts the cursor at the start,
                                                      // so it is moved back to the end for the user to go
                                                      // on from there.
                                                      field->moveCursor(QTextCursor::End);
                                                  }
                                                  // For a QPlainTextEdit the document's height is a
                                                  // number of lines, not pixels, and wrapped lines
                                                  // count too. One line still gives 2, seven give 5
                                                  // and the rest scrolls.
                                                  const int lines = std::clamp(
                                                      int(field->document()->size().height()), 2, 5);
                                                  field->setFixedHeight(lines * lineHeight + frame);
                                                  // The shared string is written inside edit, the
                                                  // form's own callback for changes, and not directly.
                                                  // It takes the cut text, so what is submitted
                                                  // matches what the field shows.
                                                  edit([&] { *text = typed; });
                                              });
                             // The field is not in the dialog yet at this point, so focus waits
                             // for the next turn of the event loop. With the field as context the
                             // timer does nothing if the field is gone by then.
                             QTimer::singleShot(0, field, [field] { field->setFocus(); });
                             return {field};
                         },
                         .valid = [text] { return !text->trimmed().isEmpty(); },
                         .submit = [text, c, customerId]() -> QCoro::Task<void> {
                             // Trimmed the same way as in the validity check: "  " cannot be
                             // submitted, and " late " is sent as "late".
                             return GuestCareApi(*c).addGuestNote(customerId, text->trimmed());
                         },
                         .texts =
                             [](const Strings& s) {
                                 const CrmTexts& t = s.crm();
                                 return FormDialogTexts{.title = t.noteDialogTitle(),
                                                        .actionLabel = TabroStrings::of().save(),
                                                        .cancelLabel = TabroStrings::of().back()};
                             }});
    co_return co_await page.step(dialogCall);
}

GuestNotesSection::GuestNotesSection(BusinessController& c, QString customerId, QWidget* parent)
    : AppScreen(c, parent), _customerId(std::move(customerId)) {
    setObjectName(u"guestNotes"_s);
    _root = new QVBoxLayout(this);
    // Empty, it takes no room until the first answer.
    _root->setContentsMargins(0, 0, 0, 0);
}

// The flag keeps this from starting a second reading when one was already begun, since _load sets
// it itself.
void GuestNotesSection::firstShow() {
    if (!_started)
        spawn(_load(), u"guest notes"_s);
}

// Not a coroutine itself: the flag is set as soon as it is called, and the task is returned so
// that _add and _hide can wait for the reading within their own call. firstShow and _toggleHidden
// have nothing to wait with and spawn it.
QCoro::Task<void> GuestNotesSection::_load() {
    _started = true;
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The id and the flag are copied into the closure, so the request keeps the values it was
        // started with even if the toggle is pressed meanwhile.
        auto notesCall = guard(this, [c, id = _customerId, hidden = _showHidden] {
            return GuestCareApi(*c).guestNotes(id, hidden);
        });
        const std::optional<GuestNotes> notes = co_await ticket.step(notesCall);
        // Without an answer the earlier one stays in _answer and on screen, and loaded is not
        // emitted.
        if (!notes)
            co_return;
        _answer = *notes;
        _draw();
        // Emitted after the drawing, so a listener finds the new widgets in place.
        Q_EMIT loaded();
    });
}

void GuestNotesSection::_add() {
    calls().run(u"add"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto dialogCall = NoteDialog::show(this, controller(), _customerId);
        const bool added = co_await ticket.step(dialogCall);
        if (!added)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// Asks for a reason of at least kReasonMinimum characters, sends it, then reads the notes again.
// The note id is part of the call key, so two notes do not share one call.
void GuestNotesSection::_hide(const QString& noteId) {
    calls().run(u"hide-"_s + noteId, [this, noteId](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const CrmTexts& t = Strings::of(this).crm();
        auto askCall =
            askReason(this, ReasonAsk{.title = t.hideNoteTitle(), .note = t.hideNoteText()}, kReasonMinimum);
        const std::optional<QString> reason = co_await ticket.step(askCall);
        // No reason means the user backed out; nothing is sent.
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        auto hideCall = guard(
            this, [c, noteId, reason = *reason] { return GuestCareApi(*c).hideGuestNote(noteId, reason); });
        const bool hidden = co_await ticket.step(hideCall);
        // The notes are read again after a successful request, not after a failed one.
        if (!hidden)
            co_return;
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

// Draws at once from the answer already held, so the toggle's wording follows the press; the list
// itself changes when the new reading arrives.
void GuestNotesSection::_toggleHidden() {
    _showHidden = !_showHidden;
    _draw();
    spawn(_load(), u"guest notes"_s);
}

// Rebuilds everything from _answer and _showHidden; before the first answer there is nothing to
// draw. The closures made here hold copies of the values they show, because the next reading
// replaces _answer while they may still be in use.
void GuestNotesSection::_draw() {
    if (!_answer)
        return;
    // The old content leaves the layout and is hidden right away so that it is not seen beside the
    // new one. Its deletion is left to the event loop, because the redraw may be running while one
    // of its widgets is still handling an event.
    if (_content) {
        _root->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    const GuestNotes& a = *_answer;
    // The words are bound to the notes read: a new language re-words them in place.
    BoundTexts& texts = boundTexts(this);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* head = new QHBoxLayout;
    head->addWidget(texts.text(label(content, QString(), 16, 700, Ink::text), &CrmTexts::notes), 1);
    head->addWidget(texts.text(GuestCard::textButton(QString(), u"addGuestNote"_s, TabroButtonInk::action,
                                                     [this] { _add(); }, TabroIcon::named(u"add")),
                               &CrmTexts::note));
    column->addLayout(head);

    const int noShows = a.noShowCount;
    const int complaints = a.complaintCount;
    // The chips come from the server's counts, not from counting the listed notes. The row is made
    // when at least one count is above zero, as an empty one would still add the column's spacing
    // of 8.
    if (noShows > 0 || complaints > 0) {
        auto* chips = new QWidget(content);
        auto* row = new WrapLayout(chips, 6);
        if (noShows > 0) {
            auto* chip = texts.text(new TabroChip(QString(), TabroStatus::problem, chips),
                                    [noShows](const Strings& s) { return s.crm().noShows(noShows); });
            chip->setObjectName(u"noShowCount"_s);
            row->addWidget(chip);
        }
        if (complaints > 0) {
            auto* chip = texts.text(new TabroChip(QString(), TabroStatus::attention, chips),
                                    [complaints](const Strings& s) { return s.crm().complaints(complaints); });
            chip->setObjectName(u"complaintCount"_s);
            row->addWidget(chip);
        }
        column->addWidget(chips);
    }

    if (a.notes.isEmpty()) {
        QLabel* none = texts.text(label(content, QString(), 14, 400, Ink::muted), &CrmTexts::noNotes);
        none->setObjectName(u"noNotes"_s);
        column->addWidget(none);
    }
    for (const GuestNote& note : a.notes) {
        const QString& id = note.id;
        const bool hidden = note.hidden();
        auto* box = new QFrame(content);
        box->setObjectName(u"guestNote-"_s + id);
        box->setProperty("kind", u"card"_s);
        if (hidden) {
            // Qt paints the palette's Window colour behind a child widget when this is on; without
            // it the tint of a hidden note would not show.
            box->setAutoFillBackground(true);
            followTheme(box, [box](const TabroTheme& th) {
                QPalette palette = box->palette();
                palette.setColor(QPalette::Window, th.neutral.background);
                box->setPalette(palette);
            });
        }
        auto* boxRow = new QHBoxLayout(box);
        boxRow->setContentsMargins(12, 10, 8, 10);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(3);
        // Complaints are the one kind that gets a heading; notes of other kinds start with their
        // text.
        if (note.kind == u"COMPLAINT")
            lines->addWidget(texts.text(label(box, QString(), 12, 600, Ink::attention),
                                        [](const Strings& s) { return s.crm().noteKind(u"COMPLAINT"_s); }));
        lines->addWidget(label(box, note.text, 14, 400, Ink::text));
        lines->addWidget(texts.text(label(box, QString(), 12, 400, Ink::muted),
                                    [author = note.authorName, at = note.createdAt](const Strings& s) -> QString {
                                        return author + u" · "_s + CrmLabels::dmy(at, &s.crm());
                                    }));
        if (hidden) {
            // hiddenAt is dereferenced without a check of its own, so this relies on hidden()
            // being true just when it is set.
            QLabel* line = texts.text(label(box, QString(), 12, 400, Ink::muted),
                                      [at = *note.hiddenAt, reason = note.hiddenReason](const Strings& s) {
                                          return s.crm().hiddenOn(CrmLabels::dmy(at, &s.crm()), reason);
                                      });
            // After the ink's own styling, which sets the plain font again on a new theme.
            followTheme(line, [line](const TabroTheme&) {
                QFont italic = line->font();
                italic.setItalic(true);
                line->setFont(italic);
            });
            lines->addWidget(line);
        }
        boxRow->addLayout(lines, 1);
        // A note already hidden has no hide button.
        if (!hidden) {
            auto* hide = new QToolButton(box);
            hide->setObjectName(u"hideNote-"_s + id);
            texts.tip(hide, &CrmTexts::hideNote);
            hide->setAutoRaise(true);
            hide->setCursor(Qt::PointingHandCursor);
            followTheme(hide, [hide](const TabroTheme& th) {
                hide->setIcon(TabroIcon::named(u"visibility_off").toIcon(th.neutrals.icon));
            });
            // id is a reference into the answer, but capturing it by value copies the string, so a
            // click still has it after _answer has been replaced.
            connect(hide, &QToolButton::clicked, this, [this, id] { _hide(id); });
            boxRow->addWidget(hide, 0, Qt::AlignTop);
        }
        column->addWidget(box);
    }

    const int hiddenCount = a.hiddenCount;
    // The second condition keeps the way back: with hidden notes switched on and a count of 0 the
    // button is still needed to switch them off. With the notes off and a count of 3 it offers to
    // show those 3.
    if (hiddenCount > 0 || _showHidden) {
        // Redrawn once the press is over: the button goes with the redraw.
        TabroButton* toggle = texts.text(
            GuestCard::textButton(QString(), u"toggleHiddenNotes"_s, TabroButtonInk::action,
                                  [this] {
                                      QMetaObject::invokeMethod(this, &GuestNotesSection::_toggleHidden,
                                                                Qt::QueuedConnection);
                                  }),
            [shownHidden = _showHidden, hiddenCount](const Strings& s) {
                return shownHidden ? s.crm().withoutHidden() : s.crm().showHidden(hiddenCount);
            });
        auto* row = new QHBoxLayout;
        row->addWidget(toggle);
        row->addStretch(1);
        column->addLayout(row);
    }
    _root->addWidget(content);
    // Remembered so that the next drawing can take it out again.
    _content = content;
}

#include "moc_guest_notes_section.cpp"
