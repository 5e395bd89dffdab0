#pragma once
// A section's table of contents: its pages in headed groups, shown as a list with the chosen
// page behind it, as a 200 px side list beside the page on a wide page, or as a row of
// tabs above the page. Pages are built once, when first opened, and kept.

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

struct ContentsItem {
    QString id;
    QString label;
    std::function<QWidget*()> page;
};

struct ContentsGroup {
    std::optional<QString> heading;
    std::vector<ContentsItem> items;
};

class SectionContents : public TabroControl {
    Q_OBJECT
public:
    enum class Layout { single, list, opened, sideBySide, tabbed };
    struct Params {
        std::vector<ContentsGroup> groups;
        QHash<QString, QIcon> icons{};
        bool tabbed = false;
        std::function<void(const QString& id)> onOpen{};
        std::optional<QString> initial{};
        QString key = QStringLiteral("contents");
    };
    explicit SectionContents(Params params, QWidget* parent = nullptr);

    // Asks the nearest contents around the context to show that page.
    static void open(QWidget* context, const QString& id);
    // Chooses a page (none: back to the list) once the leave guard allows it.
    QCoro::Task<void> choose(std::optional<QString> id);

    Layout layout() const { return _layout; }
    const std::optional<QString>& openId() const { return _openId; }
    // The ids of its pages, in their order.
    QStringList ids() const;
    // The page of an item, when it was built.
    QWidget* pageOf(const QString& id) const { return _pages.value(id); }
    // The headings and labels in a new language, read from the same groups made again: the
    // pages built stay, with what was typed into them and the focus.
    void setTexts(const std::vector<ContentsGroup>& groups);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void retranslate() override;
    void restyle() override;

private:
    const ContentsItem* item(const std::optional<QString>& id) const;
    std::vector<const ContentsItem*> allItems() const;
    bool wide() const;
    void apply();
    // The list and the tab row laid out again, the pages and the focus kept.
    void relayout();
    // New words on the frame as it stands; false where it must be laid out anew.
    bool retextFrame();
    // Puts another page in the frame as it stands, its tabs or its title following.
    void showInFrame(const ContentsItem& shown);
    QWidget* page(const ContentsItem& item);
    QWidget* listView(const std::optional<QString>& selected, bool dense);
    QWidget* backRow(const ContentsItem& item);
    QWidget* tabRow(const ContentsItem& current);
    QWidget* header();
    // Colours a widget of the frame now and again on every change of theme.
    void look(QWidget* widget, std::function<void(const TabroTheme&)> paint);

    Params _params;
    std::optional<QString> _openId;
    bool _backToList = false;
    Layout _layout = Layout::list;
    QString _shownKey;
    // The layout and width the frame was made for, and the side list beside the page in it.
    QString _frameKey;
    QPointer<QWidget> _side;
    class QHBoxLayout* _sideRow = nullptr;
    QVBoxLayout* _column;
    QWidget* _view = nullptr;
    QHash<QString, QWidget*> _pages;
    struct Look {
        QPointer<QWidget> widget;
        std::function<void(const TabroTheme&)> paint;
    };
    std::vector<Look> _looks;
    TabroScreenCalls _calls;
};

// A page that lives in another section stands in this one as a link there.
class PlaceLink : public TabroControl {
    Q_OBJECT
public:
    PlaceLink(QString label, QString place, QWidget* parent = nullptr);
    // The item's label in a new language.
    void setLabel(const QString& label);

private:
    QString _label;
    QString _place;
};

// A contents item whose page is a PlaceLink marked "placeLink-" + id.
ContentsItem linkTo(const QString& id, const QString& label, const QString& place);

// SectionTabs::show, which opens the page "tab" + number under a contents, is declared with
// the section tabs.
#include "ui/common/section_tabs.h"
