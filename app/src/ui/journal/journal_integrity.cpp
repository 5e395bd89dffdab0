/*
 * Shows the last known result of the journal's integrity check and lets the user run a new one.
 * _load reads the stored status and _check asks for a fresh one; both put their outcome into
 * _status, _error and _checking and leave the drawing to _show. _show refreshes the button and the
 * date line on each call, but rebuilds the result only when the error or the status differs. The
 * words of a result come from integrityWords, both when its notice is made and when the language
 * changes.
 */
#include "ui/journal/journal_integrity.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/control/journal_texts.h"
#include "state/common/business_controller.h"
#include "state/control/journal_api.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/reload_mixins.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/journal/journal_common.h"
#include "ui/journal/journal_entry_card.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;
const QString kCheck = u"check"_s;
} // namespace

// The button, the date line and the result's layout have to be in place before the closing
// _load(), because that calls _show at once.
Integrity::Integrity(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"journalIntegrityScreen"_s);
    BoundTexts& texts = boundTexts(this);
    using Tone = TabroLabelStyles::Tone;
    auto* content = new QWidget;
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(12);
    box->addWidget(texts.text(_styles.make(content, 18, 700, Tone::text), &JournalTexts::integrityTitle));
    QLabel* intro = texts.text(_styles.make(content, 14, 400, Tone::muted), &JournalTexts::integrityIntro);
    intro->setWordWrap(true);
    box->addWidget(intro);
    auto* result = new QWidget(content);
    _resultBox = new QVBoxLayout(result);
    _resultBox->setContentsMargins(0, 0, 0, 0);
    box->addWidget(result);
    _checkButton = new TabroButton({.glyph = TabroIcon::named(u"verified"), .key = u"journalCheck"_s}, content);
    _checkButton->setObjectName(u"journalCheck"_s);
    // The wording depends on _checking as well as on the language, so a change of that flag shows
    // only after the texts are applied again, as _show does.
    texts.text(_checkButton, [this](const Strings& s) { return _checking ? s.journal().checking() : s.journal().check(); });
    box->addWidget(_checkButton, 0, Qt::AlignLeft);
    _since = texts.text(_styles.make(content, 13, 400, Tone::muted, u"journalSince"_s), [this](const Strings& s) {
        return _status && _status->since ? s.journal().since(_date(*_status->since)) : QString();
    });
    _since->setWordWrap(true);
    box->addWidget(_since);
    QLabel* schedule =
        texts.text(_styles.make(content, 13, 400, Tone::muted, u"journalSchedule"_s), &JournalTexts::scheduleNote);
    schedule->setWordWrap(true);
    box->addWidget(schedule);
    journalFormPage(this, content, u"journalIntegrity"_s);
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    _load();
}

void Integrity::restyle() {
    _styles.restyle(theme());
}

// The page stays; the result's place takes a new part only when what it shows differs.
void Integrity::_show() {
    // An empty action while a check runs leaves the button nothing to call; the real one returns
    // with the _show after the answer.
    _checkButton->setAction(_checking ? std::function<void()>() : [this] { _check(); });
    _since->setVisible(_status && _status->since);
    // Has to come before the early return below: starting a check changes neither error nor
    // status, yet the button's words must change.
    boundTexts(this).applyAll();
    // An error hides the status here without erasing it, so the earlier result comes back as soon
    // as _load clears the error.
    const Shown shown{.error = _error, .status = _error ? std::nullopt : _status};
    if (_shown == shown)
        return;
    _shown = shown;
    tabroEmptyLayout(_resultBox);
    if (_error) {
        const Strings& s = Strings::of(this);
        auto* failed = new TabroNotice({.tone = TabroStatus::problem,
                                        .title = s.journal().failed(),
                                        .text = errorMessage(_error, s),
                                        .key = u"integrityFailed"_s});
        boundTexts(this).bind(failed, [failed, error = _error](const Strings& s) {
            failed->setTexts(s.journal().failed(), errorMessage(error, s));
        });
        _resultBox->addWidget(failed);
    } else if (!_status) {
        // Reached only while no status has ever been read; a later reload leaves the previous
        // result standing until the new answer.
        _resultBox->addWidget(journalSpinner(u"integrityLoading"_s));
    } else {
        _resultBox->addWidget(_result(*_status));
    }
}

// Clears the error but not _status. If the read fails, the notice takes the result's place while
// the date line can still draw on the older status.
void Integrity::_load() {
    _error = nullptr;
    _show();
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto readCall = JournalApi(controller()).journalIntegrity();
        try {
            _status = co_await ticket.step(readCall);
        } catch (const TabroFlowEnded&) {
            // Passed on so that the end of the flow isn't kept and shown as a failed read.
            throw;
        } catch (...) {
            _error = std::current_exception();
        }
        _show();
    });
}

// _checking is set before the call starts, so a second call in the meantime returns at once.
void Integrity::_check() {
    if (_checking)
        return;
    _checking = true;
    _show();
    calls().run(kCheck, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto checkCall = guard(this, [c] { return JournalApi(*c).checkJournalIntegrity(); });
        const std::optional<JournalIntegrity> answered = co_await ticket.step(checkCall);
        // Reset before the answer is looked at, so the button works again after an empty answer
        // too; in that case the former result or error stays.
        _checking = false;
        if (answered) {
            _status = *answered;
            // A fresh answer outranks the notice of a failed read.
            _error = nullptr;
        }
        _show();
    });
}

// Tries a point in time first, then a plain ISO day such as "2024-03-05", and at last returns the
// text as it was sent, so an unknown form is still shown rather than lost.
QString Integrity::_date(const QString& sent) {
    if (const std::optional<QDateTime> time = branchTime(QVariant(sent)); time && time->isValid())
        return dmyDate(time->date());
    if (const QDate day = QDate::fromString(sent, Qt::ISODate); day.isValid())
        return dmyDate(day);
    return sent;
}

namespace {
// The result's words, from the status and the language.
struct IntegrityWords {
    QString title;
    // Empty when the journal was never checked, as there is then only a title.
    std::optional<QString> text;
};
// status.ok has three states: empty for never checked, true for intact, false for broken. The
// order of the tests matters, since *status.ok may be read only once it is known to hold a value.
IntegrityWords integrityWords(const JournalIntegrity& status, const JournalTexts& t) {
    const QString when = dmyHm(status.checkedAt ? QVariant(*status.checkedAt) : QVariant());
    if (!status.ok)
        return {.title = t.neverChecked(), .text = std::nullopt};
    if (*status.ok)
        return {.title = t.intact(), .text = t.intactText(status.checked.value_or(0), when)};
    const bool hasEntry = status.brokenEntry.has_value();
    // The default entry is a mere placeholder; its fields are read only where hasEntry is true.
    const JournalEntry entry = status.brokenEntry.value_or(JournalEntry());
    QString where;
    if (!hasEntry) {
        where = t.brokenAtEnd();
    } else {
        // Parts that come out empty are removed so no stray commas remain: section "Orders", no
        // object, place "Hall" and record 17 give "Orders, Hall, " followed by the record's
        // phrase. The number is used only together with an entry.
        QStringList parts{entry.section.name, journalObject(entry, t), journalPlace(entry, t)};
        if (status.brokenSeq)
            parts << t.brokenRecord(*status.brokenSeq);
        parts.removeAll(QString());
        where = parts.join(u", "_s);
    }
    // Gives three lines with a broken entry (where, when, checked at) and two without one.
    QStringList lines{t.brokenWhere(where)};
    if (hasEntry)
        lines << t.brokenWhen(journalWhen(entry));
    lines << t.checkedAt(when);
    return {.title = t.broken(status.problem.toLower()), .text = lines.join(u'\n')};
}
} // namespace

// Returns the notice alone, or a box with the notice and a button to the broken entry when the
// status names one. The caller puts the widget into the result's layout.
QWidget* Integrity::_result(const JournalIntegrity& status) {
    // True only for a definite false; an empty ok isn't broken.
    const bool broken = status.ok && !*status.ok;
    const IntegrityWords words = integrityWords(status, Strings::of(this).journal());
    TabroNoticeParams params{.title = words.title, .text = words.text};
    // The same three cases as in integrityWords, here for colour, icon and key; a new state has to
    // be added in both places.
    if (!status.ok) {
        params.tone = TabroStatus::neutral;
        params.icon = TabroIcon::named(u"info_outline");
        params.key = u"integrityNever"_s;
    } else if (broken) {
        params.tone = TabroStatus::problem;
        params.icon = TabroIcon::named(u"gpp_maybe");
        params.key = u"integrityBroken"_s;
    } else {
        params.tone = TabroStatus::success;
        params.icon = TabroIcon::named(u"verified");
        params.key = u"integrityOk"_s;
    }
    auto* notice = new TabroNotice(std::move(params));
    BoundTexts& texts = boundTexts(this);
    // Holds a copy of the status, because the parameter refers to _status, which a later answer
    // overwrites while this notice may still be bound.
    texts.bind(notice, [notice, status](const Strings& s) {
        const IntegrityWords words = integrityWords(status, s.journal());
        notice->setTexts(words.title, words.text);
    });
    if (!broken || !status.brokenEntry)
        return notice;
    const JournalEntry& entry = *status.brokenEntry;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(notice);
    BusinessController* c = &controller();
    // Takes copies of source and id rather than the entry, which belongs to the status and may be
    // gone by the time of the click.
    auto* open = new TabroButton({.action = [this, c, source = entry.source, id = entry.id] {
                                      showJournalEntry(this, *c, source, id);
                                  },
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"integrityOpen"_s});
    open->setObjectName(u"integrityOpen"_s);
    texts.text(open, &JournalTexts::openRecord);
    column->addWidget(open, 0, Qt::AlignLeft);
    return box;
}

#include "moc_journal_integrity.cpp"
