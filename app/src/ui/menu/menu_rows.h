#pragma once
// The small parts of the menu list's rows, which the dish card and the stock screens reuse:
// the dish picture, the channel icons and the stop button with their counts per branch, the
// search field, a titled radio list, the card of a semi-finished item, the price cell and the
// where-sold panel; and the helpers that read the branch menu and the availability summary.

#include "async/screen_calls.h"
#include "ui/common/bound_texts.h"
#include "ui/common/menu_pictures.h"
#include "ui/menu/menu_data.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The magnifier of the menu's search fields.
QIcon searchIcon(const QColor& color);

class BusinessController;
class InlineEdit;
class MenuTexts;
class QAbstractButton;
class QLabel;
class QLineEdit;
class TabroPinnedClient;
class QVBoxLayout;

// The branches where a summary entry is off: its stop's "off", or a channel's; missing is 0.
int _offIn(const std::optional<MenuSummaryEntry>& entry, const std::optional<QString>& channel);
// "" for none, else the tenge text of the decimal (the fraction only when it is not zero).
QString exactTenge(const std::optional<QString>& amount);
// The channels every channel control shows, in this order.
const QStringList& menuChannels();

// The square dish picture with rounded corners, or the menu icon placeholder.
class MenuPhoto : public TabroControl {
    Q_OBJECT
public:
    MenuPhoto(int side, std::optional<QString> address, QWidget* parent = nullptr);
    // The picture came and is shown.
    bool hasPicture() const { return _image.has_value(); }
    QSize sizeHint() const override { return {_side, _side}; }
    // The picture, or the placeholder when there is none, in a square.
    static void paintPhoto(QPainter& p, const QRectF& box, const std::optional<QImage>& image,
                           const TabroTheme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _side;
    std::optional<QString> _address;
    std::optional<QImage> _image;
};

// "Нет фото" with a crossed-out picture in a thin outlined box.
class MenuNoPhotoMark : public TabroControl {
    Q_OBJECT
public:
    explicit MenuNoPhotoMark(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    static QSize markSize(const QString& text);
    static void paintMark(QPainter& p, const QRectF& rect, const QString& text, const TabroTheme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;
    void retranslate() override {
        updateGeometry();
        update();
    }
};

// Four square switches, one per channel, coloured by the branches where the channel is off.
class MenuChannelIcons : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QString id;
        std::optional<MenuSummaryEntry> summary;
        int branches = 0;
        // (channel, turn on); none: the buttons cannot be pressed.
        std::function<void(const QString&, bool)> onToggle{};
    };
    explicit MenuChannelIcons(Params params, QWidget* parent = nullptr);
    QAbstractButton* button(const QString& channel) const;

    static constexpr int kSide = 28;
    static constexpr int kGap = 4;
    // One channel's switch: green where it sells everywhere, amber where it is off somewhere,
    // outlined when off everywhere.
    static void paintChannel(QPainter& p, const QString& code, const QRectF& box, int off, bool allOff,
                             bool focused, const TabroTheme& theme);
    static QString tipOf(const MenuTexts& texts, const QString& code, int off, int branches);

protected:
    void retranslate() override;

private:
    Params _params;
    QList<QAbstractButton*> _buttons;
};

// The outlined stop button of a dish row: "Стоп", or where the dish is stopped.
class MenuStopButton : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QString productId;
        int off = 0;
        int branches = 0;
        std::function<void()> onPress{}; // none: disabled
    };
    explicit MenuStopButton(Params params, QWidget* parent = nullptr);
    QString label() const;
    QSize sizeHint() const override;
    static QString labelOf(const MenuTexts& texts, int off, int branches);
    static QSize sizeOf(const QString& label);
    static void paintStop(QPainter& p, const QRectF& rect, const QString& label, bool stopped, bool enabled,
                          bool focused, const TabroTheme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void retranslate() override {
        updateGeometry();
        update();
    }

private:
    Params _params;
};

// The list's search field; hands on the typed text trimmed and in lower case.
class SearchField : public TabroControl {
    Q_OBJECT
public:
    explicit SearchField(std::function<void(const QString&)> onChanged, QWidget* parent = nullptr);
    QLineEdit* field() const { return _field; }
    // The hint in the field, worded again on every change of language; the plain "search"
    // without one.
    void setHint(QString (MenuTexts::*hint)() const);

protected:
    void restyle() override;

private:
    QLineEdit* _field;
    QString (MenuTexts::*_hint)() const = nullptr;
};

// A title and one radio row per (value, label); keeps no state of its own.
class ChoiceList : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QString title;
        QList<QPair<QString, QString>> choices;
        QString current;
        std::function<void(const QString&)> onChoose{};
    };
    explicit ChoiceList(Params params, QWidget* parent = nullptr);
    // The title and the choices' labels in a new language; the choice stays.
    void setTexts(const QString& title, const QList<QPair<QString, QString>>& choices);

protected:

private:
    Params _params;
    QLabel* _title;
};

// The card of a semi-finished stock item: its name and unit, and its recipe block.
class SemiCard : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        BusinessController* controller = nullptr;
        MenuData data;
        InventoryItem item;
        std::function<void()> onChanged{};
        std::function<void(const InventoryItem&)> onItemCreated{};
        std::optional<QString> recipeVersionId{};
    };
    explicit SemiCard(Params params, QWidget* parent = nullptr);

private:
    Params _params;
};

// A dish row's prices at the view's level, edited in place in whole tenge.
class MenuPriceCell : public TabroControl {
    Q_OBJECT
public:
    // (size, its price entry, whole tenge) -> an error text, or none when saved.
    using Save =
        std::function<QCoro::Task<std::optional<QString>>(DishSize, std::optional<MenuScopePrice>, qint64)>;
    using Rows = QList<QPair<DishSize, std::optional<MenuScopePrice>>>;
    struct Params {
        QString productId;
        Rows rows;
        QString level = QStringLiteral("NETWORK");
        std::function<QString(const QString&)> branchName{};
        // A city's own price has no branch: it is listed under the city's name.
        std::function<QString(const QString&)> cityName{};
        Save onSave{}; // none: read-only
    };
    explicit MenuPriceCell(Params params, QWidget* parent = nullptr);

    // Whole tenge of a decimal text, halves away from zero; none for no number.
    static std::optional<qint64> _whole(const std::optional<QString>& price);
    // The typed text as whole tenge: spaces, no-break spaces and "₸" dropped; none when it is
    // not a whole number of at least 0.
    static std::optional<qint64> typedPrice(const QString& text);

    // What the cell shows before it is opened: the lowest price of several sizes as "от",
    // a price, or "цена не задана".
    static QString lowestText(const Rows& rows, const MenuTexts& texts);
    static QString shownPrice(const std::optional<MenuScopePrice>& entry, const MenuTexts& texts);
    static QString sizeLabel(const DishSize& size);
    // Own prices below the level by branch, each once, in the order first met.
    static QList<QPair<QString, MenuOwnPrice>> ownPricesOf(const Rows& rows);

    bool expanded() const { return _expanded; }
    bool ownShown() const { return _ownShown; }

protected:
    // Its words are made with the cell's rows: a new language makes them again, never while a
    // price is typed.
    void retranslate() override { refresh(); }

private:
    // A price being typed is kept: the cell is made again only while no editor is open.
    void refresh();
    void rebuild();

    Params _params;
    bool _expanded = false;
    bool _ownShown = false;
    QVBoxLayout* _layout;
};

// Where the opened dish sells in the view's branches, per channel, with a switch each.
class DishWhereSold : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::optional<MenuSummaryEntry> summary;
        int branches = 0;
        // "для всей сети", "для города …" or "для филиала …"; none: no chip.
        TextOf where{};
        std::function<QString(const QString&)> branchName{};
        // (channel, on); none: the switches are disabled.
        std::function<void(const QString&, bool)> onChannel{};
    };
    explicit DishWhereSold(Params params, QWidget* parent = nullptr);
    bool listOpen() const { return _open; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    int offOf(const QString& channel) const;

    Params _params;
    bool _open = false;
    QVBoxLayout* _layout;
};
