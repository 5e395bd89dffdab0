#pragma once
// One journal entry in full, read fresh from the server: who did what, where, from which device,
// with what result and which fields changed; and the ways on to its order, till shift, stock
// document, the object's history and the other entries of the same operation.

#include "state/control/journal_records.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

class BusinessController;
class QLabel;
class QVBoxLayout;
class TabroRoute;

class JournalEntryCard : public AppScreen {
    Q_OBJECT
public:
    // onRelated: the feed shows the entries of one operation itself; without it the card opens
    // them in a list.
    JournalEntryCard(BusinessController& controller, QString source, QString id,
                     std::function<void(const QString& correlationId)> onRelated = {},
                     QWidget* parent = nullptr);

protected:
    void restyle() override;
    // The changes are a table from a medium card, else blocks.
    void widthChanged(WidthClass now) override;

private:
    void _load();
    void _show();
    QWidget* _body();
    QWidget* _changes(const JournalEntry& entry);
    QWidget* _actions(const JournalEntry& entry);
    // A label of the card in its style, its text bound.
    QLabel* _label(TextOf text, double size, int weight, TabroLabelStyles::Tone tone, const QString& key = {});
    void _openOrder(const QString& orderId);
    void _openShift(const QString& id);
    void _push(const QString& documentId);
    bool _wide() const;
    void _close();

    QString _source;
    QString _id;
    std::function<void(const QString&)> _onRelated;
    std::optional<JournalEntry> _entry;
    std::optional<JournalWords> _words;
    std::exception_ptr _error;
    QLabel* _title;
    QVBoxLayout* _box;
    bool _shownWide = false;
    TabroLabelStyles _styles;
};

// Opens the card of a journal row (its source and id) in a dialog at most 720 wide.
TabroRoute* showJournalEntry(QWidget* context, BusinessController& controller, const QString& source,
                             const QString& id, std::function<void(const QString& correlationId)> onRelated = {});
inline TabroRoute* showJournalEntry(QWidget* context, BusinessController& controller, const JournalEntry& entry,
                                    std::function<void(const QString& correlationId)> onRelated = {}) {
    return showJournalEntry(context, controller, entry.source, entry.id, std::move(onRelated));
}
