#pragma once
// One opening debt document: a new one and its draft, a posted one read-only with its actions,
// a revision as a new version with the same number, and the history of its versions.

#include "api/caller_key.h"
#include "state/purchase/opening_debt_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class Strings;
class TabroButton;
class TabroCallTicket;

class OpeningDebtPage : public AppScreen {
    Q_OBJECT
public:
    struct Line {
        QString supplierId;
        QString supplierName;
        QString amount;
        QString comment;
    };

    OpeningDebtPage(BusinessController& controller, std::optional<QString> id, bool revise,
                    QWidget* parent = nullptr);

    const std::optional<OpeningDebt>& document() const { return _document; }
    const QDate& day() const { return _day; }
    const std::vector<Line>& lines() const { return _lines; }
    const QList<OpeningDebtRevision>& history() const { return _history; }
    const QString& pageKey() const { return _pageKey->value(); }
    bool revising() const { return _revising; }
    bool busy() const;
    bool editable() const;
    bool loading() const;

    // A typed amount as it is sent: plain spaces out, "," as ".", U+2212 as "-"; none unless an
    // optional minus, 1 to 12 digits and at most two decimals, not zero.
    static std::optional<QString> amountToSend(const QString& typed);
    // The lines to send; none when a line's amount does not pass or there are no lines.
    std::optional<QList<OpeningDebtDraftLine>> payload() const { return _payload(); }
    // What a version changed, one line each: the day, the total, the lines before and after.
    static QStringList diff(const Strings& strings, const OpeningDebtRevision& revision);

    QCoro::Task<void> load(QString id) { return _load(std::move(id)); }
    void save();
    void post();
    void saveRevision();
    void addSupplier();
    void pickAsOf();
    void act(const QString& key);
    void reverse();
    void setAmount(int line, const QString& text);
    void setComment(int line, const QString& text);
    void setReason(const QString& text);
    void removeLine(int line);

Q_SIGNALS:
    // A document was shown, or its history came.
    void shown();

protected:
    void apply() override;

private:
    QCoro::Task<void> _load(QString id);
    void _show(const OpeningDebt& document);
    void _loadRevisions();
    std::optional<QList<OpeningDebtDraftLine>> _payload() const;
    // Saves the draft as a step of the flow; the document the server answered, or none.
    QCoro::Task<std::optional<OpeningDebt>> _save(TabroCallTicket& ticket);
    bool _draft() const;
    void _redraw();
    QString _titleText(const Strings& s) const;
    QString _reasonErrorText(const Strings& s) const;
    void _more();
    QWidget* _bar();
    QWidget* _notice(const OpeningDebt& d);
    QWidget* _actionRow(const OpeningDebt& d);
    QWidget* _reviseBlock();
    QWidget* _dayRow();
    QWidget* _lineCard(int index);
    QWidget* _buttons();
    QWidget* _revisionsBlock();

    // The document the page was opened for; until it came, the page shows no form.
    std::optional<QString> _requested;
    std::optional<OpeningDebt> _document;
    QDate _day;
    std::vector<Line> _lines;
    // Creating the document from this page goes under this key until the server surely refused it.
    std::shared_ptr<CallerKey> _pageKey = std::make_shared<CallerKey>();
    bool _revising;
    QString _reason;
    // The reason typed is too short to send.
    bool _reasonShort = false;
    QList<OpeningDebtRevision> _history;

    QLabel* _title = nullptr;
    QScrollArea* _scroll = nullptr;
    QVBoxLayout* _column = nullptr;
    QWidget* _body = nullptr;
    QPointer<QWidget> _anchor;
    QPointer<QLabel> _reasonErrorLabel;
    QPointer<TabroButton> _moreButton;
    QPointer<TabroButton> _saveButton;
    QPointer<TabroButton> _postButton;
    QPointer<TabroButton> _reviseButton;
};
