#pragma once
// Till operations that a network rule lets through only with an administrator: the requests
// that wait for an answer, with their approve and refuse buttons (or the shift opening of an
// employee whose phone is dead), the latest answers, and the approval-PIN state of the branch
// with the button that lifts a pause after wrong PINs. The page reads itself again every 10 s.

#include "state/finance/till_approval_records.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "widgets/row_shape.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class DeliveryTexts;
class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class TabroButton;
class TabroSpinner;

// The one-line text of a request by its kind and details.
QString approvalWhat(const TillApprovalRequest& request, const DeliveryTexts& t);
// "Возврат …" of a request's refund details.
QString refundWhat(const TillApprovalRefund& refund, const DeliveryTexts& t);
// The tone of a request's status badge.
TabroStatus approvalTone(const QString& status);

// A request's card: the title with its status badge, which goes under the title on a narrow
// page (the screen places it).
class TillApprovalCard : public QWidget {
    Q_OBJECT
public:
    TillApprovalCard(QWidget* title, QWidget* badge, QWidget* parent = nullptr);
    bool badgeBelow() const { return _below; }
    void place(bool below);

private:
    QWidget* _title;
    QWidget* _badge;
    class QGridLayout* _head;
    bool _below = false;
    bool _placed = false;
};

// The answered requests as painted rows: made once per load, only the rows in view drawn.
struct TillAnswerRow {
    QString id;
    QString title;
    QString badge;
    TabroStatus tone = TabroStatus::neutral;
    // The card's lines in order; the last one is the grey line of who asked and answered.
    QStringList lines{};
};

class TillAnswerRows : public TabroShapeList {
    Q_OBJECT
public:
    explicit TillAnswerRows(QWidget* parent = nullptr);
    void setRows(QList<TillAnswerRow> rows);
    const QList<TillAnswerRow>& rows() const { return _rows; }

protected:
    int rowCount() const override { return int(_rows.size()); }
    TabroRowShape makeShape(int row) const override;

private:
    QList<TillAnswerRow> _rows;
};

class TillApprovalsScreen : public AppScreen {
    Q_OBJECT
public:
    // pollMs: the period of the quiet reloads.
    explicit TillApprovalsScreen(BusinessController& controller, QWidget* parent = nullptr,
                                 int pollMs = 10000);

    QCoro::Task<void> _load(bool quiet = false);
    QCoro::Task<void> _decide(TillApprovalRequest request, bool approve);
    QCoro::Task<void> _openShift(TillApprovalRequest request);
    QCoro::Task<void> _clearPause();

    // None until the first load stored its lists.
    const std::optional<QList<TillApprovalRequest>>& pending() const { return _pending; }
    const QList<TillApprovalRequest>& answered() const { return _answered; }
    // None until a PIN read succeeded.
    const std::optional<ApprovalPins>& pins() const { return _pins; }
    QTimer* pollTimer() const { return _timer; }

protected:
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    void _rebuild();
    void _rebuildPins();
    // The answered rows, in the language given.
    void _fillAnswers(const DeliveryTexts& t);
    QWidget* _card(const TillApprovalRequest& request);
    // The lines under a request's title, the grey one last.
    static QStringList _lines(const TillApprovalRequest& request, const DeliveryTexts& t);
    bool _acting(const QString& id) const;

    std::optional<QList<TillApprovalRequest>> _pending;
    QList<TillApprovalRequest> _answered;
    std::optional<ApprovalPins> _pins;
    QTimer* _timer;
    TabroSpinner* _spinner;
    QScrollArea* _scroll;
    QWidget* _pinBox;
    QWidget* _empty = nullptr;
    QVBoxLayout* _emptyBox;
    QWidget* _list;
    QLabel* _recentHeading;
    QWidget* _recent;
    TillAnswerRows* _answers;
    // The requests' action buttons, by request id, so that busy cards do nothing.
    QList<QPair<QString, TabroButton*>> _buttons;
};
