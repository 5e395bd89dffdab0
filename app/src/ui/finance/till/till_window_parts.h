#pragma once
// What the till report windows (the journal, the receipts and the consumption of shifts) are
// made of: the page frame, a bar whose actions come with the data, the loading view that shows
// a failed load with its retry, and the scrolling content; and their painted lines: a title
// (after an optional fixed first column) over muted note lines, and on the right a value over a
// muted note. Receipts, refunds, consumed items, write-off lines and the journal's narrow cards
// are all such lines, so one list paints them: only those in view, measured once per width.

#include "theme/tabro_icon.h"
#include "ui/app_screen.h"
#include "ui/common/theme_inks.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class PageLoading;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroTheme;
class TitledBar;
struct PivotNumber;

// A card of a total: its label and, at the right, its amount, in the theme's text colour; named
// key, its parts key + "Label" and key + "Value".
QWidget* tillTotalCard(const QString& label, const QString& value, const QString& key);
// The printed pages hold their cells as texts: the label of a cell is its text.
QString tillCellLabel(const PivotNumber& cell);
// An icon button of the bar, its tooltip the spoken name too.
TabroButton* tillBarAction(const TabroIcon& glyph, const QString& tooltip, const QString& key,
                           std::function<void()> action);
// The same, its tooltip words read again when the language changes.
TabroButton* tillBarAction(const TabroIcon& glyph, std::function<QString()> tooltip, const QString& key,
                           std::function<void()> action);
// A plain label whose words follow the language.
QLabel* tillWordsLabel(std::function<QString()> words, int size, int weight, const QColor& color,
                       const QString& key = {});
// The same in an ink of the theme, taken again on every change of theme.
QLabel* tillWordsLabel(std::function<QString()> words, int size, int weight, ThemeInk ink, const QString& key = {});

namespace till_window_detail {
// What hands a loaded answer to the page, run only while the load is still the newest.
using Take = std::shared_ptr<const std::function<void()>>;
template <typename Record>
QCoro::Task<Take> taking(QCoro::Task<Record> call, std::function<void(const Record&)> take) {
    Record answer = co_await std::move(call);
    co_return std::make_shared<const std::function<void()>>(
        [take = std::move(take), answer = std::move(answer)] { take(answer); });
}
} // namespace till_window_detail

class TillWindowPage : public AppScreen {
    Q_OBJECT
public:
    explicit TillWindowPage(BusinessController& controller, QWidget* parent = nullptr);
    ~TillWindowPage() override;
    PageLoading* loadingView() const { return _loading; }
    QScrollArea* scrollArea() const { return _scroll; }

Q_SIGNALS:
    void loaded();

protected:
    // The page's load: a newer one overtakes it; a failure shows in the loading view with its
    // retry while nothing is loaded, else as a message. The answer goes to take, then the page
    // is built anew.
    template <typename Record>
    void load(std::function<QCoro::Task<Record>(BusinessController& controller)> ask,
              std::function<void(const Record& answer)> take) {
        _load([ask = std::move(ask), take = std::move(take)](BusinessController& c) {
            return till_window_detail::taking<Record>(ask(c), take);
        });
    }
    // Builds the page from what it holds, after a load. A change of language or of theme
    // rebuilds nothing: the parts take their new words and colours themselves.
    virtual void rebuild() {}

    // The bar anew: the title, and the actions once there is data.
    void showBar(const QString& title, std::vector<QWidget*> actions);
    // The same, its title read again when the language changes.
    void showBar(std::function<QString()> title, std::vector<QWidget*> actions);
    // Nothing loaded yet: the loading view.
    void showLoading();
    // The loaded content in place of what stood there (the scroll position kept).
    void showContent(QWidget* content);
    // The same for a column of cards, named as the page, 16 px in from every side.
    void showColumn(QWidget* column, const QString& name);

private:
    using Take = till_window_detail::Take;
    void _load(std::function<QCoro::Task<Take>(BusinessController& controller)> ask);

    QVBoxLayout* _root;
    TitledBar* _bar = nullptr;
    PageLoading* _loading;
    QScrollArea* _scroll = nullptr;
};

struct TillLine {
    QString key;
    QString lead{}; // the fixed first column (a time); empty: the title starts there
    QString title{};
    bool strongTitle = false;
    // A heading inside a card ("Возвраты"): bold, smaller, no value.
    bool heading = false;
    QStringList notes{}; // muted, each on its own line, under the title
    QString value{};
    bool strongValue = true;
    QString valueNote{}; // muted, under the value
    std::function<void()> onTap{};
};

struct TillLineLook {
    int leadWidth = 0; // the fixed first column; the notes start after it too
    int padding = 6;   // above and below a line
    bool dividers = false;
    // Each line its own card, 8 apart.
    bool cards = false;
};

// Lines made when first painted, read or pressed, each text on one line (a longer one elided):
// a list of tens of thousands makes only those in view. notesOf tells beforehand how many note
// lines a line has.
struct TillLineSource {
    int count = 0;
    std::function<TillLine(int index)> make;
    std::function<int(int index)> notesOf;
};

class TillLineList : public TabroPaintedList {
    Q_OBJECT
public:
    explicit TillLineList(TillLineLook look, std::vector<TillLine> lines = {}, QWidget* parent = nullptr);
    TillLineList(TillLineLook look, TillLineSource source, QWidget* parent = nullptr);
    void setLines(std::vector<TillLine> lines);
    // The same lines made by another maker (another language): the list and its place stay.
    void setSource(TillLineSource source);
    const TillLine& line(int index) const;
    int indexOf(const QString& key) const;
    // The press of a line as a click gives it.
    void press(int index);

protected:
    int rowCount() const override { return _source ? _source->count : int(_lines.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int row, int cell) const override { return cell < 0 && bool(line(row).onTap); }
    void pressRow(int row, int cell) override;

private:
    struct Parts;
    Parts _parts(const TillLine& line, int width, int notes) const;
    TillLineLook _look;
    std::vector<TillLine> _lines;
    std::optional<TillLineSource> _source;
    mutable std::unordered_map<int, TillLine> _made;
};
