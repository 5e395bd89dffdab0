#pragma once
// Opening debts to suppliers: the documents' rules that the list and the document page share
// (display state, allowed actions, the document menu, carrying out an action) and the list of
// documents of the finance section.

#include "state/purchase/opening_debt_records.h"
#include "ui/app_screen.h"
#include "ui/stock/doc_template.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;
class Strings;
class SupplierTexts;
class TabroButton;
class TabroCallTicket;
class TabroRoute;
class TabroTable;
struct TabroRowValues;
struct TabroTableRow;

// deleted, then draft, then reversed, else posted.
DocState openingState(const OpeningDebt& document);

// The actions offered on a document, by key: none when enabled, else why not. A key that is
// absent is not offered.
using OpeningActs = QMap<QString, std::optional<QString>>;
OpeningActs openingActs(BusinessController& controller, const SupplierTexts& texts,
                        const OpeningDebt& document);

// The document menu at a global position, its items in a fixed order, each only when its key is
// among the actions; a picked enabled item calls action with its key.
TabroRoute* showOpeningMenu(QWidget* context, const OpeningDebt& document, const OpeningActs& acts,
                            const QPoint& globalPosition, std::function<void(const QString& key)> action);

// Carries out one action of the document as a part of the caller's flow: asks what the action
// asks, sends it and tells the user. Gives the document as the server answered it, or none when
// the user declined, the call failed (shown), the key needs no call or the context is gone.
QCoro::Task<std::optional<OpeningDebt>> openingAct(TabroCallTicket& ticket, QWidget* context,
                                                   BusinessController& controller, OpeningDebt document,
                                                   QString key);

// Opens the document page as a full page (a new document with no id); ends when it closed.
QCoro::Task<std::optional<QVariant>> openOpeningDebt(QWidget* context, BusinessController& controller,
                                                     std::optional<QString> id, bool revise = false);

class OpeningDebtsScreen : public AppScreen {
    Q_OBJECT
public:
    explicit OpeningDebtsScreen(BusinessController& controller, QWidget* parent = nullptr);

    // Documents without the cancelled ones; none before the first answer.
    const std::optional<QList<OpeningDebt>>& documents() const { return _documents; }
    bool showDeleted() const { return _showDeleted; }
    bool wide() const { return _wide; }
    bool loading() const;

    QCoro::Task<void> load() { return _load(); }
    void setShowDeleted(bool on);
    // The document's menu at a point of the screen.
    void menu(const OpeningDebt& document, const QPoint& globalPos);
    // Runs a picked action as the menu does.
    void act(const OpeningDebt& document, const QString& key);

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void firstShow() override;
    void widthChanged(WidthClass now) override;

private:
    QCoro::Task<void> _load();
    void _open(std::optional<QString> id, bool revise = false);
    void _redraw();
    TabroTableRow _tableRow(int index);
    QWidget* _table();
    QWidget* _cards();
    std::vector<TabroRowValues> _cardRows(const Strings& strings);

    std::optional<QList<OpeningDebt>> _documents;
    bool _showDeleted = false;
    // What the body on show was drawn for.
    bool _wide = false;
    TabroButton* _newButton = nullptr;
    QPointer<QWidget> _deletedSwitch;
    QVBoxLayout* _column = nullptr;
};
