#pragma once
// How well the city map finds the branch city's houses by address after its monthly build: the
// last check's share, its history, the problems by kind and the problems themselves page by
// page, with links to the places on the public map's website where the data can be fixed.

#include "state/delivery/address_check_records.h"
#include "ui/app_screen.h"

#include <QList>

#include <exception>
#include <functional>
#include <optional>

class DeliveryTexts;
class GeoTileList;
class QLabel;
class QStackedLayout;
class TitledBar;
class TabroButton;
class QWidget;
struct GeoTile;

// The preference naming the public map's website, and its value when none is set.
inline const QString kOsmSiteKey = QStringLiteral("delivery.osmSite");
inline const QString kOsmSiteDefault = QStringLiteral("https://www.openstreetmap.org/");

class AddressCheckScreen : public AppScreen {
    Q_OBJECT
public:
    explicit AddressCheckScreen(BusinessController& controller, QWidget* parent = nullptr);

    // A new list from offset 0, or with more the next page after the problems shown; a further
    // page is not asked while any load runs, so no page is listed twice.
    void _load(bool more = false);
    void _choose(std::optional<QString> kind);
    // The tile of a problem; site: the public map's website, ending in "/".
    static GeoTile _issueTile(const AddressCheckIssue& issue, const QString& site, const DeliveryTexts& t,
                              std::function<void(const QString& link)> copy);
    // The problem's own link: the server's, else the point's; empty for none.
    static QString _link(const AddressCheckIssue& issue, const QString& site);

    // The last answer; its problems are moved on into _issues.
    std::optional<AddressCheck> _data;
    std::exception_ptr _error;
    std::optional<QString> _kind;
    QList<AddressCheckIssue> _issues;
    GeoTileList* list() const { return _list; }

protected:
    void apply() override;
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    int _chipRoom() const;
    void _show(int from);
    void _showHeader();
    void _copy(const QString& link);
    QString _site;
    QStackedLayout* _stack = nullptr;
    TabroButton* _back = nullptr;
    QWidget* _spinner = nullptr;
    QWidget* _retry = nullptr;
    QWidget* _noRun = nullptr;
    QLabel* _noRunText = nullptr;
    QWidget* _content = nullptr;
    QLabel* _percent = nullptr;
    QLabel* _line = nullptr;
    QWidget* _chips = nullptr;
    GeoTileList* _list = nullptr;
    TabroButton* _more = nullptr;
};
