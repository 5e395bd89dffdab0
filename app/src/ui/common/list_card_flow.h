#pragma once
// The flow of a page of a list with the chosen item's card (a ListCardPage or a MasterListPage):
// the choice of ListCardPick (which item is open, the wide or narrow placing, the first row chosen
// by itself, the card made afresh for a new choice), and besides it the item's record read under
// one key so that only the newest read shows, the card dropped when none is open (the narrow
// card's back button), and the change notice: a change of the kinds the page shows, made
// elsewhere, reads the open card and the list again, quietly. A page whose card reads its own
// data keeps to ListCardPick.
//
//     _flow.open(id);                      // the row pressed
//     if (_flow.isOpen(id)) _flow.take(answer);  // an action's answer, if its item is still open

#include "async/screen_calls.h"
#include "async/spawn.h"
#include "state/common/record_changes.h"
#include "ui/common/list_card_pick.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <QStringList>

#include <functional>
#include <optional>

template <typename Record> class ListCardFlow : public ListCardPick {
public:
    struct Params {
        // The page's calls; the card's reads run under key.
        TabroScreenCalls* calls = nullptr;
        QString key = QStringLiteral("card");
        // Reads the record of id; none after a failure the read showed. A quiet read (of the card
        // shown, after a poll or a change elsewhere) shows none: the card stays as it was.
        std::function<QCoro::Task<std::optional<Record>>(QString id, bool quiet)> read;
        // Another item chosen (or none): what was typed for the last one goes, the list marks the
        // new one.
        std::function<void()> chosen;
        // The page shows the card of the record, its loading frame while the record is read, no
        // card while none is open.
        std::function<void()> place;
        // The record of a new choice came (not after a quiet read): what the card reads besides.
        std::function<void(const QString& id)> opened;
        // An action of the card is out: no quiet read starts, its answer will show.
        std::function<bool()> busy;
        // The change notice, when the page follows one: the kinds it shows, and its list's read.
        BusinessController* controller = nullptr;
        QStringList kinds;
        std::function<void()> rereadList;
        // As ListCardPick's: the first listed row's key, for the card that opens by itself.
        std::function<std::optional<QString>()> first{};
        bool onlyBesideList = false;
    };

    ListCardFlow(QWidget* screen, Params params)
        : ListCardPick({.page = screen,
                        .first = params.first ? params.first : [] { return std::optional<QString>(); },
                        .apply = [this] { _chosen(); },
                        .onlyBesideList = params.onlyBesideList}),
          _p(std::move(params)) {
        if (!_p.controller || _p.kinds.isEmpty())
            return;
        RecordChanges::listen(screen, *_p.controller, _p.kinds, [this] { rereadAll(); });
    }
    ListCardFlow(const ListCardFlow&) = delete;
    ListCardFlow& operator=(const ListCardFlow&) = delete;

    const std::optional<QString>& openId() const { return selected(); }
    const std::optional<Record>& record() const { return _record; }
    bool isOpen(const QString& id) const { return selected() == id; }

    // The item (none: the list alone); its card shows its loading frame until its record comes.
    void open(std::optional<QString> id) { choose(std::move(id)); }
    // The narrow card's back button.
    std::function<void()> back() {
        return [this] { open(std::nullopt); };
    }
    // The open item's record read again, its failure shown (a refresh the frame awaits).
    QCoro::Task<void> reread() {
        return openId() ? _read(*openId(), false) : _nothing();
    }
    // The same without a word, and only while no read of the card is out.
    void rereadQuietly() {
        if (openId() && !_p.calls->busy(_p.key) && !(_p.busy && _p.busy()))
            spawn(_read(*openId(), true), _p.key);
    }
    // The list and the open card read again, quietly (a poll, a change elsewhere).
    void rereadAll() {
        if (_p.rereadList)
            _p.rereadList();
        rereadQuietly();
    }
    // No read of the card that is out shows any more (an action's answer will).
    void dropReads() { _p.calls->drop(_p.key); }
    // The open item's record as an action answered it.
    void take(Record record) {
        _record = std::move(record);
        _p.place();
    }

private:
    // A new choice (by the user, the back button or by itself): its record is read afresh.
    void _chosen() {
        _record.reset();
        if (_p.chosen)
            _p.chosen();
        _p.place();
        if (!openId()) {
            _p.calls->drop(_p.key);
            return;
        }
        spawn(_read(*openId(), false), _p.key);
    }
    static QCoro::Task<void> _nothing() { co_return; }
    QCoro::Task<void> _read(QString id, bool quiet) {
        return _p.calls->runAwaited(_p.key, [this, id, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto readCall = _p.read(id, quiet);
            std::optional<Record> answer = co_await ticket.step(readCall);
            if (!answer || !isOpen(id))
                co_return;
            take(std::move(*answer));
            if (!quiet && _p.opened)
                _p.opened(id);
        });
    }

    Params _p;
    std::optional<Record> _record;
};
