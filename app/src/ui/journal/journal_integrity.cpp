#include "ui/journal/journal_integrity.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/control/journal_texts.h"
#include "state/common/business_controller.h"
#include "state/control/journal_api.h"
#include "theme/tabro_icon.h"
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

Integrity::Integrity(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"journalIntegrityScreen"_s);
    auto* content = new QWidget;
    _box = new QVBoxLayout(content);
    _box->setContentsMargins(0, 0, 0, 0);
    _box->setSpacing(12);
    journalFormPage(this, content, u"journalIntegrity"_s);
    new ReloadOnLanguage(this, controller.language(), [this] { _load(); });
    _load();
}

void Integrity::retranslate() {
    _redraw();
}
void Integrity::restyle() {
    _redraw();
}

void Integrity::_load() {
    _error = nullptr;
    _redraw();
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto readCall = JournalApi(controller()).journalIntegrity();
        try {
            _status = co_await ticket.step(readCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            _error = std::current_exception();
        }
        _redraw();
    });
}

void Integrity::_check() {
    if (_checking)
        return;
    _checking = true;
    _redraw();
    calls().run(kCheck, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto checkCall = guard(this, [c] { return JournalApi(*c).checkJournalIntegrity(); });
        const std::optional<JournalIntegrity> answered = co_await ticket.step(checkCall);
        _checking = false;
        if (answered) {
            _status = *answered;
            // A fresh answer outranks the notice of a failed read.
            _error = nullptr;
        }
        _redraw();
    });
}

QString Integrity::_date(const QString& sent) {
    if (const std::optional<QDateTime> time = branchTime(QVariant(sent)); time && time->isValid())
        return dmyDate(time->date());
    if (const QDate day = QDate::fromString(sent, Qt::ISODate); day.isValid())
        return dmyDate(day);
    return sent;
}

QWidget* Integrity::_result(const JournalIntegrity& status) {
    const JournalTexts& t = Strings::of(this).journal();
    const QString when = dmyHm(status.checkedAt ? QVariant(*status.checkedAt) : QVariant());
    if (!status.ok)
        return new TabroNotice({.tone = TabroStatus::neutral,
                                .title = t.neverChecked(),
                                .icon = TabroIcon::named(u"info_outline"),
                                .key = u"integrityNever"_s});
    if (*status.ok) {
        const qint64 checked = status.checked.value_or(0);
        return new TabroNotice({.tone = TabroStatus::success,
                                .title = t.intact(),
                                .text = t.intactText(checked, when),
                                .icon = TabroIcon::named(u"verified"),
                                .key = u"integrityOk"_s});
    }
    const bool hasEntry = status.brokenEntry.has_value();
    const JournalEntry entry = status.brokenEntry.value_or(JournalEntry());
    QString where;
    if (!hasEntry) {
        where = t.brokenAtEnd();
    } else {
        QStringList parts{entry.section.name, journalObject(entry, t), journalPlace(entry, t)};
        if (status.brokenSeq)
            parts << t.brokenRecord(*status.brokenSeq);
        parts.removeAll(QString());
        where = parts.join(u", "_s);
    }
    QStringList lines{t.brokenWhere(where)};
    if (hasEntry)
        lines << t.brokenWhen(journalWhen(entry));
    lines << t.checkedAt(when);
    const QString& problem = status.problem;
    auto* notice = new TabroNotice({.tone = TabroStatus::problem,
                                    .title = t.broken(problem.toLower()),
                                    .text = lines.join(u'\n'),
                                    .icon = TabroIcon::named(u"gpp_maybe"),
                                    .key = u"integrityBroken"_s});
    if (!hasEntry)
        return notice;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(notice);
    BusinessController* c = &controller();
    auto* open = new TabroButton({.label = t.openRecord(),
                                  .action = [this, c, source = entry.source, id = entry.id] {
                                      showJournalEntry(this, *c, source, id);
                                  },
                                  .kind = TabroButtonKind::secondary,
                                  .compact = true,
                                  .key = u"integrityOpen"_s});
    open->setObjectName(u"integrityOpen"_s);
    column->addWidget(open, 0, Qt::AlignLeft);
    return box;
}

void Integrity::_redraw() {
    const Strings& s = Strings::of(this);
    const JournalTexts& t = s.journal();
    tabroEmptyLayout(_box);
    _box->addWidget(tabroPlainLabel(t.integrityTitle(), 18, 700, theme().neutrals.text));
    auto* intro = tabroPlainLabel(t.integrityIntro(), 14, 400, theme().neutrals.muted);
    intro->setWordWrap(true);
    _box->addWidget(intro);
    if (_error)
        _box->addWidget(new TabroNotice({.tone = TabroStatus::problem,
                                         .title = t.failed(),
                                         .text = errorMessage(_error, s),
                                         .key = u"integrityFailed"_s}));
    else if (!_status)
        _box->addWidget(journalSpinner(u"integrityLoading"_s));
    else
        _box->addWidget(_result(*_status));
    auto* check = new TabroButton({.label = _checking ? t.checking() : t.check(),
                                   .action = _checking ? std::function<void()>() : [this] { _check(); },
                                   .glyph = TabroIcon::named(u"verified"),
                                   .key = u"journalCheck"_s});
    check->setObjectName(u"journalCheck"_s);
    _box->addWidget(check, 0, Qt::AlignLeft);
    if (_status && _status->since) {
        auto* since = tabroPlainLabel(t.since(_date(*_status->since)), 13, 400,
                                      theme().neutrals.muted, u"journalSince"_s);
        since->setWordWrap(true);
        _box->addWidget(since);
    }
    auto* schedule = tabroPlainLabel(t.scheduleNote(), 13, 400, theme().neutrals.muted, u"journalSchedule"_s);
    schedule->setWordWrap(true);
    _box->addWidget(schedule);
}

#include "moc_journal_integrity.cpp"
