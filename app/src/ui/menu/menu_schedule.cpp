/*
 * Shows and edits the hours and channels in which a dish or a category is sold. The editor works
 * on one shared ScheduleDraft: its chips and fields write into the draft, canSave judges it, and
 * schedule() turns it into the value to send. MenuScheduleBlock loads the server's answer, keeps
 * it in _answer and draws itself from that alone, so a load, a save and a removal all end in a
 * rebuild from a new answer. CategoryScheduleSection puts such a block above the setting for what
 * is out of schedule, which it loads and saves by itself in the same way.
 */
#include "ui/menu/menu_schedule.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/menu/menu_schedule_api.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_chip.h"
#include "ui/menu/menu_rows.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace dish_block;

namespace {

// The one order of channels for the editor's chips, the names in the block and the saved list. A
// code that is not here is neither shown nor kept in a draft.
const QStringList scheduleChannels{QStringLiteral("POS"), QStringLiteral("WEB"), QStringLiteral("APP"),
                                   QStringLiteral("AGGREGATOR")};

// Takes 00:00 to 23:59 with two digits on both sides, and the whole text must fit: "09:30" passes,
// "9:30" and "24:00" do not. The fixed width is what lets scheduleInterval compare times as plain
// strings.
bool timeOk(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([01][0-9]|2[0-3]):[0-5][0-9]")));
    return pattern.match(text).hasMatch();
}

MenuChip* chip(QWidget* parent, const QString& text, const QString& key, bool on, bool tick) {
    auto* b = new MenuChip(text, key, parent, tick);
    // Checked before the caller connects to toggled, so the starting state does not count as an
    // edit.
    b->setChecked(on);
    return b;
}

// Chips in rows that wrap within the dialog's width.
QWidget* chipRow(QWidget* parent = nullptr) {
    auto* w = new QWidget(parent);
    // The layout attaches itself to the widget; callers add their chips through layout().
    new WrapLayout(w, 6, true);
    return w;
}

} // namespace

// Sorts the days and drops repeats first, since both the test for a full week and the search for
// runs rely on it. The caller's list is left as it was.
QString scheduleDays(const QList<int>& given, const TabroStrings& common, const MenuTexts& texts) {
    QList<int> days = given;
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (days.size() == 7)
        return texts.everyDay();
    QStringList parts;
    // Each pass takes one run of neighbouring days, from i to j, and goes on after it. Days 1, 2,
    // 3, 5, 6 give the run 1 to 3, written with a hyphen, and then 5 and 6 as two separate names,
    // because a run of two is not shortened. A run does not pass from 7 to 1: days 6, 7, 1 read as
    // 1, 6, 7.
    for (qsizetype i = 0; i < days.size();) {
        qsizetype j = i;
        while (j + 1 < days.size() && days[j + 1] == days[j] + 1)
            ++j;
        if (j - i >= 2) {
            parts << common.weekdayShort(days[i]) + u'-' + common.weekdayShort(days[j]);
        } else {
            for (qsizetype k = i; k <= j; ++k)
                parts << common.weekdayShort(days[k]);
        }
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

QString scheduleInterval(const ScheduleInterval& interval, const TabroStrings& common,
                         const MenuTexts& texts) {
    const QString& from = interval.from;
    const QString& to = interval.to;
    QString text = scheduleDays(interval.days, common, texts) + u' ' + from + u'-' + to;
    // An end that is not later than the start falls on the next day: 22:00-02:00 gets the note,
    // 12:00-15:00 does not. An end at 24:00 or 00:00 only touches midnight and goes without it.
    if (to != u"24:00" && to != u"00:00" && to <= from)
        text += QStringLiteral(" (") + texts.throughMidnight() + u')';
    return text;
}

QString scheduleChannelNames(const QStringList& channels, const MenuTexts& texts) {
    QStringList names;
    // Walks the fixed list and not the given one, so the names come in the same order however the
    // channels were stored.
    for (const QString& code : scheduleChannels)
        if (channels.contains(code))
            names << texts.channel(code);
    return names.join(QStringLiteral(" · "));
}

// An end before the start is allowed, as the interval may run past midnight; equal times are
// refused. "24:00" is good only as an end, so 00:00 to 24:00 is the way to enter a whole day. The
// texts are trimmed here just as schedule() trims them, so what is checked is what is saved.
bool scheduleRowOk(const ScheduleRow& row) {
    const QString from = row.from.trimmed();
    const QString to = row.to.trimmed();
    return !row.days.isEmpty() && timeOk(from) && (timeOk(to) || to == u"24:00") && from != to;
}

// Makes a draft that has at least one channel and one row, so the editor does not open empty. With
// no schedule to start from, both loops run over empty lists and the defaults below apply.
ScheduleDraft ScheduleDraft::of(const std::optional<MenuSchedule>& initial) {
    ScheduleDraft draft;
    for (const QString& c : initial ? initial->channels : QStringList())
        if (scheduleChannels.contains(c))
            draft.channels.insert(c);
    // Also reached when the stored schedule names only codes unknown to scheduleChannels: the
    // draft then starts with all four channels on.
    if (draft.channels.isEmpty())
        draft.channels = QSet<QString>(scheduleChannels.begin(), scheduleChannels.end());
    for (const ScheduleInterval& interval : initial ? initial->intervals : QList<ScheduleInterval>())
        draft.rows << ScheduleRow{.days = QSet<int>(interval.days.begin(), interval.days.end()),
                                  .from = interval.from,
                                  .to = interval.to};
    // The first row offered is days 1 to 5 from 12:00 to 15:00, which already passes
    // scheduleRowOk.
    if (draft.rows.isEmpty())
        draft.rows << ScheduleRow{.days = {1, 2, 3, 4, 5}, .from = QStringLiteral("12:00"), .to = QStringLiteral("15:00")};
    return draft;
}

// The test for empty rows is needed, because all_of is true for an empty list.
bool ScheduleDraft::canSave() const {
    return !channels.isEmpty() && !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), scheduleRowOk);
}

// Sets have no order of their own, so the channels follow scheduleChannels and the days are
// sorted: equal drafts give equal lists. Nothing is checked here; canSave is the test to ask
// first.
MenuSchedule ScheduleDraft::schedule() const {
    MenuSchedule schedule;
    for (const QString& code : scheduleChannels)
        if (channels.contains(code))
            schedule.channels << code;
    for (const ScheduleRow& row : rows) {
        QList<int> days(row.days.begin(), row.days.end());
        std::sort(days.begin(), days.end());
        schedule.intervals << ScheduleInterval{
            .days = days, .from = row.from.trimmed(), .to = row.to.trimmed()};
    }
    return schedule;
}

namespace {

// The editor's rows, drawn again when a row comes or goes.
class ScheduleRows : public QWidget {
public:
    // Shares the draft with the dialog that made it, so edits here are seen by its canSave and by
    // the final schedule(). The layout is made once, and draw() only refills it.
    ScheduleRows(std::shared_ptr<ScheduleDraft> draft, FormEdit edit) : _draft(std::move(draft)), _edit(std::move(edit)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        draw();
    }

private:
    // The handlers made below remember their row by its index, so adding or removing a row calls
    // for new widgets for all rows. Typing a time or pressing a day does not redraw, which leaves
    // the cursor and the focus where they are.
    void draw() {
        QLayout* layout = this->layout();
        // takeAt hands the layout item over to this loop, which must delete it. Deleting the item
        // does not delete its widget, so the widget is dropped on its own.
        while (QLayoutItem* item = layout->takeAt(0)) {
            if (QWidget* w = item->widget())
                tabroDropLater(w);
            delete item;
        }
        const Strings& s = Strings::of(this);
        const MenuTexts& m = s.menu();
        for (int i = 0; i < _draft->rows.size(); ++i) {
            auto* box = column(this, 6);
            box->setObjectName(QStringLiteral("scheduleRow-") + QString::number(i));
            auto* days = chipRow(box);
            for (int d = 1; d <= 7; ++d) {
                MenuChip* day = chip(days, s.common().weekdayShort(d), QStringLiteral("scheduleDay-%1-%2").arg(i).arg(d),
                                     _draft->rows[i].days.contains(d), false);
                // Finds the row by index at the time of the click: a reference into the list could
                // dangle once rows are added or removed.
                connect(day, &QAbstractButton::toggled, this, [this, i, d](bool on) {
                    _edit([&] {
                        if (on)
                            _draft->rows[i].days.insert(d);
                        else
                            _draft->rows[i].days.remove(d);
                    });
                });
                days->layout()->addWidget(day);
            }
            box->layout()->addWidget(days);
            auto* times = row(box, 8);
            // Builds one titled time field. The pointer to member says whether it reads and writes
            // from or to, so both fields share this code.
            const auto field = [&](const QString& key, const QString& title, const QString& hint, QString ScheduleRow::*member) {
                auto* cell = column(times, 2);
                cell->layout()->addWidget(label(cell, title, 12, QFont::Normal, theme().neutrals.muted));
                auto* edit = new QLineEdit(_draft->rows[i].*member, cell);
                edit->setObjectName(key + QString::number(i));
                edit->setPlaceholderText(hint);
                edit->setFixedWidth(100);
                // textEdited comes only from the user's own typing, not from text set in code. The
                // text goes in raw, spaces included, and is trimmed when it is checked and saved.
                connect(edit, &QLineEdit::textEdited, this, [this, i, member](const QString& text) {
                    _edit([&] { _draft->rows[i].*member = text; });
                });
                cell->layout()->addWidget(edit);
                times->layout()->addWidget(cell);
            };
            field(QStringLiteral("scheduleFrom-"), m.timeFrom(), QStringLiteral("12:00"), &ScheduleRow::from);
            field(QStringLiteral("scheduleTo-"), m.timeTo(), QStringLiteral("15:00"), &ScheduleRow::to);
            static_cast<QHBoxLayout*>(times->layout())->addStretch(1);
            // The last row has no remove button, since a draft without rows cannot be saved.
            if (_draft->rows.size() >= 2) {
                auto* remove = new TabroButton({.action =
                                                    [this, i] {
                                                        _edit([&] { _draft->rows.removeAt(i); });
                                                        // draw() drops the very button whose action is
                                                        // running, so it is queued and runs once the action
                                                        // has returned. With this as the context, Qt
                                                        // discards the call if the rows are destroyed first.
                                                        QMetaObject::invokeMethod(this, [this] { draw(); }, Qt::QueuedConnection);
                                                    },
                                                .glyph = TabroIcon::named(u"close"),
                                                .kind = TabroButtonKind::secondary,
                                                .compact = true,
                                                .key = QStringLiteral("scheduleRemoveRow-") + QString::number(i)});
                remove->setToolTip(m.removeInterval());
                times->layout()->addWidget(remove);
            }
            box->layout()->addWidget(times);
            layout->addWidget(box);
        }
        layout->addWidget(label(this, m.intervalHelp(), 12, QFont::Normal, theme().neutrals.muted));
        auto* add = new TabroButton({.label = m.interval(),
                                     .action =
                                         [this] {
                                             _edit([&] {
                                                 // A new row starts with all seven days, so the user
                                                 // only takes days away; its times are left at the
                                                 // defaults of ScheduleRow.
                                                 _draft->rows << ScheduleRow{.days = {1, 2, 3, 4, 5, 6, 7}};
                                             });
                                             // Queued for the same reason as in the removal: the
                                             // add button is itself replaced by draw().
                                             QMetaObject::invokeMethod(this, [this] { draw(); }, Qt::QueuedConnection);
                                         },
                                     .glyph = TabroIcon::named(u"add"),
                                     .kind = TabroButtonKind::secondary,
                                     .compact = true,
                                     .key = QStringLiteral("scheduleAddRow")});
        auto* addRow = row(this, 0);
        addRow->layout()->addWidget(add);
        static_cast<QHBoxLayout*>(addRow->layout())->addStretch(1);
        layout->addWidget(addRow);
    }
    const TabroTheme& theme() const { return TabroTheme::of(this); }

    std::shared_ptr<ScheduleDraft> _draft;
    FormEdit _edit;
};

} // namespace

// Gives the edited schedule, or none when the dialog ends without saving. It sends nothing to the
// server; that is up to the caller.
QCoro::Task<std::optional<MenuSchedule>> editMenuSchedule(QWidget* context,
                                                          std::optional<MenuSchedule> initial) {
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& s = Strings::of(context);
    const MenuTexts& m = s.menu();
    // Held by shared pointer because the body, the valid test, the chips' handlers and this
    // coroutine all use the same draft, and any of them may be the last to let go.
    auto draft = std::make_shared<ScheduleDraft>(ScheduleDraft::of(initial));
    auto editCall = formDialog(
        context, FormDialogParams{.actionKey = QStringLiteral("saveSchedule"),
                                  .body = [draft, &m](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                                      QList<QWidget*> parts;
                                      parts << tabroMakeLabel(nullptr, m.whereActs());
                                      auto* channels = chipRow();
                                      for (const QString& code : scheduleChannels) {
                                          MenuChip* c = chip(channels, m.channel(code),
                                                             QStringLiteral("scheduleChannel-") + code,
                                                             draft->channels.contains(code), true);
                                          // edit is copied into the handler: the body only gets it
                                          // by reference, and the chip is pressed after the body
                                          // has returned.
                                          QObject::connect(c, &QAbstractButton::toggled, c, [draft, edit, code](bool on) {
                                              edit([&] {
                                                  if (on)
                                                      draft->channels.insert(code);
                                                  else
                                                      draft->channels.remove(code);
                                              });
                                          });
                                          channels->layout()->addWidget(c);
                                      }
                                      parts << channels << tabroMakeLabel(nullptr, m.whenSold())
                                            << new ScheduleRows(draft, edit);
                                      return parts;
                                  },
                                  .valid = [draft] { return draft->canSave(); },
                                  .texts =
                                      [](const Strings& s) {
                                          const MenuTexts& m = s.menu();
                                          return FormDialogTexts{.title = m.schedule(),
                                                                 .actionLabel = s.common().save()};
                                      }});
    const bool saved = co_await page.step(editCall);
    if (!saved)
        co_return std::nullopt;
    co_return draft->schedule();
}

// ---- the block ---------------------------------------------------------------------------------

namespace {
// Left without words because the label is made for the base class's constructor, before the block
// has its texts(). The object name is how the constructor's body finds it again.
QLabel* loadingLabel() {
    QLabel* l = tabroMakeLabel(nullptr, QString());
    l->setObjectName(QStringLiteral("scheduleLoading"));
    return l;
}
} // namespace

MenuScheduleBlock::MenuScheduleBlock(BusinessController& controller, QString kind, QString id,
                                     QWidget* parent)
    : DishBlock(controller, QStringLiteral("menuSchedule"), parent, loadingLabel()), _kind(std::move(kind)),
      _id(std::move(id)) {
    // The first moment the loading label can be given its words, as the base class is now built.
    texts().text(findChild<QLabel*>(QStringLiteral("scheduleLoading")), &MenuTexts::loadingSchedule);
    // A constructor cannot await, so the load is started on its own and the loading label stands
    // until it rebuilds the block.
    spawn(_load(), QStringLiteral("menu schedule"));
}

// Takes over the answer to a save or a removal. One that is not filled is passed over, and the
// block goes on showing what it had.
void MenuScheduleBlock::take(const MenuScheduleAnswer& answer) {
    if (!answer.filled)
        return;
    _answer = answer;
    rebuild();
}

QCoro::Task<void> MenuScheduleBlock::_load() {
    return calls().runAwaited(QStringLiteral("_load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The request gets copies of the kind and the id and a pointer to the controller, so the
        // lambda itself does not reach into the block.
        auto loadCall = guard(this, [c = &controller(), kind = _kind, id = _id] {
            return MenuScheduleApi(*c).menuSchedule(kind, id);
        });
        const std::optional<MenuScheduleAnswer> answer = co_await ticket.step(loadCall);
        // No answer leaves the block as it is, without a rebuild.
        if (!answer)
            co_return;
        _answer = *answer;
        rebuild();
    });
}

QCoro::Task<void> MenuScheduleBlock::_edit() {
    return calls().runAwaited(QStringLiteral("_edit"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Before the first answer it is not known whether there is a schedule to start from, so
        // there is nothing to edit yet.
        if (!_answer)
            co_return;
        // The block's own schedule comes first, then the inherited one. Saving a dish that so far
        // follows its category therefore sends the dish a schedule of its own, begun as a copy of
        // the category's.
        const std::optional<MenuSchedule> initial =
            _answer->schedule ? _answer->schedule : _answer->inherited;
        auto editCall = editMenuSchedule(this, initial);
        const std::optional<MenuSchedule> schedule = co_await ticket.step(editCall);
        // The dialog was left without saving, so no request is made.
        if (!schedule)
            co_return;
        auto putCall = guard(this, [c = &controller(), kind = _kind, id = _id, schedule = *schedule] {
            return MenuScheduleApi(*c).setMenuSchedule(kind, id, schedule);
        });
        const std::optional<MenuScheduleAnswer> answer = co_await ticket.step(putCall);
        if (answer)
            take(*answer);
    });
}

namespace {
// The removal, keeping the server's answer for the block.
QCoro::Task<void> removeInto(BusinessController* c, QString kind, QString id,
                             std::shared_ptr<MenuScheduleAnswer> answer) {
    // The parameters come by value because a coroutine keeps its copies while it is suspended; a
    // reference could outlive what it points to.
    auto removeCall = MenuScheduleApi(*c).removeMenuSchedule(kind, id);
    *answer = co_await std::move(removeCall);
}
} // namespace

QCoro::Task<void> MenuScheduleBlock::_remove() {
    return calls().runAwaited(
        QStringLiteral("_remove"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            const MenuTexts& m = Strings::of(this).menu();
            // submit brings back no value of its own, so the server's answer comes out through
            // this pointer, shared by the dialog's action and the code after it.
            auto answer = std::make_shared<MenuScheduleAnswer>();
            const QString text =
                (dish() ? m.removeDishText() : m.removeCategoryText()) + u' ' + m.seenAtOnce();
            auto askCall = formDialog(
                this, FormDialogParams{.actionKey = QStringLiteral("confirmRemoveSchedule"),
                                       .body = [text](QWidget*, const FormEdit&) -> QList<QWidget*> {
                                           QLabel* l = tabroMakeLabel(nullptr, text);
                                           l->setObjectName(QStringLiteral("removeScheduleText"));
                                           return {l};
                                       },
                                       .submit = [c = &controller(), kind = _kind, id = _id,
                                                  answer] { return removeInto(c, kind, id, answer); },
                                       .texts =
                                           [](const Strings& s) {
                                               const MenuTexts& m = s.menu();
                                               return FormDialogTexts{.title = m.removeScheduleQuestion(),
                                                                      .actionLabel = m.removeSchedule()};
                                           }});
            const bool removed = co_await ticket.step(askCall);
            // Without a removal the answer is still the default one, so it is read only on
            // success.
            if (removed)
                take(*answer);
        });
}

// Draws the whole block from _answer, so it needs no knowledge of what changed. The labels are
// worded again on a change of language, long after this method returns; that is why their
// functions capture copies of the name, the interval and the channels, and not references to the
// local answer.
QWidget* MenuScheduleBlock::build() {
    BoundTexts& texts = this->texts();
    auto* box = column(nullptr, 6);
    box->layout()->addWidget(label(texts, box, &MenuTexts::schedule, 15, QFont::Bold, textInk));
    const MenuScheduleAnswer answer = _answer.value_or(MenuScheduleAnswer());
    const std::optional<MenuSchedule>& own = answer.schedule;
    const std::optional<MenuSchedule>& inherited = answer.inherited;
    // A schedule of its own hides the inherited one entirely: the two are not merged.
    const std::optional<MenuSchedule>& effective = own ? own : inherited;
    if (!effective) {
        box->layout()->addWidget(label(texts, box,
                                       dish() ? &MenuTexts::noScheduleDish : &MenuTexts::noScheduleCategory,
                                       14, QFont::Normal, mutedInk, QStringLiteral("scheduleNone")));
    } else {
        // With own empty, inherited must be set here, as effective is not empty; reading its
        // targetName relies on that. A category with its own schedule gets neither of these lines.
        if (!own)
            box->layout()->addWidget(label(
                texts, box,
                [name = inherited->targetName](const Strings& now) {
                    return now.menu().categoryScheduleActs(name);
                },
                14, QFont::Normal, textInk, QStringLiteral("scheduleInherited")));
        else if (dish())
            box->layout()->addWidget(label(texts, box, &MenuTexts::ownDishSchedule, 14, QFont::Normal,
                                           textInk, QStringLiteral("scheduleOwn")));
        for (const ScheduleInterval& interval : effective->intervals)
            box->layout()->addWidget(label(
                texts, box,
                [interval](const Strings& now) {
                    return scheduleInterval(interval, now.common(), now.menu());
                },
                14, QFont::DemiBold, textInk, QStringLiteral("scheduleInterval")));
        box->layout()->addWidget(label(
            texts, box,
            [channels = effective->channels](const Strings& now) {
                return now.menu().whereChannels(scheduleChannelNames(channels, now.menu()));
            },
            13, QFont::Normal, mutedInk, QStringLiteral("scheduleChannels")));
        for (const SchedulePreviewEntry& entry : answer.preview) {
            auto* line = row(box, 8);
            line->setObjectName(QStringLiteral("schedulePreview-") + entry.restaurantId);
            line->layout()->addWidget(label(line, entry.restaurantName, 14, QFont::Normal, textInk));
            // The chip is made without text and gets it from the binding. The state and the text
            // are copied from the entry, and the text is used only when the branch is closed.
            line->layout()->addWidget(texts.text(
                new TabroChip(QString(), entry.open ? TabroStatus::success : TabroStatus::neutral, line),
                [open = entry.open, text = entry.text](const Strings& now) {
                    return open ? now.menu().availableNow() : now.menu().unavailable(text);
                }));
            static_cast<QHBoxLayout*>(line->layout())->addStretch(1);
            box->layout()->addWidget(line);
        }
    }
    // Without the right to edit recipes the schedule is still shown, only without its buttons.
    if (RightsTable::allowsAction(controller(), QStringLiteral("recipe/edit"))) {
        auto* buttons = row(box, 8);
        // Three wordings for one action: edit when there is an own schedule, own schedule when a
        // dish would break away from its category's, and set when there is none to start from.
        const auto editText = own ? &MenuTexts::edit
                                  : (dish() && inherited ? &MenuTexts::ownSchedule : &MenuTexts::setSchedule);
        buttons->layout()->addWidget(
            texts.text(new TabroButton({.action = [this] { spawn(_edit(), QStringLiteral("schedule edit")); },
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = QStringLiteral("editSchedule")}),
                       editText));
        // An inherited schedule cannot be removed from here, only one set on this very item.
        if (own)
            buttons->layout()->addWidget(texts.text(
                new TabroButton({.action = [this] { spawn(_remove(), QStringLiteral("schedule removal")); },
                                 .kind = TabroButtonKind::secondary,
                                 .compact = true,
                                 .key = QStringLiteral("removeSchedule")}),
                dish() && !inherited ? &MenuTexts::removeSchedule : &MenuTexts::remove));
        static_cast<QHBoxLayout*>(buttons->layout())->addStretch(1);
        box->layout()->addWidget(buttons);
    }
    return box;
}

// ---- the category section ----------------------------------------------------------------------

CategoryScheduleSection::CategoryScheduleSection(BusinessController& controller, QString categoryId,
                                                 QWidget* parent)
    : DishBlock(controller, QStringLiteral("categorySchedule"), parent), _categoryId(std::move(categoryId)) {
    // The block loads and rebuilds on its own, so neither of the two loads waits for the other.
    // _categoryId has already been filled from the moved argument and is the one to read here.
    _block = new MenuScheduleBlock(controller, QStringLiteral("menu-categories"), _categoryId, this);
    layout()->setSpacing(12);
    layout()->addWidget(_block);
    layout()->addWidget(label(texts(), this, &MenuTexts::categoryScheduleIntro, 12, QFont::Normal, mutedInk));
    spawn(_load(), QStringLiteral("out of schedule"));
}

QCoro::Task<void> CategoryScheduleSection::_load() {
    return calls().runAwaited(QStringLiteral("_load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall = guard(this, [c = &controller()] { return MenuScheduleApi(*c).menuSchedules(); });
        const std::optional<OutOfScheduleSetting> answer = co_await ticket.step(loadCall);
        // Until an answer comes, _outOfSchedule stays unset and build() draws nothing.
        if (!answer)
            co_return;
        _outOfSchedule = answer->outOfSchedule;
        rebuild();
    });
}

QCoro::Task<void> CategoryScheduleSection::_set(QString value) {
    return calls().runAwaited(QStringLiteral("_set"),
                              [this, value](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                  auto setCall = guard(this, [c = &controller(), value] {
                                      return MenuScheduleApi(*c).setOutOfSchedule(value);
                                  });
                                  const std::optional<OutOfScheduleSetting> answer =
                                      co_await ticket.step(setCall);
                                  if (!answer)
                                      co_return;
                                  // The value kept is the one the server answers with, not the one
                                  // pressed, so the list shows what was really stored.
                                  _outOfSchedule = answer->outOfSchedule;
                                  rebuild();
                              });
}

QWidget* CategoryScheduleSection::build() {
    // Nothing is drawn before the setting is known, so no choice appears selected by guess.
    if (!_outOfSchedule)
        return nullptr;
    BoundTexts& texts = this->texts();
    // Without the right to edit, the setting is a plain sentence. Only "SHOW" reads as shown; any
    // other value reads as hidden.
    if (!RightsTable::allowsAction(controller(), QStringLiteral("recipe/edit")))
        return label(texts, nullptr,
                     *_outOfSchedule == u"SHOW" ? &MenuTexts::outShown : &MenuTexts::outHidden, 14,
                     QFont::Normal, textInk, QStringLiteral("outOfScheduleText"));
    // Used twice, for the first rows and for each change of language, so the values and their
    // order stay the same and only the labels differ.
    const auto choices = [](const MenuTexts& m) -> QList<QPair<QString, QString>> {
        return {{QStringLiteral("HIDE"), m.hideOutOfSchedule()}, {QStringLiteral("SHOW"), m.showGrey()}};
    };
    auto* choice = new ChoiceList({.choices = choices(Strings::of(this).menu()),
                                   .current = *_outOfSchedule,
                                   .onChoose = [this](const QString& value) {
                                       spawn(_set(value), QStringLiteral("out of schedule"));
                                   }});
    choice->setObjectName(QStringLiteral("outOfSchedule"));
    // Also brings the title, which the list is made without. choices is captured by copy, since
    // this function outlives build().
    texts.bind(choice, [choice, choices](const Strings& now) {
        choice->setTexts(now.menu().outOfScheduleTitle(), choices(now.menu()));
    });
    return choice;
}

#include "moc_menu_schedule.cpp"
