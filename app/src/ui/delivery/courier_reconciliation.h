#pragma once
// One courier's door payments of the day: four totals (cash, Kaspi QR, Kaspi without a slip
// photo, card), a filter, and the payments with their slips and photos, as a table from 640 px
// and as cards below. It loads once when it opens; a failure shows in place of the page with a
// retry. The answer's sums are read when it arrives, so a malformed one fails the load rather
// than a paint. Also the door-payment line of the order card.

#include "state/delivery/door_payment_records.h"
#include "ui/app_screen.h"
#include "ui/payments/slip_photo.h"
#include "widgets/painted_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class BusinessController;
class QLabel;
class QVBoxLayout;
class TabroSegmented;

// ---- the answer --------------------------------------------------------------------------

// The method as the door payments caption it: HALYK is a card payment.
QString doorPaymentMethod(const QString& code);

// ---- the rows ----------------------------------------------------------------------------

// The payments painted, as a table with a head row (wide) or as cards (narrow). The page gives
// the thumbnails it read; the order and the photo of a row are pressed on their own.
class DoorPaymentRows : public TabroPaintedList {
    Q_OBJECT
public:
    struct Params {
        QList<DoorPayment> payments;
        bool table = true;
        std::function<void(const DoorPayment&)> onOrder;
        std::function<void(const DoorPayment&)> onPhoto;
        // The thumbnail of a slip photo read so far; null while none.
        std::function<QImage(const QString& slipPhotoId)> thumbnail;
        // The branch's zone the times are shown in.
        std::optional<QString> zone;
    };
    enum Cell { orderCell = 0, photoCell = 5 };

    explicit DoorPaymentRows(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    const Params& params() const { return _params; }
    bool table() const { return _params.table; }
    // The payment's row (the head row counts in a table); -1: none.
    int rowOf(const QString& paymentId) const;
    // The texts of a payment's row in column order: order, time, method, amount, slip, photo.
    QStringList cells(int payment) const;
    bool highlighted(int payment) const;
    // Where a payment's cell stands in this widget (order and photo cells only).
    QRect cellRect(int payment, Cell cell) const;
    // A thumbnail arrived: its rows repaint.
    void thumbnailArrived();

protected:
    int rowCount() const override;
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override { return _params.table && row == 0; }
    int cellUnder(int row, const QPoint& at) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;
    void retranslate() override;

private:
    struct Texts {
        QString order, time, method, amount, slip, photo;
        // The card's line under the order: time, method, amount and slip (cards only).
        QString line;
    };
    int _payment(int row) const { return _params.table ? row - 1 : row; }
    QRect _cellBox(int payment, Cell cell, const QRect& box) const;
    std::vector<double> _columns(int width) const;
    void _makeTexts();
    Params _params;
    std::vector<Texts> _texts;
    QStringList _heads;
};

// ---- the page ----------------------------------------------------------------------------

class CourierReconciliation : public AppScreen {
    Q_OBJECT
public:
    enum class Filter { all, kaspi, noPhoto };

    CourierReconciliation(BusinessController& controller, QString courierUserId, QWidget* parent = nullptr);

    const std::optional<DoorPayments>& answer() const { return _answer; }
    bool failed() const { return _failed; }
    Filter filter() const { return _filter; }
    void setFilter(Filter filter);
    // The payments the filter keeps, in server order.
    QList<DoorPayment> shown() const;
    DoorPaymentRows* rows() const { return _rows; }

    // quiet: a failure keeps the payments shown and says nothing.
    QCoro::Task<void> _load(bool quiet = false);

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void widthChanged(WidthClass now) override;

private:
    void _show();
    QWidget* _page();
    void _fillTotals();
    void _fillRows();
    void _order(const DoorPayment& payment);
    void _photo(const DoorPayment& payment);
    void _loadThumbnails();
    bool _wide() const;

    QString _courierUserId;
    std::optional<DoorPayments> _answer;
    bool _failed = false;
    Filter _filter = Filter::all;
    QHash<QString, QImage> _thumbnails;
    QVBoxLayout* _box = nullptr;
    QWidget* _shown = nullptr;
    QWidget* _content = nullptr;
    QWidget* _tiles = nullptr;
    TabroSegmented* _segments = nullptr;
    QLabel* _empty = nullptr;
    DoorPaymentRows* _rows = nullptr;
};

// ---- the order card's line ---------------------------------------------------------------

// Under a payment a courier took at the door: who and when, the slip number, and the slip
// photo to open or download ("kaspi-order-" and the order number ".jpg").
class DoorPaymentLine : public AppScreen {
    Q_OBJECT
public:
    DoorPaymentLine(BusinessController& controller, CollectedPayment payment, QString collectedAt,
                    QString orderNumber, QWidget* parent = nullptr);

private:
    CollectedPayment _payment;
    QString _collectedAt;
    QString _orderNumber;
};
